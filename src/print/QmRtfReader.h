#pragma once
// Our own reader of the rich text the reports and their users put on pages: the subset a rich
// edit writes for formatted paragraphs (fonts with their table, sizes, bold, italic, underline,
// strike-through, colours with their table, alignment, indents, spacing before and after, line
// breaks, tabs, Unicode characters and bytes of the document's code page). Everything else is
// read past: destinations such as pictures or the document information are skipped whole,
// unknown control words are ignored. A damaged text never stops it: it reads to the end of the
// input or of the outermost group, however the braces fall.
#include <QChar>

#include <memory>
#include <string_view>

class QTextDocument;

namespace orvik {

// The document measures in twips (1/1440 in): font sizes, indents and spacing come out as the
// RTF gives them, so a page lays it out the same at any resolution.
inline constexpr int QmTwipsPerInch = 1440;

// In a word longer than any line the document holds, after every 256 letters, an invisible break
// opportunity that is no character of the text: it keeps the layout of such a word fast.
inline constexpr QChar ZeroWidthSpace = QChar(0x200B);

// Characters firstChar up to, not including, lastChar (-1: to the end) of an RTF text, counted as
// a rich edit counts them (a paragraph end or a line break is one character), as a document.
// A text that does not start as RTF is plain text in Arial 10, as a rich edit takes it.
std::unique_ptr<QTextDocument> ReadRtf(std::string_view rtf, int firstChar = 0, int lastChar = -1);
// The same range of a plain text (UTF-8), each line a paragraph in Arial 10.
std::unique_ptr<QTextDocument> ReadPlainText(std::string_view text, int firstChar = 0, int lastChar = -1);

} // namespace orvik
