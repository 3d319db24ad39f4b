#pragma once
// Inside the layer only: lines of text laid out once and drawn many times. Qt lays out and shapes a
// caption anew each time it is drawn, and the optimisation windows draw hundreds of them each time
// they are shown, the same words in the same fonts.
#include <QFont>
#include <QString>
#include <QTextLayout>

namespace orvik {

// A text Qt's drawing takes as it stands: not empty, left to right, without line breaks, tabs,
// accelerator marks or the separator of alternative texts, each of which Qt's drawing interprets.
bool ZwyklyTekst(const QString& tekst);

// The one line Qt's text drawing makes of this plain text in this font (already resolved for the
// device, as a painter's font is), laid out on a line as wide as Qt's unwrapped drawing gives it.
const QTextLine& UlozonaLinia(const QString& tekst, const QFont& czcionka, int dpi);

} // namespace orvik
