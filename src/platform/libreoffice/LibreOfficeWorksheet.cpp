#include "platform/libreoffice/LibreOfficeWorksheet.h"

#include "platform/libreoffice/UnoSupport.h"
#include "platform/spreadsheet/CellAddress.h"

#include <com/sun/star/awt/FontSlant.hpp>
#include <com/sun/star/awt/FontWeight.hpp>
#include <com/sun/star/beans/XPropertySet.hpp>
#include <com/sun/star/lang/Locale.hpp>
#include <com/sun/star/sheet/FormulaResult.hpp>
#include <com/sun/star/sheet/XCellRangeAddressable.hpp>
#include <com/sun/star/sheet/XCellRangeMovement.hpp>
#include <com/sun/star/table/BorderLine2.hpp>
#include <com/sun/star/table/BorderLineStyle.hpp>
#include <com/sun/star/table/CellContentType.hpp>
#include <com/sun/star/table/CellHoriJustify.hpp>
#include <com/sun/star/table/TableBorder2.hpp>
#include <com/sun/star/table/XCell.hpp>
#include <com/sun/star/text/XText.hpp>
#include <com/sun/star/util/XNumberFormats.hpp>
#include <com/sun/star/util/XNumberFormatsSupplier.hpp>

namespace orvik {

using css::uno::Any;
using css::uno::Reference;
using css::uno::UNO_QUERY_THROW;

namespace {

// The thin continuous line of the Excel formats (0.26 mm).
constexpr sal_Int16 thinLineWidth = 26;

} // namespace

LibreOfficeWorksheet::LibreOfficeWorksheet(Reference<css::sheet::XSpreadsheetDocument> document,
                                           Reference<css::sheet::XSpreadsheet> sheet, std::string name)
    : document_(std::move(document)), sheet_(std::move(sheet)), name_(std::move(name))
{
}

namespace {

Reference<css::table::XCellRange> rangeAt(const Reference<css::sheet::XSpreadsheet>& sheet, const std::string& address)
{
    const CellRange range = ParseRange(address);
    return sheet->getCellRangeByPosition(range.firstColumn, range.firstRow, range.lastColumn, range.lastRow);
}

std::string textOf(const Reference<css::table::XCell>& cell)
{
    return FromUno(Reference<css::text::XText>(cell, UNO_QUERY_THROW)->getString());
}

} // namespace

CellValue LibreOfficeWorksheet::value(const std::string& address)
{
    return Guarded([&] {
        const auto cell = CellAt(sheet_, address);
        switch (cell->getType()) {
        case css::table::CellContentType_EMPTY: return CellValue::empty();
        case css::table::CellContentType_VALUE: return CellValue::ofNumber(cell->getValue());
        case css::table::CellContentType_TEXT: return CellValue::ofText(textOf(cell));
        default: break;
        }
        // A formula: its result.
        sal_Int32 result = 0;
        PropertiesOf(cell)->getPropertyValue("FormulaResultType2") >>= result;
        if (result == css::sheet::FormulaResult::VALUE) return CellValue::ofNumber(cell->getValue());
        if (result == css::sheet::FormulaResult::STRING) return CellValue::ofText(textOf(cell));
        throw ESpreadsheetError("Komórka " + address + " arkusza " + name_ + " zawiera błąd.");
    });
}

void LibreOfficeWorksheet::setText(const std::string& address, const std::string& text)
{
    // XText::setString stores the text as it is; XCell::setFormula would read "0123" as a number.
    Guarded([&] { Reference<css::text::XText>(CellAt(sheet_, address), UNO_QUERY_THROW)->setString(ToUno(text)); });
}

void LibreOfficeWorksheet::setNumber(const std::string& address, double number)
{
    Guarded([&] { CellAt(sheet_, address)->setValue(number); });
}

void LibreOfficeWorksheet::centre(const std::string& range)
{
    Guarded([&] {
        PropertiesOf(rangeAt(sheet_, range))->setPropertyValue("HoriJustify", Any(css::table::CellHoriJustify_CENTER));
    });
}

void LibreOfficeWorksheet::setBold(const std::string& range)
{
    Guarded([&] {
        const auto cells = PropertiesOf(rangeAt(sheet_, range));
        cells->setPropertyValue("CharWeight", Any(css::awt::FontWeight::BOLD));
        cells->setPropertyValue("CharPosture", Any(css::awt::FontSlant_NONE));
    });
}

void LibreOfficeWorksheet::setFontSize(const std::string& range, double points)
{
    Guarded([&] { PropertiesOf(rangeAt(sheet_, range))->setPropertyValue("CharHeight", Any(static_cast<float>(points))); });
}

void LibreOfficeWorksheet::setBorder(const std::string& range, BorderEdge edge, BorderLine line)
{
    Guarded([&] {
        // TableBorder2 with a single valid side changes only that outer edge of the range.
        css::table::BorderLine2 border;
        if (line == BorderLine::Thin) {
            border.LineStyle = css::table::BorderLineStyle::SOLID;
            border.LineWidth = thinLineWidth;
            border.OuterLineWidth = thinLineWidth;
        }
        css::table::TableBorder2 table;
        switch (edge) {
        case BorderEdge::Left: table.LeftLine = border, table.IsLeftLineValid = true; break;
        case BorderEdge::Top: table.TopLine = border, table.IsTopLineValid = true; break;
        case BorderEdge::Bottom: table.BottomLine = border, table.IsBottomLineValid = true; break;
        case BorderEdge::Right: table.RightLine = border, table.IsRightLineValid = true; break;
        }
        PropertiesOf(rangeAt(sheet_, range))->setPropertyValue("TableBorder2", Any(table));
    });
}

void LibreOfficeWorksheet::setTextFormat(const std::string& range)
{
    Guarded([&] {
        const auto formats = Reference<css::util::XNumberFormatsSupplier>(document_, UNO_QUERY_THROW)->getNumberFormats();
        const css::lang::Locale locale;
        sal_Int32 key = formats->queryKey("@", locale, false);
        if (key < 0) key = formats->addNew("@", locale);
        PropertiesOf(rangeAt(sheet_, range))->setPropertyValue("NumberFormat", Any(key));
    });
}

void LibreOfficeWorksheet::copyCell(const std::string& from, const std::string& to)
{
    Guarded([&] {
        const CellRange source = ParseCell(from);
        const CellRange target = ParseCell(to);
        const sal_Int16 index = Reference<css::sheet::XCellRangeAddressable>(sheet_, UNO_QUERY_THROW)->getRangeAddress().Sheet;
        Reference<css::sheet::XCellRangeMovement>(sheet_, UNO_QUERY_THROW)
            ->copyRange(css::table::CellAddress(index, target.firstColumn, target.firstRow),
                        css::table::CellRangeAddress(index, source.firstColumn, source.firstRow, source.lastColumn,
                                                     source.lastRow));
    });
}

} // namespace orvik
