#pragma once
// A window of the program. A form class creates its controls in its constructor; the
// application creates it (TApplication::CreateForm), which runs OnCreate once the constructor is
// done, and destroys it at the end, after OnDestroy.
//
// ShowModal runs the layer's own nested loop until a modal result is set (by a button's
// ModalResult, by code or by the close box) and the close query allows it. The form may hide
// itself, and its caller, while the loop runs. OnActivate fires when the form is shown modally
// and again when a form it showed modally closes while it is visible, unless the form turned
// that off (a window that resets itself in OnActivate keeps what its own dialogs entered);
// message boxes and dialogs never fire it, nor does the window manager.
#include "platform/base/NazwaKontrolki.h"
#include "platform/ui/WinControl.h"

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

class QEventLoop;
class QVBoxLayout;
class QWidget;

namespace orvik {

class TMainMenu;
class TPageControl;
class FormWindow;
struct OpisKontrolki;

class TForm : public TWinControl {
public:
    explicit TForm(const std::string& name);
    ~TForm() override;

    const std::string& Caption() const { return caption_; }
    void SetCaption(const std::string& caption);

    int ClientWidth() const { return clientWidth_; }
    int ClientHeight() const { return clientHeight_; }
    void SetClientWidth(int width) { SetClientSize(width, clientHeight_); }
    void SetClientHeight(int height) { SetClientSize(clientWidth_, height); }
    void SetClientSize(int width, int height);

    TPosition Position() const { return position_; }
    void SetPosition(TPosition position) { position_ = position; }
    TFormBorderStyle BorderStyle() const { return borderStyle_; }
    void SetBorderStyle(TFormBorderStyle style);
    // fsStayOnTop: stays above the program's other windows and is shown without taking the focus.
    TFormStyle FormStyle() const { return formStyle_; }
    void SetFormStyle(TFormStyle style);

    // Showing runs OnShow every time the form goes from hidden to shown.
    void Show() { SetVisible(true); }
    void Hide() { SetVisible(false); }
    // Shows the form as Show does (OnShow runs now), but its window reaches the screen only when
    // the program next waits for events or another window appears; hidden again before that, it
    // never does. For a window coming back after a modal one that replaced it: what follows often
    // hides it again for the next one, and showing and hiding a big window costs a lot.
    void ShowWhenIdle();
    // Raises the window; one that does not stay on top also becomes the active window.
    void BringToFront();

    TModalResult ShowModal();
    bool Modal() const { return modal_; }
    TModalResult ModalResult() const { return modalResult_; }
    // A non-zero result ends the modal loop, subject to OnCloseQuery.
    void SetModalResult(TModalResult result);

    // A modal form gets the result mrCancel. Any other form asks OnCloseQuery, runs OnClose and
    // hides; closing the main form ends the program.
    void Close();

    // A notch of the wheel turned over this window goes to form, to what stands there under the
    // pointer, as if this window were not there: for a window beside a field that only informs.
    // The form lives as long as this one; nullptr (the default): the wheel stays here.
    TForm* WheelPassesTo() const { return wheelPassesTo_; }
    void SetWheelPassesTo(TForm* form) { wheelPassesTo_ = form; }

    TWinControl* ActiveControl() const { return activeControl_; }
    // Whether OnActivate runs again when a modal form this one showed closes; on by default.
    bool ActivateOnReturn() const { return activateOnReturn_; }
    void SetActivateOnReturn(bool activate) { activateOnReturn_ = activate; }

    // Moves the form's focus as the user would, with OnExit and OnEnter; nullptr leaves the
    // control that has it. On a hidden form, or to a control that cannot take the focus, it only
    // records the control.
    void SetActiveControl(TWinControl* control);

    TMainMenu* Menu() const { return menu_.get(); }
    // A control or menu item of this form by name, or nullptr.
    TComponent* FindComponent(const std::string& name) const;

    // The component a typed name names when the form has one of the name's class, or nullptr.
    // Found by its text the first time, then filed under the name's number (NumerNazwy): the
    // windows reach the same controls by name thousands of times a command. The file is emptied
    // whenever a component leaves the form, its one release point.
    TComponent* Nazwana(NazwaPola nazwa) const;

