#pragma once
// The four page margins of a document: they place the header and footer bands, give the origin
// of drawing relative to the user margins, may clip what is drawn, and can be shown on the
// preview paper as a dotted frame beside a second frame for the printer's unprintable border.
#include "print/QmDrawTools.h"
#include "print/QmTypes.h"

#include <functional>

namespace orvik {

class TQmDrawTarget;
class TQmMargins;
class TQmPrinter;

// The four margins as Singles in a chosen measurement (the form a preview stores them in).
class TQmMarginValues {
public:
    explicit TQmMarginValues(TQmMargins& owner) : owner_(owner) {}

    // 0 Left, 1 Top, 2 Right, 3 Bottom; any other index reads 0 and writes nothing.
    float Get(int index) const;
    void Set(int index, float value);

    TQmMeasurement ValueMeasurement() const { return measurement_; }
    // Converts nothing and reports nothing.
    void SetValueMeasurement(TQmMeasurement value) { measurement_ = value; }

private:
    TQmMargins& owner_;
    TQmMeasurement measurement_ = qmInches;
};

class TQmMargins {
public:
    using TChangeEvent = std::function<void(TQmMargins& sender)>;

    // Margins of 0.5 in each; printer is the document's, not owned.
    explicit TQmMargins(TQmPrinter* printer);
    TQmMargins(const TQmMargins&) = delete;
    TQmMargins& operator=(const TQmMargins&) = delete;

    TChangeEvent OnChange;

    TQmValue& Left() { return left_; }
    TQmValue& Top() { return top_; }
    TQmValue& Right() { return right_; }
    TQmValue& Bottom() { return bottom_; }
    const TQmValue& Left() const { return left_; }
    const TQmValue& Top() const { return top_; }
    const TQmValue& Right() const { return right_; }
    const TQmValue& Bottom() const { return bottom_; }
    TQmMarginValues& Values() { return values_; }

    bool ClipMargins() const { return clipMargins_; }
    bool ShowPrinterMargins() const { return showPrinterMargins_; }
    bool Visible() const { return visible_; }
    // Each reports only when the flag changes.
    void SetClipMargins(bool value);
    void SetShowPrinterMargins(bool value);
    void SetVisible(bool value);

    // Silver and dotted at first. Writing one copies the pen's attributes and reports.
    const TQmDrawPen& Pen() const { return pen_; }
    const TQmDrawPen& PrinterMarginPen() const { return printerMarginPen_; }
    void SetPen(const TQmDrawPen& pen);
    void SetPrinterMarginPen(const TQmDrawPen& pen);

    // Left, top, right, bottom from a rectangle in inches, each reporting when it changes.
    void SetValues(const TQmRect& inches);
    // The lengths and pens (each reporting), the flags to show the frames (silently), then one
    // more report. Whether to clip is not taken.
    void Assign(const TQmMargins& source);
    void Changed();

    // The margin frame on a page of pageSize inches drawn at dpi, and the printer's frame when
    // asked for and a printer can be reached.
    void Draw(const TQmPoint& pageSize, TQmOrientation orientation, int dpi, TQmDrawTarget& target);
    // When clipping is on, later drawing stays inside the margins.
    void ClipToMargins(const TQmPoint& pageSize, TQmOrientation orientation, int dpi, TQmDrawTarget& target) const;
    // The area inside the margins in device pixels.
    TQmIntRect MarginRect(const TQmPoint& pageSize, int dpi) const;

private:
    TQmValue left_;
    TQmValue top_;
    TQmValue right_;
    TQmValue bottom_;
    TQmDrawPen pen_;
    TQmDrawPen printerMarginPen_;
    TQmPrinter* printer_;
    TQmMarginValues values_;
    bool clipMargins_ = false;
    bool showPrinterMargins_ = false;
    bool visible_ = false;
};

} // namespace orvik
