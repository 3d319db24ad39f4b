// The classic style draws its own frames with the very pixels of the base "Windows" style, in every
// state, and leaves to the base style what it cannot reproduce.
#include "support/UiTest.h"

#include "platform/ui/KlasycznyStyl.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyleFactory>
#include <QStyleOption>
#include <QTabBar>
#include <QTableView>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace orvik::test {
namespace {

// Every role of every colour group its own colour, so a line drawn in a wrong one shows.
QPalette Rozroznialna()
{
    QPalette paleta;
    for (int grupa = 0; grupa < QPalette::NColorGroups; ++grupa)
        for (int rola = 0; rola < QPalette::NColorRoles; ++rola)
            paleta.setColor(QPalette::ColorGroup(grupa), QPalette::ColorRole(rola),
                QColor(20 + 80 * grupa, 10 + 11 * rola, 240 - 9 * rola));
    return paleta;
}

struct Paleta {
    const char* opis;
    std::function<void(QPalette&)> zmien;
};

const Paleta palety[] = {
    {"distinct colours", [](QPalette&) {}},
    {"all translucent", [](QPalette& p) {
         for (int rola = 0; rola < QPalette::NColorRoles; ++rola) {
             QColor kolor = p.color(QPalette::ColorRole(rola));
             kolor.setAlpha(120);
             p.setColor(QPalette::ColorRole(rola), kolor);
         }
     }},
    {"patterned button", [](QPalette& p) { p.setBrush(QPalette::Button, QBrush(Qt::red, Qt::Dense4Pattern)); }},
};

struct Malowanie {
    const char* opis;
    std::function<void(QPainter&)> ustaw;
    qreal gestoscObrazu = 1;
};

const Malowanie malowania[] = {
    {"plain", [](QPainter&) {}},
    {"moved", [](QPainter& p) { p.translate(3, -2); }},
    {"moved half a pixel", [](QPainter& p) { p.translate(0.5, 0.5); }},
    {"scaled", [](QPainter& p) { p.scale(1.5, 1.5); }},
    {"rotated", [](QPainter& p) { p.rotate(10); }},
    {"antialiased", [](QPainter& p) { p.setRenderHint(QPainter::Antialiasing); }},
    {"half opaque", [](QPainter& p) { p.setOpacity(0.5); }},
    {"clipped", [](QPainter& p) { p.setClipRect(QRect(8, 6, 9, 30)); }},
    {"on a double-density picture", [](QPainter&) {}, 2},
    {"composed by xor", [](QPainter& p) { p.setCompositionMode(QPainter::RasterOp_SourceXorDestination); }},
};

// The states the widgets pass, and the neighbouring ones.
const QStyle::State stany[] = {
    QStyle::State_Enabled | QStyle::State_Active,
    QStyle::State_Enabled,
    QStyle::State_None,
    QStyle::State_Enabled | QStyle::State_Active | QStyle::State_Sunken,
    QStyle::State_Enabled | QStyle::State_Sunken | QStyle::State_ReadOnly,
    QStyle::State_Sunken,
    QStyle::State_Enabled | QStyle::State_Active | QStyle::State_Raised,
    QStyle::State_Enabled | QStyle::State_Raised | QStyle::State_HasFocus,
    QStyle::State_Raised,
    QStyle::State_Enabled | QStyle::State_Raised | QStyle::State_Sunken,
    QStyle::State_Enabled | QStyle::State_On,
    QStyle::State_Enabled | QStyle::State_Raised | QStyle::State_On,
    QStyle::State_Enabled | QStyle::State_Sunken | QStyle::State_On,
    QStyle::State_Enabled | QStyle::State_MouseOver | QStyle::State_Raised,
};

const QRect prostokaty[] = {
    QRect(5, 4, 22, 15), QRect(5, 4, 5, 5), QRect(5, 4, 12, 5), QRect(5, 4, 4, 4), QRect(5, 4, 4, 12),
    QRect(5, 4, 3, 9), QRect(5, 4, 1, 1), QRect(5, 4, 0, 0),
};

// Shared pointers: a style option has no virtual destructor, and a shared pointer deletes the
// option as the type it was made.
using NowaOpcja = std::function<std::shared_ptr<QStyleOption>()>;
using Rysowanie = std::function<void(const QStyle&, const QStyleOption&, QPainter&)>;

struct Element {
    const char* opis;
    Rysowanie rysuj;
    // The option types and features the element meets.
    std::vector<NowaOpcja> opcje;
};

Rysowanie Prymityw(QStyle::PrimitiveElement element)
{
    return [=](const QStyle& styl, const QStyleOption& opcja, QPainter& painter) {
        styl.drawPrimitive(element, &opcja, &painter);
    };
}

std::shared_ptr<QStyleOption> Ramka(int grubosc, int srodkowa, QStyleOptionFrame::FrameFeatures cechy)
{
    auto opcja = std::make_shared<QStyleOptionFrame>();
    opcja->lineWidth = grubosc;
    opcja->midLineWidth = srodkowa;
    opcja->features = cechy;
    return opcja;
}

std::shared_ptr<QStyleOption> Przycisk(QStyleOptionButton::ButtonFeatures cechy)
{
    auto opcja = std::make_shared<QStyleOptionButton>();
    opcja->features = cechy;
    return opcja;
}

std::vector<NowaOpcja> Ramki()
{
    std::vector<NowaOpcja> ramki;
    for (int grubosc : {0, 1, 2})
        for (int srodkowa : {0, 1})
            for (auto cechy : {QStyleOptionFrame::None, QStyleOptionFrame::Flat})
                ramki.push_back([=] { return Ramka(grubosc, srodkowa, cechy); });
    ramki.push_back([] { return std::make_shared<QStyleOption>(); });
    return ramki;
}

// Drop-down lists: editable or not, with or without their frame, whole or in parts, the arrow pressed.
std::vector<NowaOpcja> Listy()
{
    const QStyle::SubControls czesci[] = {QStyle::SC_All, QStyle::SC_ComboBoxFrame,
        QStyle::SubControls(QStyle::SC_All) & ~QStyle::SubControls(QStyle::SC_ComboBoxFrame),
        QStyle::SC_ComboBoxArrow | QStyle::SC_ComboBoxEditField};
    std::vector<NowaOpcja> listy;
    for (bool edytowalna : {false, true})
        for (bool ramka : {true, false})
            for (QStyle::SubControls rysowane : czesci)
                for (QStyle::SubControls wcisniete : {QStyle::SubControls(QStyle::SC_None), QStyle::SubControls(QStyle::SC_ComboBoxArrow)})
                    listy.push_back([=] {
                        auto opcja = std::make_shared<QStyleOptionComboBox>();
                        opcja->editable = edytowalna;
                        opcja->frame = ramka;
                        opcja->subControls = rysowane;
                        opcja->activeSubControls = wcisniete;
                        opcja->currentText = QStringLiteral("Beton");
                        return opcja;
                    });
    listy.push_back([] { return std::make_shared<QStyleOptionComplex>(); });
    return listy;
}

const Element elementy[] = {
    {"frame", Prymityw(QStyle::PE_Frame), Ramki()},
    {"group frame", Prymityw(QStyle::PE_FrameGroupBox), Ramki()},
    {"push button", Prymityw(QStyle::PE_PanelButtonCommand),
        {[] { return Przycisk(QStyleOptionButton::None); }, [] { return Przycisk(QStyleOptionButton::DefaultButton); },
            [] { return Przycisk(QStyleOptionButton::AutoDefaultButton); },
            [] { return Przycisk(QStyleOptionButton::Flat); }, [] { return Przycisk(QStyleOptionButton::HasMenu); },
            [] { return std::make_shared<QStyleOption>(); }}},
    {"drop-down list",
        [](const QStyle& styl, const QStyleOption& opcja, QPainter& painter) {
            styl.drawComplexControl(QStyle::CC_ComboBox, qstyleoption_cast<const QStyleOptionComplex*>(&opcja), &painter);
        },
        Listy()},
};

class KlasycznyStylTest : public UiTest {
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        windows.reset(QStyleFactory::create(QStringLiteral("Windows")));
        klasyczny = std::make_unique<KlasycznyStyl>();
    }

