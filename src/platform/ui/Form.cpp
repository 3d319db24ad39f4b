#include "platform/ui/Form.h"

#include "platform/ui/ScrollBox.h"

#include "platform/services/Services.h"
#include "platform/ui/Application.h"
#include "platform/ui/EventHook.h"
#include "platform/ui/FormWindow.h"
#include "platform/ui/Formularz.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Menus.h"
#include "platform/ui/PageControl.h"
#include "platform/ui/StatusBar.h"

#include <QApplication>
#include <QEvent>
#include <QEventLoop>
#include <QLayout>
#include <QMenuBar>
#include <QVBoxLayout>

#include <stdexcept>
#include <utility>

namespace orvik {
namespace {

TStatusBar* FindHintBar(const TWinControl& container)
{
    for (int i = 0; i < container.ControlCount(); ++i) {
        TControl* child = container.Controls(i);
        if (auto* bar = dynamic_cast<TStatusBar*>(child); bar && bar->AutoHint()) return bar;
        if (auto* inner = dynamic_cast<TWinControl*>(child))
            if (TStatusBar* bar = FindHintBar(*inner)) return bar;
    }
    return nullptr;
}

bool Contains(const QWidget* outer, const QWidget* inner)
{
    return inner && (outer == inner || outer->isAncestorOf(inner));
}

} // namespace

TForm::TForm(const std::string& name)
    : TWinControl(name, new FormWindow(*this)), tabChain_(Widget()), caption_(name)
{
    window_ = static_cast<FormWindow*>(Widget());
    layout_ = new QVBoxLayout(window_);
    layout_->setContentsMargins(0, 0, 0, 0);
    layout_->setSpacing(0);
    client_ = new QWidget(window_);
    layout_->addWidget(client_);
    EventHook::Install(client_, [this](QEvent* event) {
        if (event->type() != QEvent::Resize) return false;
        if (window_->isVisible()) {
            clientWidth_ = client_->width();
            clientHeight_ = client_->height();
        }
        ClientAreaChanged();
        return false;
    });
    window_->setWindowTitle(QString::fromStdString(caption_));
    ApplyWindowFlags();
    SetClientSize(400, 300);
    Application->Register(this);
}

TForm::~TForm()
{
    destroying_ = true;
    Application->Unregister(this);
    // Qt's widgets go first, while every control they call back into still exists.
    delete window_;
    menu_.reset();
    DestroyChildren();
}

QWidget* TForm::ClientWidget() const
{
    return client_;
}

void TForm::SetCaption(const std::string& caption)
{
    caption_ = caption;
    window_->setWindowTitle(QString::fromStdString(caption_));
}

void TForm::SetClientSize(int width, int height)
{
    clientWidth_ = width;
    clientHeight_ = height;
    ApplyClientSize();
}

void TForm::ApplyClientSize()
{
    if (borderStyle_ == bsSizeable) {
        client_->setMinimumSize(0, 0);
        client_->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        layout_->setSizeConstraint(QLayout::SetDefaultConstraint);
        const int menuHeight = layout_->menuBar() ? layout_->menuBar()->sizeHint().height() : 0;
        client_->resize(clientWidth_, clientHeight_);
        window_->resize(clientWidth_, clientHeight_ + menuHeight);
    } else {
        client_->setFixedSize(clientWidth_, clientHeight_);
        layout_->setSizeConstraint(QLayout::SetFixedSize);
        layout_->activate();
    }
    AlignControls();
}

void TForm::SetBorderStyle(TFormBorderStyle style)
{
    borderStyle_ = style;
    ApplyWindowFlags();
    ApplyClientSize();
}

void TForm::SetFormStyle(TFormStyle style)
{
    formStyle_ = style;
    ApplyWindowFlags();
}

void TForm::ApplyWindowFlags()
{
    Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
        | Qt::WindowCloseButtonHint;
    if (borderStyle_ != bsDialog) flags |= Qt::WindowMinimizeButtonHint;
    if (borderStyle_ == bsSizeable) flags |= Qt::WindowMaximizeButtonHint;
    if (formStyle_ == fsStayOnTop) flags |= Qt::WindowStaysOnTopHint;
    const bool shown = window_->isVisible();
    window_->setWindowFlags(flags);
    // Information windows appear beside the field being typed in and leave the focus there.
    window_->setAttribute(Qt::WA_ShowWithoutActivating, formStyle_ == fsStayOnTop);
    if (shown) window_->show();
}

void TForm::ApplyVisible()
{
    if (!Visible()) {
        windowWaits_ = false;
        steppedBack_ = false;
        window_->hide();
        return;
    }
    const bool whenIdle = std::exchange(showWhenIdle_, false);
    PlaceOnShow();
    Guarded([this] {
        if (OnShow) OnShow();
    });
    if (!Visible()) return;
    if (whenIdle) {
        windowWaits_ = true;
        window_->ShowWhenIdle();
        Application->ShowWaitingFirst();
        return;
    }
    ShowWindow();
}

void TForm::ShowWhenIdle()
{
    if (Visible()) return;
    showWhenIdle_ = true;
    Show();
    showWhenIdle_ = false;
}

void TForm::ShowWaitingWindow()
{
    if (std::exchange(windowWaits_, false)) ShowWindow();
}

void TForm::ShowWindow()
{
    window_->show();
    // The control that had the focus, or was given it while the form was hidden, gets it back.
    if (activeControl_ && activeControl_->CanFocus()) activeControl_->EnsureWidget()->setFocus(Qt::OtherFocusReason);
}

bool TForm::StepBack()
{
    if (!Visible() || !window_->isVisible()) return false;
    steppedBack_ = true;
    window_->hide();
    return true;
}

void TForm::ComeBack()
{
    if (std::exchange(steppedBack_, false) && Visible()) window_->show();
}

void TForm::Activate()
{
    activating_ = true;
    Guarded([this] {
        if (OnActivate) OnActivate();
    });
    activating_ = false;
    for (TPageControl* strony : std::exchange(stronyDoPokazania_, {})) strony->ApplyWaiting();
}

void TForm::PlaceOnShow()
{
    const TForm* around = nullptr;
    switch (position_) {
    case poDesigned:
        return;
    case poScreenCenter:
        if (placed_) return;
        break;
    case poMainFormCenter:
        around = Application->MainForm();
        break;
    case poOwnerFormCenter:
        around = Application->ActiveModalForm() ? Application->ActiveModalForm() : Application->MainForm();
        break;
    }
    placed_ = true;
    layout_->activate();
    const TRect screen = Services::screen().workArea();
    QRect area(screen.Left, screen.Top, screen.Width(), screen.Height());
    if (around && around != this && around->Visible()) area = around->window_->geometry();
    QRect frame(QPoint(0, 0), window_->size());
    frame.moveCenter(area.center());
    window_->move(frame.topLeft());
}

void TForm::WindowActivated()
{
    if (!modal_ && Visible() && OnUserActivate) OnUserActivate();
}

void TForm::BringToFront()
{
    ShowWaitingWindow();
    window_->raise();
    // A window in front takes the keyboard, except one that stays on top: that one stands beside
    // the field being typed in and must not take it away.
    if (Visible() && formStyle_ != fsStayOnTop) window_->activateWindow();
}

TModalResult TForm::ShowModal()
{
    if (modal_) throw std::logic_error("ShowModal: " + Name() + " is already modal");
    TForm* caller = Application->ActiveModalForm() ? Application->ActiveModalForm() : Application->MainForm();
    if (caller == this) caller = nullptr;

    modal_ = true;
    modalResult_ = mrNone;
    Application->PushModal(this);
    // Qt applies modality when a window is shown.
    windowWaits_ = false;
    if (Visible()) window_->hide();
    window_->setWindowModality(Qt::ApplicationModal);
    if (Visible()) window_->show();
    else Show();
    Activate();

    try {
        RunModalLoop();
    } catch (...) {
        // An error out of the loop still ends the modal state: the form can be shown again.
        LeaveModal();
        throw;
    }
    LeaveModal();
    if (caller && caller->activateOnReturn_ && caller->Visible() && !Application->Terminated()) {
        Guarded([caller] {
            if (caller->OnActivate) caller->OnActivate();
        });
    }
    return modalResult_;
}

void TForm::LeaveModal()
{
    Hide();
    window_->setWindowModality(Qt::NonModal);
    Application->PopModal(this);
    modal_ = false;
}

void TForm::RunModalLoop()
{
    for (;;) {
        if (modalResult_ == mrNone && !Application->Terminated()) {
            QEventLoop loop;
            modalLoop_ = &loop;
            Application->PumpModal(*this, loop);
            modalLoop_ = nullptr;
        }
        if (Application->Terminated()) {
            modalResult_ = mrCancel;
            return;
        }
        if (modalResult_ != mrNone && CloseModal()) return;
    }
}

bool TForm::CloseModal()
{
    TCloseAction action = caHide;
    try {
        bool canClose = true;
        if (OnCloseQuery) OnCloseQuery(canClose);
        if (!canClose) action = caNone;
        else if (OnClose) OnClose(action);
    } catch (...) {
        HandleCurrentException();
        action = caNone;
    }
    if (action == caNone) modalResult_ = mrNone;
    return action != caNone;
}

void TForm::SetModalResult(TModalResult result)
{
    modalResult_ = result;
    if (result != mrNone && modalLoop_) modalLoop_->quit();
}

void TForm::Close()
{
    if (modal_) {
        SetModalResult(mrCancel);
        return;
    }
    bool canClose = true;
    if (OnCloseQuery) OnCloseQuery(canClose);
    if (!canClose) return;
    TCloseAction action = caHide;
    if (OnClose) OnClose(action);
    if (action == caNone) return;
    Hide();
    if (Application->MainForm() == this) Application->Terminate();
}

void TForm::SetActiveControl(TWinControl* control)
{
    if (control == this) control = nullptr;
    if (!Visible()) {
        if (control != activeControl_) activeEntered_ = false;
        activeControl_ = control;
        return;
    }
    const bool canFocus = !control || control->CanFocus();
    if (control == activeControl_ && (activeEntered_ || !canFocus)) {
        SyncQtFocus();
        return;
    }
    TWinControl* old = activeControl_;
    const bool oldEntered = activeEntered_;
    activeControl_ = nullptr;
    activeEntered_ = false;
    if (old && old != control && oldEntered && old->OnExit) {
        struct Exiting {
            bool& flag;
            explicit Exiting(bool& f) : flag(f) { flag = true; }
            ~Exiting() { flag = false; }
        } exiting(exiting_);
        old->OnExit();
    }
    // An exit handler that moved the focus itself has the last word.
    if (activeControl_) return;
    activeControl_ = control;
    if (!canFocus) return;
    activeEntered_ = control != nullptr;
    SyncQtFocus();
    // As the user expects of a field that takes the focus: it comes into view.
    for (TWinControl* p = control ? control->Parent() : nullptr; p; p = p->Parent())
        if (auto* box = dynamic_cast<TScrollBox*>(p)) box->ScrollInView(*control);
    if (control && control->OnEnter) control->OnEnter();
}

void TForm::SyncQtFocus()
{
    QWidget* focused = QApplication::focusWidget();
    if (activeControl_ && activeEntered_) {
        if (QWidget* widget = activeControl_->EnsureWidget(); !Contains(widget, focused)) widget->setFocus(Qt::OtherFocusReason);
    } else if (Contains(window_, focused)) {
        focused->clearFocus();
    }
}

void TForm::UserFocused(TWinControl* control)
{
    if (destroying_ || exiting_ || !Visible() || (control == activeControl_ && activeEntered_)) return;
    Guarded([this, control] { SetActiveControl(control); });
}

void TForm::DisplayHint(const std::string& longHint)
{
    if (TStatusBar* bar = FindHintBar(*this)) bar->DisplayHint(longHint);
}

TComponent* TForm::FindComponent(const std::string& name) const
{
    if (lastFound_ && lastFound_->Name() == name) return lastFound_;
    const auto found = components_.find(name);
    if (found == components_.end()) return nullptr;
    lastFound_ = found->second;
    return lastFound_;
}

TComponent* TForm::Nazwana(NazwaPola nazwa) const
{
    const int numer = NumerNazwy(nazwa);
    if (numer < 0) return nullptr;
    const auto miejsce = static_cast<std::size_t>(numer);
    if (miejsce < nazwane_.size() && nazwane_[miejsce] != nullptr) return nazwane_[miejsce];
    TComponent* znaleziona = FindComponent(TekstNazwy(nazwa));
    if (!JestKlasy(znaleziona, nazwa.Klasa())) return nullptr;
    if (miejsce >= nazwane_.size()) nazwane_.resize(miejsce + 1, nullptr);
    nazwane_[miejsce] = znaleziona;
    return znaleziona;
}

void TForm::RegisterComponent(TComponent* component)
{
    if (!components_.emplace(component->Name(), component).second)
        throw std::logic_error("Two components named " + Name() + "." + component->Name());
}

void TForm::UnregisterComponent(TComponent* component)
{
    if (lastFound_ == component) lastFound_ = nullptr;
    const auto found = components_.find(component->Name());
    if (found != components_.end() && found->second == component) {
        components_.erase(found);
        nazwane_.clear();
    }
}

void TForm::AdoptMenu(TMainMenu* menu, QWidget* menuBar)
{
    menu_.reset(menu);
    layout_->setMenuBar(menuBar);
    ApplyClientSize();
}

void TForm::DoCreate()
{
    Guarded([this] {
        if (OnCreate) OnCreate();
    });
}

void TForm::DoDestroy()
{
    Guarded([this] {
        if (OnDestroy) OnDestroy();
    });
}

} // namespace orvik
