#pragma once
// Small bridges between the program's UTF-8 strings and paths and the UNO API of LibreOffice.
// In the public SDK sal_Unicode is a 16-bit integer, so every text crosses through these.
#include "platform/spreadsheet/SpreadsheetErrors.h"

#include <com/sun/star/uno/Exception.hpp>
#include <rtl/ustring.hxx>

#include <filesystem>
#include <string>

namespace orvik {

rtl::OUString ToUno(const std::string& text);
std::string FromUno(const rtl::OUString& text);
// A "file://" address of a local path.
rtl::OUString FileUrl(const std::filesystem::path& path);

// Runs one piece of UNO work; a UNO exception becomes ESpreadsheetError with its message.
template <class Work>
auto Guarded(Work&& work) -> decltype(work())
{
    try {
        return work();
    } catch (const css::uno::Exception& e) {
        throw ESpreadsheetError("Operacja w programie LibreOffice Calc nie powiodła się: " + FromUno(e.Message));
    }
}

} // namespace orvik
