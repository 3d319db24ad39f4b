#include "platform/libreoffice/LibreOfficeWorkbook.h"

#include "platform/base/Errors.h"
#include "platform/base/RegularFile.h"
#include "platform/libreoffice/LibreOfficeProcess.h"
#include "platform/libreoffice/UnoSupport.h"
#include "platform/spreadsheet/SheetNames.h"

#include <com/sun/star/beans/PropertyValue.hpp>
#include <com/sun/star/beans/XPropertySet.hpp>
#include <com/sun/star/container/XIndexAccess.hpp>
#include <com/sun/star/container/XNamed.hpp>
#include <com/sun/star/document/MacroExecMode.hpp>
#include <com/sun/star/document/UpdateDocMode.hpp>
#include <com/sun/star/frame/Desktop.hpp>
#include <com/sun/star/frame/XDesktop2.hpp>
#include <com/sun/star/frame/XModel.hpp>
#include <com/sun/star/frame/XStorable.hpp>
#include <com/sun/star/util/CloseVetoException.hpp>
#include <com/sun/star/util/XCloseable.hpp>

#include <atomic>

namespace orvik {
namespace fs = std::filesystem;
using css::beans::PropertyValue;
using css::uno::Any;
using css::uno::Reference;
using css::uno::Sequence;
using css::uno::UNO_QUERY;
using css::uno::UNO_QUERY_THROW;

namespace {

// Far beyond any workbook of an audit; a file larger than this is not one of ours.
constexpr std::uintmax_t MaxWorkbookBytes = std::uintmax_t(512) << 20;

rtl::OUString filterOf(const Reference<css::lang::XComponent>& component)
{
    const Sequence<PropertyValue> arguments = Reference<css::frame::XModel>(component, UNO_QUERY_THROW)->getArgs();
    for (const PropertyValue& argument : arguments)
        if (argument.Name == "FilterName") return argument.Value.get<rtl::OUString>();
    return {};
}

void closeDocument(const Reference<css::lang::XComponent>& component)
{
    const Reference<css::util::XCloseable> closeable(component, UNO_QUERY);
    try {
        if (closeable.is())
            closeable->close(true);
        else
            component->dispose();
    } catch (const css::util::CloseVetoException&) {
        component->dispose();
    }
}

} // namespace

LibreOfficeWorkbook::LibreOfficeWorkbook(LibreOfficeProcess& process, const fs::path& file, WorkbookReplacer replace)
    : process_(process), file_(file), replace_(std::move(replace))
{
    std::error_code error;
    file_ = fs::absolute(file, error);
    if (error || !fs::is_regular_file(file_, error)) throw EWorkbookOpenFailed(file.string());
    try {
        const auto arguments = PropertyList({
            {"Hidden", Any(true)},
            {"ReadOnly", Any(false)},
            {"MacroExecutionMode", Any(css::document::MacroExecMode::NEVER_EXECUTE)},
            {"UpdateDocMode", Any(css::document::UpdateDocMode::NO_UPDATE)},
        });
        component_ = css::frame::Desktop::create(process_.context())
                         ->loadComponentFromURL(FileUrl(file_), "_blank", 0, arguments);
        filterName_ = component_.is() ? FromUno(filterOf(component_)) : std::string();
    } catch (const css::uno::Exception&) {
    } catch (const ESpreadsheetError&) {
    }
    // A file of another kind may open as a text document: that is no workbook either.
    if (!component_.is() || !Reference<css::sheet::XSpreadsheetDocument>(component_, UNO_QUERY).is() ||
        filterName_.empty()) {
        if (component_.is()) {
            try {
                closeDocument(component_);
            } catch (const css::uno::Exception&) {
            }
        }
        throw EWorkbookOpenFailed(file.string());
    }
}

LibreOfficeWorkbook::~LibreOfficeWorkbook()
{
    try {
        close();
    } catch (...) {
    }
}

Reference<css::sheet::XSpreadsheetDocument> LibreOfficeWorkbook::document() const
{
    if (!component_.is()) throw ESpreadsheetError("Skoroszyt " + file_.string() + " został już zamknięty.");
    return Reference<css::sheet::XSpreadsheetDocument>(component_, UNO_QUERY_THROW);
}

std::vector<SheetEntry> LibreOfficeWorkbook::sheets()
{
    const auto doc = document();
    return Guarded([&] {
        const Reference<css::container::XIndexAccess> all(doc->getSheets(), UNO_QUERY_THROW);
        std::vector<SheetEntry> entries;
        for (sal_Int32 i = 0; i < all->getCount(); ++i) {
            const Reference<css::sheet::XSpreadsheet> sheet(all->getByIndex(i), UNO_QUERY_THROW);
            bool visible = true;
            PropertiesOf(sheet)->getPropertyValue("IsVisible") >>= visible;
            entries.push_back({FromUno(Reference<css::container::XNamed>(sheet, UNO_QUERY_THROW)->getName()), visible});
        }
        return entries;
    });
}

Worksheet& LibreOfficeWorkbook::worksheet(const std::string& name)
{
    const auto doc = document();
    return Guarded([&]() -> Worksheet& {
        const auto all = doc->getSheets();
        for (const rtl::OUString& candidate : all->getElementNames()) {
            const std::string found = FromUno(candidate);
            if (!SameSheetName(found, name)) continue;
            auto& worksheet = worksheets_[found];
            if (!worksheet)
                worksheet = std::make_unique<LibreOfficeWorksheet>(
                    doc, Reference<css::sheet::XSpreadsheet>(all->getByName(candidate), UNO_QUERY_THROW), found);
            return *worksheet;
        }
        throw EWorksheetNotFound(name);
    });
}

void LibreOfficeWorkbook::save()
{
    static std::atomic<int> counter = 0;
    const auto doc = document();
    const fs::path stored = process_.workFolder() / ("saved-" + std::to_string(++counter));
    std::vector<std::uint8_t> bytes;
    try {
        Guarded([&] {
            const auto arguments = PropertyList({{"FilterName", Any(ToUno(filterName_))}, {"Overwrite", Any(true)}});
            Reference<css::frame::XStorable>(doc, UNO_QUERY_THROW)->storeToURL(FileUrl(stored), arguments);
        });
        bytes = ReadRegularFile(stored, MaxWorkbookBytes);
    } catch (...) {
        std::error_code ignored;
        fs::remove(stored, ignored);
        throw;
    }
    std::error_code ignored;
    fs::remove(stored, ignored);
    replace_(file_, bytes);
}

void LibreOfficeWorkbook::close()
{
    if (!component_.is()) return;
    const auto component = component_;
    component_.clear();
    worksheets_.clear();
    Guarded([&] { closeDocument(component); });
}

} // namespace orvik
