#include "print/QmRtfReader.h"

#include "print/QmDrawTools.h"

#include "platform/base/Cp1250.h"

#include <QColor>
#include <QStringDecoder>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextOption>

#include <algorithm>
#include <cctype>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace orvik {

namespace {

// Nesting deeper than any writer needs is read past with its content, so a hostile text cannot
// grow the stack of groups without bound.
constexpr std::size_t MaxDepth = 256;
// The parameter of a control word is held within this, however many digits a damaged text has.
constexpr long long MaxParameter = 1'000'000'000;
// Indents and spacing beyond 22 in fall off any page.
constexpr int MaxTwips = 31680;
// 1638 pt: the largest size a rich edit takes.
constexpr int MaxHalfPoints = 3276;
constexpr int DefaultHalfPoints = 24; // 12 pt, the size a text has until it says otherwise
constexpr int PlainTextHalfPoints = 20;
constexpr int DefaultTabTwips = 720;
constexpr int DefaultCodePage = 1250;
// A longer control word is no word of the language: it is read past whole and ignored.
constexpr std::size_t MaxWordLength = 32;
constexpr int MaxUnbrokenRun = 256;

struct CharacterState {
    int font = -1; // the document's default font
    int halfPoints = DefaultHalfPoints;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strike = false;
    int colour = 0; // 0: automatic, black on paper
};

struct ParagraphState {
    Qt::Alignment alignment = Qt::AlignLeft;
    int left = 0;
    int right = 0;
    int firstLine = 0;
    int before = 0;
    int after = 0;
};

enum class Destination { Text, Skipped, FontTable, ColourTable };

struct Group {
    CharacterState character;
    ParagraphState paragraph;
    Destination destination = Destination::Text;
    int unicodeSkip = 1;
};

// Groups whose content is no text of the document.
bool isSkippedDestination(const std::string& word)
{
    static const std::set<std::string> destinations = {
        "stylesheet", "info", "pict", "object", "header", "headerl", "headerr", "headerf", "footer", "footerl",
        "footerr", "footerf", "footnote", "listtable", "listoverridetable", "revtbl", "rsidtbl", "generator",
        "xmlnstbl", "themedata", "colorschememapping", "datastore", "latentstyles", "fldinst", "filetbl",
        "pgdsctbl", "author", "operator", "title", "subject", "keywords", "comment", "doccomm", "nonshppict"};
    return destinations.count(word) > 0;
}

QString namedCharacter(const std::string& word)
{
    static const std::map<std::string, char16_t> characters = {
        {"emdash", 0x2014}, {"endash", 0x2013}, {"bullet", 0x2022}, {"lquote", 0x2018},
        {"rquote", 0x2019}, {"ldblquote", 0x201C}, {"rdblquote", 0x201D}, {"emspace", 0x2003},
        {"enspace", 0x2002}};
    const auto found = characters.find(word);
    return found == characters.end() ? QString() : QString(QChar(found->second));
}

// Puts the characters of the chosen range into the document, numbering them as a rich edit
// does: a paragraph end is one character, as is a line break or a tab.
class RangeWriter {
public:
    RangeWriter(QTextDocument& document, int first, int last)
        : cursor_(&document), first_(std::max(first, 0)), last_(last)
    {}

    // Everything after the range is read past unread.
    bool Finished() const { return finished_; }

    void Text(const QString& text, const QTextCharFormat& format)
    {
        const auto size = static_cast<int>(text.size());
        const int from = std::clamp(first_ - position_, 0, size);
        const int to = last_ < 0 ? size : std::clamp(last_ - position_, 0, size);
        if (from < to) {
            if (!run_.isEmpty() && format != runFormat_) flush();
            runFormat_ = format;
            appendBreakable(QStringView(text).mid(from, to - from));
        }
        position_ += size;
    }

    // A paragraph takes the formatting in force at its end, as in the rich edit.
    void ParagraphEnd(const QTextBlockFormat& format)
    {
        if (touched()) {
            flush();
            cursor_.setBlockFormat(format);
            if (shown(position_)) cursor_.insertBlock(format);
        }
        unbroken_ = 0;
        ++position_;
        paragraphStart_ = position_;
        if (last_ >= 0 && position_ >= last_) finished_ = true;
    }

