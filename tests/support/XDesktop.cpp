#include "support/XDesktop.h"

#include <QApplication>
#include <QWidget>
#include <QWindow>

#include <xcb/xcb.h>

#include <array>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace orvik::test {
namespace {

using namespace std::chrono_literals;

std::string OnPath(const std::string& program)
{
    const char* path = std::getenv("PATH");
    const std::string folders = path ? path : "";
    for (std::size_t start = 0; start <= folders.size();) {
        const std::size_t end = std::min(folders.find(':', start), folders.size());
        const std::string candidate = folders.substr(start, end - start) + "/" + program;
        if (::access(candidate.c_str(), X_OK) == 0) return candidate;
        start = end + 1;
    }
    return {};
}

using Connection = std::unique_ptr<xcb_connection_t, void (*)(xcb_connection_t*)>;

Connection Connect(const std::string& display)
{
    return Connection(xcb_connect(display.c_str(), nullptr), xcb_disconnect);
}

xcb_screen_t* FirstScreen(xcb_connection_t* connection)
{
    return xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
}

template <typename Reply>
std::unique_ptr<Reply, void (*)(void*)> Owned(Reply* reply)
{
    return std::unique_ptr<Reply, void (*)(void*)>(reply, std::free);
}

// A window manager has taken the screen: it names its check window on the root.
bool Managed(const std::string& display)
{
    const Connection connection = Connect(display);
    if (xcb_connection_has_error(connection.get())) return false;
    const xcb_window_t root = FirstScreen(connection.get())->root;
    const char name[] = "_NET_SUPPORTING_WM_CHECK";
    const auto atom = Owned(xcb_intern_atom_reply(
        connection.get(), xcb_intern_atom(connection.get(), 0, sizeof name - 1, name), nullptr));
    if (!atom) return false;
    const auto property = Owned(xcb_get_property_reply(
        connection.get(), xcb_get_property(connection.get(), 0, root, atom->atom, XCB_ATOM_WINDOW, 0, 1), nullptr));
    return property && xcb_get_property_value_length(property.get()) > 0;
}

// The header of an XWD file, the framebuffer's format; its fields are 32-bit, in either order.
struct Framebuffer {
    std::uint32_t dataOffset = 0;
    int width = 0;
    int height = 0;
    std::uint32_t bytesPerLine = 0;
    bool swapPixels = false;
};

constexpr std::uint32_t Swapped(std::uint32_t v)
{
    return (v >> 24) | ((v >> 8) & 0xFF00u) | ((v << 8) & 0xFF0000u) | (v << 24);
}

bool ReadHeader(int fd, Framebuffer& fb)
{
    std::array<std::uint32_t, 25> field{};
    if (::pread(fd, field.data(), sizeof field, 0) != static_cast<ssize_t>(sizeof field)) return false;
    constexpr std::uint32_t xwdVersion = 7;
    if (field[1] != xwdVersion) {
        for (std::uint32_t& f : field) f = Swapped(f);
        if (field[1] != xwdVersion) return false;
    }
    enum { headerSize, zPixmapFormat = 2, depth, width, height, byteOrder = 7, bitsPerPixel = 11, bytesPerLine,
           redMask = 14, greenMask, blueMask, colours = 19 };
    constexpr std::uint32_t zPixmap = 2;
    if (field[zPixmapFormat] != zPixmap || field[bitsPerPixel] != 32 || field[redMask] != 0xFF0000u
        || field[greenMask] != 0xFF00u || field[blueMask] != 0xFFu)
        return false;
    constexpr std::uint32_t colourSize = 12;
    fb.dataOffset = field[headerSize] + field[colours] * colourSize;
    fb.width = static_cast<int>(field[width]);
    fb.height = static_cast<int>(field[height]);
    fb.bytesPerLine = field[bytesPerLine];
    constexpr std::uint32_t lsbFirst = 0;
    const std::uint32_t one = 1;
    const bool hostLsbFirst = *reinterpret_cast<const unsigned char*>(&one) == 1;
    fb.swapPixels = (field[byteOrder] == lsbFirst) != hostLsbFirst;
    return fb.width > 0 && fb.height > 0 && fb.bytesPerLine >= static_cast<std::uint32_t>(fb.width) * 4;
}

} // namespace

