#include "platform/services/Picture.h"

#include "platform/base/Errors.h"
#include "platform/base/RegularFile.h"

#include <QBuffer>
#include <QByteArray>
#include <QImageReader>

#include <algorithm>
#include <iterator>

namespace orvik {
namespace {

// "png" for a file that starts with PNG's signature, so that the reader does not load every image
// format plugin to ask each whether it knows the file; empty (told by the contents) for any other.
QByteArray KnownFormat(const std::vector<std::uint8_t>& bytes)
{
    static constexpr std::uint8_t png[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (bytes.size() >= sizeof png && std::equal(std::begin(png), std::end(png), bytes.begin())) return "png";
    return {};
}

void CheckSize(const QSize& size, const std::string& path, std::uint64_t maxPixels)
{
    if (size.width() > static_cast<int>(MaxPictureSide) || size.height() > static_cast<int>(MaxPictureSide) ||
        (size.isValid() && std::uint64_t(size.width()) * std::uint64_t(size.height()) > maxPixels))
        throw EInOutError("Obraz " + path + " jest zbyt duży (" + std::to_string(size.width()) + "x" +
                          std::to_string(size.height()) + ")");
}

QImage DecodeOtherPicture(const std::vector<std::uint8_t>& bytes, const std::string& path, std::uint64_t maxPixels)
{
    QByteArray data(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size()));
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, KnownFormat(bytes));
    CheckSize(reader.size(), path, maxPixels);
    QImage picture;
    if (!reader.read(&picture) || picture.isNull()) throw EInOutError("Nieznany format obrazu: " + path);
    // A format that gives no size before its pixels is held to the same bound once decoded.
    CheckSize(picture.size(), path, maxPixels);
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
