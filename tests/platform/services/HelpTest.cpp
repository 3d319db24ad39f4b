#include "platform/services/HelpPage.h"
#include "platform/services/HelpWindow.h"
#include "platform/services/QtHelpService.h"
#include "platform/services/QtServices.h"
#include "platform/services/ScriptedServices.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTextBrowser>
#include <QWindow>

#include <fstream>
#include <iterator>
#include <optional>
#include <set>
#include <stdexcept>
#include <unistd.h>

using namespace orvik;
namespace fs = std::filesystem;

TEST(HelpTest, AContextWithoutAPageOfItsOwnOpensTheContents)
{
    const fs::path katalog = fs::temp_directory_path() / ("orvik-help-" + std::to_string(::getpid()));
    fs::create_directories(katalog / "pomoc");
    std::ofstream(katalog / "pomoc" / "index.html") << "<html></html>";
    std::ofstream(katalog / "pomoc" / "200.html") << "<html></html>";

    EXPECT_EQ(HelpPage(katalog, std::nullopt), katalog / "pomoc" / "index.html");
    EXPECT_EQ(HelpPage(katalog, 200), katalog / "pomoc" / "200.html");
    EXPECT_EQ(HelpPage(katalog, 300), katalog / "pomoc" / "index.html");
    fs::remove_all(katalog);
}

// The help window: the page asked for, captioned as the help and by its page; the pages' links
// followed, "Wstecz" and "Dalej" through them; another request shows its page in the same window;
// it opens centred over the window that asked for it, and asked for from a modal window it is not
// blocked by it.
class HelpWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        fs::create_directories(katalog / "pomoc");
        std::ofstream(katalog / "pomoc" / "index.html")
            << "<html><head><title>Spis treści</title></head><body><a href=\"200.html\">Wymiana</a></body></html>";
        std::ofstream(katalog / "pomoc" / "200.html")
            << "<html><head><title>Wymiana powietrza</title></head><body><p>Okna</p></body></html>";
    }
    void TearDown() override { fs::remove_all(katalog); }

    static QPushButton& Button(const HelpWindow& window, const char* caption)
    {
        for (QPushButton* button : window.findChildren<QPushButton*>())
            if (button->text() == QString::fromUtf8(caption)) return *button;
        throw std::logic_error(std::string("no button ") + caption);
    }
    // The link under the keyboard: Tab moves to it, Enter follows it, as in any browser.
    static void FollowFirstLink(const HelpWindow& window)
    {
        auto* browser = window.findChild<QTextBrowser*>();
        for (int key : {Qt::Key_Tab, Qt::Key_Return}) {
            QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
            QApplication::sendEvent(browser, &press);
        }
    }

    int argc = 1;
    char name[8] = "pomoc";
    char* argv[2] = {name, nullptr};
    QApplication app{argc, argv};
    const fs::path katalog = fs::temp_directory_path() / ("orvik-help-window-" + std::to_string(::getpid()));
};

TEST_F(HelpWindowTest, ShowsThePageFollowsItsLinksAndGoesBackAndForward)
{
    QtHelpService help(katalog);
    EXPECT_EQ(help.Window(), nullptr);
    help.showContents();
    const HelpWindow* window = help.Window();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->Title(), "ORVIK - pomoc - Spis treści");
    EXPECT_EQ(window->Page(), katalog / "pomoc" / "index.html");
    QPushButton& back = Button(*window, "Wstecz");
    QPushButton& forward = Button(*window, "Dalej");
    EXPECT_FALSE(back.isEnabled());
    EXPECT_FALSE(forward.isEnabled());

    FollowFirstLink(*window);
    EXPECT_EQ(window->Page(), katalog / "pomoc" / "200.html");
    EXPECT_EQ(window->Title(), "ORVIK - pomoc - Wymiana powietrza");
    ASSERT_TRUE(back.isEnabled());
    back.click();
    EXPECT_EQ(window->Page(), katalog / "pomoc" / "index.html");
    ASSERT_TRUE(forward.isEnabled());
    forward.click();
    EXPECT_EQ(window->Page(), katalog / "pomoc" / "200.html");

    help.showContext(300); // no page of its own: the contents, in the same window
    EXPECT_EQ(help.Window(), window);
    EXPECT_EQ(window->Page(), katalog / "pomoc" / "index.html");
}

