#pragma once
// Routines the print library's classes share: length conversion and geometry, text helpers,
// measuring fonts at a fixed resolution, and small drawing and picture helpers.
#include "print/QmDrawTools.h"
#include "print/QmTypes.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class QFontMetrics;

namespace orvik {

class TQmBitmap;
class TQmDrawTarget;
class TQmGraphic;
class TQmIcon;
class TQmJpegImage;

// The library rounds to the nearest whole number with halves to the even neighbour.
std::int64_t QmRound(long double value);

long double ConvertValue(long double value, TQmMeasurement from, TQmMeasurement to);
TQmPoint ConvertPoint(const TQmPoint& point, TQmMeasurement from, TQmMeasurement to);
TQmRect ConvertRect(const TQmRect& rect, TQmMeasurement from, TQmMeasurement to);
// Portrait width and height in inches; Custom has no size and is never looked up.
TQmPoint GetPaperSize(TQmPaperSize paper);

void OffsetQmRect(TQmRect& rect, long double dX, long double dY);
TQmIntRect ScaleRect(const TQmIntRect& rect, long double factor);
TQmIntRect PolygonToRect(const TQmPolygon& polygon);
TQmPolygon RectToPolygon(const TQmIntRect& rect);
bool PointsEqual(const TQmPoint& a, const TQmPoint& b);
bool RectsEqual(const TQmRect& a, const TQmRect& b);
// On a tie the second argument is returned.
long double MaxExtended(long double a, long double b);
long double MinExtended(long double a, long double b);
int MaxInteger(int a, int b);
int MinInteger(int a, int b);
int RectWidth(const TQmIntRect& rect);
int RectHeight(const TQmIntRect& rect);
void SwapValues(long double& a, long double& b);

// Every occurrence of find replaced, searching again from the start after each replacement;
// an empty find leaves the text as it is.
std::string ReplaceText(std::string text, std::string_view find, std::string_view replace);

// Comma text: items separated by commas or blanks; an item holding either is in double quotes.
std::vector<std::string> CommaTextToItems(std::string_view text);
std::string ItemsToCommaText(const std::vector<std::string>& items);

// "b", "i", "u" as comma text; strike-out has no letter.
std::string FontStyleToText(const TQmFontStyles& style);
TQmFontStyles TextToFontStyle(std::string_view text);

// The metrics of the font at that many pixels per inch. Each font's are kept (with the advances of
// its characters) until the application ends: a document measures its few fonts again and again.
const QFontMetrics& MeasuringMetrics(const TQmDrawFont& font, int resolution);

// Measured at 600 pixels per inch, whatever the device: the height of a text cell, and the width
// and height of one line of text, in inches.
long double FontHeightInches(const TQmDrawFont& font);
TQmPoint TextExtentInches(const std::string& text, const TQmDrawFont& font);
// The text's characters' advances added up, each looked up once per font and a 600th of an inch
// more for its rounding: a line of text is drawn no wider (nothing is kerned).
long double TextWidthBoundInches(const std::string& text, const TQmDrawFont& font);

bool CanvasIsPrinter(const TQmDrawTarget& target);
// A closed polygon (Left, Top), (Right, Top), (Right, Bottom), (Left, Bottom), (Left, Top),
// (Right, Top): outlined with the pen, filled with the brush.
void DrawRectanglePolygon(TQmDrawTarget& target, const TQmIntRect& rect);
// The bitmap stretched into the rectangle with the target's copy mode as raster operation.
void StretchDrawBitmap(TQmDrawTarget& target, const TQmIntRect& rect, const TQmBitmap& bitmap);

// A new JPEG image holding a copy of the picture.
std::unique_ptr<TQmJpegImage> GraphicToJpeg(const TQmGraphic& graphic);
// A new bitmap of the icon's size with the icon drawn at its corner on white.
std::unique_ptr<TQmBitmap> IconToBitmap(const TQmIcon& icon);

// A component's About text: its class name, " v" and the library version in the locale's
// decimal notation ("TQmPreview v2,96.6" in Poland).
std::string AboutText(std::string_view className);

} // namespace orvik
