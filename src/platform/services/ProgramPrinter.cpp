#include "platform/services/ProgramPrinter.h"

#include <QPrinter>

#include <memory>
#include <utility>

namespace orvik {
namespace {

std::unique_ptr<QPrinter>& printer()
{
    static std::unique_ptr<QPrinter> made;
    return made;
}

std::function<void(QPrinter&)>& preparation()
{
    static std::function<void(QPrinter&)> prepare;
    return prepare;
}

} // namespace

QPrinter& ProgramPrinter()
{
    if (!printer()) {
        printer() = std::make_unique<QPrinter>(QPrinter::HighResolution);
        // The pages are drawn from the paper's corner.
        printer()->setFullPage(true);
        if (preparation()) preparation()(*printer());
    }
    return *printer();
}

bool ProgramPrinterMade() { return printer() != nullptr; }

void WhenProgramPrinterMade(std::function<void(QPrinter&)> prepare) { preparation() = std::move(prepare); }

bool PrintsToPdfFile(const QPrinter& printer)
{
    return printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty();
}

} // namespace orvik