TEST_F(HelpWindowTest, AModalWindowDoesNotBlockTheHelpAskedForFromIt)
{
    // A blocked window drops the user's clicks and keys; it is told so when it becomes blocked.
    struct BlockedWindows : QObject {
        bool eventFilter(QObject* watched, QEvent* event) override
        {
            if (event->type() == QEvent::WindowBlocked) blocked.push_back(watched);
            return false;
        }
        std::vector<QObject*> blocked;
    } blocking;
    QWidget modal;
    modal.setWindowModality(Qt::ApplicationModal);
    modal.show();
    QApplication::processEvents();
    app.installEventFilter(&blocking);

    QtHelpService help(katalog);
    help.showContext(200);
    QApplication::processEvents();
    const HelpWindow* window = help.Window();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->Title(), "ORVIK - pomoc - Wymiana powietrza");
    for (QObject* blocked : blocking.blocked)
        EXPECT_TRUE(blocked != window && blocked != window->windowHandle()) << "the help window is blocked";
    app.removeEventFilter(&blocking);
}

TEST_F(HelpWindowTest, APageWithoutATitleIsCaptionedAsTheHelp)
{
    std::ofstream(katalog / "pomoc" / "index.html") << "<html><body><p>Spis</p></body></html>";
    QtHelpService help(katalog);
    help.showContents();
    EXPECT_EQ(help.Window()->Title(), "ORVIK - pomoc");
}

// Escape closes the window, wherever its focus is, as it closes a dialog.
TEST_F(HelpWindowTest, EscapeClosesIt)
{
    QtHelpService help(katalog);
    for (const char* focus : {"", "Wstecz"}) {
        SCOPED_TRACE(focus);
        help.showContents();
        const HelpWindow* window = help.Window();
        QApplication::processEvents();
        ASSERT_TRUE(window->isVisible());
        QWidget* target = *focus ? static_cast<QWidget*>(&Button(*window, focus)) : window->findChild<QTextBrowser*>();
        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(target, &escape);
        EXPECT_FALSE(window->isVisible());
    }
}

// Each help request starts the pages behind "Wstecz" anew: going back never leads into the pages
// of an earlier request, made from another window, whether the help was closed between or not.
TEST_F(HelpWindowTest, EachOpeningStartsItsOwnHistory)
{
    std::ofstream(katalog / "pomoc" / "400.html")
        << "<html><head><title>Kalkulator powierzchni</title></head><body><p>Sciany</p></body></html>";
    QtHelpService help(katalog);
    help.showContents();
    const HelpWindow* window = help.Window();
    FollowFirstLink(*window);
    ASSERT_EQ(window->Page(), katalog / "pomoc" / "200.html");
    ASSERT_TRUE(Button(*window, "Wstecz").isEnabled());

    help.showContext(400); // while still open
    EXPECT_EQ(window->Page(), katalog / "pomoc" / "400.html");
    EXPECT_FALSE(Button(*window, "Wstecz").isEnabled());
    EXPECT_FALSE(Button(*window, "Dalej").isEnabled());

    help.showContents();
    FollowFirstLink(*window);
    window->windowHandle()->close(); // as the user closes it
    help.showContext(400);
    EXPECT_EQ(window->Page(), katalog / "pomoc" / "400.html");
    EXPECT_FALSE(Button(*window, "Wstecz").isEnabled());
    EXPECT_FALSE(Button(*window, "Dalej").isEnabled());
    // Its own pages are still behind "Wstecz".
    help.showContents();
    FollowFirstLink(*window);
    Button(*window, "Wstecz").click();
    EXPECT_EQ(window->Page(), katalog / "pomoc" / "index.html");
    EXPECT_FALSE(Button(*window, "Wstecz").isEnabled());
}

// The caption names the program and its help once, also for the pages an older version seeded,
// whose titles carried them.
TEST_F(HelpWindowTest, NamesTheProgramOnceInItsCaption)
{
    struct Case {
        const char* title;
        const char* caption;
    };
    HelpWindow window(katalog / "pomoc");
    int page = 0;
    for (const Case& c : {
             Case{"spis treści", "ORVIK - pomoc - spis treści"},
             Case{"ORVIK - pomoc - spis treści", "ORVIK - pomoc - spis treści"},
             Case{"ORVIK - wybór przegród do optymalizacji", "ORVIK - pomoc - wybór przegród do optymalizacji"},
             Case{"ORVIK F - kalkulator powierzchni ścian, okien i drzwi",
                  "ORVIK - pomoc - kalkulator powierzchni ścian, okien i drzwi"},
             Case{"  ORVIK - pomoc -  spis treści ", "ORVIK - pomoc - spis treści"},
             Case{"ORVIK - pomoc", "ORVIK - pomoc"},
             Case{"ORVIK", "ORVIK - pomoc"},
             // A topic of its own is kept whole.
             Case{"ORVIKOWE skróty - klawisze", "ORVIK - pomoc - ORVIKOWE skróty - klawisze"},
             Case{"pomoce - tablice", "ORVIK - pomoc - pomoce - tablice"},
         }) {
        SCOPED_TRACE(c.title);
        const fs::path file = katalog / "pomoc" / ("strona" + std::to_string(++page) + ".html");
        std::ofstream(file) << "<html><head><title>" << c.title << "</title></head><body><p>Tekst</p></body></html>";
        window.ShowPage(file);
        EXPECT_EQ(window.Title(), c.caption);
    }
}

