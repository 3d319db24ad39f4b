#include "platform/ui/Image.h"

#include "platform/base/Errors.h"
#include "platform/ui/EventHook.h"
#include "platform/ui/Guard.h"
#include "platform/base/Jpeg.h"

#include <QImage>
#include <QString>
#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>

#include <cstdio>
#include <filesystem>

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

bool IsJpegFile(const std::string& path)
{
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) return false;
    unsigned char start[2] = {0, 0};
    const bool read = std::fread(start, 1, 2, file) == 2;
    std::fclose(file);
    return read && start[0] == 0xFF && start[1] == 0xD8;
}

// A BMP or PNG file, its format told by its contents.
RgbImage LoadOtherPicture(const std::string& path)
{
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) throw EInOutError("Nie można otworzyć pliku " + path);
    QImage picture;
    if (!picture.load(QString::fromStdString(path)) || picture.isNull())
        throw EInOutError("Nieznany format obrazu: " + path);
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
    Show(IsJpegFile(path) ? LoadJpegFile(path) : LoadOtherPicture(path));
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
