#include "print/QmSystemPrintDevice.h"

#include "print/QmDrawTarget.h"
#include "print/QmFuncs.h"
#include "platform/base/Errors.h"
#include "platform/base/OpisBledu.h"
#include "platform/services/ProgramPrinter.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QPrinterInfo>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <string>

namespace orvik {
namespace {

QPageSize pageSizeOf(TQmPaperSize paper)
{
    const TQmPoint inches = GetPaperSize(paper);
    return QPageSize(QSizeF(static_cast<qreal>(inches.X), static_cast<qreal>(inches.Y)), QPageSize::Inch);
}

// The paper of the library's list the printer's paper is, within a hundredth of an inch; Custom
// for any other.
TQmPaperSize paperOf(const QPageSize& size)
{
    const QSizeF inches = size.size(QPageSize::Inch);
    for (int k = 0; k <= static_cast<int>(TQmPaperSize::Executive); ++k) {
        const auto paper = static_cast<TQmPaperSize>(k);
        if (paper == TQmPaperSize::Custom) continue;
        const TQmPoint known = GetPaperSize(paper);
        if (std::abs(static_cast<double>(known.X) - inches.width()) < 0.01
            && std::abs(static_cast<double>(known.Y) - inches.height()) < 0.01)
            return paper;
    }
    return TQmPaperSize::Custom;
}

// What the program wrote into its printer's settings before the printer was made; dithering and
// print quality, which Qt's printer does not have, are kept here for good.
TQmDeviceSettings& programSettings()
{
    static TQmDeviceSettings settings;
    return settings;
}

// Only what differs is set: while a job prints Qt refuses every change but the orientation.
void applyTo(QPrinter& printer, const TQmDeviceSettings& settings)
{
    if (printer.copyCount() != settings.Copies) printer.setCopyCount(settings.Copies);
    if (printer.collateCopies() != settings.Collate) printer.setCollateCopies(settings.Collate);
    const QPrinter::DuplexMode duplex = settings.Duplex == qmVertDuplex   ? QPrinter::DuplexLongSide
                                        : settings.Duplex == qmHorzDuplex ? QPrinter::DuplexShortSide
                                                                          : QPrinter::DuplexNone;
    if (printer.duplex() != duplex) printer.setDuplex(duplex);
    const QPrinter::ColorMode color = settings.Color == qmMonochrome ? QPrinter::GrayScale : QPrinter::Color;
    if (printer.colorMode() != color) printer.setColorMode(color);
    if (settings.Paper != TQmPaperSize::Custom && paperOf(printer.pageLayout().pageSize()) != settings.Paper)
        printer.setPageSize(pageSizeOf(settings.Paper));
    const QPageLayout::Orientation orientation
        = settings.Orientation == qmLandscape ? QPageLayout::Landscape : QPageLayout::Portrait;
    if (printer.pageLayout().orientation() != orientation) printer.setPageOrientation(orientation);
}

QPrinter& printer()
{
    return ProgramPrinter();
}

// Why the system's printer did not begin a job, which Qt tells only on stderr: a printer that is
// gone, or what the system said when the job's spool file could not be made (`error`, errno just
// after the failure); EIO when neither says.
std::string whyJobDidNotBegin(const QPrinter& made, int error)
{
    if (!made.isValid()) return "drukarka jest niedostępna";
    return OpisBleduSystemu(error != 0 ? error : EIO);
}

} // namespace

TQmSystemPrintDevice::TQmSystemPrintDevice()
{
    WhenProgramPrinterMade([](QPrinter& made) { applyTo(made, programSettings()); });
}

TQmSystemPrintDevice::~TQmSystemPrintDevice() = default;

const std::vector<std::string>& TQmSystemPrintDevice::InstalledPrinters() const
{
    if (!printers_) {
        printers_.emplace();
        for (const QString& name : QPrinterInfo::availablePrinterNames()) printers_->push_back(name.toStdString());
    }
    return *printers_;
}

std::vector<std::string> TQmSystemPrintDevice::Printers() const
{
    std::vector<std::string> printers = InstalledPrinters();
    if (ProgramPrinterMade() && PrintsToPdfFile(printer())) printers.emplace_back(QmPdfFilePrinter);
    return printers;
}

int TQmSystemPrintDevice::PrinterIndex() const
{
    const std::vector<std::string> printers = Printers();
    const std::string selected
        = !ProgramPrinterMade()        ? QPrinterInfo::defaultPrinterName().toStdString()
          : PrintsToPdfFile(printer()) ? std::string(QmPdfFilePrinter)
                                       : printer().printerName().toStdString();
    const auto it = std::find(printers.begin(), printers.end(), selected);
    return it == printers.end() ? -1 : static_cast<int>(it - printers.begin());
}

void TQmSystemPrintDevice::SelectPrinter(int index)
{
    const std::vector<std::string>& installed = InstalledPrinters();
    if (index < 0 || index >= static_cast<int>(installed.size())) return;
    printer().setPrinterName(QString::fromStdString(installed[index]));
    SetSettings({});
}

bool TQmSystemPrintDevice::Available() const { return !Printers().empty() && printer().isValid(); }

std::string TQmSystemPrintDevice::PdfFile() const
{
    return ProgramPrinterMade() && PrintsToPdfFile(printer()) ? printer().outputFileName().toStdString() : std::string();
}

TQmDeviceSettings TQmSystemPrintDevice::Settings() const
{
    TQmDeviceSettings settings = programSettings();
    if (!ProgramPrinterMade()) return settings;
    const QPrinter& made = printer();
    settings.Copies = made.copyCount();
    settings.Collate = made.collateCopies();
    settings.Duplex = made.duplex() == QPrinter::DuplexLongSide    ? qmVertDuplex
                      : made.duplex() == QPrinter::DuplexShortSide ? qmHorzDuplex
                                                                  : qmSimplex;
    settings.Color = made.colorMode() == QPrinter::GrayScale ? qmMonochrome : qmColor;
    settings.Paper = paperOf(made.pageLayout().pageSize());
    settings.Orientation = made.pageLayout().orientation() == QPageLayout::Landscape ? qmLandscape : qmPortrait;
    return settings;
}

void TQmSystemPrintDevice::SetSettings(const TQmDeviceSettings& settings)
{
    programSettings() = settings;
    if (ProgramPrinterMade()) applyTo(printer(), settings);
}

TQmPrinterMetrics TQmSystemPrintDevice::Metrics() const
{
    // Measured in portrait, the unprintable border from the printer's own page layout.
    const QPrinter& made = printer();
    QPageLayout layout = made.pageLayout();
    layout.setOrientation(QPageLayout::Portrait);
    const int dpi = made.resolution();
    const QRect full = layout.fullRectPixels(dpi);
    const QMargins margins = layout.marginsPixels(dpi);
    TQmPrinterMetrics metrics;
    metrics.PhysicalWidth = full.width();
    metrics.PhysicalHeight = full.height();
    metrics.MarginLeft = margins.left();
    metrics.MarginTop = margins.top();
    metrics.MarginRight = margins.right();
    metrics.MarginBottom = margins.bottom();
    metrics.PrintableWidth = full.width() - margins.left() - margins.right();
    metrics.PrintableHeight = full.height() - margins.top() - margins.bottom();
    metrics.ResolutionX = dpi;
    metrics.ResolutionY = dpi;
    return metrics;
}

bool TQmSystemPrintDevice::BeginJob(const std::string& title)
{
    QPrinter& made = printer();
    made.setDocName(QString::fromStdString(title));
    const int dpi = made.resolution();
    errno = 0;
    canvas_ = std::make_unique<TQmDrawTarget>(made, dpi, dpi, true);
    if (canvas_->Active()) return true;
    const int error = errno;
    canvas_.reset();
    const std::string name = made.printerName().toStdString();
    throw EInOutError("Nie można drukować" + (name.empty() ? std::string() : " na drukarce \"" + name + "\"") +
                      ": nie można rozpocząć zadania drukowania (" + whyJobDidNotBegin(made, error) + ").");
}

void TQmSystemPrintDevice::NewSheet() { printer().newPage(); }

void TQmSystemPrintDevice::EndJob() { canvas_.reset(); }

void TQmSystemPrintDevice::AbortJob()
{
    printer().abort();
    canvas_.reset();
}

} // namespace orvik
