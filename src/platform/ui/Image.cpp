#include "platform/ui/Image.h"

#include "platform/base/Errors.h"
#include "platform/ui/EventHook.h"
#include "platform/ui/Guard.h"
#include "platform/base/Jpeg.h"
#include "platform/base/RegularFile.h"

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QImageReader>
#include <QString>
#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>

#include <string>
#include <vector>

namespace orvik {

TImage::TImage(TWinControl* parent, const std::string& name) : TControl(parent, name, new QLabel(ContainerOf(parent)))
{
    label_ = static_cast<QLabel*>(Widget());
    label_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    SetBounds(0, 0, 105, 105);
    EventHook::Install(label_, [this](QEvent* event) {
        if (event->type() != QEvent::MouseButtonRelease) return false;
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton && label_->rect().contains(mouse->position().toPoint()))
            Guarded([this] { UserClick(); });
        return false;
    });
}

void TImage::UserClick()
{
    if (Reachable() && OnClick) OnClick();
}

namespace {

bool IsJpeg(const std::vector<std::uint8_t>& bytes) { return bytes.size() >= 2 && bytes[0] == 0xFF && bytes[1] == 0xD8; }

// A BMP or PNG picture, its format told by its contents; its size is checked from its header
// before any pixel is decoded.
RgbImage DecodeOtherPicture(const std::vector<std::uint8_t>& bytes, const std::string& path)
{
    QByteArray data(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size()));
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    const QSize size = reader.size();
    if (size.width() > static_cast<int>(MaxPictureSide) || size.height() > static_cast<int>(MaxPictureSide))
        throw EInOutError("Obraz " + path + " jest zbyt duży (" + std::to_string(size.width()) + "x" +
                          std::to_string(size.height()) + ")");
    QImage picture;
    if (!reader.read(&picture) || picture.isNull()) throw EInOutError("Nieznany format obrazu: " + path);
    picture = picture.convertToFormat(QImage::Format_RGB888);
    RgbImage image{picture.width(), picture.height(), {}};
    image.rgb.reserve(static_cast<std::size_t>(image.width) * image.height * 3);
    for (int y = 0; y < image.height; ++y) {
        const uchar* row = picture.constScanLine(y);
        image.rgb.insert(image.rgb.end(), row, row + static_cast<std::size_t>(image.width) * 3);
    }
    return image;
}

} // namespace

void TImage::LoadFromFile(const std::string& path)
{
    // Read whole through the bounded reader: a FIFO, a device or a folder is refused at once.
    const std::vector<std::uint8_t> bytes = ReadRegularFile(path, MaxPictureFileBytes);
    Show(IsJpeg(bytes) ? DecodeJpeg(bytes) : DecodeOtherPicture(bytes, path));
}

void TImage::Assign(const TImage& zrodlo)
{
    if (zrodlo.Empty()) {
        Clear();
        return;
    }
    Show(zrodlo.picture_);
}

void TImage::Show(RgbImage image)
{
    const QImage picture(image.rgb.data(), image.width, image.height, image.width * 3, QImage::Format_RGB888);
    // QImage only borrows the bytes; the pixmap copies them.
    label_->setPixmap(QPixmap::fromImage(picture));
    picture_ = std::move(image);
}

void TImage::Clear()
{
    label_->clear();
    picture_ = RgbImage{};
}

void TImage::SetStretch(bool stretch)
{
    stretch_ = stretch;
    label_->setScaledContents(stretch_);
}

} // namespace orvik