    QImage Obraz(const QStyle& styl, const Rysowanie& rysuj, const QStyleOption& opcja, const Malowanie& malowanie,
        QSize rozmiar = {40, 30}) const
    {
        QImage obraz(rozmiar, QImage::Format_ARGB32_Premultiplied);
        obraz.fill(QColor(90, 140, 30));
        obraz.setDevicePixelRatio(malowanie.gestoscObrazu);
        QPainter painter(&obraz);
        malowanie.ustaw(painter);
        rysuj(styl, opcja, painter);
        return obraz;
    }

    // A widget drawn once by each style.
    template <typename Widget>
    void PorownajWidget(const char* opis, const std::function<void(Widget&)>& przygotuj, QSize rozmiar)
    {
        QImage obrazy[2];
        QStyle* style[2] = {windows.get(), klasyczny.get()};
        for (int i = 0; i < 2; ++i) {
            Widget widget;
            widget.setStyle(style[i]);
            przygotuj(widget);
            widget.resize(rozmiar);
            obrazy[i] = QImage(rozmiar, QImage::Format_ARGB32_Premultiplied);
            obrazy[i].fill(Qt::white);
            widget.render(&obrazy[i]);
        }
        EXPECT_TRUE(obrazy[0] == obrazy[1]) << opis;
    }

