#include "print/QmDrawTarget.h"

#include "print/QmGraphics.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetrics>
#include <QImage>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPolygon>
#include <QTextDocument>
#include <QTransform>

#include <cmath>


namespace orvik {
namespace {

QRect toQRect(const TQmIntRect& r) { return QRect(r.Left, r.Top, r.Right - r.Left, r.Bottom - r.Top); }

Qt::PenStyle penStyle(TQmPenStyle style)
{
    switch (style) {
    case TQmPenStyle::Dash: return Qt::DashLine;
    case TQmPenStyle::Dot: return Qt::DotLine;
    case TQmPenStyle::DashDot: return Qt::DashDotLine;
    case TQmPenStyle::DashDotDot: return Qt::DashDotDotLine;
    case TQmPenStyle::Clear: return Qt::NoPen;
    case TQmPenStyle::Solid:
    case TQmPenStyle::InsideFrame: break;
    }
    return Qt::SolidLine;
}

Qt::BrushStyle brushStyle(TQmBrushStyle style)
{
    switch (style) {
    case TQmBrushStyle::Clear: return Qt::NoBrush;
    case TQmBrushStyle::Horizontal: return Qt::HorPattern;
    case TQmBrushStyle::Vertical: return Qt::VerPattern;
    case TQmBrushStyle::FDiagonal: return Qt::FDiagPattern;
    case TQmBrushStyle::BDiagonal: return Qt::BDiagPattern;
    case TQmBrushStyle::Cross: return Qt::CrossPattern;
    case TQmBrushStyle::DiagCross: return Qt::DiagCrossPattern;
    case TQmBrushStyle::Solid: break;
    }
    return Qt::SolidPattern;
}

// The Unicode characters of a text, one string each: advances are given per character.
std::vector<QString> characters(const QString& text)
{
    std::vector<QString> result;
    for (char32_t c : text.toUcs4()) result.push_back(QString::fromUcs4(&c, 1));
    return result;
}

// Applies a pixel function to the colour bits of every pixel; the result stays opaque.
template <typename F>
void combinePixels(QImage& image, F f)
{
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) line[x] = 0xFF000000u | (f(line[x]) & 0x00FFFFFFu);
    }
}

bool isNamedCopyMode(int mode)
{
    using namespace QmCopyMode;
    for (int named : {Blackness, NotSrcErase, NotSrcCopy, SrcErase, DstInvert, PatInvert, SrcInvert, SrcAnd,
                      MergePaint, MergeCopy, SrcCopy, SrcPaint, PatCopy, PatPaint, Whiteness})
        if (mode == named) return true;
    return false;
}

} // namespace

TQmDrawTarget::TQmDrawTarget(QPaintDevice& device, int dpiX, int dpiY, bool isPrinter)
    : dpiX_(dpiX), dpiY_(dpiY), isPrinter_(isPrinter)
{
    painter_.begin(&device);
    painter_.setRenderHint(QPainter::Antialiasing, false);
    painter_.setRenderHint(QPainter::TextAntialiasing, true);
    rasterOps_ = painter_.paintEngine() && painter_.paintEngine()->type() == QPaintEngine::Raster;
    font_.SetPixelsPerInch(dpiY);
}

TQmDrawTarget::~TQmDrawTarget()
{
    if (painter_.isActive()) painter_.end();
}

void TQmDrawTarget::applyPen()
{
    QPen pen(penStyle(pen_.Style()));
    pen.setColor(QmQtColor(pen_.Color()));
    if (pen_.Geometric()) {
        pen.setWidth(std::max(1, pen_.Width()));
        pen.setCapStyle(Qt::SquareCap);
        pen.setJoinStyle(Qt::MiterJoin);
    } else if (pen_.Width() <= 1) {
        pen.setWidth(1);
        pen.setCosmetic(true);
        pen.setCapStyle(Qt::FlatCap);
    } else {
        pen.setWidth(pen_.Width());
        pen.setCapStyle(Qt::RoundCap);
        pen.setJoinStyle(Qt::RoundJoin);
    }
    painter_.setPen(pen);
}

void TQmDrawTarget::applyBrush()
{
    const Qt::BrushStyle style = brushStyle(brush_.Style());
    painter_.setBrush(style == Qt::NoBrush ? QBrush() : QBrush(QmQtColor(brush_.Color()), style));
}

void TQmDrawTarget::MoveTo(int x, int y) { position_ = {x, y}; }

void TQmDrawTarget::LineTo(int x, int y)
{
    // A thin pen has flat ends, which leave out the end point.
    applyPen();
    painter_.drawLine(QPoint(position_.X, position_.Y), QPoint(x, y));
    position_ = {x, y};
}

void TQmDrawTarget::Polygon(const std::vector<TQmIntPoint>& points)
{
    applyPen();
    applyBrush();
    QPolygon polygon;
    for (const TQmIntPoint& p : points) polygon << QPoint(p.X, p.Y);
    painter_.drawPolygon(polygon);
}

