#include "platform/ui/KlasycznyStyl.h"

#include "platform/ui/UlozoneTeksty.h"

#include <QGuiApplication>
#include <QHash>
#include <QIcon>
#include <QPaintEngine>
#include <QPainter>
#include <QStyleFactory>
#include <QStyleOption>

#include <algorithm>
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

// The raster engine splits a fill more than 95 rows tall among its thread pool and waits for the
// parts: for the patterned page area of a long scroll bar, handing it over and waiting cost several
// times the fill (a bar 450 pixels tall painted in 280 µs; in bands, in 50 µs). Bands of 64 rows
// stay on this thread and give the same pixels: a pattern is laid from the painter's brush origin,
// whatever rectangle it fills.
constexpr int WysokoscPasa = 64;

bool RysujPasami(const QStyle& styl, QStyle::ControlElement element, const QStyleOption& opcja, QPainter& painter,
    const QWidget* widget)
{
    const auto* suwak = qstyleoption_cast<const QStyleOptionSlider*>(&opcja);
    if (!suwak || opcja.rect.height() <= WysokoscPasa || !RysujePikselami(painter)) return false;
    QStyleOptionSlider pas(*suwak);
    for (int y = opcja.rect.top(); y <= opcja.rect.bottom(); y += WysokoscPasa) {
        pas.rect = QRect(opcja.rect.left(), y, opcja.rect.width(), std::min(WysokoscPasa, opcja.rect.bottom() + 1 - y));
        styl.drawControl(element, &pas, &painter, widget);
    }
    return true;
}

// The sunken frame of a drop-down list and the button-coloured ground inside it; the base style
// draws the rest of the list over them.
bool RysujRamkeListy(const QStyleOptionComboBox& lista, QPainter& painter)
{
    if (!lista.frame || !(lista.subControls & QStyle::SC_ComboBoxFrame)) return false;
    const QPalette& p = lista.palette;
    return RysujRamke(painter, lista.rect, Wklesla(p, QPalette::Dark, QPalette::Shadow, QPalette::Button), &p.button());
}

// Alignments and flags whose drawing is reproduced here: a single unwrapped line, placed at the top,
// centre or bottom and left, centre or right, clipped to its rectangle or not. The accelerator flags
// mean nothing for a text without accelerator marks.
bool ProstyUklad(int flagi)
{
    constexpr int znane = Qt::AlignLeft | Qt::AlignRight | Qt::AlignHCenter | Qt::AlignAbsolute | Qt::AlignTop
        | Qt::AlignBottom | Qt::AlignVCenter | Qt::TextShowMnemonic | Qt::TextHideMnemonic | Qt::TextDontClip
        | Qt::TextExpandTabs | Qt::TextForceLeftToRight;
    return (flagi & ~znane) == 0;
}

// One line of laid-out text drawn where Qt's text drawing puts it in the rectangle, clipped as it
// clips it: the bounds come from the line's natural width, the pen position from its advance.
void RysujLinie(QPainter& painter, const QRectF& r, int flagi, const QTextLine& linia)
{
    const qreal wysokosc = linia.ascent() + linia.descent();
    const qreal szerokosc = linia.naturalTextWidth();
    const qreal y = flagi & Qt::AlignBottom ? r.height() - wysokosc
        : flagi & Qt::AlignVCenter          ? (r.height() - wysokosc) / 2
                                            : 0;
    const qreal xGranic = flagi & Qt::AlignRight ? r.width() - szerokosc
        : flagi & Qt::AlignHCenter               ? (r.width() - szerokosc) / 2
                                                 : 0;
    const bool przytnij = !(flagi & Qt::TextDontClip) && !r.contains(QRectF(r.x() + xGranic, r.y() + y, szerokosc, wysokosc));
    if (przytnij) {
        painter.save();
        painter.setClipRect(r, Qt::IntersectClip);
    }
    const qreal przesuw = linia.horizontalAdvance();
    const qreal x = flagi & Qt::AlignRight ? r.width() - przesuw : flagi & Qt::AlignHCenter ? (r.width() - przesuw) / 2 : 0;
    linia.draw(&painter, QPointF(r.x() + x, r.y() + y));
    if (przytnij) painter.restore();
}

// A menu bar's default item, which the bar gives in its own font made bold; a picture item shows
// no caption.
const QStyleOptionMenuItem* DomyslnaPozycjaPaska(const QStyleOption* opcja)
{
    const auto* pozycja = qstyleoption_cast<const QStyleOptionMenuItem*>(opcja);
    if (!pozycja || pozycja->menuItemType != QStyleOptionMenuItem::DefaultItem || !pozycja->icon.isNull())
        return nullptr;
    return pozycja;
}

// Everything the base style reads to place a group's title or check box. The title is measured
// by laying it out, once per paint; the places are kept for the group's font and options.
struct MiejsceWGrupie {
    QStyle::SubControl czesc;
    QRect prostokat;
    QString tytul;
    QStyleOptionFrame::FrameFeatures cechy;
    Qt::Alignment wyrownanie;
    QStyle::SubControls czesci;
    Qt::LayoutDirection kierunek;
    QStyle::State stan;
    QFont czcionka;
    qreal dpi;
    bool operator==(const MiejsceWGrupie&) const = default;
};

size_t qHash(const MiejsceWGrupie& m, size_t ziarno = 0)
{
    return qHashMulti(ziarno, int(m.czesc), m.prostokat, m.tytul, int(m.cechy), int(m.wyrownanie), int(m.czesci),
        int(m.kierunek), int(m.stan), m.czcionka, m.dpi);
}

} // namespace

