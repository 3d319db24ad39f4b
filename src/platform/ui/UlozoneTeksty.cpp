#include "platform/ui/UlozoneTeksty.h"

namespace orvik {
namespace {

// Enough for every caption of the largest window; past it the layouts are dropped all at once
// rather than one by one, which keeps the common case a single lookup.
constexpr qsizetype pojemnosc = 8192;

} // namespace

bool ZwyklyTekst(const QString& tekst)
{
    for (const QChar znak : tekst) {
        if (znak == u'&') return false;
        const QChar::Category rodzaj = znak.category();
        if (rodzaj == QChar::Other_Control || rodzaj == QChar::Separator_Line || rodzaj == QChar::Separator_Paragraph) return false;
    }
    return !tekst.isEmpty() && !tekst.isRightToLeft();
}

const QTextLine& UlozoneTeksty::Linia(const QString& tekst, const QFont& czcionka, int dpi)
{
    Klucz klucz{tekst, czcionka, dpi};
    if (const auto znaleziona = ulozone_.constFind(klucz); znaleziona != ulozone_.cend()) return (*znaleziona)->linia;
    if (ulozone_.size() >= pojemnosc) ulozone_.clear();
    auto nowa = std::make_shared<Ulozona>();
    // As Qt's text drawing sets its layout up: the painter's font, left-aligned, wrapping at words
    // on a line wider than any text, its shaped glyphs kept for drawing.
    nowa->uklad.setText(tekst);
    nowa->uklad.setFont(czcionka);
    QTextOption opcje;
    opcje.setTextDirection(Qt::LeftToRight);
    opcje.setAlignment(Qt::AlignLeft);
    nowa->uklad.setTextOption(opcje);
    nowa->uklad.setCacheEnabled(true);
    nowa->uklad.beginLayout();
    nowa->linia = nowa->uklad.createLine();
    nowa->linia.setLineWidth(0x01000000);
    nowa->linia.setPosition(QPointF(0, 0));
    nowa->uklad.endLayout();
    return ulozone_.insert(std::move(klucz), std::move(nowa)).value()->linia;
}

} // namespace orvik
