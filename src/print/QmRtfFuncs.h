#pragma once
// Rich text of a page. A memo keeps its RTF stream exactly as it was put in (so it is stored and
// read back unchanged); a page formats the part it shows into its rectangle when it is drawn.
#include "print/QmTypes.h"

#include <memory>
#include <string>
#include <string_view>

namespace orvik {

class TQmDrawTarget;
class TQmMemoryStream;

class TQmMemo {
public:
    // A rich memo holds RTF; a plain one holds plain text.
    explicit TQmMemo(bool rich = true) : rich_(rich) {}

    bool IsRich() const { return rich_; }
    const std::string& Content() const { return content_; }
    void SetContent(std::string content) { content_ = std::move(content); }
    // The text without its formatting, paragraphs ending in CR.
    std::string PlainText() const;

private:
    bool rich_;
    std::string content_;
};

// The rest of the stream, from its position, becomes the memo's content.
void LoadRtfFromStream(TQmMemo& memo, TQmMemoryStream& stream);
// An empty text leaves the memo as it is.
void SetRtfText(TQmMemo& memo, const std::string& text);
std::string GetRtfText(const TQmMemo& memo);
// The memo the pools create when nobody supplies one.
std::unique_ptr<TQmMemo> NewHiddenRichEdit();

// The plain text of an RTF stream (UTF-8, paragraphs and line breaks ending in CR). A text that
// is not RTF is returned as it is, as a rich edit takes it.
std::string RtfToPlainText(std::string_view rtf);

// Characters firstChar up to, not including, lastChar (-1: to the end) of the memo, formatted
// into the rectangle (inches on the page) for a target of ppiX by ppiY pixels per inch. Lines
// that do not fit whole below it are left out. Without word wrap the right edge, in twips, lies
// ten times as far: lines then break only there.
void DrawRtf(TQmDrawTarget& target, const TQmMemo& memo, int firstChar, int lastChar, const TQmRect& inches,
             int ppiX, int ppiY, bool wordWrap);

} // namespace orvik
