#include "print/QmPreview.h"
#include "print/QmErrors.h"

#include "print/QmCanvas.h"
#include "print/QmConst.h"
#include "print/QmDrawTarget.h"
#include "print/QmFuncs.h"
#include "print/QmResource.h"
#include "print/QmSystemPrintDevice.h"

#include "platform/base/Numbers.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <QWheelEvent>

#include <algorithm>
#include <array>

namespace orvik {
namespace {

// The zoom steps of the variable zoom, per cent.
constexpr std::array<int, 15> ZoomSteps{7, 10, 14, 20, 30, 45, 60, 80, 120, 170, 250, 350, 500, 650, 800};

// Room kept beside the sheet when fitting it, pixels.
constexpr int FitAllowance = 20;

} // namespace

TQmPreview::TQmPreview(QWidget* parent) : TQmPreview(std::make_unique<TQmSystemPrintDevice>(), parent) {}

TQmPreview::TQmPreview(std::unique_ptr<TQmPrintDevice> device, QWidget* parent)
    : TQmScrollingWinControl(parent), document_(std::make_unique<TQmPageList>(std::move(device)))
{
    paper_ = new TQmPaperImage(viewport());
    resize(240, 300);
    selectionPen_.SetWidth(1);
    selectionPen_.SetColor(QmColorRed);
    paper_->SetShadow(&shadow_);
    paper_->SetMargins(&document_->Margins());
    paper_->SetPageGrid(&pageGrid_);
    setFocusPolicy(Qt::StrongFocus);

    document_->OnNeedRichEdit = [this](TQmPageList&) -> std::unique_ptr<TQmMemo> {
        return OnNeedRichEdit ? OnNeedRichEdit(*this) : nullptr;
    };
    document_->OnNewPage = [this](TQmPageList&) { newPageReaction(); };
    wirePaper();
    document_->AddPage();
    paper_->SetPage(&document_->GetPage(1));
    wireDocument();
    updateScrollRanges();
}

TQmPreview::~TQmPreview()
{
    const std::vector<TQmPreviewObserver*> navigators = navigators_;
    navigators_.clear();
    for (TQmPreviewObserver* navigator : navigators) navigator->PreviewDestroyed();
}

void TQmPreview::wireDocument()
{
    TQmPageList& doc = *document_;
    doc.OnClear = [this](TQmPageList&) {
        if (OnClear) OnClear(*this);
    };
    doc.OnHeaderFooterChange = [this](TQmPageList&) {
        paper_->update();
        notifyNavigators(QM_PAGEAPPEARANCE);
    };
    doc.OnMarginsChange = doc.OnHeaderFooterChange;
    doc.OnOrientationChanged = [this](TQmPageList&) {
        notifyNavigators(QM_ORIENTATION);
        paper_->update();
        if (OnOrientationChanged) OnOrientationChanged(*this);
    };
    doc.OnPageChange = [this](TQmPageList&) {
        showCurrentPage();
        updateScrollRanges();
        notifyNavigators(QM_PAGECONTENT);
    };
    doc.OnPageCountChange = [this](TQmPageList&) { notifyNavigators(QM_PAGECOUNT); };
    doc.OnCurrentPageChange = [this](TQmPageList&) {
        showCurrentPage();
        forgetSelection();
        if (OnPageChanged) OnPageChanged(*this);
        notifyNavigators(QM_PAGECHANGED);
    };
    doc.OnPaperSizeChange = [this](TQmPageList&) {
        showCurrentPage();
        notifyNavigators(QM_PAPERSIZE);
    };
    doc.OnPrintProgress = [this](TQmPageList&, int printed, int total) {
        if (OnPrintProgress) OnPrintProgress(*this, printed, total);
    };
    // Objects about to be freed are no longer selected or dragged.
    doc.OnFreeObjects = [this](TQmPageList&) { forgetSelection(); };

    TQmPrinter& printer = doc.Printer();
    printer.BeforePrint = [this] {
        if (BeforePrint) BeforePrint(*this);
    };
    printer.AfterPrint = [this] {
        if (AfterPrint) AfterPrint(*this);
    };
    printer.OnAbortPrint = [this] {
        if (OnAbortPrint) OnAbortPrint(*this);
    };
    printer.OnChangePrinter = [this] {
        notifyNavigators(QM_PRINTERCHANGED);
        paper_->update();
    };
}

void TQmPreview::wirePaper()
{
    TQmPaperImage& paper = *paper_;
    paper.OnMouseEnter = [this] {
        if (OnMouseEnter) OnMouseEnter(*this);
    };
    paper.OnMouseLeave = [this] {
        panning_ = false;
        paper_->unsetCursor();
        if (OnMouseLeave) OnMouseLeave(*this);
    };
    paper.OnMouseDown = [this](QMouseEvent& event) { pressed(event); };
    paper.OnMouseMove = [this](QMouseEvent& event) { moved(event); };
    paper.OnMouseUp = [this](QMouseEvent& event) { released(event); };
    paper.OnPageMouseDown = [this](Qt::MouseButton button, Qt::KeyboardModifiers shift, TQmValuePoint& point) {
        if (OnPageMouseDown) OnPageMouseDown(*this, button, shift, point);
        const long double x = point.X().AsInches();
        const long double y = point.Y().AsInches();
        if (OnObjectMouseDown) {
            if (TQmVisibleObject* object = ObjectAtPos(qmInches, x, y))
                OnObjectMouseDown(*this, button, shift, point, *object);
        }
        // A press on the selected object starts dragging it.
        if (button == Qt::LeftButton && selected_ && ObjectAtPos(qmInches, x, y) == selected_) {
            dragging_ = true;
            dragStart_ = dragLast_ = {x, y};
        }
    };
    paper.OnPageMouseMove = [this](Qt::KeyboardModifiers shift, TQmValuePoint& point) {
        dragLast_ = {point.X().AsInches(), point.Y().AsInches()};
        if (OnPageMouseMove) OnPageMouseMove(*this, shift, point);
    };
    paper.OnPageMouseUp = [this](Qt::MouseButton button, Qt::KeyboardModifiers shift, TQmValuePoint& point) {
        if (OnPageMouseUp) OnPageMouseUp(*this, button, shift, point);
    };
    paper.OnPageDragOver = [this](QObject* source, TQmValuePoint& point, bool& accept) {
        if (OnPageDragOver) OnPageDragOver(*this, source, point, accept);
    };
    paper.OnPageDragDrop = [this](QObject* source, TQmValuePoint& point) {
        if (OnPageDragDrop) OnPageDragDrop(*this, source, point);
    };
    paper.OnAfterPaint = [this](TQmDrawTarget& target) { drawOverlays(target); };
}

void TQmPreview::notifyNavigators(TQmPreviewMessage message)
{
    if (document_->IsUpdating()) return;
    const std::vector<TQmPreviewObserver*> navigators = navigators_;
    for (TQmPreviewObserver* navigator : navigators) navigator->PreviewMessage(message);
}

void TQmPreview::AttachNavigator(TQmPreviewObserver* navigator)
{
    if (navigator && std::find(navigators_.begin(), navigators_.end(), navigator) == navigators_.end())
        navigators_.push_back(navigator);
}

void TQmPreview::DetachNavigator(TQmPreviewObserver* navigator)
{
    navigators_.erase(std::remove(navigators_.begin(), navigators_.end(), navigator), navigators_.end());
}

void TQmPreview::Loaded() { newPageReaction(); }

void TQmPreview::newPageReaction()
{
    if (OnNewPage) OnNewPage(*this);
    if (OnDrawHeader) OnDrawHeader(*this, HeaderRect(), Canvas());
    if (OnDrawFooter) OnDrawFooter(*this, FooterRect(), Canvas());
}

TQmPage& TQmPreview::NewPage() { return document_->AddPage(); }

void TQmPreview::Clear()
{
    forgetSelection();
    document_->ClearDocument(false, true);
}

void TQmPreview::DeletePage(int index) { document_->DeletePage(index); }

long double TQmPreview::PageWidth(TQmMeasurement measurement) { return CurrentPageObject().GetSize(measurement).X; }

long double TQmPreview::PageHeight(TQmMeasurement measurement) { return CurrentPageObject().GetSize(measurement).Y; }

TQmPoint TQmPreview::PaperDimensions(TQmMeasurement measurement) const
{
    return ConvertPoint(document_->PageSize(), qmInches, measurement);
}

TQmVisibleObject* TQmPreview::ObjectAtPos(TQmMeasurement measurement, long double x, long double y)
{
    return CurrentPageObject().ObjectAtPos(measurement, x, y);
}

void TQmPreview::BeginUpdate()
{
    notifyNavigators(QM_BEGINUPDATE);
    document_->BeginUpdate();
    paper_->BeginPaintUpdate();
}

void TQmPreview::EndUpdate()
{
    document_->EndUpdate();
    paper_->EndPaintUpdate();
    notifyNavigators(QM_ENDUPDATE);
}

void TQmPreview::SetZoom(int value)
{
    value = std::max(std::min(value, maxZoom_), minZoom_);
    if (value == Zoom()) return;
    QScrollBar& h = *horizontalScrollBar();
    QScrollBar& v = *verticalScrollBar();
    const long double horizontal = h.maximum() > 0 ? static_cast<long double>(h.value()) / h.maximum() * 100 : 0;
    const long double vertical = v.maximum() >= 1 ? static_cast<long double>(v.value()) / v.maximum() * 100 : 0;
    paper_->SetZoom(value);
    updateScrollRanges();
    h.setValue(static_cast<int>(QmRound(h.maximum() * horizontal / 100)));
    v.setValue(static_cast<int>(QmRound(v.maximum() * vertical / 100)));
    notifyNavigators(QM_ZOOMCHANGED);
}

void TQmPreview::ZoomIn()
{
    if (ZoomStyle == qmFixedZoom) {
        SetZoom(Zoom() + ZoomIncrement);
        return;
    }
    for (int step : ZoomSteps)
        if (step > Zoom()) {
            SetZoom(step);
            return;
        }
}

void TQmPreview::ZoomOut()
{
    if (ZoomStyle == qmFixedZoom) {
        SetZoom(Zoom() - ZoomIncrement);
        return;
    }
    for (auto step = ZoomSteps.rbegin(); step != ZoomSteps.rend(); ++step)
        if (*step < Zoom()) {
            SetZoom(*step);
            return;
        }
}

int TQmPreview::fitZoom(bool fitWidth, bool fitHeight) const
{
    const TQmPoint page = document_->GetPage(CurrentPage()).Size();
    const TQmIntRect& g = paper_->Gutters();
    const long double widthRatio =
        static_cast<long double>(width() - g.Left - g.Right - FitAllowance) / (page.X * TQmPaperImage::ScreenPpi);
    const long double heightRatio =
        static_cast<long double>(height() - g.Top - g.Bottom - FitAllowance) / (page.Y * TQmPaperImage::ScreenPpi);
    long double ratio = widthRatio;
    if (fitHeight && !fitWidth) ratio = heightRatio;
    if (fitHeight && fitWidth) ratio = std::min(widthRatio, heightRatio);
    return static_cast<int>(ratio * 100);
}

void TQmPreview::FitWidth() { SetZoom(fitZoom(true, false)); }

void TQmPreview::FitHeight() { SetZoom(fitZoom(false, true)); }

void TQmPreview::FitWholePage() { SetZoom(fitZoom(true, true)); }

void TQmPreview::SetMinZoom(int value)
{
    if (value == minZoom_) return;
    minZoom_ = std::min(value, maxZoom_);
    if (Zoom() < minZoom_) SetZoom(minZoom_);
    notifyNavigators(QM_ZOOMCHANGED);
}

void TQmPreview::SetMaxZoom(int value)
{
    if (value == maxZoom_) return;
    maxZoom_ = std::max(value, minZoom_);
    if (Zoom() > maxZoom_) SetZoom(maxZoom_);
    notifyNavigators(QM_ZOOMCHANGED);
}

void TQmPreview::SetGutter(int value)
{
    paper_->SetGutters({value, value, value, value});
    updateScrollRanges();
}

void TQmPreview::SetOrientation(TQmOrientation value)
{
    paper_->BeginPaintUpdate();
    document_->SetOrientation(value);
    paper_->EndPaintUpdate();
    updateScrollRanges();
}

void TQmPreview::SetPagesPerSheet(TQmPagesPerSheet value)
{
    document_->SetPagesPerSheet(value);
    notifyNavigators(QM_PAGESPERSHEET);
}

void TQmPreview::PrintRange(int fromPage, int toPage)
{
    BeginUpdate();
    try {
        document_->PrintRange(fromPage, toPage);
    } catch (...) {
        EndUpdate();
        throw;
    }
    EndUpdate();
}

void TQmPreview::showCurrentPage()
{
    if (PageCount() > 0) paper_->SetPage(&CurrentPageObject());
}

void TQmPreview::updateScrollRanges()
{
    const TQmIntPoint sheet = paper_->PaperPixelSize(TQmPaperImage::ScreenPpi);
    const TQmIntRect& g = paper_->Gutters();
    const int rangeWidth = sheet.X + g.Left + g.Right;
    const int rangeHeight = sheet.Y + g.Top + g.Bottom;
    // Showing or hiding a scroll bar changes the room left for the view: settle it.
    for (int pass = 0; pass < 3; ++pass) {
        const QSize view = viewport()->size();
        horizontalScrollBar()->setRange(0, std::max(0, rangeWidth - view.width()));
        horizontalScrollBar()->setPageStep(view.width());
        verticalScrollBar()->setRange(0, std::max(0, rangeHeight - view.height()));
        verticalScrollBar()->setPageStep(view.height());
        if (viewport()->size() == view) break;
    }
    const QSize view = viewport()->size();
    paper_->resize(std::max(rangeWidth, view.width()), std::max(rangeHeight, view.height()));
    placePaper();
}

void TQmPreview::placePaper()
{
    paper_->move(-horizontalScrollBar()->value(), -verticalScrollBar()->value());
    paper_->update();
}

void TQmPreview::resizeEvent(QResizeEvent* event)
{
    TQmScrollingWinControl::resizeEvent(event);
    updateScrollRanges();
}

void TQmPreview::scrollContentsBy(int, int) { placePaper(); }

QScrollBar* TQmPreview::targetBar() const
{
    auto* self = const_cast<TQmPreview*>(this);
    if (verticalScrollBar()->isVisibleTo(self)) return verticalScrollBar();
    if (horizontalScrollBar()->isVisibleTo(self)) return horizontalScrollBar();
    return nullptr;
}

void TQmPreview::keyPressEvent(QKeyEvent* event)
{
    QScrollBar* bar = targetBar();
    if (!bar) return;
    QScrollBar& h = *horizontalScrollBar();
    QScrollBar& v = *verticalScrollBar();
    switch (event->key()) {
    case Qt::Key_PageUp: bar->setValue(bar->value() - 10 * bar->singleStep()); break;
    case Qt::Key_PageDown: bar->setValue(bar->value() + 10 * bar->singleStep()); break;
    case Qt::Key_End:
        v.setValue(v.maximum());
        h.setValue(h.maximum());
        break;
    case Qt::Key_Home:
        v.setValue(v.minimum());
        h.setValue(h.minimum());
        break;
    case Qt::Key_Left: h.setValue(h.value() - h.singleStep()); break;
    case Qt::Key_Right: h.setValue(h.value() + h.singleStep()); break;
    case Qt::Key_Up: v.setValue(v.value() - v.singleStep()); break;
    case Qt::Key_Down: v.setValue(v.value() + v.singleStep()); break;
    default: break;
    }
}

void TQmPreview::wheelEvent(QWheelEvent* event)
{
    const int delta = event->angleDelta().y();
    if (QScrollBar* bar = targetBar()) bar->setValue(bar->value() + (delta > 0 ? -1 : 1) * bar->singleStep());
    QmGuarded([&] {
        if (OnMouseWheel) OnMouseWheel(*this, delta);
        if (delta > 0 && OnMouseWheelUp) OnMouseWheelUp(*this, delta);
        if (delta < 0 && OnMouseWheelDown) OnMouseWheelDown(*this, delta);
    });
    event->accept();
}

void TQmPreview::pressed(QMouseEvent& event)
{
    setFocus();
    pressPoint_ = event.position().toPoint();
    // The middle button pans the view.
    if (event.button() == Qt::MiddleButton) {
        panning_ = true;
        panStart_ = mapFromGlobal(event.globalPosition().toPoint());
        panScrollStart_ = {horizontalScrollBar()->value(), verticalScrollBar()->value()};
        paper_->setCursor(Qt::ClosedHandCursor);
    }
    if (OnMouseDown) OnMouseDown(*this, event);
}

void TQmPreview::moved(QMouseEvent& event)
{
    if (OnMouseMove) OnMouseMove(*this, event);
    if (panning_) {
        const QPoint at = mapFromGlobal(event.globalPosition().toPoint());
        horizontalScrollBar()->setValue(panScrollStart_.x() + panStart_.x() - at.x());
        verticalScrollBar()->setValue(panScrollStart_.y() + panStart_.y() - at.y());
    }
    if (dragging_ && selected_) paper_->update();
}

void TQmPreview::released(QMouseEvent& event)
{
    if (panning_) {
        panning_ = false;
        paper_->unsetCursor();
    }
    if (dragging_) {
        dragging_ = false;
        if (selected_) {
            selected_->Offset(qmInches, dragLast_.X - dragStart_.X, dragLast_.Y - dragStart_.Y);
            paper_->update();
            notifyNavigators(QM_PAGECONTENT);
        }
    }
    if (OnMouseUp) OnMouseUp(*this, event);
}

void TQmPreview::forgetSelection()
{
    selected_ = nullptr;
    dragging_ = false;
    if (ShowSelection) paper_->update();
}

void TQmPreview::SetSelectedObject(TQmVisibleObject* object)
{
    selected_ = object;
    dragging_ = false;
    if (ShowSelection) paper_->update();
}

TQmIntRect TQmPreview::selectionRect() const
{
    const TQmDrawInfo info{CurrentPage(), TQmPaperImage::ScreenPpi, TQmPaperImage::ScreenPpi, PageCount()};
    TQmIntRect r = ScaleRect(PolygonToRect(selected_->GetBoundingPolygon(info)), Zoom() / 100.0L);
    const TQmIntRect paper = paper_->GetPaperRect();
    return {r.Left + paper.Left - 1, r.Top + paper.Top - 1, r.Right + paper.Left, r.Bottom + paper.Top};
}

void TQmPreview::drawOverlays(TQmDrawTarget& target)
{
    if (!selected_) return;
    const TQmIntRect r = selectionRect();
    if (ShowSelection) {
        const int grow = static_cast<int>(QmRound(Zoom() / 100.0L * 10));
        target.Pen().Assign(selectionPen_);
        target.Rectangle({r.Left - grow, r.Top - grow, r.Right + grow + 1, r.Bottom + grow + 1});
    }
    if (dragging_) {
        // Where the object lands when the button is let go.
        const long double scale = TQmPaperImage::ScreenPpi * Zoom() / 100.0L;
        const int dx = static_cast<int>(QmRound((dragLast_.X - dragStart_.X) * scale));
        const int dy = static_cast<int>(QmRound((dragLast_.Y - dragStart_.Y) * scale));
        target.Pen().SetColor(QmColorBlack);
        target.Pen().SetStyle(TQmPenStyle::Dot);
        target.Pen().SetWidth(1);
        target.Rectangle({r.Left + dx, r.Top + dy, r.Right + dx, r.Bottom + dy});
    }
}

std::string TQmPreview::MarginValues() const
{
    const TQmMargins& m = document_->Margins();
    return ItemsToCommaText({IntToStr(m.Left().GetAsTwips()), IntToStr(m.Top().GetAsTwips()),
                             IntToStr(m.Right().GetAsTwips()), IntToStr(m.Bottom().GetAsTwips()), PenToText(m.Pen()),
                             PenToText(m.PrinterMarginPen())});
}

void TQmPreview::SetMarginValues(const std::string& text)
{
    TQmMargins& m = document_->Margins();
    const std::vector<std::string> items = CommaTextToItems(text);
    TQmValue* lengths[] = {&m.Left(), &m.Top(), &m.Right(), &m.Bottom()};
    for (std::size_t i = 0; i < 4 && i < items.size(); ++i) lengths[i]->SetAsTwips(StrToInt(items[i]));
    if (items.size() > 4) {
        TQmDrawPen pen;
        TextToPen(items[4], pen);
        m.SetPen(pen);
    }
    if (items.size() > 5) {
        TQmDrawPen pen;
        TextToPen(items[5], pen);
        m.SetPrinterMarginPen(pen);
    }
}

} // namespace orvik
