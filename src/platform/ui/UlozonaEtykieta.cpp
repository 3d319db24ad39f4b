#include "platform/ui/UlozonaEtykieta.h"

#include "platform/ui/UlozoneTeksty.h"

#include <QPainter>
#include <QPen>
#include <QStyle>
#include <QStyleOption>

namespace orvik {

UlozonaEtykieta::UlozonaEtykieta(QWidget* parent) : QLabel(parent) {}

bool UlozonaEtykieta::RysujeSama() const
{
    // Disabled text is etched by the classic style; decorations, rich text, wrapping, frames,
    // margins, indents, selectable or editable text and style sheets each change the picture or
    // who draws it (links only live in rich text). Qt places a line lower down or justified by
    // its own rounding: only lines at the top, to the left, right or centre are drawn here.
    const Qt::Alignment poziomo = alignment() & Qt::AlignHorizontal_Mask & ~Qt::AlignAbsolute;
    const bool wyrownanie = (alignment() & Qt::AlignVertical_Mask) == Qt::AlignTop
        && (poziomo == Qt::AlignLeft || poziomo == Qt::AlignRight || poziomo == Qt::AlignHCenter);
    const bool zaznaczany = textInteractionFlags() & (Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard | Qt::TextEditable);
    const QFont& f = font();
    return isEnabled() && wyrownanie && !zaznaczany && textFormat() == Qt::PlainText && !wordWrap()
        && frameShape() == QFrame::NoFrame && margin() == 0 && indent() <= 0 && layoutDirection() == Qt::LeftToRight
        && !testAttribute(Qt::WA_StyleSheet) && !f.underline() && !f.strikeOut() && !f.overline() && ZwyklyTekst(text());
}

const QTextLine& UlozonaEtykieta::Linia(const QFont& czcionka)
{
    if (linia_.isValid() && tekst_ == text() && czcionka_ == czcionka && dpi_ == logicalDpiY()) return linia_;
    tekst_ = text();
    czcionka_ = czcionka;
    dpi_ = logicalDpiY();
    uklad_.clearLayout();
    uklad_.setText(tekst_);
    uklad_.setFont(QFont(czcionka_, this));
    QTextOption opcje;
    opcje.setWrapMode(QTextOption::ManualWrap);
    opcje.setTextDirection(Qt::LeftToRight);
    uklad_.setTextOption(opcje);
    uklad_.beginLayout();
    linia_ = uklad_.createLine();
    linia_.setLineWidth(0x01000000);
    linia_.setPosition(QPointF(0, 0));
    uklad_.endLayout();
    return linia_;
}

void UlozonaEtykieta::paintEvent(QPaintEvent* event)
{
    if (!RysujeSama()) {
        QLabel::paintEvent(event);
        return;
    }
    QStyleOption opcja;
    opcja.initFrom(this);
    QPainter painter(this);
    const QTextLine& linia = Linia(painter.font());
    const QRect obszar = contentsRect();
    const Qt::Alignment wyrownanie = QStyle::visualAlignment(Qt::LeftToRight, alignment());
    qreal x = 0;
    if (wyrownanie & Qt::AlignRight) x = obszar.width() - linia.horizontalAdvance();
    else if (wyrownanie & Qt::AlignHCenter) x = (obszar.width() - linia.horizontalAdvance()) / 2;
    painter.setPen(QPen(opcja.palette.brush(foregroundRole()), painter.pen().widthF()));
    linia.draw(&painter, QPointF(obszar.x() + x, obszar.y()));
}

} // namespace orvik
