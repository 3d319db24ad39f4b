#include "print/QmControls.h"

#include "platform/ui/StringGrid.h"
#include "print/QmGraphics.h"
#include "print/QmPageNavigator.h"
#include "print/QmPreview.h"
#include "print/QmPrintDevice.h"

#include <QImage>
#include <QWidget>

namespace orvik {

TQmHostedControl::TQmHostedControl(TWinControl* parent, const std::string& name, QWidget* hosted)
    : TWinControl(parent, name), hosted_(hosted)
{
    SetBounds(0, 0, hosted_->width(), hosted_->height());
}

TQmHostedControl::~TQmHostedControl()
{
    // Once placed, the widget is its container's, which deletes it.
    if (!HasWidget()) delete hosted_;
}

QWidget* TQmHostedControl::MakeWidget(QWidget* container)
{
    hosted_->setParent(container);
    return hosted_;
}

bool TQmHostedControl::TabStopWithoutWidget() const
{
    return hosted_->focusPolicy() != Qt::NoFocus;
}

TQmPreviewControl::TQmPreviewControl(TWinControl* parent, const std::string& name)
    : TQmPreviewControl(parent, name, new TQmPreview(nullptr))
{
}

TQmPreviewControl::TQmPreviewControl(TWinControl* parent, const std::string& name,
                                     std::unique_ptr<TQmPrintDevice> device)
    : TQmPreviewControl(parent, name, new TQmPreview(std::move(device), nullptr))
{
}

TQmPreviewControl::TQmPreviewControl(TWinControl* parent, const std::string& name, TQmPreview* preview)
    : TQmHostedControl(parent, name, preview), preview_(preview)
{
}

TQmPageNavigatorControl::TQmPageNavigatorControl(TWinControl* parent, const std::string& name)
    : TQmPageNavigatorControl(parent, name, new TQmPageNavigator(nullptr))
{
}

TQmPageNavigatorControl::TQmPageNavigatorControl(TWinControl* parent, const std::string& name,
                                                 TQmPageNavigator* navigator)
    : TQmHostedControl(parent, name, navigator), navigator_(navigator)
{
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
