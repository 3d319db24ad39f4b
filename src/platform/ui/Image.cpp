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

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

namespace orvik {

namespace {

bool IsJpeg(const std::vector<std::uint8_t>& bytes) { return bytes.size() >= 2 && bytes[0] == 0xFF && bytes[1] == 0xD8; }

// "png" for a file that starts with PNG's signature, so that the reader does not load every image
// format plugin to ask each whether it knows the file; empty (told by the contents) for any other.
QByteArray KnownFormat(const std::vector<std::uint8_t>& bytes)
{
    static constexpr std::uint8_t png[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (bytes.size() >= sizeof png && std::equal(std::begin(png), std::end(png), bytes.begin())) return "png";
    return {};
}

// A BMP or PNG picture, its format told by its contents; its size is checked from its header
// before any pixel is decoded.
RgbImage DecodeOtherPicture(const std::vector<std::uint8_t>& bytes, const std::string& path)
{
    QByteArray data(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size()));
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, KnownFormat(bytes));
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

RgbImage DecodePicture(const std::vector<std::uint8_t>& bytes, const std::string& path)
{
    return IsJpeg(bytes) ? DecodeJpeg(bytes) : DecodeOtherPicture(bytes, path);
}

QPixmap PixmapOf(const RgbImage& image)
{
    const QImage picture(image.rgb.data(), image.width, image.height, image.width * 3, QImage::Format_RGB888);
    // QImage only borrows the bytes; the pixmap copies them.
    return QPixmap::fromImage(picture);
}

// A JPEG file's picture decoded straight into the pixmap's own pixels.
QPixmap JpegPixmap(const std::vector<std::uint8_t>& bytes)
{
    QImage picture;
    DecodeJpeg32(bytes, [&picture](int width, int height, std::size_t& bytesPerRow) {
        picture = QImage(width, height, QImage::Format_RGB32);
        bytesPerRow = static_cast<std::size_t>(picture.bytesPerLine());
        return picture.bits();
    });
    return QPixmap::fromImage(std::move(picture));
}

} // namespace

TImage::TImage(TWinControl* parent, const std::string& name) : TControl(parent, name)
{
    SetBounds(0, 0, 105, 105);
}

QWidget* TImage::MakeWidget(QWidget* container)
{
    label_ = new QLabel(container);
    label_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    EventHook::Install(label_, [this](QEvent* event) {
        if (event->type() != QEvent::MouseButtonRelease) return false;
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton && label_->rect().contains(mouse->position().toPoint()))
            Guarded([this] { UserClick(); });
        return false;
    });
    return label_;
}

void TImage::ApplyState()
{
    ShowStretch();
    // A file not decoded yet is shown as it is decoded.
    if (undecoded_) return DecodeWhenNeeded();
    if (width_ == 0) return;
    label_->setPixmap(PixmapOf(Picture()));
    ReleasePixels();
}

void TImage::UserClick()
{
    if (Reachable() && OnClick) OnClick();
}

void TImage::LoadFromFile(const std::string& path)
{
    // Read whole through the bounded reader: a FIFO, a device or a folder is refused at once.
    std::vector<std::uint8_t> bytes = ReadRegularFile(path, MaxPictureFileBytes);
    RgbImage image = DecodePicture(bytes, path);
    Show(std::move(image), std::move(bytes));
}

void TImage::LoadFromFileWhenNeeded(const std::string& path)
{
    Clear();
    try {
        file_ = ReadRegularFile(path, MaxPictureFileBytes);
    } catch (const EInOutError&) {
        return;
    }
    undecoded_ = true;
    if (label_) DecodeWhenNeeded();
}

void TImage::DecodeWhenNeeded() const
{
    if (!undecoded_) return;
    undecoded_ = false;
    auto& self = const_cast<TImage&>(*this);
    std::vector<std::uint8_t> bytes = std::move(file_);
    file_.clear();
    try {
        if (label_ && IsJpeg(bytes)) {
            const QPixmap pixmap = JpegPixmap(bytes);
            return self.ShowFilePicture(pixmap, std::move(bytes));
        }
        RgbImage image = DecodePicture(bytes, {});
        self.Show(std::move(image), std::move(bytes));
    } catch (const EInOutError&) {
        // Left empty, as a picture that could not be loaded at once.
    }
}

int TImage::PictureWidth() const
{
    DecodeWhenNeeded();
    return width_;
}

int TImage::PictureHeight() const
{
    DecodeWhenNeeded();
    return height_;
}

const RgbImage& TImage::Picture() const
{
    DecodeWhenNeeded();
    // Decoded before from the same bytes, so it decodes again.
    if (pixels_.width == 0 && width_ != 0) pixels_ = DecodePicture(file_, {});
    return pixels_;
}

void TImage::Assign(const TImage& zrodlo)
{
    if (zrodlo.Empty()) {
        Clear();
        return;
    }
    Show(zrodlo.Picture(), zrodlo.file_);
}

void TImage::Show(RgbImage image, std::vector<std::uint8_t> file)
{
    undecoded_ = false;
    width_ = image.width;
    height_ = image.height;
    pixels_ = std::move(image);
    file_ = std::move(file);
    if (!label_) return;
    label_->setPixmap(PixmapOf(pixels_));
    ReleasePixels();
}

void TImage::ShowFilePicture(const QPixmap& pixmap, std::vector<std::uint8_t> file)
{
    undecoded_ = false;
    width_ = pixmap.width();
    height_ = pixmap.height();
    pixels_ = RgbImage{};
    file_ = std::move(file);
    label_->setPixmap(pixmap);
}

void TImage::ReleasePixels()
{
    if (!file_.empty()) pixels_ = RgbImage{};
}

void TImage::Clear()
{
    undecoded_ = false;
    file_.clear();
    pixels_ = RgbImage{};
    width_ = height_ = 0;
    if (label_) label_->clear();
}

void TImage::SetStretch(bool stretch)
{
    stretch_ = stretch;
    ShowStretch();
}

void TImage::ShowStretch()
{
    if (label_) label_->setScaledContents(stretch_);
}

} // namespace orvik