// Centred within the frames' few pixels, which a window learns only once shown. The offscreen
// screen is 800 x 600, the help window 640 x 560.
static bool Centred(const QWidget& window, const QWidget& over)
{
    return (window.frameGeometry().center() - over.frameGeometry().center()).manhattanLength() <= 8;
}

TEST_F(HelpWindowTest, OpensCentredOverTheWindowThatAskedForIt)
{
    QWidget asker;
    asker.setGeometry(150, 100, 500, 400);
    asker.show();
    asker.activateWindow();
    QApplication::processEvents();
    ASSERT_EQ(QApplication::activeWindow(), &asker);
    QtHelpService help(katalog);
    help.showContents();
    const HelpWindow* window = help.Window();
    EXPECT_TRUE(Centred(*window, asker));

    // Shown again while open, it stays where it is; opened again, it is centred over its new asker.
    QWidget modal;
    modal.setWindowModality(Qt::ApplicationModal);
    modal.setGeometry(150, 60, 400, 500);
    modal.show();
    QApplication::processEvents();
    const QPoint open = window->pos();
    help.showContext(200);
    EXPECT_EQ(window->pos(), open);
    window->windowHandle()->close(); // as the user closes it
    help.showContext(200);
    EXPECT_TRUE(Centred(*window, modal));
    modal.close();

    // An asker near the screen's edge does not push the help off the screen.
    window->windowHandle()->close(); // as the user closes it
    asker.setGeometry(600, 450, 300, 200);
    asker.activateWindow();
    QApplication::processEvents();
    help.showContents();
    EXPECT_TRUE(window->screen()->availableGeometry().contains(window->frameGeometry()));
}

// Installed for the program, the help window lives until the installation ends, with the
// application still there, and is destroyed once, whatever modal windows were opened meanwhile.
TEST_F(HelpWindowTest, TheInstalledHelpDestroysItsWindowOnceWhileTheApplicationLives)
{
    QPointer<const HelpWindow> window;
    int destroyed = 0;
    {
        const QtHelpInstallation installation(katalog.string());
        Services::help().showContents();
        window = installation.Service().Window();
        ASSERT_FALSE(window.isNull());
        QObject::connect(window, &QObject::destroyed, [&destroyed] { ++destroyed; });
        for (int i = 0; i < 2; ++i) {
            QWidget modal;
            modal.setWindowModality(Qt::ApplicationModal);
            modal.show();
            QApplication::processEvents();
            Services::help().showContext(200);
            modal.close();
            QApplication::processEvents();
        }
        EXPECT_EQ(destroyed, 0);
    }
    EXPECT_EQ(destroyed, 1);
    EXPECT_TRUE(window.isNull());
    EXPECT_THROW(Services::help(), std::logic_error);
}

// Every help command of the program finds a page of its own among the shipped pages, not the
// contents in its place: each resolves to its own file, and no two pages are the same page.
TEST(HelpTest, TheShippedPagesAnswerEveryHelpCommand)
{
    const fs::path shipped = ORVIK_SHIPPED_DATA_DIR;
    std::set<std::string> titles;
    for (const std::optional<int> context : {std::optional<int>{}, std::optional<int>{100}, std::optional<int>{200},
                                             std::optional<int>{300}, std::optional<int>{400}}) {
        const fs::path page = HelpPage(shipped, context);
        SCOPED_TRACE(page.string());
        EXPECT_EQ(page.filename(), context ? std::to_string(*context) + ".html" : "index.html");
        std::ifstream file(page);
        const std::string html{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
        const auto start = html.find("<title>");
        const auto end = html.find("</title>");
        ASSERT_TRUE(start != std::string::npos && end != std::string::npos);
        titles.insert(html.substr(start, end - start));
        EXPECT_NE(html.find("<h1>"), std::string::npos);
    }
    EXPECT_EQ(titles.size(), 5u);
}

// Each shipped page, shown, says it is the help, and names the program once.
TEST_F(HelpWindowTest, EveryShippedPageIsCaptionedAsTheHelp)
{
    const fs::path shipped = ORVIK_SHIPPED_DATA_DIR;
    HelpWindow window(HelpFolder(shipped));
    for (const auto& entry : fs::directory_iterator(HelpFolder(shipped))) {
        SCOPED_TRACE(entry.path().string());
        window.ShowPage(entry.path());
        const std::string title = window.Title();
        EXPECT_TRUE(title.starts_with("ORVIK - pomoc - ")) << title;
        EXPECT_EQ(title.find("ORVIK", 1), std::string::npos) << title;
    }
}
