#include "print/QmPageList.h"

#include "print/QmCanvas.h"
#include "print/QmDrawTarget.h"
#include "print/QmErrors.h"
#include "print/QmFuncs.h"
#include "print/QmRtfFuncs.h"
#include "print/QmSystemPrintDevice.h"

#include <algorithm>
#include <cstdlib>

namespace orvik {

TQmPage::TQmPage(TQmPageList* owner) : owner_(owner), rtfInfo_(owner ? &owner->Resources() : nullptr)
{
    objects_.OnChange = [this](TQmBaseObjectList&) { Changed(); };
}

void TQmPage::SetOrientation(TQmOrientation value)
{
    const long double small = MinExtended(size_.X, size_.Y);
    const long double large = MaxExtended(size_.X, size_.Y);
    size_ = value == qmPortrait ? TQmPoint{small, large} : TQmPoint{large, small};
    orientation_ = value;
    if (OnOrientationChange) OnOrientationChange(*this);
}

TQmPoint TQmPage::GetSize(TQmMeasurement measurement) const { return ConvertPoint(size_, qmInches, measurement); }

void TQmPage::SetSize(long double width, long double height)
{
    size_ = {width, height};
    Changed();
}

int TQmPage::PageNumber() const
{
    if (!owner_) return 0;
    for (int number = 1; number <= owner_->Count(); ++number)
        if (&owner_->GetPage(number) == this) return number;
    return 0;
}

TQmBaseObject* TQmPage::AddObject(std::unique_ptr<TQmBaseObject> object) { return objects_.Add(std::move(object)); }

void TQmPage::Changed()
{
    if (OnChange) OnChange(*this);
}

void TQmPage::Draw(TQmDrawTarget& target, int ppiX, int ppiY)
{
    DrawRichText(target, ppiX, ppiY, rtfInfo_.WordWrap);
    const int pageCount = owner_ ? owner_->Count() : 0;
    const TQmDrawInfo info{PageNumber(), ppiX, ppiY, pageCount};
    for (int i = 0; i < objects_.Count(); ++i) objects_.Items(i)->DrawTo(target, info);
    if (!owner_) return;
    if (ShowHeader) owner_->Header().Draw(target, owner_->Margins(), size_, ppiX, ppiY, info.PageNumber, pageCount);
    if (ShowFooter) owner_->Footer().Draw(target, owner_->Margins(), size_, ppiX, ppiY, info.PageNumber, pageCount);
}

void TQmPage::DrawRichText(TQmDrawTarget& target, int ppiX, int ppiY, bool wordWrap)
{
    if (!rtfInfo_.RichEdit) return;
    DrawRtf(target, *rtfInfo_.RichEdit, rtfInfo_.FirstChar, rtfInfo_.LastChar, rtfInfo_.Rect.AsQmRect(), ppiX, ppiY,
            wordWrap);
}

TQmVisibleObject* TQmPage::ObjectAtPos(TQmMeasurement measurement, long double x, long double y) const
{
    constexpr int HitResolution = 600;
    const TQmPoint inches = ConvertPoint({x, y}, measurement, qmInches);
    const int px = static_cast<int>(QmRound(inches.X * HitResolution));
    const int py = static_cast<int>(QmRound(inches.Y * HitResolution));
    const TQmDrawInfo info{PageNumber(), HitResolution, HitResolution, owner_ ? owner_->Count() : 0};
    TQmVisibleObject* hit = nullptr;
    for (int i = 0; i < objects_.Count(); ++i) {
        auto* object = dynamic_cast<TQmVisibleObject*>(objects_.Items(i));
        if (!object) continue;
        const TQmIntRect box = PolygonToRect(object->GetBoundingPolygon(info));
        // Left and top edges inside, right and bottom outside.
        if (px >= box.Left && px < box.Right && py >= box.Top && py < box.Bottom) hit = object;
    }
    return hit;
}

TQmPageList::TQmPageList() : TQmPageList(std::make_unique<TQmSystemPrintDevice>()) {}

TQmPageList::TQmPageList(std::unique_ptr<TQmPrintDevice> device)
    : canvas_(std::make_unique<TQmCanvas>(*this)),
      printer_(std::make_unique<TQmPrinter>(std::move(device))),
      margins_(std::make_unique<TQmMargins>(printer_.get()))
{
    wire();
}

TQmPageList::~TQmPageList() = default;

void TQmPageList::wire()
{
    header_.OnChange = [this](TQmHeaderFooter&) {
        if (!IsUpdating() && OnHeaderFooterChange) OnHeaderFooterChange(*this);
    };
    footer_.OnChange = header_.OnChange;
    margins_->OnChange = [this](TQmMargins&) {
        if (!IsUpdating() && OnMarginsChange) OnMarginsChange(*this);
    };
    resources_.Memos().OnNeedMemo = [this]() -> std::unique_ptr<TQmMemo> {
        return OnNeedRichEdit ? OnNeedRichEdit(*this) : nullptr;
    };
}

void TQmPageList::pageCountChanged()
{
    if (!IsUpdating() && OnPageCountChange) OnPageCountChange(*this);
}

void TQmPageList::pageChanged()
{
    if (!IsUpdating() && OnPageChange) OnPageChange(*this);
}

TQmPage& TQmPageList::GetPage(int number) const
{
    if (number < 1 || number > Count()) throw EQmListError(number - 1);
    return *pages_[number - 1];
}

void TQmPageList::SetCurrentPage(int number)
{
    if (number == currentPage_ || number < 1 || number > Count()) return;
    if (OnBeforePageChange) OnBeforePageChange(*this);
    currentPage_ = number;
    if (OnCurrentPageChange) OnCurrentPageChange(*this);
}

TQmPage& TQmPageList::InsertPage(int index)
{
    auto page = std::make_unique<TQmPage>(this);
    page->SetOrientation(orientation_);
    UpdatePageSize();
    page->SetSize(pageSize_.X, pageSize_.Y);
    page->OnChange = [this](TQmPage&) { pageChanged(); };
    page->OnOrientationChange = page->OnChange;
    TQmPage& inserted = *page;
    if (index < 0 || index > Count()) index = Count();
    pages_.insert(pages_.begin() + index, std::move(page));
    pageCountChanged();
    pageChanged();
    SetCurrentPage(Count());
    if (OnNewPage) OnNewPage(*this);
    return inserted;
}

void TQmPageList::DeletePage(int index)
{
    if (index < 0 || index >= Count()) return;
    if (OnFreeObjects) OnFreeObjects(*this);
    pages_.erase(pages_.begin() + index);
    // The page that was current stays current; when it was the one deleted, the page that took
    // its place does, or the new last page.
    if (index < currentPage_ - 1) --currentPage_;
    currentPage_ = std::min(currentPage_, Count());
    if (Count() == 0) {
        currentPage_ = 1;
        AddPage();
    }
    pageCountChanged();
    pageChanged();
}

void TQmPageList::ClearDocument(bool noNewPage, bool clearResources)
{
    if (OnFreeObjects) OnFreeObjects(*this);
    pages_.clear();
    // Without pages there is no current page, and drawing adds nothing until a page exists.
    currentPage_ = noNewPage ? 0 : 1;
    if (clearResources) resources_.Clear();
    if (!noNewPage) AddPage();
    if (OnClear) OnClear(*this);
}

void TQmPageList::EndUpdate()
{
    if (updateCount_ == 0) return;
    if (--updateCount_ > 0) return;
    pageCountChanged();
    pageChanged();
}

void TQmPageList::UpdatePageSize()
{
    if (paperSize_ == TQmPaperSize::Custom) return;
    const TQmPoint paper = GetPaperSize(paperSize_);
    pageSize_ = orientation_ == qmLandscape ? TQmPoint{paper.Y, paper.X} : paper;
}

void TQmPageList::SetOrientation(TQmOrientation value)
{
    BeginUpdate();
    for (auto& page : pages_) page->SetOrientation(value);
    orientation_ = value;
    // A document without pages takes the size of its paper in the new orientation.
    if (pages_.empty()) UpdatePageSize();
    else pageSize_ = pages_.front()->Size();
    EndUpdate();
    if (OnOrientationChanged) OnOrientationChanged(*this);
}

void TQmPageList::SetPaperSize(TQmPaperSize value)
{
    if (value == paperSize_) return;
    BeginUpdate();
    paperSize_ = value;
    UpdatePageSize();
    for (auto& page : pages_) page->SetSize(pageSize_.X, pageSize_.Y);
    EndUpdate();
    if (OnPaperSizeChange) OnPaperSizeChange(*this);
}

TQmBaseObject* TQmPageList::AddObject(std::unique_ptr<TQmBaseObject> object, TQmCoordsRelative relativeTo)
{
    if (Count() == 0) return nullptr;
    TQmPoint offset{0, 0};
    switch (relativeTo) {
    case qmFromPage: break;
    case qmFromPrinterMargins: {
        const TQmRect unprintable = printer_->Info().PrinterMarginsInches(orientation_);
        offset = {unprintable.Left, unprintable.Top};
        break;
    }
    case qmFromUserMargins: offset = {margins_->Left().AsInches(), margins_->Top().AsInches()}; break;
    case qmFromHeaderLine:
        offset = {margins_->Left().AsInches(), margins_->Top().AsInches() + header_.Height(qmInches)};
        break;
    }
    if (relativeTo != qmFromPage) object->Offset(qmInches, offset.X, offset.Y);
    TQmBaseObject* added = currentPageObject().AddObject(std::move(object));
    if (auto* visible = dynamic_cast<TQmVisibleObject*>(added))
        visible->OnZOrder = [this](TQmVisibleObject& o, TQmZOrder move) { MoveObject(o, move); };
    return added;
}

void TQmPageList::MoveObject(TQmVisibleObject& object, TQmZOrder move)
{
    if (Count() == 0) return;
    TQmBaseObjectList& objects = currentPageObject().Objects();
    const int index = objects.IndexOf(&object);
    if (index < 0) return;
    int target = index;
    switch (move) {
    case qmBringToFront: target = objects.Count() - 1; break;
    case qmMoveForward: target = std::min(index + 1, objects.Count() - 1); break;
    case qmMoveBackward: target = std::max(index - 1, 0); break;
    case qmSendToBack: target = 0; break;
    }
    objects.Move(index, target);
    currentPageObject().Changed();
}

TQmValueRect& TQmPageList::HeaderRect()
{
    const TQmPoint size = currentPageObject().Size();
    const TQmMargins& m = *margins_;
    workRect_.SetQmRect({m.Left().AsInches(), m.Top().AsInches(), size.X - m.Right().AsInches(),
                         header_.Height(qmInches) + m.Top().AsInches()});
    return workRect_;
}

TQmValueRect& TQmPageList::FooterRect()
{
    const TQmPoint size = currentPageObject().Size();
    const TQmMargins& m = *margins_;
    const long double bottom = size.Y - m.Bottom().AsInches();
    workRect_.SetQmRect({m.Left().AsInches(), bottom - footer_.Height(qmInches), size.X - m.Right().AsInches(), bottom});
    return workRect_;
}

void TQmPageList::PrintPages(const std::vector<int>& pages)
{
    if (pages.empty()) return;
    for (int number : pages) GetPage(number);
    TQmPrinter& printer = *printer_;
    printer.SetOrientation(GetPage(pages.front()).Orientation());
    printer.SetPagesPerSheet(pagesPerSheet_);
    printer.SetPaperSize(paperSize_);
    TQmPrintJob job(printer);
    if (printer.Aborted() || !printer.Printing()) return;
    const int total = static_cast<int>(pages.size());
    for (int k = 0; k < total; ++k) {
        TQmPage& page = GetPage(pages[k]);
        const int dx = printer.Info().ResolutionX();
        const int dy = printer.Info().ResolutionY();
        const TQmPoint size = page.Size();
        TQmIntRect clip{0, 0, static_cast<int>(QmRound(size.X * dx)), static_cast<int>(QmRound(size.Y * dy))};
        if (margins_->ClipMargins())
            clip = {margins_->Left().AsPixels(dx), margins_->Top().AsPixels(dy),
                    static_cast<int>(QmRound((size.X - margins_->Right().AsInches()) * dx)),
                    static_cast<int>(QmRound((size.Y - margins_->Bottom().AsInches()) * dy))};
        TQmDrawTarget& canvas = printer.Canvas();
        canvas.IntersectClipRect(clip);
        page.Draw(canvas, dx, dy);
        if (k + 1 < total) {
            printer.SetOrientation(GetPage(pages[k + 1]).Orientation());
            printer.NewPage();
        }
        if (OnPrintProgress) OnPrintProgress(*this, k + 1, total);
        if (printer.Aborted()) return;
    }
    job.Finish();
}

void TQmPageList::PrintRange(int fromPage, int toPage)
{
    std::vector<int> pages;
    const int step = fromPage <= toPage ? 1 : -1;
    for (int number = fromPage;; number += step) {
        pages.push_back(number);
        if (number == toPage) break;
    }
    PrintPages(pages);
}

} // namespace orvik
