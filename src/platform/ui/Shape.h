#pragma once
// A drawn figure on a form: a rounded square filled with the brush colour and outlined with a pen
// of the given width, as a frame behind a picture. Its widget is made when it is first shown.
#include "platform/ui/Control.h"

namespace orvik {

class TShape : public TControl {
public:
    TShape(TWinControl* parent, const std::string& name);

    TColor BrushColor() const { return brushColor_; }
    void SetBrushColor(TColor color);
    int PenWidth() const { return penWidth_; }
    void SetPenWidth(int width);

protected:
    QWidget* MakeWidget(QWidget* container) override;
    void ApplyState() override;

private:
    // Brings the widget, once made, in step with the brush and pen.
    void ShowShape();

    TColor brushColor_ = clWhite;
    int penWidth_ = 1;
};

} // namespace orvik
