// A label with AutoSize takes the size Qt's own label would ask for its text, whatever the text
// and font, and a wrapped one the height its text needs at its width. It paints its text as Qt's
// own label does in the base "Windows" style, pixel for pixel, although the program's style keeps
// captions laid out between paints.
#include "support/UiTest.h"

#include "platform/ui/Ui.h"

#include <QImage>
#include <QLabel>
#include <QStyle>
#include <QStyleFactory>

#include <algorithm>

#include <memory>
#include <string>
#include <vector>

namespace orvik::test {
namespace {

class LabelTest : public UiTest {};

TEST_F(LabelTest, TakesTheSizeQtsLabelAsksForItsText)
{
    struct Przypadek {
        std::string podpis;
        int rozmiar = 0;
        bool pogrubiona = false;
    };
    const Przypadek przypadki[] = {
        {"U0  ="}, {""}, {"0"}, {"Koszty && ceny"}, {"&Oblicz"}, {"Grubość\ndocieplenia"}, {"°C", 6},
        {"Ściany pom. ogrz. w piwnicy styk. się z gruntem", 0, true}, {"   "}, {"[m³/(m·h·daPa^(2/3))]", 7},
    };
    auto* form = Application->CreateForm<TForm>("Form1");
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE("\"" + p.podpis + "\"");
        for (int raz = 0; raz < 2; ++raz) { // measured, then remembered
            auto* etykieta = new TLabel(form, "");
            if (p.rozmiar > 0) etykieta->Font().SetSize(p.rozmiar);
            etykieta->Font().SetBold(p.pogrubiona);
            etykieta->SetCaption(p.podpis);
            const QSize qt = static_cast<QLabel*>(etykieta->EnsureWidget())->sizeHint();
            EXPECT_EQ(etykieta->Width(), qt.width());
            EXPECT_EQ(etykieta->Height(), qt.height());
        }
    }
    auto* zawijana = new TLabel(form, "");
    zawijana->SetWidth(60);
    zawijana->SetWordWrap(true);
    zawijana->SetCaption("Określenie optymalnego oporu cieplnego");
    EXPECT_EQ(zawijana->Width(), 60);
    EXPECT_EQ(zawijana->Height(), static_cast<QLabel*>(zawijana->EnsureWidget())->heightForWidth(60));
    EXPECT_GT(zawijana->Height(), static_cast<QLabel*>(zawijana->EnsureWidget())->fontMetrics().height());
}

// The picture of a widget on an opaque ground, as a window shows it.
QImage Obraz(QWidget& widget)
{
    QImage obraz(widget.size(), QImage::Format_RGB32);
    obraz.fill(Qt::white);
    widget.render(&obraz);
    return obraz;
}

TEST_F(LabelTest, PaintsItsTextAsQtsLabelDoesWhateverChangedSinceTheLastPaint)
{
    struct Wyglad {
        std::string podpis;
        int szerokosc = 0; // 0: the label takes the size of its text
        int wysokosc = 0;
        Qt::Alignment wyrownanie = Qt::AlignLeft | Qt::AlignTop;
        TColor kolor = clDefault;
        TColor tlo = clDefault;
        int rozmiar = 0;
        bool pogrubiona = false;
        bool pochylona = false;
        std::string rodzina = {};
        bool wlaczona = true;
        bool zawijana = false;
    };
    const Qt::Alignment prawo = Qt::AlignRight | Qt::AlignTop, srodek = Qt::AlignHCenter | Qt::AlignTop;
    std::vector<Wyglad> przypadki = {
        {.podpis = "U0  ="},
        {.podpis = "Grubość docieplenia [cm]"},
        {.podpis = "ĄĆĘŁŃÓŚŹŻ ąćęłńóśźż"},
        {.podpis = "Wariant nie spełnia wymagań", .kolor = clRed},
        {.podpis = "Wariant nie spełnia wymagań"},
        {.podpis = "Wariant spełnia wymagania", .kolor = clBlack},
        {.podpis = "Wyniki optymalizacji"},
        {.podpis = "Wyniki optymalizacji", .rozmiar = 10, .pogrubiona = true},
        {.podpis = "°C", .rozmiar = 6},
        {.podpis = "[m³/(m·h·daPa^(2/3))]", .kolor = clNavy, .rozmiar = 7, .pochylona = true},
        {.podpis = "Współczynnik przenikania", .rozmiar = 12, .rodzina = "Liberation Serif"},
        {.podpis = "Współczynnik przenikania ciepła", .szerokosc = 40, .wysokosc = 9}, // narrower and lower than its text
        {.podpis = "Współczynnik przenikania ciepła", .szerokosc = 40, .wysokosc = 20, .wyrownanie = prawo},
        {.podpis = "12,5", .szerokosc = 101, .wysokosc = 20, .wyrownanie = prawo},
        {.podpis = "  12,5  ", .szerokosc = 101, .wysokosc = 20, .wyrownanie = prawo},
        {.podpis = "12,5", .szerokosc = 101, .wysokosc = 20, .wyrownanie = srodek},
        {.podpis = "12,5", .szerokosc = 100, .wysokosc = 20, .wyrownanie = srodek},
        {.podpis = "Łączny koszt", .szerokosc = 75, .wysokosc = 31, .wyrownanie = Qt::AlignCenter, .kolor = clMaroon},
        {.podpis = "Łączny koszt", .szerokosc = 75, .wysokosc = 31, .wyrownanie = Qt::AlignCenter, .rozmiar = 11},
        {.podpis = "Łączny koszt", .szerokosc = 75, .wysokosc = 31, .wyrownanie = Qt::AlignCenter, .rozmiar = 7},
        {.podpis = "Łączny koszt", .szerokosc = 75, .wysokosc = 31, .wyrownanie = Qt::AlignRight | Qt::AlignBottom},
        {.podpis = "Oszczędność", .kolor = clBlue, .tlo = clYellow}, // its own ground
        // Left to Qt's label.
        {.podpis = "Koszty && ceny"},
        {.podpis = "Grubość\ndocieplenia"},
        {.podpis = "Określenie optymalnego oporu cieplnego", .szerokosc = 60, .zawijana = true},
        {.podpis = "Okres zwrotu", .wlaczona = false},
        {.podpis = ""},
        {.podpis = "U0  ="}, // back to the first picture
    };
    // A line placed right or centred falls on fractions of a pixel as its font and width vary.
    for (const Qt::Alignment wyrownanie : {prawo, srodek})
        for (const int rozmiar : {0, 7, 11})
            for (const bool pogrubiona : {false, true})
                for (const int szerokosc : {30, 100, 101})
                    przypadki.push_back({.podpis = "Ściana zewnętrzna 1,25", .szerokosc = szerokosc, .wysokosc = 20,
                        .wyrownanie = wyrownanie, .rozmiar = rozmiar, .pogrubiona = pogrubiona});
    const std::unique_ptr<QStyle> windows(QStyleFactory::create(QStringLiteral("Windows")));
    auto* form = Application->CreateForm<TForm>("Form1");
    // One label through every case: each paint follows a paint of something else.
    auto* etykieta = new TLabel(form, "");
    auto* widget = static_cast<QLabel*>(etykieta->EnsureWidget());
    for (const Wyglad& w : przypadki) {
        SCOPED_TRACE("case " + std::to_string(&w - przypadki.data()) + ": \"" + w.podpis + "\"");
        etykieta->Font().SetColor(w.kolor);
        etykieta->Font().SetSize(w.rozmiar);
        etykieta->Font().SetBold(w.pogrubiona);
        etykieta->Font().SetItalic(w.pochylona);
        etykieta->Font().SetName(w.rodzina);
        etykieta->SetColor(w.tlo);
        etykieta->SetEnabled(w.wlaczona);
        widget->setAlignment(w.wyrownanie);
        etykieta->SetAutoSize(w.szerokosc == 0);
        if (w.szerokosc > 0) etykieta->SetBounds(8, 8, w.szerokosc, w.wysokosc > 0 ? w.wysokosc : 13);
        etykieta->SetWordWrap(w.zawijana);
        etykieta->SetCaption(w.podpis);

        QLabel qt(widget->parentWidget());
        qt.setStyle(windows.get());
        qt.setTextFormat(Qt::PlainText);
        qt.setFont(widget->font());
        qt.setPalette(widget->palette());
        qt.setAutoFillBackground(widget->autoFillBackground());
        qt.setAlignment(widget->alignment());
        qt.setWordWrap(widget->wordWrap());
        qt.setEnabled(widget->isEnabled());
        qt.setGeometry(widget->geometry());
        qt.setText(widget->text());
        const QImage wzor = Obraz(qt);
        EXPECT_EQ(Obraz(*widget), wzor);
        EXPECT_EQ(Obraz(*widget), wzor); // painted again from what it kept
    }
}

TEST_F(LabelTest, MeasuresItsTextBeforeItHasAWidgetAsItsWidgetWouldInItsContainersFont)
{
    struct Przypadek {
        int rozmiarRamki = 0;
        bool pogrubionaRamka = false;
        int rozmiar = 0;
        bool kursywa = false;
        std::string kroj{};
        bool zawijana = false;
    };
    const Przypadek przypadki[] = {
        {}, {12}, {0, true}, {12, true, 7}, {0, true, 0, true}, {9, false, 0, false, "Liberation Serif"},
        {14, true, 0, false, "", true}, {0, false, 10, true, "", true},
    };
    auto* form = Application->CreateForm<TForm>("Form1");
    for (const Przypadek& p : przypadki) {
        auto* ramka = new TGroupBox(form, "");
        if (p.rozmiarRamki > 0) ramka->Font().SetSize(p.rozmiarRamki);
        ramka->Font().SetBold(p.pogrubionaRamka);
        auto* etykieta = new TLabel(ramka, "");
        if (p.rozmiar > 0) etykieta->Font().SetSize(p.rozmiar);
        if (p.kursywa) etykieta->Font().SetItalic(true);
        if (!p.kroj.empty()) etykieta->Font().SetName(p.kroj);
        etykieta->SetWidth(70);
        etykieta->SetWordWrap(p.zawijana);
        etykieta->SetCaption("Współczynnik przenikania ciepła U");
        const int szerokosc = etykieta->Width();
        const int wysokosc = etykieta->Height();
        ASSERT_FALSE(etykieta->HasWidget());
        auto* qt = static_cast<QLabel*>(etykieta->EnsureWidget());
        SCOPED_TRACE(qt->font().toString().toStdString());
        EXPECT_EQ(szerokosc, p.zawijana ? 70 : qt->sizeHint().width());
        EXPECT_EQ(wysokosc, p.zawijana ? qt->heightForWidth(70) : qt->sizeHint().height());
        EXPECT_EQ(qt->size(), QSize(szerokosc, wysokosc));
    }
}

// Every kind of caption, wrapped at every kind of width, in plain and changed fonts: measured
// before the label has a widget, it is what its widget asks for once made (a height for a width
// that Qt does not give counts as none).
TEST_F(LabelTest, MeasuresAnyCaptionWithoutAWidgetAsItsWidgetDoes)
{
    struct Czcionka {
        int rozmiar = 0;
        bool pogrubiona = false;
        bool kursywa = false;
        std::string kroj = {};
    };
    const Czcionka czcionki[] = {{}, {0, true}, {7}, {12, true}, {0, false, true}, {9, false, false, "Liberation Serif"}};
    const std::string podpisy[] = {
        "", "0", "U0  =", "   ", "Koszty && ceny", "&Oblicz", "Grubość\ndocieplenia",
        "Określenie optymalnego oporu cieplnego przegrody zewnętrznej",
        "Współczynnikprzenikaniaciepłaprzegrodyzewnętrznej [W/(m²·K)]", "Ściany && stropy && dachy budynku",
    };
    const int szerokosci[] = {-1, 0, 1, 30, 60, 150, 400}; // -1: not wrapped
    auto* form = Application->CreateForm<TForm>("Form1");
    for (const Czcionka& c : czcionki)
        for (const std::string& podpis : podpisy)
            for (const int szerokosc : szerokosci)
                for (int raz = 0; raz < 2; ++raz) { // measured, then remembered
                    SCOPED_TRACE("\"" + podpis + "\" at " + std::to_string(szerokosc) + ", size " + std::to_string(c.rozmiar)
                                 + (c.pogrubiona ? " bold" : "") + (c.kursywa ? " italic" : "") + " " + c.kroj);
                    auto* etykieta = new TLabel(form, "");
                    if (c.rozmiar > 0) etykieta->Font().SetSize(c.rozmiar);
                    etykieta->Font().SetBold(c.pogrubiona);
                    etykieta->Font().SetItalic(c.kursywa);
                    etykieta->Font().SetName(c.kroj);
                    if (szerokosc >= 0) {
                        etykieta->SetWidth(szerokosc);
                        etykieta->SetWordWrap(true);
                    }
                    etykieta->SetCaption(podpis);
                    const int w = etykieta->Width();
                    const int h = etykieta->Height();
                    ASSERT_FALSE(etykieta->HasWidget());
                    const auto* qt = static_cast<QLabel*>(etykieta->EnsureWidget());
                    if (szerokosc >= 0) {
                        EXPECT_EQ(w, szerokosc);
                        EXPECT_EQ(h, std::max(0, qt->heightForWidth(szerokosc)));
                    } else {
                        EXPECT_EQ(QSize(w, h), qt->sizeHint());
                    }
                }
}

// A caption too long for its room is cut to it, whether its width is measured yet or not, and
// whether it has a widget; a shorter one keeps its width, and a caption set later its own.
TEST_F(LabelTest, LimitsItsWidthToItsRoom)
{
    struct Przypadek {
        std::string podpis;
        int miejsce;
        bool zmierzona; // the width read before the limit
        bool zWidgetem;
    };
    const Przypadek przypadki[] = {
        {"Obliczeniowa temperatura wewnętrzna tw:", 60, false, false},
        {"Obliczeniowa temperatura wewnętrzna tw:", 60, true, false},
        {"Obliczeniowa temperatura wewnętrzna tw:", 60, false, true},
        {"Obliczeniowa temperatura wewnętrzna tw:", -5, false, false},
        {"ulica:", 200, false, false},
        {"ulica:", 200, true, false},
        {"ulica:", 200, false, true},
    };
    auto* form = Application->CreateForm<TForm>("Form1");
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE("\"" + p.podpis + "\" in " + std::to_string(p.miejsce));
        auto* wzor = new TLabel(form, "");
        wzor->SetCaption(p.podpis);
        const int wlasna = wzor->Width();
        auto* etykieta = new TLabel(form, "");
        etykieta->SetCaption(p.podpis);
        if (p.zWidgetem) etykieta->EnsureWidget();
        if (p.zmierzona) etykieta->Width();
        etykieta->LimitWidth(p.miejsce);
        EXPECT_EQ(etykieta->Width(), std::clamp(p.miejsce, 0, wlasna));
        EXPECT_EQ(etykieta->Height(), wzor->Height());
        EXPECT_EQ(etykieta->EnsureWidget()->width(), etykieta->Width());
        etykieta->SetCaption(p.podpis + " ");
        EXPECT_GT(etykieta->Width(), wlasna);
    }
}

