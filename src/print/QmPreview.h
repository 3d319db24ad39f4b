#pragma once
// The preview control: it owns one document, shows its current page on a sheet of paper at a
// zoom inside a scrolling area, moves between pages, prints, and tells attached navigators of
// every change. A report draws into its Canvas between BeginUpdate and EndUpdate.
#include "print/QmComponents.h"
#include "print/QmPageList.h"
#include "print/QmPaperImage.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace orvik {

class TQmCanvas;
class TQmPrintDevice;

// What a preview tells its navigators.
enum TQmPreviewMessage : int {
    QM_PAGESPERSHEET = 7034,
    QM_PAGEAPPEARANCE = 7035,
    QM_ORIENTATION = 7036,
    QM_ZOOMCHANGED = 7037,
    QM_PAGECONTENT = 7038,
    QM_PAGECOUNT = 7039,
    QM_PRINTERCHANGED = 7042,
    QM_BEGINUPDATE = 7043,
    QM_ENDUPDATE = 7044,
    QM_PAPERSIZE = 7045,
    QM_PAGECHANGED = 7047,
};

class TQmPreview;

// A control that follows a preview (the page navigator).
class TQmPreviewObserver {
public:
    virtual ~TQmPreviewObserver() = default;
    // Delivered at once, before the operation that caused it returns.
    virtual void PreviewMessage(TQmPreviewMessage message) = 0;
    // The preview is being destroyed: it must not be used any more.
    virtual void PreviewDestroyed() = 0;
};

class TQmPreview : public TQmScrollingWinControl {
public:
    using TNotifyEvent = std::function<void(TQmPreview& sender)>;
    using TDrawHeaderFooterEvent = std::function<void(TQmPreview& sender, TQmValueRect& rect, TQmCanvas& canvas)>;
    using TMouseEvent = std::function<void(TQmPreview& sender, QMouseEvent& event)>;
    using TPageMouseEvent = std::function<void(TQmPreview& sender, Qt::MouseButton button,
                                               Qt::KeyboardModifiers shift, TQmValuePoint& point)>;
    using TPageMouseMoveEvent =
        std::function<void(TQmPreview& sender, Qt::KeyboardModifiers shift, TQmValuePoint& point)>;
    using TObjectMouseEvent = std::function<void(TQmPreview& sender, Qt::MouseButton button,
                                                 Qt::KeyboardModifiers shift, TQmValuePoint& point,
                                                 TQmVisibleObject& object)>;
    using TPageDragOverEvent =
        std::function<void(TQmPreview& sender, QObject* source, TQmValuePoint& point, bool& accept)>;
    using TPageDragDropEvent = std::function<void(TQmPreview& sender, QObject* source, TQmValuePoint& point)>;
    using TPrintProgressEvent = std::function<void(TQmPreview& sender, int printed, int total)>;
    using TNeedRichEditEvent = std::function<std::unique_ptr<TQmMemo>(TQmPreview& sender)>;
    using TWheelEvent = std::function<void(TQmPreview& sender, int delta)>;

    // Prints on the program's printer.
    explicit TQmPreview(QWidget* parent = nullptr);
    // Prints on another device (none: no printer installed).
    explicit TQmPreview(std::unique_ptr<TQmPrintDevice> device, QWidget* parent = nullptr);
    ~TQmPreview() override;

    std::string ClassName() const override { return "TQmPreview"; }

    TQmPageList& Document() { return *document_; }
    TQmCanvas& Canvas() { return document_->Canvas(); }
    TQmHeader& Header() { return document_->Header(); }
    TQmFooter& Footer() { return document_->Footer(); }
    TQmMargins& Margins() { return document_->Margins(); }
    TQmPrinter& QmPrinter() { return document_->Printer(); }
    TQmPageGrid& PageGrid() { return pageGrid_; }
    TQmShadow& Shadow() { return shadow_; }
    TQmPaperImage& PaperImage() { return *paper_; }

    TNotifyEvent AfterPrint;
    TNotifyEvent BeforePrint;
    TNotifyEvent OnAbortPrint;
    TNotifyEvent OnClear;
    // After each new page, with the header or footer band of the current page.
    TDrawHeaderFooterEvent OnDrawHeader;
    TDrawHeaderFooterEvent OnDrawFooter;
    TNotifyEvent OnMouseEnter;
    TNotifyEvent OnMouseLeave;
    TWheelEvent OnMouseWheel;
    TWheelEvent OnMouseWheelUp;
    TWheelEvent OnMouseWheelDown;
    TMouseEvent OnMouseDown;
    TMouseEvent OnMouseMove;
    TMouseEvent OnMouseUp;
    TNeedRichEditEvent OnNeedRichEdit;
    TNotifyEvent OnNewPage;
    TObjectMouseEvent OnObjectMouseDown;
    TNotifyEvent OnOrientationChanged;
    TNotifyEvent OnPageChanged;
    TPageDragDropEvent OnPageDragDrop;
    TPageDragOverEvent OnPageDragOver;
    TPageMouseEvent OnPageMouseDown;
    TPageMouseEvent OnPageMouseUp;
    TPageMouseMoveEvent OnPageMouseMove;
    TPrintProgressEvent OnPrintProgress;

