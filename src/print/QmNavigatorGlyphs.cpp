#include "print/QmNavigatorGlyphs.h"

#include "print/QmPageNavigator.h"

#include <QPainter>
#include <QPolygon>

namespace orvik {
namespace {

// Colours of the old sixteen-colour palette, which the glyphs keep to.
const QColor Black(0, 0, 0);
const QColor Navy(0, 0, 128);
const QColor Green(0, 128, 0);
const QColor Red(192, 0, 0);
const QColor Grey(128, 128, 128);
const QColor White(255, 255, 255);
const QColor Yellow(255, 255, 0);
const QColor Teal(0, 128, 128);

void triangle(QPainter& p, int tipX, int baseX, int middleY, int half)
{
    p.setPen(Qt::NoPen);
    p.setBrush(Navy);
    p.drawPolygon(QPolygon({QPoint(tipX, middleY), QPoint(baseX, middleY - half), QPoint(baseX, middleY + half)}));
}

void bar(QPainter& p, int x)
{
    p.setPen(Qt::NoPen);
    p.setBrush(Navy);
    p.drawRect(x, 5, 3, 15);
}

// A sheet with a folded corner, x .. x + 13 and 2 .. 21.
void sheet(QPainter& p, int x, int y = 2)
{
    p.setPen(Black);
    p.setBrush(White);
    p.drawPolygon(QPolygon({QPoint(x, y), QPoint(x + 9, y), QPoint(x + 13, y + 4), QPoint(x + 13, y + 19),
                            QPoint(x, y + 19)}));
    p.drawPolyline(QPolygon({QPoint(x + 9, y), QPoint(x + 9, y + 4), QPoint(x + 13, y + 4)}));
}

void lines(QPainter& p, int x, int y)
{
    p.setPen(Grey);
    for (int k = 0; k < 4; ++k) p.drawLine(x + 2, y + 7 + 3 * k, x + 10, y + 7 + 3 * k);
}

void plus(QPainter& p, int cx, int cy, const QColor& colour)
{
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawRect(cx - 4, cy - 1, 9, 3);
    p.drawRect(cx - 1, cy - 4, 3, 9);
}

void cross(QPainter& p, int cx, int cy)
{
    QPen pen(Red, 3);
    pen.setCapStyle(Qt::FlatCap);
    p.setPen(pen);
    p.drawLine(cx - 4, cy - 4, cx + 4, cy + 4);
    p.drawLine(cx - 4, cy + 4, cx + 4, cy - 4);
}

// A magnifying glass with its lens centred at (9, 9).
void magnifier(QPainter& p)
{
    QPen handle(Grey, 4);
    handle.setCapStyle(Qt::RoundCap);
    p.setPen(handle);
    p.drawLine(15, 15, 21, 21);
    p.setPen(QPen(Black, 2));
    p.setBrush(QColor(224, 255, 255));
    p.drawEllipse(QPoint(9, 9), 7, 7);
}

void arrowHead(QPainter& p, QPoint tip, QPoint a, QPoint b)
{
    p.setPen(Qt::NoPen);
    p.setBrush(Teal);
    p.drawPolygon(QPolygon({tip, a, b}));
}

void draw(QPainter& p, TQmNavigateBtn kind)
{
    switch (kind) {
    case qmFirstPage:
        bar(p, 4);
        triangle(p, 8, 18, 12, 7);
        break;
    case qmPrevPage: triangle(p, 7, 17, 12, 7); break;
    case qmNextPage: triangle(p, 17, 7, 12, 7); break;
    case qmLastPage:
        triangle(p, 16, 6, 12, 7);
        bar(p, 17);
        break;
    case qmAddPage:
        sheet(p, 3);
        lines(p, 3, 2);
        plus(p, 17, 17, Green);
        break;
    case qmDeletePage:
        sheet(p, 3);
        lines(p, 3, 2);
        cross(p, 17, 17);
        break;
    case qmClear:
        sheet(p, 7, 1);
        sheet(p, 3, 3);
        p.setPen(Qt::NoPen);
        p.setBrush(Yellow);
        p.drawRect(13, 13, 9, 9);
        cross(p, 17, 17);
        break;
    case qmZoomIn:
        magnifier(p);
        plus(p, 9, 9, Navy);
        break;
    case qmZoomOut:
        magnifier(p);
        p.setPen(Qt::NoPen);
        p.setBrush(Navy);
        p.drawRect(5, 8, 9, 3);
        break;
    case qmActualSize: {
        sheet(p, 5);
        QFont font("Liberation Sans");
        font.setPixelSize(8);
        font.setBold(true);
        p.setFont(font);
        p.setPen(Navy);
        p.drawText(QRect(5, 8, 14, 10), Qt::AlignCenter, "1:1");
        break;
    }
    case qmFitWidth:
        sheet(p, 5);
        p.setPen(QPen(Teal, 2));
        p.drawLine(4, 13, 20, 13);
        arrowHead(p, QPoint(1, 13), QPoint(6, 8), QPoint(6, 18));
        arrowHead(p, QPoint(23, 13), QPoint(18, 8), QPoint(18, 18));
        break;
    case qmFitHeight:
        sheet(p, 5);
        p.setPen(QPen(Teal, 2));
        p.drawLine(12, 4, 12, 20);
        arrowHead(p, QPoint(12, 0), QPoint(7, 5), QPoint(17, 5));
        arrowHead(p, QPoint(12, 23), QPoint(7, 18), QPoint(17, 18));
        break;
    case qmFitWholePage:
        sheet(p, 5);
        arrowHead(p, QPoint(1, 1), QPoint(8, 1), QPoint(1, 8));
        arrowHead(p, QPoint(22, 1), QPoint(15, 1), QPoint(22, 8));
        arrowHead(p, QPoint(1, 22), QPoint(8, 22), QPoint(1, 15));
        arrowHead(p, QPoint(22, 22), QPoint(15, 22), QPoint(22, 15));
        break;
    }
}

} // namespace

QPixmap NavigatorGlyph(TQmNavigateBtn kind)
{
    QPixmap pixmap(24, 24);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    draw(painter, kind);
    return pixmap;
}

} // namespace orvik
