#include "print/QmHeaderFooter.h"

#include "print/QmConst.h"
#include "print/QmDrawTarget.h"
#include "print/QmErrors.h"
#include "print/QmFontMapper.h"
#include "print/QmFuncs.h"
#include "print/QmMargins.h"

#include <QLocale>

#include <cctype>
#include <chrono>

namespace orvik {

TQmHeaderFooterCaption::TQmHeaderFooterCaption(const TQmHeaderFooter& owner, TChangeEvent onChange)
    : owner_(owner), onChange_(std::move(onChange))
{
    font_.SetName("Arial");
    font_.SetSize(12);
    font_.OnChange = [this] { Changed(); };
}

void TQmHeaderFooterCaption::SetCaption(const std::string& text)
{
    if (text == caption_) return;
    caption_ = text;
    Changed();
}

void TQmHeaderFooterCaption::SetFont(const TQmDrawFont& font)
{
    font_.Assign(font);
    Changed();
}

void TQmHeaderFooterCaption::Assign(const TQmHeaderFooterCaption& source)
{
    caption_ = source.caption_;
    font_.Assign(source.font_);
}

void TQmHeaderFooterCaption::Changed()
{
    if (onChange_) onChange_(*this);
}

void TQmHeaderFooterCaption::Draw(TQmDrawTarget& target, const TQmIntRect& rect, int ppiX, int, TQmCaptionPosition position,
                                  int pageNumber, int pageCount) const
{
    const std::string text = ReplaceTokens(caption_, pageNumber, pageCount, QmDateFormat, QmTimeFormat);
    target.Font().SetPixelsPerInch(ppiX);
    target.Font().Assign(font_);
    const TQmPoint extent = QmFontMapper().TextExtent(target, text);
    const int resolution = target.Font().PixelsPerInch();
    const int width = static_cast<int>(QmRound(resolution * extent.X));
    int x = rect.Left;
    if (position == qmCaptionCenter) x = (rect.Left + rect.Right - width) / 2;
    else if (position == qmCaptionRight) x = rect.Right - width;
    const int y = owner_.IsHeader() ? rect.Bottom - static_cast<int>(QmRound(resolution * extent.Y)) : rect.Top;
    QmFontMapper().TextOut(target, x, y, std::nullopt, text, false);
}

TQmHeaderFooter::TQmHeaderFooter(bool isHeader) : isHeader_(isHeader), bandHeight_([this](TQmValue&) { Changed(); })
{
    for (auto& caption : captions_)
        caption = std::make_unique<TQmHeaderFooterCaption>(*this, [this](TQmHeaderFooterCaption&) { Changed(); });
}

TQmHeaderFooterCaption& TQmHeaderFooter::GetCaption(int index)
{
    if (index < 0 || index > 2) throw EQmListError(index);
    return *captions_[index];
}

const TQmHeaderFooterCaption& TQmHeaderFooter::GetCaption(int index) const
{
    if (index < 0 || index > 2) throw EQmListError(index);
    return *captions_[index];
}

void TQmHeaderFooter::SetShowLine(bool value)
{
    if (value == showLine_) return;
    showLine_ = value;
    Changed();
}

void TQmHeaderFooter::SetVisible(bool value)
{
    if (value == visible_) return;
    visible_ = value;
    Changed();
}

void TQmHeaderFooter::Assign(const TQmHeaderFooter& source)
{
    for (int i = 0; i < 3; ++i) captions_[i]->Assign(*source.captions_[i]);
}

const TQmDrawFont& TQmHeaderFooter::LargestFont() const
{
    const TQmDrawFont* largest = &captions_[0]->Font();
    for (int i = 1; i < 3; ++i)
        if (captions_[i]->Font().Size() > largest->Size()) largest = &captions_[i]->Font();
    return *largest;
}

long double TQmHeaderFooter::Height(TQmMeasurement measurement) const
{
    if (bandHeight_.AsInches() != 0) return bandHeight_.GetValue(measurement);
    return ConvertValue(FontHeightInches(LargestFont()), qmInches, measurement);
}

void TQmHeaderFooter::Changed()
{
    if (OnChange) OnChange(*this);
}

TQmIntRect TQmHeaderFooter::bandRect(const TQmMargins& margins, const TQmPoint& pageSize, int ppiX, int ppiY) const
{
    auto px = [](long double v) { return static_cast<int>(QmRound(v)); };
    const long double height = Height(qmInches);
    const int left = px(ppiX * margins.Left().AsInches());
    const int right = px((pageSize.X - margins.Right().AsInches()) * ppiX);
    if (isHeader_) {
        const long double top = margins.Top().AsInches();
        return {left, px(ppiY * top), right, px((top + height) * ppiY)};
    }
    const long double bottom = pageSize.Y - margins.Bottom().AsInches();
    return {left, px((bottom - height) * ppiY), right, px(bottom * ppiY)};
}

void TQmHeaderFooter::Draw(TQmDrawTarget& target, const TQmMargins& margins, const TQmPoint& pageSize, int ppiX,
                           int ppiY, int pageNumber, int pageCount) const
{
    if (!visible_) return;
    const TQmIntRect rect = bandRect(margins, pageSize, ppiX, ppiY);
    // Captions have no background of their own, whatever the page drew before.
    target.Brush().SetStyle(TQmBrushStyle::Clear);
    for (int i = 0; i < 3; ++i)
        captions_[i]->Draw(target, rect, ppiX, ppiY, static_cast<TQmCaptionPosition>(i), pageNumber, pageCount);
    if (!showLine_) return;
    target.Pen().Assign(pen_);
    const int y = isHeader_ ? rect.Bottom : rect.Top;
    target.MoveTo(rect.Left, y);
    target.LineTo(rect.Right, y);
}

namespace {

// The first character of a locale pattern that is no letter.
char separatorOf(const QString& pattern, char fallback)
{
    for (QChar c : pattern)
        if (!c.isLetter() && c.unicode() < 128) return static_cast<char>(c.unicode());
    return fallback;
}

std::string twoDigits(int value)
{
    return (value < 10 ? "0" : "") + std::to_string(value);
}

} // namespace

std::string FormatQmDateTime(std::string_view format, const std::tm& moment, char dateSeparator, char timeSeparator)
{
    std::string text;
    bool afterHour = false;
    std::size_t i = 0;
    while (i < format.size()) {
        const char c = format[i];
        if (c == '"' || c == '\'') {
            const std::size_t end = format.find(c, i + 1);
            text += format.substr(i + 1, end == std::string_view::npos ? std::string_view::npos : end - i - 1);
            i = end == std::string_view::npos ? format.size() : end + 1;
            continue;
        }
        const char letter = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        std::size_t run = 1;
        while (i + run < format.size() && std::tolower(static_cast<unsigned char>(format[i + run])) == letter) ++run;
        const bool two = run >= 2;
        bool hour = false;
        switch (letter) {
        case 'd': text += two ? twoDigits(moment.tm_mday) : std::to_string(moment.tm_mday); break;
        case 'y': {
            const int year = moment.tm_year + 1900;
            text += run >= 3 ? std::to_string(year) : twoDigits(year % 100);
            break;
        }
        case 'h':
            text += two ? twoDigits(moment.tm_hour) : std::to_string(moment.tm_hour);
            hour = true;
            break;
        case 'm':
            if (afterHour) text += two ? twoDigits(moment.tm_min) : std::to_string(moment.tm_min);
            else text += two ? twoDigits(moment.tm_mon + 1) : std::to_string(moment.tm_mon + 1);
            break;
        case 'n': text += two ? twoDigits(moment.tm_min) : std::to_string(moment.tm_min); break;
        case 's': text += two ? twoDigits(moment.tm_sec) : std::to_string(moment.tm_sec); break;
        default:
            // Any other character stands as it is, separators excepted; it does not end "right after
            // the hour", so "hh/mm" shows minutes.
            run = 1;
            text += c == '/' ? dateSeparator : c == ':' ? timeSeparator : c;
            i += run;
            continue;
        }
        afterHour = hour;
        i += run;
    }
    return text;
}

std::string ReplaceTokens(const std::string& text, int pageNumber, int pageCount, std::string_view dateFormat,
                          std::string_view timeFormat)
{
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm moment{};
    localtime_r(&now, &moment);
    const QLocale locale;
    const char dateSeparator = separatorOf(locale.dateFormat(QLocale::ShortFormat), '/');
    const char timeSeparator = separatorOf(locale.timeFormat(QLocale::ShortFormat), ':');
    std::string result = text;
    result = ReplaceText(result, "{DATE}", FormatQmDateTime(dateFormat, moment, dateSeparator, timeSeparator));
    result = ReplaceText(result, "{TIME}", FormatQmDateTime(timeFormat, moment, dateSeparator, timeSeparator));
    result = ReplaceText(result, "{PAGE}", std::to_string(pageNumber));
    result = ReplaceText(result, "{NUMPAGES}", std::to_string(pageCount));
    return result;
}

} // namespace orvik
