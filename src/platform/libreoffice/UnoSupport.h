#pragma once
// Small bridges between the program's UTF-8 strings and paths and the UNO API of LibreOffice.
// In the public SDK sal_Unicode is a 16-bit integer, so every text crosses through these.
#include "platform/spreadsheet/SpreadsheetErrors.h"

#include <com/sun/star/beans/PropertyValue.hpp>
#include <com/sun/star/beans/XPropertySet.hpp>
#include <com/sun/star/sheet/XSpreadsheet.hpp>
#include <com/sun/star/table/XCell.hpp>
#include <com/sun/star/uno/Exception.hpp>
#include <com/sun/star/uno/Sequence.hxx>
#include <rtl/ustring.hxx>

#include <filesystem>
#include <initializer_list>
#include <string>
#include <utility>

namespace orvik {

rtl::OUString ToUno(const std::string& text);
std::string FromUno(const rtl::OUString& text);
// A "file://" address of a local path.
rtl::OUString FileUrl(const std::filesystem::path& path);

// Named arguments of a UNO call, such as the options of loading or storing a document.
css::uno::Sequence<css::beans::PropertyValue> PropertyList(
    std::initializer_list<std::pair<const char*, css::uno::Any>> list);
css::uno::Reference<css::beans::XPropertySet> PropertiesOf(const css::uno::Reference<css::uno::XInterface>& object);
// One cell by its "A1"-style address (CellAddress.h).
css::uno::Reference<css::table::XCell> CellAt(const css::uno::Reference<css::sheet::XSpreadsheet>& sheet,
                                              const std::string& address);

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
