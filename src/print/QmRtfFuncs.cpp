#include "print/QmRtfFuncs.h"

#include "print/QmDrawTarget.h"
#include "print/QmStream.h"

#include "print/QmFuncs.h"
#include "print/QmRtfReader.h"

#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

namespace orvik {

std::string TQmMemo::PlainText() const { return rich_ ? RtfToPlainText(content_) : content_; }

void LoadRtfFromStream(TQmMemo& memo, TQmMemoryStream& stream) { memo.SetContent(stream.ReadBytes(stream.Remaining())); }

void SetRtfText(TQmMemo& memo, const std::string& text)
{
    if (!text.empty()) memo.SetContent(text);
}

std::string GetRtfText(const TQmMemo& memo) { return memo.Content(); }

std::unique_ptr<TQmMemo> NewHiddenRichEdit() { return std::make_unique<TQmMemo>(true); }

std::string RtfToPlainText(std::string_view rtf)
{
    if (rtf.substr(0, 5) != "{\\rtf") return std::string(rtf);
    QString text = ReadRtf(rtf)->toRawText();
    text.replace(QChar::ParagraphSeparator, u'\r');
    text.replace(QChar::LineSeparator, u'\r');
    text.remove(ZeroWidthSpace);
    return text.toStdString();
}

namespace {

// The height of the lines that fit whole into the given height, from the top of the document.
qreal wholeLinesHeight(const QTextDocument& document, qreal height)
{
    qreal fit = 0;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const QTextLayout* layout = block.layout();
        for (int k = 0; layout && k < layout->lineCount(); ++k) {
            const QTextLine line = layout->lineAt(k);
            const qreal bottom = layout->position().y() + line.y() + line.height();
            if (bottom > height) return fit;
            fit = bottom;
        }
    }
    return fit;
}

int twips(long double inches) { return static_cast<int>(QmRound(inches * QmTwipsPerInch)); }

} // namespace

void DrawRtf(TQmDrawTarget& target, const TQmMemo& memo, int firstChar, int lastChar, const TQmRect& inches,
             int ppiX, int ppiY, bool wordWrap)
{
    const int left = twips(inches.Left);
    const int top = twips(inches.Top);
    const int right = wordWrap ? twips(inches.Right) : twips(inches.Right) * 10;
    const int bottom = twips(inches.Bottom);
    if (right <= left || bottom <= top || ppiX <= 0 || ppiY <= 0) return;
    const std::unique_ptr<QTextDocument> document = memo.IsRich() ? ReadRtf(memo.Content(), firstChar, lastChar)
                                                                  : ReadPlainText(memo.Content(), firstChar, lastChar);
    document->setTextWidth(right - left);
    document->size(); // lays the whole range out, so its lines can be measured
    const qreal height = wholeLinesHeight(*document, bottom - top);
    if (height <= 0) return;
    const qreal scaleX = static_cast<qreal>(ppiX) / QmTwipsPerInch;
    const qreal scaleY = static_cast<qreal>(ppiY) / QmTwipsPerInch;
    target.DrawDocument(*document, QPointF(left * scaleX, top * scaleY), scaleX, scaleY,
                        QRectF(0, 0, right - left, height));
}

} // namespace orvik