    // The form-kit tables (platform/ui/Formularz.h) the form was built from, for the check that
    // every name in them is a control of its class.
    const std::vector<const std::vector<OpisKontrolki>*>& TabeleFormularza() const { return tabele_; }
    void DodajTabeleFormularza(const std::vector<OpisKontrolki>& tabela) { tabele_.push_back(&tabela); }

    std::function<void()> OnCreate;
    std::function<void()> OnShow;
    std::function<void()> OnActivate;
    // A window that is not modal became the active one by the user's doing (a click into it, the
    // window manager's switch); never on painting. Modal forms have OnActivate instead.
    std::function<void()> OnUserActivate;
    std::function<void(bool& canClose)> OnCloseQuery;
    std::function<void(TCloseAction& action)> OnClose;
    std::function<void()> OnDestroy;

protected:
    QWidget* ClientWidget() const override;
    void ApplyVisible() override;

private:
    friend class TApplication;
    friend class TComponent;
    friend class TControl;
    friend class TWinControl;
    friend class TMainMenu;
    friend class TMenuItem;
    friend class FormWindow;
    friend class ModalWindowWatch;

    void RegisterComponent(TComponent* component);
    void UnregisterComponent(TComponent* component);
    void AdoptMenu(TMainMenu* menu, QWidget* menuBar);

    void DoCreate();
    void DoDestroy();
    void RunModalLoop();
    void LeaveModal();
    bool CloseModal();
    void PlaceOnShow();
    void ShowWindow();
    // The window of a form shown with ShowWhenIdle comes to the screen now, if it still waits.
    void ShowWaitingWindow();
    // A window on the screen leaves it for a while, the form still shown (true), and comes back
    // unless the form was hidden meanwhile.
    bool StepBack();
    void ComeBack();
    void ApplyClientSize();
    void ApplyWindowFlags();
    // The Qt focus moved to control (nullptr: out of the program's controls).
    void UserFocused(TWinControl* control);
    void SyncQtFocus();
    void DisplayHint(const std::string& longHint);
    void WindowActivated();
    bool Destroying() const { return destroying_; }

    // While OnActivate of a modal form runs, its page controls turn their pages and tabs in the
    // model only; the screen follows once, when it ends: a window that hides every page and shows
    // some again on activation would have its tab bar lay out all its tabs at each step. The end of
    // the activation is the one place where page controls catch up with their model.
    friend class TPageControl;
    void Activate();
    bool activating_ = false;
    // Page controls that changed during the activation, in the order they first did.
    std::vector<TPageControl*> stronyDoPokazania_;

    TabChain tabChain_;
    FormWindow* window_;
    QVBoxLayout* layout_;
    QWidget* client_;
    std::unique_ptr<TMainMenu> menu_;
    std::unordered_map<std::string, TComponent*> components_;
    // The calculations fill a grid cell by cell and read a field several times over: the same name
    // comes many times in a row, and the map of thousands of names costs cache misses each time.
    mutable TComponent* lastFound_ = nullptr;
    mutable std::vector<TComponent*> nazwane_; // by NumerNazwy; nullptr: not asked for, or not found
    std::vector<const std::vector<OpisKontrolki>*> tabele_;
    std::string caption_;
    int clientWidth_ = 0;
    int clientHeight_ = 0;
    TPosition position_ = poDesigned;
    TFormBorderStyle borderStyle_ = bsSizeable;
    TFormStyle formStyle_ = fsNormal;
    bool placed_ = false;
    bool showWhenIdle_ = false;
    bool windowWaits_ = false;
    bool steppedBack_ = false;
    bool activateOnReturn_ = true;
    TModalResult modalResult_ = mrNone;
    bool modal_ = false;
    QEventLoop* modalLoop_ = nullptr;
    TWinControl* activeControl_ = nullptr;
    TForm* wheelPassesTo_ = nullptr;
    // The active control has had its OnEnter: it holds the focus, not only the record of it.
    bool activeEntered_ = false;
    // While a control's OnExit runs, the user's focus moves (a window coming back to the front
    // after a message box) do not enter other controls: the exit handler decides where it goes.
    bool exiting_ = false;
    bool destroying_ = false;
};

} // namespace orvik
