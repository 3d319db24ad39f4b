#include "platform/ui/CustomGroupBox.h"

#include <QApplication>
#include <QGroupBox>
#include <QStyle>
#include <QStyleOptionGroupBox>

namespace orvik {

TCustomGroupBox::TCustomGroupBox(TWinControl* parent, const std::string& name)
    : TWinControl(parent, name), caption_(name)
{
    SetBounds(0, 0, 185, 105);
}

QWidget* TCustomGroupBox::MakeWidget(QWidget* container)
{
    box_ = new QGroupBox(container);
    return box_;
}

void TCustomGroupBox::ApplyState()
{
    ShowCaption();
}

void TCustomGroupBox::SetCaption(const std::string& caption)
{
    if (caption == caption_) return;
    caption_ = caption;
    ShowCaption();
    ClientAreaChanged();
}

void TCustomGroupBox::ShowCaption()
{
    if (box_) box_->setTitle(QString::fromStdString(caption_));
}

std::optional<QRect> TCustomGroupBox::ClientRect() const
{
    // The options Qt's group hands its style, with all its contents' place depends on: an empty
    // caption leaves no room above the frame.
    QStyleOptionGroupBox frame;
    frame.rect = QRect(0, 0, Width(), Height());
    frame.fontMetrics = ClientFontMetrics();
    frame.text = QString::fromStdString(caption_);
    frame.lineWidth = 1;
    frame.midLineWidth = 0;
    frame.textAlignment = Qt::AlignLeft;
    frame.subControls = QStyle::SC_GroupBoxFrame;
    if (!caption_.empty()) frame.subControls |= QStyle::SC_GroupBoxLabel;
    return QApplication::style()->subControlRect(QStyle::CC_GroupBox, &frame, QStyle::SC_GroupBoxContents);
}

void TCustomGroupBox::FontChanged()
{
    TWinControl::FontChanged();
    ClientAreaChanged();
}

} // namespace orvik