void TQmDrawTarget::Rectangle(const TQmIntRect& rect)
{
    applyPen();
    applyBrush();
    if (painter_.pen().style() == Qt::NoPen) {
        painter_.drawRect(toQRect(rect));
        return;
    }
    // A one-pixel outline runs on the last column and row inside the rectangle.
    painter_.drawRect(QRect(rect.Left, rect.Top, rect.Right - rect.Left - 1, rect.Bottom - rect.Top - 1));
}

void TQmDrawTarget::FillRect(const TQmIntRect& rect, TQmColor color)
{
    painter_.fillRect(toQRect(rect), QmQtColor(color));
}

void TQmDrawTarget::SetPixel(int x, int y, TQmColor color)
{
    const QPointF device = painter_.transform().map(QPointF(x, y));
    painter_.save();
    painter_.resetTransform();
    painter_.fillRect(QRect(static_cast<int>(std::floor(device.x())), static_cast<int>(std::floor(device.y())), 1, 1),
                      QmQtColor(color));
    painter_.restore();
}

TQmTextMetrics TQmDrawTarget::TextMetrics() const
{
    const QFontMetrics metrics(QmQtFont(font_), painter_.device());
    return {metrics.ascent() + metrics.descent(), metrics.ascent(), metrics.descent()};
}

TQmIntPoint TQmDrawTarget::TextExtent(const std::string& text) const
{
    const QFontMetrics metrics(QmQtFont(font_), painter_.device());
    return {metrics.horizontalAdvance(QString::fromStdString(text)), metrics.ascent() + metrics.descent()};
}

void TQmDrawTarget::drawLineOfText(const QString& text, int x, int y, const std::vector<int>* advances)
{
    const QFontMetrics metrics(painter_.font(), painter_.device());
    int width = 0;
    std::vector<QString> chars;
    if (advances) {
        chars = characters(text);
        for (std::size_t i = 0; i < chars.size() && i < advances->size(); ++i) width += (*advances)[i];
    } else {
        width = metrics.horizontalAdvance(text);
    }
    if (brush_.Style() == TQmBrushStyle::Solid)
        painter_.fillRect(QRect(x, y, width, metrics.ascent() + metrics.descent()), QmQtColor(brush_.Color()));
    painter_.setPen(QmQtColor(font_.Color()));
    if (!advances) {
        painter_.drawText(QPoint(x, y + metrics.ascent()), text);
        return;
    }
    int origin = x;
    for (std::size_t i = 0; i < chars.size(); ++i) {
        painter_.drawText(QPoint(origin, y + metrics.ascent()), chars[i]);
        origin += i < advances->size() ? (*advances)[i] : metrics.horizontalAdvance(chars[i]);
    }
}

void TQmDrawTarget::TextOut(int x, int y, const std::string& text, const std::optional<TQmIntRect>& clip,
                            const std::vector<int>* advances)
{
    painter_.save();
    if (clip) painter_.setClipRect(toQRect(*clip), painter_.hasClipping() ? Qt::IntersectClip : Qt::ReplaceClip);
    painter_.setFont(QmQtFont(font_));
    painter_.translate(x, y);
    if (font_.Escapement() != 0) painter_.rotate(-font_.Escapement() / 10.0);
    drawLineOfText(QString::fromStdString(text), 0, 0, advances);
    painter_.restore();
}

namespace {

QString expandTabs(const QString& line, const QFontMetrics& metrics)
{
    // Tab stops every eight average character widths.
    const int stop = std::max(1, 8 * metrics.averageCharWidth());
    QString result;
    for (QChar c : line) {
        if (c != u'\t') {
            result += c;
            continue;
        }
        const int next = (metrics.horizontalAdvance(result) / stop + 1) * stop;
        do result += u' ';
        while (metrics.horizontalAdvance(result) < next);
    }
    return result;
}

QStringList breakIntoWords(const QString& paragraph, const QFontMetrics& metrics, int width)
{
    QStringList lines;
    QString line;
    for (const QString& word : paragraph.split(u' ')) {
        const QString candidate = line.isEmpty() ? word : line + u' ' + word;
        if (!line.isEmpty() && metrics.horizontalAdvance(candidate) > width) {
            lines << line;
            line = word;
        } else {
            line = candidate;
        }
    }
    lines << line;
    return lines;
}

} // namespace

void TQmDrawTarget::DrawText(const TQmIntRect& rect, const std::string& text, int format)
{
    painter_.save();
    if (!(format & QmTextFormat::NoClip))
        painter_.setClipRect(toQRect(rect), painter_.hasClipping() ? Qt::IntersectClip : Qt::ReplaceClip);
    painter_.setFont(QmQtFont(font_));
    const QFontMetrics metrics(painter_.font(), painter_.device());
    const int lineHeight = metrics.ascent() + metrics.descent();
    const int width = rect.Right - rect.Left;

    QString all = QString::fromStdString(text);
    all.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    all.replace(u'\r', u'\n');
    QStringList lines;
    for (QString paragraph : all.split(u'\n')) {
        if (format & QmTextFormat::ExpandTabs) paragraph = expandTabs(paragraph, metrics);
        if (format & QmTextFormat::WordBreak) lines << breakIntoWords(paragraph, metrics, width);
        else lines << paragraph;
    }
    int y = rect.Top;
    for (const QString& line : lines) {
        const int lineWidth = metrics.horizontalAdvance(line);
        int x = rect.Left;
        if (format & QmTextFormat::Right) x = rect.Right - lineWidth;
        else if (format & QmTextFormat::Center) x = rect.Left + (width - lineWidth) / 2;
        drawLineOfText(line, x, y, nullptr);
        y += lineHeight;
    }
    painter_.restore();
}