    std::unique_ptr<QStyle> windows;
    std::unique_ptr<KlasycznyStyl> klasyczny;
};

TEST_F(KlasycznyStylTest, DrawsEveryStateOfItsElementsAsTheBaseStyle)
{
    int roznice = 0, porownania = 0;
    for (const Element& element : elementy)
        for (const auto& nowaOpcja : element.opcje)
            for (QStyle::State stan : stany)
                for (const QRect& prostokat : prostokaty)
                    for (const Paleta& paleta : palety)
                        for (const Malowanie& malowanie : malowania) {
                            const std::shared_ptr<QStyleOption> opcja = nowaOpcja();
                            opcja->state = stan;
                            opcja->rect = prostokat;
                            opcja->palette = Rozroznialna();
                            paleta.zmien(opcja->palette);
                            opcja->palette.setCurrentColorGroup(!(stan & QStyle::State_Enabled) ? QPalette::Disabled
                                    : (stan & QStyle::State_Active)                            ? QPalette::Active
                                                                                               : QPalette::Inactive);
                            ++porownania;
                            if (Obraz(*windows, element.rysuj, *opcja, malowanie)
                                == Obraz(*klasyczny, element.rysuj, *opcja, malowanie))
                                continue;
                            if (++roznice <= 10)
                                ADD_FAILURE() << element.opis << ", option " << (&nowaOpcja - element.opcje.data())
                                              << ", state 0x" << std::hex << int(stan) << std::dec << ", rect "
                                              << prostokat.width() << "x" << prostokat.height() << ", "
                                              << paleta.opis << ", " << malowanie.opis;
                        }
    EXPECT_EQ(roznice, 0) << "of " << porownania;
}

// The page areas of scroll bars taller than a band, in every state and painting, with a light
// colour of its own, a translucent one or a picture whose rows do not divide a band: the pattern
// runs on across the bands as the base style lays it in one piece.
TEST_F(KlasycznyStylTest, DrawsTheLongPageAreasOfScrollBarsAsTheBaseStyle)
{
    QImage kafel(5, 3, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < kafel.height(); ++y)
        for (int x = 0; x < kafel.width(); ++x) kafel.setPixelColor(x, y, QColor(40 * x, 70 * y, 200 - 30 * x));
    const Paleta jasne[] = {
        {"distinct colours", [](QPalette&) {}},
        {"translucent light", [](QPalette& p) { p.setColor(QPalette::Light, QColor(250, 240, 10, 90)); }},
        {"light from a picture", [&](QPalette& p) { p.setBrush(QPalette::Light, QBrush(kafel)); }},
    };
    const QStyle::State stanyPaska[] = {QStyle::State_Enabled | QStyle::State_Active, QStyle::State_None,
        QStyle::State_Enabled | QStyle::State_Active | QStyle::State_Sunken};
    const QRect prostokatyPaska[] = {QRect(2, 3, 17, 64), QRect(2, 3, 17, 65), QRect(0, 0, 16, 128),
        QRect(3, 7, 16, 129), QRect(1, 2, 17, 450), QRect(4, 1, 300, 16)};
    int roznice = 0, porownania = 0;
    for (QStyle::ControlElement element : {QStyle::CE_ScrollBarAddPage, QStyle::CE_ScrollBarSubPage})
        for (QStyle::State stan : stanyPaska)
            for (const QRect& prostokat : prostokatyPaska)
                for (const Paleta& paleta : jasne)
                    for (const Malowanie& malowanie : malowania) {
                        QStyleOptionSlider opcja;
                        opcja.orientation = prostokat.height() > prostokat.width() ? Qt::Vertical : Qt::Horizontal;
                        opcja.state = stan;
                        opcja.rect = prostokat;
                        opcja.palette = Rozroznialna();
                        paleta.zmien(opcja.palette);
                        const Rysowanie rysuj = [element](const QStyle& styl, const QStyleOption& o, QPainter& p) {
                            styl.drawControl(element, &o, &p);
                        };
                        ++porownania;
                        const QSize rozmiar(prostokat.right() + 6, prostokat.bottom() + 6);
                        if (Obraz(*windows, rysuj, opcja, malowanie, rozmiar) == Obraz(*klasyczny, rysuj, opcja, malowanie, rozmiar))
                            continue;
                        if (++roznice <= 10)
                            ADD_FAILURE() << (element == QStyle::CE_ScrollBarAddPage ? "add page" : "sub page")
                                          << ", state 0x" << std::hex << int(stan) << std::dec << ", rect "
                                          << prostokat.width() << "x" << prostokat.height() << ", " << paleta.opis
                                          << ", " << malowanie.opis;
                    }
    EXPECT_EQ(roznice, 0) << "of " << porownania;
}

