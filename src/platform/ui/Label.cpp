#include "platform/ui/Label.h"

#include <QFont>
#include <QHash>
#include <QLabel>
#include <QSize>
#include <QString>

namespace orvik {
namespace {

// A label's size follows from its font and text alone (every label has the same alignment, no
// margin and no frame), and the windows repeat the same captions many times ("0", "°C", "U0  =" on
// each of the 51 result pages): each measure is taken once. The width is that of a wrapped label,
// -1 for one that is not wrapped.
QSize Zmierz(QLabel& label, bool zawijana, int szerokosc)
{
    static QHash<QString, QSize> miary;
    // Polishing may give the label its class's font: measure with the font it will show.
    label.ensurePolished();
    const QString klucz = label.font().key() + QChar('\n') + QString::number(zawijana ? szerokosc : -1) + QChar('\n') + label.text();
    if (const auto znana = miary.constFind(klucz); znana != miary.constEnd()) return *znana;
    const QSize rozmiar = zawijana ? QSize(szerokosc, label.heightForWidth(szerokosc)) : label.sizeHint();
    miary.insert(klucz, rozmiar);
    return rozmiar;
}

} // namespace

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
    const QSize rozmiar = Zmierz(*label_, wordWrap_, Width());
    if (wordWrap_) SetHeight(rozmiar.height());
    else SetBounds(Left(), Top(), rozmiar.width(), rozmiar.height());
}

} // namespace orvik
