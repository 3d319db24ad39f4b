#include "print/QmTypes.h"

#include "print/QmFuncs.h"

namespace orvik {

TQmValue::TQmValue(TChangeEvent onChange) : onChange_(std::move(onChange)) {}

TQmValue::TQmValue(TQmMeasurement measurement, long double value)
    : value_(ConvertValue(value, measurement, qmInches))
{
}

void TQmValue::Assign(const TQmValue& source)
{
    value_ = source.value_;
    Changed();
}

void TQmValue::SetAsInches(long double value)
{
    if (value == value_) return;
    value_ = value;
    Changed();
}

long double TQmValue::GetValue(TQmMeasurement measurement) const { return ConvertValue(value_, qmInches, measurement); }

void TQmValue::SetValue(TQmMeasurement measurement, long double value)
{
    SetAsInches(ConvertValue(value, measurement, qmInches));
}

void TQmValue::SetAsMillimeters(long double value) { SetValue(qmMillimeters, value); }

int TQmValue::AsPixels(int dpi) const { return static_cast<int>(QmRound(dpi * value_)); }

void TQmValue::SetAsPixels(int dpi, int pixels) { SetAsInches(static_cast<long double>(pixels) / dpi); }

int TQmValue::GetAsTwips() const { return static_cast<int>(QmRound(ConvertValue(value_, qmInches, qmTwips))); }

void TQmValue::SetAsTwips(int twips) { SetValue(qmTwips, twips); }

void TQmValue::Changed()
{
    if (onChange_) onChange_(*this);
}

TQmCustomValueSize::TQmCustomValueSize()
    : first_([this](TQmValue&) { Changed(); }), second_([this](TQmValue&) { Changed(); })
{
}

void TQmCustomValueSize::Assign(const TQmValueSize& source)
{
    second_.SetAsInches(source.Height().AsInches());
    first_.SetAsInches(source.Width().AsInches());
}

void TQmCustomValueSize::Changed()
{
    if (onChange_) onChange_(*this);
}

TQmValue* TQmValueRect::Values(int index)
{
    switch (index) {
    case 1: return &topLeft_.X();
    case 2: return &topLeft_.Y();
    case 3: return &bottomRight_.X();
    case 4: return &bottomRight_.Y();
    default: return nullptr;
    }
}

TQmRect TQmValueRect::AsQmRect() const
{
    return {topLeft_.X().AsInches(), topLeft_.Y().AsInches(), bottomRight_.X().AsInches(),
            bottomRight_.Y().AsInches()};
}

void TQmValueRect::SetQmRect(const TQmRect& rect)
{
    topLeft_.X().SetAsInches(rect.Left);
    topLeft_.Y().SetAsInches(rect.Top);
    bottomRight_.X().SetAsInches(rect.Right);
    bottomRight_.Y().SetAsInches(rect.Bottom);
}

} // namespace orvik