    void End(const QTextBlockFormat& format)
    {
        if (finished_ || !touched()) return;
        flush();
        cursor_.setBlockFormat(format);
    }

private:
    bool shown(int position) const { return position >= first_ && (last_ < 0 || position < last_); }
    // Whether the range reaches into the paragraph now being read (its end included).
    bool touched() const { return position_ >= first_ && (last_ < 0 || paragraphStart_ < last_); }

    // A line breaks inside a word only where the word does not fit, and finding that place costs
    // the layout the whole rest of the word for every line: a word of a hundred thousand letters
    // would keep a page from drawing for many seconds. A word longer than any line gets an
    // invisible break opportunity every so many letters, which a page numbers as nothing.
    void appendBreakable(QStringView text)
    {
        for (const QChar c : text) {
            if (c.isSpace() || c == u'-') unbroken_ = 0;
            else if (++unbroken_ > MaxUnbrokenRun) {
                run_ += ZeroWidthSpace;
                unbroken_ = 1;
            }
            run_ += c;
        }
    }

    void flush()
    {
        if (run_.isEmpty()) return;
        // A half of a surrogate pair on its own (a damaged \u, or a range that cuts a pair) is no
        // character: it shows as the replacement character.
        for (qsizetype k = 0; k < run_.size(); ++k) {
            const QChar c = run_[k];
            if (c.isHighSurrogate() && k + 1 < run_.size() && run_[k + 1].isLowSurrogate()) ++k;
            else if (c.isSurrogate()) run_[k] = QChar::ReplacementCharacter;
        }
        cursor_.insertText(run_, runFormat_);
        run_.clear();
    }

    QTextCursor cursor_;
    int first_;
    int last_;
    int position_ = 0;
    int paragraphStart_ = 0;
    int unbroken_ = 0; // letters since the last place a line may break
    bool finished_ = false;
    QString run_;
    QTextCharFormat runFormat_;
};

// Text as the document may hold it: control characters dropped (they are not characters of a
// page), a paragraph separator written as a line break, so paragraphs come only from the reader.
QString printable(const QString& text)
{
    QString kept;
    kept.reserve(text.size());
    for (const QChar c : text) {
        if (c == QChar::ParagraphSeparator) kept += QChar::LineSeparator;
        else if (c.unicode() >= 0x20 || c == u'\t') kept += c;
    }
    return kept;
}

class RtfReader {
public:
    RtfReader(std::string_view rtf, RangeWriter& writer) : rtf_(rtf), writer_(writer) { setCodePage(DefaultCodePage); }

    void Read()
    {
        groups_.push_back(Group{});
        while (i_ < rtf_.size() && !ended_ && !writer_.Finished()) {
            const char c = rtf_[i_++];
            if (c == '{') openGroup();
            else if (c == '}') closeGroup();
            else if (c == '\\') control();
            else if (c != '\r' && c != '\n') character(c);
        }
        flushBytes();
        writer_.End(blockFormat());
    }

    int TabTwips() const { return tabTwips_; }

private:
    Group& group() { return groups_.back(); }

    void openGroup()
    {
        flushBytes();
        pendingSkip_ = 0;
        if (overflow_ > 0 || groups_.size() >= MaxDepth) {
            ++overflow_;
            return;
        }
        groups_.push_back(groups_.back());
        groupStart_ = true;
    }

    void closeGroup()
    {
        flushBytes();
        pendingSkip_ = 0;
        groupStart_ = false;
        if (overflow_ > 0) {
            --overflow_;
            return;
        }
        if (group().destination == Destination::FontTable) commitFont();
        // Closing the document's own group ends it; a stray brace ends a damaged one.
        if (groups_.size() <= 2) {
            ended_ = true;
            return;
        }
        groups_.pop_back();
    }

    void character(char c)
    {
        groupStart_ = false;
        if (overflow_ > 0) return;
        if (pendingSkip_ > 0) {
            --pendingSkip_;
            return;
        }
        switch (group().destination) {
        case Destination::Text:
            bytes_ += c;
            break;
        case Destination::FontTable:
            if (c == ';') commitFont();
            else fontName_ += c;
            break;
        case Destination::ColourTable:
            if (c == ';') commitColour();
            break;
        case Destination::Skipped:
            break;
        }
    }

