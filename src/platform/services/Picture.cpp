#include "platform/services/Picture.h"

#include "platform/base/Errors.h"
#include "platform/base/RegularFile.h"

#include <QBuffer>
#include <QByteArray>
#include <QImageReader>

#include <algorithm>
#include <string_view>

namespace orvik {
namespace {

// The formats besides JPEG that the program shows (logos, help pictures), told by their signature.
// Each holds one picture whose sides its header gives, so the bounds hold before a pixel is
// decoded. Containers (ICO, GIF, TIFF, ...) may hold pictures other than their header says (a GIF
// whose header says 1x1 may draw into a logical screen of 4000x4000) and are not read; nor is any
// format an image plugin of the system adds.
struct OtherFormat {
    std::string_view signature;
    const char* name;
};
constexpr OtherFormat OtherFormats[] = {
    {"\x89PNG\r\n\x1A\n", "png"},
    {"BM", "bmp"},
};

const char* FormatOf(const std::vector<std::uint8_t>& bytes)
{
    for (const OtherFormat& format : OtherFormats)
        if (bytes.size() >= format.signature.size() &&
            std::equal(format.signature.begin(), format.signature.end(), bytes.begin(),
                       [](char a, std::uint8_t b) { return static_cast<std::uint8_t>(a) == b; }))
            return format.name;
    return nullptr;
}

EInOutError UnknownFormat(const std::string& path) { return EInOutError("Nieznany format obrazu: " + path); }

void CheckSize(const QSize& size, const std::string& path, std::uint64_t maxPixels)
{
    if (size.width() > static_cast<int>(MaxPictureSide) || size.height() > static_cast<int>(MaxPictureSide) ||
        std::uint64_t(size.width()) * std::uint64_t(size.height()) > maxPixels)
        throw EInOutError("Obraz " + path + " jest zbyt duży (" + std::to_string(size.width()) + "x" +
                          std::to_string(size.height()) + ")");
}

QImage DecodeOtherPicture(const std::vector<std::uint8_t>& bytes, const std::string& path, std::uint64_t maxPixels)
{
    const char* format = FormatOf(bytes);
    if (!format) throw UnknownFormat(path);
    QByteArray data(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size()));
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    // That format's reader only, whatever else the contents may look like.
    QImageReader reader(&buffer, format);
    reader.setAutoDetectImageFormat(false);
    const QSize size = reader.size();
    if (!size.isValid()) throw UnknownFormat(path);
    CheckSize(size, path, maxPixels);
    QImage picture;
    if (!reader.read(&picture) || picture.isNull()) throw UnknownFormat(path);
    return picture;
}

} // namespace

bool IsJpeg(const std::vector<std::uint8_t>& bytes) { return bytes.size() >= 2 && bytes[0] == 0xFF && bytes[1] == 0xD8; }

RgbImage DecodePicture(const std::vector<std::uint8_t>& bytes, const std::string& path)
{
    if (IsJpeg(bytes)) return DecodeJpeg(bytes);
    const QImage picture = DecodeOtherPicture(bytes, path, MaxPicturePixels).convertToFormat(QImage::Format_RGB888);
    RgbImage image{picture.width(), picture.height(), {}};
    image.rgb.reserve(static_cast<std::size_t>(image.width) * image.height * 3);
    for (int y = 0; y < image.height; ++y) {
        const uchar* row = picture.constScanLine(y);
        image.rgb.insert(image.rgb.end(), row, row + static_cast<std::size_t>(image.width) * 3);
    }
    return image;
}

QImage DecodeScreenPicture(const std::vector<std::uint8_t>& bytes, const std::string& path, std::uint64_t maxPixels)
{
    if (!IsJpeg(bytes)) return DecodeOtherPicture(bytes, path, maxPixels);
    QImage picture;
    DecodeJpeg32(
        bytes,
        [&picture](int width, int height, std::size_t& bytesPerRow) {
            picture = QImage(width, height, QImage::Format_RGB32);
            bytesPerRow = static_cast<std::size_t>(picture.bytesPerLine());
            return picture.bits();
        },
        maxPixels);
    return picture;
}

QImage ReadScreenPicture(const std::string& path, std::uint64_t maxPixels)
{
    return DecodeScreenPicture(ReadRegularFile(path, MaxPictureFileBytes), path, maxPixels);
}

} // namespace orvik