// A label keeps what it is given while its page has not been shown, and its widget shows all of it
// once the page is, in its place among the widgets of the page.
TEST_F(LabelTest, MakesItsWidgetWhenItsPageIsFirstShown)
{
    auto* form = Application->CreateForm<TForm>("Form1");
    auto* strony = new TPageControl(form, "PageControl1");
    new TTabSheet(strony, "TabSheet1");
    auto* druga = new TTabSheet(strony, "TabSheet2");
    auto* pod = new TLabel(druga, "Pod");
    auto* figura = new TShape(druga, "Shape1");
    auto* ukryta = new TLabel(druga, "Ukryta");
    pod->SetCaption("Pod figurą");
    pod->SetLeft(10);
    pod->SetEnabled(false);
    pod->Font().SetColor(clRed);
    pod->SetHint("krótka|długa");
    ukryta->SetVisible(false);
    form->Show();
    EXPECT_FALSE(pod->HasWidget());
    EXPECT_FALSE(ukryta->HasWidget());
    EXPECT_EQ(pod->Left(), 10);

    strony->SetActivePage(druga);
    ASSERT_TRUE(pod->HasWidget());
    EXPECT_FALSE(ukryta->HasWidget()); // made when it is shown
    auto* qt = static_cast<QLabel*>(pod->Widget());
    EXPECT_EQ(qt->text(), QString("Pod figurą"));
    EXPECT_EQ(qt->geometry(), QRect(pod->Left(), pod->Top(), pod->Width(), pod->Height()));
    EXPECT_FALSE(qt->isEnabled());
    EXPECT_TRUE(qt->isVisible());
    EXPECT_EQ(qt->palette().color(QPalette::WindowText), QColor(Qt::red));
    EXPECT_EQ(qt->toolTip(), QString("krótka"));
    EXPECT_EQ(TControl::OfWidget(qt), pod);
    const QObjectList& kolejnosc = druga->Widget()->children();
    EXPECT_LT(kolejnosc.indexOf(qt), kolejnosc.indexOf(figura->Widget()));

    ukryta->SetVisible(true);
    ASSERT_TRUE(ukryta->HasWidget());
    EXPECT_TRUE(ukryta->Widget()->isVisible());
    EXPECT_GT(kolejnosc.indexOf(ukryta->Widget()), kolejnosc.indexOf(figura->Widget()));
}

} // namespace
} // namespace orvik::test
