#pragma once
// Inside the layer only: lines of text laid out once and drawn many times. Qt lays out and shapes a
// caption anew each time it is drawn, and the optimisation windows draw hundreds of them each time
// they are shown, the same words in the same fonts. The layouts hold Qt's fonts: whoever keeps them
// must be gone before the application.
#include <QFont>
#include <QHash>
#include <QString>
#include <QTextLayout>

#include <memory>

namespace orvik {

// A text Qt's drawing takes as it stands: not empty, left to right, without line breaks, tabs,
// accelerator marks or the separator of alternative texts, each of which Qt's drawing interprets.
bool ZwyklyTekst(const QString& tekst);

class UlozoneTeksty {
public:
    // The one line Qt's text drawing makes of this plain text in this font (already resolved for
    // the device, as a painter's font is), laid out on a line as wide as Qt's unwrapped drawing
    // gives it. Valid until the next call.
    const QTextLine& Linia(const QString& tekst, const QFont& czcionka, int dpi);

private:
    struct Klucz {
        QString tekst;
        QFont czcionka;
        int dpi;
        bool operator==(const Klucz&) const = default;
        friend size_t qHash(const Klucz& klucz, size_t ziarno = 0)
        {
            return qHashMulti(ziarno, klucz.tekst, klucz.czcionka, klucz.dpi);
        }
    };
    struct Ulozona {
        QTextLayout uklad;
        QTextLine linia;
    };
    QHash<Klucz, std::shared_ptr<Ulozona>> ulozone_;
};

} // namespace orvik
