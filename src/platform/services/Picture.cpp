#include "platform/services/Picture.h"

#include "platform/base/Errors.h"

#include <QBuffer>
#include <QByteArray>
#include <QImageReader>

#include <algorithm>
#include <climits>
#include <optional>
#include <string_view>

namespace orvik {
namespace {

std::uint32_t LittleEndian(const std::vector<std::uint8_t>& bytes, std::size_t at, int count)
{
    std::uint32_t value = 0;
    for (int i = count - 1; i >= 0; --i) value = value << 8 | bytes[at + static_cast<std::size_t>(i)];
    return value;
}

std::uint32_t BigEndian32(const std::vector<std::uint8_t>& bytes, std::size_t at)
{
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < 4; ++i) value = value << 8 | bytes[at + i];
    return value;
}

// The sides a format's decoder allocates, from the header; none when the header does not say.
using HeaderSides = std::optional<QSize> (*)(const std::vector<std::uint8_t>&);

std::optional<QSize> Sides(std::uint32_t width, std::uint32_t height)
{
    if (width == 0 || height == 0 || width > INT_MAX || height > INT_MAX) return std::nullopt;
    return QSize(static_cast<int>(width), static_cast<int>(height));
}

// The first chunk of every PNG is its header: width and height.
std::optional<QSize> PngSides(const std::vector<std::uint8_t>& bytes)
{
    if (bytes.size() < 24 || std::string_view(reinterpret_cast<const char*>(bytes.data()) + 12, 4) != "IHDR")
        return std::nullopt;
    return Sides(BigEndian32(bytes, 16), BigEndian32(bytes, 20));
}

// The DIB header after the file header: the oldest one of 12 bytes gives 16-bit sides, every
// later one 32-bit sides, with a negative height for a picture stored top row first.
std::optional<QSize> BmpSides(const std::vector<std::uint8_t>& bytes)
{
    if (bytes.size() < 22) return std::nullopt;
    if (LittleEndian(bytes, 14, 4) == 12) return Sides(LittleEndian(bytes, 18, 2), LittleEndian(bytes, 20, 2));
    if (bytes.size() < 26) return std::nullopt;
    const auto width = static_cast<std::int32_t>(LittleEndian(bytes, 18, 4));
    const auto height = static_cast<std::int32_t>(LittleEndian(bytes, 22, 4));
    if (width <= 0 || height == 0 || height == INT32_MIN) return std::nullopt;
    return Sides(static_cast<std::uint32_t>(width), static_cast<std::uint32_t>(height < 0 ? -height : height));
}

// A GIF draws its first picture into its logical screen, whatever that picture's own sides: the
// screen is what its decoder allocates. A screen of no width or height leaves the decoder to
// size it from the picture, past what the header says.
std::optional<QSize> GifSides(const std::vector<std::uint8_t>& bytes)
{
    if (bytes.size() < 10) return std::nullopt;
    return Sides(LittleEndian(bytes, 6, 2), LittleEndian(bytes, 8, 2));
}

// The formats besides JPEG that the program shows (logos, help pictures), told by their signature.
// The header of each bounds the picture decoded from it, so the bounds hold before a pixel is
// decoded. Formats whose header does not (an icon's directory may say 16x16 of a picture it holds
// at 5600x5600; a TIFF's pictures lie anywhere in the file) are not read, nor is any format an
// image plugin of the system adds.
struct OtherFormat {
    std::string_view signature;
    const char* name;
    HeaderSides sides;
};
constexpr OtherFormat OtherFormats[] = {
    {"\x89PNG\r\n\x1A\n", "png", PngSides},
    {"BM", "bmp", BmpSides},
    {"GIF87a", "gif", GifSides},
    {"GIF89a", "gif", GifSides},
};

const OtherFormat* FormatOf(const std::vector<std::uint8_t>& bytes)
{
    for (const OtherFormat& format : OtherFormats)
        if (bytes.size() >= format.signature.size() &&
            std::equal(format.signature.begin(), format.signature.end(), bytes.begin(),
                       [](char a, std::uint8_t b) { return static_cast<std::uint8_t>(a) == b; }))
            return &format;
    return nullptr;
}

EInOutError UnknownFormat(const std::string& path) { return EInOutError("Nieznany format obrazu: " + path); }

QSize WithinBounds(const QSize& size, const std::string& path)
{
    if (size.width() > static_cast<int>(MaxPictureSide) || size.height() > static_cast<int>(MaxPictureSide))
        throw EInOutError("Obraz " + path + " jest zbyt duży (" + std::to_string(size.width()) + "x" +
                          std::to_string(size.height()) + ")");
    return size;
}

QImage DecodeOtherPicture(const std::vector<std::uint8_t>& bytes, const std::string& path)
{
    const QSize sides = SidesOfPicture(bytes, path);
    QByteArray data(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size()));
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    // That format's reader only, whatever else the contents may look like.
    QImageReader reader(&buffer, FormatOf(bytes)->name);
    reader.setAutoDetectImageFormat(false);
    QImage picture;
    // A decoder that went past its header's sides is not trusted with what it made.
    if (!reader.read(&picture) || picture.size() != sides) throw UnknownFormat(path);
    return picture;
}

