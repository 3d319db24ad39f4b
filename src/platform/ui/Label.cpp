#include "platform/ui/Label.h"

#include <QFont>
#include <QFontMetrics>
#include <QHash>
#include <QLabel>
#include <QRect>
#include <QSize>
#include <QString>

namespace orvik {
namespace {

// A label's size follows from its font and text alone (every label has the same alignment, no
// margin and no frame), and the windows repeat the same captions many times ("0", "°C", "U0  =" on
// each of the 51 result pages): each measure is taken once. The width is that of a wrapped label,
// -1 for one that is not wrapped.
struct Miara {
    QFont czcionka;
    QString tekst;
    int szerokosc;
    bool operator==(const Miara&) const = default;
};

size_t qHash(const Miara& m, size_t seed = 0) noexcept { return qHashMulti(seed, m.czcionka, m.tekst, m.szerokosc); }

// What QLabel's size hint comes to for a label without margin, indent, frame or buddy: its text
// laid out once (the hint itself lays it out three times). An empty label is as wide as a
// character.
QSize JednaLinia(QLabel& label)
{
    if (label.text().isEmpty()) return label.sizeHint();
    return label.fontMetrics().boundingRect(QRect(0, 0, 2000, 2000), static_cast<int>(label.alignment()), label.text()).size();
}

QSize Zmierz(QLabel& label, bool zawijana, int szerokosc)
{
    static QHash<Miara, QSize> miary;
    // Polishing may give the label its class's font: measure with the font it will show.
    label.ensurePolished();
    Miara klucz{label.font(), label.text(), zawijana ? szerokosc : -1};
    if (const auto znana = miary.constFind(klucz); znana != miary.constEnd()) return *znana;
    const QSize rozmiar = zawijana ? QSize(szerokosc, label.heightForWidth(szerokosc)) : JednaLinia(label);
    miary.insert(std::move(klucz), rozmiar);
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
