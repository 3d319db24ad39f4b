#pragma once
// The shared drawing resources of a document: pools of brushes, pens, fonts, pictures and memos.
// A page object points to a pool entry and never owns it; a pool keeps one entry per distinct
// value with the number of its users, so a document holds each distinct pen, brush, font and
// picture once however many objects use it.
#include "print/QmDrawTools.h"
#include "print/QmErrors.h"
#include "print/QmGraphics.h"
#include "print/QmRtfFuncs.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace orvik {

class TQmDrawTarget;
class TQmMemoryStream;
class TQmValueList;

class TQmBrush {
public:
    std::function<void(TQmBrush& sender)> OnChange;
    TQmColor Color = 16777215;
    TQmBrushStyle Style = TQmBrushStyle::Clear;

    // Copy colour and style, then report.
    void Assign(const TQmBrush& source);
    void Assign(const TQmDrawBrush& source);
    void Changed();
    // The target's brush gets the colour and the style; no colour means a clear brush.
    void ApplyTo(TQmDrawTarget& target) const;
};

class TQmPen {
public:
    std::function<void(TQmPen& sender)> OnChange;
    int Width = 0; // quarter points
    TQmColor Color = 0;
    TQmPenStyle Style = TQmPenStyle::Solid;
    TQmPenMode Mode = TQmPenMode::Black; // kept and compared, not applied

    // Copy width, colour, style and mode, then report.
    void Assign(const TQmPen& source);
    void Assign(const TQmDrawPen& source);
    void Changed();
    // The target's pen at dpi pixels per inch: dpi / 288 pixels per quarter point, rounded. A
    // solid pen of up to one pixel is a plain one-pixel pen, any other a geometric pen with
    // square ends and mitre joins; no colour means a clear pen.
    void ApplyTo(TQmDrawTarget& target, int dpi) const;
};

class TQmFont {
public:
    std::function<void(TQmFont& sender)> OnChange;
    int Size = 12; // points
    TQmFontStyles Style;
    TQmColor Color = 0;
    std::uint8_t Charset = 1;
    std::string Name;

    long double Angle() const { return angle_; } // degrees, counter-clockwise
    void SetAngle(long double degrees);

    // All six values; nothing reported.
    void Assign(const TQmFont& source);
    // Size, colour, charset, name and style; the angle becomes 0; nothing reported.
    void Assign(const TQmDrawFont& source);
    void Changed();
    void ApplyTo(TQmDrawTarget& target) const;
    // The same onto a font alone; its resolution stays.
    void ApplyTo(TQmDrawFont& font) const;

private:
    long double angle_ = 0;
};

bool BrushesEqual(const TQmBrush& a, const TQmBrush& b);
bool PensEqual(const TQmPen& a, const TQmPen& b);
bool FontsEqual(const TQmFont& a, const TQmFont& b);
// Same size and the same bytes in their own file formats.
bool GraphicsEqual(const TQmGraphic& a, const TQmGraphic& b);

// "colour,width,style,mode" as decimal integers: "0,1,0,4" for a black solid pen of width 1
// in copy mode.
std::string PenToText(const TQmDrawPen& pen);
// Fewer than four items raise EQmListError; an item that is no integer or no valid style or
// mode raises EConvertError.
void TextToPen(const std::string& text, TQmDrawPen& pen);

// Entries with their user counts, index-aligned; every count is at least 1.
template <typename Entry>
class TQmResourceList {
public:
    virtual ~TQmResourceList() = default;

    int Count() const { return static_cast<int>(entries_.size()); }
    // -1 gives none; any other index outside the pool raises EQmListError.
    Entry* Items(int index) const
    {
        if (index == -1) return nullptr;
        checkIndex(index);
        return entries_[index].get();
    }
    int References(int index) const
    {
        checkIndex(index);
        return counts_[index];
    }
    // By identity: one user less; the last user's release frees the entry.
    void Release(const Entry* entry)
    {
        const int index = indexOfEntry(entry);
        if (index < 0) return;
        if (counts_[index] > 1) {
            --counts_[index];
            return;
        }
        entries_.erase(entries_.begin() + index);
        counts_.erase(counts_.begin() + index);
    }
    void Clear()
    {
        entries_.clear();
        counts_.clear();
    }

protected:
    void checkIndex(int index) const
    {
        if (index < 0 || index >= Count()) throw EQmListError(index);
    }
    int indexOfEntry(const Entry* entry) const
    {
        for (int i = 0; i < Count(); ++i)
            if (entries_[i].get() == entry) return i;
        return -1;
    }
    Entry* append(std::unique_ptr<Entry> entry, int count = 1)
    {
        entries_.push_back(std::move(entry));
        counts_.push_back(count);
        return entries_.back().get();
    }
    Entry* addUser(int index)
    {
        ++counts_[index];
        return entries_[index].get();
    }
    // Replaces the counts by those of a stream; count.size() equals Count().
    void setCounts(std::vector<int> counts) { counts_ = std::move(counts); }