// Captions in every placement the widgets ask for and the neighbouring ones, fitting their
// rectangle or not, enabled or etched, in several fonts and under every kind of painting; texts Qt
// interprets (accelerators, line breaks, tabs, alternatives) and decorated fonts are drawn by Qt.
TEST_F(KlasycznyStylTest, DrawsCaptionsAsTheBaseStyle)
{
    const QString teksty[] = {QStringLiteral("Ściana zewnętrzna"), QStringLiteral("12,5"), QStringLiteral(" U [W/m²K] "),
        QStringLiteral("&Oblicz"), QStringLiteral("Okna\nDrzwi"), QStringLiteral("a\tb"),
        QStringLiteral("Długi\x9c""Krótki"), QString(), QStringLiteral("ąęśćźżółń ĄĘŚĆŹŻÓŁŃ")};
    const int polozenia[] = {0, Qt::AlignLeft | Qt::AlignVCenter, Qt::AlignCenter, Qt::AlignRight | Qt::AlignVCenter,
        Qt::AlignHCenter | Qt::AlignBottom, Qt::AlignLeft | Qt::AlignHCenter, Qt::AlignRight | Qt::AlignTop,
        Qt::AlignCenter | Qt::TextShowMnemonic, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextHideMnemonic,
        Qt::AlignCenter | Qt::TextDontClip, Qt::AlignLeft | Qt::TextWordWrap, Qt::AlignJustify,
        Qt::AlignLeft | Qt::AlignBaseline, Qt::AlignCenter | Qt::TextSingleLine,
        Qt::AlignLeft | Qt::AlignVCenter | Qt::TextExpandTabs | Qt::TextForceLeftToRight,
        Qt::AlignRight | Qt::AlignTop | Qt::TextForceLeftToRight, Qt::AlignCenter | Qt::TextForceRightToLeft};
    const QRect prostokatyTekstu[] = {QRect(2, 3, 34, 23), QRect(4, 5, 9, 7), QRect(1, 1, 37, 14), QRect(3, 2, 20, 0)};
    std::vector<std::function<void(QFont&)>> czcionki = {
        [](QFont&) {},
        [](QFont& f) { f.setBold(true); },
        [](QFont& f) { f.setPointSizeF(7.5); f.setItalic(true); },
        [](QFont& f) { f.setUnderline(true); },
    };
    int roznice = 0, porownania = 0;
    for (const QString& tekst : teksty)
        for (int flagi : polozenia)
            for (const QRect& prostokat : prostokatyTekstu)
                for (bool wlaczony : {true, false})
                    for (QPalette::ColorRole rola : {QPalette::WindowText, QPalette::NoRole})
                        for (const auto& czcionka : czcionki)
                            for (const Malowanie& malowanie : malowania) {
                                const Rysowanie rysuj = [&](const QStyle& styl, const QStyleOption&, QPainter& p) {
                                    QFont f = p.font();
                                    czcionka(f);
                                    p.setFont(f);
                                    p.setPen(QColor(200, 30, 60));
                                    styl.drawItemText(&p, prostokat, flagi, Rozroznialna(), wlaczony, tekst, rola);
                                };
                                const QStyleOption opcja;
                                ++porownania;
                                if (Obraz(*windows, rysuj, opcja, malowanie) == Obraz(*klasyczny, rysuj, opcja, malowanie))
                                    continue;
                                if (++roznice <= 10)
                                    ADD_FAILURE() << tekst.toStdString() << ", flags 0x" << std::hex << flagi << std::dec
                                                  << ", rect " << prostokat.width() << "x" << prostokat.height()
                                                  << (wlaczony ? ", enabled" : ", disabled") << ", font "
                                                  << (&czcionka - czcionki.data()) << ", " << malowanie.opis;
                            }
    EXPECT_EQ(roznice, 0) << "of " << porownania;
}

