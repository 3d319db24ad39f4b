#include "print/QmPdfPrintDevice.h"

#include "print/QmDrawTarget.h"
#include "print/QmFuncs.h"

#include <QFile>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>

namespace orvik {
namespace {

QPageLayout layoutOf(const TQmDeviceSettings& settings)
{
    const TQmPoint inches = GetPaperSize(settings.Paper == TQmPaperSize::Custom ? TQmPaperSize::A4 : settings.Paper);
    const QPageSize size(QSizeF(static_cast<qreal>(inches.X), static_cast<qreal>(inches.Y)), QPageSize::Inch);
    return QPageLayout(size, settings.Orientation == qmLandscape ? QPageLayout::Landscape : QPageLayout::Portrait,
                       QMarginsF(0, 0, 0, 0));
}

} // namespace

TQmPdfPrintDevice::TQmPdfPrintDevice(std::string fileName, int dpi) : fileName_(std::move(fileName)), dpi_(dpi) {}

TQmPdfPrintDevice::~TQmPdfPrintDevice() = default;

bool TQmPdfPrintDevice::BeginJob(const std::string& title)
{
    writer_ = std::make_unique<QPdfWriter>(QString::fromStdString(fileName_));
    writer_->setResolution(dpi_);
    writer_->setTitle(QString::fromStdString(title));
    writer_->setPageLayout(layoutOf(settings_));
    canvas_ = std::make_unique<TQmDrawTarget>(*writer_, dpi_, dpi_, true);
    if (canvas_->Active()) return true;
    EndJob();
    return false;
}

void TQmPdfPrintDevice::NewSheet()
{
    writer_->setPageLayout(layoutOf(settings_));
    writer_->newPage();
}

void TQmPdfPrintDevice::EndJob()
{
    canvas_.reset();
    writer_.reset();
}

void TQmPdfPrintDevice::AbortJob()
{
    EndJob();
    QFile::remove(QString::fromStdString(fileName_));
}

} // namespace orvik
