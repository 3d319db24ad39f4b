#include "platform/ui/KlasycznyStyl.h"

#include <QPaintEngine>
#include <QPainter>
#include <QStyleFactory>
#include <QStyleOption>

#include <cmath>
#include <initializer_list>

namespace orvik {
namespace {

// Rectangles filled on whole pixels give the lines' own pixels only on the raster engine, unscaled,
// unblended, with opaque colours (where two lines of a frame meet, a translucent one would blend twice).
bool RysujePikselami(const QPainter& painter, std::initializer_list<QColor> kolory)
{
    const QPaintEngine* silnik = painter.paintEngine();
    if (!silnik || silnik->type() != QPaintEngine::Raster) return false;
    if (painter.device()->devicePixelRatio() != 1.0) return false;
    const QTransform& przesuniecie = painter.worldTransform();
    if (przesuniecie.type() > QTransform::TxTranslate) return false;
    if (przesuniecie.dx() != std::floor(przesuniecie.dx()) || przesuniecie.dy() != std::floor(przesuniecie.dy()))
        return false;
    if (painter.testRenderHint(QPainter::Antialiasing) || painter.opacity() != 1.0) return false;
    if (painter.compositionMode() != QPainter::CompositionMode_SourceOver) return false;
    for (const QColor& kolor : kolory)
        if (kolor.alpha() != 255) return false;
    return true;
}

// The base style leaves out the inner lines of the smallest frames: those stay its own.
bool MiesciRamke(const QRect& r) { return r.width() >= 5 && r.height() >= 5; }

// Two lines a side: the outer and inner lines of the top and left sides take the light of the
// upper-left corner, those of the bottom and right sides the shade of the lower-right one.
struct KoloryRamki {
    QColor zewnatrzGora, wewnatrzGora, wewnatrzDol, zewnatrzDol;
};

void RysujRamke(QPainter& painter, const QRect& r, const KoloryRamki& kolory)
{
    const int x = r.x(), y = r.y(), w = r.width(), h = r.height(), prawa = r.right(), dol = r.bottom();
    painter.fillRect(QRect(x, y, w - 1, 1), kolory.zewnatrzGora);
    painter.fillRect(QRect(x, y + 1, 1, h - 2), kolory.zewnatrzGora);
    painter.fillRect(QRect(x + 1, y + 1, w - 3, 1), kolory.wewnatrzGora);
    painter.fillRect(QRect(x + 1, y + 2, 1, h - 4), kolory.wewnatrzGora);
    painter.fillRect(QRect(x + 1, dol - 1, w - 2, 1), kolory.wewnatrzDol);
    painter.fillRect(QRect(prawa - 1, y + 1, 1, h - 3), kolory.wewnatrzDol);
    painter.fillRect(QRect(x, dol, w, 1), kolory.zewnatrzDol);
    painter.fillRect(QRect(prawa, y, 1, h - 1), kolory.zewnatrzDol);
}

// The etched group frame: a dark outline with a light one a pixel lower and to the right.
void RysujRowek(QPainter& painter, const QRect& r, const QColor& ciemny, const QColor& jasny)
{
    const int x = r.x(), y = r.y(), w = r.width(), h = r.height(), prawa = r.right(), dol = r.bottom();
    painter.fillRect(QRect(x, y, w - 1, 1), ciemny);
    painter.fillRect(QRect(x, y + 1, 1, h - 3), ciemny);
    painter.fillRect(QRect(x, dol - 1, w - 1, 1), ciemny);
    painter.fillRect(QRect(prawa - 1, y + 1, 1, h - 3), ciemny);
    painter.fillRect(QRect(x + 1, y + 1, w - 3, 1), jasny);
    painter.fillRect(QRect(x + 1, y + 2, 1, h - 4), jasny);
    painter.fillRect(QRect(prawa, y, 1, h - 1), jasny);
    painter.fillRect(QRect(x, dol, w, 1), jasny);
}

// Frames of edits, grids and scroll areas, whatever line width they ask for.
bool RysujPanel(const QStyleOption& opcja, QPainter& painter)
{
    if (!qstyleoption_cast<const QStyleOptionFrame*>(&opcja)) return false;
    const QPalette& p = opcja.palette;
    KoloryRamki kolory;
    if (opcja.state & QStyle::State_Raised) {
        if (opcja.state & QStyle::State_Sunken)
            kolory = {p.color(QPalette::Shadow), p.color(QPalette::Dark), p.color(QPalette::Button), p.color(QPalette::Light)};
        else
            kolory = {p.color(QPalette::Light), p.color(QPalette::Button), p.color(QPalette::Dark), p.color(QPalette::Shadow)};
    } else if (opcja.state & QStyle::State_Sunken) {
        kolory = {p.color(QPalette::Dark), p.color(QPalette::Shadow), p.color(QPalette::Window), p.color(QPalette::Light)};
    } else {
        kolory = {p.color(QPalette::Light), p.color(QPalette::Midlight), p.color(QPalette::Dark), p.color(QPalette::Shadow)};
    }
    if (!MiesciRamke(opcja.rect)
        || !RysujePikselami(painter, {kolory.zewnatrzGora, kolory.wewnatrzGora, kolory.wewnatrzDol, kolory.zewnatrzDol}))
        return false;
    RysujRamke(painter, opcja.rect, kolory);
    return true;
}

bool RysujRamkeGrupy(const QStyleOption& opcja, QPainter& painter)
{
    const auto* ramka = qstyleoption_cast<const QStyleOptionFrame*>(&opcja);
    if (!ramka || ramka->lineWidth != 1 || ramka->midLineWidth != 0 || (ramka->features & QStyleOptionFrame::Flat))
        return false;
    const QColor ciemny = opcja.palette.color(QPalette::Dark), jasny = opcja.palette.color(QPalette::Light);
    if (!MiesciRamke(opcja.rect) || !RysujePikselami(painter, {ciemny, jasny})) return false;
    RysujRowek(painter, opcja.rect, ciemny, jasny);
    return true;
}

// A raised or pressed push button. Flat, checked and frameless ones, and a pressed default button
// (drawn flat), are the base style's.
bool RysujPrzycisk(const QStyleOption& opcja, QPainter& painter)
{
    const auto* przycisk = qstyleoption_cast<const QStyleOptionButton*>(&opcja);
    if (!przycisk || (przycisk->features & QStyleOptionButton::Flat) || (opcja.state & QStyle::State_On)
        || !(opcja.state & (QStyle::State_Raised | QStyle::State_Sunken)))
        return false;
    if ((przycisk->features & QStyleOptionButton::DefaultButton) && (opcja.state & QStyle::State_Sunken)) return false;
    const QPalette& p = opcja.palette;
    const KoloryRamki kolory = (opcja.state & QStyle::State_Sunken)
        ? KoloryRamki{p.color(QPalette::Shadow), p.color(QPalette::Dark), p.color(QPalette::Button), p.color(QPalette::Light)}
        : KoloryRamki{p.color(QPalette::Light), p.color(QPalette::Button), p.color(QPalette::Dark), p.color(QPalette::Shadow)};
    const QBrush& tlo = p.button();
    if (tlo.style() != Qt::SolidPattern || !MiesciRamke(opcja.rect)
        || !RysujePikselami(painter, {kolory.zewnatrzGora, kolory.wewnatrzGora, kolory.wewnatrzDol, kolory.zewnatrzDol, tlo.color()}))
        return false;
    RysujRamke(painter, opcja.rect, kolory);
    painter.fillRect(opcja.rect.adjusted(2, 2, -2, -2), tlo.color());
    return true;
}

// The sunken frame of a drop-down list and the button-coloured ground inside it; the base style
// draws the rest of the list over them.
bool RysujRamkeListy(const QStyleOptionComboBox& lista, QPainter& painter)
{
    if (!lista.frame || !(lista.subControls & QStyle::SC_ComboBoxFrame)) return false;
    const QPalette& p = lista.palette;
    const KoloryRamki kolory{p.color(QPalette::Dark), p.color(QPalette::Shadow), p.color(QPalette::Button), p.color(QPalette::Light)};
    const QBrush& tlo = p.button();
    if (tlo.style() != Qt::SolidPattern || !MiesciRamke(lista.rect)
        || !RysujePikselami(painter, {kolory.zewnatrzGora, kolory.wewnatrzGora, kolory.wewnatrzDol, kolory.zewnatrzDol, tlo.color()}))
        return false;
    RysujRamke(painter, lista.rect, kolory);
    painter.fillRect(lista.rect.adjusted(2, 2, -2, -2), tlo.color());
    return true;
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