    void control()
    {
        if (i_ >= rtf_.size()) return;
        const bool first = groupStart_;
        groupStart_ = false;
        const char symbol = rtf_[i_];
        if (!std::isalpha(static_cast<unsigned char>(symbol))) {
            ++i_;
            if (symbol == '\'') {
                const char byte = hexByte();
                if (overflow_ == 0) character(byte);
                return;
            }
            if (overflow_ == 0) controlSymbol(symbol, first);
            return;
        }
        std::string word;
        while (i_ < rtf_.size() && std::isalpha(static_cast<unsigned char>(rtf_[i_]))) {
            if (word.size() <= MaxWordLength) word += rtf_[i_];
            ++i_;
        }
        const std::optional<long long> parameter = readParameter();
        if (i_ < rtf_.size() && rtf_[i_] == ' ') ++i_;
        if (word == "bin") {
            // Binary data: its bytes are no syntax, whatever they look like.
            const long long length = std::max(0LL, parameter.value_or(0));
            i_ += static_cast<std::size_t>(std::min<long long>(length, static_cast<long long>(rtf_.size() - i_)));
            return;
        }
        if (overflow_ == 0) controlWord(word, parameter, first);
    }

    std::optional<long long> readParameter()
    {
        bool negative = false;
        if (i_ < rtf_.size() && rtf_[i_] == '-') {
            negative = true;
            ++i_;
        }
        std::optional<long long> value;
        while (i_ < rtf_.size() && std::isdigit(static_cast<unsigned char>(rtf_[i_]))) {
            value = std::min(MaxParameter, value.value_or(0) * 10 + (rtf_[i_] - '0'));
            ++i_;
        }
        if (value && negative) value = -*value;
        return value;
    }

    char hexByte()
    {
        int value = 0;
        for (int k = 0; k < 2 && i_ < rtf_.size() && std::isxdigit(static_cast<unsigned char>(rtf_[i_])); ++k, ++i_) {
            const char h = static_cast<char>(std::tolower(static_cast<unsigned char>(rtf_[i_])));
            value = value * 16 + (h <= '9' ? h - '0' : h - 'a' + 10);
        }
        return static_cast<char>(value);
    }

    void controlSymbol(char symbol, bool first)
    {
        if (symbol == '*') {
            // A destination a reader may skip when it does not know it: this one knows none.
            if (first) group().destination = Destination::Skipped;
            return;
        }
        if (symbol == '\\' || symbol == '{' || symbol == '}') {
            character(symbol);
            return;
        }
        flushBytes();
        if (skipsFallback()) return;
        if (symbol == '~') put(QString(QChar(0x00A0)));
        else if (symbol == '_') put(QStringLiteral("-"));
        else if (symbol == '\r' || symbol == '\n') paragraphEnd();
    }

    // The characters that stand in for a Unicode character, for readers without Unicode.
    bool skipsFallback()
    {
        if (pendingSkip_ == 0) return false;
        --pendingSkip_;
        return true;
    }

    void controlWord(const std::string& word, std::optional<long long> parameter, bool first)
    {
        flushBytes();
        Group& g = group();
        if (first) {
            if (word == "fonttbl") g.destination = Destination::FontTable;
            else if (word == "colortbl") g.destination = Destination::ColourTable;
            else if (isSkippedDestination(word)) g.destination = Destination::Skipped;
        }
        const long long value = parameter.value_or(1);
        if (word == "uc") {
            g.unicodeSkip = static_cast<int>(std::clamp(value, 0LL, 16LL));
            return;
        }
        switch (g.destination) {
        case Destination::Skipped:
            return;
        case Destination::FontTable:
            if (word == "f" && parameter) fontNumber_ = static_cast<int>(*parameter);
            return;
        case Destination::ColourTable:
            if (word == "red") red_ = static_cast<int>(std::clamp(value, 0LL, 255LL));
            else if (word == "green") green_ = static_cast<int>(std::clamp(value, 0LL, 255LL));
            else if (word == "blue") blue_ = static_cast<int>(std::clamp(value, 0LL, 255LL));
            colourGiven_ = colourGiven_ || word == "red" || word == "green" || word == "blue";
            return;
        case Destination::Text:
            break;
        }
        if (word == "u" && parameter) {
            // A signed 16-bit number: negative values are the upper half of the code units.
            const long long unit = *parameter < 0 ? *parameter + 65536 : *parameter;
            if (unit >= 0 && unit <= 0xFFFF) put(QString(QChar(static_cast<char16_t>(unit))));
            pendingSkip_ = g.unicodeSkip;
            return;
        }
        if (skipsFallback()) return;
        if (word == "ansicpg" && parameter) setCodePage(static_cast<int>(*parameter));
        else if (word == "deff" && parameter) defaultFont_ = static_cast<int>(*parameter);
        else if (word == "deftab" && value > 0) tabTwips_ = static_cast<int>(std::min<long long>(value, MaxTwips));
        else if (word == "par") paragraphEnd();
        else if (word == "line") put(QString(QChar::LineSeparator));
        else if (word == "tab") put(QStringLiteral("\t"));
        else if (const QString named = namedCharacter(word); !named.isEmpty()) put(named);
        else characterOrParagraphWord(word, parameter, value);
    }

