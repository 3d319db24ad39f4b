#include "print/QmMargins.h"

#include "print/QmConst.h"
#include "print/QmDrawTarget.h"
#include "print/QmFuncs.h"
#include "print/QmPrinter.h"

namespace orvik {

float TQmMarginValues::Get(int index) const
{
    const TQmMargins& margins = owner_;
    const TQmValue* values[] = {&margins.Left(), &margins.Top(), &margins.Right(), &margins.Bottom()};
    if (index < 0 || index > 3) return 0;
    return static_cast<float>(values[index]->GetValue(measurement_));
}

void TQmMarginValues::Set(int index, float value)
{
    TQmValue* values[] = {&owner_.Left(), &owner_.Top(), &owner_.Right(), &owner_.Bottom()};
    if (index < 0 || index > 3) return;
    values[index]->SetValue(measurement_, value);
}

TQmMargins::TQmMargins(TQmPrinter* printer)
    : left_([this](TQmValue&) { Changed(); }),
      top_([this](TQmValue&) { Changed(); }),
      right_([this](TQmValue&) { Changed(); }),
      bottom_([this](TQmValue&) { Changed(); }),
      printer_(printer),
      values_(*this)
{
    left_.SetAsInches(0.5L);
    top_.SetAsInches(0.5L);
    right_.SetAsInches(0.5L);
    bottom_.SetAsInches(0.5L);
    pen_.SetColor(QmColorSilver);
    pen_.SetStyle(TQmPenStyle::Dot);
    printerMarginPen_.Assign(pen_);
    pen_.OnChange = [this] { Changed(); };
    printerMarginPen_.OnChange = [this] { Changed(); };
}

void TQmMargins::SetClipMargins(bool value)
{
    if (value == clipMargins_) return;
    clipMargins_ = value;
    Changed();
}

void TQmMargins::SetShowPrinterMargins(bool value)
{
    if (value == showPrinterMargins_) return;
    showPrinterMargins_ = value;
    Changed();
}

void TQmMargins::SetVisible(bool value)
{
    if (value == visible_) return;
    visible_ = value;
    Changed();
}

void TQmMargins::SetPen(const TQmDrawPen& pen)
{
    pen_.Assign(pen);
    Changed();
}

void TQmMargins::SetPrinterMarginPen(const TQmDrawPen& pen)
{
    printerMarginPen_.Assign(pen);
    Changed();
}

void TQmMargins::SetValues(const TQmRect& inches)
{
    left_.SetAsInches(inches.Left);
    top_.SetAsInches(inches.Top);
    right_.SetAsInches(inches.Right);
    bottom_.SetAsInches(inches.Bottom);
}

void TQmMargins::Assign(const TQmMargins& source)
{
    left_.Assign(source.left_);
    top_.Assign(source.top_);
    right_.Assign(source.right_);
    bottom_.Assign(source.bottom_);
    pen_.Assign(source.pen_);
    printerMarginPen_.Assign(source.printerMarginPen_);
    showPrinterMargins_ = source.showPrinterMargins_;
    visible_ = source.visible_;
    Changed();
}

void TQmMargins::Changed()
{
    if (OnChange) OnChange(*this);
}

TQmIntRect TQmMargins::MarginRect(const TQmPoint& pageSize, int dpi) const
{
    auto pixels = [dpi](long double inches) { return static_cast<int>(QmRound(inches * dpi)); };
    return {pixels(left_.AsInches()), pixels(top_.AsInches()), pixels(pageSize.X - right_.AsInches()),
            pixels(pageSize.Y - bottom_.AsInches())};
}

void TQmMargins::Draw(const TQmPoint& pageSize, TQmOrientation orientation, int dpi, TQmDrawTarget& target)
{
    if (!visible_) return;
    target.Brush().SetStyle(TQmBrushStyle::Clear);
    target.Pen().Assign(pen_);
    target.Rectangle(MarginRect(pageSize, dpi));

    if (!printer_ || !printer_->Info().PrinterAvailable() || !showPrinterMargins_) return;
    target.Brush().SetStyle(TQmBrushStyle::Clear);
    target.Pen().Assign(printerMarginPen_);
    const TQmRect margins = printer_->Info().PrinterMarginsInches(orientation);
    const TQmPoint paper = printer_->Info().PaperSizeInches(orientation);
    auto pixels = [dpi](long double inches) { return static_cast<int>(QmRound(inches * dpi)); };
    target.Rectangle({pixels(margins.Left), pixels(margins.Top), pixels(paper.X - margins.Right),
                      pixels(paper.Y - margins.Bottom)});
}

void TQmMargins::ClipToMargins(const TQmPoint& pageSize, TQmOrientation, int dpi, TQmDrawTarget& target) const
{
    if (clipMargins_) target.IntersectClipRect(MarginRect(pageSize, dpi));
}

} // namespace orvik