struct KlasycznyStyl::Pamiec {
    UlozoneTeksty teksty;
    QHash<MiejsceWGrupie, QRect> miejscaTytulow;
    // By icon and layout direction.
    QHash<std::pair<int, bool>, QIcon> ikony;
};

KlasycznyStyl::KlasycznyStyl()
    : QProxyStyle(QStyleFactory::create(QStringLiteral("Windows"))), pamiec_(std::make_unique<Pamiec>())
{
}

KlasycznyStyl::~KlasycznyStyl() = default;

QIcon KlasycznyStyl::standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const
{
    // Without an option these follow the application's layout direction alone.
    if (option || (icon != SP_ToolBarHorizontalExtensionButton && icon != SP_ToolBarVerticalExtensionButton))
        return QProxyStyle::standardIcon(icon, option, widget);
    QIcon& built = pamiec_->ikony[{icon, QGuiApplication::isRightToLeft()}];
    if (built.isNull()) built = QProxyStyle::standardIcon(icon, option, widget);
    return built;
}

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

void KlasycznyStyl::drawControl(
    ControlElement element, const QStyleOption* option, QPainter* painter, const QWidget* widget) const
{
    if ((element == CE_ScrollBarAddPage || element == CE_ScrollBarSubPage) && option && painter
        && RysujPasami(*baseStyle(), element, *option, *painter, widget))
        return;
    const QStyleOptionMenuItem* domyslna = element == CE_MenuBarItem ? DomyslnaPozycjaPaska(option) : nullptr;
    if (domyslna && painter) {
        painter->save();
        painter->setFont(domyslna->font);
        QProxyStyle::drawControl(element, option, painter, widget);
        painter->restore();
        return;
    }
    QProxyStyle::drawControl(element, option, painter, widget);
}

QSize KlasycznyStyl::sizeFromContents(
    ContentsType type, const QStyleOption* option, const QSize& size, const QWidget* widget) const
{
    // The bar measured the caption in its own font: the bold one is wider.
    const QStyleOptionMenuItem* domyslna = type == CT_MenuBarItem ? DomyslnaPozycjaPaska(option) : nullptr;
    if (domyslna && !domyslna->text.isEmpty())
        return QProxyStyle::sizeFromContents(
            type, option, domyslna->fontMetrics.size(Qt::TextShowMnemonic, domyslna->text), widget);
    return QProxyStyle::sizeFromContents(type, option, size, widget);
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

QRect KlasycznyStyl::subControlRect(
    ComplexControl control, const QStyleOptionComplex* option, SubControl subControl, const QWidget* widget) const
{
    const auto* grupa = control == CC_GroupBox ? qstyleoption_cast<const QStyleOptionGroupBox*>(option) : nullptr;
    // Only a group's own options are known to carry its font: those from elsewhere are measured.
    if (!grupa || !widget || (subControl != SC_GroupBoxLabel && subControl != SC_GroupBoxCheckBox)
        || grupa->fontMetrics != widget->fontMetrics())
        return QProxyStyle::subControlRect(control, option, subControl, widget);
    QHash<MiejsceWGrupie, QRect>& miejsca = pamiec_->miejscaTytulow;
    MiejsceWGrupie klucz{subControl, grupa->rect, grupa->text, grupa->features, grupa->textAlignment, grupa->subControls,
        grupa->direction, grupa->state, widget->font(), grupa->fontMetrics.fontDpi()};
    if (const auto znalezione = miejsca.constFind(klucz); znalezione != miejsca.cend()) return *znalezione;
    if (miejsca.size() >= 4096) miejsca.clear();
    const QRect miejsce = QProxyStyle::subControlRect(control, option, subControl, widget);
    miejsca.insert(std::move(klucz), miejsce);
    return miejsce;
}

void KlasycznyStyl::drawItemText(QPainter* painter, const QRect& rect, int flags, const QPalette& pal, bool enabled,
    const QString& text, QPalette::ColorRole textRole) const
{
    const QFont& czcionka = painter ? painter->font() : QFont();
    if (!painter || !ProstyUklad(flags) || painter->layoutDirection() == Qt::RightToLeft || !ZwyklyTekst(text)
        || czcionka.underline() || czcionka.strikeOut() || czcionka.overline()
        || (!enabled && proxy()->styleHint(SH_DitherDisabledText))) {
        QProxyStyle::drawItemText(painter, rect, flags, pal, enabled, text, textRole);
        return;
    }
    const QTextLine& linia = pamiec_->teksty.Linia(text, czcionka, painter->device()->logicalDpiY());
    // The pens as the base style sets them: the role's brush at the painter's pen width, the light
    // colour for the etched copy of a disabled text.
    const QPen pioro = painter->pen();
    if (textRole != QPalette::NoRole) painter->setPen(QPen(pal.brush(textRole), pioro.widthF()));
    if (!enabled && proxy()->styleHint(SH_EtchDisabledText)) {
        const QPen tekstu = painter->pen();
        painter->setPen(pal.light().color());
        RysujLinie(*painter, rect.adjusted(1, 1, 1, 1), flags, linia);
        painter->setPen(tekstu);
    }
    RysujLinie(*painter, rect, flags, linia);
    if (textRole != QPalette::NoRole) painter->setPen(pioro);
}

} // namespace orvik
