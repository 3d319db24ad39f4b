// What a help page names is read only as a regular file of the help folder, within the bounds
// every file and picture of the program keeps: a picture that is anything else is left out of the
// page, a link to anything else is refused with the missing-page message, and nothing waits. Each
// case runs under a watchdog, so that a regression fails the test program instead of hanging it.
#include "platform/base/Jpeg.h"
#include "platform/services/HelpPage.h"
#include "platform/services/HelpWindow.h"
#include "platform/services/ScriptedServices.h"
#include "support/SkanyJpeg.h"
#include "support/Watchdog.h"

#include <gtest/gtest.h>

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QImage>
#include <QPixmap>
#include <QScrollBar>
#include <QKeyEvent>
#include <QTextBrowser>

#include <fstream>
#include <functional>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

using namespace orvik;
namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace {

class HelpFilesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        fs::remove_all(katalog);
        fs::create_directories(folder);
        ASSERT_EQ(::mkfifo((folder / "fifo.jpg").c_str(), 0600), 0);
        ASSERT_EQ(::mkfifo((folder / "fifo.html").c_str(), 0600), 0);
        fs::create_symlink("/dev/zero", folder / "zero.jpg");
        fs::create_symlink("/dev/zero", folder / "zero.html");
        const std::vector<std::uint8_t> bomb = test::PustySkanowyJpeg(MaxPictureSide, 100000);
        std::ofstream(folder / "bomba.jpg", std::ios::binary).write(reinterpret_cast<const char*>(bomb.data()),
                                                                     static_cast<std::streamsize>(bomb.size()));
        QImage picture(3, 2, QImage::Format_RGB32);
        picture.fill(Qt::red);
        ASSERT_TRUE(picture.save(QString::fromStdString((folder / "obraz.png").string())));
        ASSERT_TRUE(picture.save(QString::fromStdString((katalog / "obcy.png").string())));
        fs::create_symlink("../obcy.png", folder / "obcy-link.png");
        std::ofstream(katalog / "obcy.html") << "<html><head><title>Obcy</title></head><body>obcy</body></html>";
        fs::create_symlink("../obcy.html", folder / "obcy-link.html");
        std::ofstream(folder / "strona.html") << "<html><head><title>Strona</title></head><body>strona</body></html>";
    }
    void TearDown() override { fs::remove_all(katalog); }

    // The contents page with `body`, shown in a new help window.
    std::unique_ptr<HelpWindow> Show(const std::string& body)
    {
        std::ofstream(folder / "index.html") << "<html><head><title>Spis</title></head><body>" << body << "</body></html>";
        auto window = std::make_unique<HelpWindow>(folder);
        window->ShowPage(folder / "index.html");
        return window;
    }
    static QTextBrowser& Browser(const HelpWindow& window) { return *window.findChild<QTextBrowser*>(); }
    // The page laid out, its pictures loaded as a screen shows them.
    static QPixmap Picture(const HelpWindow& window, const std::string& source)
    {
        QTextDocument& page = *Browser(window).document();
        page.documentLayout()->documentSize();
        return page.resource(QTextDocument::ImageResource, QUrl(QString::fromStdString(source))).value<QPixmap>();
    }
    static QSize PictureShown(const HelpWindow& window, const std::string& source)
    {
        return Picture(window, source).size();
    }
    // A picture of the largest size the program reads, as a PNG file of some 50 KB.
    void SaveLargestPicture(const std::string& file) const
    {
        QImage largest(MaxPictureSide, MaxPictureSide, QImage::Format_RGB32);
        largest.fill(Qt::white);
        ASSERT_TRUE(largest.save(QString::fromStdString((folder / file).string())));
    }
    // The link under the keyboard: Tab moves to it, Enter follows it.
    static void FollowFirstLink(const HelpWindow& window)
    {
        for (int key : {Qt::Key_Tab, Qt::Key_Return}) {
            QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
            QApplication::sendEvent(&Browser(window), &press);
        }
    }

    int argc = 1;
    char name[8] = "pomoc";
    char* argv[2] = {name, nullptr};
    QApplication app{argc, argv};
    const fs::path katalog = fs::temp_directory_path() / ("orvik-help-files-" + std::to_string(::getpid()));
    const fs::path folder = katalog / "pomoc";
    const ScriptedServices services = InstallScriptedServices();
};

