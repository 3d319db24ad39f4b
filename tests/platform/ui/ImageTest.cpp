// JPEG pictures decoded by libjpeg.
#include "support/UiTest.h"
#include "support/Watchdog.h"

#include "platform/base/Errors.h"
#include "platform/base/Jpeg.h"
#include "platform/ui/Ui.h"

#include <QTest>

#include <QImage>
#include <QLabel>
#include <QString>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>


namespace orvik::test {
namespace {

// A picture of width x height: red on the left half, blue on the right.
std::vector<std::uint8_t> EncodeTestPicture(int width, int height)
{
    std::vector<std::uint8_t> rgb(static_cast<std::size_t>(width) * height * 3);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            std::uint8_t* p = &rgb[(static_cast<std::size_t>(y) * width + x) * 3];
            p[0] = x < width / 2 ? 255 : 0;
            p[2] = x < width / 2 ? 0 : 255;
        }
    return EncodeJpeg({width, height, rgb}, 95);
}

TEST(Jpeg, DecodesSizeAndColours)
{
    const RgbImage image = DecodeJpeg(EncodeTestPicture(32, 16));
    ASSERT_EQ(image.width, 32);
    ASSERT_EQ(image.height, 16);
    const std::uint8_t* left = &image.rgb[(8 * 32 + 4) * 3];
    const std::uint8_t* right = &image.rgb[(8 * 32 + 28) * 3];
    EXPECT_GT(left[0], 200);
    EXPECT_LT(left[2], 60);
    EXPECT_LT(right[0], 60);
    EXPECT_GT(right[2], 200);
}

TEST(Jpeg, RefusesDamagedAndMissingPictures)
{
    std::vector<std::uint8_t> damaged = EncodeTestPicture(16, 16);
    damaged.resize(damaged.size() / 3);
    std::vector<std::uint8_t> notJpeg = {'B', 'M', 0, 0, 0, 0};
    EXPECT_THROW(DecodeJpeg(damaged), EInOutError);
    EXPECT_THROW(DecodeJpeg(notJpeg), EInOutError);
    EXPECT_THROW(DecodeJpeg({}), EInOutError);
}

// The pixels a screen draws from are the RGB decoding's, each as a 0xFFRRGGBB word, and what the
// RGB decoding refuses is refused too.
TEST(Jpeg, DecodesInto32BitPixelsAsIntoRgb)
{
    const int width = 37;
    const int height = 21;
    std::vector<std::uint8_t> rgb(static_cast<std::size_t>(width) * height * 3);
    for (std::size_t i = 0; i < rgb.size(); ++i) rgb[i] = static_cast<std::uint8_t>(i * 7 % 251);
    const std::vector<std::uint8_t> file = EncodeJpeg({width, height, rgb}, 90);
    const RgbImage expected = DecodeJpeg(file);
    std::vector<std::uint32_t> pixels;
    const std::size_t bytesPerRow = (width + 3) * 4; // rows further apart than the picture is wide
    DecodeJpeg32(file, [&](int w, int h, std::size_t& perRow) {
        EXPECT_EQ(w, width);
        EXPECT_EQ(h, height);
        pixels.assign(bytesPerRow / 4 * h, 0);
        perRow = bytesPerRow;
        return reinterpret_cast<std::uint8_t*>(pixels.data());
    });
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const std::uint8_t* p = &expected.rgb[(static_cast<std::size_t>(y) * width + x) * 3];
            ASSERT_EQ(pixels[y * bytesPerRow / 4 + x], 0xFF000000u | p[0] << 16 | p[1] << 8 | p[2]) << x << "," << y;
        }

    std::vector<std::uint8_t> damaged = file;
    damaged.resize(damaged.size() / 3);
    const PixelRows rows = [&](int w, int h, std::size_t& perRow) {
        pixels.assign(static_cast<std::size_t>(w) * h, 0);
        perRow = static_cast<std::size_t>(w) * 4;
        return reinterpret_cast<std::uint8_t*>(pixels.data());
    };
    EXPECT_THROW(DecodeJpeg32(damaged, rows), EInOutError);
    EXPECT_THROW(DecodeJpeg32({}, rows), EInOutError);
    EXPECT_THROW(DecodeJpeg32(EncodeTestPicture(static_cast<int>(MaxPictureSide) + 1, 8), rows), EInOutError);
    EXPECT_THROW(DecodeJpeg32(file, [](int, int, std::size_t&) { return static_cast<std::uint8_t*>(nullptr); }),
                 EInOutError);
}

