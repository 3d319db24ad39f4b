#include "print/QmClasses.h"

#include "print/QmDrawTarget.h"
#include "print/QmFuncs.h"
#include "print/QmStream.h"

#include <algorithm>

namespace orvik {

void TQmBaseObject::Changed()
{
    if (!Updating && OnChange) OnChange(*this);
}

void TQmBaseObject::DrawTo(TQmDrawTarget& target, const TQmDrawInfo& info)
{
    if (CanvasIsPrinter(target) && !Printable) return;
    Draw(target, info);
}

void TQmBaseObject::Draw(TQmDrawTarget&, const TQmDrawInfo&) {}

void TQmBaseObject::Offset(TQmMeasurement, long double, long double) {}

void TQmBaseObject::LoadFromValueList(const TQmValueList& list) { UITag = list.ReadInteger("UI", -1); }

void TQmBaseObject::SaveToValueList(TQmValueList& list) const
{
    list.Add("");
    list.Add("");
    list.WriteInteger("ID", ObjectID());
    list.WriteInteger("UI", UITag);
}

void TQmBaseObject::SaveToStream(TQmMemoryStream& stream) const
{
    TQmValueList list;
    SaveToValueList(list);
    TQmWriter writer(stream);
    writer.WriteInteger(ObjectID());
    writer.WriteValueList(list);
}

void TQmBaseObject::LoadFromStream(TQmMemoryStream& stream)
{
    TQmValueList list;
    TQmReader(stream).ReadValueList(list);
    LoadFromValueList(list);
}

TQmPolygon TQmVisibleObject::GetBoundingPolygon(const TQmDrawInfo&) const { return {}; }

TQmOutlineShape::TQmOutlineShape(TQmResourceTable& resourceTable)
    : TQmVisibleObject(resourceTable), pen_(resourceTable.Pens(), [this] { Changed(); })
{
}

void TQmOutlineShape::Draw(TQmDrawTarget& target, const TQmDrawInfo& info)
{
    if (Pen()) Pen()->ApplyTo(target, info.PpiX);
}

void TQmOutlineShape::LoadFromValueList(const TQmValueList& list)
{
    TQmVisibleObject::LoadFromValueList(list);
    pen_.SelectIndex(list.ReadInteger("P", -1));
}

void TQmOutlineShape::SaveToValueList(TQmValueList& list) const
{
    TQmVisibleObject::SaveToValueList(list);
    if (Pen()) list.WriteInteger("P", pen_.Index());
}

TQmSolidShape::TQmSolidShape(TQmResourceTable& resourceTable)
    : TQmOutlineShape(resourceTable), brush_(resourceTable.Brushes(), [this] { Changed(); })
{
}

void TQmSolidShape::Draw(TQmDrawTarget& target, const TQmDrawInfo& info)
{
    TQmOutlineShape::Draw(target, info);
    if (Brush()) Brush()->ApplyTo(target);
}

void TQmSolidShape::LoadFromValueList(const TQmValueList& list)
{
    TQmOutlineShape::LoadFromValueList(list);
    brush_.SelectIndex(list.ReadInteger("B", -1));
}

void TQmSolidShape::SaveToValueList(TQmValueList& list) const
{
    TQmOutlineShape::SaveToValueList(list);
    if (Brush()) list.WriteInteger("B", brush_.Index());
}

long double TQmBaseSolidShape::GetCorner(TQmCorner corner, TQmMeasurement measurement) const
{
    const long double values[] = {x1_, y1_, x2_, y2_};
    return ConvertValue(values[corner], qmInches, measurement);
}

void TQmBaseSolidShape::SetCorner(TQmCorner corner, TQmMeasurement measurement, long double value)
{
    long double* values[] = {&x1_, &y1_, &x2_, &y2_};
    *values[corner] = ConvertValue(value, measurement, qmInches);
}

void TQmBaseSolidShape::SetRect(TQmMeasurement measurement, const TQmRect& rect)
{
    const TQmRect inches = ConvertRect(rect, measurement, qmInches);
    x1_ = inches.Left;
    y1_ = inches.Top;
    x2_ = inches.Right;
    y2_ = inches.Bottom;
}

TQmIntRect TQmBaseSolidShape::DeviceRect(int ppiX, int ppiY) const
{
    auto px = [](long double v) { return static_cast<int>(QmRound(v)); };
    return {px(x1_ * ppiX), px(y1_ * ppiY), px(x2_ * ppiX), px(y2_ * ppiY)};
}

void TQmBaseSolidShape::Offset(TQmMeasurement measurement, long double dX, long double dY)
{
    const long double x = ConvertValue(dX, measurement, qmInches);
    const long double y = ConvertValue(dY, measurement, qmInches);
    x1_ += x;
    x2_ += x;
    y1_ += y;
    y2_ += y;
    Changed();
}

TQmPolygon TQmBaseSolidShape::GetBoundingPolygon(const TQmDrawInfo& info) const
{
    const TQmIntRect r = DeviceRect(info.PpiX, info.PpiY);
    return RectToPolygon({std::min(r.Left, r.Right), std::min(r.Top, r.Bottom), std::max(r.Left, r.Right),
                          std::max(r.Top, r.Bottom)});
}

void TQmSimpleSolidShape::LoadFromValueList(const TQmValueList& list)
{
    TQmBaseSolidShape::LoadFromValueList(list);
    SetRect(qmInches, list.ReadRect("XY", {0, 0, 0, 0}));
}

void TQmSimpleSolidShape::SaveToValueList(TQmValueList& list) const
{
    TQmBaseSolidShape::SaveToValueList(list);
    list.WriteRect("XY", Rect());
}

TQmBaseTextObject::TQmBaseTextObject(TQmResourceTable& resourceTable)
    : TQmBaseSolidShape(resourceTable), font_(resourceTable.Fonts(), [this] { Changed(); })
{
}

void TQmBaseTextObject::SetText(const std::string& text)
{
    if (text == text_) return;
    text_ = text;
    Changed();
}

void TQmBaseTextObject::SetClipRect(TQmMeasurement measurement, const TQmRect& rect)
{
    const TQmRect inches = ConvertRect(rect, measurement, qmInches);
    if (RectsEqual(inches, clipRect_)) return;
    clipRect_ = inches;
    Changed();
}

void TQmBaseTextObject::Draw(TQmDrawTarget& target, const TQmDrawInfo& info)
{
    TQmBaseSolidShape::Draw(target, info);
    if (!Font()) return;
    target.Font().SetPixelsPerInch(info.PpiX);
    Font()->ApplyTo(target);
}

void TQmBaseTextObject::LoadFromValueList(const TQmValueList& list)
{
    TQmBaseSolidShape::LoadFromValueList(list);
    text_ = list.ReadString("T", "");
    clipRect_ = list.ReadRect("CR", {-1, -1, -1, -1});
    const TQmPoint anchor = list.ReadPoint("XY", {0, 0});
    x1_ = anchor.X;
    y1_ = anchor.Y;
    font_.SelectIndex(list.ReadInteger("F", -1));
}

void TQmBaseTextObject::SaveToValueList(TQmValueList& list) const
{
    TQmBaseSolidShape::SaveToValueList(list);
    list.WriteString("T", text_);
    list.WriteRect("CR", clipRect_);
    list.WritePoint("XY", {x1_, y1_});
    if (Font()) list.WriteInteger("F", font_.Index());
}

TQmBaseObject* TQmBaseObjectList::Items(int index) const
{
    if (index < 0 || index >= Count()) throw EQmListError(index);
    return objects_[index].get();
}

int TQmBaseObjectList::IndexOf(const TQmBaseObject* object) const
{
    for (int i = 0; i < Count(); ++i)
        if (objects_[i].get() == object) return i;
    return -1;
}

TQmBaseObject* TQmBaseObjectList::Add(std::unique_ptr<TQmBaseObject> object) { return Insert(Count(), std::move(object)); }

TQmBaseObject* TQmBaseObjectList::Insert(int index, std::unique_ptr<TQmBaseObject> object)
{
    index = std::clamp(index, 0, Count());
    object->OnChange = [this](TQmBaseObject&) { Changed(); };
    TQmBaseObject* added = object.get();
    objects_.insert(objects_.begin() + index, std::move(object));
    Changed();
    return added;
}

void TQmBaseObjectList::Move(int from, int to)
{
    std::unique_ptr<TQmBaseObject> moved = std::move(objects_.at(from));
    objects_.erase(objects_.begin() + from);
    objects_.insert(objects_.begin() + to, std::move(moved));
}

void TQmBaseObjectList::Changed()
{
    if (OnChange) OnChange(*this);
}

} // namespace orvik
