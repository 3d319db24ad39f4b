#pragma once
// Shared classes of the pages: the bases of every page object, the list of a page's objects and
// the rich-text range a page shows. A page object keeps its geometry in inches, points to pooled
// pens, brushes and fonts of the document's resource table and draws itself at the resolution of
// whatever it is drawn on.
#include "print/QmResource.h"
#include "print/QmTypes.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace orvik {

class TQmDrawTarget;
class TQmMemo;
class TQmMemoryStream;
class TQmResourceTable;
class TQmValueList;

// Which part of which pooled memo a page shows and where. The range runs from FirstChar up to,
// not including, LastChar; -1 runs to the end of the text.
class TQmPageRtfInfo {
public:
    explicit TQmPageRtfInfo(TQmResourceTable* resourceTable) : ResourceTable(resourceTable) {}
    TQmPageRtfInfo(const TQmPageRtfInfo&) = delete;
    TQmPageRtfInfo& operator=(const TQmPageRtfInfo&) = delete;

    int FirstChar = 0;
    int LastChar = 0;
    TQmValueRect Rect; // inches on the page
    TQmMemo* RichEdit = nullptr; // none: the page shows no rich text
    TQmResourceTable* ResourceTable;
    // Without it lines do not break.
    bool WordWrap = false;
};

// The kind codes a stored page object starts with.
enum TQmObjectID : int {
    qmTextObjectID = 0,
    qmLineObjectID = 1,
    qmRectangleShapeID = 2,
    qmGraphicObjectID = 13,
    qmTextBoxObjectID = 14,
};

// Where and for what a page is being drawn.
struct TQmDrawInfo {
    int PageNumber = 0; // 1-based
    int PpiX = 0;
    int PpiY = 0;
    int PageCount = 0;
};

// One pooled pen, brush or font of an object, and the editable copy it is changed through.
// The object owns one user of its entry.
template <typename Entry, typename Pool>
class TQmPooledEntry {
public:
    TQmPooledEntry(Pool& pool, std::function<void()> changed) : pool_(pool), changed_(std::move(changed)) {}
    TQmPooledEntry(const TQmPooledEntry&) = delete;
    TQmPooledEntry& operator=(const TQmPooledEntry&) = delete;

    Entry* Get() const { return entry_; }

    // entry was taken from the pool for this object (one user counted). It replaces the
    // entry held, whose user is given back, and the owner is told.
    void Set(Entry* entry)
    {
        if (entry == entry_) {
            if (entry) pool_.Release(entry);
            return;
        }
        Entry* old = entry_;
        entry_ = entry;
        if (!old) return;
        pool_.Release(old);
        changed_();
    }

    // A copy of the entry: any change reported by it pools the new values in place of the entry.
    Entry& Edit()
    {
        if (!copy_) copy_ = std::make_unique<Entry>();
        copy_->OnChange = nullptr;
        if (entry_) copy_->Assign(*entry_);
        copy_->OnChange = [this](Entry&) { repool(); };
        return *copy_;
    }

    // The entry at a stored pool index, without counting a user (the pool's stream holds the counts).
    void SelectIndex(int index) { entry_ = pool_.Items(index); }
    int Index() const { return entry_ ? pool_.IndexOf(*entry_) : -1; }

private:
    void repool()
    {
        Entry* fresh = pool_.Add(*copy_);
        if (entry_) pool_.Release(entry_);
        entry_ = fresh;
        changed_();
    }

    Pool& pool_;
    std::function<void()> changed_;
    Entry* entry_ = nullptr;
    std::unique_ptr<Entry> copy_;
};

class TQmBaseObject {
public:
    using TChangeEvent = std::function<void(TQmBaseObject& sender)>;

    explicit TQmBaseObject(TQmResourceTable& resourceTable) : resourceTable_(resourceTable) {}
    virtual ~TQmBaseObject() = default;
    TQmBaseObject(const TQmBaseObject&) = delete;
    TQmBaseObject& operator=(const TQmBaseObject&) = delete;

    virtual TQmObjectID GetObjectID() const = 0;
    TQmObjectID ObjectID() const { return GetObjectID(); }
    TQmResourceTable& ResourceTable() const { return resourceTable_; }

    // Drawn on the printer only when set.
    bool Printable = true;
    // Free for the user interface.
    int UITag = -1;
    // While set, changes are not reported.
    bool Updating = false;
    // Set by the list that holds the object.
    TChangeEvent OnChange;

    void Changed();
    // The page's drawing entry: skips an object that is not printable on the printer.
    void DrawTo(TQmDrawTarget& target, const TQmDrawInfo& info);
    virtual void Draw(TQmDrawTarget& target, const TQmDrawInfo& info);
    virtual void Offset(TQmMeasurement measurement, long double dX, long double dY);

    virtual void LoadFromValueList(const TQmValueList& list);
    virtual void SaveToValueList(TQmValueList& list) const;
    // The kind code as int32, then the value list.
    void SaveToStream(TQmMemoryStream& stream) const;
    // One value list (the reader has taken the kind code already).
    void LoadFromStream(TQmMemoryStream& stream);

private:
    TQmResourceTable& resourceTable_;
};

// Orders of OnZOrder: to the front, one step up, one step down, to the back.
enum TQmZOrder : int { qmBringToFront, qmMoveForward, qmMoveBackward, qmSendToBack };

