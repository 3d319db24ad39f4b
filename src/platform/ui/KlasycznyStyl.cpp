#include "platform/ui/KlasycznyStyl.h"

#include <QPaintEngine>
#include <QPainter>
#include <QStyleFactory>
#include <QStyleOption>

#include <cmath>

namespace orvik {
namespace {

// Rectangles filled on whole pixels give the lines' own pixels only on the raster engine, unscaled
// and unblended.
bool RysujePikselami(const QPainter& painter)
{
    const QPaintEngine* silnik = painter.paintEngine();
    if (!silnik || silnik->type() != QPaintEngine::Raster) return false;
    if (painter.device()->devicePixelRatio() != 1.0) return false;
    const QTransform& przesuniecie = painter.worldTransform();
    if (przesuniecie.type() > QTransform::TxTranslate) return false;
    if (przesuniecie.dx() != std::floor(przesuniecie.dx()) || przesuniecie.dy() != std::floor(przesuniecie.dy()))
        return false;
    if (painter.testRenderHint(QPainter::Antialiasing) || painter.opacity() != 1.0) return false;
    return painter.compositionMode() == QPainter::CompositionMode_SourceOver;
}

// The base style leaves out the inner lines of the smallest frames: those stay its own.
bool MiesciRamke(const QRect& r) { return r.width() >= 5 && r.height() >= 5; }

// Two lines a side: the top and left ones in the colours of the upper-left corner, the bottom and
// right ones in those of the lower-right corner.
struct KoloryRamki {
    QColor zewnatrzGora, wewnatrzGora, wewnatrzDol, zewnatrzDol;
};

KoloryRamki Wypukla(const QPalette& p, QPalette::ColorRole wewnatrzGora)
{
    return {p.color(QPalette::Light), p.color(wewnatrzGora), p.color(QPalette::Dark), p.color(QPalette::Shadow)};
}

KoloryRamki Wklesla(const QPalette& p, QPalette::ColorRole zewnatrzGora, QPalette::ColorRole wewnatrzGora,
    QPalette::ColorRole wewnatrzDol)
{
    return {p.color(zewnatrzGora), p.color(wewnatrzGora), p.color(wewnatrzDol), p.color(QPalette::Light)};
}

// The frame, and the ground inside it when one is given; false, with nothing drawn, where the
// rectangles would not give the base style's pixels.
bool RysujRamke(QPainter& painter, const QRect& r, const KoloryRamki& kolory, const QBrush* tlo = nullptr)
{
    if (!MiesciRamke(r) || !RysujePikselami(painter) || (tlo && tlo->style() != Qt::SolidPattern)) return false;
    const int x = r.x(), y = r.y(), w = r.width(), h = r.height(), prawa = r.right(), dol = r.bottom();
    painter.fillRect(QRect(x, y, w - 1, 1), kolory.zewnatrzGora);
    painter.fillRect(QRect(x, y + 1, 1, h - 2), kolory.zewnatrzGora);
    painter.fillRect(QRect(x + 1, y + 1, w - 3, 1), kolory.wewnatrzGora);
    painter.fillRect(QRect(x + 1, y + 2, 1, h - 4), kolory.wewnatrzGora);
    painter.fillRect(QRect(x + 1, dol - 1, w - 2, 1), kolory.wewnatrzDol);
    painter.fillRect(QRect(prawa - 1, y + 1, 1, h - 3), kolory.wewnatrzDol);
    painter.fillRect(QRect(x, dol, w, 1), kolory.zewnatrzDol);
    painter.fillRect(QRect(prawa, y, 1, h - 1), kolory.zewnatrzDol);
    if (tlo) painter.fillRect(r.adjusted(2, 2, -2, -2), tlo->color());
    return true;
}

// Frames of edits, grids and scroll areas, whatever line width they ask for.
bool RysujPanel(const QStyleOption& opcja, QPainter& painter)
{
    if (!qstyleoption_cast<const QStyleOptionFrame*>(&opcja)) return false;
    const QPalette& p = opcja.palette;
    const bool wypukly = opcja.state & QStyle::State_Raised, wklesly = opcja.state & QStyle::State_Sunken;
    const KoloryRamki kolory = wypukly && wklesly ? Wklesla(p, QPalette::Shadow, QPalette::Dark, QPalette::Button)
        : wypukly                                 ? Wypukla(p, QPalette::Button)
        : wklesly                                 ? Wklesla(p, QPalette::Dark, QPalette::Shadow, QPalette::Window)
                                                  : Wypukla(p, QPalette::Midlight);
    return RysujRamke(painter, opcja.rect, kolory);
}

// The etched group frame: a dark outline with a light one a pixel lower and to the right.
bool RysujRamkeGrupy(const QStyleOption& opcja, QPainter& painter)
{
    const auto* ramka = qstyleoption_cast<const QStyleOptionFrame*>(&opcja);
    if (!ramka || ramka->lineWidth != 1 || ramka->midLineWidth != 0 || (ramka->features & QStyleOptionFrame::Flat))
        return false;
    const QColor ciemny = opcja.palette.color(QPalette::Dark), jasny = opcja.palette.color(QPalette::Light);
    const QRect& r = opcja.rect;
    if (!MiesciRamke(r) || !RysujePikselami(painter)) return false;
    const int x = r.x(), y = r.y(), w = r.width(), h = r.height(), prawa = r.right(), dol = r.bottom();
    painter.fillRect(QRect(x, y, w - 1, 1), ciemny);
    painter.fillRect(QRect(x, y + 1, 1, h - 3), ciemny);
    painter.fillRect(QRect(x, dol - 1, w - 1, 1), ciemny);
    painter.fillRect(QRect(prawa - 1, y + 1, 1, h - 3), ciemny);
    painter.fillRect(QRect(x + 1, y + 1, w - 3, 1), jasny);
    painter.fillRect(QRect(x + 1, y + 2, 1, h - 4), jasny);
    painter.fillRect(QRect(prawa, y, 1, h - 1), jasny);
    painter.fillRect(QRect(x, dol, w, 1), jasny);
    return true;
}

// A raised or pressed push button. Flat, checked and frameless ones, and a pressed default button
// (drawn flat), are the base style's.
bool RysujPrzycisk(const QStyleOption& opcja, QPainter& painter)
{
    const auto* przycisk = qstyleoption_cast<const QStyleOptionButton*>(&opcja);
    const bool wklesly = opcja.state & QStyle::State_Sunken;
    if (!przycisk || (przycisk->features & QStyleOptionButton::Flat) || (opcja.state & QStyle::State_On)
        || !(wklesly || (opcja.state & QStyle::State_Raised))
        || (wklesly && (przycisk->features & QStyleOptionButton::DefaultButton)))
        return false;
    const QPalette& p = opcja.palette;
    return RysujRamke(painter, opcja.rect,
        wklesly ? Wklesla(p, QPalette::Shadow, QPalette::Dark, QPalette::Button) : Wypukla(p, QPalette::Button),
        &p.button());
}

// The sunken frame of a drop-down list and the button-coloured ground inside it; the base style
// draws the rest of the list over them.
bool RysujRamkeListy(const QStyleOptionComboBox& lista, QPainter& painter)
{
    if (!lista.frame || !(lista.subControls & QStyle::SC_ComboBoxFrame)) return false;
    const QPalette& p = lista.palette;
    return RysujRamke(painter, lista.rect, Wklesla(p, QPalette::Dark, QPalette::Shadow, QPalette::Button), &p.button());
}

} // namespace

KlasycznyStyl::KlasycznyStyl() : QProxyStyle(QStyleFactory::create(QStringLiteral("Windows"))) {}

void KlasycznyStyl::drawPrimitive(
    PrimitiveElement element, const QStyleOption* option, QPainter* painter, const QWidget* widget) const
{
    if (option && painter) {
        bool narysowany = false;
        switch (element) {
        case PE_Frame: narysowany = RysujPanel(*option, *painter); break;
        case PE_FrameGroupBox: narysowany = RysujRamkeGrupy(*option, *painter); break;
        case PE_PanelButtonCommand: narysowany = RysujPrzycisk(*option, *painter); break;
        default: break;
        }
        if (narysowany) return;
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

void KlasycznyStyl::drawComplexControl(
    ComplexControl control, const QStyleOptionComplex* option, QPainter* painter, const QWidget* widget) const
{
    const auto* lista = control == CC_ComboBox ? qstyleoption_cast<const QStyleOptionComboBox*>(option) : nullptr;
    if (lista && painter && RysujRamkeListy(*lista, *painter)) {
        QStyleOptionComboBox reszta(*lista);
        reszta.subControls &= ~SubControls(SC_ComboBoxFrame);
        QProxyStyle::drawComplexControl(control, &reszta, painter, widget);
        return;
    }
    QProxyStyle::drawComplexControl(control, option, painter, widget);
}

} // namespace orvik
