#pragma once
// A real X desktop of the test's own, for what only a real X server with a window manager shows
// (stacking, repainting, what covers what): Xvfb on a free display, managed by openbox.
//
//   std::string whyNot;
//   const auto desktop = test::XDesktop::Start(whyNot);   // before the QApplication
//   if (!desktop) GTEST_SKIP() << whyNot;
//   QApplication app(argc, argv);                          // talks to the desktop's display
//   const QImage shown = desktop->Screen(window.frameGeometry());
//
// The machine's failures (a server or window manager that does not start, a screen that cannot
// be read) come back as a reason to skip, never as a failure. The screen is read from the
// server's framebuffer, as it is shown, and checked at the start against a window of known
// colour; the root window's image may leave other clients' windows out. Xvfb and openbox end
// with the desktop object, and with the test's process however it ends (a watchdog, ctest's
// timeout): start the desktop on the thread that runs the test, the one they are tied to.
#include <QImage>
#include <QRect>
#include <QSize>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class QWidget;

namespace orvik::test {

// A program started by the test, in a process group of its own, ended with its owner and
// with the process that started it.
class ChildProcess {
public:
    // keepFd: a descriptor the program inherits (the others are closed).
    ChildProcess(const std::string& program, std::vector<std::string> arguments, int keepFd = -1);
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    bool Started() const { return pid_ > 0; }
    // The program has ended (it is then reaped).
    bool Ended();

private:
    int pid_ = -1;
    bool ended_ = false;
};

class XDesktop {
public:
    // Starts Xvfb with a screen of the given size and openbox on it, and points the process at
    // them (DISPLAY, QT_QPA_PLATFORM=xcb). nullptr, with whyNot saying why, when the machine
    // cannot give one: Xvfb or openbox missing, or failing to start after a few tries.
    static std::unique_ptr<XDesktop> Start(std::string& whyNot, QSize screen = QSize(1024, 768));
    ~XDesktop();
    XDesktop(const XDesktop&) = delete;
    XDesktop& operator=(const XDesktop&) = delete;

    const std::string& Display() const { return display_; }
    // What the screen shows now in area (root coordinates, cut to the screen), as 32-bit RGB;
    // the whole screen by default. A null image when the framebuffer cannot be read. Safe to
    // call from another thread than the one the program's windows live on.
    QImage Screen(const QRect& area = QRect()) const;

private:
    XDesktop() = default;
    bool StartServer(const std::string& xvfb, QSize screen, std::string& whyNot);
    bool StartWindowManager(const std::string& openbox, std::string& whyNot);
    bool ScreenReadsTrue(std::string& whyNot);

    std::unique_ptr<ChildProcess> server_;
    std::unique_ptr<ChildProcess> windowManager_;
    std::string display_;
    // The framebuffer file, opened and then unlinked, so that nothing stays behind in any case.
    int framebuffer_ = -1;
};

// Runs test until it holds or limit is up, with short pauses between.
bool WaitFor(std::chrono::milliseconds limit, const std::function<bool()>& test);

// Shows window and processes events until the window manager has exposed it. A window mapped
// while the window manager is busy is at times never exposed: it is shown again, a few times.
bool ShowExposed(QWidget& window);

// How many pixels of image have rgb (0xRRGGBB).
int PixelsOf(const QImage& image, unsigned rgb);

} // namespace orvik::test