class TQmVisibleObject : public TQmBaseObject {
public:
    using TZOrderEvent = std::function<void(TQmVisibleObject& object, TQmZOrder order)>;

    using TQmBaseObject::TQmBaseObject;

    // Set by the document the object is added to.
    TZOrderEvent OnZOrder;
    bool Visible = true;

    // The corners of what the object covers, in pixels of the resolution in info.
    virtual TQmPolygon GetBoundingPolygon(const TQmDrawInfo& info) const;
};

class TQmOutlineShape : public TQmVisibleObject {
public:
    explicit TQmOutlineShape(TQmResourceTable& resourceTable);

    TQmPen* Pen() const { return pen_.Get(); }
    void SetPen(TQmPen* entry) { pen_.Set(entry); }
    TQmPen& EditPen() { return pen_.Edit(); }

    void Draw(TQmDrawTarget& target, const TQmDrawInfo& info) override;
    void LoadFromValueList(const TQmValueList& list) override;
    void SaveToValueList(TQmValueList& list) const override;

private:
    TQmPooledEntry<TQmPen, TQmPenList> pen_;
};

class TQmSolidShape : public TQmOutlineShape {
public:
    explicit TQmSolidShape(TQmResourceTable& resourceTable);

    TQmBrush* Brush() const { return brush_.Get(); }
    void SetBrush(TQmBrush* entry) { brush_.Set(entry); }
    TQmBrush& EditBrush() { return brush_.Edit(); }

    void Draw(TQmDrawTarget& target, const TQmDrawInfo& info) override;
    void LoadFromValueList(const TQmValueList& list) override;
    void SaveToValueList(TQmValueList& list) const override;

private:
    TQmPooledEntry<TQmBrush, TQmBrushList> brush_;
};

// Corners of a shape; for a line its two ends, for a text its anchor (X1, Y1).
enum TQmCorner : int { qmX1, qmY1, qmX2, qmY2 };

class TQmBaseSolidShape : public TQmSolidShape {
public:
    using TQmSolidShape::TQmSolidShape;

    long double GetCorner(TQmCorner corner, TQmMeasurement measurement) const;
    // Neither reports a change.
    void SetCorner(TQmCorner corner, TQmMeasurement measurement, long double value);
    void SetRect(TQmMeasurement measurement, const TQmRect& rect);
    TQmRect Rect() const { return {x1_, y1_, x2_, y2_}; } // inches
    // The corners at a resolution, each rounded to the nearest pixel.
    TQmIntRect DeviceRect(int ppiX, int ppiY) const;

    // Both corners, reported.
    void Offset(TQmMeasurement measurement, long double dX, long double dY) override;
    // The corners, whichever way round they were given.
    TQmPolygon GetBoundingPolygon(const TQmDrawInfo& info) const override;

protected:
    long double x1_ = 0;
    long double y1_ = 0;
    long double x2_ = 0;
    long double y2_ = 0;
};

// Stores its corners as one rectangle.
class TQmSimpleSolidShape : public TQmBaseSolidShape {
public:
    using TQmBaseSolidShape::TQmBaseSolidShape;

    void LoadFromValueList(const TQmValueList& list) override;
    void SaveToValueList(TQmValueList& list) const override;
};

class TQmBaseTextObject : public TQmBaseSolidShape {
public:
    explicit TQmBaseTextObject(TQmResourceTable& resourceTable);

    const std::string& Text() const { return text_; }
    void SetText(const std::string& text);
    // Inches; (-1, -1, -1, -1) is no clip.
    const TQmRect& ClipRect() const { return clipRect_; }
    void SetClipRect(TQmMeasurement measurement, const TQmRect& rect);

    TQmFont* Font() const { return font_.Get(); }
    void SetFont(TQmFont* entry) { font_.Set(entry); }
    TQmFont& EditFont() { return font_.Edit(); }

    void Draw(TQmDrawTarget& target, const TQmDrawInfo& info) override;
    void LoadFromValueList(const TQmValueList& list) override;
    void SaveToValueList(TQmValueList& list) const override;

private:
    std::string text_;
    TQmRect clipRect_{-1, -1, -1, -1};
    TQmPooledEntry<TQmFont, TQmFontList> font_;
};

// The objects of one page in drawing order (the first drawn first, the last on top); owns them.
class TQmBaseObjectList {
public:
    using TChangeEvent = std::function<void(TQmBaseObjectList& sender)>;

    TQmBaseObjectList() = default;
    TQmBaseObjectList(const TQmBaseObjectList&) = delete;
    TQmBaseObjectList& operator=(const TQmBaseObjectList&) = delete;

    TChangeEvent OnChange;

    int Count() const { return static_cast<int>(objects_.size()); }
    TQmBaseObject* Items(int index) const;
    int IndexOf(const TQmBaseObject* object) const;

    TQmBaseObject* Add(std::unique_ptr<TQmBaseObject> object);
    // At index clamped to 0 .. Count.
    TQmBaseObject* Insert(int index, std::unique_ptr<TQmBaseObject> object);
    // Puts the object at index from to index to (both within the list); reports nothing.
    void Move(int from, int to);
    void Changed();

private:
    std::vector<std::unique_ptr<TQmBaseObject>> objects_;
};

} // namespace orvik
