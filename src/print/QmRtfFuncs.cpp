#include "print/QmRtfFuncs.h"

#include "print/QmDrawTarget.h"
#include "print/QmStream.h"

#include "platform/base/Cp1250.h"

#include <QString>

#include <algorithm>
#include <cctype>
#include <set>

namespace orvik {

std::string TQmMemo::PlainText() const { return rich_ ? RtfToPlainText(content_) : content_; }

void LoadRtfFromStream(TQmMemo& memo, TQmMemoryStream& stream) { memo.SetContent(stream.ReadBytes(stream.Remaining())); }

void SetRtfText(TQmMemo& memo, const std::string& text)
{
    if (!text.empty()) memo.SetContent(text);
}

std::string GetRtfText(const TQmMemo& memo) { return memo.Content(); }

std::unique_ptr<TQmMemo> NewHiddenRichEdit() { return std::make_unique<TQmMemo>(true); }

namespace {

std::string codePoint(char32_t c) { return QString::fromUcs4(&c, 1).toStdString(); }

// Groups whose content is not text of the document.
bool isSkippedDestination(const std::string& word)
{
    static const std::set<std::string> destinations = {
        "fonttbl", "colortbl", "stylesheet", "info", "pict", "object", "header", "headerl", "headerr", "headerf",
        "footer", "footerl", "footerr", "footerf", "footnote", "listtable", "listoverridetable", "revtbl",
        "rsidtbl", "generator", "xmlnstbl", "themedata", "colorschememapping", "datastore", "latentstyles",
        "fldinst", "filetbl", "pgdsctbl"};
    return destinations.count(word) > 0;
}

class RtfText {
public:
    explicit RtfText(std::string_view rtf) : rtf_(rtf) {}

    std::string Plain()
    {
        struct Group {
            bool skip;
            int unicodeSkip;
        };
        std::vector<Group> groups{{false, 1}};
        int pendingSkip = 0; // characters still to drop after a \u
        bool groupStart = false;
        while (i_ < rtf_.size()) {
            const char c = rtf_[i_];
            if (c == '{') {
                groups.push_back(groups.back());
                groupStart = true;
                ++i_;
                continue;
            }
            if (c == '}') {
                if (groups.size() <= 2) break; // the end of the document
                groups.pop_back();
                groupStart = false;
                ++i_;
                continue;
            }
            const bool first = groupStart;
            groupStart = false;
            Group& group = groups.back();
            if (c == '\r' || c == '\n') {
                ++i_;
                continue;
            }
            if (c != '\\') {
                ++i_;
                if (pendingSkip > 0) --pendingSkip;
                else if (!group.skip) out_ += Cp1250ToUtf8(std::string(1, c));
                continue;
            }
            ++i_;
            if (i_ >= rtf_.size()) break;
            const char symbol = rtf_[i_];
            if (!std::isalpha(static_cast<unsigned char>(symbol))) {
                ++i_;
                std::string text;
                if (symbol == '\'') {
                    text = Cp1250ToUtf8(std::string(1, static_cast<char>(hexByte())));
                } else if (symbol == '*') {
                    if (first) group.skip = true;
                    continue;
                } else if (symbol == '~') {
                    text = codePoint(0xA0);
                } else if (symbol == '_') {
                    text = "-";
                } else if (symbol == '\\' || symbol == '{' || symbol == '}') {
                    text = std::string(1, symbol);
                } else if (symbol == '\r' || symbol == '\n') {
                    text = "\r";
                }
                if (pendingSkip > 0) --pendingSkip;
                else if (!group.skip) out_ += text;
                continue;
            }
            std::string word;
            while (i_ < rtf_.size() && std::isalpha(static_cast<unsigned char>(rtf_[i_]))) word += rtf_[i_++];
            bool hasNumber = false;
            long number = 0;
            bool negative = false;
            if (i_ < rtf_.size() && rtf_[i_] == '-') {
                negative = true;
                ++i_;
            }
            while (i_ < rtf_.size() && std::isdigit(static_cast<unsigned char>(rtf_[i_]))) {
                hasNumber = true;
                number = number * 10 + (rtf_[i_++] - '0');
            }
            if (negative) number = -number;
            if (i_ < rtf_.size() && rtf_[i_] == ' ') ++i_;

            if (word == "bin" && hasNumber) {
                i_ += static_cast<std::size_t>(std::max(0L, number));
                continue;
            }
            if (first && isSkippedDestination(word)) group.skip = true;
            if (word == "uc" && hasNumber) {
                group.unicodeSkip = static_cast<int>(number);
                continue;
            }
            if (group.skip) continue;
            if (word == "u" && hasNumber) {
                out_ += codePoint(static_cast<char32_t>(number < 0 ? number + 65536 : number));
                pendingSkip = group.unicodeSkip;
                continue;
            }
            if (pendingSkip > 0) {
                --pendingSkip;
                continue;
            }
            if (word == "par" || word == "line" || word == "sect" || word == "page") out_ += "\r";
            else if (word == "tab") out_ += "\t";
            else if (word == "emdash") out_ += codePoint(0x2014);
            else if (word == "endash") out_ += codePoint(0x2013);
            else if (word == "bullet") out_ += codePoint(0x2022);
            else if (word == "lquote") out_ += codePoint(0x2018);
            else if (word == "rquote") out_ += codePoint(0x2019);
            else if (word == "ldblquote") out_ += codePoint(0x201C);
            else if (word == "rdblquote") out_ += codePoint(0x201D);
        }
        return out_;
    }

private:
    int hexByte()
    {
        int value = 0;
        for (int k = 0; k < 2 && i_ < rtf_.size() && std::isxdigit(static_cast<unsigned char>(rtf_[i_])); ++k, ++i_) {
            const char h = static_cast<char>(std::tolower(static_cast<unsigned char>(rtf_[i_])));
            value = value * 16 + (h <= '9' ? h - '0' : h - 'a' + 10);
        }
        return value;
    }

    std::string_view rtf_;
    std::size_t i_ = 0;
    std::string out_;
};

} // namespace

std::string RtfToPlainText(std::string_view rtf)
{
    if (rtf.substr(0, 5) != "{\\rtf") return std::string(rtf);
    return RtfText(rtf).Plain();
}

void DrawRtfPlainText(TQmDrawTarget& target, const TQmMemo& memo, int firstChar, int lastChar,
                      const TQmIntRect& rect, bool wordWrap)
{
    const QString text = QString::fromStdString(memo.PlainText());
    const std::u32string chars = text.toStdU32String();
    const auto count = static_cast<int>(chars.size());
    const int from = std::clamp(firstChar, 0, count);
    const int to = lastChar < 0 ? count : std::clamp(lastChar, from, count);
    const std::string shown = QString::fromStdU32String(chars.substr(from, to - from)).toStdString();

    TQmIntRect layout = rect;
    if (!wordWrap) layout.Right = rect.Right * 10;
    TQmDrawFont font;
    font.SetName("Arial");
    font.SetSize(10);
    target.Font().Assign(font);
    target.Brush().SetStyle(TQmBrushStyle::Clear);
    target.DrawText(layout, shown, QmTextFormat::ExpandTabs | (wordWrap ? QmTextFormat::WordBreak : 0));
}

} // namespace orvik
