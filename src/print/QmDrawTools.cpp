#include "print/QmDrawTools.h"

#include <QColor>
#include <QFont>
#include <QString>

#include <algorithm>
#include <cmath>

namespace orvik {

namespace {

template <typename T>
void store(T& field, T value, const std::function<void()>& onChange)
{
    if (field == value) return;
    field = value;
    if (onChange) onChange();
}

} // namespace

void TQmDrawPen::SetColor(TQmColor value) { store(color_, value, OnChange); }
void TQmDrawPen::SetWidth(int value) { store(width_, value < 0 ? 0 : value, OnChange); }
void TQmDrawPen::SetStyle(TQmPenStyle value) { store(style_, value, OnChange); }
void TQmDrawPen::SetMode(TQmPenMode value) { store(mode_, value, OnChange); }
void TQmDrawPen::SetGeometric(bool value) { store(geometric_, value, OnChange); }

void TQmDrawPen::Assign(const TQmDrawPen& source)
{
    if (color_ == source.color_ && width_ == source.width_ && style_ == source.style_ && mode_ == source.mode_
        && geometric_ == source.geometric_)
        return;
    color_ = source.color_;
    width_ = source.width_;
    style_ = source.style_;
    mode_ = source.mode_;
    geometric_ = source.geometric_;
    if (OnChange) OnChange();
}

void TQmDrawBrush::SetColor(TQmColor value)
{
    const TQmBrushStyle style = style_ == TQmBrushStyle::Clear ? TQmBrushStyle::Solid : style_;
    if (color_ == value && style_ == style) return;
    color_ = value;
    style_ = style;
    if (OnChange) OnChange();
}

void TQmDrawBrush::SetStyle(TQmBrushStyle value)
{
    if (style_ == value) return;
    style_ = value;
    if (OnChange) OnChange();
}

void TQmDrawBrush::Assign(const TQmDrawBrush& source)
{
    if (color_ == source.color_ && style_ == source.style_) return;
    color_ = source.color_;
    style_ = source.style_;
    if (OnChange) OnChange();
}

void TQmDrawFont::SetName(const std::string& value) { store(name_, value, OnChange); }
void TQmDrawFont::SetSize(int value) { store(size_, value, OnChange); }
void TQmDrawFont::SetColor(TQmColor value) { store(color_, value, OnChange); }
void TQmDrawFont::SetCharset(std::uint8_t value) { store(charset_, value, OnChange); }
void TQmDrawFont::SetStyle(TQmFontStyles value) { store(style_, value, OnChange); }
void TQmDrawFont::SetPixelsPerInch(int value) { store(pixelsPerInch_, value, OnChange); }
void TQmDrawFont::SetEscapement(int value) { store(escapement_, value, OnChange); }

void TQmDrawFont::Assign(const TQmDrawFont& source)
{
    if (name_ == source.name_ && size_ == source.size_ && color_ == source.color_ && charset_ == source.charset_
        && style_ == source.style_ && escapement_ == source.escapement_)
        return;
    name_ = source.name_;
    size_ = source.size_;
    color_ = source.color_;
    charset_ = source.charset_;
    style_ = source.style_;
    escapement_ = source.escapement_;
    if (OnChange) OnChange();
}

int TQmDrawFont::EmPixels() const
{
    return static_cast<int>(std::nearbyint(static_cast<long double>(size_) * pixelsPerInch_ / 72));
}

QColor QmQtColor(TQmColor color)
{
    return QColor(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
}

std::string QmFaceName(const std::string& name)
{
    if (name.empty() || name == "Arial") return "Liberation Sans";
    if (name == "Times New Roman") return "Liberation Serif";
    if (name == "Arial Narrow") return "Liberation Sans Narrow";
    return name;
}

QFont QmQtFont(const TQmDrawFont& font)
{
    QFont qt(QString::fromStdString(QmFaceName(font.Name())));
    qt.setPixelSize(std::max(1, font.EmPixels()));
    qt.setBold(font.Style().Bold);
    qt.setItalic(font.Style().Italic);
    qt.setUnderline(font.Style().Underline);
    qt.setStrikeOut(font.Style().StrikeOut);
    qt.setKerning(false);
    qt.setHintingPreference(QFont::PreferNoHinting);
    return qt;
}

} // namespace orvik
