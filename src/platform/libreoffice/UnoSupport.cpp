#include "platform/libreoffice/UnoSupport.h"

#include "platform/spreadsheet/CellAddress.h"

#include <osl/file.hxx>
#include <rtl/string.hxx>

namespace orvik {

rtl::OUString ToUno(const std::string& text)
{
    return rtl::OUString(text.data(), static_cast<sal_Int32>(text.size()), RTL_TEXTENCODING_UTF8);
}

std::string FromUno(const rtl::OUString& text)
{
    const rtl::OString bytes = rtl::OUStringToOString(text, RTL_TEXTENCODING_UTF8);
    return std::string(bytes.getStr(), static_cast<std::size_t>(bytes.getLength()));
}

rtl::OUString FileUrl(const std::filesystem::path& path)
{
    rtl::OUString url;
    if (osl::FileBase::getFileURLFromSystemPath(ToUno(std::filesystem::absolute(path).string()), url) !=
        osl::FileBase::E_None)
        throw ESpreadsheetError("Nieprawidłowa ścieżka pliku: " + path.string());
    return url;
}

css::uno::Sequence<css::beans::PropertyValue> PropertyList(
    std::initializer_list<std::pair<const char*, css::uno::Any>> list)
{
    css::uno::Sequence<css::beans::PropertyValue> result(static_cast<sal_Int32>(list.size()));
    css::beans::PropertyValue* out = result.getArray();
    for (const auto& [name, value] : list) {
        out->Name = rtl::OUString::createFromAscii(name);
        out->Value = value;
        ++out;
    }
    return result;
}

css::uno::Reference<css::beans::XPropertySet> PropertiesOf(const css::uno::Reference<css::uno::XInterface>& object)
{
    return css::uno::Reference<css::beans::XPropertySet>(object, css::uno::UNO_QUERY_THROW);
}

css::uno::Reference<css::table::XCell> CellAt(const css::uno::Reference<css::sheet::XSpreadsheet>& sheet,
                                              const std::string& address)
{
    const CellRange cell = ParseCell(address);
    return sheet->getCellByPosition(cell.firstColumn, cell.firstRow);
}

} // namespace orvik