// The sides are bounded one by one, so a long narrow strip is refused too.
TEST(Jpeg, RefusesAPictureWiderOrHigherThanTheBound)
{
    const int bound = static_cast<int>(MaxPictureSide);
    EXPECT_EQ(DecodeJpeg(EncodeTestPicture(bound, 8)).width, bound);
    EXPECT_THROW(DecodeJpeg(EncodeTestPicture(bound + 1, 8)), EInOutError);
    EXPECT_THROW(DecodeJpeg(EncodeTestPicture(8, bound + 1)), EInOutError);
}

// A header claiming a huge picture is refused before any memory is taken for it.
TEST(Jpeg, RefusesAPictureLargerThanItsHeaderMayClaim)
{
    std::vector<std::uint8_t> data = EncodeTestPicture(16, 16);
    for (std::size_t i = 0; i + 8 < data.size(); ++i) {
        if (data[i] == 0xFF && data[i + 1] == 0xC0) { // start of frame: length, precision, height, width
            for (std::size_t at : {i + 5, i + 7}) {
                data[at] = 60000 >> 8;
                data[at + 1] = 60000 & 0xFF;
            }
            break;
        }
    }
    try {
        DecodeJpeg(data);
        FAIL();
    } catch (const EInOutError& e) {
        EXPECT_NE(std::string(e.what()).find("zbyt duży"), std::string::npos) << e.what();
    }
}

// Writes data into path; answers the path.
std::string SaveFile(const std::filesystem::path& path, const std::vector<std::uint8_t>& data)
{
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(data.data()), data.size());
    return path.string();
}

class ImageTest : public UiTest {};

TEST_F(ImageTest, AnImageShowsAJpegFileAndKeepsItsPictureOnAFailedLoad)
{
    const std::filesystem::path path = std::filesystem::temp_directory_path() / "orvik_image_test.jpg";
    {
        const std::vector<std::uint8_t> data = EncodeTestPicture(40, 30);
        std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(data.data()), data.size());
    }
    auto* form = Application->CreateForm<TForm>("Form1");
    auto* image = new TImage(form, "Image1");
    EXPECT_TRUE(image->Empty());
    image->LoadFromFile(path.string());
    EXPECT_EQ(image->PictureWidth(), 40);
    EXPECT_EQ(image->PictureHeight(), 30);
    EXPECT_THROW(image->LoadFromFile(path.string() + ".missing"), EInOutError);
    EXPECT_EQ(image->PictureWidth(), 40);
    image->Clear();
    EXPECT_TRUE(image->Empty());
    std::filesystem::remove(path);
}

// A window's own picture is decoded when it is first shown or asked for; one that cannot be read
// or decoded leaves the image empty, whatever it showed before.
TEST_F(ImageTest, APictureLoadedForLaterIsShownWhenItsWindowIsAndIsEmptyWhenUnusable)
{
    namespace fs = std::filesystem;
    const fs::path folder = fs::temp_directory_path() / ("orvik_image_later_" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    const auto save = [&](const std::string& name, const std::vector<std::uint8_t>& data) {
        return SaveFile(folder / name, data);
    };
    const std::string good = save("good.jpg", EncodeTestPicture(40, 30));
    std::vector<std::uint8_t> bytes = EncodeTestPicture(16, 16);
    bytes.resize(bytes.size() / 3);
    const std::string damaged = save("damaged.jpg", bytes);
    QImage png(12, 7, QImage::Format_RGB32);
    png.fill(Qt::blue);
    ASSERT_TRUE(png.save(QString::fromStdString((folder / "logo.png").string()), "PNG"));

    auto* form = Application->CreateForm<TForm>("Form1");
    auto* shown = new TImage(form, "Image1");
    shown->SetBounds(0, 0, 50, 40);
    shown->LoadFromFileWhenNeeded(good);
    auto* logo = new TImage(form, "Image2");
    logo->LoadFromFileWhenNeeded((folder / "logo.png").string());
    form->Show();
    Application->ProcessMessages();
    const auto* label = qobject_cast<const QLabel*>(shown->Widget());
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->pixmap().size(), QSize(40, 30));
    // The screen shows the pixels of the file's RGB decoding.
    const QImage onScreen = label->pixmap().toImage().convertToFormat(QImage::Format_RGB888);
    const RgbImage decoded = DecodeJpeg(EncodeTestPicture(40, 30));
    for (int y = 0; y < 30; ++y)
        ASSERT_EQ(0, std::memcmp(onScreen.constScanLine(y), &decoded.rgb[static_cast<std::size_t>(y) * 40 * 3], 40 * 3)) << y;
    EXPECT_EQ(logo->PictureWidth(), 12);
    EXPECT_EQ(logo->PictureHeight(), 7);
    // A picture on screen still gives its pixels to a printed page and to a copy.
    const RgbImage expected = DecodeJpeg(EncodeTestPicture(40, 30));
    EXPECT_EQ(shown->Picture().rgb, expected.rgb);
    auto* copy = new TImage(form, "Copy");
    copy->Assign(*shown);
    EXPECT_EQ(copy->Picture().rgb, expected.rgb);
    shown->LoadFromFile(SaveFile(folder / "other.jpg", EncodeTestPicture(20, 10)));
    EXPECT_EQ(shown->Picture().width, 20);
    EXPECT_EQ(label->pixmap().size(), QSize(20, 10));
    EXPECT_EQ(copy->Picture().rgb, expected.rgb);

    const std::string unusable[] = {damaged, (folder / "missing.jpg").string(), folder.string()};
    for (std::size_t i = 0; i < std::size(unusable); ++i) {
        SCOPED_TRACE(unusable[i]);
        auto* image = new TImage(form, "Unusable" + std::to_string(i));
        image->LoadFromFile(good);
        image->LoadFromFileWhenNeeded(unusable[i]);
        EXPECT_TRUE(image->Empty());
        EXPECT_EQ(image->PictureWidth(), 0);
    }
    fs::remove_all(folder);
}

