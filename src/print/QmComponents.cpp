#include "print/QmComponents.h"

#include "print/QmConst.h"
#include "print/QmFuncs.h"

#include <QPalette>

namespace orvik {
namespace {

// A single border is a sunken edge two pixels wide, as the desktop's client edge is.
void applyBorder(QFrame& frame, TQmBorderStyle style)
{
    if (style == bsSingle) {
        frame.setFrameStyle(QFrame::Panel | QFrame::Sunken);
        frame.setLineWidth(2);
    } else {
        frame.setFrameStyle(QFrame::NoFrame);
    }
}

void applyColor(QWidget& widget, TQmColor color)
{
    QPalette palette = widget.palette();
    palette.setColor(widget.backgroundRole(), QmQtColor(color));
    widget.setPalette(palette);
    widget.setAutoFillBackground(true);
}

} // namespace

std::string TQmComponent::About() const { return AboutText(ClassName()); }

TQmScrollingWinControl::TQmScrollingWinControl(QWidget* parent) : QAbstractScrollArea(parent), color_(QmColorSilver)
{
    applyBorder(*this, borderStyle_);
    applyColor(*viewport(), color_);
}

std::string TQmScrollingWinControl::About() const { return AboutText(ClassName()); }

void TQmScrollingWinControl::SetBorderStyle(TQmBorderStyle value)
{
    if (value == borderStyle_) return;
    borderStyle_ = value;
    applyBorder(*this, value);
}

void TQmScrollingWinControl::SetColor(TQmColor value)
{
    color_ = value;
    applyColor(*viewport(), value);
}

TQmWinControl::TQmWinControl(QWidget* parent) : QFrame(parent), color_(QmColorSilver)
{
    applyBorder(*this, borderStyle_);
    applyColor(*this, color_);
}

std::string TQmWinControl::About() const { return AboutText(ClassName()); }

void TQmWinControl::SetBorderStyle(TQmBorderStyle value)
{
    if (value == borderStyle_) return;
    borderStyle_ = value;
    applyBorder(*this, value);
}

void TQmWinControl::SetColor(TQmColor value)
{
    color_ = value;
    applyColor(*this, value);
}

} // namespace orvik
