#include "platform/ui/Image.h"

#include "platform/ui/EventHook.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Jpeg.h"

#include <QImage>
#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>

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

void TImage::LoadFromFile(const std::string& path)
{
    Show(LoadJpegFile(path));
}

void TImage::Show(const RgbImage& image)
{
    const QImage picture(image.rgb.data(), image.width, image.height, image.width * 3, QImage::Format_RGB888);
    // QImage only borrows the bytes; the pixmap copies them.
    label_->setPixmap(QPixmap::fromImage(picture));
    pictureWidth_ = image.width;
    pictureHeight_ = image.height;
}

void TImage::Clear()
{
    label_->clear();
    pictureWidth_ = 0;
    pictureHeight_ = 0;
}

void TImage::SetStretch(bool stretch)
{
    stretch_ = stretch;
    label_->setScaledContents(stretch_);
}

} // namespace orvik