void TQmDrawTarget::StretchDraw(const TQmIntRect& rect, const TQmGraphic& graphic)
{
    if (graphic.Empty()) return;
    if (graphic.Kind() == TQmGraphicKind::Metafile) {
        graphic.Draw(painter_, toQRect(rect));
        return;
    }
    StretchDrawImage(rect, graphic.ToImage(), copyMode_);
}

void TQmDrawTarget::StretchDrawImage(const TQmIntRect& rect, const QImage& image, int copyMode)
{
    using namespace QmCopyMode;
    if (image.isNull()) return;
    const QRect target = toQRect(rect).normalized();
    if (!rasterOps_ || !isNamedCopyMode(copyMode) || copyMode == SrcCopy) {
        painter_.drawImage(target, image);
        return;
    }
    QImage source = image.convertToFormat(QImage::Format_RGB32)
                        .scaled(target.size(), Qt::IgnoreAspectRatio, Qt::FastTransformation)
                        .mirrored(rect.Right < rect.Left, rect.Bottom < rect.Top);
    const QRgb pattern = QmQtColor(brush_.Color()).rgb();

    painter_.save();
    switch (copyMode) {
    case Blackness: painter_.setCompositionMode(QPainter::RasterOp_ClearDestination); break;
    case Whiteness: painter_.setCompositionMode(QPainter::RasterOp_SetDestination); break;
    case DstInvert: painter_.setCompositionMode(QPainter::RasterOp_NotDestination); break;
    case PatInvert: painter_.setCompositionMode(QPainter::RasterOp_SourceXorDestination); break;
    case NotSrcErase: painter_.setCompositionMode(QPainter::RasterOp_NotSourceAndNotDestination); break;
    case NotSrcCopy: painter_.setCompositionMode(QPainter::RasterOp_NotSource); break;
    case SrcErase: painter_.setCompositionMode(QPainter::RasterOp_SourceAndNotDestination); break;
    case SrcInvert: painter_.setCompositionMode(QPainter::RasterOp_SourceXorDestination); break;
    case SrcAnd: painter_.setCompositionMode(QPainter::RasterOp_SourceAndDestination); break;
    case MergePaint: painter_.setCompositionMode(QPainter::RasterOp_NotSourceOrDestination); break;
    case SrcPaint: painter_.setCompositionMode(QPainter::RasterOp_SourceOrDestination); break;
    case MergeCopy: combinePixels(source, [pattern](QRgb s) { return s & pattern; }); break;
    case PatPaint:
        combinePixels(source, [pattern](QRgb s) { return pattern | ~s; });
        painter_.setCompositionMode(QPainter::RasterOp_SourceOrDestination);
        break;
    default: break;
    }
    if (copyMode == Blackness || copyMode == Whiteness || copyMode == DstInvert)
        painter_.fillRect(target, Qt::black);
    else if (copyMode == PatInvert || copyMode == PatCopy)
        painter_.fillRect(target, QColor(pattern));
    else
        painter_.drawImage(target.topLeft(), source);
    painter_.restore();
}

void TQmDrawTarget::DrawDocument(const QTextDocument& document, const QPointF& origin, qreal scaleX, qreal scaleY,
                                 const QRectF& clip)
{
    painter_.save();
    painter_.translate(origin);
    painter_.scale(scaleX, scaleY);
    painter_.setClipRect(clip, painter_.hasClipping() ? Qt::IntersectClip : Qt::ReplaceClip);
    QAbstractTextDocumentLayout::PaintContext context;
    context.clip = clip;
    // Text without a colour of its own is black on paper, whatever the desktop's palette.
    context.palette.setColor(QPalette::Text, Qt::black);
    document.documentLayout()->draw(&painter_, context);
    painter_.restore();
}

void TQmDrawTarget::IntersectClipRect(const TQmIntRect& rect)
{
    painter_.setClipRect(toQRect(rect), painter_.hasClipping() ? Qt::IntersectClip : Qt::ReplaceClip);
}

void TQmDrawTarget::ResetClip() { painter_.setClipping(false); }

void TQmDrawTarget::SetPlacement(int originX, int originY, long double scale)
{
    SetPlacement(originX, originY, scale, scale);
}

void TQmDrawTarget::SetPlacement(int originX, int originY, long double scaleX, long double scaleY)
{
    painter_.setClipping(false);
    painter_.setTransform(QTransform::fromTranslate(originX, originY).scale(static_cast<qreal>(scaleX),
                                                                             static_cast<qreal>(scaleY)));
}

} // namespace orvik