// A picture with transparent parts as it stands on white paper: the colour a transparent pixel
// happens to store (often black) never shows. With premultiplied samples, white shows through a
// pixel of alpha a by 255 - a in every channel.
RgbImage OverWhite(const QImage& decoded)
{
    const QImage picture = decoded.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    RgbImage image{picture.width(), picture.height(), {}};
    image.rgb.reserve(static_cast<std::size_t>(image.width) * image.height * 3);
    for (int y = 0; y < image.height; ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
        for (int x = 0; x < image.width; ++x) {
            const QRgb pixel = row[x];
            const int white = 255 - qAlpha(pixel);
            for (const int sample : {qRed(pixel), qGreen(pixel), qBlue(pixel)})
                image.rgb.push_back(static_cast<std::uint8_t>(sample + white));
        }
    }
    return image;
}

} // namespace

bool IsJpeg(const std::vector<std::uint8_t>& bytes) { return bytes.size() >= 2 && bytes[0] == 0xFF && bytes[1] == 0xD8; }

QSize SidesOfPicture(const std::vector<std::uint8_t>& bytes, const std::string& path)
{
    if (IsJpeg(bytes)) {
        const PictureSides sides = JpegSides(bytes);
        return WithinBounds(QSize(static_cast<int>(std::min<std::uint32_t>(sides.width, INT_MAX)),
                                  static_cast<int>(std::min<std::uint32_t>(sides.height, INT_MAX))),
                            path);
    }
    const OtherFormat* format = FormatOf(bytes);
    if (!format) throw UnknownFormat(path);
    const std::optional<QSize> sides = format->sides(bytes);
    if (!sides) throw UnknownFormat(path);
    return WithinBounds(*sides, path);
}

RgbImage DecodePicture(const std::vector<std::uint8_t>& bytes, const std::string& path)
{
    if (IsJpeg(bytes)) return DecodeJpeg(bytes);
    const QImage decoded = DecodeOtherPicture(bytes, path);
    if (decoded.hasAlphaChannel()) return OverWhite(decoded);
    const QImage picture = decoded.convertToFormat(QImage::Format_RGB888);
    RgbImage image{picture.width(), picture.height(), {}};
    image.rgb.reserve(static_cast<std::size_t>(image.width) * image.height * 3);
    for (int y = 0; y < image.height; ++y) {
        const uchar* row = picture.constScanLine(y);
        image.rgb.insert(image.rgb.end(), row, row + static_cast<std::size_t>(image.width) * 3);
    }
    return image;
}

QImage DecodeScreenPicture(const std::vector<std::uint8_t>& bytes, const std::string& path)
{
    if (!IsJpeg(bytes)) {
        QImage picture = DecodeOtherPicture(bytes, path);
        const QImage::Format screen =
            picture.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32;
        return std::move(picture).convertToFormat(screen);
    }
    QImage picture;
    DecodeJpeg32(bytes, [&picture](int width, int height, std::size_t& bytesPerRow) {
        picture = QImage(width, height, QImage::Format_RGB32);
        bytesPerRow = static_cast<std::size_t>(picture.bytesPerLine());
        return picture.bits();
    });
    return picture;
}

} // namespace orvik
