#pragma once
// The document behind a preview: its pages in order, everything they share (header and footer,
// margins, printer, the pools of pens, brushes, fonts, pictures and memos, the drawing canvas),
// the current page, an update bracket that tells the owner of bulk changes once, and printing.
#include "print/QmClasses.h"
#include "print/QmHeaderFooter.h"
#include "print/QmMargins.h"
#include "print/QmPrinter.h"
#include "print/QmResource.h"
#include "print/QmTypes.h"

#include <functional>
#include <memory>
#include <vector>

namespace orvik {

class TQmCanvas;
class TQmDrawTarget;
class TQmPageList;
class TQmPrintDevice;

class TQmPage {
public:
    using TNotifyEvent = std::function<void(TQmPage& sender)>;

    // Portrait, 8.26 by 11.69 in, header and footer shown.
    explicit TQmPage(TQmPageList* owner);
    TQmPage(const TQmPage&) = delete;
    TQmPage& operator=(const TQmPage&) = delete;

    TQmBaseObjectList& Objects() { return objects_; }
    const TQmBaseObjectList& Objects() const { return objects_; }
    TQmPageRtfInfo& RtfInfo() { return rtfInfo_; }
    TQmPageList* Owner() const { return owner_; }

    bool ShowHeader = true;
    bool ShowFooter = true;
    // The document points both at its page report.
    TNotifyEvent OnChange;
    TNotifyEvent OnOrientationChange;

    TQmOrientation Orientation() const { return orientation_; }
    // Portrait puts the smaller dimension across, landscape the larger; always reported.
    void SetOrientation(TQmOrientation value);
    TQmPoint Size() const { return size_; } // inches
    TQmPoint GetSize(TQmMeasurement measurement) const;
    void SetSize(long double width, long double height);

    // Index in the document + 1; 0 without one.
    int PageNumber() const;
    // Appended on top.
    TQmBaseObject* AddObject(std::unique_ptr<TQmBaseObject> object);
    void Changed();

    // The whole page with its top-left corner at the target's origin: rich text, objects,
    // header and footer.
    void Draw(TQmDrawTarget& target, int ppiX, int ppiY);
    void DrawRichText(TQmDrawTarget& target, int ppiX, int ppiY, bool wordWrap);
    // The topmost visible object whose bounding box at 600 per inch holds the point; none when
    // nothing is hit.
    TQmVisibleObject* ObjectAtPos(TQmMeasurement measurement, long double x, long double y) const;

private:
    TQmPageList* owner_;
    TQmBaseObjectList objects_;
    TQmOrientation orientation_ = qmPortrait;
    TQmPoint size_{8.26L, 11.69L};
    TQmPageRtfInfo rtfInfo_;
};

class TQmPageList {
public:
    using TNotifyEvent = std::function<void(TQmPageList& sender)>;
    using TPrintProgressEvent = std::function<void(TQmPageList& sender, int printed, int total)>;
    using TNeedRichEditEvent = std::function<std::unique_ptr<TQmMemo>(TQmPageList& sender)>;

    // Prints on the program's printer.
    TQmPageList();
    // Prints on another device (none: no printer installed).
    explicit TQmPageList(std::unique_ptr<TQmPrintDevice> device);
    ~TQmPageList();
    TQmPageList(const TQmPageList&) = delete;
    TQmPageList& operator=(const TQmPageList&) = delete;

    TQmCanvas& Canvas() { return *canvas_; }
    TQmHeader& Header() { return header_; }
    TQmFooter& Footer() { return footer_; }
    TQmMargins& Margins() { return *margins_; }
    TQmPrinter& Printer() { return *printer_; }
    TQmResourceTable& Resources() { return resources_; }

    // Notifications to the owner. Those marked "bracketed" are skipped while an update bracket
    // is open; closing the last bracket sends the page-count and page reports once.
    TNotifyEvent OnClear;
    TNotifyEvent OnHeaderFooterChange;   // bracketed
    TNeedRichEditEvent OnNeedRichEdit;
    TNotifyEvent OnNewPage;
    TNotifyEvent OnOrientationChanged;
    TNotifyEvent OnPageChange;           // bracketed
    TNotifyEvent OnMarginsChange;        // bracketed
    TNotifyEvent OnBeforePageChange;
    TNotifyEvent OnPageCountChange;      // bracketed
    TNotifyEvent OnCurrentPageChange;
    TNotifyEvent OnPaperSizeChange;
    TPrintProgressEvent OnPrintProgress;
    // Just before pages and their objects are freed: whoever holds an object lets it go.
    TNotifyEvent OnFreeObjects;

    int Count() const { return static_cast<int>(pages_.size()); }
    // 1-based; EQmListError outside 1..Count.
    TQmPage& GetPage(int number) const;
    // 1..Count while there are pages, 0 when there are none.
    int CurrentPage() const { return currentPage_; }
    // Numbers outside 1..Count and the current one are ignored.
    void SetCurrentPage(int number);

    TQmPage& AddPage() { return InsertPage(-1); }
    // index -1 appends. The last page becomes current.
    TQmPage& InsertPage(int index);
    // An index outside the pages does nothing; a document never stays empty through deletion.
    void DeletePage(int index);
    // Frees every page; optionally empties the pools; adds one empty page unless noNewPage.
    void ClearDocument(bool noNewPage, bool clearResources);

    void BeginUpdate() { ++updateCount_; }
    void EndUpdate();
    bool IsUpdating() const { return updateCount_ > 0; }

    TQmOrientation Orientation() const { return orientation_; }
    void SetOrientation(TQmOrientation value);
    TQmPaperSize PaperSize() const { return paperSize_; }
    void SetPaperSize(TQmPaperSize value);
    TQmPagesPerSheet PagesPerSheet() const { return pagesPerSheet_; }
    void SetPagesPerSheet(TQmPagesPerSheet value) { pagesPerSheet_ = value; }
    // The size every new page gets, inches.
    TQmPoint PageSize() const { return pageSize_; }
    void UpdatePageSize();

    // Moves the object from an origin onto the page and adds it to the current page; without a
    // page the object is dropped and none returned.
    TQmBaseObject* AddObject(std::unique_ptr<TQmBaseObject> object, TQmCoordsRelative relativeTo);
    // Re-orders an object of the current page; one that cannot move further stays.
    void MoveObject(TQmVisibleObject& object, TQmZOrder move);

    // The header and footer bands of the current page in inches; both fill the same rectangle.
    TQmValueRect& HeaderRect();
    TQmValueRect& FooterRect();

    // The pages in the order listed, as one print job.
    void PrintPages(const std::vector<int>& pages);
    // FromPage to ToPage, counting down when FromPage is the larger.
    void PrintRange(int fromPage, int toPage);

private:
    void wire();
    void pageCountChanged();
    void pageChanged();
    TQmPage& currentPageObject() const { return GetPage(currentPage_); }

    TQmResourceTable resources_;
    std::unique_ptr<TQmCanvas> canvas_;
    TQmFooter footer_;
    TQmHeader header_;
    std::unique_ptr<TQmPrinter> printer_;
    std::unique_ptr<TQmMargins> margins_;
    TQmValueRect workRect_;
    std::vector<std::unique_ptr<TQmPage>> pages_;
    int currentPage_ = 0;
    int updateCount_ = 0;
    TQmOrientation orientation_ = qmPortrait;
    TQmPagesPerSheet pagesPerSheet_ = qmOnePage;
    TQmPaperSize paperSize_ = TQmPaperSize::A4;
    TQmPoint pageSize_{0, 0};
};

} // namespace orvik
