#pragma once
// Inside the layer only: Qt's label that keeps its one line of text laid out between paints.
// Qt's label lays out and shapes its text anew on every paint, and the optimisation windows
// repaint dozens of labels each time they are shown. This one paints the common case, a plain,
// enabled, unwrapped line without frame, margin or mnemonic, from the layout it made for that text
// and font, to the same pixels; every other case it leaves to Qt's label.
#include <QFont>
#include <QLabel>
#include <QString>
#include <QTextLayout>

namespace orvik {

class UlozonaEtykieta : public QLabel {
public:
    explicit UlozonaEtykieta(QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool RysujeSama() const;
    const QTextLine& Linia(const QFont& czcionka);

    // The layout and what it was made from: the text, the painter's font and the device's
    // resolution. Colour, alignment and size are read at each paint.
    QTextLayout uklad_;
    QTextLine linia_;
    QString tekst_;
    QFont czcionka_;
    int dpi_ = 0;
};

} // namespace orvik
