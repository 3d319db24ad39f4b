#pragma once
// The preview and the page navigator as controls of a form: a report window places them like
// any other control (parent, name, bounds, Align, Visible) and reaches the library's own object
// through Preview() and Navigator(). The host lives on the library's side, so the platform's
// control layer knows nothing of printing.
#include "platform/base/Jpeg.h"
#include "platform/ui/WinControl.h"
#include "print/QmGridModel.h"

#include <memory>

namespace orvik {

class TQmBitmap;
class TQmPageNavigator;
class TQmPreview;
class TQmPrintDevice;
class TStringGrid;

// A control whose widget the print library makes at once, as its document lives in it: the
// widget stands apart until the control's container first shows it, then takes its place there
// as any control's widget does.
class TQmHostedControl : public TWinControl {
public:
    ~TQmHostedControl() override;

protected:
    // hosted: a widget without a parent; its size is the control's.
    TQmHostedControl(TWinControl* parent, const std::string& name, QWidget* hosted);
    QWidget* MakeWidget(QWidget* container) override;
    bool TabStopWithoutWidget() const override;

private:
    QWidget* hosted_;
};

class TQmPreviewControl : public TQmHostedControl {
public:
    // Prints on the program's printer.
    TQmPreviewControl(TWinControl* parent, const std::string& name);
    // Prints on another device (none: no printer installed).
    TQmPreviewControl(TWinControl* parent, const std::string& name, std::unique_ptr<TQmPrintDevice> device);

    TQmPreview& Preview() const { return *preview_; }

private:
    TQmPreviewControl(TWinControl* parent, const std::string& name, TQmPreview* preview);

    TQmPreview* preview_;
};

class TQmPageNavigatorControl : public TQmHostedControl {
public:
    TQmPageNavigatorControl(TWinControl* parent, const std::string& name);

    TQmPageNavigator& Navigator() const { return *navigator_; }
    // The preview the buttons move through.
    void SetPreview(TQmPreviewControl* preview);

private:
    TQmPageNavigatorControl(TWinControl* parent, const std::string& name, TQmPageNavigator* navigator);

    TQmPageNavigator* navigator_;
};

// A string grid of a form as a grid printer reads it: its cells, widths, heights, fixed cells
// and their colour, as they stand at each read.
class TQmStringGridModel : public TQmGridModel {
public:
    explicit TQmStringGridModel(const TStringGrid& grid) : grid_(grid) {}

    int ColCount() const override;
    int RowCount() const override;
    std::string Cell(int col, int row) const override;
    int ColWidth(int col) const override;
    int RowHeight(int row) const override;
    int FixedCols() const override;
    int FixedRows() const override;
    TQmColor FixedColor() const override;

private:
    const TStringGrid& grid_;
};

// A picture of a form (a logo) as a bitmap the canvas draws.
std::unique_ptr<TQmBitmap> QmBitmapOf(const RgbImage& image);

} // namespace orvik
