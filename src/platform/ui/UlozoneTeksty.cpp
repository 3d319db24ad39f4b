#include "platform/ui/UlozoneTeksty.h"

#include <QHash>

#include <memory>

namespace orvik {
namespace {

struct Klucz {
    QString tekst;
    QFont czcionka;
    int dpi;
    bool operator==(const Klucz&) const = default;
};

size_t qHash(const Klucz& klucz, size_t ziarno = 0) { return qHashMulti(ziarno, klucz.tekst, klucz.czcionka, klucz.dpi); }

struct Ulozona {
    QTextLayout uklad;
    QTextLine linia;
};

// Enough for every caption of the largest window; past it the oldest layouts are dropped at once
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

const QTextLine& UlozonaLinia(const QString& tekst, const QFont& czcionka, int dpi)
{
    static QHash<Klucz, std::shared_ptr<Ulozona>> ulozone;
    Klucz klucz{tekst, czcionka, dpi};
    if (const auto znaleziona = ulozone.constFind(klucz); znaleziona != ulozone.cend()) return (*znaleziona)->linia;
    if (ulozone.size() >= pojemnosc) ulozone.clear();
    auto nowa = std::make_shared<Ulozona>();
    // As Qt's text drawing sets its layout up: the painter's font, left-aligned, wrapping at words
    // on a line wider than any text.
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
    return ulozone.insert(std::move(klucz), std::move(nowa)).value()->linia;
}

} // namespace orvik