ChildProcess::ChildProcess(const std::string& program, std::vector<std::string> arguments, int keepFd)
{
    arguments.insert(arguments.begin(), program);
    std::vector<char*> argv;
    for (std::string& a : arguments) argv.push_back(a.data());
    argv.push_back(nullptr);
    const pid_t parent = ::getpid();
    pid_ = ::fork();
    if (pid_ != 0) {
        // Its own group, set from both sides so that it holds before either goes on.
        if (pid_ > 0) ::setpgid(pid_, pid_);
        return;
    }
    ::setpgid(0, 0);
    // Ends with the test, however the test ends; it may have ended already.
    ::prctl(PR_SET_PDEATHSIG, SIGTERM);
    if (::getppid() != parent) ::_exit(127);
    for (int fd = 3; fd < 1024; ++fd)
        if (fd != keepFd) ::close(fd);
    ::execv(program.c_str(), argv.data());
    ::_exit(127);
}

ChildProcess::~ChildProcess()
{
    if (pid_ <= 0 || ended_) return;
    ::kill(-pid_, SIGTERM);
    if (WaitFor(5s, [this] { return Ended(); })) return;
    ::kill(-pid_, SIGKILL);
    ::waitpid(pid_, nullptr, 0);
}

bool ChildProcess::Ended()
{
    if (pid_ <= 0 || ended_) return true;
    ended_ = ::waitpid(pid_, nullptr, WNOHANG) == pid_;
    return ended_;
}

std::unique_ptr<XDesktop> XDesktop::Start(std::string& whyNot, QSize screen)
{
    const std::string xvfb = OnPath("Xvfb");
    const std::string openbox = OnPath("openbox");
    if (xvfb.empty() || openbox.empty()) {
        whyNot = "needs Xvfb and openbox on the PATH (apt-get install xvfb openbox): a real X server with a window "
                 "manager and no compositor";
        return nullptr;
    }
    std::unique_ptr<XDesktop> desktop(new XDesktop);
    if (!desktop->StartServer(xvfb, screen, whyNot) || !desktop->StartWindowManager(openbox, whyNot)
        || !desktop->ScreenReadsTrue(whyNot))
        return nullptr;
    return desktop;
}

XDesktop::~XDesktop()
{
    windowManager_.reset();
    server_.reset();
    if (framebuffer_ >= 0) ::close(framebuffer_);
}

bool XDesktop::StartServer(const std::string& xvfb, QSize screen, std::string& whyNot)
{
    constexpr int tries = 3;
    for (int attempt = 1; attempt <= tries; ++attempt) {
        char folder[] = "/tmp/orvik-xvfb-XXXXXX";
        if (!::mkdtemp(folder)) {
            whyNot = std::string("no folder for Xvfb's framebuffer: ") + std::strerror(errno);
            return false;
        }
        int displayPipe[2];
        if (::pipe(displayPipe) != 0) {
            ::rmdir(folder);
            whyNot = std::string("no pipe for Xvfb's display number: ") + std::strerror(errno);
            return false;
        }
        const std::string size =
            std::to_string(screen.width()) + "x" + std::to_string(screen.height()) + "x24";
        // -noreset: the server is not reset when its last client leaves, which refused the next
        // client (the window manager) while it was resetting. -nocursor: the pointer is drawn
        // into the framebuffer otherwise, over what the screen shows.
        auto server = std::make_unique<ChildProcess>(
            xvfb,
            std::vector<std::string>{"-displayfd", std::to_string(displayPipe[1]), "-screen", "0", size, "-fbdir",
                                     folder, "-nolisten", "tcp", "-noreset", "-nocursor"},
            displayPipe[1]);
        ::close(displayPipe[1]);
        std::string number;
        char c = 0;
        while (::read(displayPipe[0], &c, 1) == 1 && c != '\n') number += c;
        ::close(displayPipe[0]);
        const std::string file = std::string(folder) + "/Xvfb_screen0";
        const int framebuffer = number.empty() ? -1 : ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
        ::unlink(file.c_str());
        ::rmdir(folder);
        if (number.empty() || framebuffer < 0) {
            if (framebuffer >= 0) ::close(framebuffer);
            std::fprintf(stderr, "Xvfb did not start (try %d of %d)\n", attempt, tries);
            continue;
        }
        display_ = ":" + number;
        const bool open = WaitFor(20s, [&] { return !xcb_connection_has_error(Connect(display_).get()); });
        if (!open) {
            ::close(framebuffer);
            std::fprintf(stderr, "Xvfb took no connection on %s (try %d of %d)\n", display_.c_str(), attempt, tries);
            continue;
        }
        server_ = std::move(server);
        framebuffer_ = framebuffer;
        ::setenv("DISPLAY", display_.c_str(), 1);
        ::unsetenv("WAYLAND_DISPLAY");
        ::setenv("QT_QPA_PLATFORM", "xcb", 1);
        return true;
    }
    whyNot = "Xvfb did not start in " + std::to_string(tries) + " tries";
    return false;
}

