#pragma once
// The header band at the top and the footer band at the bottom of a page, inside the margins:
// three captions each (left, centre, right) with the tokens {DATE}, {TIME}, {PAGE} and
// {NUMPAGES}, and a rule along the edge that faces the page body.
#include "print/QmDrawTools.h"
#include "print/QmTypes.h"

#include <ctime>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace orvik {

class TQmDrawTarget;
class TQmHeaderFooter;
class TQmMargins;

enum TQmCaptionPosition : int { qmCaptionLeft, qmCaptionCenter, qmCaptionRight };

class TQmHeaderFooterCaption {
public:
    using TChangeEvent = std::function<void(TQmHeaderFooterCaption& sender)>;

    TQmHeaderFooterCaption(const TQmHeaderFooter& owner, TChangeEvent onChange);
    TQmHeaderFooterCaption(const TQmHeaderFooterCaption&) = delete;
    TQmHeaderFooterCaption& operator=(const TQmHeaderFooterCaption&) = delete;

    const std::string& Caption() const { return caption_; }
    // Reports only when the text changes.
    void SetCaption(const std::string& text);
    // Arial 12 at first; any change of its attributes reports.
    TQmDrawFont& Font() { return font_; }
    const TQmDrawFont& Font() const { return font_; }
    // Copies the font's attributes, then reports.
    void SetFont(const TQmDrawFont& font);
    // The text (silently) and the font (reporting when it changes).
    void Assign(const TQmHeaderFooterCaption& source);
    void Changed();

    // The caption in its band rectangle (device pixels): a header's stands on the band's bottom
    // edge, a footer's hangs from its top edge.
    void Draw(TQmDrawTarget& target, const TQmIntRect& rect, int ppiX, int ppiY, TQmCaptionPosition position,
              int pageNumber, int pageCount) const;

private:
    const TQmHeaderFooter& owner_;
    std::string caption_;
    TQmDrawFont font_;
    TChangeEvent onChange_;
};

class TQmHeaderFooter {
public:
    using TChangeEvent = std::function<void(TQmHeaderFooter& sender)>;

    virtual ~TQmHeaderFooter() = default;
    TQmHeaderFooter(const TQmHeaderFooter&) = delete;
    TQmHeaderFooter& operator=(const TQmHeaderFooter&) = delete;

    // Called on any change of a caption, its font, the height, ShowLine or Visible.
    TChangeEvent OnChange;

    bool IsHeader() const { return isHeader_; }

    // 0 left, 1 centre, 2 right; any other index raises EQmListError.
    TQmHeaderFooterCaption& GetCaption(int index);
    const TQmHeaderFooterCaption& GetCaption(int index) const;
    void SetCaption(int index, const TQmHeaderFooterCaption& caption) { GetCaption(index).Assign(caption); }
    TQmHeaderFooterCaption& CaptionLeft() { return GetCaption(qmCaptionLeft); }
    TQmHeaderFooterCaption& CaptionCenter() { return GetCaption(qmCaptionCenter); }
    TQmHeaderFooterCaption& CaptionRight() { return GetCaption(qmCaptionRight); }

    // 0 makes the band as high as its largest caption font.
    TQmValue& BandHeight() { return bandHeight_; }
    // Its changes are taken at the next drawing, unreported.
    TQmDrawPen& Pen() { return pen_; }
    void SetPen(const TQmDrawPen& pen) { pen_.Assign(pen); }
    bool ShowLine() const { return showLine_; }
    bool Visible() const { return visible_; }
    void SetShowLine(bool value);
    void SetVisible(bool value);

    // The captions only; pen, height, ShowLine and Visible stay.
    void Assign(const TQmHeaderFooter& source);
    // The caption font of the largest size; on equal sizes left before centre before right.
    const TQmDrawFont& LargestFont() const;
    long double Height(TQmMeasurement measurement) const;
    void Changed();

    // The band of one page: captions, then the rule.
    void Draw(TQmDrawTarget& target, const TQmMargins& margins, const TQmPoint& pageSize, int ppiX, int ppiY,
              int pageNumber, int pageCount) const;

protected:
    explicit TQmHeaderFooter(bool isHeader);

private:
    TQmIntRect bandRect(const TQmMargins& margins, const TQmPoint& pageSize, int ppiX, int ppiY) const;

    const bool isHeader_;
    std::unique_ptr<TQmHeaderFooterCaption> captions_[3];
    TQmValue bandHeight_;
    TQmDrawPen pen_;
    bool showLine_ = true;
    bool visible_ = false;
};

class TQmHeader : public TQmHeaderFooter {
public:
    TQmHeader() : TQmHeaderFooter(true) {}
};

class TQmFooter : public TQmHeaderFooter {
public:
    TQmFooter() : TQmHeaderFooter(false) {}
};

// The text with "{DATE}" and "{TIME}" (now, in the given patterns), "{PAGE}" and "{NUMPAGES}"
// replaced; letter case counts.
std::string ReplaceTokens(const std::string& text, int pageNumber, int pageCount, std::string_view dateFormat,
                          std::string_view timeFormat);

// A moment in a pattern of d, dd, m, mm (minutes right after h or hh), yy, yyyy, h, hh, n, nn,
// s, ss, with "/" and ":" the given separators and quoted text as it stands.
std::string FormatQmDateTime(std::string_view format, const std::tm& moment, char dateSeparator, char timeSeparator);

} // namespace orvik
