#include "print/QmObjects.h"

#include "print/QmConst.h"
#include "print/QmDrawTarget.h"
#include "print/QmFuncs.h"
#include "print/QmHeaderFooter.h"
#include "print/QmResource.h"
#include "print/QmStream.h"

#include <QFontMetricsF>
#include <QPainterPath>
#include <QTransform>

#include <algorithm>

namespace orvik {
namespace {

int pixels(long double inches, int ppi) { return static_cast<int>(QmRound(inches * ppi)); }

bool isNoClip(const TQmRect& rect) { return RectsEqual(rect, {-1, -1, -1, -1}); }

} // namespace

void TQmTextObject::Draw(TQmDrawTarget& target, const TQmDrawInfo& info)
{
    TQmBaseTextObject::Draw(target, info);
    const std::string text = ReplaceTokens(Text(), info.PageNumber, info.PageCount, QmDateFormat, QmTimeFormat);
    std::optional<TQmIntRect> clip;
    const TQmRect& c = ClipRect();
    if (!isNoClip(c))
        clip = TQmIntRect{pixels(c.Left, info.PpiX), pixels(c.Top, info.PpiY), pixels(c.Right, info.PpiX),
                          pixels(c.Bottom, info.PpiY)};
    target.TextOut(pixels(x1_, info.PpiX), pixels(y1_, info.PpiY), text, clip);
}

void TQmTextObject::Offset(TQmMeasurement measurement, long double dX, long double dY)
{
    x1_ += ConvertValue(dX, measurement, qmInches);
    y1_ += ConvertValue(dY, measurement, qmInches);
}

TQmPolygon TQmTextObject::GetBoundingPolygon(const TQmDrawInfo& info) const
{
    TQmDrawFont font;
    font.SetPixelsPerInch(info.PpiX);
    if (Font()) Font()->ApplyTo(font);
    const QFont qfont = QmQtFont(font);
    const qreal x = pixels(x1_, info.PpiX);
    const qreal y = pixels(y1_, info.PpiX);
    QPainterPath path;
    path.addText(QPointF(x, y + QFontMetricsF(qfont).ascent()), qfont, QString::fromStdString(Text()));
    const QTransform turn = QTransform::fromTranslate(x, y).rotate(-font.Escapement() / 10.0).translate(-x, -y);
    const QRect box = turn.map(path).boundingRect().toAlignedRect();
    if (box.isEmpty()) return {};
    return RectToPolygon({box.left(), box.top(), box.left() + box.width(), box.top() + box.height()});
}

void TQmLineObject::Draw(TQmDrawTarget& target, const TQmDrawInfo& info)
{
    TQmSimpleSolidShape::Draw(target, info);
    target.MoveTo(pixels(x1_, info.PpiX), pixels(y1_, info.PpiY));
    target.LineTo(pixels(x2_, info.PpiX), pixels(y2_, info.PpiY));
}

TQmPolygon TQmLineObject::GetBoundingPolygon(const TQmDrawInfo& info) const
{
    const TQmIntRect ends = PolygonToRect(TQmSimpleSolidShape::GetBoundingPolygon(info));
    return RectToPolygon({ends.Left - 3, ends.Top - 3, ends.Right + 3, ends.Bottom + 3});
}

void TQmRectangleShape::Draw(TQmDrawTarget& target, const TQmDrawInfo& info)
{
    TQmSimpleSolidShape::Draw(target, info);
    DrawRectanglePolygon(target, DeviceRect(info.PpiX, info.PpiY));
}

void TQmGraphicObject::SetGraphic(const TQmGraphic& picture)
{
    TQmGraphicList& pool = ResourceTable().Graphics();
    TQmGraphic* pooled = nullptr;
    switch (picture.Kind()) {
    case TQmGraphicKind::Icon: pooled = pool.Add(*IconToBitmap(static_cast<const TQmIcon&>(picture))); break;
    case TQmGraphicKind::Bitmap:
    case TQmGraphicKind::Jpeg:
    case TQmGraphicKind::Metafile: pooled = pool.Add(picture); break;
    }
    if (graphic_) pool.Release(graphic_);
    graphic_ = pooled;
    if (graphic_ && graphic_->Kind() == TQmGraphicKind::Bitmap)
        PixelFormat = static_cast<TQmBitmap*>(graphic_)->PixelFormat();
}

void TQmGraphicObject::Draw(TQmDrawTarget& target, const TQmDrawInfo& info)
{
    if (!graphic_) return;
    target.SetCopyMode(CopyMode);
    const TQmIntRect rect = DeviceRect(info.PpiX, info.PpiY);
    if (graphic_->Kind() == TQmGraphicKind::Metafile || !CanvasIsPrinter(target)) {
        target.StretchDraw(rect, *graphic_);
        return;
    }
    // A bitmap prints at its pixel format; a JPEG image keeps its full colour depth.
    const QImage image = graphic_->Kind() == TQmGraphicKind::Bitmap ? WithPixelFormat(graphic_->ToImage(), PixelFormat)
                                                                     : graphic_->ToImage();
    StretchDrawBitmap(target, rect, TQmBitmap(image));
}

void TQmGraphicObject::LoadFromValueList(const TQmValueList& list)
{
    TQmSimpleSolidShape::LoadFromValueList(list);
    CopyMode = list.ReadInteger("CM", 0x00CC0020);
    const int format = list.ReadInteger("PF", static_cast<int>(TQmPixelFormat::Bit8));
    if (format < 0 || format > static_cast<int>(TQmPixelFormat::Custom)) throw EQmReadError();
    PixelFormat = static_cast<TQmPixelFormat>(format);
    graphic_ = ResourceTable().Graphics().Items(list.ReadInteger("G", -1));
}

void TQmGraphicObject::SaveToValueList(TQmValueList& list) const
{
    TQmSimpleSolidShape::SaveToValueList(list);
    list.WriteInteger("CM", CopyMode);
    list.WriteInteger("PF", static_cast<int>(PixelFormat));
    if (graphic_) list.WriteInteger("G", ResourceTable().Graphics().IndexOf(*graphic_));
}

void TQmTextBoxObject::SetAlignment(TQmAlignment value)
{
    if (value == alignment_) return;
    alignment_ = value;
    Changed();
}

void TQmTextBoxObject::SetClipText(bool value)
{
    if (value == clipText_) return;
    clipText_ = value;
    Changed();
}

void TQmTextBoxObject::SetPadding(long double inches)
{
    if (inches == padding_) return;
    padding_ = inches;
    Changed();
}

void TQmTextBoxObject::SetTextHeight(long double inches)
{
    if (inches == textHeight_) return;
    textHeight_ = inches;
    Changed();
}

void TQmTextBoxObject::SetVertAlignment(TQmVertAlignment value)
{
    if (value == vertAlignment_) return;
    vertAlignment_ = value;
    Changed();
}

void TQmTextBoxObject::SetWordBreak(bool value)
{
    if (value == wordBreak_) return;
    wordBreak_ = value;
    Changed();
}

TQmIntRect TQmTextBoxObject::TextRect(const TQmDrawInfo& info) const
{
    const TQmIntRect box = DeviceRect(info.PpiX, info.PpiY);
    const int textHeight = pixels(textHeight_, info.PpiY);
    TQmIntRect text = box;
    if (vertAlignment_ == qmMiddle) text.Top += (RectHeight(box) - textHeight) / 2;
    else if (vertAlignment_ == qmBottom) text.Top = box.Bottom - textHeight;
    const int padX = pixels(padding_, info.PpiX);
    const int padY = pixels(padding_, info.PpiY);
    return {text.Left + padX, text.Top + padY, text.Right - padX, text.Bottom - padY};
}

void TQmTextBoxObject::Draw(TQmDrawTarget& target, const TQmDrawInfo& info)
{
    TQmBaseTextObject::Draw(target, info);
    const std::string text = ReplaceTokens(Text(), info.PageNumber, info.PageCount, QmDateFormat, QmTimeFormat);
    DrawRectanglePolygon(target, DeviceRect(info.PpiX, info.PpiY));
    int format = QmTextFormat::ExpandTabs;
    if (alignment_ == TQmAlignment::RightJustify) format |= QmTextFormat::Right;
    else if (alignment_ == TQmAlignment::Center) format |= QmTextFormat::Center;
    if (wordBreak_) format |= QmTextFormat::WordBreak;
    target.DrawText(TextRect(info), text, format);
}

void TQmTextBoxObject::LoadFromValueList(const TQmValueList& list)
{
    TQmBaseTextObject::LoadFromValueList(list);
    const TQmPoint corner = list.ReadPoint("XY2", {0, 0});
    x2_ = corner.X;
    y2_ = corner.Y;
    padding_ = list.ReadFloat("TP", 0);
    textHeight_ = list.ReadFloat("TH", 0);
    const int alignment = list.ReadInteger("TA", 0);
    const int vertAlignment = list.ReadInteger("VA", 0);
    if (alignment < 0 || alignment > 2 || vertAlignment < 0 || vertAlignment > 2) throw EQmReadError();
    alignment_ = static_cast<TQmAlignment>(alignment);
    vertAlignment_ = static_cast<TQmVertAlignment>(vertAlignment);
    clipText_ = list.ReadBoolean("CT", true);
    wordBreak_ = list.ReadBoolean("WB", true);
}

void TQmTextBoxObject::SaveToValueList(TQmValueList& list) const
{
    TQmBaseTextObject::SaveToValueList(list);
    list.WritePoint("XY2", {x2_, y2_});
    list.WriteFloat("TP", padding_);
    list.WriteFloat("TH", textHeight_);
    list.WriteString("T", Text());
    if (alignment_ != TQmAlignment::LeftJustify) list.WriteInteger("TA", static_cast<int>(alignment_));
    if (vertAlignment_ != qmTop) list.WriteInteger("VA", vertAlignment_);
    if (!clipText_) list.WriteBoolean("CT", false);
    if (!wordBreak_) list.WriteBoolean("WB", false);
    list.WriteInteger("F", Font() ? ResourceTable().Fonts().IndexOf(*Font()) : -1);
}

} // namespace orvik
