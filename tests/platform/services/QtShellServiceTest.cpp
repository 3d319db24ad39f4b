#include "platform/services/QtShellService.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDesktopServices>
#include <QObject>
#include <QUrl>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>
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
        fs::remove_all(folder);
    }

    // A calculator that notes each start in the log and runs until the file "stop" appears.
    void fakeCalculator(const std::string& name)
    {
        const fs::path script = folder / name;
        std::ofstream(script) << "#!/bin/sh\necho " << name << " >> '" << (folder / "log").string() << "'\n"
                              << "while [ ! -e '" << (folder / "stop").string() << "' ]; do /bin/sleep 0.05; done\n";
        fs::permissions(script, fs::perms::owner_all);
    }
    std::vector<std::string> starts() const
    {
        std::vector<std::string> lines;
        std::ifstream log(folder / "log");
        for (std::string line; std::getline(log, line);) lines.push_back(line);
        return lines;
    }
    // Calls until the log holds the given number of starts, or a few seconds pass.
    bool waitForStarts(std::size_t count, QtShellService* service = nullptr)
    {
        for (int i = 0; i < 200; ++i) {
            // Counted before the call: a calculator that has ended has written its line.
            if (starts().size() >= count) return true;
            if (service) service->startCalculator();
            std::this_thread::sleep_for(std::chrono::milliseconds(25));
        }
        return false;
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
    ASSERT_TRUE(waitForStarts(1));
    EXPECT_EQ(starts(), std::vector<std::string>{"kcalc"});  // the first of the list found on PATH

    EXPECT_TRUE(shell.startCalculator());
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_EQ(starts().size(), 1u);

    std::ofstream(folder / "stop") << "";
    ASSERT_TRUE(waitForStarts(2, &shell));
    EXPECT_EQ(starts(), (std::vector<std::string>{"kcalc", "kcalc"}));
}

TEST_F(QtShellServiceTest, NoCalculatorOnPathIsReported)
{
    std::ofstream(folder / "kalkulator") << "#!/bin/sh\n";
    fs::permissions(folder / "kalkulator", fs::perms::owner_all);
    QtShellService shell;
    EXPECT_FALSE(shell.startCalculator());
}

#include "QtShellServiceTest.moc"
