// On a real desktop the information windows stay above the program's windows: a message box or
// a dialog opened while one is up must not open under it (the program would look frozen). Only a
// real X server with a window manager stacks windows, so the test starts its own.
#include "auxiliary/okna/helpKoGaz.h"
#include "platform/services/QtServices.h"
#include "platform/services/Services.h"
#include "platform/ui/Ui.h"
#include "support/Watchdog.h"
#include "support/XDesktop.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <chrono>
#include <functional>
#include <optional>
#include <string>

namespace orvik::test {
namespace {

using namespace std::chrono_literals;

QRect OnScreen(const QWidget& widget) { return {widget.mapToGlobal(QPoint(0, 0)), widget.size()}; }

// Of the pixels the screen shows in area, how many are not what widget draws there.
int Unlike(const XDesktop& desktop, QWidget& widget, const QRect& area)
{
    const QImage shown = desktop.Screen(area);
    const QImage drawn = widget.grab().toImage().convertToFormat(QImage::Format_RGB32).copy(
        area.translated(-widget.mapToGlobal(QPoint(0, 0))));
    int unlike = 0;
    for (int y = 0; y < area.height(); ++y)
        for (int x = 0; x < area.width(); ++x)
            if ((shown.pixel(x, y) & 0xFFFFFFu) != (drawn.pixel(x, y) & 0xFFFFFFu)) ++unlike;
    return unlike;
}

// What the screen shows of a modal window where an information window stands.
struct Look {
    bool shown = false;  // the window manager showed the modal window
    QRect overlap;       // where the information window would cover it
    int unlike = 0;      // pixels of the overlap the screen shows unlike the modal window
};

// Runs open, which opens a modal window and waits for it; once the screen shows it settled,
// looks at it where the information window stands, then closes it as its close box would.
Look WhileUp(const XDesktop& desktop, const QWidget& information, const std::function<void()>& open)
{
    Look look;
    QTimer waiting;
    QElapsedTimer since;
    since.start();
    QElapsedTimer exposed;
    QImage before;
    QRect placeBefore;
    QObject::connect(&waiting, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal) return;
        const bool up = modal->windowHandle() && modal->windowHandle()->isExposed();
        if (!up && since.elapsed() < 15000) return;
        if (up && !exposed.isValid()) exposed.start();
        // Drawn, placed and stacked: the program has it in the same place and the screen shows
        // the same there twice in a row (the window manager's placing may reach the program late
        // on a busy machine).
        const QRect place = OnScreen(*modal);
        const QImage now = up ? desktop.Screen(place) : QImage();
        const bool settled = up && exposed.elapsed() >= 500 && place == placeBefore && now == before;
        before = now;
        placeBefore = place;
        if (up && !settled && since.elapsed() < 15000) return;
        waiting.stop();
        look.shown = up;
        look.overlap = OnScreen(*modal).intersected(information.frameGeometry());
        if (up && !look.overlap.isEmpty()) look.unlike = Unlike(desktop, *modal, look.overlap);
        modal->close();
    });
    waiting.start(100);
    open();
    return look;
}

// The information window stands in the middle of the screen, where the dialogs open, as it
// does when no place beside its field is free.
TEST(OknaInformacjiNaEkranieTest, NoMessageBoxOrDialogOpensUnderAnInformationWindow)
{
    const Watchdog watchdog("the information window and the modal windows on Xvfb", 240s);
    std::string whyNot;
    const auto desktop = XDesktop::Start(whyNot);
    if (!desktop) GTEST_SKIP() << whyNot;
    int argc = 1;
    char name[] = "okna_informacji";
    char* argv[] = {name, nullptr};
    TApplication application(argc, argv);
    InstallQtServices();

    auto* main = Application->CreateForm<TForm>("Glowne");
    const QRect screen = QApplication::primaryScreen()->availableGeometry();
    main->SetBounds(screen.left() + 10, screen.top() + 30, screen.width() - 20, screen.height() - 40);
    main->SetColor(clWhite);
    main->Show();
    if (!WaitFor(15s, [&] {
            QApplication::processEvents();
            return main->Widget()->windowHandle()->isExposed();
        }))
        GTEST_SKIP() << "the window manager never showed the main window";

    auto* dialog = Application->CreateForm<TForm>("Dialog");
    dialog->SetCaption("ORVIK - dialog");
    dialog->SetBorderStyle(bsDialog);
    dialog->SetPosition(poMainFormCenter);
    dialog->SetClientSize(420, 300);
    auto* ok = new TButton(dialog, "Ok");
    ok->SetCaption("OK");
    ok->SetBounds(160, 250, 100, 30);
    ok->SetModalResult(mrOk);

    Form17 = Application->CreateForm<TForm17>();
    QWidget& information = *Form17->Widget();
    Form17->SetBounds(screen.center().x() - Form17->Width() / 2, screen.center().y() - Form17->Height() / 2,
                      Form17->Width(), Form17->Height());
    const auto informationShown = [&] {
        QApplication::processEvents();
        return information.isVisible() && Unlike(*desktop, information, OnScreen(information)) == 0;
    };
    Form17->Show();
    if (!WaitFor(15s, informationShown)) GTEST_SKIP() << "the window manager never showed the information window";

    const struct {
        const char* name;
        std::function<void()> open;
    } cases[] = {
        {"a question", [] { Services::messages().show("ORVIK", "Optymalizacja?", MsgIcon::Question, MsgButtons::YesNo); }},
        {"a dialog", [&] { dialog->ShowModal(); }},
    };
    for (const auto& c : cases) {
        const Look look = WhileUp(*desktop, information, c.open);
        if (!look.shown) GTEST_SKIP() << "the window manager never showed " << c.name;
        ASSERT_FALSE(look.overlap.isEmpty()) << c.name << " opened clear of the information window: nothing to look at";
        EXPECT_EQ(look.unlike, 0) << c.name << ": " << look.unlike << " of its " << look.overlap.width() * look.overlap.height()
                                  << " pixels under the information window are not its own";
        EXPECT_TRUE(WaitFor(15s, informationShown)) << "the information window did not come back after " << c.name;
    }
}

} // namespace
} // namespace orvik::test
