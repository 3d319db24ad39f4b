#include "CalcWitness.h"

#include "platform/libreoffice/UnoSupport.h"
#include "platform/spreadsheet/CellAddress.h"

#include <com/sun/star/awt/FontSlant.hpp>
#include <com/sun/star/awt/FontWeight.hpp>
#include <com/sun/star/container/XNamed.hpp>
#include <com/sun/star/frame/Desktop.hpp>
#include <com/sun/star/frame/XDesktop2.hpp>
#include <com/sun/star/frame/XStorable.hpp>
#include <com/sun/star/sheet/XSpreadsheet.hpp>
#include <com/sun/star/sheet/XSpreadsheetDocument.hpp>
#include <com/sun/star/table/BorderLine2.hpp>
#include <com/sun/star/table/CellContentType.hpp>
#include <com/sun/star/table/CellHoriJustify.hpp>
#include <com/sun/star/table/XCell.hpp>
#include <com/sun/star/text/XText.hpp>
#include <com/sun/star/util/XCloseable.hpp>
#include <com/sun/star/util/XNumberFormats.hpp>
#include <com/sun/star/util/XNumberFormatsSupplier.hpp>

#include <chrono>
#include <fstream>
#include <stdexcept>

namespace orvik::test {

using css::uno::Any;
using css::uno::Reference;
using css::uno::UNO_QUERY_THROW;

namespace {

int lineWidth(const Reference<css::beans::XPropertySet>& cell, const char* side)
{
    css::table::BorderLine2 line;
    cell->getPropertyValue(rtl::OUString::createFromAscii(side)) >>= line;
    return line.LineWidth;
}

class OpenDocument {
public:
    OpenDocument(const Reference<css::uno::XComponentContext>& context, const rtl::OUString& url)
    {
        component_ = css::frame::Desktop::create(context)->loadComponentFromURL(url, "_blank", 0,
                                                                                 PropertyList({{"Hidden", Any(true)}}));
    }
    ~OpenDocument()
    {
        try {
            Reference<css::util::XCloseable>(component_, UNO_QUERY_THROW)->close(true);
        } catch (const css::uno::Exception&) {
        }
    }
    Reference<css::sheet::XSpreadsheetDocument> document() const
    {
        return Reference<css::sheet::XSpreadsheetDocument>(component_, UNO_QUERY_THROW);
    }
    Reference<css::sheet::XSpreadsheet> sheet(const std::string& name) const
    {
        return Reference<css::sheet::XSpreadsheet>(document()->getSheets()->getByName(ToUno(name)), UNO_QUERY_THROW);
    }

private:
    Reference<css::lang::XComponent> component_;
};

} // namespace

CalcWitness::CalcWitness() : process_(LibreOfficeProgramFolder(), std::chrono::seconds(60)) {}

void CalcWitness::makeAuditWorkbook(const std::filesystem::path& file)
{
    Guarded([&] {
        OpenDocument doc(process_.context(), "private:factory/scalc");
        const auto sheets = doc.document()->getSheets();
        Reference<css::container::XNamed>(sheets->getByName(sheets->getElementNames()[0]), UNO_QUERY_THROW)
            ->setName(ToUno("zał_stan_istn"));
        sheets->insertNewByName(ToUno("zał_w1"), 1);
        sheets->insertNewByName(ToUno("zał_w2"), 2);
        PropertiesOf(doc.sheet("zał_w2"))->setPropertyValue("IsVisible", Any(false));

        const auto sheet = doc.sheet("zał_w1");
        Reference<css::text::XText>(CellAt(sheet, "A1"), UNO_QUERY_THROW)->setString(ToUno(auditTitle));
        CellAt(sheet, "L1")->setValue(auditPage);
        CellAt(sheet, "B1")->setFormula("=L1*2");
        CellAt(sheet, "B2")->setFormula("=\"ab\"&\"c\"");
        PropertiesOf(CellAt(sheet, "F57"))->setPropertyValue("CharPosture", Any(css::awt::FontSlant_ITALIC));

        Reference<css::frame::XStorable>(doc.document(), UNO_QUERY_THROW)
            ->storeToURL(FileUrl(file), PropertyList({{"FilterName", Any(rtl::OUString("MS Excel 97"))}}));
    });
}

std::vector<SheetDescription> ReadWorkbookDescription(const std::filesystem::path& csv)
{
    std::ifstream in(csv);
    if (!in) throw std::runtime_error("cannot read " + csv.string());
    std::vector<SheetDescription> sheets;
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::vector<std::string> fields;
        std::size_t start = 0;
        for (std::size_t end; (end = line.find(';', start)) != std::string::npos; start = end + 1)
            fields.push_back(line.substr(start, end - start));
        fields.push_back(line.substr(start));
        if (fields.size() != 4 || (fields[1] != "0" && fields[1] != "1"))
            throw std::runtime_error(csv.string() + ": not a sheet line: " + line);
        SheetDescription sheet{fields[0], fields[1] == "1", fields[2], std::nullopt};
        if (!fields[3].empty()) sheet.l1 = std::stod(fields[3]);
        sheets.push_back(sheet);
    }
    return sheets;
}

