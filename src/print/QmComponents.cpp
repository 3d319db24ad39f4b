#include "print/QmComponents.h"

#include <QPalette>

namespace orvik {

// A single border is a sunken edge two pixels wide, as the desktop's client edge is.
void QmApplyBorder(QFrame& frame, TQmBorderStyle style)
{
    if (style == TQmBorderStyle::bsSingle) {
        frame.setFrameStyle(QFrame::Panel | QFrame::Sunken);
        frame.setLineWidth(2);
    } else {
        frame.setFrameStyle(QFrame::NoFrame);
    }
}

void QmApplyColor(QWidget& widget, TQmColor color)
{
    QPalette palette = widget.palette();
    palette.setColor(widget.backgroundRole(), QmQtColor(color));
    widget.setPalette(palette);
    widget.setAutoFillBackground(true);
}

TQmScrollingWinControl::TQmScrollingWinControl(QWidget* parent) : TQmWindowedControl(parent)
{
    SetColor(QmColorSilver);
}

TQmWinControl::TQmWinControl(QWidget* parent) : TQmWindowedControl(parent) { SetColor(QmColorSilver); }

} // namespace orvik
