#include "platform/ui/Control.h"

#include "platform/ui/EventHook.h"
#include "platform/ui/Form.h"
#include "platform/ui/WinControl.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QLineEdit>
#include <QVariant>
#include <QWidget>

#include <algorithm>
#include <unordered_map>

namespace orvik {
namespace {

// The control of each widget made for one. Not a Qt property: setting one sends an event through
// the application for every widget made. Never destroyed, as controls may outlive static objects.
std::unordered_map<const QWidget*, TControl*>& ControlsOfWidgets()
{
    static auto* controls = new std::unordered_map<const QWidget*, TControl*>;
    return *controls;
}

QColor ToQColor(TColor color)
{
    return QColor(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
}

bool IsInputWidget(const QWidget* widget)
{
    // A grid's widget holds its view, made when the grid is first shown: it says so itself.
    return qobject_cast<const QLineEdit*>(widget) || qobject_cast<const QComboBox*>(widget)
        || qobject_cast<const QAbstractItemView*>(widget) || widget->property("orvikPole").toBool();
}

} // namespace

TControl::TControl(const std::string& name, QWidget* window) : TComponent(nullptr, name), parent_(nullptr), widget_(window)
{
    ControlsOfWidgets()[widget_] = this;
    visible_ = false;
}

TControl::TControl(TWinControl* parent, const std::string& name)
    : TComponent(parent->Form(), name), parent_(parent), widget_(nullptr)
{
    parent_->Adopt(this);
    // Not here: the derived class is not made yet. The container makes the widget once the
    // control is whole.
    parent_->MakeChildrenWhenShown();
}

TControl::~TControl()
{
    if (widget_) ControlsOfWidgets().erase(widget_);
}

QWidget* TControl::MakeWidget(QWidget* /*container*/)
{
    return nullptr;
}

QWidget* TControl::EnsureWidget()
{
    if (widget_) return widget_;
    // Code that asks for one widget (the next stop of the Tab key, what lies beside it) finds its
    // neighbours there too.
    TWinControl* page = parent_;
    while (page->parent_ && !page->IsPage()) page = page->parent_;
    page->MakeShownWidgets();
    Realize();
    return widget_;
}

void TControl::MakeWidgetIfShown()
{
    if (parent_->widget_ && ContainerOf(parent_)->isVisible()) Realize();
    else parent_->MakeChildrenWhenShown();
}

void TControl::Realize()
{
    if (widget_) return;
    widget_ = MakeWidget(ContainerOf(parent_));
    ControlsOfWidgets()[widget_] = this;
    TakeStackPlace();
    // As a widget made with the control: polished first, then given its state.
    widget_->ensurePolished();
    ResolvePendingSize();
    ShowBounds();
    ApplyState();
    if (fontOrColorSet_) ApplyFontAndColor();
    if (!enabled_) ShowEnabled();
    if (hintSet_) ApplyHint();
    WidgetMade();
    // A page of a page control shows only while it is the active one.
    widget_->setVisible(visible_ && parent_->ShowsChild(*this));
}

void TControl::TakeStackPlace()
{
    const auto& siblings = parent_->children_;
    auto after = std::find_if(siblings.begin(), siblings.end(), [this](const auto& c) { return c.get() == this; });
    if (after == siblings.end()) return;
    for (++after; after != siblings.end(); ++after) {
        if ((*after)->widget_) {
            widget_->stackUnder((*after)->widget_);
            return;
        }
    }
}

TControl* TControl::OfWidget(QWidget* widget)
{
    const auto& controls = ControlsOfWidgets();
    for (QWidget* w = widget; w; w = w->parentWidget()) {
        const auto found = controls.find(w);
        if (found != controls.end()) return found->second;
    }
    return nullptr;
}

TWinControl* TControl::AsWinControl() { return winControl_ ? static_cast<TWinControl*>(this) : nullptr; }

TForm* TControl::Form() const
{
    if (parent_) return Owner();
    return static_cast<TForm*>(const_cast<TControl*>(this));
}

QWidget* TControl::ContainerOf(TWinControl* parent)
{
    parent->EnsureWidget();
    return parent->ClientWidget();
}

void TControl::SetVisible(bool visible)
{
    if (visible_ == visible) return;
    if (!visible) ReleaseFocus();
    visible_ = visible;
    ApplyVisible();
    RealignParent();
}

void TControl::ApplyVisible()
{
    if (widget_) widget_->setVisible(visible_);
    else if (visible_) MakeWidgetIfShown();
}

void TControl::SetEnabled(bool enabled)
{
    if (enabled_ == enabled) return;
    if (!enabled) ReleaseFocus();
    enabled_ = enabled;
    ShowEnabled();
}

void TControl::ShowEnabled()
{
    if (widget_) widget_->setEnabled(enabled_);
}

bool TControl::Showing() const
{
    if (!visible_) return false;
    if (!parent_) return true;
    return parent_->ShowsChild(*this) && parent_->Showing();
}

bool TControl::Reachable() const
{
    for (const TControl* c = this; c; c = c->parent_)
        if (!c->enabled_) return false;
    return Showing();
}

void TControl::ReleaseFocus()
{
    TForm* form = Form();
    if (!form || form == this) return;
    for (TControl* c = form->ActiveControl(); c; c = c->parent_) {
        if (c == this) {
            form->SetActiveControl(nullptr);
            return;
        }
    }
}

// A form's bounds are its window's, which the user moves and sizes; a control's are its own.
int TControl::Left() const { return parent_ ? bounds_.left : widget_->x(); }
int TControl::Top() const { return parent_ ? bounds_.top : widget_->y(); }
int TControl::Width() const
{
    if (!parent_) return widget_->width();
    if (widthPending_) ResolvePendingSize();
    return bounds_.width;
}

int TControl::Height() const
{
    if (!parent_) return widget_->height();
    if (heightPending_) ResolvePendingSize();
    return bounds_.height;
}

// Each sets its own part of the bounds: a size still to be measured stays so.
void TControl::SetLeft(int left)
{
    if (!parent_) return SetBounds(left, Top(), Width(), Height());
    Bounds bounds = bounds_;
    bounds.left = left;
    SetOwnBounds(bounds);
    RealignParent();
}

void TControl::SetTop(int top)
{
    if (!parent_) return SetBounds(Left(), top, Width(), Height());
    Bounds bounds = bounds_;
    bounds.top = top;
    SetOwnBounds(bounds);
    RealignParent();
}

void TControl::SetWidth(int width)
{
    if (!parent_) return SetBounds(Left(), Top(), width, Height());
    Bounds bounds = bounds_;
    bounds.width = std::max(width, 0);
    widthPending_ = false;
    SetOwnBounds(bounds);
    RealignParent();
}

void TControl::SetHeight(int height)
{
    if (!parent_) return SetBounds(Left(), Top(), Width(), height);
    Bounds bounds = bounds_;
    bounds.height = std::max(height, 0);
    heightPending_ = false;
    SetOwnBounds(bounds);
    RealignParent();
}

void TControl::SetSizePending(bool width, bool height)
{
    widthPending_ = width;
    heightPending_ = height;
    RealignParent();
}

void TControl::ResolvePendingSize() const
{
    if (!widthPending_ && !heightPending_) return;
    int width = bounds_.width;
    int height = bounds_.height;
    MeasurePending(width, height);
    if (widthPending_) bounds_.width = std::max(width, 0);
    if (heightPending_) bounds_.height = std::max(height, 0);
    widthPending_ = false;
    heightPending_ = false;
}

void TControl::SetBounds(int left, int top, int width, int height)
{
    if (parent_) Place(left, top, width, height);
    else {
        widget_->move(left, top);
        widget_->resize(width, height);
    }
    RealignParent();
}

void TControl::Place(int left, int top, int width, int height)
{
    widthPending_ = false;
    heightPending_ = false;
    SetOwnBounds({left, top, std::max(width, 0), std::max(height, 0)});
}

void TControl::SetOwnBounds(const Bounds& bounds)
{
    const bool resized = bounds.width != bounds_.width || bounds.height != bounds_.height;
    bounds_ = bounds;
    ShowBounds();
    if (resized) SizeChanged();
}

void TControl::ShowBounds()
{
    if (widget_) widget_->setGeometry(bounds_.left, bounds_.top, bounds_.width, bounds_.height);
}

void TControl::SetAlign(TAlign align)
{
    align_ = align;
    RealignParent();
}

void TControl::RealignParent()
{
    if (!parent_) return;
    if (align_ != alNone) {
        parent_->alignsChildren_ = true;
        parent_->AlignControls();
    }
    parent_->ChildChanged();
}

void TControl::SetHint(const std::string& hint)
{
    hint_ = hint;
    hintSet_ = true;
    ApplyHint();
}

void TControl::ApplyHint()
{
    if (!widget_) return;
    widget_->setToolTip(QString::fromStdString(ShortPartOfHint(hint_)));
    if (hintWatched_) return;
    hintWatched_ = true;
    // The status bar shows the long hint of the control under the pointer, or of its nearest
    // parent that has one.
    EventHook::Install(widget_, [this](QEvent* event) {
        if (event->type() == QEvent::Enter) Form()->DisplayHint(LongPartOfHint(hint_));
        if (event->type() == QEvent::Leave) {
            std::string shown;
            for (const TControl* c = parent_; c && shown.empty(); c = c->parent_) shown = LongPartOfHint(c->hint_);
            Form()->DisplayHint(shown);
        }
        return false;
    });
}

std::string ShortPartOfHint(const std::string& hint)
{
    return hint.substr(0, hint.find('|'));
}

std::string LongPartOfHint(const std::string& hint)
{
    const std::size_t bar = hint.find('|');
    return bar == std::string::npos ? hint : hint.substr(bar + 1);
}

void TControl::SetColor(TColor color)
{
    color_ = color;
    ApplyFontAndColor();
}

void TControl::ApplyFontAndColor()
{
    fontOrColorSet_ = true;
    if (!widget_) return;
    QPalette palette = QApplication::palette(widget_);
    if (font_.Color() != clDefault) {
        palette.setColor(QPalette::WindowText, ToQColor(font_.Color()));
        palette.setColor(QPalette::Text, ToQColor(font_.Color()));
        palette.setColor(QPalette::ButtonText, ToQColor(font_.Color()));
    }
    if (color_ != clDefault) {
        // Inputs paint their own field; containers and labels their background, which their
        // children show through.
        palette.setColor(IsInputWidget(widget_) ? QPalette::Base : QPalette::Window, ToQColor(color_));
    }
    widget_->setAutoFillBackground(color_ != clDefault && !IsInputWidget(widget_));
    widget_->setPalette(palette);

    widget_->setFont(OwnFont(QApplication::font(widget_)));
}

QFont TControl::FontWithin(QFont container) const
{
    container.setResolveMask(0);
    if (!fontOrColorSet_) return container;
    return OwnFont(QApplication::font()).resolve(container);
}

QFont TControl::OwnFont(QFont font) const
{
    font.setBold(font_.Bold());
    font.setItalic(font_.Italic());
    if (!font_.Name().empty()) font.setFamilies({QString::fromStdString(font_.Name())});
    if (font_.Size() > 0) font.setPointSize(font_.Size());
    return font;
}

std::string StripAccelChar(const std::string& caption)
{
    std::string shown;
    for (std::size_t i = 0; i < caption.size(); ++i) {
        if (caption[i] != '&') {
            shown += caption[i];
        } else if (i + 1 < caption.size() && caption[i + 1] == '&') {
            shown += '&';
            ++i;
        }
    }
    return shown;
}

} // namespace orvik
