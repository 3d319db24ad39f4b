#include "platform/ui/Label.h"

#include <QLabel>

namespace orvik {

TLabel::TLabel(TWinControl* parent, const std::string& name) : TControl(parent, name, new QLabel(ContainerOf(parent)))
{
    label_ = static_cast<QLabel*>(Widget());
    label_->setTextFormat(Qt::PlainText);
    label_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    SetCaption(name);
}

void TLabel::SetCaption(const std::string& caption)
{
    caption_ = caption;
    label_->setText(QString::fromStdString(StripAccelChar(caption_)));
    Fit();
}

void TLabel::SetWordWrap(bool wordWrap)
{
    wordWrap_ = wordWrap;
    label_->setWordWrap(wordWrap_);
    Fit();
}

void TLabel::SetAutoSize(bool autoSize)
{
    autoSize_ = autoSize;
    Fit();
}

void TLabel::Fit()
{
    if (!autoSize_) return;
    if (wordWrap_) SetHeight(label_->heightForWidth(Width()));
    else SetBounds(Left(), Top(), label_->sizeHint().width(), label_->sizeHint().height());
}

} // namespace orvik
