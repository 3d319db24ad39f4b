#include "print/QmImagePrintDevice.h"

#include "print/QmDrawTarget.h"

namespace orvik {

TQmImagePrintDevice::TQmImagePrintDevice(int dpi, const TQmIntRect& unprintable) : dpi_(dpi), unprintable_(unprintable) {}

TQmImagePrintDevice::~TQmImagePrintDevice() = default;

TQmPrinterMetrics TQmImagePrintDevice::Metrics() const
{
    return PaperMetrics(settings_.Paper, dpi_, unprintable_.Left, unprintable_.Top, unprintable_.Right,
                        unprintable_.Bottom);
}

void TQmImagePrintDevice::startSheet()
{
    const TQmPrinterMetrics metrics = Metrics();
    const bool landscape = settings_.Orientation == qmLandscape;
    current_.Orientation = settings_.Orientation;
    current_.Image = QImage(landscape ? metrics.PhysicalHeight : metrics.PhysicalWidth,
                            landscape ? metrics.PhysicalWidth : metrics.PhysicalHeight, QImage::Format_RGB32);
    current_.Image.fill(Qt::white);
    canvas_ = std::make_unique<TQmDrawTarget>(current_.Image, dpi_, dpi_, true);
}

void TQmImagePrintDevice::finishSheet()
{
    canvas_.reset();
    sheets_.push_back(std::move(current_));
    current_ = {};
}

bool TQmImagePrintDevice::BeginJob(const std::string& title)
{
    title_ = title;
    ++jobs_;
    sheets_.clear();
    startSheet();
    return true;
}

void TQmImagePrintDevice::NewSheet()
{
    finishSheet();
    startSheet();
}

void TQmImagePrintDevice::EndJob() { finishSheet(); }

void TQmImagePrintDevice::AbortJob()
{
    canvas_.reset();
    current_ = {};
    sheets_.clear();
}

} // namespace orvik
