// Pictures other than JPEG: decoded only when their header tells what they hold.
#include "platform/services/Picture.h"

#include "platform/base/Errors.h"
#include "support/Watchdog.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QByteArray>
#include <QImage>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>
#include <malloc.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace orvik;

namespace {

std::vector<std::uint8_t> Encode(const QImage& picture, const char* format)
{
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    EXPECT_TRUE(picture.save(&buffer, format)) << format;
    return {data.begin(), data.end()};
}

std::vector<std::uint8_t> Encode(int width, int height, QImage::Format depth, const char* format)
{
    QImage picture(width, height, depth);
    picture.fill(Qt::black);
    return Encode(picture, format);
}

// An icon file of one picture: its directory says 16x16 whatever the PNG it holds is.
std::vector<std::uint8_t> IconHolding(const std::vector<std::uint8_t>& png)
{
    const auto le = [](std::uint32_t value, int bytes) {
        std::vector<std::uint8_t> out;
        for (int i = 0; i < bytes; ++i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
        return out;
    };
    std::vector<std::uint8_t> icon;
    for (const auto& part : {le(0, 2), le(1, 2), le(1, 2),                                 // reserved, icon, one picture
                             le(16, 1), le(16, 1), le(0, 1), le(0, 1), le(1, 2), le(32, 2), // 16x16, 32 bits
                             le(static_cast<std::uint32_t>(png.size()), 4), le(6 + 16, 4), // its bytes and place
                             png})
        icon.insert(icon.end(), part.begin(), part.end());
    return icon;
}

// The sides of the picture as a screen and as a page decode it ("WxH"), or the error refusing it.
std::string Outcome(const std::vector<std::uint8_t>& bytes)
{
    try {
        const QImage screen = DecodeScreenPicture(bytes, "obraz");
        const RgbImage page = DecodePicture(bytes, "obraz");
        if (screen.size() != QSize(page.width, page.height)) return "decoded unlike for a page";
        return std::to_string(page.width) + "x" + std::to_string(page.height);
    } catch (const EInOutError& e) {
        return e.what();
    }
}

// How much the peak memory of a child process grows (kB) while it runs `work`: measured apart
// from this process, whose own peak other tests have set.
long PeakGrowthOfChild(const std::function<void()>& work)
{
    int ends[2];
    if (::pipe(ends) != 0) return -1;
    // Memory freed before goes back to the system: the child would take it again unseen, its
    // pages counted in the peak the child starts from.
    ::malloc_trim(0);
    const pid_t child = ::fork();
    if (child == 0) {
        rusage before{};
        rusage after{};
        ::getrusage(RUSAGE_SELF, &before);
        try {
            work();
        } catch (...) {
        }
        ::getrusage(RUSAGE_SELF, &after);
        const long growth = after.ru_maxrss - before.ru_maxrss;
        const bool written = ::write(ends[1], &growth, sizeof growth) == sizeof growth;
        ::_exit(written ? 0 : 1);
    }
    ::close(ends[1]);
    long growth = -1;
    {
        const orvik::test::Watchdog watchdog("a picture decoded in a child process");
        if (child < 0 || ::read(ends[0], &growth, sizeof growth) != sizeof growth) growth = -1;
        if (child > 0) ::waitpid(child, nullptr, 0);
    }
    ::close(ends[0]);
    return growth;
}

// PNG and BMP give the size of the one picture they hold in their header, so the bounds hold
// before a pixel is decoded; formats that may hold other pictures than their header says are
// not read.
TEST(PictureTest, OnlyPngAndBmpBesideJpegAreDecoded)
{
    const std::string unknown = "Nieznany format obrazu: obraz";
    const struct {
        const char* name;
        std::vector<std::uint8_t> bytes;
        std::string outcome;
    } cases[] = {
        {"PNG", Encode(12, 7, QImage::Format_RGB32, "PNG"), "12x7"},
        {"PNG of 16-bit samples", Encode(5, 9, QImage::Format_RGBA64, "PNG"), "5x9"},
        {"BMP", Encode(12, 7, QImage::Format_RGB32, "BMP"), "12x7"},
        {"BMP of a palette", Encode(3, 2, QImage::Format_Mono, "BMP"), "3x2"},
        {"ICO", IconHolding(Encode(16, 16, QImage::Format_ARGB32, "PNG")), unknown},
        {"GIF", {'G', 'I', 'F', '8', '9', 'a', 1, 0, 1, 0, 0x80, 0, 0, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0x21, 0xF9, 4, 1, 0,
                 0, 0, 0, 0x2C, 0, 0, 0, 0, 1, 0, 1, 0, 0, 2, 2, 0x44, 1, 0, 0x3B}, // 1x1, transparent
         unknown},
        {"PPM", Encode(12, 7, QImage::Format_RGB32, "PPM"), unknown},
    };
    for (const auto& c : cases) EXPECT_EQ(Outcome(c.bytes), c.outcome) << c.name;
}

// An icon whose directory says 16x16 but which holds a 5600x5600 picture (31 MB of grey pixels in
// some 30 kB of file) is refused before its pixels take their memory.
TEST(PictureTest, AnIconHoldingAHugePictureIsRefusedWithoutTakingItsMemory)
{
    const std::vector<std::uint8_t> icon = IconHolding(Encode(5600, 5600, QImage::Format_Grayscale8, "PNG"));
    ASSERT_LT(icon.size(), 1u << 20);
    EXPECT_EQ(Outcome(icon), "Nieznany format obrazu: obraz");
    const long growth = PeakGrowthOfChild([&icon] { DecodeScreenPicture(icon, "obraz"); });
    ASSERT_GE(growth, 0);
    const long pixelsKb = 5600L * 5600 / 1024;
    EXPECT_LT(growth, pixelsKb / 4) << "kB";
}

} // namespace