    // The new-page reaction for page 1, for handlers assigned after construction.
    void Loaded();

    TQmPage& NewPage();
    // Forgets the selection; every page and pool entry goes, a fresh page 1 comes.
    void Clear();
    void DeletePage(int index);
    void DeleteCurrentPage() { DeletePage(CurrentPage() - 1); }
    int CurrentPage() const { return document_->CurrentPage(); }
    int PageCount() const { return document_->Count(); }
    TQmPage& CurrentPageObject() { return document_->GetPage(CurrentPage()); }
    TQmValueRect& HeaderRect() { return document_->HeaderRect(); }
    TQmValueRect& FooterRect() { return document_->FooterRect(); }
    long double PageWidth(TQmMeasurement measurement);
    long double PageHeight(TQmMeasurement measurement);
    TQmPoint PaperDimensions(TQmMeasurement measurement) const;
    TQmVisibleObject* ObjectAtPos(TQmMeasurement measurement, long double x, long double y);

    void BeginUpdate();
    void EndUpdate();
    bool IsUpdating() const { return document_->IsUpdating(); }

    void FirstPage() { document_->SetCurrentPage(1); }
    void PrevPage() { document_->SetCurrentPage(CurrentPage() - 1); }
    void NextPage() { document_->SetCurrentPage(CurrentPage() + 1); }
    void LastPage() { document_->SetCurrentPage(PageCount()); }

    int Zoom() const { return paper_->Zoom(); }
    // Clamped to MinZoom .. MaxZoom; the view keeps its relative scroll positions.
    void SetZoom(int value);
    void ZoomIn();
    void ZoomOut();
    void FitWidth();
    void FitHeight();
    void FitWholePage();
    int MinZoom() const { return minZoom_; }
    int MaxZoom() const { return maxZoom_; }
    void SetMinZoom(int value);
    void SetMaxZoom(int value);
    int ZoomIncrement = 10;
    TQmZoomStyle ZoomStyle = qmVariableZoom;

    int Gutter() const { return paper_->Gutters().Left; }
    void SetGutter(int value);
    TQmOrientation Orientation() const { return document_->Orientation(); }
    void SetOrientation(TQmOrientation value);
    TQmPagesPerSheet PagesPerSheet() const { return document_->PagesPerSheet(); }
    void SetPagesPerSheet(TQmPagesPerSheet value);
    TQmPaperSize PaperSize() const { return document_->PaperSize(); }
    void SetPaperSize(TQmPaperSize value) { document_->SetPaperSize(value); }

    void Print() { PrintRange(1, PageCount()); }
    void PrintCurrentPage() { document_->PrintRange(CurrentPage(), CurrentPage()); }
    // One job, the navigators disabled while it runs (also when it fails).
    void PrintRange(int fromPage, int toPage);

    void AttachNavigator(TQmPreviewObserver* navigator);
    void DetachNavigator(TQmPreviewObserver* navigator);

    bool ShowSelection = true;
    TQmVisibleObject* SelectedObject() const { return selected_; }
    void SetSelectedObject(TQmVisibleObject* object);
    // The selected object is being dragged with the mouse.
    bool Dragging() const { return dragging_; }

    // The margins and their two pens as stored with a form: four lengths in twips, then both pens
    // as "colour,width,style,mode". Reading takes what the text holds and keeps the rest.
    std::string MarginValues() const;
    void SetMarginValues(const std::string& text);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    void construct();
    void wireDocument();
    void wirePaper();
    void notifyNavigators(TQmPreviewMessage message);
    void updateScrollRanges();
    void placePaper();
    void showCurrentPage();
    void newPageReaction();
    void forgetSelection();
    int fitZoom(bool width, bool height) const;
    QScrollBar* targetBar() const;
    TQmIntRect selectionRect() const;
    void drawOverlays(TQmDrawTarget& target);
    void pressed(QMouseEvent& event);
    void moved(QMouseEvent& event);
    void released(QMouseEvent& event);

    std::unique_ptr<TQmPageList> document_;
    TQmPaperImage* paper_ = nullptr; // a child of the viewport
    TQmPageGrid pageGrid_;
    TQmShadow shadow_;
    std::vector<TQmPreviewObserver*> navigators_;
    TQmDrawPen selectionPen_;
    int minZoom_ = 5;
    int maxZoom_ = 400;
    TQmVisibleObject* selected_ = nullptr;
    QPoint pressPoint_;
    bool panning_ = false;
    QPoint panStart_;
    QPoint panScrollStart_;
    bool dragging_ = false;
    TQmPoint dragStart_;
    TQmPoint dragLast_;
};

} // namespace orvik