    void characterOrParagraphWord(const std::string& word, std::optional<long long> parameter, long long value)
    {
        CharacterState& c = group().character;
        ParagraphState& p = group().paragraph;
        const bool on = value != 0;
        const auto twips = [&](long long least) { return static_cast<int>(std::clamp(value, least, (long long)MaxTwips)); };
        if (word == "b") c.bold = on;
        else if (word == "i") c.italic = on;
        else if (word == "ul") c.underline = on;
        else if (word == "ulnone") c.underline = false;
        else if (word == "strike") c.strike = on;
        else if (word == "fs" && value > 0) c.halfPoints = static_cast<int>(std::min<long long>(value, MaxHalfPoints));
        else if (word == "f" && parameter) c.font = static_cast<int>(*parameter);
        else if (word == "cf" && parameter) c.colour = static_cast<int>(*parameter);
        else if (word == "plain") c = CharacterState{};
        else if (word == "pard") p = ParagraphState{};
        else if (word == "ql") p.alignment = Qt::AlignLeft;
        else if (word == "qc") p.alignment = Qt::AlignHCenter;
        else if (word == "qr") p.alignment = Qt::AlignRight;
        else if (word == "qj") p.alignment = Qt::AlignJustify;
        else if (word == "li" && parameter) p.left = twips(-MaxTwips);
        else if (word == "ri" && parameter) p.right = twips(-MaxTwips);
        else if (word == "fi" && parameter) p.firstLine = twips(-MaxTwips);
        else if (word == "sb" && parameter) p.before = twips(0);
        else if (word == "sa" && parameter) p.after = twips(0);
    }

    void paragraphEnd()
    {
        flushBytes();
        writer_.ParagraphEnd(blockFormat());
    }

    void put(const QString& text)
    {
        if (group().destination != Destination::Text) return;
        writer_.Text(printable(text), characterFormat());
    }

    void flushBytes()
    {
        if (bytes_.empty()) return;
        const std::string bytes = std::move(bytes_);
        bytes_.clear();
        put(decode(bytes));
    }

    void setCodePage(int codePage)
    {
        decoder_.reset();
        if (codePage == DefaultCodePage) return;
        for (const std::string& name : {"windows-" + std::to_string(codePage), "cp" + std::to_string(codePage)}) {
            QStringDecoder decoder(name.c_str());
            if (decoder.isValid()) {
                decoder_.emplace(std::move(decoder));
                return;
            }
        }
    }

