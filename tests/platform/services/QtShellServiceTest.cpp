#include "platform/services/QtShellService.h"
#include "support/Procesy.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDesktopServices>
#include <QObject>
#include <QUrl>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <poll.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

using namespace orvik;
namespace fs = std::filesystem;

namespace {

// Stands in for the desktop's browser: whatever the service passes on lands here.
class UrlRecorder : public QObject {
    Q_OBJECT
public slots:
    void open(const QUrl& url) { opened.push_back(url.toString().toStdString()); }

public:
    std::vector<std::string> opened;
};

const char* const recordedSchemes[] = {"http", "https", "file", "javascript", "mailto"};

class QtShellServiceTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (const char* scheme : recordedSchemes) QDesktopServices::setUrlHandler(scheme, &recorder, "open");
        folder = fs::temp_directory_path() / ("orvik-shell-" + std::to_string(::getpid()) + "-" +
                                              ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder);
        fs::create_directories(folder);
        const char* path = std::getenv("PATH");
        savedPath = path ? path : "";
        // Only the fakes are on PATH, so a real calculator of the machine never starts.
        ::setenv("PATH", folder.c_str(), 1);
    }
    void TearDown() override
    {
        for (const char* scheme : recordedSchemes) QDesktopServices::unsetUrlHandler(scheme);
        ::setenv("PATH", savedPath.c_str(), 1);
        for (const auto& [pid, name] : running()) ::kill(pid, SIGKILL); // left by a failed check
        fs::remove_all(folder);
    }

    // A calculator that runs until it is killed: a shell blocked reading a FIFO nobody writes, so
    // it starts no child and its command line names the script for as long as it runs.
    void fakeCalculator(const std::string& name)
    {
        const fs::path fifo = folder / "fifo";
        if (!fs::exists(fifo)) ::mkfifo(fifo.c_str(), 0600);
        const fs::path script = folder / name;
        std::ofstream(script) << "#!/bin/sh\nexec 3<>'" << fifo.string() << "'\nread line <&3\n";
        fs::permissions(script, fs::perms::owner_all);
    }
    // The fake calculators running now, by process id and script. A detached start returns once
    // the program is executing, so a start shows here as soon as the call returns.
    std::map<int, std::string> running() const
    {
        std::map<int, std::string> found;
        for (const auto& [pid, commandLine] : test::UruchomioneProcesy())
            for (const char* name : {"xcalc", "kcalc"})
                if (commandLine.find((folder / name).string()) != std::string::npos) found[pid] = name;
        return found;
    }
    // Kills the calculator and returns once it has ended: its process descriptor turns readable.
    static void end(int pid)
    {
        const int descriptor = static_cast<int>(::syscall(SYS_pidfd_open, pid, 0));
        ASSERT_GE(descriptor, 0);
        ::kill(pid, SIGKILL);
        pollfd ended{descriptor, POLLIN, 0};
        ASSERT_EQ(::poll(&ended, 1, -1), 1);
        ::close(descriptor);
    }

    UrlRecorder recorder;
    fs::path folder;
    std::string savedPath;
};

} // namespace

TEST_F(QtShellServiceTest, OnlyWebAddressesArePassedOn)
{
    const std::pair<std::string, bool> cases[] = {
        {"http://x", true},
        {"https://x", true},
        {"HTTPS://example.pl/strona", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"mailto:a@b", false},
        {"", false},
        {"http://", false},
        {" https://x", false},
    };
    QtShellService shell;
    for (const auto& [url, passed] : cases) {
        recorder.opened.clear();
        EXPECT_EQ(shell.openUrl(url), passed) << url;
        EXPECT_EQ(recorder.opened.size(), passed ? 1u : 0u) << url;
    }
}

TEST_F(QtShellServiceTest, ALocalPageIsOpenedOnlyWhenItExists)
{
    const fs::path page = folder / "strona.html";
    std::ofstream(page) << "<html></html>";
    QtShellService shell;
    EXPECT_FALSE(shell.openLocalPage((folder / "brak.html").string()));
    EXPECT_TRUE(recorder.opened.empty());
    EXPECT_TRUE(shell.openLocalPage(page.string()));
    EXPECT_EQ(recorder.opened, std::vector<std::string>{"file://" + page.string()});
}

TEST_F(QtShellServiceTest, TheCalculatorStartsOnceWhileItRunsAndAgainAfterItEnds)
{
    int argc = 1;
    char name[] = "test";
    char* argv[] = {name, nullptr};
    const std::unique_ptr<QCoreApplication> app(QCoreApplication::instance() ? nullptr : new QCoreApplication(argc, argv));

    fakeCalculator("xcalc");
    fakeCalculator("kcalc");
    QtShellService shell;
    EXPECT_TRUE(shell.startCalculator());
    const auto first = running();
    ASSERT_EQ(first.size(), 1u);
    EXPECT_EQ(first.begin()->second, "kcalc"); // the first of the list found on PATH

    EXPECT_TRUE(shell.startCalculator());
    EXPECT_EQ(running(), first);

    end(first.begin()->first);
    EXPECT_TRUE(shell.startCalculator());
    const auto second = running();
    ASSERT_EQ(second.size(), 1u);
    EXPECT_NE(second.begin()->first, first.begin()->first);
    EXPECT_EQ(second.begin()->second, "kcalc");
    end(second.begin()->first);
}

TEST_F(QtShellServiceTest, NoCalculatorOnPathIsReported)
{
    std::ofstream(folder / "kalkulator") << "#!/bin/sh\n";
    fs::permissions(folder / "kalkulator", fs::perms::owner_all);
    QtShellService shell;
    EXPECT_FALSE(shell.startCalculator());
}

#include "QtShellServiceTest.moc"
