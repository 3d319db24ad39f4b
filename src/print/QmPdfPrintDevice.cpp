#include "print/QmPdfPrintDevice.h"

#include "print/QmDrawTarget.h"
#include "print/QmFuncs.h"
#include "platform/base/SafeReplace.h"

#include <QBuffer>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>

#include <cstdint>
#include <span>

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

TQmPdfPrintDevice::~TQmPdfPrintDevice() { Discard(); }

bool TQmPdfPrintDevice::BeginJob(const std::string& title)
{
    // A FIFO, a device or a folder of that name, a missing or read-only folder: refused before a
    // page is drawn, and the file is never opened, so nothing waits on it.
    CheckSaveTarget(fileName_);
    pdf_ = std::make_unique<QBuffer>();
    pdf_->open(QIODevice::WriteOnly);
    writer_ = std::make_unique<QPdfWriter>(pdf_.get());
    writer_->setResolution(dpi_);
    writer_->setTitle(QString::fromStdString(title));
    writer_->setPageLayout(layoutOf(settings_));
    canvas_ = std::make_unique<TQmDrawTarget>(*writer_, dpi_, dpi_, true);
    if (canvas_->Active()) return true;
    Discard();
    return false;
}

void TQmPdfPrintDevice::NewSheet()
{
    writer_->setPageLayout(layoutOf(settings_));
    writer_->newPage();
}

void TQmPdfPrintDevice::EndJob()
{
    if (!pdf_) return;
    // The painter's end writes the document's last part.
    canvas_.reset();
    writer_.reset();
    const QByteArray pdf = pdf_->data();
    pdf_.reset();
    ReplaceFileSafely(fileName_, std::span(reinterpret_cast<const std::uint8_t*>(pdf.constData()),
                                           static_cast<std::size_t>(pdf.size())));
}

void TQmPdfPrintDevice::AbortJob() { Discard(); }

void TQmPdfPrintDevice::Discard()
{
    canvas_.reset();
    writer_.reset();
    pdf_.reset();
}

} // namespace orvik
