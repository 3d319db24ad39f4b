// Pictures other than JPEG: decoded only when their header bounds what they hold.
#include "platform/services/Picture.h"

#include "platform/base/Errors.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QByteArray>
#include <QImage>

#include <cstdint>
#include <string>
#include <vector>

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

std::string Sides(const QSize& sides) { return std::to_string(sides.width()) + "x" + std::to_string(sides.height()); }

// The sides of the picture ("WxH"), or the error refusing it: told from the header alone, and
// as a screen and a page decode it. A picture is refused before decoding, where only its header
// is read, or not at all.
std::string Outcome(const std::vector<std::uint8_t>& bytes)
{
    std::string header;
    try {
        header = Sides(SidesOfPicture(bytes, "obraz"));
    } catch (const EInOutError& e) {
        header = e.what();
    }
    std::string decoded;
    try {
        const QImage screen = DecodeScreenPicture(bytes, "obraz");
        const RgbImage page = DecodePicture(bytes, "obraz");
        decoded = screen.size() == QSize(page.width, page.height) ? Sides(screen.size()) : "decoded unlike for a page";
    } catch (const EInOutError& e) {
        decoded = e.what();
    }
    return header == decoded ? decoded : "the header tells " + header + ", decoding " + decoded;
}

// A BMP of `width` x `height` whose header says the rows are stored top row first, as
// top-down pictures store them.
std::vector<std::uint8_t> TopDownBmp(int width, int height)
{
    QImage picture(width, height, QImage::Format_RGB32);
    picture.fill(Qt::black);
    std::vector<std::uint8_t> bmp = Encode(picture.mirrored(false, true), "BMP");
    const auto negative = static_cast<std::uint32_t>(-height);
    for (int i = 0; i < 4; ++i) bmp[22 + i] = static_cast<std::uint8_t>(negative >> (8 * i));
    return bmp;
}

// A GIF whose logical screen is `width` x `height` and whose one picture is 1x1 (transparent).
std::vector<std::uint8_t> Gif(std::uint16_t width, std::uint16_t height)
{
    const auto lo = [](std::uint16_t v) { return static_cast<std::uint8_t>(v & 0xFF); };
    const auto hi = [](std::uint16_t v) { return static_cast<std::uint8_t>(v >> 8); };
    return {'G', 'I', 'F', '8', '9', 'a', lo(width), hi(width), lo(height), hi(height), 0x80, 0, 0, 0xFF, 0xFF, 0xFF,
            0, 0, 0, 0x21, 0xF9, 4, 1, 0, 0, 0, 0, 0x2C, 0, 0, 0, 0, 1, 0, 1, 0, 0, 2, 2, 0x44, 1, 0, 0x3B};
}

// PNG, BMP and GIF bound in their header the picture they are decoded into (a GIF's logical
// screen, whatever the sides of its picture), so the bounds hold before a pixel is decoded;
// formats whose header does not are not read. The icon holds a 5600x5600 picture (31 MB of grey
// pixels in some 30 kB of file) behind a directory that says 16x16: refused before any decoding,
// as any reader that trusted the directory would show the picture.
TEST(PictureTest, OnlyFormatsWhoseHeaderBoundsThePictureAreDecoded)
{
    const std::string unknown = "Nieznany format obrazu: obraz";
    const std::vector<std::uint8_t> icon = IconHolding(Encode(5600, 5600, QImage::Format_Grayscale8, "PNG"));
    ASSERT_LT(icon.size(), 1u << 20);
    const struct {
        const char* name;
        std::vector<std::uint8_t> bytes;
        std::string outcome;
    } cases[] = {
        {"PNG", Encode(12, 7, QImage::Format_RGB32, "PNG"), "12x7"},
        {"PNG of 16-bit samples", Encode(5, 9, QImage::Format_RGBA64, "PNG"), "5x9"},
        {"BMP", Encode(12, 7, QImage::Format_RGB32, "BMP"), "12x7"},
        {"BMP of a palette", Encode(3, 2, QImage::Format_Mono, "BMP"), "3x2"},
        {"BMP stored top row first", TopDownBmp(5, 3), "5x3"},
        {"BMP top row first beyond the bound", TopDownBmp(3, 5000), "Obraz obraz jest zbyt duży (3x5000)"},
        {"GIF", Gif(1, 1), "1x1"},
        {"GIF whose screen is larger than its picture", Gif(300, 200), "300x200"},
        {"GIF whose screen is beyond the bound", Gif(4000, 5000), "Obraz obraz jest zbyt duży (4000x5000)"},
        {"GIF of no screen, sized by its picture", Gif(0, 0), unknown},
        {"ICO", icon, unknown},
        {"TIFF", {'I', 'I', 42, 0, 8, 0, 0, 0, 0, 0}, unknown},
        {"PPM", Encode(12, 7, QImage::Format_RGB32, "PPM"), unknown},
    };
    for (const auto& c : cases) EXPECT_EQ(Outcome(c.bytes), c.outcome) << c.name;
}