TEST_F(HelpFilesTest, APictureThatIsNoRegularFileOfTheFolderIsLeftOut)
{
    struct Case {
        const char* source;
        QSize shown;
    };
    const QSize none(1, 1); // an empty pixel in its place, so the page draws nothing there
    for (const Case& c : {Case{"obraz.png", QSize(3, 2)}, Case{"fifo.jpg", none}, Case{"zero.jpg", none},
                          Case{"/dev/zero", none}, Case{"bomba.jpg", none}, Case{"../obcy.png", none},
                          Case{"obcy-link.png", none}, Case{"brak.png", none}}) {
        SCOPED_TRACE(c.source);
        const test::Watchdog watchdog(std::string("a help page showing the picture ") + c.source, 60s);
        const auto window = Show(std::string("<p>Tekst</p><img src=\"") + c.source + "\">");
        EXPECT_TRUE(window->isVisible());
        EXPECT_EQ(window->Page(), folder / "index.html");
        EXPECT_EQ(PictureShown(*window, c.source), c.shown);
    }
    EXPECT_TRUE(services.messages->takeShown().empty());
}

TEST_F(HelpFilesTest, AStyleSheetThatIsNoRegularFileOfTheFolderIsLeftOut)
{
    for (const char* sheet : {"fifo.html", "zero.html", "/dev/zero"}) {
        SCOPED_TRACE(sheet);
        const test::Watchdog watchdog(std::string("a help page with the style sheet ") + sheet, 60s);
        std::ofstream(folder / "index.html") << "<html><head><title>Spis</title><link rel=\"stylesheet\" type=\"text/css\" href=\""
                                             << sheet << "\"></head><body><p>Tekst</p></body></html>";
        HelpWindow window(folder);
        window.ShowPage(folder / "index.html");
        EXPECT_EQ(window.Page(), folder / "index.html");
        EXPECT_EQ(Browser(window).toPlainText().toStdString(), "Tekst");
    }
}

TEST_F(HelpFilesTest, ALinkToWhatIsNoRegularFileOfTheFolderIsRefusedWithTheMissingPageMessage)
{
    for (const char* link : {"fifo.html", "zero.html", "/dev/zero", "../obcy.html", "obcy-link.html", "/etc/passwd",
                             "../../x", "brak.html"}) {
        SCOPED_TRACE(link);
        const test::Watchdog watchdog(std::string("the help following a link to ") + link, 60s);
        const auto window = Show(std::string("<a href=\"") + link + "\">Dalej</a>");
        FollowFirstLink(*window);
        EXPECT_EQ(window->Page(), folder / "index.html");
        EXPECT_EQ(window->Title(), "ORVIK - pomoc - Spis");
        const auto shown = services.messages->takeShown();
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0].caption, "ORVIK - Pomoc");
        EXPECT_EQ(shown[0].text, HelpPageMissing);
    }
    // A page of the folder is followed as before.
    const auto window = Show("<a href=\"strona.html\">Dalej</a>");
    FollowFirstLink(*window);
    EXPECT_EQ(window->Page(), folder / "strona.html");
    EXPECT_TRUE(services.messages->takeShown().empty());
}

TEST_F(HelpFilesTest, APageAskedForThatIsNoRegularFileOfTheFolderLeavesTheWindowClosed)
{
    for (const char* page : {"fifo.html", "zero.html", "obcy-link.html"}) {
        SCOPED_TRACE(page);
        const test::Watchdog watchdog(std::string("the help asked for ") + page, 60s);
        HelpWindow window(folder);
        window.ShowPage(folder / page);
        EXPECT_FALSE(window.isVisible());
        EXPECT_EQ(services.messages->takeShown().size(), 1u);
    }
}

// A page naming one picture many times, by queries and fragments, decodes and keeps it once.
TEST_F(HelpFilesTest, APictureNamedManyTimesIsDecodedOnce)
{
    SaveLargestPicture("duza.png");
    std::vector<std::string> names;
    for (int k = 1; k <= 15; ++k) {
        names.push_back("duza.png?" + std::to_string(k));
        names.push_back("duza.png#k" + std::to_string(k));
    }
    std::string body;
    for (const std::string& name : names) body += "<img src=\"" + name + "\">";
    const test::Watchdog watchdog("a help page naming one picture 30 times", 60s);
    const auto window = Show(body);
    const QPixmap first = Picture(*window, names.front());
    EXPECT_EQ(first.size(), QSize(MaxPictureSide, MaxPictureSide));
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        EXPECT_EQ(Picture(*window, name).cacheKey(), first.cacheKey());
    }
}