    std::vector<std::unique_ptr<Entry>> entries_;
    std::vector<int> counts_;
};

// A pool of plain values found again by equality.
template <typename Entry, bool (*Equal)(const Entry&, const Entry&)>
class TQmValuePool : public TQmResourceList<Entry> {
public:
    // The entry equal to the key with one user more, or a new copy of the key with one user.
    Entry* Add(const Entry& key)
    {
        const int index = IndexOf(key);
        if (index >= 0) return this->addUser(index);
        auto entry = std::make_unique<Entry>();
        entry->Assign(key);
        return this->append(std::move(entry));
    }
    int IndexOf(const Entry& key) const
    {
        for (int i = 0; i < this->Count(); ++i)
            if (Equal(*this->entries_[i], key)) return i;
        return -1;
    }

protected:
    // The stream form of a pool whose entries are one value list each.
    void saveListed(TQmMemoryStream& stream, void (*toList)(const Entry&, TQmValueList&)) const;
    template <typename Pool>
    static std::unique_ptr<Pool> loadListed(TQmMemoryStream& stream, void (*fromList)(const TQmValueList&, Entry&));
};

// Stream form of every pool: the int32 number of entries n, the n entries, then a value list
// with "RC" = n and "RN1".."RNn" = the user counts. Reading builds a fresh pool whose entries keep
// their stream order (the indexes page objects store stay valid); a count that does not match,
// a value out of range or a length past the end of the stream raises EQmReadError.

class TQmBrushList : public TQmValuePool<TQmBrush, BrushesEqual> {
public:
    void SaveToStream(TQmMemoryStream& stream) const;
    static std::unique_ptr<TQmBrushList> LoadFromStream(TQmMemoryStream& stream);
};

class TQmPenList : public TQmValuePool<TQmPen, PensEqual> {
public:
    void SaveToStream(TQmMemoryStream& stream) const;
    static std::unique_ptr<TQmPenList> LoadFromStream(TQmMemoryStream& stream);
};

class TQmFontList : public TQmValuePool<TQmFont, FontsEqual> {
public:
    // Every index must exist, -1 included.
    TQmFont* Items(int index) const
    {
        checkIndex(index);
        return entries_[index].get();
    }
    void SaveToStream(TQmMemoryStream& stream) const;
    static std::unique_ptr<TQmFontList> LoadFromStream(TQmMemoryStream& stream);
};

class TQmGraphicList : public TQmResourceList<TQmGraphic> {
public:
    // When set, a picture equal by content to an entry shares it.
    bool CompareGraphics = true;

    // A copy of a bitmap, JPEG image or metafile; an icon gives none and adds nothing.
    TQmGraphic* Add(const TQmGraphic& picture);
    int IndexOf(const TQmGraphic& picture) const;

    void SaveToStream(TQmMemoryStream& stream) const;
    static std::unique_ptr<TQmGraphicList> LoadFromStream(TQmMemoryStream& stream);
};

class TQmCustomMemoList : public TQmResourceList<TQmMemo> {
public:
    // Asked for each new memo; when it gives none the pool makes a hidden rich edit.
    using TNeedMemoEvent = std::function<std::unique_ptr<TQmMemo>()>;
    TNeedMemoEvent OnNeedMemo;

    // A pooled memo counts one user more; any other is copied into a new memo (memos are never
    // shared by content).
    TQmMemo* Add(const TQmMemo& memo);
    int IndexOf(const TQmMemo* memo) const { return indexOfEntry(memo); }
    std::unique_ptr<TQmMemo> NewMemo() const;

    void SaveToStream(TQmMemoryStream& stream) const;
    static std::unique_ptr<TQmCustomMemoList> LoadFromStream(TQmMemoryStream& stream, TNeedMemoEvent onNeedMemo = {});
};

// The five pools of a document.
class TQmResourceTable {
public:
    TQmBrushList& Brushes() { return brushes_; }
    TQmCustomMemoList& Memos() { return memos_; }
    TQmFontList& Fonts() { return fonts_; }
    TQmPenList& Pens() { return pens_; }
    TQmGraphicList& Graphics() { return graphics_; }

    // Empties brushes, fonts, pens, pictures and memos, entries and counts.
    void Clear();

private:
    TQmBrushList brushes_;
    TQmFontList fonts_;
    TQmPenList pens_;
    TQmGraphicList graphics_;
    TQmCustomMemoList memos_;
};

} // namespace orvik