// The screen's form is the one it draws fastest, whatever the file held: 32-bit pixels, with
// premultiplied alpha where the picture has an alpha channel.
TEST(PictureTest, AScreenPictureIsInTheFormTheScreenDraws)
{
    QImage palette(4, 4, QImage::Format_Indexed8);
    palette.setColorCount(2);
    palette.setColor(0, qRgb(0, 0, 0));
    palette.setColor(1, qRgb(255, 255, 255));
    palette.fill(1);
    const struct {
        const char* name;
        std::vector<std::uint8_t> bytes;
        QImage::Format form;
    } cases[] = {
        {"BMP of a palette", Encode(palette, "BMP"), QImage::Format_RGB32},
        {"PNG of 16-bit samples", Encode(4, 4, QImage::Format_RGBA64, "PNG"), QImage::Format_ARGB32_Premultiplied},
        {"PNG of grey", Encode(4, 4, QImage::Format_Grayscale8, "PNG"), QImage::Format_RGB32},
        {"GIF", Gif(4, 4), QImage::Format_ARGB32_Premultiplied},
        {"JPEG", EncodeJpeg({4, 4, std::vector<std::uint8_t>(4 * 4 * 3, 200)}, 90), QImage::Format_RGB32},
    };
    for (const auto& c : cases) EXPECT_EQ(DecodeScreenPicture(c.bytes, "obraz").format(), c.form) << c.name;
}

// A GIF of two pixels of a palette of black and red whose black is its transparent colour.
std::vector<std::uint8_t> GifTransparentBlackThenRed()
{
    return {'G', 'I', 'F', '8', '9', 'a', 2, 0, 1, 0, 0x80, 0, 0, // 2x1, a palette of two colours
            0, 0, 0, 0xFF, 0, 0,                                // black, red
            0x21, 0xF9, 4, 1, 0, 0, 0, 0,                        // colour 0 is transparent
            0x2C, 0, 0, 0, 0, 2, 0, 1, 0, 0,                     // the picture: 2x1 at the corner
            2, 2, 0x44, 0x0A, 0, 0x3B};                          // codes: clear, 0, 1, end
}

// The transparent parts of a picture are the paper it is printed on and the box it is shown in:
// white, whatever colour its file stores there (black, most often), and a half-transparent pixel
// is its colour half over white. Opaque pictures keep their colours.
TEST(PictureTest, TransparentPartsArePutOnWhiteWhenDecoded)
{
    QImage rgba(3, 1, QImage::Format_ARGB32);
    rgba.setPixel(0, 0, qRgba(0, 0, 0, 0));
    rgba.setPixel(1, 0, qRgba(0, 0, 255, 128));
    rgba.setPixel(2, 0, qRgba(0, 128, 0, 255));
    QImage opaque(2, 1, QImage::Format_RGB32);
    opaque.setPixel(0, 0, qRgb(0, 0, 0));
    opaque.setPixel(1, 0, qRgb(10, 20, 30));
    const struct {
        const char* name;
        std::vector<std::uint8_t> bytes;
        std::vector<std::uint8_t> rgb;
    } cases[] = {
        {"PNG with an alpha channel", Encode(rgba, "PNG"), {255, 255, 255, 127, 127, 255, 0, 128, 0}},
        {"GIF with a transparent colour", GifTransparentBlackThenRed(), {255, 255, 255, 255, 0, 0}},
        {"opaque PNG", Encode(opaque, "PNG"), {0, 0, 0, 10, 20, 30}},
        {"BMP", Encode(opaque, "BMP"), {0, 0, 0, 10, 20, 30}},
    };
    for (const auto& c : cases) {
        const RgbImage page = DecodePicture(c.bytes, "obraz");
        ASSERT_EQ(page.rgb.size(), c.rgb.size()) << c.name;
        for (std::size_t i = 0; i < c.rgb.size(); ++i)
            EXPECT_NEAR(page.rgb[i], c.rgb[i], 1) << c.name << ", sample " << i;
    }
}

} // namespace
