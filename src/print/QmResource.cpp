#include "print/QmResource.h"

#include "print/QmConst.h"
#include "print/QmDrawTarget.h"
#include "print/QmFuncs.h"
#include "print/QmStream.h"

#include "platform/base/Errors.h"
#include "platform/base/Numbers.h"

namespace orvik {

void TQmBrush::Assign(const TQmBrush& source)
{
    Color = source.Color;
    Style = source.Style;
    Changed();
}

void TQmBrush::Assign(const TQmDrawBrush& source)
{
    Color = source.Color();
    Style = source.Style();
    Changed();
}

void TQmBrush::Changed()
{
    if (OnChange) OnChange(*this);
}

void TQmBrush::ApplyTo(TQmDrawTarget& target) const
{
    TQmDrawBrush brush;
    brush.SetColor(Color);
    brush.SetStyle(Color == QmColorNone ? TQmBrushStyle::Clear : Style);
    target.Brush().Assign(brush);
}

void TQmPen::Assign(const TQmPen& source)
{
    Width = source.Width;
    Color = source.Color;
    Style = source.Style;
    Mode = source.Mode;
    Changed();
}

void TQmPen::Assign(const TQmDrawPen& source)
{
    Width = source.Width();
    Color = source.Color();
    Style = source.Style();
    Mode = source.Mode();
    Changed();
}

void TQmPen::Changed()
{
    if (OnChange) OnChange(*this);
}

void TQmPen::ApplyTo(TQmDrawTarget& target, int dpi) const
{
    TQmDrawPen& pen = target.Pen();
    pen.SetGeometric(false);
    pen.SetColor(Color);
    pen.SetStyle(Style);
    pen.SetWidth(static_cast<int>(QmRound(static_cast<long double>(dpi) / 72 / 4 * Width)));
    if (Color == QmColorNone) {
        pen.SetStyle(TQmPenStyle::Clear);
        return;
    }
    const bool solid = Style == TQmPenStyle::Solid || Style == TQmPenStyle::InsideFrame;
    if (solid && pen.Width() <= 1) pen.SetWidth(1);
    else pen.SetGeometric(true);
}

void TQmFont::SetAngle(long double degrees)
{
    if (degrees == angle_) return;
    angle_ = degrees;
    Changed();
}

void TQmFont::Assign(const TQmFont& source)
{
    Size = source.Size;
    Style = source.Style;
    angle_ = source.angle_;
    Color = source.Color;
    Charset = source.Charset;
    Name = source.Name;
}

void TQmFont::Assign(const TQmDrawFont& source)
{
    Size = source.Size();
    Color = source.Color();
    Charset = source.Charset();
    Name = source.Name();
    Style = source.Style();
    angle_ = 0;
}

void TQmFont::Changed()
{
    if (OnChange) OnChange(*this);
}

void TQmFont::ApplyTo(TQmDrawTarget& target) const { ApplyTo(target.Font()); }

void TQmFont::ApplyTo(TQmDrawFont& font) const
{
    font.SetColor(Color);
    font.SetSize(Size);
    font.SetName(Name);
    font.SetCharset(Charset);
    font.SetStyle(Style);
    font.SetEscapement(static_cast<int>(QmRound(angle_ * 10)));
}

bool BrushesEqual(const TQmBrush& a, const TQmBrush& b) { return a.Color == b.Color && a.Style == b.Style; }

bool PensEqual(const TQmPen& a, const TQmPen& b)
{
    return a.Color == b.Color && a.Mode == b.Mode && a.Style == b.Style && a.Width == b.Width;
}

bool FontsEqual(const TQmFont& a, const TQmFont& b)
{
    return a.Name == b.Name && a.Size == b.Size && a.Charset == b.Charset && a.Angle() == b.Angle()
           && a.Color == b.Color && a.Style == b.Style;
}

bool GraphicsEqual(const TQmGraphic& a, const TQmGraphic& b)
{
    return a.Height() == b.Height() && a.Width() == b.Width() && a.SaveToBytes() == b.SaveToBytes();
}

std::string PenToText(const TQmDrawPen& pen)
{
    return ItemsToCommaText({IntToStr(pen.Color()), IntToStr(pen.Width()), IntToStr(static_cast<int>(pen.Style())),
                             IntToStr(static_cast<int>(pen.Mode()))});
}

namespace {

template <typename Enum>
Enum ordinal(std::int32_t value, Enum last)
{
    if (value < 0 || value > static_cast<std::int32_t>(last)) throw EQmReadError();
    return static_cast<Enum>(value);
}

} // namespace

void TextToPen(const std::string& text, TQmDrawPen& pen)
{
    const std::vector<std::string> items = CommaTextToItems(text);
    if (items.size() < 4) throw EQmListError(static_cast<int>(items.size()));
    const std::int32_t color = StrToInt(items[0]);
    const std::int32_t width = StrToInt(items[1]);
    const std::int32_t style = StrToInt(items[2]);
    const std::int32_t mode = StrToInt(items[3]);
    if (style < 0 || style > static_cast<int>(TQmPenStyle::InsideFrame))
        throw EConvertError("'" + items[2] + "' nie jest stylem pióra");
    if (mode < 0 || mode > static_cast<int>(TQmPenMode::NotXor))
        throw EConvertError("'" + items[3] + "' nie jest trybem pióra");
    pen.SetColor(color);
    pen.SetWidth(width);
    pen.SetStyle(static_cast<TQmPenStyle>(style));
    pen.SetMode(static_cast<TQmPenMode>(mode));
}

namespace {

void writeCounts(TQmMemoryStream& stream, const std::vector<int>& counts)
{
    TQmValueList list;
    list.WriteInteger("RC", static_cast<std::int32_t>(counts.size()));
    for (std::size_t k = 0; k < counts.size(); ++k) list.WriteInteger("RN" + std::to_string(k + 1), counts[k]);
    list.SaveToStream(stream);
}

std::vector<int> readCounts(TQmMemoryStream& stream, int entries)
{
    TQmValueList list;
    list.LoadFromStream(stream);
    if (list.ReadInteger("RC", -1) != entries) throw EQmReadError();
    std::vector<int> counts;
    for (int k = 1; k <= entries; ++k) {
        const std::int32_t count = list.ReadInteger("RN" + std::to_string(k), 1);
        if (count < 1) throw EQmReadError();
        counts.push_back(count);
    }
    return counts;
}

// Every entry takes at least four bytes, which bounds a plausible count.
int readEntryCount(TQmMemoryStream& stream)
{
    const std::int32_t n = TQmReader(stream).ReadInteger();
    if (n < 0 || n > stream.Remaining() / 4) throw EQmReadError();
    return n;
}

} // namespace

template <typename Entry, bool (*Equal)(const Entry&, const Entry&)>
void TQmValuePool<Entry, Equal>::saveListed(TQmMemoryStream& stream,
                                            void (*toList)(const Entry&, TQmValueList&)) const
{
    TQmWriter(stream).WriteInteger(this->Count());
    for (const auto& entry : this->entries_) {
        TQmValueList list;
        toList(*entry, list);
        list.SaveToStream(stream);
    }
    writeCounts(stream, this->counts_);
}

template <typename Entry, bool (*Equal)(const Entry&, const Entry&)>
template <typename Pool>
std::unique_ptr<Pool> TQmValuePool<Entry, Equal>::loadListed(TQmMemoryStream& stream,
                                                             void (*fromList)(const TQmValueList&, Entry&))
{
    auto pool = std::make_unique<Pool>();
    const int n = readEntryCount(stream);
    for (int k = 0; k < n; ++k) {
        TQmValueList list;
        list.LoadFromStream(stream);
        auto entry = std::make_unique<Entry>();
        fromList(list, *entry);
        pool->append(std::move(entry));
    }
    pool->setCounts(readCounts(stream, n));
    return pool;
}

namespace {

void brushToList(const TQmBrush& brush, TQmValueList& list)
{
    list.WriteInteger("CL", brush.Color);
    list.WriteInteger("ST", static_cast<int>(brush.Style));
}

void listToBrush(const TQmValueList& list, TQmBrush& brush)
{
    brush.Color = list.ReadInteger("CL", QmColorWhite);
    brush.Style = ordinal(list.ReadInteger("ST", 0), TQmBrushStyle::DiagCross);
}

void penToList(const TQmPen& pen, TQmValueList& list)
{
    list.WriteInteger("CL", pen.Color);
    list.WriteInteger("SZ", pen.Width);
    list.WriteInteger("ST", static_cast<int>(pen.Style));
    list.WriteInteger("PM", static_cast<int>(pen.Mode));
}

void listToPen(const TQmValueList& list, TQmPen& pen)
{
    pen.Color = list.ReadInteger("CL", 0);
    pen.Width = list.ReadInteger("SZ", 1);
    pen.Style = ordinal(list.ReadInteger("ST", 0), TQmPenStyle::InsideFrame);
    pen.Mode = ordinal(list.ReadInteger("PM", 4), TQmPenMode::NotXor);
}

void fontToList(const TQmFont& font, TQmValueList& list)
{
    list.WriteInteger("CL", font.Color);
    list.WriteString("ST", FontStyleToText(font.Style));
    list.WriteFloat("FA", font.Angle());
    list.WriteInteger("SZ", font.Size);
    list.WriteInteger("CS", font.Charset);
    list.WriteString("FN", font.Name);
}

void listToFont(const TQmValueList& list, TQmFont& font)
{
    font.Color = list.ReadInteger("CL", QmColorWhite);
    font.Style = TextToFontStyle(list.ReadString("ST", ""));
    font.Name = list.ReadString("FN", "Arial");
    font.Size = list.ReadInteger("SZ", 10);
    font.SetAngle(list.ReadFloat("FA", 0));
    const std::int32_t charset = list.ReadInteger("CS", 1);
    if (charset < 0 || charset > 255) throw EQmReadError();
    font.Charset = static_cast<std::uint8_t>(charset);
}

} // namespace

void TQmBrushList::SaveToStream(TQmMemoryStream& stream) const { saveListed(stream, brushToList); }

std::unique_ptr<TQmBrushList> TQmBrushList::LoadFromStream(TQmMemoryStream& stream)
{
    return loadListed<TQmBrushList>(stream, listToBrush);
}

void TQmPenList::SaveToStream(TQmMemoryStream& stream) const { saveListed(stream, penToList); }

std::unique_ptr<TQmPenList> TQmPenList::LoadFromStream(TQmMemoryStream& stream)
{
    return loadListed<TQmPenList>(stream, listToPen);
}

void TQmFontList::SaveToStream(TQmMemoryStream& stream) const { saveListed(stream, fontToList); }

std::unique_ptr<TQmFontList> TQmFontList::LoadFromStream(TQmMemoryStream& stream)
{
    return loadListed<TQmFontList>(stream, listToFont);
}

TQmGraphic* TQmGraphicList::Add(const TQmGraphic& picture)
{
    if (CompareGraphics) {
        for (int i = 0; i < Count(); ++i)
            if (GraphicsEqual(*entries_[i], picture)) return addUser(i);
    }
    if (picture.Kind() == TQmGraphicKind::Icon) return nullptr;
    return append(picture.Clone());
}

int TQmGraphicList::IndexOf(const TQmGraphic& picture) const
{
    for (int i = 0; i < Count(); ++i)
        if (GraphicsEqual(*entries_[i], picture)) return i;
    return -1;
}

void TQmGraphicList::SaveToStream(TQmMemoryStream& stream) const
{
    TQmWriter writer(stream);
    writer.WriteInteger(Count());
    for (const auto& picture : entries_) {
        const std::string bytes = picture->SaveToBytes();
        stream.WriteBytes(std::string(1, static_cast<char>(picture->Kind())));
        writer.WriteInteger(static_cast<std::int32_t>(stream.Position() + 4 + static_cast<std::int64_t>(bytes.size())));
        stream.WriteBytes(bytes);
    }
    writeCounts(stream, counts_);
}

std::unique_ptr<TQmGraphicList> TQmGraphicList::LoadFromStream(TQmMemoryStream& stream)
{
    auto pool = std::make_unique<TQmGraphicList>();
    TQmReader reader(stream);
    const int n = readEntryCount(stream);
    std::vector<bool> kept;
    for (int k = 0; k < n; ++k) {
        const auto kind = static_cast<unsigned char>(stream.ReadBytes(1)[0]);
        const std::int32_t next = reader.ReadInteger();
        if (next < stream.Position() || next > stream.Size()) throw EQmReadError();
        const std::string bytes = stream.ReadBytes(next - stream.Position());
        std::unique_ptr<TQmGraphic> picture;
        switch (static_cast<TQmGraphicKind>(kind)) {
        case TQmGraphicKind::Jpeg: picture = TQmJpegImage::FromBytes(bytes); break;
        case TQmGraphicKind::Metafile: picture = TQmMetafile::FromBytes(bytes); break;
        case TQmGraphicKind::Bitmap: picture = TQmBitmap::FromBytes(bytes); break;
        default:
            // A kind this library does not know is passed over.
            kept.push_back(false);
            continue;
        }
        if (!picture) throw EQmReadError();
        kept.push_back(true);
        pool->append(std::move(picture));
    }
    std::vector<int> counts;
    const std::vector<int> stored = readCounts(stream, n);
    for (int k = 0; k < n; ++k)
        if (kept[k]) counts.push_back(stored[k]);
    pool->setCounts(std::move(counts));
    return pool;
}

std::unique_ptr<TQmMemo> TQmCustomMemoList::NewMemo() const
{
    std::unique_ptr<TQmMemo> memo = OnNeedMemo ? OnNeedMemo() : nullptr;
    return memo ? std::move(memo) : NewHiddenRichEdit();
}

TQmMemo* TQmCustomMemoList::Add(const TQmMemo& memo)
{
    const int index = indexOfEntry(&memo);
    if (index >= 0) return addUser(index);
    std::unique_ptr<TQmMemo> copy = NewMemo();
    SetRtfText(*copy, GetRtfText(memo));
    return append(std::move(copy));
}

void TQmCustomMemoList::SaveToStream(TQmMemoryStream& stream) const
{
    TQmWriter writer(stream);
    writer.WriteInteger(Count());
    for (const auto& memo : entries_) {
        writer.WriteInteger(memo->IsRich() ? 1 : 0);
        writer.WriteStream(GetRtfText(*memo));
    }
    writeCounts(stream, counts_);
}

std::unique_ptr<TQmCustomMemoList> TQmCustomMemoList::LoadFromStream(TQmMemoryStream& stream, TNeedMemoEvent onNeedMemo)
{
    auto pool = std::make_unique<TQmCustomMemoList>();
    pool->OnNeedMemo = std::move(onNeedMemo);
    TQmReader reader(stream);
    const int n = readEntryCount(stream);
    for (int k = 0; k < n; ++k) {
        const bool rich = reader.ReadInteger() != 0;
        TQmMemoryStream content(reader.ReadStream());
        std::unique_ptr<TQmMemo> memo = rich ? pool->NewMemo() : std::make_unique<TQmMemo>(false);
        LoadRtfFromStream(*memo, content);
        pool->append(std::move(memo));
    }
    pool->setCounts(readCounts(stream, n));
    return pool;
}

void TQmResourceTable::Clear()
{
    brushes_.Clear();
    fonts_.Clear();
    pens_.Clear();
    graphics_.Clear();
    memos_.Clear();
}

} // namespace orvik
