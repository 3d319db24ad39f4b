#include "print/QmControls.h"

#include "platform/ui/StringGrid.h"
#include "print/QmGraphics.h"
#include "print/QmPageNavigator.h"
#include "print/QmPreview.h"
#include "print/QmPrintDevice.h"

#include <QImage>

namespace orvik {

TQmPreviewControl::TQmPreviewControl(TWinControl* parent, const std::string& name)
    : TWinControl(parent, name, new TQmPreview(ContainerOf(parent)))
{
    preview_ = static_cast<TQmPreview*>(Widget());
}

TQmPreviewControl::TQmPreviewControl(TWinControl* parent, const std::string& name,
                                     std::unique_ptr<TQmPrintDevice> device)
    : TWinControl(parent, name, new TQmPreview(std::move(device), ContainerOf(parent)))
{
    preview_ = static_cast<TQmPreview*>(Widget());
}

TQmPageNavigatorControl::TQmPageNavigatorControl(TWinControl* parent, const std::string& name)
    : TWinControl(parent, name, new TQmPageNavigator(ContainerOf(parent)))
{
    navigator_ = static_cast<TQmPageNavigator*>(Widget());
}

void TQmPageNavigatorControl::SetPreview(TQmPreviewControl* preview)
{
    navigator_->SetPreview(preview ? &preview->Preview() : nullptr);
}

int TQmStringGridModel::ColCount() const { return grid_.ColCount(); }
int TQmStringGridModel::RowCount() const { return grid_.RowCount(); }
std::string TQmStringGridModel::Cell(int col, int row) const { return grid_.Cells(col, row); }
int TQmStringGridModel::ColWidth(int col) const { return grid_.ColWidths(col); }
int TQmStringGridModel::RowHeight(int row) const { return grid_.RowHeights(row); }
int TQmStringGridModel::FixedCols() const { return grid_.FixedCols(); }
int TQmStringGridModel::FixedRows() const { return grid_.FixedRows(); }
// Both hold 0x00BBGGRR.
TQmColor TQmStringGridModel::FixedColor() const { return static_cast<TQmColor>(grid_.FixedColor()); }

std::unique_ptr<TQmBitmap> QmBitmapOf(const RgbImage& image)
{
    const QImage pixels(image.rgb.data(), image.width, image.height, image.width * 3, QImage::Format_RGB888);
    // The bitmap keeps its own copy; QImage only borrows the bytes.
    return std::make_unique<TQmBitmap>(pixels.copy());
}

} // namespace orvik
