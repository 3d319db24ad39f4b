#include "platform/spreadsheet/UnoSupport.h"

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

} // namespace orvik
