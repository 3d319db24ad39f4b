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

#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <xcb/xcb.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

using namespace orvik;
using namespace std::chrono_literals;

namespace {

std::string OnPath(const std::string& program)
{
    const char* path = std::getenv("PATH");
    std::string folders = path ? path : "";
    for (std::size_t start = 0; start <= folders.size();) {
        const std::size_t end = std::min(folders.find(':', start), folders.size());
        const std::string candidate = folders.substr(start, end - start) + "/" + program;
        if (::access(candidate.c_str(), X_OK) == 0) return candidate;
        start = end + 1;
    }
    return {};
}

// A program of the test's own, ended when this goes.
class Child {
public:
    Child(const std::string& program, std::vector<std::string> arguments, int keepFd = -1)
    {
        arguments.insert(arguments.begin(), program);
        std::vector<char*> argv;
        for (std::string& a : arguments) argv.push_back(a.data());
        argv.push_back(nullptr);
        pid_ = ::fork();
        if (pid_ == 0) {
            for (int fd = 3; fd < 1024; ++fd)
                if (fd != keepFd) ::close(fd);
            ::execv(program.c_str(), argv.data());
            ::_exit(127);
        }
    }
    ~Child()
    {
        if (pid_ <= 0) return;
        ::kill(pid_, SIGTERM);
        ::waitpid(pid_, nullptr, 0);
    }
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;

private:
    pid_t pid_ = -1;
};

// Whether every pixel of `area` (root coordinates) on the display has `rgb`.
bool AllOf(const std::string& display, const QRect& area, std::uint32_t rgb)
{
    xcb_connection_t* connection = xcb_connect(display.c_str(), nullptr);
    const std::unique_ptr<xcb_connection_t, void (*)(xcb_connection_t*)> closing(connection, xcb_disconnect);
    if (xcb_connection_has_error(connection)) return false;
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    const auto reply = std::unique_ptr<xcb_get_image_reply_t, void (*)(void*)>(
        xcb_get_image_reply(connection,
                            xcb_get_image(connection, XCB_IMAGE_FORMAT_Z_PIXMAP, root, static_cast<std::int16_t>(area.x()),
                                          static_cast<std::int16_t>(area.y()), static_cast<std::uint16_t>(area.width()),
                                          static_cast<std::uint16_t>(area.height()), ~0u),
                            nullptr),
        std::free);
    if (!reply) return false;
    // 24-bit depth comes as 32-bit pixels, blue first.
    const auto* pixels = reinterpret_cast<const std::uint32_t*>(xcb_get_image_data(reply.get()));
    const int count = xcb_get_image_data_length(reply.get()) / 4;
    for (int i = 0; i < count; ++i)
        if ((pixels[i] & 0xFFFFFFu) != rgb) return false;
    return true;
}

// The display takes connections.
bool Open(const std::string& display)
{
    xcb_connection_t* connection = xcb_connect(display.c_str(), nullptr);
    const bool open = !xcb_connection_has_error(connection);
    xcb_disconnect(connection);
    return open;
}

// The display's window manager has taken the screen.
bool Managed(const std::string& display)
{
    xcb_connection_t* connection = xcb_connect(display.c_str(), nullptr);
    const std::unique_ptr<xcb_connection_t, void (*)(xcb_connection_t*)> closing(connection, xcb_disconnect);
    if (xcb_connection_has_error(connection)) return false;
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    const char name[] = "_NET_SUPPORTING_WM_CHECK";
    const auto atom = std::unique_ptr<xcb_intern_atom_reply_t, void (*)(void*)>(
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, sizeof name - 1, name), nullptr), std::free);
    if (!atom) return false;
    const auto property = std::unique_ptr<xcb_get_property_reply_t, void (*)(void*)>(
        xcb_get_property_reply(connection, xcb_get_property(connection, 0, root, atom->atom, XCB_ATOM_WINDOW, 0, 1), nullptr),
        std::free);
    return property && xcb_get_property_value_length(property.get()) > 0;
}

// Runs `test` until it holds or the time is up.
bool Within(std::chrono::milliseconds limit, const std::function<bool()>& test)
{
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!test()) {
        if (std::chrono::steady_clock::now() >= deadline) return false;
        std::this_thread::sleep_for(50ms);
    }
    return true;
}

constexpr std::uint32_t Green = 0x00FF00;

TEST(CalcStartRepaintTest, TheClosedNoticeDoesNotStayOnTheScreenWhileCalcStarts)
{
    const std::string xvfb = OnPath("Xvfb");
    const std::string openbox = OnPath("openbox");
    if (xvfb.empty() || openbox.empty())
        GTEST_SKIP() << "needs Xvfb and openbox on the PATH (apt-get install xvfb openbox): a real X server with a "
                        "window manager and no compositor";
    const test::Watchdog watchdog("the notice and Calc's start on Xvfb", 240s);

    int displayPipe[2];
    ASSERT_EQ(::pipe(displayPipe), 0);
    const Child server(xvfb, {"-displayfd", std::to_string(displayPipe[1]), "-screen", "0", "1024x768x24", "-nolisten", "tcp"},
                       displayPipe[1]);
    ::close(displayPipe[1]);
    std::string number;
    char c = 0;
    while (::read(displayPipe[0], &c, 1) == 1 && c != '\n') number += c;
    ::close(displayPipe[0]);
    ASSERT_FALSE(number.empty()) << "Xvfb did not start";
    const std::string display = ":" + number;
    ::setenv("DISPLAY", display.c_str(), 1);
    ::setenv("QT_QPA_PLATFORM", "xcb", 1);
    ASSERT_TRUE(Within(20s, [&] { return Open(display); })) << "Xvfb took no connection";
    const Child windowManager(openbox, {"--sm-disable"});
    ASSERT_TRUE(Within(20s, [&] { return Managed(display); })) << "openbox did not take the screen";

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
    // A window mapped while openbox is still taking the screen is at times never exposed: it is
    // shown again until it is, and the test has nothing to look at if it never is.
    const auto exposed = [&] {
        under.show();
        return Within(5s, [&] {
            QApplication::processEvents();
            return under.windowHandle()->isExposed();
        });
    };
    bool shownOnScreen = false;
    for (int attempt = 0; attempt < 4 && !shownOnScreen; ++attempt) {
        if (attempt > 0) under.hide();
        shownOnScreen = exposed();
    }
    if (!shownOnScreen) GTEST_SKIP() << "the window manager never showed the test's window: nothing to look at";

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
        closing.stop();
        notice->done(0);
    });
    closing.start(50);
    Services::messages().show("ORVIK", "Upewnij się, że na tym komputerze jest zainstalowany program LibreOffice Calc.",
                              MsgIcon::Information, MsgButtons::Ok);
    if (!noticeExposed) GTEST_SKIP() << "the window manager never showed the notice: nothing to look at";
    ASSERT_FALSE(noticeArea.isEmpty()) << "the notice did not stand over the window";
    ASSERT_FALSE(AllOf(display, noticeArea, Green)) << "the notice was not on the screen";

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
            const bool repainted = AllOf(display, noticeArea, Green);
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
