#include "platform/ui/Label.h"

#include "platform/ui/Form.h"

#include <QApplication>
#include <QFont>
#include <QHash>
#include <QLabel>
#include <QSize>
#include <QString>

#include <algorithm>
#include <limits>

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

QHash<Miara, QSize>& Miary()
{
    static QHash<Miara, QSize> miary;
    return miary;
}

QSize Zmierz(QLabel& label, bool zawijana, int szerokosc)
{
    // Polishing may give the label its class's font: measure with the font it will show.
    label.ensurePolished();
    Miara klucz{label.font(), label.text(), zawijana ? szerokosc : -1};
    if (const auto znana = Miary().constFind(klucz); znana != Miary().constEnd()) return *znana;
    const QSize rozmiar = zawijana ? QSize(szerokosc, label.heightForWidth(szerokosc)) : label.sizeHint();
    Miary().insert(std::move(klucz), rozmiar);
    return rozmiar;
}

// What a Qt label made now with this font and text gives as its size hint, or wrapped as its height
// for the width: Qt's own answer, asked of a label set up as the control's would be and never shown.
// A new one each time: a label that had a text once measures an empty one otherwise than a new one.
QSize ZmierzTekst(const QFont& czcionka, const QString& tekst, int szerokosc)
{
    QLabel wzor;
    wzor.setTextFormat(Qt::PlainText);
    wzor.setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The font whole, as the label made in its container will have it, not resolved against the
    // application's again.
    QFont cala = czcionka;
    cala.setResolveMask(QFont::AllPropertiesResolved);
    wzor.setFont(cala);
    wzor.setWordWrap(szerokosc >= 0);
    wzor.setText(tekst);
    return szerokosc >= 0 ? QSize(szerokosc, wzor.heightForWidth(szerokosc)) : wzor.sizeHint();
}

// The measure of a label that has no Qt label yet, as the one it will get would take it.
QSize ZmierzBezEtykiety(const Miara& klucz)
{
    if (const auto znana = Miary().constFind(klucz); znana != Miary().constEnd()) return *znana;
    const QSize rozmiar = ZmierzTekst(klucz.czcionka, klucz.tekst, klucz.szerokosc);
    Miary().insert(klucz, rozmiar);
    return rozmiar;
}

// Whether no widget class of a label or of the containers has a font of its own: a label's font
// then follows from its containers' controls alone (TWinControl::ClientFont).
bool BezCzcionkiKlasy()
{
    static const bool bez = [] {
        for (const char* klasa : {"QLabel", "QWidget", "QFrame", "QGroupBox", "QAbstractScrollArea", "QScrollArea"})
            if (!QApplication::font(klasa).isCopyOf(QApplication::font())) return false;
        return true;
    }();
    return bez;
}

} // namespace

// Taken as they are when the size is to be measured; the screen's resolution and the shown text
// follow when it is.
struct TLabel::Miara {
    QFont czcionka;
    std::string podpis;
    int szerokosc = -1;
    int najwyzej = std::numeric_limits<int>::max(); // the width it may take at the most
};

TLabel::TLabel(TWinControl* parent, const std::string& name) : TControl(parent, name)
{
    SetCaption(name);
}

TLabel::~TLabel() = default;

void TLabel::MeasurePending(int& width, int& height) const
{
    const QString tekst = QString::fromStdString(StripAccelChar(miara_->podpis));
    const QSize rozmiar = ZmierzBezEtykiety({QFont(miara_->czcionka, Form()->Widget()), tekst, miara_->szerokosc});
    width = std::min(rozmiar.width(), miara_->najwyzej);
    height = rozmiar.height();
}

QWidget* TLabel::MakeWidget(QWidget* container)
{
    label_ = new QLabel(container);
    label_->setTextFormat(Qt::PlainText);
    label_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label_;
}

void TLabel::ApplyState()
{
    ShowWordWrap();
    ShowCaption();
}

void TLabel::SetCaption(const std::string& caption)
{
    caption_ = caption;
    ShowCaption();
    Fit();
}

void TLabel::SetWordWrap(bool wordWrap)
{
    wordWrap_ = wordWrap;
    ShowWordWrap();
    Fit();
}

void TLabel::ShowCaption()
{
    if (label_) label_->setText(QString::fromStdString(StripAccelChar(caption_)));
}

void TLabel::ShowWordWrap()
{
    if (label_) label_->setWordWrap(wordWrap_);
}

void TLabel::SetAutoSize(bool autoSize)
{
    autoSize_ = autoSize;
    Fit();
}

void TLabel::LimitWidth(int width)
{
    width = std::max(width, 0);
    // A width still to be measured is cut when it is: the caption need not be measured now.
    if (WidthPending()) miara_->najwyzej = width;
    else if (Width() > width) SetWidth(width);
}

void TLabel::Fit()
{
    if (!autoSize_) return;
    if (!label_ && !BezCzcionkiKlasy()) EnsureWidget();
    if (!label_) {
        if (!miara_) miara_ = std::make_unique<Miara>();
        *miara_ = {FontWithin(Parent()->ClientFont()), caption_, wordWrap_ ? Width() : -1};
        SetSizePending(!wordWrap_, true);
        return;
    }
    const QSize rozmiar = Zmierz(*label_, wordWrap_, Width());
    if (wordWrap_) SetHeight(rozmiar.height());
    else SetBounds(Left(), Top(), rozmiar.width(), rozmiar.height());
}

} // namespace orvik
