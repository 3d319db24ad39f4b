#pragma once
// The print library's vocabulary: its enumerations, the length records and the persistent
// length objects. Every length is held in inches as a long double and crosses the library's
// interface together with the measurement it is given or wanted in.
#include <functional>

namespace orvik {

enum TQmMeasurement : int { qmUnits, qmPixels, qmMillimeters, qmCentimeters, qmInches, qmTwips };
enum TQmOrientation : int { qmPortrait, qmLandscape };
enum TQmPagesPerSheet : int { qmOnePage, qmTwoPage, qmFourPage };
enum TQmZoomStyle : int { qmFixedZoom, qmVariableZoom };
enum TQmGridStyle : int { qmNoGrid, qmDots, qmLines };
enum TQmVertAlignment : int { qmTop, qmMiddle, qmBottom };
enum TQmCoordsRelative : int { qmFromPage, qmFromPrinterMargins, qmFromUserMargins, qmFromHeaderLine };
enum TQmPrintColor : int { qmColor, qmMonochrome };
enum TQmPrintQuality : int { qmDraft, qmLow, qmMedium, qmHigh };
enum TQmDuplexType : int { qmSimplex, qmHorzDuplex, qmVertDuplex };
enum TQmDitherType : int { qmNone, qmCourse, qmFine, qmLineArt, qmGrayScale };

enum class TQmPaperSize : int {
    A3, A4, A5, A6, B5, C5, Legal, Letter, Custom, B4,
    Envelope_09, Envelope_10, Envelope_11, Envelope_12, Envelope_14, Tabloid, Ledger, Executive
};

// A point, or a size (X = width, Y = height).
struct TQmPoint {
    long double X = 0;
    long double Y = 0;
};

struct TQmRect {
    long double Left = 0;
    long double Top = 0;
    long double Right = 0;
    long double Bottom = 0;
};

// Device pixels.
struct TQmIntPoint {
    int X = 0;
    int Y = 0;
};

struct TQmIntRect {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;
};

// Corners in the order top-left, top-right, bottom-left, bottom-right.
struct TQmPolygon {
    TQmIntPoint Points[4];
};

inline TQmPoint QmPoint(long double x, long double y) { return {x, y}; }
inline TQmPoint QmSize(long double width, long double height) { return {width, height}; }
inline TQmRect QmRect(long double left, long double top, long double right, long double bottom)
{
    return {left, top, right, bottom};
}

// One length. Setters report through OnChange only when the held value really changes
// (exact comparison); Assign always reports.
class TQmValue {
public:
    using TChangeEvent = std::function<void(TQmValue& sender)>;

    explicit TQmValue(TChangeEvent onChange = {});
    // A length given in a measurement; no callback, nothing reported.
    TQmValue(TQmMeasurement measurement, long double value);
    TQmValue(const TQmValue&) = delete;
    TQmValue& operator=(const TQmValue&) = delete;

    void Assign(const TQmValue& source);

    long double AsInches() const { return value_; }
    void SetAsInches(long double value);
    long double GetValue(TQmMeasurement measurement) const;
    void SetValue(TQmMeasurement measurement, long double value);
    void SetAsMillimeters(long double value);
    int AsPixels(int dpi) const;
    void SetAsPixels(int dpi, int pixels);
    int GetAsTwips() const;
    void SetAsTwips(int twips);

    void Changed();

private:
    long double value_ = 0;
    TChangeEvent onChange_;
};

class TQmValueSize;

// A pair of lengths reporting any change of either through the pair's own OnChange.
class TQmCustomValueSize {
public:
    using TChangeEvent = std::function<void(TQmCustomValueSize& sender)>;

    TQmCustomValueSize();
    virtual ~TQmCustomValueSize() = default;
    TQmCustomValueSize(const TQmCustomValueSize&) = delete;
    TQmCustomValueSize& operator=(const TQmCustomValueSize&) = delete;

    // Only a width-and-height pair is a valid source: the second value is set first, then the first.
    void Assign(const TQmValueSize& source);

    void SetOnChange(TChangeEvent onChange) { onChange_ = std::move(onChange); }
    void Changed();

protected:
    TQmValue& First() { return first_; }
    TQmValue& Second() { return second_; }
    const TQmValue& First() const { return first_; }
    const TQmValue& Second() const { return second_; }

private:
    TQmValue first_;
    TQmValue second_;
    TChangeEvent onChange_;
};

class TQmValueSize : public TQmCustomValueSize {
public:
    TQmValue& Width() { return First(); }
    TQmValue& Height() { return Second(); }
    const TQmValue& Width() const { return First(); }
    const TQmValue& Height() const { return Second(); }
};

class TQmValuePoint : public TQmCustomValueSize {
public:
    TQmValue& X() { return First(); }
    TQmValue& Y() { return Second(); }
    const TQmValue& X() const { return First(); }
    const TQmValue& Y() const { return Second(); }
};

class TQmValueRect {
public:
    TQmValueRect() = default;
    TQmValueRect(const TQmValueRect&) = delete;
    TQmValueRect& operator=(const TQmValueRect&) = delete;

    TQmValuePoint& TopLeft() { return topLeft_; }
    TQmValuePoint& BottomRight() { return bottomRight_; }

    // 1 Left, 2 Top, 3 Right, 4 Bottom; any other index gives none.
    TQmValue* Values(int index);

    TQmRect AsQmRect() const;
    void SetQmRect(const TQmRect& rect);

private:
    TQmValuePoint topLeft_;
    TQmValuePoint bottomRight_;
};

} // namespace orvik
