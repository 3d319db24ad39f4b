// LibreOffice Calc's start takes seconds and holds the handler that asked for it ("Wybierz plik z
// audytem UT" right after its notice). Meanwhile the program's windows are repainted: the notice
// the user has just closed must not stay on the screen over them. Only a real X server with a
// window manager and no compositor shows it (an offscreen screen keeps nothing of a closed
// window), so the test starts its own: Xvfb with openbox.
#include "platform/services/QtServices.h"
#include "platform/services/Services.h"
#include "platform/spreadsheet/Spreadsheet.h"
#include "platform/spreadsheet/SpreadsheetErrors.h"
#include "support/Watchdog.h"
#include "support/XDesktop.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

using namespace orvik;
using namespace std::chrono_literals;

namespace {

constexpr std::uint32_t Green = 0x00FF00;

TEST(CalcStartRepaintTest, TheClosedNoticeDoesNotStayOnTheScreenWhileCalcStarts)
{
    const test::Watchdog watchdog("the desktop, the notice and Calc's start on Xvfb", 300s);
    std::string whyNot;
    const auto desktop = test::XDesktop::Start(whyNot);
    if (!desktop) GTEST_SKIP() << whyNot;
    // Whether every pixel of area shows the window's colour.
    const auto allGreen = [&](const QRect& area) {
        const QImage shown = desktop->Screen(area);
        return !shown.isNull() && test::PixelsOf(shown, Green) == area.width() * area.height();
    };

    int argc = 1;
    char name[] = "kalkulacja";
    char* argv[] = {name, nullptr};
    QApplication app(argc, argv);
    InstallQtServices();

    // The window the notice stands over, one colour all through.
    QWidget under;
    QPalette palette = under.palette();
    palette.setColor(QPalette::Window, QColor(Green));
    under.setPalette(palette);
    under.setAutoFillBackground(true);
    under.setGeometry(QApplication::primaryScreen()->availableGeometry().adjusted(20, 40, -20, -20));
    if (!test::ShowExposed(under)) GTEST_SKIP() << "the window manager never showed the test's window: nothing to look at";

    QRect noticeArea;
    bool noticeExposed = false;
    QTimer closing;
    QElapsedTimer waiting;
    QElapsedTimer shown;
    waiting.start();
    QObject::connect(&closing, &QTimer::timeout, [&] {
        auto* notice = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!notice) return;
        if (!notice->windowHandle()->isExposed()) {
            // The same race as the window's: a notice never exposed is closed unseen.
            if (waiting.elapsed() > 10000) {
                closing.stop();
                notice->done(0);
            }
            return;
        }
        noticeExposed = true;
        if (!shown.isValid()) shown.start();
        if (shown.elapsed() < 500) return; // drawn on the screen by now
        noticeArea = notice->frameGeometry().intersected(QRect(under.mapToGlobal(QPoint(0, 0)), under.size()))
                         .adjusted(2, 2, -2, -2);
        // On a busy machine the window manager's placing of the notice may reach the program
        // late: looked at once the screen shows it where the program has it.
        if ((noticeArea.isEmpty() || allGreen(noticeArea)) && shown.elapsed() < 15000) return;
        closing.stop();
        notice->done(0);
    });
    closing.start(50);
    Services::messages().show("ORVIK", "Upewnij się, że na tym komputerze jest zainstalowany program LibreOffice Calc.",
                              MsgIcon::Information, MsgButtons::Ok);
    if (!noticeExposed) GTEST_SKIP() << "the window manager never showed the notice: nothing to look at";
    // Where the notice stands is the window manager's to say; one that has not told the program in
    // 15 s leaves no place to look at, which is the machine's state, not the program's.
    if (noticeArea.isEmpty()) GTEST_SKIP() << "the window manager never placed the notice over the window: nothing to look at";
    ASSERT_FALSE(allGreen(noticeArea)) << "the notice was not on the screen";

    // What the screen shows where the notice stood, from 300 ms after it closed until Calc has
    // started. The window manager and the program may take a few looks to repaint (more on a slow
    // build); once repainted, the area must stay so.
    std::atomic<bool> started = false;
    std::mutex lock;
    int looks = 0;
    int repaintedAt = -1;
    int staleAfterRepaint = 0;
    std::thread watching([&] {
        std::this_thread::sleep_for(300ms);
        while (!started) {
            const bool repainted = allGreen(noticeArea);
            if (started) break; // the start may have ended during the look
            const std::lock_guard guard(lock);
            if (repainted && repaintedAt < 0) repaintedAt = looks;
            if (!repainted && repaintedAt >= 0) ++staleAfterRepaint;
            ++looks;
            std::this_thread::sleep_for(100ms);
        }
    });
    std::unique_ptr<Spreadsheet> calc;
    try {
        calc = Services::spreadsheets().start();
    } catch (const ESpreadsheetNotInstalled&) {
    }
    started = true;
    watching.join();
    if (!calc) GTEST_SKIP() << "needs LibreOffice Calc and the program's LibreOffice module";
    calc->quit();
    if (looks == 0) GTEST_SKIP() << "Calc started within 300 ms: nothing to look at";
    EXPECT_GE(repaintedAt, 0) << "the closed notice stayed on the screen in all " << looks << " looks while Calc started";
    EXPECT_EQ(staleAfterRepaint, 0) << "the closed notice came back in " << staleAfterRepaint << " of " << looks << " looks";
}

} // namespace