// A BMP whose header says 4096x4096 pixels of a 256-colour palette, run-length encoded, but whose
// pixels are 20 bytes: ten runs of 100 pixels.
std::vector<std::uint8_t> ShortRunLengthBmp()
{
    const std::uint32_t pixelsAt = 14 + 40 + 256 * 4;
    std::vector<std::uint8_t> bmp(pixelsAt + 20, 0);
    const auto put = [&bmp](std::size_t at, std::uint32_t value, int bytes) {
        for (int i = 0; i < bytes; ++i) bmp[at + i] = static_cast<std::uint8_t>(value >> (8 * i));
    };
    bmp[0] = 'B';
    bmp[1] = 'M';
    put(2, static_cast<std::uint32_t>(bmp.size()), 4);
    put(10, pixelsAt, 4);
    put(14, 40, 4);                    // header size
    put(18, MaxPictureSide, 4);        // width
    put(22, MaxPictureSide, 4);        // height
    put(26, 1, 2);                     // planes
    put(28, 8, 2);                     // bits per pixel
    put(30, 1, 4);                     // RLE8
    put(34, 20, 4);                    // pixel bytes
    put(46, 256, 4);                   // colours
    for (std::size_t run = 0; run < 10; ++run) {
        bmp[pixelsAt + 2 * run] = 100;
        bmp[pixelsAt + 2 * run + 1] = 1;
    }
    return bmp;
}

// A page naming one of the largest pictures 30 times shows at once whatever form its file holds
// it in: it is converted into the screen's form once, not again at each place it is laid out or
// drawn (a picture of a palette took 3 minutes so). The window is drawn with the page at its top
// and at its end.
TEST_F(HelpFilesTest, APageNamingALargePictureManyTimesShowsAtOnce)
{
    QImage palette(MaxPictureSide, MaxPictureSide, QImage::Format_Indexed8);
    palette.setColorCount(256);
    for (int i = 0; i < 256; ++i) palette.setColor(i, qRgb(i, 255 - i, i / 2));
    palette.fill(7);
    QImage deep(MaxPictureSide, MaxPictureSide, QImage::Format_RGBA64);
    deep.fill(Qt::darkCyan);
    struct Case {
        const char* file;
        std::function<void(const fs::path&)> save;
    };
    const auto saveImage = [](const QImage& picture) {
        return [picture](const fs::path& file) { ASSERT_TRUE(picture.save(QString::fromStdString(file.string()))); };
    };
    for (const Case& c : {Case{"paleta.bmp", saveImage(palette)}, Case{"gleboki.png", saveImage(deep)},
                          Case{"krotki.bmp", [](const fs::path& file) {
                                   const std::vector<std::uint8_t> bmp = ShortRunLengthBmp();
                                   std::ofstream(file, std::ios::binary)
                                       .write(reinterpret_cast<const char*>(bmp.data()),
                                              static_cast<std::streamsize>(bmp.size()));
                               }}}) {
        SCOPED_TRACE(c.file);
        c.save(folder / c.file);
        std::string body;
        for (int k = 1; k <= 30; ++k) body += "<img src=\"" + std::string(c.file) + "?" + std::to_string(k) + "\">";
        const test::Watchdog watchdog(std::string("a help page naming ") + c.file + " 30 times", 60s);
        const auto window = Show(body);
        window->grab();
        QScrollBar& scroll = *Browser(*window).verticalScrollBar();
        scroll.setValue(scroll.maximum());
        window->grab();
        const QPixmap first = Picture(*window, std::string(c.file) + "?1");
        EXPECT_EQ(first.size(), QSize(MaxPictureSide, MaxPictureSide));
        EXPECT_EQ(Picture(*window, std::string(c.file) + "?30").cacheKey(), first.cacheKey());
        EXPECT_EQ(window->Notice(), "");
    }
}