// Whatever a picture's path names, the load answers at once: a FIFO without a writer, a device
// without end, a folder, a link loop or a picture claiming huge sides is refused with a message,
// and the picture shown stays.
TEST_F(ImageTest, APathThatIsNoSmallPictureIsRefusedAtOnce)
{
    namespace fs = std::filesystem;
    const fs::path folder = fs::temp_directory_path() / ("orvik_image_hostile_" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    const auto save = [&](const std::string& name, const std::vector<std::uint8_t>& data) {
        return SaveFile(folder / name, data);
    };
    const std::string good = save("good.jpg", EncodeTestPicture(40, 30));
    ASSERT_EQ(::mkfifo((folder / "fifo.jpg").c_str(), 0600), 0);
    fs::create_directory(folder / "folder.jpg");
    fs::create_symlink(folder / "loop.jpg", folder / "loop.jpg");
    const std::string wide = save("wide.jpg", EncodeTestPicture(static_cast<int>(MaxPictureSide) + 1, 8));
    QImage tall(8, static_cast<int>(MaxPictureSide) + 1, QImage::Format_RGB32);
    tall.fill(Qt::red);
    ASSERT_TRUE(tall.save(QString::fromStdString((folder / "tall.png").string()), "PNG"));

    auto* form = Application->CreateForm<TForm>("Form1");
    auto* image = new TImage(form, "Image1");
    image->LoadFromFile(good);
    const std::string paths[] = {(folder / "fifo.jpg").string(), "/dev/zero", (folder / "folder.jpg").string(),
                                 (folder / "loop.jpg").string(), wide, (folder / "tall.png").string()};
    // The oversized ones are refused by their header's sides, before a pixel is decoded.
    for (const std::string& path : paths) {
        SCOPED_TRACE(path);
        const Watchdog watchdog("a picture loaded from " + path);
        try {
            image->LoadFromFile(path);
            ADD_FAILURE() << "loaded";
        } catch (const EInOutError& e) {
            if (path == wide || path == (folder / "tall.png").string()) {
                EXPECT_NE(std::string(e.what()).find("zbyt duży"), std::string::npos) << e.what();
            }
        }
        EXPECT_EQ(image->PictureWidth(), 40);
    }
    fs::remove_all(folder);
}

// A left click let go over the picture runs OnClick; a click that leaves it, another button or a
// disabled image runs nothing.
TEST_F(ImageTest, AClickOnThePictureRunsOnClick)
{
    auto* form = Application->CreateForm<TForm>("Form1");
    auto* image = new TImage(form, "Image1");
    image->SetBounds(0, 0, 50, 40);
    int clicks = 0;
    image->OnClick = [&] { ++clicks; };
    form->Show();
    Application->ProcessMessages();
    QTest::mouseClick(image->Widget(), Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_EQ(clicks, 1);
    QTest::mouseClick(image->Widget(), Qt::RightButton, {}, QPoint(10, 10));
    QTest::mousePress(image->Widget(), Qt::LeftButton, {}, QPoint(10, 10));
    QTest::mouseRelease(image->Widget(), Qt::LeftButton, {}, QPoint(80, 10));
    EXPECT_EQ(clicks, 1);
    image->SetEnabled(false);
    image->UserClick();
    EXPECT_EQ(clicks, 1);
    image->SetEnabled(true);
    image->UserClick();
    EXPECT_EQ(clicks, 2);
}

} // namespace
} // namespace orvik::test