bool XDesktop::StartWindowManager(const std::string& openbox, std::string& whyNot)
{
    // On a busy machine openbox at times fails to open the display it was just given, or takes
    // long to take the screen: it is started again.
    constexpr int tries = 5;
    for (int attempt = 1; attempt <= tries; ++attempt) {
        auto windowManager = std::make_unique<ChildProcess>(openbox, std::vector<std::string>{"--sm-disable"});
        if (WaitFor(20s, [&] { return windowManager->Ended() || Managed(display_); }) && !windowManager->Ended()) {
            windowManager_ = std::move(windowManager);
            return true;
        }
        std::fprintf(stderr, "openbox did not take the screen of %s (try %d of %d)\n", display_.c_str(), attempt, tries);
    }
    whyNot = "openbox did not take the screen in " + std::to_string(tries) + " tries";
    return false;
}

bool XDesktop::ScreenReadsTrue(std::string& whyNot)
{
    const Connection connection = Connect(display_);
    if (xcb_connection_has_error(connection.get())) {
        whyNot = "the X server " + display_ + " refused the check of its screen";
        return false;
    }
    xcb_screen_t* screen = FirstScreen(connection.get());
    constexpr std::uint32_t known = 0x2B6E9C;
    const QRect area(screen->width_in_pixels / 3, screen->height_in_pixels / 3, 64, 48);
    // Out of the window manager's hands, so that it stands where it is put, with nothing around.
    const xcb_window_t window = xcb_generate_id(connection.get());
    const std::uint32_t values[] = {known, 1};
    xcb_create_window(connection.get(), XCB_COPY_FROM_PARENT, window, screen->root, static_cast<std::int16_t>(area.x()),
                      static_cast<std::int16_t>(area.y()), static_cast<std::uint16_t>(area.width()),
                      static_cast<std::uint16_t>(area.height()), 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                      screen->root_visual, XCB_CW_BACK_PIXEL | XCB_CW_OVERRIDE_REDIRECT, values);
    xcb_map_window(connection.get(), window);
    xcb_flush(connection.get());
    const bool shown = WaitFor(10s, [&] {
        const QImage image = Screen(area);
        return !image.isNull() && PixelsOf(image, known) == area.width() * area.height();
    });
    xcb_destroy_window(connection.get(), window);
    xcb_flush(connection.get());
    if (!shown)
        whyNot = "Xvfb's framebuffer did not show a window of known colour where it stood: the screen cannot be read";
    return shown;
}

QImage XDesktop::Screen(const QRect& area) const
{
    Framebuffer fb;
    if (framebuffer_ < 0 || !ReadHeader(framebuffer_, fb)) return {};
    const QRect whole(0, 0, fb.width, fb.height);
    const QRect read = area.isNull() ? whole : area.intersected(whole);
    QImage image(read.size(), QImage::Format_RGB32);
    if (read.isEmpty()) return image;
    const auto rowBytes = static_cast<std::size_t>(read.width()) * 4;
    for (int y = 0; y < read.height(); ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(image.scanLine(y));
        const off_t at = static_cast<off_t>(fb.dataOffset) + static_cast<off_t>(read.y() + y) * fb.bytesPerLine
                         + static_cast<off_t>(read.x()) * 4;
        if (::pread(framebuffer_, row, rowBytes, at) != static_cast<ssize_t>(rowBytes)) return {};
        for (int x = 0; x < read.width(); ++x) row[x] = 0xFF000000u | ((fb.swapPixels ? Swapped(row[x]) : row[x]) & 0xFFFFFFu);
    }
    return image;
}

bool WaitFor(std::chrono::milliseconds limit, const std::function<bool()>& test)
{
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!test()) {
        if (std::chrono::steady_clock::now() >= deadline) return false;
        std::this_thread::sleep_for(50ms);
    }
    return true;
}

bool ShowExposed(QWidget& window)
{
    constexpr int tries = 4;
    for (int attempt = 0; attempt < tries; ++attempt) {
        if (attempt > 0) window.hide();
        window.show();
        if (WaitFor(5s, [&] {
                QApplication::processEvents();
                return window.windowHandle() && window.windowHandle()->isExposed();
            }))
            return true;
    }
    return false;
}

int PixelsOf(const QImage& image, unsigned rgb)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if ((image.pixel(x, y) & 0xFFFFFFu) == rgb) ++count;
    return count;
}

} // namespace orvik::test
