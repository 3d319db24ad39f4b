#include "print/QmSystemPrintDevice.h"

#include "print/QmDrawTarget.h"
#include "print/QmFuncs.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QPrinterInfo>

#include <algorithm>

namespace orvik {
namespace {

QPageSize pageSizeOf(TQmPaperSize paper)
{
    const TQmPoint inches = GetPaperSize(paper);
    return QPageSize(QSizeF(static_cast<qreal>(inches.X), static_cast<qreal>(inches.Y)), QPageSize::Inch);
}

} // namespace

TQmSystemPrintDevice::TQmSystemPrintDevice() = default;

TQmSystemPrintDevice::~TQmSystemPrintDevice() = default;

QPrinter& TQmSystemPrintDevice::Printer() const
{
    if (!printer_) {
        printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
        printer_->setFullPage(true);
    }
    return *printer_;
}

const std::vector<std::string>& TQmSystemPrintDevice::InstalledPrinters() const
{
    if (!printers_) {
        printers_.emplace();
        for (const QString& name : QPrinterInfo::availablePrinterNames()) printers_->push_back(name.toStdString());
    }
    return *printers_;
}

int TQmSystemPrintDevice::PrinterIndex() const
{
    const std::vector<std::string>& printers = InstalledPrinters();
    const auto it = std::find(printers.begin(), printers.end(), Printer().printerName().toStdString());
    return it == printers.end() ? -1 : static_cast<int>(it - printers.begin());
}

void TQmSystemPrintDevice::SelectPrinter(int index)
{
    const std::vector<std::string>& printers = InstalledPrinters();
    if (index < 0 || index >= static_cast<int>(printers.size())) return;
    const QPrinterInfo info = QPrinterInfo::printerInfo(QString::fromStdString(printers[index]));
    printer_ = std::make_unique<QPrinter>(info, QPrinter::HighResolution);
    printer_->setFullPage(true);
    settings_ = {};
}

bool TQmSystemPrintDevice::Available() const { return !InstalledPrinters().empty() && Printer().isValid(); }

TQmPrinterMetrics TQmSystemPrintDevice::Metrics() const
{
    // Measured in portrait, the unprintable border from the printer's own page layout.
    const QPrinter& printer = Printer();
    QPageLayout layout = printer.pageLayout();
    if (settings_.Paper != TQmPaperSize::Custom) layout.setPageSize(pageSizeOf(settings_.Paper));
    layout.setOrientation(QPageLayout::Portrait);
    const int dpi = printer.resolution();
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

void TQmSystemPrintDevice::applySettings()
{
    QPrinter& printer = Printer();
    printer.setCopyCount(settings_.Copies);
    printer.setCollateCopies(settings_.Collate);
    printer.setDuplex(settings_.Duplex == qmVertDuplex   ? QPrinter::DuplexLongSide
                       : settings_.Duplex == qmHorzDuplex ? QPrinter::DuplexShortSide
                                                          : QPrinter::DuplexNone);
    printer.setColorMode(settings_.Color == qmMonochrome ? QPrinter::GrayScale : QPrinter::Color);
    if (settings_.Paper != TQmPaperSize::Custom) printer.setPageSize(pageSizeOf(settings_.Paper));
    printer.setPageOrientation(settings_.Orientation == qmLandscape ? QPageLayout::Landscape : QPageLayout::Portrait);
}

bool TQmSystemPrintDevice::BeginJob(const std::string& title)
{
    applySettings();
    Printer().setDocName(QString::fromStdString(title));
    const int dpi = Printer().resolution();
    canvas_ = std::make_unique<TQmDrawTarget>(Printer(), dpi, dpi, true);
    if (canvas_->Active()) return true;
    canvas_.reset();
    return false;
}

void TQmSystemPrintDevice::NewSheet()
{
    Printer().setPageOrientation(settings_.Orientation == qmLandscape ? QPageLayout::Landscape : QPageLayout::Portrait);
    Printer().newPage();
}

void TQmSystemPrintDevice::EndJob() { canvas_.reset(); }

void TQmSystemPrintDevice::AbortJob()
{
    Printer().abort();
    canvas_.reset();
}

} // namespace orvik