    // Bytes in the document's code page; one the system cannot decode is read as cp1250.
    QString decode(const std::string& bytes)
    {
        if (!decoder_) return QString::fromStdString(Cp1250ToUtf8(bytes));
        decoder_->resetState();
        return (*decoder_)(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
    }

    void commitFont()
    {
        const QString name = decode(fontName_).trimmed();
        fontName_.clear();
        if (!name.isEmpty()) fonts_[fontNumber_] = name;
    }

    void commitColour()
    {
        colours_.push_back(colourGiven_ ? std::optional<QColor>(QColor(red_, green_, blue_)) : std::nullopt);
        red_ = green_ = blue_ = 0;
        colourGiven_ = false;
    }

    QTextCharFormat characterFormat() const
    {
        const CharacterState& c = groups_.back().character;
        const auto font = fonts_.find(c.font < 0 ? defaultFont_ : c.font);
        const std::string face = font == fonts_.end() ? std::string("Arial") : font->second.toStdString();
        QTextCharFormat format;
        format.setFontFamilies({QString::fromStdString(QmFaceName(face))});
        format.setProperty(QTextFormat::FontPixelSize, c.halfPoints * QmTwipsPerInch / 144);
        format.setFontWeight(c.bold ? QFont::Bold : QFont::Normal);
        format.setFontItalic(c.italic);
        format.setFontUnderline(c.underline);
        format.setFontStrikeOut(c.strike);
        format.setFontKerning(false);
        format.setFontHintingPreference(QFont::PreferNoHinting);
        const bool listed = c.colour > 0 && static_cast<std::size_t>(c.colour) < colours_.size() && colours_[c.colour];
        format.setForeground(listed ? *colours_[c.colour] : QColor(Qt::black));
        return format;
    }

    QTextBlockFormat blockFormat() const
    {
        const ParagraphState& p = groups_.back().paragraph;
        QTextBlockFormat format;
        format.setAlignment(p.alignment);
        format.setLeftMargin(p.left);
        format.setRightMargin(p.right);
        format.setTextIndent(p.firstLine);
        format.setTopMargin(p.before);
        format.setBottomMargin(p.after);
        return format;
    }

    std::string_view rtf_;
    RangeWriter& writer_;
    std::size_t i_ = 0;
    std::vector<Group> groups_;
    std::size_t overflow_ = 0; // groups open beyond the deepest kept
    bool groupStart_ = false;
    bool ended_ = false;
    int pendingSkip_ = 0;
    std::string bytes_; // bytes of the code page not yet decoded: a character may take two
    std::optional<QStringDecoder> decoder_; // none: cp1250
    int defaultFont_ = 0;
    int tabTwips_ = DefaultTabTwips;
    std::map<int, QString> fonts_;
    int fontNumber_ = 0;
    std::string fontName_;
    std::vector<std::optional<QColor>> colours_;
    int red_ = 0;
    int green_ = 0;
    int blue_ = 0;
    bool colourGiven_ = false;
};

void readPlainText(std::string_view text, RangeWriter& writer)
{
    QTextCharFormat format;
    format.setFontFamilies({QString::fromStdString(QmFaceName("Arial"))});
    format.setProperty(QTextFormat::FontPixelSize, PlainTextHalfPoints * QmTwipsPerInch / 144);
    format.setFontKerning(false);
    format.setFontHintingPreference(QFont::PreferNoHinting);
    QString all = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    all.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    all.replace(u'\r', u'\n');
    const QStringList paragraphs = all.split(u'\n');
    for (qsizetype k = 0; k < paragraphs.size() && !writer.Finished(); ++k) {
        writer.Text(printable(paragraphs[k]), format);
        if (k + 1 < paragraphs.size()) writer.ParagraphEnd(QTextBlockFormat());
    }
    writer.End(QTextBlockFormat());
}

} // namespace

namespace {

std::unique_ptr<QTextDocument> readDocument(std::string_view text, int firstChar, int lastChar, bool rich)
{
    auto document = std::make_unique<QTextDocument>();
    document->setUndoRedoEnabled(false);
    document->setDocumentMargin(0);
    // The layout measures with the fonts' own metrics, not a screen's, so it is the same on
    // every device.
    document->setUseDesignMetrics(true);
    QTextOption option = document->defaultTextOption();
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    option.setTabStopDistance(DefaultTabTwips);
    RangeWriter writer(*document, firstChar, lastChar);
    if (lastChar >= 0 && lastChar <= firstChar) {
        // Nothing of the text is shown.
    } else if (rich) {
        RtfReader reader(text, writer);
        reader.Read();
        option.setTabStopDistance(reader.TabTwips());
    } else {
        readPlainText(text, writer);
    }
    document->setDefaultTextOption(option);
    return document;
}

} // namespace

std::unique_ptr<QTextDocument> ReadRtf(std::string_view rtf, int firstChar, int lastChar)
{
    return readDocument(rtf, firstChar, lastChar, rtf.substr(0, 5) == "{\\rtf");
}

std::unique_ptr<QTextDocument> ReadPlainText(std::string_view text, int firstChar, int lastChar)
{
    return readDocument(text, firstChar, lastChar, false);
}

} // namespace orvik
