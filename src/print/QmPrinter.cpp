#include "print/QmPrinter.h"

#include "print/QmDrawTarget.h"
#include "print/QmErrors.h"
#include "print/QmFuncs.h"
#include "print/QmPdfPrintDevice.h"
#include "print/QmSystemPrintDevice.h"
#include "platform/base/Errors.h"
#include "platform/services/Services.h"

#include <algorithm>
#include <filesystem>
#include <functional>
#include <optional>

namespace orvik {

namespace {

const TQmDeviceSettings noPrinter;

void change(TQmPrintDevice& device, const std::function<void(TQmDeviceSettings&)>& what)
{
    TQmDeviceSettings settings = device.Settings();
    what(settings);
    device.SetSettings(settings);
}

// The file a job into `pdfFile` goes into: that file when there is none of its name yet or the
// user lets it be replaced, else another the user chooses (the save dialog asks before it replaces
// one); none when the user cancels, and the job does not start.
std::optional<std::string> confirmedPdfFile(const std::string& pdfFile)
{
    std::error_code error;
    if (!std::filesystem::is_regular_file(pdfFile, error)) return pdfFile;
    if (ShowMessage(" - Zastąpić?", "Plik \"" + pdfFile + "\" już istnieje. Czy chcesz go zastąpić?", MsgIcon::Question,
                    MsgButtons::YesNo)
        == MsgResult::Yes)
        return pdfFile;
    const std::filesystem::path path(pdfFile);
    FileDialogOptions options;
    options.title = "ORVIK - zapisz wydruk do pliku";
    options.filter = "Dokument PDF (*.pdf)|*.pdf";
    options.defaultExt = "pdf";
    options.initialDir = path.parent_path().string();
    options.fileName = path.filename().string();
    return Services::files().saveFile(options);
}

} // namespace

TQmPrinterInfo::TQmPrinterInfo(TQmPrintDevice* device) : device_(device) {}

void TQmPrinterInfo::ReadMetrics() { valid_ = false; }

void TQmPrinterInfo::KeepMetrics() { metrics(); }

bool TQmPrinterInfo::noInfoContext()
{
    if (!contextKnown_) {
        contextKnown_ = true;
        noInfoContext_ = device_ && !device_->Printers().empty() && !device_->Available();
    }
    return noInfoContext_;
}

bool TQmPrinterInfo::PrinterAvailable() const
{
    return device_ && !device_->Printers().empty() && device_->Available();
}

const TQmPrinterMetrics& TQmPrinterInfo::metrics()
{
    if (!valid_) {
        valid_ = true;
        const bool listed = device_ && !device_->Printers().empty();
        metrics_ = (!listed || noInfoContext()) ? QmDefaultPrinterMetrics : device_->Metrics();
    }
    return metrics_;
}

bool TQmPrinterInfo::landscape() const { return device_ && device_->Settings().Orientation == qmLandscape; }

TQmIntRect TQmPrinterInfo::PrinterMargins(TQmOrientation orientation)
{
    const TQmPrinterMetrics& m = metrics();
    if (orientation == qmLandscape) return {m.MarginTop, m.MarginRight, m.MarginBottom, m.MarginLeft};
    return {m.MarginLeft, m.MarginTop, m.MarginRight, m.MarginBottom};
}

TQmRect TQmPrinterInfo::PrinterMarginsInches(TQmOrientation orientation)
{
    const TQmIntRect margins = PrinterMargins(orientation);
    const long double x = ResolutionX();
    const long double y = ResolutionY();
    return {margins.Left / x, margins.Top / y, margins.Right / x, margins.Bottom / y};
}

long double TQmPrinterInfo::PaperWidthInches()
{
    const TQmPrinterMetrics& m = metrics();
    return landscape() ? static_cast<long double>(m.PhysicalHeight) / m.ResolutionY
                       : static_cast<long double>(m.PhysicalWidth) / m.ResolutionX;
}

long double TQmPrinterInfo::PaperHeightInches()
{
    const TQmPrinterMetrics& m = metrics();
    return landscape() ? static_cast<long double>(m.PhysicalWidth) / m.ResolutionX
                       : static_cast<long double>(m.PhysicalHeight) / m.ResolutionY;
}

int TQmPrinterInfo::ResolutionX() { return landscape() ? metrics().ResolutionY : metrics().ResolutionX; }

int TQmPrinterInfo::ResolutionY() { return landscape() ? metrics().ResolutionX : metrics().ResolutionY; }

int TQmPrinterInfo::LandscapeRotation() { return metrics().LandscapeRotation; }

TQmPoint TQmPrinterInfo::PaperSizeInches(TQmOrientation orientation)
{
    const TQmPrinterMetrics& m = metrics();
    const TQmPoint portrait{static_cast<long double>(m.PhysicalWidth) / m.ResolutionX,
                            static_cast<long double>(m.PhysicalHeight) / m.ResolutionY};
    return orientation == qmLandscape ? TQmPoint{portrait.Y, portrait.X} : portrait;
}

TQmPrinter::TQmPrinter() : TQmPrinter(std::make_unique<TQmSystemPrintDevice>()) {}

TQmPrinter::TQmPrinter(std::unique_ptr<TQmPrintDevice> device)
    : device_(std::move(device)), info_(std::make_unique<TQmPrinterInfo>(device_.get()))
{
}

TQmPrinter::~TQmPrinter() = default;

bool TQmPrinter::hasPrinter() const { return device_ && !device_->Printers().empty(); }

TQmOrientation TQmPrinter::turned(TQmOrientation value) const
{
    return value == qmPortrait ? qmLandscape : qmPortrait;
}

void TQmPrinter::SetOrientation(TQmOrientation value)
{
    if (pagesPerSheet_ == qmTwoPage && printing_) value = turned(value);
    if (value == orientation_) return;
    orientation_ = value;
    if (!printing_) info_->ReadMetrics();
}

void TQmPrinter::SetPaperSize(TQmPaperSize paper)
{
    if (!hasPrinter() || paper == TQmPaperSize::Custom) return;
    info_->KeepMetrics();
    change(*device_, [&](TQmDeviceSettings& s) { s.Paper = paper; });
}

bool TQmPrinter::Collate() const { return hasPrinter() ? device_->Settings().Collate : noPrinter.Collate; }

void TQmPrinter::SetCollate(bool value)
{
    if (device_) change(*device_, [&](TQmDeviceSettings& s) { s.Collate = value; });
}

TQmDuplexType TQmPrinter::Duplex() const { return hasPrinter() ? device_->Settings().Duplex : noPrinter.Duplex; }

void TQmPrinter::SetDuplex(TQmDuplexType value)
{
    if (device_) change(*device_, [&](TQmDeviceSettings& s) { s.Duplex = value; });
}

int TQmPrinter::PrintCopies() const { return hasPrinter() ? device_->Settings().Copies : noPrinter.Copies; }

void TQmPrinter::SetPrintCopies(int value)
{
    if (device_) change(*device_, [&](TQmDeviceSettings& s) { s.Copies = std::max(1, value); });
}

TQmPrintColor TQmPrinter::PrintColor() const { return hasPrinter() ? device_->Settings().Color : noPrinter.Color; }

void TQmPrinter::SetPrintColor(TQmPrintColor value)
{
    if (device_) change(*device_, [&](TQmDeviceSettings& s) { s.Color = value; });
}

TQmDitherType TQmPrinter::DitherType() const { return hasPrinter() ? device_->Settings().Dither : noPrinter.Dither; }

void TQmPrinter::SetDitherType(TQmDitherType value)
{
    if (device_) change(*device_, [&](TQmDeviceSettings& s) { s.Dither = value; });
}

TQmPrintQuality TQmPrinter::PrintQuality() const
{
    return hasPrinter() ? device_->Settings().Quality : noPrinter.Quality;
}

void TQmPrinter::SetPrintQuality(TQmPrintQuality value)
{
    if (!device_) return;
    change(*device_, [&](TQmDeviceSettings& s) { s.Quality = value; });
    info_->ReadMetrics();
}

std::vector<std::string> TQmPrinter::Printers() const { return device_ ? device_->Printers() : std::vector<std::string>{}; }

int TQmPrinter::PrinterIndex() const { return hasPrinter() ? device_->PrinterIndex() : -1; }

void TQmPrinter::SelectPrinter(int index)
{
    if (!hasPrinter()) return;
    device_->SelectPrinter(index);
    info_->ReadMetrics();
    if (OnChangePrinter) OnChangePrinter();
}

void TQmPrinter::BeginDoc()
{
    if (printing_) return;
    // A PDF file chosen in the printer setup is printed into as one sent past the printer is.
    std::string pdfFile = Services::printJobs().nextJob().pdfFile;
    if (pdfFile.empty() && device_) pdfFile = device_->PdfFile();
    if (!pdfFile.empty()) {
        const std::optional<std::string> confirmed = confirmedPdfFile(pdfFile);
        if (!confirmed) return;
        openFile(*confirmed);
    } else {
        if (!hasPrinter()) throw EQmPrinterError("There is no default printer currently selected");
        if (!device_->Available()) {
            ShowQmMessage("Unable to print... No Printer available.");
            return;
        }
    }
    printing_ = true;
    aborted_ = false;
    if (BeforePrint) BeforePrint();
    if (aborted_) {
        printing_ = false;
        closeFile();
        return;
    }
    // Two portrait pages share a landscape sheet, and two landscape pages a portrait one.
    if (pagesPerSheet_ == qmTwoPage) orientation_ = turned(orientation_);
    change(jobDevice(), [&](TQmDeviceSettings& s) { s.Orientation = orientation_; });
    Info().ReadMetrics();
    bool begun = false;
    try {
        begun = jobDevice().BeginJob(Title);
    } catch (const EInOutError& e) {
        fileError(e);
    }
    if (!begun) {
        printing_ = false;
        closeFile();
        return;
    }
    page_ = 1;
    placePage();
}

void TQmPrinter::fileError(const EInOutError& error)
{
    // The job ends here; the next one asks again where it goes.
    ShowMessage(" - Błąd", error.what(), MsgIcon::Error);
}

void TQmPrinter::openFile(const std::string& pdfFile)
{
    fileDevice_ = std::make_unique<TQmPdfPrintDevice>(pdfFile);
    if (hasPrinter()) fileDevice_->SetSettings(device_->Settings());
    fileInfo_ = std::make_unique<TQmPrinterInfo>(fileDevice_.get());
}

void TQmPrinter::closeFile()
{
    fileInfo_.reset();
    fileDevice_.reset();
}

void TQmPrinter::NewPage()
{
    if (!printing_) return;
    ++page_;
    const bool newSheet = pagesPerSheet_ == qmOnePage || (pagesPerSheet_ == qmTwoPage && (page_ - 1) % 2 == 0)
                          || (pagesPerSheet_ == qmFourPage && (page_ - 1) % 4 == 0);
    if (newSheet) {
        change(jobDevice(), [&](TQmDeviceSettings& s) { s.Orientation = orientation_; });
        jobDevice().NewSheet();
    }
    placePage();
}

void TQmPrinter::placePage()
{
    const int w = static_cast<int>(QmRound(Info().PaperWidthInches() * Info().ResolutionX()));
    const int h = static_cast<int>(QmRound(Info().PaperHeightInches() * Info().ResolutionY()));
    const int halfW = w / 2;
    const int halfH = h / 2;
    int scale = 100;
    TQmIntPoint origin{0, 0};
    switch (pagesPerSheet_) {
    case qmOnePage: break;
    case qmTwoPage: {
        scale = static_cast<int>(static_cast<long double>(std::min(w, h)) / std::max(w, h) * 100);
        const bool second = page_ % 2 == 0;
        if (second) origin = jobDevice().Settings().Orientation == qmPortrait ? TQmIntPoint{0, halfH} : TQmIntPoint{halfW, 0};
        break;
    }
    case qmFourPage: {
        scale = 49;
        const int quarter = page_ % 4;
        origin = {quarter == 2 || quarter == 0 ? halfW : 0, quarter == 3 || quarter == 0 ? halfH : 0};
        break;
    }
    }
    // The sheet is drawn on from the paper's corner: the unprintable border is not added again.
    jobDevice().Canvas().SetPlacement(origin.X, origin.Y, static_cast<long double>(scale) / 100);
}

void TQmPrinter::EndDoc()
{
    if (!printing_) return;
    std::optional<EInOutError> failed;
    try {
        jobDevice().EndJob();
    } catch (const EInOutError& e) {
        failed = e;
    }
    closeFile();
    printing_ = false;
    if (failed) fileError(*failed);
    if (AfterPrint) AfterPrint();
}

void TQmPrinter::Abort()
{
    if (!printing_) return;
    aborted_ = true;
    jobDevice().AbortJob();
    closeFile();
    printing_ = false;
    if (OnAbortPrint) OnAbortPrint();
}

TQmDrawTarget& TQmPrinter::Canvas() { return jobDevice().Canvas(); }

TQmPrintJob::TQmPrintJob(TQmPrinter& printer) : printer_(printer) { printer_.BeginDoc(); }

TQmPrintJob::~TQmPrintJob()
{
    if (!printer_.Printing()) return;
    try {
        printer_.Abort();
    } catch (...) {
        // A destructor must not throw; the job is closed either way.
    }
}

} // namespace orvik
