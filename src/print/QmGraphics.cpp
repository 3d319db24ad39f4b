#include "print/QmGraphics.h"

#include <QBuffer>
#include <QByteArray>
#include <QPainter>
#include <QRect>

#include <algorithm>

namespace orvik {
namespace {

QByteArray toByteArray(const std::string& bytes)
{
    return QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

std::string encode(const QImage& image, const char* format, int quality = -1)
{
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format, quality);
    return data.toStdString();
}

QImage decode(const std::string& bytes, const char* format)
{
    QImage image;
    image.loadFromData(toByteArray(bytes), format);
    return image;
}

} // namespace

std::unique_ptr<TQmBitmap> TQmBitmap::FromBytes(const std::string& bytes)
{
    QImage image = decode(bytes, "BMP");
    if (image.isNull()) return nullptr;
    return std::make_unique<TQmBitmap>(std::move(image));
}

std::string TQmBitmap::SaveToBytes() const { return image_.isNull() ? std::string() : encode(image_, "BMP"); }

void TQmBitmap::Draw(QPainter& painter, const QRect& target) const
{
    if (!image_.isNull()) painter.drawImage(target, image_);
}

TQmPixelFormat TQmBitmap::PixelFormat() const
{
    switch (image_.format()) {
    case QImage::Format_Mono:
    case QImage::Format_MonoLSB: return TQmPixelFormat::Bit1;
    case QImage::Format_Indexed8: return image_.colorCount() <= 16 ? TQmPixelFormat::Bit4 : TQmPixelFormat::Bit8;
    case QImage::Format_RGB555: return TQmPixelFormat::Bit15;
    case QImage::Format_RGB16: return TQmPixelFormat::Bit16;
    case QImage::Format_RGB888:
    case QImage::Format_BGR888: return TQmPixelFormat::Bit24;
    case QImage::Format_RGB32:
    case QImage::Format_ARGB32:
    case QImage::Format_ARGB32_Premultiplied: return TQmPixelFormat::Bit32;
    default: return TQmPixelFormat::Custom;
    }
}

QImage WithPixelFormat(const QImage& image, TQmPixelFormat format)
{
    switch (format) {
    case TQmPixelFormat::Bit1: return image.convertToFormat(QImage::Format_Mono);
    // A palette of up to 256 colours stands for both palette depths.
    case TQmPixelFormat::Bit4:
    case TQmPixelFormat::Bit8: return image.convertToFormat(QImage::Format_Indexed8);
    case TQmPixelFormat::Bit15: return image.convertToFormat(QImage::Format_RGB555);
    case TQmPixelFormat::Bit16: return image.convertToFormat(QImage::Format_RGB16);
    case TQmPixelFormat::Bit24: return image.convertToFormat(QImage::Format_RGB888);
    case TQmPixelFormat::Bit32: return image.convertToFormat(QImage::Format_RGB32);
    case TQmPixelFormat::Device:
    case TQmPixelFormat::Custom: break;
    }
    return image;
}

std::unique_ptr<TQmJpegImage> TQmJpegImage::FromBytes(const std::string& bytes)
{
    QImage image = decode(bytes, "JPG");
    if (image.isNull()) return nullptr;
    auto jpeg = std::unique_ptr<TQmJpegImage>(new TQmJpegImage);
    jpeg->bytes_ = bytes;
    jpeg->image_ = std::move(image);
    return jpeg;
}

std::unique_ptr<TQmJpegImage> TQmJpegImage::FromImage(const QImage& image)
{
    // 90 is the quality the platform's JPEG images compress with.
    return FromBytes(encode(image.convertToFormat(QImage::Format_RGB32), "JPG", 90));
}

std::unique_ptr<TQmGraphic> TQmJpegImage::Clone() const
{
    auto copy = std::unique_ptr<TQmJpegImage>(new TQmJpegImage);
    copy->bytes_ = bytes_;
    copy->image_ = image_;
    return copy;
}

void TQmJpegImage::Draw(QPainter& painter, const QRect& target) const { painter.drawImage(target, image_); }

std::unique_ptr<TQmMetafile> TQmMetafile::FromBytes(const std::string& bytes)
{
    QByteArray data = toByteArray(bytes);
    QBuffer buffer(&data);
    QPicture picture;
    if (!buffer.open(QIODevice::ReadOnly) || !picture.load(&buffer)) return nullptr;
    return std::make_unique<TQmMetafile>(std::move(picture));
}

std::string TQmMetafile::SaveToBytes() const
{
    return std::string(picture_.data(), picture_.size());
}

void TQmMetafile::Draw(QPainter& painter, const QRect& target) const
{
    const QRect bounds = picture_.boundingRect();
    if (bounds.isEmpty()) return;
    painter.save();
    painter.translate(target.topLeft());
    painter.scale(static_cast<qreal>(target.width()) / bounds.width(),
                  static_cast<qreal>(target.height()) / bounds.height());
    painter.translate(-bounds.topLeft());
    painter.drawPicture(0, 0, picture_);
    painter.restore();
}

QImage TQmMetafile::ToImage() const
{
    QImage image(std::max(Width(), 0), std::max(Height(), 0), QImage::Format_RGB32);
    if (image.isNull()) return image;
    image.fill(Qt::white);
    QPainter painter(&image);
    Draw(painter, image.rect());
    return image;
}

std::string TQmIcon::SaveToBytes() const { return image_.isNull() ? std::string() : encode(image_, "ICO"); }

void TQmIcon::Draw(QPainter& painter, const QRect& target) const { painter.drawImage(target, image_); }

} // namespace orvik
