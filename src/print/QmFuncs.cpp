#include "print/QmFuncs.h"

#include "print/QmConst.h"
#include "print/QmDrawTarget.h"
#include "print/QmGraphics.h"

#include "platform/base/Numbers.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QLocale>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>
#include <unordered_map>
#include <utility>

namespace orvik {

std::int64_t QmRound(long double value) { return static_cast<std::int64_t>(std::nearbyint(value)); }

long double ConvertValue(long double value, TQmMeasurement from, TQmMeasurement to)
{
    if (from == to) return value;
    long double inches = value;
    switch (from) {
    case qmUnits: inches = value / 100 / 25.4L; break;
    case qmPixels: inches = value / 96; break;
    case qmMillimeters: inches = value / 25.4L; break;
    case qmCentimeters: inches = value * 10 / 25.4L; break;
    case qmTwips: inches = value / 1440; break;
    case qmInches: break;
    }
    switch (to) {
    case qmUnits: return inches * 25.4L * 100;
    case qmPixels: return inches * 96;
    case qmMillimeters: return inches * 25.4L;
    case qmCentimeters: return inches * 25.4L / 10;
    case qmTwips: return inches * 1440;
    case qmInches: break;
    }
    return inches;
}

TQmPoint ConvertPoint(const TQmPoint& point, TQmMeasurement from, TQmMeasurement to)
{
    return {ConvertValue(point.X, from, to), ConvertValue(point.Y, from, to)};
}

TQmRect ConvertRect(const TQmRect& rect, TQmMeasurement from, TQmMeasurement to)
{
    return {ConvertValue(rect.Left, from, to), ConvertValue(rect.Top, from, to), ConvertValue(rect.Right, from, to),
            ConvertValue(rect.Bottom, from, to)};
}

TQmPoint GetPaperSize(TQmPaperSize paper)
{
    struct PaperRow {
        long double width;
        long double height;
        bool millimetres;
    };
    // In the order of TQmPaperSize; Custom has no size.
    static constexpr PaperRow rows[] = {
        {297, 420, true},     {210, 297, true},    {148.5L, 210, true}, {105, 148, true},     {6.92L, 9.84L, false},
        {6.38L, 9.02L, false}, {8.5L, 14, false},  {8.5L, 11, false},   {0, 0, false},        {250, 354, true},
        {3.78L, 8.78L, false}, {4.18L, 9.12L, false}, {4.12L, 10.38L, false}, {12.44L, 11, false},
        {14.5L, 11.12L, false}, {11, 17, false},   {17, 11, false},     {7.14L, 10.12L, false},
    };
    const PaperRow& row = rows[static_cast<int>(paper)];
    if (!row.millimetres) return {row.width, row.height};
    return {ConvertValue(row.width, qmMillimeters, qmInches), ConvertValue(row.height, qmMillimeters, qmInches)};
}

void OffsetQmRect(TQmRect& rect, long double dX, long double dY)
{
    rect.Left += dX;
    rect.Right += dX;
    rect.Top += dY;
    rect.Bottom += dY;
}

TQmIntRect ScaleRect(const TQmIntRect& rect, long double factor)
{
    auto scale = [factor](int v) { return static_cast<int>(QmRound(v * factor)); };
    return {scale(rect.Left), scale(rect.Top), scale(rect.Right), scale(rect.Bottom)};
}

TQmIntRect PolygonToRect(const TQmPolygon& polygon)
{
    return {polygon.Points[0].X, polygon.Points[0].Y, polygon.Points[3].X, polygon.Points[3].Y};
}

TQmPolygon RectToPolygon(const TQmIntRect& rect)
{
    return {{{rect.Left, rect.Top}, {rect.Right, rect.Top}, {rect.Left, rect.Bottom}, {rect.Right, rect.Bottom}}};
}

bool PointsEqual(const TQmPoint& a, const TQmPoint& b) { return a.X == b.X && a.Y == b.Y; }

bool RectsEqual(const TQmRect& a, const TQmRect& b)
{
    return PointsEqual({a.Left, a.Top}, {b.Left, b.Top}) && PointsEqual({a.Right, a.Bottom}, {b.Right, b.Bottom});
}

long double MaxExtended(long double a, long double b) { return a > b ? a : b; }
long double MinExtended(long double a, long double b) { return a < b ? a : b; }
int MaxInteger(int a, int b) { return std::max(a, b); }
int MinInteger(int a, int b) { return std::min(a, b); }
int RectWidth(const TQmIntRect& rect) { return rect.Right - rect.Left; }
int RectHeight(const TQmIntRect& rect) { return rect.Bottom - rect.Top; }
void SwapValues(long double& a, long double& b) { std::swap(a, b); }

std::string ReplaceText(std::string text, std::string_view find, std::string_view replace)
{
    if (find.empty()) return text;
    // A replacement that holds the searched text would be found again for ever: the search
    // then goes on after it instead of from the start.
    const bool selfFeeding = replace.find(find) != std::string_view::npos;
    std::size_t pos = text.find(find);
    while (pos != std::string::npos) {
        text.replace(pos, find.size(), replace);
        pos = text.find(find, selfFeeding ? pos + replace.size() : 0);
    }
    return text;
}

std::vector<std::string> CommaTextToItems(std::string_view text)
{
    auto blank = [](char c) { return c != '\0' && static_cast<unsigned char>(c) <= ' '; };
    std::vector<std::string> items;
    std::size_t i = 0;
    const std::size_t n = text.size();
    while (i < n && blank(text[i])) ++i;
    while (i < n) {
        std::string item;
        if (text[i] == '"') {
            ++i;
            while (i < n) {
                if (text[i] == '"') {
                    if (i + 1 < n && text[i + 1] == '"') {
                        item += '"';
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                item += text[i++];
            }
        } else {
            while (i < n && !blank(text[i]) && text[i] != ',') item += text[i++];
        }
        items.push_back(std::move(item));
        while (i < n && blank(text[i])) ++i;
        if (i < n && text[i] == ',') {
            ++i;
            while (i < n && blank(text[i])) ++i;
        }
    }
    return items;
}

std::string ItemsToCommaText(const std::vector<std::string>& items)
{
    std::string text;
    for (std::size_t k = 0; k < items.size(); ++k) {
        const std::string& item = items[k];
        const bool quote = std::any_of(item.begin(), item.end(), [](char c) {
            return static_cast<unsigned char>(c) <= ' ' || c == '"' || c == ',';
        });
        if (k > 0) text += ',';
        if (!quote) {
            text += item;
            continue;
        }
        text += '"';
        for (char c : item) {
            if (c == '"') text += '"';
            text += c;
        }
        text += '"';
    }
    return text;
}

std::string FontStyleToText(const TQmFontStyles& style)
{
    std::vector<std::string> items;
    if (style.Bold) items.push_back("b");
    if (style.Italic) items.push_back("i");
    if (style.Underline) items.push_back("u");
    return ItemsToCommaText(items);
}

TQmFontStyles TextToFontStyle(std::string_view text)
{
    TQmFontStyles style;
    for (const std::string& item : CommaTextToItems(text)) {
        if (item == "b" || item == "B") style.Bold = true;
        if (item == "i" || item == "I") style.Italic = true;
        if (item == "u" || item == "U") style.Underline = true;
    }
    return style;
}

namespace {

constexpr int MeasuringResolution = 600;

struct MeasuringFont {
    QFontMetrics metrics;
    std::unordered_map<char16_t, int> advances;
};

using MeasuringFonts = std::map<std::tuple<std::string, int, int, int>, MeasuringFont>;

// Only the user-interface thread measures. Qt's fonts must go before the application that owns
// them: the kept metrics are dropped when it ends.
MeasuringFonts& measuringFonts()
{
    static MeasuringFonts fonts;
    static bool dropWithApplication = false;
    if (!dropWithApplication) {
        qAddPostRoutine([] {
            fonts.clear();
            dropWithApplication = false;
        });
        dropWithApplication = true;
    }
    return fonts;
}

MeasuringFont& measuringFont(const TQmDrawFont& font, int resolution)
{
    MeasuringFonts& fonts = measuringFonts();
    // Enough for every font of a document; a program measuring in ever new fonts starts afresh.
    constexpr std::size_t MostFonts = 64;
    const TQmFontStyles style = font.Style();
    const int styleBits = (style.Bold ? 1 : 0) | (style.Italic ? 2 : 0) | (style.Underline ? 4 : 0) |
                          (style.StrikeOut ? 8 : 0);
    auto key = std::make_tuple(font.Name(), font.Size(), styleBits, resolution);
    auto found = fonts.find(key);
    if (found == fonts.end()) {
        if (fonts.size() >= MostFonts) fonts.clear();
        TQmDrawFont measured;
        measured.Assign(font);
        measured.SetPixelsPerInch(resolution);
        found = fonts.emplace(std::move(key), MeasuringFont{QFontMetrics(QmQtFont(measured)), {}}).first;
    }
    return found->second;
}

} // namespace

const QFontMetrics& MeasuringMetrics(const TQmDrawFont& font, int resolution)
{
    return measuringFont(font, resolution).metrics;
}

long double FontHeightInches(const TQmDrawFont& font)
{
    const QFontMetrics& metrics = MeasuringMetrics(font, MeasuringResolution);
    return static_cast<long double>(metrics.ascent() + metrics.descent()) / MeasuringResolution;
}

TQmPoint TextExtentInches(const std::string& text, const TQmDrawFont& font)
{
    const QFontMetrics& metrics = MeasuringMetrics(font, MeasuringResolution);
    return {static_cast<long double>(metrics.horizontalAdvance(QString::fromStdString(text))) / MeasuringResolution,
            static_cast<long double>(metrics.ascent() + metrics.descent()) / MeasuringResolution};
}

long double TextWidthBoundInches(const std::string& text, const TQmDrawFont& font)
{
    MeasuringFont& measured = measuringFont(font, MeasuringResolution);
    int width = 0;
    for (const QChar c : QString::fromStdString(text)) {
        // Half of a pair says nothing of its character's width: the widest there is stands for it.
        if (c.isSurrogate()) {
            width += measured.metrics.maxWidth();
            continue;
        }
        auto [advance, fresh] = measured.advances.try_emplace(c.unicode(), 0);
        // A character's advance comes rounded to the pixel, the text's is rounded once: a pixel more
        // a character keeps the sum from falling short.
        if (fresh) advance->second = measured.metrics.horizontalAdvance(c) + 1;
        width += advance->second;
    }
    return static_cast<long double>(width) / MeasuringResolution;
}

bool CanvasIsPrinter(const TQmDrawTarget& target) { return target.IsPrinter(); }

void DrawRectanglePolygon(TQmDrawTarget& target, const TQmIntRect& rect)
{
    target.Polygon({{rect.Left, rect.Top},
                    {rect.Right, rect.Top},
                    {rect.Right, rect.Bottom},
                    {rect.Left, rect.Bottom},
                    {rect.Left, rect.Top},
                    {rect.Right, rect.Top}});
}

void StretchDrawBitmap(TQmDrawTarget& target, const TQmIntRect& rect, const TQmBitmap& bitmap)
{
    if (bitmap.Empty()) return;
    target.StretchDrawImage(rect, bitmap.Image(), target.CopyMode());
}

std::unique_ptr<TQmJpegImage> GraphicToJpeg(const TQmGraphic& graphic)
{
    if (graphic.Kind() == TQmGraphicKind::Jpeg)
        return std::unique_ptr<TQmJpegImage>(static_cast<TQmJpegImage*>(graphic.Clone().release()));
    QImage image = graphic.ToImage();
    if (image.hasAlphaChannel()) {
        QImage opaque(image.size(), QImage::Format_RGB32);
        opaque.fill(Qt::white);
        QPainter(&opaque).drawImage(0, 0, image);
        image = opaque;
    }
    return TQmJpegImage::FromImage(image);
}

std::unique_ptr<TQmBitmap> IconToBitmap(const TQmIcon& icon)
{
    QImage image(icon.Width(), icon.Height(), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter(&image).drawImage(0, 0, icon.ToImage());
    return std::make_unique<TQmBitmap>(image);
}

std::string AboutText(std::string_view className)
{
    // The version follows the locale's decimal separator, as the stored forms show it.
    std::string version = FormatFloat("0.00#", QmLibraryVersion);
    const std::string separator = QLocale().decimalPoint().toStdString();
    version = ReplaceText(version, std::string(1, DecimalSeparator), separator);
    return std::string(className) + " v" + version + "." + std::to_string(QmLibraryBuild);
}

} // namespace orvik
