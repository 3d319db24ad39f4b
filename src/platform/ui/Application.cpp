#include "platform/ui/Application.h"

#include "platform/base/Errors.h"
#include "platform/services/ProgramInfo.h"
#include "platform/services/QtTranslation.h"
#include "platform/services/Services.h"
#include "platform/ui/DrogaKolka.h"
#include "platform/ui/Form.h"
#include "platform/ui/KlasycznyStyl.h"
#include "platform/ui/ModalWindowWatch.h"

#include <QApplication>
#include <QEvent>
#include <QEventLoop>
#include <QFont>
#include <QWidget>

#include <algorithm>
#include <csignal>
#include <cstdio>

namespace orvik {
namespace {

// Another window about to appear: what waits for the screen comes first.
class WindowShownWatch : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show && watched->isWidgetType() && static_cast<QWidget*>(watched)->isWindow())
            Application->ShowWaiting();
        return false;
    }
};

} // namespace

TApplication* Application = nullptr;

TApplication::TApplication(int& argc, char** argv) : title_(nazwaProgramu)
{
    if (Application) throw std::logic_error("A second TApplication");
    // A helper process that dies (the private spreadsheet instance) leaves a dead pipe behind:
    // writing to it must fail as an error the handler shows, not end the program and take the
    // user's unsaved project with it.
    std::signal(SIGPIPE, SIG_IGN);
    // Pages printed into images are drawn at the printer's resolution, where 10-point text stands
    // 80 pixels high and more: above 64 pixels Qt fills every glyph as a path, three times slower
    // than drawing it from its glyph cache.
    if (!qEnvironmentVariableIsSet("QT_MAX_CACHED_GLYPH_SIZE")) qputenv("QT_MAX_CACHED_GLYPH_SIZE", "256");
    qt_ = std::make_unique<QApplication>(argc, argv);
    LoadQtPolishTranslation();
    // The forms are laid out pixel by pixel for the classic look: captions set into the group
    // frames, sunken edits. The classic style draws them so on every desktop, and it paints a
    // window in half the time the default style takes with its gradients and rounded frames.
    if (!qEnvironmentVariableIsSet("QT_STYLE_OVERRIDE")) QApplication::setStyle(new KlasycznyStyl);
    // The forms' pixel sizes are laid out for the classic desktop's dialog font, an Arial-metric
    // 8 points (11 pixels at 96 dpi); the desktop's own default is larger and cuts captions.
    // Liberation Sans has Arial's metrics and ships with the printouts' fonts.
    QApplication::setFont(QFont(QStringLiteral("Liberation Sans"), 8));
    waitingWatch_ = std::make_unique<WindowShownWatch>();
    modalWatch_ = std::make_unique<ModalWindowWatch>();
    drogaKolka_ = std::make_unique<DrogaKolka>();
    qt_->installEventFilter(drogaKolka_.get());
    // Forms hide and show again around modal windows; only the main form's closing ends the program.
    QApplication::setQuitOnLastWindowClosed(false);
    QObject::connect(qt_.get(), &QApplication::focusChanged, qt_.get(),
        [](QWidget* /*old*/, QWidget* now) { FollowQtFocus(now); });
    Application = this;
}

TApplication::~TApplication()
{
    DestroyForms();
    modalWatch_.reset();
    if (watchingForShows_) qt_->removeEventFilter(waitingWatch_.get());
    waitingWatch_.reset();
    qt_->removeEventFilter(drogaKolka_.get());
    drogaKolka_.reset();
    Application = nullptr;
}

void TApplication::FollowQtFocus(QWidget* now)
{
    // Focus leaving the program's controls (for a message box or a menu) is not a move.
    if (!now) return;
    auto* control = dynamic_cast<TWinControl*>(TControl::OfWidget(now));
    if (!control || !control->Parent()) return;
    control->Form()->UserFocused(control);
}

void TApplication::Adopt(std::unique_ptr<TForm> form)
{
    TForm* raw = form.get();
    owned_.push_back(std::move(form));
    if (!mainForm_) mainForm_ = raw;
    raw->DoCreate();
}

void TApplication::Unregister(TForm* form)
{
    forms_.erase(std::remove(forms_.begin(), forms_.end(), form), forms_.end());
    if (mainForm_ == form) mainForm_ = nullptr;
}

TForm* TApplication::FindForm(const std::string& name) const
{
    for (TForm* form : forms_)
        if (form->Name() == name) return form;
    return nullptr;
}

void TApplication::Run()
{
    if (terminated_) return;
    if (mainForm_) mainForm_->Show();
    while (!terminated_) {
        QEventLoop loop;
        ShowWaiting();
        loops_.push_back(&loop);
        loop.exec();
        loops_.pop_back();
    }
}

void TApplication::Terminate()
{
    terminated_ = true;
    QuitLoops();
}

void TApplication::QuitLoops()
{
    for (QEventLoop* loop : loops_) loop->quit();
}

void TApplication::ProcessMessages()
{
    ShowWaiting();
    QCoreApplication::processEvents();
}

void TApplication::ShowWaitingFirst()
{
    if (watchingForShows_) return;
    watchingForShows_ = true;
    qt_->installEventFilter(waitingWatch_.get());
}

void TApplication::ShowWaiting()
{
    if (!watchingForShows_) return;
    watchingForShows_ = false;
    qt_->removeEventFilter(waitingWatch_.get());
    for (TForm* form : std::vector<TForm*>(forms_)) form->ShowWaitingWindow();
}

void TApplication::PopModal(TForm* form)
{
    modalForms_.erase(std::remove(modalForms_.begin(), modalForms_.end(), form), modalForms_.end());
}

void TApplication::PumpModal(TForm& form, QEventLoop& loop)
{
    if (modalPump_) {
        modalPump_(form);
        return;
    }
    ShowWaiting();
    loops_.push_back(&loop);
    loop.exec();
    loops_.pop_back();
}

void TApplication::HandleException(const std::exception& e) noexcept
{
    // The program's own errors speak Polish; anything else (the library's file and memory errors)
    // gets a Polish lead, its own words following as the cause.
    const std::string text = dynamic_cast<const Error*>(&e) != nullptr
                                 ? std::string(e.what())
                                 : std::string("Wystąpił nieoczekiwany błąd programu: ") + e.what();
    try {
        Services::messages().show(title_, text, MsgIcon::Error, MsgButtons::Ok);
    } catch (const std::exception& failure) {
        // No box can be shown: the message must still not be lost.
        std::fprintf(stderr, "%s (%s)\n", e.what(), failure.what());
    }
}

void TApplication::DestroyForms()
{
    while (!owned_.empty()) {
        std::unique_ptr<TForm> form = std::move(owned_.back());
        owned_.pop_back();
        form->DoDestroy();
        form.reset();
    }
    mainForm_ = nullptr;
    terminated_ = false;
}

} // namespace orvik
