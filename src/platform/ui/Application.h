#pragma once
// The application: owns Qt's application object and every form, runs the message loop, and
// holds the default handler that shows an exception's message when it leaves a handler. Its
// construction is the process's start: from then on a write to a broken pipe raises an error
// instead of ending the process.
//
//   TApplication app(argc, argv);
//   Application->SetTitle(nazwaProgramu);
//   Form1 = Application->CreateForm<TForm1>();   // the first form created is the main form
//   Application->Run();                          // until the main form closes
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class QApplication;
class QEventLoop;
class QObject;
class QWidget;

namespace orvik {

class TForm;

class TApplication {
public:
    TApplication(int& argc, char** argv);
    ~TApplication();
    TApplication(const TApplication&) = delete;
    TApplication& operator=(const TApplication&) = delete;

    // The caption of the default handler's message box.
    const std::string& Title() const { return title_; }
    void SetTitle(const std::string& title) { title_ = title; }

    // Constructs the form, runs its OnCreate and keeps it until DestroyForms. An exception from
    // the constructor or OnCreate destroys the form and reaches the caller.
    template <typename T, typename... Args>
    T* CreateForm(Args&&... args)
    {
        auto form = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = form.get();
        Adopt(std::move(form));
        return raw;
    }
    TForm* MainForm() const { return mainForm_; }
    const std::vector<TForm*>& Forms() const { return forms_; }
    TForm* FindForm(const std::string& name) const;

    // Shows the main form and runs the message loop until Terminate. Hiding every window does
    // not end it; closing the main form does.
    void Run();
    // Ends the message loop and every modal loop (their forms get mrCancel).
    void Terminate();
    bool Terminated() const { return terminated_; }
    void ProcessMessages();
    // The windows of forms shown with TForm::ShowWhenIdle come to the screen now.
    void ShowWaiting();

    // The default handler: the exception's message in an error box captioned with the title.
    void HandleException(const std::exception& e) noexcept;

    // Runs each form's OnDestroy and destroys the forms, the last created first; the
    // application is then as after its construction.
    void DestroyForms();

    // Who waits while a modal form is open: by default Qt's event loop. A script driver installs
    // its own pump, which runs script lines until the form's modal result is set or the
    // application terminates.
    using ModalPump = std::function<void(TForm& form)>;
    void SetModalPump(ModalPump pump) { modalPump_ = std::move(pump); }
    // The innermost form in its modal loop, or nullptr.
    TForm* ActiveModalForm() const { return modalForms_.empty() ? nullptr : modalForms_.back(); }

private:
    friend class TForm;
    void Adopt(std::unique_ptr<TForm> form);
    void Register(TForm* form) { forms_.push_back(form); }
    void Unregister(TForm* form);
    void PushModal(TForm* form) { modalForms_.push_back(form); }
    void PopModal(TForm* form);
    // Waits for the form's modal result, the application's end, or (with a pump) the pump's return.
    void PumpModal(TForm& form, QEventLoop& loop);
    void QuitLoops();
    // A waiting window comes to the screen before any other window appears and before events
    // are processed: it stands where it would have been shown at once.
    void ShowWaitingFirst();
    // Qt's focus moved to a widget: the form of the control it belongs to follows, as when the
    // user clicks or tabs into a field.
    static void FollowQtFocus(QWidget* now);

    std::unique_ptr<QApplication> qt_;
    std::string title_;
    std::vector<std::unique_ptr<TForm>> owned_;
    std::vector<TForm*> forms_;
    TForm* mainForm_ = nullptr;
    std::vector<TForm*> modalForms_;
    std::vector<QEventLoop*> loops_;
    bool terminated_ = false;
    ModalPump modalPump_;
    std::unique_ptr<QObject> waitingWatch_;
    std::unique_ptr<QObject> modalWatch_;
    // Where the wheel's notches go in every window.
    std::unique_ptr<QObject> drogaKolka_;
    bool watchingForShows_ = false;
};

// The one application object, set while it exists.
extern TApplication* Application;

} // namespace orvik
