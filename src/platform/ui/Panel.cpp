#include "platform/ui/Panel.h"

#include "platform/ui/EventHook.h"

#include <QEvent>
#include <QFrame>
#include <QLabel>

namespace orvik {
namespace {

// The raised frame is one line thick in every style; the panel's controls stand inside it.
constexpr int GruboscRamki = 1;

} // namespace

TPanel::TPanel(TWinControl* parent, const std::string& name) : TWinControl(parent, name), caption_(name)
{
    SetBounds(0, 0, 185, 41);
}

QWidget* TPanel::MakeWidget(QWidget* container)
{
    frame_ = new QFrame(container);
    frame_->setFrameStyle(QFrame::Panel | QFrame::Raised);
    frame_->setLineWidth(GruboscRamki);
    captionLabel_ = new QLabel(frame_);
    captionLabel_->setTextFormat(Qt::PlainText);
    captionLabel_->setAlignment(Qt::AlignCenter);
    captionLabel_->setWordWrap(true);
    captionLabel_->lower();
    EventHook::Install(frame_, [this](QEvent* event) {
        if (event->type() == QEvent::Resize) captionLabel_->setGeometry(frame_->contentsRect());
        return false;
    });
    return frame_;
}

void TPanel::ApplyState()
{
    ShowCaption();
}

std::optional<QRect> TPanel::ClientRect() const
{
    return QRect(0, 0, Width(), Height()).adjusted(GruboscRamki, GruboscRamki, -GruboscRamki, -GruboscRamki);
}

void TPanel::SetCaption(const std::string& caption)
{
    caption_ = caption;
    ShowCaption();
}

void TPanel::ShowCaption()
{
    if (captionLabel_) captionLabel_->setText(QString::fromStdString(StripAccelChar(caption_)));
}

} // namespace orvik
