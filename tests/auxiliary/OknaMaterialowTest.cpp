// The material-groups window, its search results and the delete-layer dialog, with the
// calculator's layer grids they write.
#include "support/OknoTest.h"

#include "auxiliary/dane/Materialy.h"
#include "auxiliary/okna/velu2.h"
#include "auxiliary/okna/velu3.h"
#include "auxiliary/okna/velu4.h"
#include "auxiliary/okna/znalMat.h"
#include "platform/base/TypedFile.h"

#include <deque>
#include <filesystem>
#include <functional>

namespace orvik::test {
namespace {

namespace fs = std::filesystem;

// Each time a modal loop waits, the next step runs, as the user's next action would.
class Kroki {
public:
    explicit Kroki(std::deque<std::function<void()>> kroki) : kroki_(std::move(kroki))
    {
        Application->SetModalPump([this](TForm&) {
            ASSERT_FALSE(kroki_.empty()) << "a window waits with no step left";
            auto krok = std::move(kroki_.front());
            kroki_.pop_front();
            krok();
        });
    }
    ~Kroki() { Application->SetModalPump(nullptr); }
    bool Zrobione() const { return kroki_.empty(); }

private:
    std::deque<std::function<void()>> kroki_;
};

class OknaMaterialowTest : public OknoTest {
protected:
    void SetUp() override
    {
        OknoTest::SetUp();
        Form2 = Application->CreateForm<TForm2>();
        Form7 = Application->CreateForm<TForm7>();
        Form3 = Application->CreateForm<TForm3>();
        Form4 = Application->CreateForm<TForm4>();
        Form2->Show();
        zamianaWarstwy = 0;
    }
    void TearDown() override
    {
        OknoTest::TearDown();
        Form2 = nullptr;
        Form3 = nullptr;
        Form4 = nullptr;
        Form7 = nullptr;
    }
    void Grupa(int n, const std::vector<TMaterial>& materialy) const
    {
        std::vector<RecordBuffer> rekordy;
        for (const TMaterial& m : materialy) rekordy.push_back(m.zakoduj());
        TypedFile(SciezkaGrupy(katalog, n), TMaterial::RozmiarRekordu, rekordy.size()).replaceAll(rekordy);
    }
    std::vector<std::string> Komunikaty()
    {
        std::vector<std::string> teksty;
        for (const auto& m : services.messages->takeShown()) teksty.push_back(m.caption + " | " + m.text);
        return teksty;
    }
    // Opens the material window from the calculator and runs the user's steps in it.
    TModalResult Wprowadzanie(std::deque<std::function<void()>> kroki)
    {
        Kroki k(std::move(kroki));
        const TModalResult wynik = Form3->ShowModal();
        EXPECT_TRUE(k.Zrobione());
        return wynik;
    }
    std::string Warstwa(int r) const
    {
        const TStringGrid* sg1 = Kontrolka(*Form2, velu2::SG1);
        return sg1->Cells(0, r) + "|" + sg1->Cells(1, r) + "|" + sg1->Cells(2, r) + "|" + sg1->Cells(3, r) + "|"
               + sg1->Cells(4, r) + "|" + Kontrolka(*Form2, velu2::SG2)->Cells(0, r);
    }
};

const TMaterial cegla{"Cegła pełna", "0,77", "0,90", "1800", "0,25", ""};
const TMaterial powietrze{"Warstwa powietrza 2 cm", "0,114", "0,114", "", "0,02", "NP"};

TEST_F(OknaMaterialowTest, AMaterialChosenFromItsGroupBecomesTheNextLayer)
{
    Grupa(11, {cegla, powietrze});
    EXPECT_EQ(Wprowadzanie({[] {
                  Kontrolka(*Form3, velu3::LB1)->UserChoose(11);
                  EXPECT_EQ(Kontrolka(*Form3, velu3::LB2)->Items().Count(), 2);
                  Kontrolka(*Form3, velu3::LB2)->UserChoose(0);
                  EXPECT_EQ(Kontrolka(*Form3, velu3::Edit2)->Text(), "0,77");
                  Kontrolka(*Form3, velu3::Edit7)->UserType("0,38");
                  Kontrolka(*Form3, velu3::BitBtn2)->UserClick();
              }}),
              mrOk);
    EXPECT_EQ(Form2->liczbaWarstw, 1);
    EXPECT_EQ(Warstwa(0), "1|Cegła pełna|0,77|0,38||0,90");

    // Humid conditions: the humid λ goes to the visible grid. An air layer gets its notice.
    Kontrolka(*Form2, velu2::RG2)->UserChoose(1);
    Wprowadzanie({[] {
        Kontrolka(*Form3, velu3::LB1)->UserChoose(11);
        Kontrolka(*Form3, velu3::LB2)->UserChoose(1);
        Kontrolka(*Form3, velu3::Edit3)->UserType("0,2");
        Kontrolka(*Form3, velu3::BitBtn2)->UserClick();
    }});
    EXPECT_EQ(Warstwa(1), "2|Warstwa powietrza 2 cm|0,2|0,02|NP|0,114");
    EXPECT_EQ(Komunikaty(), std::vector<std::string>{"ORVIK - warstwa powietrza | Współczynnik przewodzenia ciepła warstwy "
                                                     "powietrza zostanie wyznaczony podczas obliczania U. Teraz wprowadź tylko "
                                                     "grubość warstwy."});
}

TEST_F(OknaMaterialowTest, AMissingGroupIsCreatedEmptyAndTheWindowStartsEmptyEachTime)
{
    Wprowadzanie({[this] {
        Kontrolka(*Form3, velu3::LB1)->UserChoose(4);
        EXPECT_TRUE(fs::exists(katalog / "MAT4.dta"));
        EXPECT_EQ(Kontrolka(*Form3, velu3::LB2)->Items().Count(), 0);
        Kontrolka(*Form3, velu3::Edit1)->UserType("coś");
        Kontrolka(*Form3, velu3::BitBtn1)->UserClick();
    }});
    Wprowadzanie({[] {
        EXPECT_EQ(Kontrolka(*Form3, velu3::Edit1)->Text(), "");
        EXPECT_EQ(Kontrolka(*Form3, velu3::LB1)->ItemIndex(), -1);
        Kontrolka(*Form3, velu3::BitBtn1)->UserClick();
    }});
    EXPECT_EQ(Form2->liczbaWarstw, 0);
}

TEST_F(OknaMaterialowTest, TheFourteenthLayerIsRefusedAndReplacingWorksWithThirteen)
{
    const auto wprowadz = [this](const std::string& nazwa) {
        Wprowadzanie({[nazwa] {
            Kontrolka(*Form3, velu3::Edit1)->UserType(nazwa);
            for (auto pole : {velu3::Edit2, velu3::Edit3, velu3::Edit7}) Kontrolka(*Form3, pole)->UserType("1");
            Kontrolka(*Form3, velu3::BitBtn2)->UserClick();
            if (Form3->ModalResult() == mrNone) Kontrolka(*Form3, velu3::BitBtn1)->UserClick();
        }});
    };
    for (int k = 1; k <= 13; ++k) wprowadz("warstwa " + std::to_string(k));
    EXPECT_EQ(Form2->liczbaWarstw, 13);
    wprowadz("czternasta");
    EXPECT_EQ(Komunikaty(), std::vector<std::string>{"ORVIK - Błąd | Wprowadziłeś już 13 warstw!"});
    EXPECT_EQ(Form2->liczbaWarstw, 13);

    zamianaWarstwy = 1;
    Kontrolka(*Form2, velu2::SG1)->SetRow(4);
    wprowadz("zamiennik");
    EXPECT_EQ(Warstwa(4), "5|zamiennik|1|1||1");
    EXPECT_EQ(Form2->liczbaWarstw, 13);
}

TEST_F(OknaMaterialowTest, TheMaterialIsCheckedBeforeItIsEntered)
{
    Wprowadzanie({[this] {
        Kontrolka(*Form3, velu3::Edit2)->UserType("0,5");
        Kontrolka(*Form3, velu3::Edit3)->UserType("x");
        Kontrolka(*Form3, velu3::BitBtn2)->UserClick();
        EXPECT_EQ(Komunikaty(), (std::vector<std::string>{
                                    "ORVIK - Ostrzeżenie | Nie podałeś nazwy materiału!",
                                    "ORVIK - Błąd | Błąd - współczynnik przewodzenia ciepła w warunkach wilgotnych!"}));
        Kontrolka(*Form3, velu3::BitBtn1)->UserClick();
    }});
    EXPECT_EQ(Form2->liczbaWarstw, 0);
}

// A group with a record the window would refuse if it were typed: said when the group is chosen,
// the record is not listed, and every entry reads its own record. A thickness typed negative is
// refused like the record.
TEST_F(OknaMaterialowTest, ADamagedMaterialIsNotListedAndANegativeThicknessIsRefused)
{
    const TMaterial ujemna{"Wełna ujemna", "0,04", "0,045", "", "-0,035", ""};
    Grupa(8, {ujemna, cegla});
    Wprowadzanie({[this] {
        Kontrolka(*Form3, velu3::LB1)->UserChoose(8);
        EXPECT_EQ(Komunikaty(), std::vector<std::string>{"ORVIK - Ostrzeżenie | Plik grupy materiałów \"MAT8.dta\" jest "
                                                         "uszkodzony. Pominięte rekordy: 1. Pozostałe materiały są na liście."});
        EXPECT_EQ(Kontrolka(*Form3, velu3::LB2)->Items().Count(), 1);
        Kontrolka(*Form3, velu3::LB2)->UserChoose(0);
        EXPECT_EQ(Kontrolka(*Form3, velu3::Edit1)->Text(), "Cegła pełna");
        Kontrolka(*Form3, velu3::Edit7)->UserType("-0,035");
        Kontrolka(*Form3, velu3::BitBtn2)->UserClick();
        EXPECT_EQ(Komunikaty(), std::vector<std::string>{"ORVIK - Błąd | Błąd - grubość warstwy!"});
        Kontrolka(*Form3, velu3::BitBtn1)->UserClick();
    }});
    EXPECT_EQ(Form2->liczbaWarstw, 0);
}

// The search results window shows the first 100 matches in group order; the row chosen there
// stays in the material window, which is not emptied when the results close.
TEST_F(OknaMaterialowTest, TheSearchShowsTheFirstHundredAndKeepsTheChosenOne)
{
    std::vector<TMaterial> betony;
    for (int i = 1; i <= 90; ++i) betony.push_back({"Beton " + std::to_string(i), "1,0", "1,1", "2000", "0,2", ""});
    Grupa(1, betony);
    Grupa(10, {{"Mur z BETONU", "0,9", "1,0", "1900", "0,25", ""}});
    std::vector<TMaterial> lekkie;
    for (int i = 1; i <= 39; ++i) lekkie.push_back({"Lekki beton " + std::to_string(i), "0,3", "0,4", "800", "0,24", ""});
    Grupa(21, lekkie);

    Wprowadzanie({
        [] {
            Kontrolka(*Form3, velu3::LB1)->UserChoose(1);
            Kontrolka(*Form3, velu3::Edit1)->UserType("BETON");
            Kontrolka(*Form3, velu3::BitBtn5)->UserClick();
        },
        [] {
            const TStringGrid* wyniki = Kontrolka(*Form7, znalMat::StringGrid1);
            EXPECT_EQ(wyniki->Row(), 0);
            EXPECT_EQ(Form7->PierwszyWolnyWiersz(), 100);
            EXPECT_EQ(wyniki->Cells(1, 90), "Mur z BETONU");
            EXPECT_EQ(wyniki->Cells(0, 90), "Mury");
            EXPECT_EQ(wyniki->Cells(1, 99), "Lekki beton 9");
            Kontrolka(*Form7, znalMat::StringGrid1)->UserSelectCell(3, 90);
            Kontrolka(*Form7, znalMat::BitBtn1)->UserClick();
        },
        [] {
            EXPECT_EQ(Kontrolka(*Form3, velu3::Edit1)->Text(), "Mur z BETONU");
            EXPECT_EQ(Kontrolka(*Form3, velu3::Edit3)->Text(), "1,0");
            EXPECT_EQ(Kontrolka(*Form3, velu3::Edit7)->Text(), "0,25");
            EXPECT_EQ(Kontrolka(*Form3, velu3::LB1)->ItemIndex(), 1);
            Kontrolka(*Form3, velu3::Edit1)->UserType("granit");
            Kontrolka(*Form3, velu3::BitBtn5)->UserClick();
            Kontrolka(*Form3, velu3::Edit1)->UserType("  ");
            Kontrolka(*Form3, velu3::BitBtn5)->UserClick();
            Kontrolka(*Form3, velu3::BitBtn1)->UserClick();
        },
    });
    EXPECT_EQ(Komunikaty(), (std::vector<std::string>{"ORVIK - Szukanie materiału | Nie znaleziono żadnego materiału",
                                                      "ORVIK - Szukanie materiału | Wprowadź część nazwy szukanego materiału"}));
}

TEST_F(OknaMaterialowTest, OnlyTheUsersOwnMaterialsAreAddedAndDeleted)
{
    Grupa(11, {cegla});
    Grupa(GrupaMaterialowWlasnych, {cegla, powietrze});
    Wprowadzanie({[this] {
        Kontrolka(*Form3, velu3::BitBtn4)->UserClick();  // no group chosen
        Kontrolka(*Form3, velu3::LB1)->UserChoose(11);
        Kontrolka(*Form3, velu3::LB2)->UserChoose(0);
        Kontrolka(*Form3, velu3::BitBtn4)->UserClick();
        EXPECT_EQ(Komunikaty(), std::vector<std::string>(2, "ORVIK - Usuwanie materiału | Materiały można usuwać jedynie "
                                                            "z grupy \"Materiały własne\"."));

        Kontrolka(*Form3, velu3::LB1)->UserChoose(GrupaMaterialowWlasnych);
        Kontrolka(*Form3, velu3::LB2)->UserChoose(0);
        services.messages->queueAnswer(MsgResult::Yes);
        Kontrolka(*Form3, velu3::BitBtn4)->UserClick();
        EXPECT_EQ(Komunikaty(), std::vector<std::string>{"ORVIK - Usunąć? | Czy na pewno chcesz usunąć ten materiał z bazy danych?"});
        EXPECT_EQ(Kontrolka(*Form3, velu3::LB2)->Items().Count(), 1);
        EXPECT_EQ(Kontrolka(*Form3, velu3::LB2)->ItemIndex(), -1);

        // Adding: a name is required; the new material is chosen in its group.
        Kontrolka(*Form3, velu3::Edit1)->UserType("");
        Kontrolka(*Form3, velu3::BitBtn3)->UserClick();
        EXPECT_EQ(Komunikaty(), std::vector<std::string>{"ORVIK - Ostrzeżenie | Nie podałeś nazwy materiału!"});
        Kontrolka(*Form3, velu3::Edit1)->UserType("Mój tynk");
        Kontrolka(*Form3, velu3::Edit5)->UserType("1600");
        // A λ or thickness no material has is refused, its field focused, and the group unchanged.
        const struct {
            const char* lambda;
            const char* inna;
            const char* grubosc;
            std::string komunikat;
            NazwaKontrolki<KlasaKontrolki::Edycja> fokus;
        } zle[] = {
            {"-0,035", "0,8", "0,015", "ORVIK - Błąd | Błąd - współczynnik przewodzenia ciepła w warunkach średniowilgotnych!",
             velu3::Edit2},
            {"1E-45", "0,8", "0,015", "ORVIK - Błąd | Błąd - współczynnik przewodzenia ciepła w warunkach średniowilgotnych!",
             velu3::Edit2},
            {"0,7", "0", "0,015", "ORVIK - Błąd | Błąd - współczynnik przewodzenia ciepła w warunkach wilgotnych!", velu3::Edit3},
            {"0,7", "0,8", "1E39", "ORVIK - Błąd | Błąd - grubość warstwy!", velu3::Edit7},
        };
        for (const auto& z : zle) {
            Kontrolka(*Form3, velu3::Edit2)->UserType(z.lambda);
            Kontrolka(*Form3, velu3::Edit3)->UserType(z.inna);
            Kontrolka(*Form3, velu3::Edit7)->UserType(z.grubosc);
            Kontrolka(*Form3, velu3::BitBtn3)->UserClick();
            EXPECT_EQ(Komunikaty(), std::vector<std::string>{z.komunikat});
            EXPECT_EQ(Form3->ActiveControl(), Kontrolka(*Form3, z.fokus));
            EXPECT_EQ(Kontrolka(*Form3, velu3::LB2)->Items().Count(), 1);
        }
        Kontrolka(*Form3, velu3::Edit2)->UserType("0,7");
        Kontrolka(*Form3, velu3::Edit3)->UserType("0,8");
        Kontrolka(*Form3, velu3::Edit7)->UserType("0,015");
        Kontrolka(*Form3, velu3::BitBtn3)->UserClick();
        EXPECT_EQ(Kontrolka(*Form3, velu3::LB2)->Items().Count(), 2);
        EXPECT_EQ(Kontrolka(*Form3, velu3::LB2)->ItemIndex(), 1);
        Kontrolka(*Form3, velu3::BitBtn1)->UserClick();
    }});
    EXPECT_EQ(WczytajGrupe(SciezkaGrupy(katalog, GrupaMaterialowWlasnych)).nazwy(),
              (std::vector<std::string>{"Warstwa powietrza 2 cm", "Mój tynk"}));
    EXPECT_EQ(CzytajMaterial(SciezkaGrupy(katalog, GrupaMaterialowWlasnych), 1).gestosc, "1600");
    EXPECT_EQ(WczytajGrupe(SciezkaGrupy(katalog, 11)).nazwy().size(), 1u);
}

// A second copy of the program changes the user's own group after its list was read: picking
// "Beta" shows Beta from where it stands now, deleting it deletes nothing; each time the list is
// read again and the user told.
TEST_F(OknaMaterialowTest, AGroupChangedUnderTheListIsReadAgainAndNoOtherRecordIsTaken)
{
    const TMaterial alfa{"Alfa", "0,1", "0,15", "100", "0,01", ""}, beta{"Beta", "0,2", "0,25", "200", "0,02", ""},
        gamma{"Gamma", "0,3", "0,35", "300", "0,03", ""};
    const std::string zmieniona = "ORVIK - Ostrzeżenie | Plik grupy materiałów \"MAT13.dta\" zmienił się od wczytania "
                                  "listy materiałów (na przykład zmieniła go druga kopia programu). Lista została "
                                  "wczytana ponownie.";
    const fs::path plik = SciezkaGrupy(katalog, GrupaMaterialowWlasnych);
    Grupa(GrupaMaterialowWlasnych, {alfa, beta, gamma});
    Wprowadzanie({[&] {
        TListBox* lista = Kontrolka(*Form3, velu3::LB2);
        Kontrolka(*Form3, velu3::LB1)->UserChoose(GrupaMaterialowWlasnych);
        Grupa(GrupaMaterialowWlasnych, {beta, gamma});
        lista->UserChoose(1); // "Beta", where Gamma stands now
        EXPECT_EQ(Komunikaty(), std::vector<std::string>{zmieniona});
        EXPECT_EQ(lista->Items().Count(), 2);
        EXPECT_EQ(lista->ItemIndex(), 0);
        EXPECT_EQ(Kontrolka(*Form3, velu3::Edit1)->Text(), "Beta");
        EXPECT_EQ(Kontrolka(*Form3, velu3::Edit2)->Text(), "0,2");

        Grupa(GrupaMaterialowWlasnych, {alfa, beta, gamma});
        const std::uintmax_t rozmiar = fs::file_size(plik);
        services.messages->queueAnswer(MsgResult::Yes);
        Kontrolka(*Form3, velu3::BitBtn4)->UserClick(); // "Beta", listed at 0, where Alfa stands now
        const std::vector<std::string> komunikaty = Komunikaty();
        ASSERT_EQ(komunikaty.size(), 2u);
        EXPECT_EQ(komunikaty[1], zmieniona + " Żaden materiał nie został usunięty.");
        EXPECT_EQ(fs::file_size(plik), rozmiar);
        EXPECT_EQ(lista->Items().Count(), 3);
        Kontrolka(*Form3, velu3::BitBtn1)->UserClick();
    }});
}

TEST_F(OknaMaterialowTest, DeletingTheSecondOfThreeLayersRenumbersTheRest)
{
    TStringGrid* sg1 = Kontrolka(*Form2, velu2::SG1);
    TStringGrid* sg2 = Kontrolka(*Form2, velu2::SG2);
    for (int r = 0; r < 3; ++r) {
        sg1->SetCells(0, r, std::to_string(r + 1));
        sg1->SetCells(1, r, "warstwa " + std::to_string(r + 1));
        sg1->SetCells(2, r, "0," + std::to_string(r + 1));
        sg2->SetCells(0, r, "1," + std::to_string(r + 1));
    }
    Form2->liczbaWarstw = 3;
    Kroki kroki({[] {
        TComboBox* numery = Kontrolka(*Form4, velu4::CB1);
        EXPECT_EQ(numery->Items().Count(), 3);
        EXPECT_EQ(numery->ItemIndex(), 0);
        numery->UserChoose(1);
        Kontrolka(*Form4, velu4::BitBtn1)->UserClick();
    }});
    EXPECT_EQ(Form4->ShowModal(), mrOk);
    EXPECT_EQ(Form2->liczbaWarstw, 2);
    EXPECT_EQ(Warstwa(0), "1|warstwa 1|0,1|||1,1");
    EXPECT_EQ(Warstwa(1), "2|warstwa 3|0,3|||1,3");
    EXPECT_EQ(Warstwa(2), "|||||");
}

} // namespace
} // namespace orvik::test