// A page's pictures decode to no more than its bound, two of the largest pictures: those past it
// are left out, JPEG and PNG alike, and the window says how many; the next page has its own
// bound, and so has the page shown again by "Wstecz".
TEST_F(HelpFilesTest, APageDecodesNoMorePicturesThanItsBound)
{
    SaveLargestPicture("pierwsza.png");
    fs::copy_file(folder / "pierwsza.png", folder / "druga.png"); // another file, the same picture
    const RgbImage grey{int(MaxPictureSide), int(MaxPictureSide),
                        std::vector<std::uint8_t>(std::size_t(MaxPictureSide) * MaxPictureSide * 3, 128)};
    const std::vector<std::uint8_t> jpeg = EncodeJpeg(grey, 50);
    std::ofstream(folder / "trzecia.jpg", std::ios::binary)
        .write(reinterpret_cast<const char*>(jpeg.data()), static_cast<std::streamsize>(jpeg.size()));
    std::ofstream(folder / "strona.html")
        << "<html><head><title>Strona</title></head><body><img src=\"trzecia.jpg\"></body></html>";
    const test::Watchdog watchdog("a help page past its pictures' bound", 60s);
    const QSize largest(MaxPictureSide, MaxPictureSide), none(1, 1);
    const auto window = Show("<a href=\"strona.html\">Dalej</a><img src=\"pierwsza.png\"><img src=\"druga.png\">"
                             "<img src=\"trzecia.jpg\"><img src=\"obraz.png\">");
    const auto expectFirstPage = [&] {
        EXPECT_EQ(PictureShown(*window, "pierwsza.png"), largest);
        EXPECT_EQ(PictureShown(*window, "druga.png"), largest);
        EXPECT_EQ(PictureShown(*window, "trzecia.jpg"), none);
        EXPECT_EQ(PictureShown(*window, "obraz.png"), none);
        EXPECT_EQ(window->Notice(),
                  "Strona ma więcej obrazów, niż okno pomocy może pokazać. Pominięte obrazy: 2.");
    };
    expectFirstPage();
    FollowFirstLink(*window);
    ASSERT_EQ(window->Page(), folder / "strona.html");
    EXPECT_EQ(PictureShown(*window, "trzecia.jpg"), largest);
    EXPECT_EQ(window->Notice(), "");
    Browser(*window).backward();
    ASSERT_EQ(window->Page(), folder / "index.html");
    expectFirstPage();
}

TEST(HelpFolderTest, AFileIsOfTheFolderOnlyWhenItLiesInsideItWithItsLinksFollowed)
{
    const fs::path katalog = fs::temp_directory_path() / ("orvik-help-folder-" + std::to_string(::getpid()));
    const fs::path folder = katalog / "pomoc";
    fs::remove_all(katalog);
    fs::create_directories(folder / "rozdzial");
    std::ofstream(folder / "index.html") << "x";
    std::ofstream(folder / "rozdzial" / "1.html") << "x";
    std::ofstream(katalog / "obcy.html") << "x";
    fs::create_symlink("../obcy.html", folder / "obcy-link.html");
    fs::create_symlink("rozdzial/1.html", folder / "swoj-link.html");
    struct Case {
        fs::path file;
        std::optional<fs::path> inside;
    };
    for (const Case& c : {Case{folder / "index.html", folder / "index.html"},
                          Case{folder / "rozdzial" / ".." / "index.html", folder / "index.html"},
                          Case{folder / "rozdzial" / "1.html", folder / "rozdzial" / "1.html"},
                          Case{folder / "swoj-link.html", folder / "rozdzial" / "1.html"},
                          Case{folder / ".." / "obcy.html", std::nullopt}, Case{folder / "obcy-link.html", std::nullopt},
                          Case{folder / "brak.html", std::nullopt}, Case{folder, std::nullopt},
                          Case{"/etc/passwd", std::nullopt}}) {
        SCOPED_TRACE(c.file.string());
        const std::optional<fs::path> inside = FileOfHelpFolder(folder, c.file);
        EXPECT_EQ(inside.has_value(), c.inside.has_value());
        if (inside && c.inside) {
            EXPECT_EQ(*inside, fs::canonical(*c.inside));
        }
    }
    fs::remove_all(katalog);
}

} // namespace
