#include "platform/ui/Panel.h"

#include "platform/ui/EventHook.h"

#include <QEvent>
#include <QFrame>
#include <QLabel>

namespace orvik {

TPanel::TPanel(TWinControl* parent, const std::string& name) : TWinControl(parent, name, new QFrame(ContainerOf(parent)))
{
    frame_ = static_cast<QFrame*>(Widget());
    frame_->setFrameStyle(QFrame::Panel | QFrame::Raised);
    captionLabel_ = new QLabel(frame_);
    captionLabel_->setTextFormat(Qt::PlainText);
    captionLabel_->setAlignment(Qt::AlignCenter);
    captionLabel_->setWordWrap(true);
    captionLabel_->lower();
    EventHook::Install(frame_, [this](QEvent* event) {
        if (event->type() == QEvent::Resize) captionLabel_->setGeometry(frame_->contentsRect());
        return false;
    });
    SetBounds(0, 0, 185, 41);
    SetCaption(name);
}

void TPanel::SetCaption(const std::string& caption)
{
    caption_ = caption;
    captionLabel_->setText(QString::fromStdString(StripAccelChar(caption_)));
}

} // namespace orvik