void CalcWitness::makeWorkbook(const std::filesystem::path& file, const std::vector<SheetDescription>& sheets)
{
    Guarded([&] {
        OpenDocument doc(process_.context(), "private:factory/scalc");
        const auto all = doc.document()->getSheets();
        const rtl::OUString first = all->getElementNames()[0];
        for (std::size_t i = 0; i < sheets.size(); ++i) {
            const SheetDescription& description = sheets[i];
            all->insertNewByName(ToUno(description.name), static_cast<sal_Int16>(i + 1));
            const auto sheet = doc.sheet(description.name);
            Reference<css::text::XText>(CellAt(sheet, "A1"), UNO_QUERY_THROW)->setString(ToUno(description.a1));
            if (description.l1) CellAt(sheet, "L1")->setValue(*description.l1);
        }
        all->removeByName(first);
        // Only now: the sheet shown first cannot be hidden while it is the only one.
        for (const SheetDescription& description : sheets)
            if (!description.visible) PropertiesOf(doc.sheet(description.name))->setPropertyValue("IsVisible", Any(false));
        Reference<css::frame::XStorable>(doc.document(), UNO_QUERY_THROW)
            ->storeToURL(FileUrl(file), PropertyList({{"FilterName", Any(rtl::OUString("MS Excel 97"))}}));
    });
}

std::map<std::string, CellFacts> CalcWitness::inspect(const std::filesystem::path& file, const std::string& sheetName,
                                                      const std::vector<std::string>& cells)
{
    return Guarded([&] {
        OpenDocument doc(process_.context(), FileUrl(file));
        const auto sheet = doc.sheet(sheetName);
        const auto formats =
            Reference<css::util::XNumberFormatsSupplier>(doc.document(), UNO_QUERY_THROW)->getNumberFormats();
        std::map<std::string, CellFacts> result;
        for (const std::string& address : cells) {
            const auto cell = CellAt(sheet, address);
            const auto props = PropertiesOf(cell);
            CellFacts facts;
            switch (cell->getType()) {
            case css::table::CellContentType_VALUE: facts.value = CellValue::ofNumber(cell->getValue()); break;
            case css::table::CellContentType_TEXT:
                facts.value =
                    CellValue::ofText(FromUno(Reference<css::text::XText>(cell, UNO_QUERY_THROW)->getString()));
                break;
            default: break;
            }
            float weight = 0;
            props->getPropertyValue("CharWeight") >>= weight;
            facts.bold = weight >= css::awt::FontWeight::BOLD;
            css::awt::FontSlant slant = css::awt::FontSlant_NONE;
            props->getPropertyValue("CharPosture") >>= slant;
            facts.italic = slant != css::awt::FontSlant_NONE;
            float height = 0;
            props->getPropertyValue("CharHeight") >>= height;
            facts.size = height;
            css::table::CellHoriJustify justify = css::table::CellHoriJustify_STANDARD;
            props->getPropertyValue("HoriJustify") >>= justify;
            facts.centred = justify == css::table::CellHoriJustify_CENTER;
            sal_Int32 key = 0;
            props->getPropertyValue("NumberFormat") >>= key;
            rtl::OUString format;
            formats->getByKey(key)->getPropertyValue("FormatString") >>= format;
            facts.numberFormat = FromUno(format);
            facts.left = lineWidth(props, "LeftBorder");
            facts.top = lineWidth(props, "TopBorder");
            facts.bottom = lineWidth(props, "BottomBorder");
            facts.right = lineWidth(props, "RightBorder");
            result[address] = facts;
        }
        return result;
    });
}

} // namespace orvik::test
