#include "print/QmPageNavigator.h"
#include "print/QmErrors.h"

#include "print/QmNavigatorGlyphs.h"

#include <QIcon>

namespace orvik {
namespace {

struct ButtonRow {
    int group;
    const char* hint;
};

// In the order of TQmNavigateBtn.
constexpr ButtonRow Buttons[QmNavigateBtnCount] = {
    {0, "First Page"}, {0, "Previous Page"}, {0, "Next Page"}, {0, "Last Page"},
    {1, "Add Page"},   {1, "Delete Current Page"}, {1, "Clear"},
    {2, "Zoom In"},    {2, "Zoom Out"},      {2, "Actual Size"},
    {3, "Fit Width"},  {3, "Fit Height"},    {3, "Fit Whole Page"},
};

// The action each button takes on the preview.
void act(TQmPreview& preview, TQmNavigateBtn kind)
{
    switch (kind) {
    case qmFirstPage: preview.FirstPage(); break;
    case qmPrevPage: preview.PrevPage(); break;
    case qmNextPage: preview.NextPage(); break;
    case qmLastPage: preview.LastPage(); break;
    case qmAddPage: preview.NewPage(); break;
    case qmDeletePage: preview.DeleteCurrentPage(); break;
    case qmClear: preview.Clear(); break;
    case qmZoomIn: preview.ZoomIn(); break;
    case qmZoomOut: preview.ZoomOut(); break;
    case qmActualSize: preview.SetZoom(100); break;
    case qmFitWidth: preview.FitWidth(); break;
    case qmFitHeight: preview.FitHeight(); break;
    case qmFitWholePage: preview.FitWholePage(); break;
    }
}

} // namespace

TQmNavButton::TQmNavButton(TQmNavigateBtn kind, TQmPageNavigator& navigator) : QToolButton(&navigator), kind_(kind)
{
    setIcon(QIcon(NavigatorGlyph(kind)));
    setIconSize(QSize(24, 24));
    setFocusPolicy(Qt::NoFocus);
    connect(this, &QToolButton::clicked, this, [this, &navigator] { navigator.Click(kind_); });
}

TQmPageNavigator::TQmPageNavigator(QWidget* parent) : TQmWinControl(parent)
{
    visibleButtons_.set();
    for (int k = 0; k < QmNavigateBtnCount; ++k) hints_[k] = Buttons[k].hint;
    resize(ButtonsWidth() + 18, buttonHeight_ + 16);
    layoutButtons();
}

void TQmPageNavigator::makeButtons()
{
    if (buttonsMade()) return;
    for (int k = 0; k < QmNavigateBtnCount; ++k) buttons_[k] = new TQmNavButton(static_cast<TQmNavigateBtn>(k), *this);
    applyHints();
    layoutButtons();
    refreshButtons();
}

TQmNavButton& TQmPageNavigator::Button(TQmNavigateBtn kind)
{
    makeButtons();
    return *buttons_[kind];
}

void TQmPageNavigator::showEvent(QShowEvent* event)
{
    makeButtons();
    TQmWinControl::showEvent(event);
}

TQmPageNavigator::~TQmPageNavigator()
{
    if (preview_) preview_->DetachNavigator(this);
}

void TQmPageNavigator::SetPreview(TQmPreview* preview)
{
    if (preview_) preview_->DetachNavigator(this);
    preview_ = preview;
    if (preview_) preview_->AttachNavigator(this);
    refreshButtons();
}

int TQmPageNavigator::ButtonsWidth() const
{
    int width = 0;
    int previousGroup = -1;
    for (int k = 0; k < QmNavigateBtnCount; ++k) {
        if (!visibleButtons_[k]) continue;
        if (groupButtons_ && previousGroup >= 0 && Buttons[k].group != previousGroup) width += groupSpacing_;
        width += buttonWidth_;
        previousGroup = Buttons[k].group;
    }
    return width;
}

QSize TQmPageNavigator::sizeHint() const
{
    const int frame = (BorderStyle() == TQmBorderStyle::bsSingle ? 4 : 0) + 2 * borderWidth_;
    return {ButtonsWidth() + frame, buttonHeight_ + frame};
}

void TQmPageNavigator::layoutButtons()
{
    if (autoSize_) resize(sizeHint());
    updateGeometry();
    if (!buttonsMade()) return;
    const QRect client = contentsRect();
    int x = std::max(0, (client.width() - ButtonsWidth()) / 2);
    const int y = std::max(0, (client.height() - buttonHeight_) / 2);
    int previousGroup = -1;
    for (int k = 0; k < QmNavigateBtnCount; ++k) {
        TQmNavButton& button = *buttons_[k];
        if (!visibleButtons_[k]) {
            button.move(width() + 1, button.y());
            button.setVisible(false);
            continue;
        }
        if (groupButtons_ && previousGroup >= 0 && Buttons[k].group != previousGroup) x += groupSpacing_;
        previousGroup = Buttons[k].group;
        button.setAutoRaise(flat_);
        button.setGeometry(client.left() + x, client.top() + y, buttonWidth_, buttonHeight_);
        button.setVisible(true);
        x += buttonWidth_;
    }
}

bool TQmPageNavigator::buttonEnabled(TQmNavigateBtn kind) const
{
    if (!preview_) return false;
    const TQmPreview& p = *preview_;
    switch (kind) {
    case qmFirstPage:
    case qmPrevPage: return p.CurrentPage() > 1;
    case qmNextPage:
    case qmLastPage: return p.CurrentPage() < p.PageCount();
    case qmZoomIn: return p.Zoom() < p.MaxZoom();
    case qmZoomOut: return p.MinZoom() < p.Zoom();
    default: return true;
    }
}

void TQmPageNavigator::refreshButtons()
{
    if (!buttonsMade()) return;
    for (int k = 0; k < QmNavigateBtnCount; ++k) buttons_[k]->setEnabled(buttonEnabled(static_cast<TQmNavigateBtn>(k)));
}

void TQmPageNavigator::applyHints()
{
    if (!buttonsMade()) return;
    for (int k = 0; k < QmNavigateBtnCount; ++k)
        buttons_[k]->setToolTip(showButtonHints_ ? QString::fromStdString(hints_[k]) : QString());
}

void TQmPageNavigator::Click(TQmNavigateBtn kind)
{
    if (!preview_) return;
    QmGuarded([&] {
        act(*preview_, kind);
        if (OnClickButton) OnClickButton(*this, kind);
    });
}

void TQmPageNavigator::Loaded()
{
    if (OnGetButtonHint) {
        for (int k = 0; k < QmNavigateBtnCount; ++k) OnGetButtonHint(*this, static_cast<TQmNavigateBtn>(k), hints_[k]);
        applyHints();
    }
    layoutButtons();
    refreshButtons();
}

void TQmPageNavigator::PreviewMessage(TQmPreviewMessage message)
{
    switch (message) {
    case QM_BEGINUPDATE: setEnabled(false); break;
    case QM_ENDUPDATE:
        if (preview_ && preview_->IsUpdating()) break;
        setEnabled(true);
        refreshButtons();
        break;
    case QM_ZOOMCHANGED:
    case QM_PAGECOUNT:
    case QM_PAGECHANGED: refreshButtons(); break;
    default: break;
    }
}

void TQmPageNavigator::PreviewDestroyed()
{
    preview_ = nullptr;
    refreshButtons();
}

void TQmPageNavigator::resizeEvent(QResizeEvent* event)
{
    TQmWinControl::resizeEvent(event);
    layoutButtons();
}

void TQmPageNavigator::SetAutoSize(bool value)
{
    if (value == autoSize_) return;
    autoSize_ = value;
    layoutButtons();
}

void TQmPageNavigator::SetBorderWidth(int value)
{
    if (value == borderWidth_) return;
    borderWidth_ = value;
    layoutButtons();
}

void TQmPageNavigator::SetButtonHeight(int value)
{
    if (value == buttonHeight_) return;
    buttonHeight_ = value;
    layoutButtons();
}

void TQmPageNavigator::SetButtonWidth(int value)
{
    if (value == buttonWidth_) return;
    buttonWidth_ = value;
    layoutButtons();
}

void TQmPageNavigator::SetFlat(bool value)
{
    if (value == flat_) return;
    flat_ = value;
    layoutButtons();
}

void TQmPageNavigator::SetGroupButtons(bool value)
{
    if (value == groupButtons_) return;
    groupButtons_ = value;
    layoutButtons();
}

void TQmPageNavigator::SetGroupSpacing(int value)
{
    if (value == groupSpacing_) return;
    groupSpacing_ = value;
    layoutButtons();
}

void TQmPageNavigator::SetShowButtonHints(bool value)
{
    if (value == showButtonHints_) return;
    showButtonHints_ = value;
    applyHints();
}

void TQmPageNavigator::SetVisibleButtons(const TQmNavButtonSet& value)
{
    visibleButtons_ = value;
    layoutButtons();
}

} // namespace orvik