// One group per style goes through the changes a form makes to it; after each, both look alike,
// so no title is placed where an earlier state of the group put it.
TEST_F(KlasycznyStylTest, PlacesAGroupsTitleAfterEveryChangeAsTheBaseStyle)
{
    const std::pair<const char*, std::function<void(QGroupBox&)>> zmiany[] = {
        {"titled", [](QGroupBox& g) { g.setTitle("Przegrody"); }},
        {"retitled", [](QGroupBox& g) { g.setTitle("Okna i drzwi balkonowe"); }},
        {"bold", [](QGroupBox& g) { QFont f = g.font(); f.setBold(true); g.setFont(f); }},
        {"larger", [](QGroupBox& g) { QFont f = g.font(); f.setPointSize(14); g.setFont(f); }},
        {"centred", [](QGroupBox& g) { g.setAlignment(Qt::AlignHCenter); }},
        {"to the right", [](QGroupBox& g) { g.setAlignment(Qt::AlignRight); }},
        {"narrowed", [](QGroupBox& g) { g.resize(110, 60); }},
        {"checkable", [](QGroupBox& g) { g.setCheckable(true); }},
        {"unchecked", [](QGroupBox& g) { g.setChecked(false); }},
        {"flat", [](QGroupBox& g) { g.setFlat(true); }},
        {"right to left", [](QGroupBox& g) { g.setLayoutDirection(Qt::RightToLeft); }},
        {"narrowed again", [](QGroupBox& g) { g.resize(70, 60); }},
        {"disabled", [](QGroupBox& g) { g.setEnabled(false); }},
        {"untitled", [](QGroupBox& g) { g.setTitle(QString()); }},
    };
    QGroupBox grupy[2];
    grupy[0].setStyle(windows.get());
    grupy[1].setStyle(klasyczny.get());
    for (QGroupBox& grupa : grupy) grupa.resize(140, 60);
    for (const auto& [opis, zmien] : zmiany) {
        QImage obrazy[2];
        for (int i = 0; i < 2; ++i) {
            zmien(grupy[i]);
            obrazy[i] = QImage(grupy[i].size(), QImage::Format_ARGB32_Premultiplied);
            obrazy[i].fill(Qt::white);
            grupy[i].render(&obrazy[i]);
        }
        EXPECT_TRUE(obrazy[0] == obrazy[1]) << opis;
    }
}

