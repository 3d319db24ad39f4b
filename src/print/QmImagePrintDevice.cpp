#include "print/QmImagePrintDevice.h"

#include "print/QmDrawTarget.h"

#include <algorithm>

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
    const QSize size(landscape ? metrics.PhysicalHeight : metrics.PhysicalWidth,
                     landscape ? metrics.PhysicalWidth : metrics.PhysicalHeight);
    const auto reused = std::find_if(spare_.begin(), spare_.end(), [&](const QImage& i) { return i.size() == size; });
    if (reused != spare_.end()) {
        current_.Image = std::move(*reused);
        spare_.erase(reused);
    } else {
        current_.Image = QImage(size, QImage::Format_RGB32);
    }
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
    spare_.clear();
    for (TSheet& sheet : sheets_) spare_.push_back(std::move(sheet.Image));
    sheets_.clear();
    startSheet();
    return true;
}

void TQmImagePrintDevice::NewSheet()
{
    finishSheet();
    startSheet();
}

void TQmImagePrintDevice::EndJob()
{
    finishSheet();
    spare_.clear();
}

void TQmImagePrintDevice::AbortJob()
{
    canvas_.reset();
    current_ = {};
    sheets_.clear();
    spare_.clear();
}

} // namespace orvik
