#include "platform/ui/Image.h"

#include "platform/base/Errors.h"
#include "platform/ui/EventHook.h"
#include "platform/ui/Guard.h"
#include "platform/base/Jpeg.h"
#include "platform/base/RegularFile.h"
#include "platform/services/Picture.h"

#include <QImage>
#include <QString>
#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>

#include <string>
#include <utility>
#include <vector>

namespace orvik {

namespace {

QPixmap PixmapOf(const RgbImage& image)
{
    const QImage picture(image.rgb.data(), image.width, image.height, image.width * 3, QImage::Format_RGB888);
    // QImage only borrows the bytes; the pixmap copies them.
    return QPixmap::fromImage(picture);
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
        if (event->type() == QEvent::Resize && proportional_ && !pixmap_.isNull()) ShowPixmap();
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
    ShowPixmap(PixmapOf(Picture()));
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
            const QPixmap pixmap = QPixmap::fromImage(DecodeScreenPicture(bytes, {}));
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
    ShowPixmap(PixmapOf(pixels_));
    ReleasePixels();
}

void TImage::ShowFilePicture(const QPixmap& pixmap, std::vector<std::uint8_t> file)
{
    undecoded_ = false;
    width_ = pixmap.width();
    height_ = pixmap.height();
    pixels_ = RgbImage{};
    file_ = std::move(file);
    ShowPixmap(pixmap);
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
    pixmap_ = QPixmap();
    if (label_) label_->clear();
}

void TImage::SetStretch(bool stretch)
{
    stretch_ = stretch;
    ShowStretch();
}

void TImage::SetProportional(bool proportional)
{
    proportional_ = proportional;
    ShowStretch();
}

void TImage::ShowStretch()
{
    if (!label_) return;
    const bool keepProportions = stretch_ && proportional_;
    label_->setScaledContents(stretch_ && !keepProportions);
    label_->setAlignment(keepProportions ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignTop);
    if (!pixmap_.isNull()) ShowPixmap();
}

void TImage::ShowPixmap(QPixmap pixmap)
{
    pixmap_ = std::move(pixmap);
    ShowPixmap();
}

void TImage::ShowPixmap()
{
    if (!stretch_ || !proportional_) return label_->setPixmap(pixmap_);
    // Scaled once for the label's size, not at every paint.
    label_->setPixmap(pixmap_.scaled(label_->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

} // namespace orvik