TEST_F(KlasycznyStylTest, DrawsTheFormsWidgetsAsTheBaseStyle)
{
    PorownajWidget<QLineEdit>("edit", [](QLineEdit& e) { e.setText("12,5"); }, {80, 21});
    PorownajWidget<QLineEdit>("disabled edit", [](QLineEdit& e) { e.setText("12,5"); e.setEnabled(false); }, {80, 21});
    PorownajWidget<QLineEdit>("read-only edit", [](QLineEdit& e) { e.setReadOnly(true); }, {80, 21});
    PorownajWidget<QLineEdit>("frameless edit", [](QLineEdit& e) { e.setFrame(false); }, {80, 21});
    PorownajWidget<QGroupBox>("group", [](QGroupBox& g) { g.setTitle("Przegrody"); }, {120, 60});
    PorownajWidget<QGroupBox>("disabled group", [](QGroupBox& g) { g.setTitle("Okna"); g.setEnabled(false); }, {120, 60});
    PorownajWidget<QGroupBox>("flat group", [](QGroupBox& g) { g.setTitle("Okna"); g.setFlat(true); }, {120, 60});
    PorownajWidget<QGroupBox>("group without title", [](QGroupBox&) {}, {120, 60});
    PorownajWidget<QPushButton>("button", [](QPushButton& b) { b.setText("OK"); }, {75, 25});
    PorownajWidget<QPushButton>("default button", [](QPushButton& b) { b.setText("OK"); b.setDefault(true); }, {75, 25});
    PorownajWidget<QPushButton>("pressed button", [](QPushButton& b) { b.setText("OK"); b.setDown(true); }, {75, 25});
    PorownajWidget<QPushButton>("disabled button", [](QPushButton& b) { b.setText("OK"); b.setEnabled(false); }, {75, 25});
    PorownajWidget<QPushButton>("checked button",
        [](QPushButton& b) { b.setCheckable(true); b.setChecked(true); }, {75, 25});
    PorownajWidget<QPushButton>("flat button", [](QPushButton& b) { b.setFlat(true); }, {75, 25});
    PorownajWidget<QComboBox>("list", [](QComboBox& c) { c.addItems({"Beton", "Cegła"}); }, {90, 21});
    PorownajWidget<QComboBox>("editable list", [](QComboBox& c) { c.setEditable(true); c.setEditText("-20"); }, {90, 21});
    PorownajWidget<QComboBox>("disabled list", [](QComboBox& c) { c.addItem("Beton"); c.setEnabled(false); }, {90, 21});
    PorownajWidget<QComboBox>("disabled editable list",
        [](QComboBox& c) { c.setEditable(true); c.setEnabled(false); }, {90, 21});
    PorownajWidget<QComboBox>("frameless list", [](QComboBox& c) { c.setFrame(false); }, {90, 21});
    PorownajWidget<QCheckBox>("check box", [](QCheckBox& c) { c.setText("Ściana 1"); }, {90, 17});
    PorownajWidget<QCheckBox>("disabled check box", [](QCheckBox& c) { c.setText("Okno 2"); c.setEnabled(false); }, {90, 17});
    PorownajWidget<QRadioButton>("radio button", [](QRadioButton& r) { r.setText("SPBT"); }, {60, 17});
    PorownajWidget<QTabBar>("tabs", [](QTabBar& t) { t.addTab("Obliczenie E"); t.addTab("Ocena budynku"); }, {200, 24});
    PorownajWidget<QTabBar>("squeezed tabs",
        [](QTabBar& t) { t.setUsesScrollButtons(false); t.addTab("Obliczenie E"); t.addTab("Ocena budynku"); }, {90, 24});
    PorownajWidget<QLabel>("centred label", [](QLabel& l) { l.setText("Ewz"); l.setAlignment(Qt::AlignCenter); }, {50, 20});
    PorownajWidget<QTableView>("grid", [](QTableView&) {}, {100, 70});
    PorownajWidget<QScrollArea>("scroll box", [](QScrollArea&) {}, {100, 70});
    const auto dlugi = [](QScrollBar& pasek) {
        pasek.setRange(0, 1000);
        pasek.setPageStep(90);
        pasek.setValue(370);
    };
    PorownajWidget<QScrollBar>("long scroll bar", dlugi, {16, 450});
    PorownajWidget<QScrollBar>("long scroll bar at its end", [&](QScrollBar& p) { dlugi(p); p.setValue(1000); }, {16, 450});
    PorownajWidget<QScrollBar>("long level scroll bar",
        [&](QScrollBar& p) { dlugi(p); p.setOrientation(Qt::Horizontal); }, {450, 16});
    PorownajWidget<QScrollBar>("disabled long scroll bar", [&](QScrollBar& p) { dlugi(p); p.setEnabled(false); }, {16, 450});
}

// Every menu bar asks for its extension button's icon when it is made: the base style's icon, the
// same one each time.
TEST_F(KlasycznyStylTest, GivesTheBaseStylesExtensionIconsBuiltOnce)
{
    for (const QStyle::StandardPixmap ikona : {QStyle::SP_ToolBarHorizontalExtensionButton, QStyle::SP_ToolBarVerticalExtensionButton}) {
        SCOPED_TRACE(ikona);
        const QIcon bazowa = windows->standardIcon(ikona);
        const QIcon pierwsza = klasyczny->standardIcon(ikona);
        EXPECT_EQ(klasyczny->standardIcon(ikona).cacheKey(), pierwsza.cacheKey());
        for (const QSize rozmiar : {QSize(8, 8), QSize(16, 16), QSize(32, 32)})
            EXPECT_TRUE(pierwsza.pixmap(rozmiar).toImage() == bazowa.pixmap(rozmiar).toImage()) << rozmiar.width();
    }
}

} // namespace
} // namespace orvik::test
