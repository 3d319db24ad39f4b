// The form kit: a small window described by a table comes out with its captions beside its fields,
// its groups stacked, the Tab key going row by row, and its names checked against their classes.
#include "support/Etykiety.h"
#include "support/UiTest.h"

#include "platform/ui/Formularz.h"

#include <QWidget>

#include <algorithm>
#include <cstdio>

namespace orvik::test {
namespace {

namespace nazwy {
ORVIK_KONTROLKA(Ramka, GroupBoxDane);
ORVIK_KONTROLKA(Ramka, GroupBoxWewnatrz);
ORVIK_KONTROLKA(Edycja, EditNazwa);
ORVIK_KONTROLKA(Edycja, EditPole);
ORVIK_KONTROLKA(Lista, ComboBoxRodzaj);
ORVIK_KONTROLKA(Edycja, EditWewnatrz);
ORVIK_KONTROLKA(Przycisk, BitBtnOk);
ORVIK_KONTROLKA(Edycja, EditBrak);      // in no window
ORVIK_KONTROLKA(Edycja, EditPozniej);   // made after the window's table
ORVIK_KONTROLKA(Edycja, EditWaskie);
ORVIK_KONTROLKA(Siatka, SiatkaWynikow);
ORVIK_KONTROLKA(Etykieta, Akapit);
ORVIK_KONTROLKA(Etykieta, Krotki);
ORVIK_KONTROLKA(Etykieta, Obok);
ORVIK_KONTROLKA(Etykieta, Ostatni);
ORVIK_KONTROLKA(Etykieta, Bok);
ORVIK_KONTROLKA(Etykieta, Pod);
ORVIK_KONTROLKA(Strony, PageControlStrony);
ORVIK_KONTROLKA(Strona, TabSheetPierwsza);
ORVIK_KONTROLKA(Strona, TabSheetDruga);
ORVIK_KONTROLKA(Ramka, GroupBoxNaStronie);
} // namespace nazwy
// A name the window has, declared as another class than its control is.
namespace innaKlasa {
ORVIK_KONTROLKA(Lista, EditPole);
} // namespace innaKlasa
using namespace nazwy;

enum : int { gDane, gWewnatrz };

const TabelaFormy& Tabela()
{
    using K = KlasaKontrolki;
    static const TabelaFormy tabela = {
        {.nazwa = GroupBoxDane, .id = gDane, .podpis = "Dane", .stos = 0, .szerokosc = 300, .kolumny = {8, 100, 200},
         .wiersze = 2},
        {.nazwa = GroupBoxWewnatrz, .id = gWewnatrz, .rodzic = gDane, .podpis = "Wewnątrz", .stos = 0,
         .kolumny = {8, 100}, .wiersze = 1},
        // Out of screen order on purpose: the Tab key follows rows and columns, not the table.
        {.nazwa = EditPole, .rodzic = gDane, .podpis = "Pole:", .wiersz = 1, .kolumna = 1, .jednostka = "m²"},
        {.nazwa = ComboBoxRodzaj, .rodzic = gDane, .wiersz = 0, .kolumna = 2, .elementy = {"a", "b"}, .indeks = 1,
         .cechy = ListaWyboru},
        {.nazwa = EditNazwa, .rodzic = gDane, .podpis = "Nazwa:", .wiersz = 0, .kolumna = 1, .tekst = "dom",
         .cechy = Wynik},
        {.nazwa = EditWewnatrz, .rodzic = gWewnatrz, .wiersz = 0, .kolumna = 1},
        {.nazwa = {K::Etykieta}, .podpis = "Uwaga", .obszar = {8, 200}},
        {.nazwa = BitBtnOk, .podpis = "OK", .obszar = {100, 220, 80, 25}, .wynik = mrOk},
    };
    return tabela;
}

class OknoZTabeli : public TForm {
public:
    OknoZTabeli() : TForm("FormKit")
    {
        SetClientSize(400, 300);
        ZbudujFormularz(*this, Tabela());
    }
};

using FormularzTest = UiTest;

TEST_F(FormularzTest, PlacesFieldsInTheirGroupsGridWithCaptionsAndUnitsOnTheirRow)
{
    auto* okno = Application->CreateForm<OknoZTabeli>();
    TEdit* nazwa = Kontrolka(*okno, EditNazwa);
    TEdit* pole = Kontrolka(*okno, EditPole);
    TComboBox* rodzaj = Kontrolka(*okno, ComboBoxRodzaj);

    EXPECT_EQ(nazwa->Parent(), Kontrolka(*okno, GroupBoxDane));
    EXPECT_EQ(nazwa->Left(), 100);
    EXPECT_EQ(nazwa->Width(), 200 - 100 - 6);
    EXPECT_EQ(pole->Top(), nazwa->Top() + MetrykiFormularza.wysokoscWiersza);
    EXPECT_EQ(rodzaj->Left(), 200);
    EXPECT_EQ(rodzaj->Top(), nazwa->Top());
    EXPECT_TRUE(EtykietaObok(nazwa, "Nazwa:", true));
    EXPECT_TRUE(EtykietaObok(pole, "Pole:", true));
    EXPECT_TRUE(EtykietaObok(pole, "m²", false));
    EXPECT_FALSE(EtykietaObok(nazwa, "Pole:", true));

    // Start values and properties from the table.
    EXPECT_EQ(nazwa->Text(), "dom");
    EXPECT_TRUE(nazwa->ReadOnly());
    EXPECT_FALSE(nazwa->Enabled());
    EXPECT_EQ(rodzaj->Style(), csDropDownList);
    EXPECT_EQ(rodzaj->Text(), "b");
    EXPECT_EQ(Kontrolka(*okno, BitBtnOk)->ModalResult(), mrOk);
}

TEST_F(FormularzTest, StacksAGroupUnderTheRowsOfItsContainerWhichGrowsAroundIt)
{
    auto* okno = Application->CreateForm<OknoZTabeli>();
    TGroupBox* dane = Kontrolka(*okno, GroupBoxDane);
    TGroupBox* wewnatrz = Kontrolka(*okno, GroupBoxWewnatrz);
    const Metryki& m = MetrykiFormularza;

    EXPECT_EQ(dane->Left(), m.marginesStosu);
    EXPECT_EQ(dane->Top(), m.marginesStosu);
    EXPECT_EQ(dane->Width(), 300);
    EXPECT_EQ(wewnatrz->Left(), m.marginesStosu);
    EXPECT_EQ(wewnatrz->Width(), 300 - 2 * m.marginesStosu);
    EXPECT_EQ(wewnatrz->Top(), m.goraGrupy + 2 * m.wysokoscWiersza);
    EXPECT_EQ(wewnatrz->Height(), m.goraGrupy + m.wysokoscWiersza + m.dolGrupy);
    EXPECT_GE(dane->Height(), wewnatrz->Top() + wewnatrz->Height() + m.dolGrupy);
}

// A group stacked without a width of its own takes its page's, which the page has before the user
// first opens it.
TEST_F(FormularzTest, AStackOnAPageNotShownYetIsAsWideAsThePageShown)
{
    enum : int { pStrony, sPierwsza, sDruga };
    static const TabelaFormy tabela = {
        {.nazwa = PageControlStrony, .id = pStrony, .obszar = {0, 0, 500, 300}},
        {.nazwa = TabSheetPierwsza, .id = sPierwsza, .rodzic = pStrony, .podpis = "Dane"},
        {.nazwa = TabSheetDruga, .id = sDruga, .rodzic = pStrony, .podpis = "Wyniki"},
        {.nazwa = GroupBoxNaStronie, .rodzic = sDruga, .podpis = "Wynik", .stos = 0, .kolumny = {8}, .wiersze = 1},
    };
    class OknoZeStronami : public TForm {
    public:
        OknoZeStronami() : TForm("FormKit")
        {
            SetClientSize(600, 400);
            ZbudujFormularz(*this, tabela);
        }
    };
    auto* okno = Application->CreateForm<OknoZeStronami>();
    TGroupBox* grupa = Kontrolka(*okno, GroupBoxNaStronie);
    const int margines = MetrykiFormularza.marginesStosu;
    EXPECT_EQ(grupa->Width(), 500 - 2 * margines);

    okno->Show();
    Kontrolka(*okno, PageControlStrony)->SetActivePage(Kontrolka(*okno, TabSheetDruga));
    Application->ProcessMessages();
    ASSERT_TRUE(grupa->HasWidget());
    EXPECT_EQ(grupa->Widget()->width(), grupa->Widget()->parentWidget()->width() - 2 * margines);
}

TEST_F(FormularzTest, TabGoesThroughEachGroupRowByRowLeftToRight)
{
    auto* okno = Application->CreateForm<OknoZTabeli>();
    std::vector<QWidget*> oczekiwana = {Kontrolka(*okno, EditNazwa)->EnsureWidget(), Kontrolka(*okno, ComboBoxRodzaj)->EnsureWidget(),
                                        Kontrolka(*okno, EditPole)->EnsureWidget(), Kontrolka(*okno, EditWewnatrz)->EnsureWidget(),
                                        Kontrolka(*okno, BitBtnOk)->EnsureWidget()};
    // The root's own controls come first, then the groups in table order.
    oczekiwana.insert(oczekiwana.begin(), oczekiwana.back());
    oczekiwana.pop_back();
    std::vector<QWidget*> lancuch;
    QWidget* w = oczekiwana.front();
    do {
        if (std::find(oczekiwana.begin(), oczekiwana.end(), w) != oczekiwana.end()) lancuch.push_back(w);
        w = w->nextInFocusChain();
    } while (w != oczekiwana.front());
    EXPECT_EQ(lancuch, oczekiwana);
}

TEST_F(FormularzTest, TheCheckNamesEveryRowThatIsMissingOrOfAnotherClass)
{
    auto* okno = Application->CreateForm<OknoZTabeli>();
    EXPECT_TRUE(SprawdzFormularz(*okno, Tabela()).empty());

    TabelaFormy zla = Tabela();
    zla.push_back({.nazwa = nazwy::EditBrak});
    zla.push_back({.nazwa = innaKlasa::EditPole});
    EXPECT_EQ(SprawdzFormularz(*okno, zla),
              (std::vector<std::string>{"FormKit.EditBrak is missing", "FormKit.EditPole is of another kind"}));
    EXPECT_THROW(Kontrolka(*okno, nazwy::EditBrak), std::logic_error);
}

// A name whose class is kept as a value finds its control as any class the control derives from,
// and refuses a control of another class than the name says, even when it is of the class asked.
TEST_F(FormularzTest, ANameOfAnyClassFindsItsControlOnlyWhenTheClassesAgree)
{
    auto* okno = Application->CreateForm<OknoZTabeli>();
    const std::vector<NazwaPola> pola = {EditPole, ComboBoxRodzaj};
    EXPECT_EQ(Kontrolka<TWinControl>(*okno, pola[0]), Kontrolka(*okno, EditPole));
    EXPECT_EQ(Kontrolka<TControl>(*okno, pola[1]), Kontrolka(*okno, ComboBoxRodzaj));

    const NazwaPola listaZNazwaPola = innaKlasa::EditPole;
    EXPECT_THROW(Kontrolka<TWinControl>(*okno, listaZNazwaPola), std::logic_error);
    EXPECT_THROW(Kontrolka<TComboBox>(*okno, pola[0]), std::logic_error);
    EXPECT_THROW(Kontrolka<TControl>(*okno, NazwaPola(nazwy::EditBrak)),
                 std::logic_error);
}

// A name asked for before its control joins the form finds the control once it has joined, and
// two forms of one class each hand back their own control for the same name.
TEST_F(FormularzTest, ANameFindsTheControlOfItsOwnFormOnceTheControlIsThere)
{
    auto* okno = Application->CreateForm<OknoZTabeli>();
    EXPECT_EQ(ZnajdzKontrolke(*okno, EditPozniej), nullptr);
    EXPECT_THROW(Kontrolka(*okno, EditPozniej), std::logic_error);
    auto* pozniej = new TEdit(okno, TekstNazwy(EditPozniej));
    EXPECT_EQ(Kontrolka(*okno, EditPozniej), pozniej);
    EXPECT_EQ(Kontrolka<TWinControl>(*okno, EditPozniej), pozniej);

    auto* drugie = Application->CreateForm<OknoZTabeli>();
    EXPECT_EQ(Kontrolka(*drugie, EditPole)->Owner(), drugie);
    EXPECT_EQ(Kontrolka(*okno, EditPole)->Owner(), okno);
    EXPECT_EQ(ZnajdzKontrolke(*drugie, EditPozniej), nullptr);
}

// A grid is as high as its rows and frame, and a caption too long for its column ends before the
// field it names.
TEST_F(FormularzTest, AGridHasNoStripUnderItsLastRowAndACaptionEndsBeforeItsField)
{
    static const TabelaFormy tabela = {
        {.nazwa = {KlasaKontrolki::Ramka}, .id = gDane, .obszar = {0, 0, 400, 200}, .kolumny = {8, 60}, .wiersze = 3},
        {.nazwa = EditWaskie, .rodzic = gDane,
         .podpis = "Podpis o wiele za długi na swoją kolumnę", .wiersz = 0, .kolumna = 1},
        {.nazwa = SiatkaWynikow, .rodzic = gDane, .obszar = {8, 60, 90},
         .siatka = {.kolumny = 1, .wiersze = 3, .szerokoscKolumny = 86, .wysokoscWiersza = 22}},
    };
    auto* okno = Application->CreateForm<TForm>("FormKit");
    ZbudujFormularz(*okno, tabela);

    auto* siatka = dynamic_cast<TStringGrid*>(okno->FindComponent("SiatkaWynikow"));
    ASSERT_NE(siatka, nullptr);
    EXPECT_EQ(siatka->Height(), 3 * 22 + 2 * siatka->BorderWidth());

    auto* pole = dynamic_cast<TEdit*>(okno->FindComponent("EditWaskie"));
    ASSERT_NE(pole, nullptr);
    EXPECT_TRUE(EtykietaObok(pole, "Podpis o wiele za długi na swoją kolumnę", true));
}

// Wrapped paragraphs stand one under another, each as high as its text; a table's cells share a
// line as high as its tallest; a flow whose first row is `obok` stands beside the others, and
// one that is not begins under them all.
TEST_F(FormularzTest, AFlowStacksWrappedLabelsEachAsHighAsItsText)
{
    const std::string dlugi = "Akapit na tyle długi, że w wąskiej kolumnie zawija się w kilka wierszy tekstu.";
    static const TabelaFormy tabela = {
        {.nazwa = Akapit, .podpis = dlugi, .obszar = {10, 12, 120}, .potok = 0},
        {.nazwa = Krotki, .podpis = "krótki", .obszar = {10, 5, 120}, .potok = 0},
        {.nazwa = Obok, .podpis = dlugi + " " + dlugi, .obszar = {140, 0, 100}, .potok = 0,
         .obok = true},
        {.nazwa = Ostatni, .podpis = "ostatni", .obszar = {10, 0, 120}, .potok = 0},
        {.nazwa = Bok, .podpis = "z boku", .obszar = {300, 12, 80}, .potok = 1, .obok = true},
        {.nazwa = Pod, .podpis = "pod", .obszar = {10, 8, 300}, .potok = 2},
    };
    auto* okno = Application->CreateForm<TForm>("FormKit");
    const KoncePotokow konce = ZbudujFormularz(*okno, tabela);
    const auto e = [&](const char* nazwa) { return dynamic_cast<TLabel*>(okno->FindComponent(nazwa)); };
    const int linia = MetrykiFormularza.odstepLinii;

    EXPECT_TRUE(e("Akapit")->WordWrap());
    EXPECT_EQ(e("Akapit")->Top(), 12);
    EXPECT_GT(e("Akapit")->Height(), 2 * e("Krotki")->Height());
    EXPECT_EQ(e("Krotki")->Top(), 12 + e("Akapit")->Height() + linia + 5);
    EXPECT_EQ(e("Obok")->Top(), e("Krotki")->Top());
    EXPECT_EQ(e("Obok")->Width(), 100);
    EXPECT_EQ(e("Ostatni")->Top(), e("Obok")->Top() + e("Obok")->Height() + linia);
    EXPECT_EQ(konce.Dol(0), e("Ostatni")->Top() + e("Ostatni")->Height() + linia);

    EXPECT_EQ(e("Bok")->Top(), 12);
    EXPECT_EQ(e("Pod")->Top(), konce.Dol(0) + 8);
    EXPECT_EQ(konce.Dol(), konce.Dol(2));
}

} // namespace
} // namespace orvik::test
