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

TQmSystemPrintDevice::TQmSystemPrintDevice() : printer_(std::make_unique<QPrinter>(QPrinter::HighResolution))
{
    for (const QString& name : QPrinterInfo::availablePrinterNames()) printers_.push_back(name.toStdString());
    printer_->setFullPage(true);
}

TQmSystemPrintDevice::~TQmSystemPrintDevice() = default;

int TQmSystemPrintDevice::PrinterIndex() const
{
    const auto it = std::find(printers_.begin(), printers_.end(), printer_->printerName().toStdString());
    return it == printers_.end() ? -1 : static_cast<int>(it - printers_.begin());
}

void TQmSystemPrintDevice::SelectPrinter(int index)
{
    if (index < 0 || index >= static_cast<int>(printers_.size())) return;
    const QPrinterInfo info = QPrinterInfo::printerInfo(QString::fromStdString(printers_[index]));
    printer_ = std::make_unique<QPrinter>(info, QPrinter::HighResolution);
    printer_->setFullPage(true);
    settings_ = {};
}

bool TQmSystemPrintDevice::Available() const { return !printers_.empty() && printer_->isValid(); }

TQmPrinterMetrics TQmSystemPrintDevice::Metrics() const
{
    // Measured in portrait, the unprintable border from the printer's own page layout.
    QPageLayout layout = printer_->pageLayout();
    if (settings_.Paper != TQmPaperSize::Custom) layout.setPageSize(pageSizeOf(settings_.Paper));
    layout.setOrientation(QPageLayout::Portrait);
    const int dpi = printer_->resolution();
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
    printer_->setCopyCount(settings_.Copies);
    printer_->setCollateCopies(settings_.Collate);
    printer_->setDuplex(settings_.Duplex == qmVertDuplex   ? QPrinter::DuplexLongSide
                        : settings_.Duplex == qmHorzDuplex ? QPrinter::DuplexShortSide
                                                           : QPrinter::DuplexNone);
    printer_->setColorMode(settings_.Color == qmMonochrome ? QPrinter::GrayScale : QPrinter::Color);
    if (settings_.Paper != TQmPaperSize::Custom) printer_->setPageSize(pageSizeOf(settings_.Paper));
    printer_->setPageOrientation(settings_.Orientation == qmLandscape ? QPageLayout::Landscape : QPageLayout::Portrait);
}

bool TQmSystemPrintDevice::BeginJob(const std::string& title)
{
    applySettings();
    printer_->setDocName(QString::fromStdString(title));
    const int dpi = printer_->resolution();
    canvas_ = std::make_unique<TQmDrawTarget>(*printer_, dpi, dpi, true);
    if (canvas_->Active()) return true;
    canvas_.reset();
    return false;
}

void TQmSystemPrintDevice::NewSheet()
{
    printer_->setPageOrientation(settings_.Orientation == qmLandscape ? QPageLayout::Landscape : QPageLayout::Portrait);
    printer_->newPage();
}

void TQmSystemPrintDevice::EndJob() { canvas_.reset(); }

void TQmSystemPrintDevice::AbortJob()
{
    printer_->abort();
    canvas_.reset();
}

} // namespace orvik
