// The typical-partition catalogue: what it lists, what it shows of a partition and what it enters
// into the U-value calculator, with the shipped catalogue and with files made to mislead it.
#include "support/OknoTest.h"

#include "auxiliary/dane/ProjektU.h"
#include "auxiliary/okna/duzySchematPrzegrody.h"
#include "auxiliary/okna/katalogPrzegrod.h"
#include "auxiliary/okna/velu2.h"
#include "auxiliary/dane/WspolczynnikU.h"
#include "platform/base/Numbers.h"

#include <fstream>
#include <random>

namespace orvik::test {
namespace {

const std::string Uszkodzony = "Podany plik nie zawiera projektu wykonanego w tym programie lub jest uszkodzony.";

using namespace katalogPrzegrod;
namespace fs = std::filesystem;

void ZapiszBajty(const fs::path& plik, const std::vector<std::uint8_t>& bajty)
{
    std::ofstream(plik, std::ios::binary).write(reinterpret_cast<const char*>(bajty.data()), static_cast<std::streamsize>(bajty.size()));
}

TProjektU Typowa(const std::string& dostawca, const std::string& rodzaj, const std::string& nazwa, const std::string& kod)
{
    TProjektU p;
    p.liczbaWarstw = 2;
    p.kolumny[0] = {"1", "2"};
    p.kolumny[1] = {"Beton", "Wełna"};
    p.kolumny[2] = {"1,35", "0,036"};
    p.kolumny[3] = {"0,24", "0,15"};
    p.znaczniki[velu2::CheckBoxPrzegrodaTypowa] = true;
    p.teksty = {{velu2::ComboBoxDostawcaPrzegrody, dostawca}, {velu2::ComboBoxRodzajPrzegrody, rodzaj},
                {velu2::EditNazwaPrzegrody, nazwa}, {velu2::EditKodPrzegrody, kod}, {velu2::Label30, "0,222"},
                // The inputs that give the stored U, which opening computes again.
                {velu2::Edit8, "0,13"}, {velu2::Edit9, "0,04"}, {velu2::Edit6, "20"}, {velu2::Edit7, "-20"}};
    return p;
}

class KatalogPrzegrodTest : public OknoTest {
protected:
    void SetUp() override
    {
        OknoTest::SetUp();
        fs::copy_file(fs::path(ORVIK_SHIPPED_DATA_DIR) / "cis.dta", katalog / "cis.dta");
        palu = katalog / "PrzegrodyTypowe" / "PALU";
        fs::create_directories(palu);
        fs::create_directories(katalog / "PrzegrodyTypowe" / "BASTERIN");
        Form2 = Application->CreateForm<TForm2>();
        Form41 = okno = Application->CreateForm<TForm41>();
        Form42 = Application->CreateForm<TForm42>();
    }
    void TearDown() override
    {
        Form2 = nullptr;
        Form41 = nullptr;
        Form42 = nullptr;
        OknoTest::TearDown();
    }
    void Plik(const std::string& nazwa, const TProjektU& p, std::size_t rozmiar = TProjektU::Rozmiar)
    {
        std::vector<std::uint8_t> bajty = ZakodujProjektU(p).bytes();
        bajty.resize(rozmiar);
        ZapiszBajty(palu / nazwa, bajty);
    }
    void Obraz(const std::string& nazwa) { fs::copy_file(fs::path(ORVIK_SHIPPED_DATA_DIR) / "ikonaProgramu.jpg", palu / nazwa); }
    // Shows the catalogue; `dzialaj` runs while it is open.
    void Pokaz(const std::function<void()>& dzialaj)
    {
        Application->SetModalPump([&](TForm& forma) {
            if (&forma == okno && !pokazany) {
                pokazany = true;
                dzialaj();
            }
            if (forma.ModalResult() == mrNone) forma.SetModalResult(mrCancel);
        });
        pokazany = false;
        okno->ShowModal();
    }
    std::vector<std::string> Lista() const
    {
        std::vector<std::string> nazwy;
        const TStrings& items = Kontrolka(*okno, ListBoxPrzegrody)->Items();
        for (int i = 0; i < items.Count(); ++i) nazwy.push_back(items[i]);
        return nazwy;
    }
    void Wybierz(int dostawca, int rodzaj)
    {
        Kontrolka(*okno, ComboBoxDostawcaPrzegrody)->UserChoose(dostawca);
        Kontrolka(*okno, ComboBoxRodzajPrzegrody)->UserChoose(rodzaj);
    }

    fs::path palu;
    TForm41* okno = nullptr;
    bool pokazany = false;
};

TEST_F(KatalogPrzegrodTest, ListsOnlyTypicalPartitionsOfTheChosenVendorAndKind)
{
    Plik("A.okt", Typowa("PALU", "Ściana", "Mur", "A"));
    Plik("B.okt", Typowa("PALU", "Ściana", "Mur", "B"));  // the same name, another code
    {
        // The older layout of 65524 bytes, its fields where that layout keeps them.
        RecordBuffer starszy(65524);
        starszy.putBool(63823, true);
        starszy.putString(63824, 50, "PALU");
        starszy.putString(63875, 50, "Ściana");
        starszy.putString(63926, 150, "Starszy układ");
        starszy.putString(64077, 10, "C");
        ZapiszBajty(palu / "C.okt", starszy.bytes());
    }
    TProjektU zwykla = Typowa("PALU", "Ściana", "Zwykła", "D");
    zwykla.znaczniki[velu2::CheckBoxPrzegrodaTypowa] = false;
    Plik("D.okt", zwykla);
    Plik("E.okt", Typowa("palu", "Ściana", "Inny dostawca", "E"));
    Plik("F.okt", Typowa("PALU", "ściana", "Inny rodzaj", "F"));
    Plik("G.okt", Typowa("PALU", "Ściana", "Za krótki", "G"), 1000);
    ZapiszBajty(palu / "H.okt", std::vector<std::uint8_t>(70000, 0xFF));
    fs::create_directory(palu / "I.okt");
    Plik("J.txt", Typowa("PALU", "Ściana", "Inne rozszerzenie", "J"));
    Pokaz([&] {
        EXPECT_EQ(Kontrolka(*okno, ComboBoxDostawcaPrzegrody)->Text(), "BASTERIN");
        EXPECT_TRUE(Lista().empty());
        Kontrolka(*okno, ComboBoxDostawcaPrzegrody)->UserChoose(1);
        EXPECT_TRUE(Lista().empty());  // no kind chosen yet
        Kontrolka(*okno, ComboBoxRodzajPrzegrody)->UserChoose(0);
        EXPECT_EQ(Lista(), (std::vector<std::string>{"Mur", "Mur", "Starszy układ"}));
        Kontrolka(*okno, ListBoxPrzegrody)->UserChoose(1);
        EXPECT_EQ(Kontrolka(*okno, StringGridWarstwy)->Cells(1, 1), "Wełna");
        Kontrolka(*okno, ComboBoxDostawcaPrzegrody)->UserChoose(0);
        EXPECT_TRUE(Lista().empty());
        EXPECT_EQ(Kontrolka(*okno, StringGridWarstwy)->Cells(1, 1), "");
    });
    // Each showing starts again.
    Pokaz([&] {
        EXPECT_EQ(Kontrolka(*okno, ComboBoxRodzajPrzegrody)->ItemIndex(), -1);
        EXPECT_TRUE(Lista().empty());
    });
}

TEST_F(KatalogPrzegrodTest, AChosenPartitionShowsItsLayersAndItsOwnDiagramOnly)
{
    Plik("A.okt", Typowa("PALU", "Balkon", "Z obrazem", "A"));
    Obraz("A.jpg");
    Plik("B.okt", Typowa("PALU", "Balkon", "Bez obrazu", "B"));
    // Stored codes that would lead elsewhere show no picture.
    Plik("C.okt", Typowa("PALU", "Balkon", "Wyjście z katalogu", "../../x"));
    fs::copy_file(fs::path(ORVIK_SHIPPED_DATA_DIR) / "ikonaProgramu.jpg", katalog / "x.jpg");
    int powiekszone = 0;
    Pokaz([&] {
        Application->SetModalPump([&](TForm& forma) {
            if (&forma == Form42) ++powiekszone;
            forma.SetModalResult(mrOk);
        });
        Wybierz(1, 5);
        ASSERT_EQ(Lista(), (std::vector<std::string>{"Z obrazem", "Bez obrazu", "Wyjście z katalogu"}));
        const std::vector<bool> obrazy = {true, false, false};
        for (int i = 0; i < 3; ++i) {
            Kontrolka(*okno, ListBoxPrzegrody)->UserChoose(i);
            EXPECT_EQ(Kontrolka(*okno, StringGridWarstwy)->Cells(3, 0), "0,24");
            EXPECT_EQ(!Kontrolka(*okno, ImageSchemat)->Empty(), obrazy[static_cast<std::size_t>(i)]) << i;
            Kontrolka(*okno, BitBtn3)->Click();
        }
        EXPECT_EQ(powiekszone, 1);
        EXPECT_TRUE(services.messages->takeShown().empty());
    });
}

TEST_F(KatalogPrzegrodTest, EnteringLoadsThePartitionIntoTheCalculatorAndClosesOnlyWhenOneIsChosen)
{
    Plik("A.okt", Typowa("PALU", "Ścianka działowa", "Ścianka", "A"));
    Kontrolka(*Form2, velu2::Edit7)->SetText("-16");
    Pokaz([&] {
        Kontrolka(*okno, BitBtn2)->Click();
        EXPECT_EQ(okno->ModalResult(), mrNone);
        Wybierz(1, 8);
        Kontrolka(*okno, BitBtn2)->Click();
        EXPECT_EQ(okno->ModalResult(), mrNone);  // nothing chosen
        Kontrolka(*okno, ListBoxPrzegrody)->UserChoose(0);
        // The file changed since it was listed: the grid stays empty and nothing is entered.
        Plik("A.okt", Typowa("PALU", "Ścianka działowa", "Inna", "A"));
        Kontrolka(*okno, ListBoxPrzegrody)->UserChoose(0);
        Kontrolka(*okno, BitBtn2)->Click();
        EXPECT_EQ(okno->ModalResult(), mrNone);
        Plik("A.okt", Typowa("PALU", "Ścianka działowa", "Ścianka", "A"));
        Kontrolka(*okno, ListBoxPrzegrody)->UserChoose(0);
        Kontrolka(*okno, BitBtn2)->Click();
        EXPECT_EQ(okno->ModalResult(), mrOk);
    });
    EXPECT_EQ(Kontrolka(*Form2, velu2::Label30)->Caption(), "0,222");
    EXPECT_EQ(Kontrolka(*Form2, velu2::EditNazwaPrzegrody)->Text(), "Ścianka");
    EXPECT_EQ(Form2->liczbaWarstw, 2);
    EXPECT_FALSE(Kontrolka(*Form2, velu2::BitBtn2)->Visible());
}

// Files that keep what lists them (the typical flag, vendor, kind, name and code at their places
// in the newest layout) but are damaged everywhere else: counts and length bytes at 255, noise.
// A damaged one is not listed, or, listed, is refused on entering with the calculator kept; one
// that enters holds only what the calculator's fields take.
TEST_F(KatalogPrzegrodTest, DamagedTypicalFilesAreLeftOutOrEnteredWithinTheirLimits)
{
    constexpr std::size_t poczatekTozsamosci = 63924, koniecTozsamosci = 64189;
    const std::vector<std::uint8_t> wzor = [] {
        std::vector<std::uint8_t> b = ZakodujProjektU(Typowa("PALU", "Balkon", "Mur", "A")).bytes();
        b.resize(TProjektU::Rozmiar);
        return b;
    }();
    std::mt19937 los(29);
    const auto poza = [&](const std::function<std::uint8_t(std::size_t, std::uint8_t)>& bajt) {
        std::vector<std::uint8_t> b = wzor;
        for (std::size_t i = 0; i < b.size(); ++i)
            if (i < poczatekTozsamosci || i >= koniecTozsamosci) b[i] = bajt(i, b[i]);
        return b;
    };
    struct Uszkodzenie {
        const char* opis;
        std::vector<std::uint8_t> bajty;
    };
    std::vector<Uszkodzenie> uszkodzenia = {
        {"every other byte 255", poza([](std::size_t, std::uint8_t) { return std::uint8_t{0xFF}; })},
        {"the layer count 255", poza([](std::size_t i, std::uint8_t b) { return i == 0 ? std::uint8_t{0xFF} : b; })},
        {"noise", poza([&](std::size_t, std::uint8_t) { return static_cast<std::uint8_t>(los()); })},
    };
    for (int proba = 0; proba < 20; ++proba) {
        std::vector<std::uint8_t> zmienione = poza([&](std::size_t, std::uint8_t b) { return los() % 50 == 0 ? static_cast<std::uint8_t>(los()) : b; });
        uszkodzenia.push_back({"bytes changed here and there", std::move(zmienione)});
    }
    Obraz("A.jpg");
    int wprowadzone = 0, pominiete = 0;
    for (const Uszkodzenie& u : uszkodzenia) {
        SCOPED_TRACE(u.opis);
        ZapiszBajty(palu / "A.okt", u.bajty);
        Form2->FormActivate();
        const TProjektU przed = Form2->Projekt();
        bool wybrana = false;
        Pokaz([&] {
            Wybierz(1, 5);
            if (Lista().empty()) return;
            ASSERT_EQ(Lista(), std::vector<std::string>{"Mur"});
            wybrana = true;
            Kontrolka(*okno, ListBoxPrzegrody)->UserChoose(0);
            EXPECT_FALSE(Kontrolka(*okno, ImageSchemat)->Empty());
            Kontrolka(*okno, BitBtn2)->Click();
        });
        const auto komunikaty = services.messages->takeShown();
        if (Kontrolka(*Form2, velu2::EditNazwaPrzegrody)->Text() != "Mur") {
            ++pominiete;
            if (wybrana && !komunikaty.empty()) {
                EXPECT_EQ(komunikaty.front().text, Uszkodzony);
            }
            EXPECT_EQ(ZakodujProjektU(Form2->Projekt()).bytes(), ZakodujProjektU(przed).bytes());
            continue;
        }
        ++wprowadzone;
        EXPECT_TRUE(komunikaty.empty());
        EXPECT_GE(Form2->liczbaWarstw, 0);
        EXPECT_LE(Form2->liczbaWarstw, 13);
        for (const auto& [nazwa, indeks] : Form2->Projekt().indeksy) {
            const TComponent* lista = Kontrolka<TComponent>(*Form2, nazwa);
            const int elementy = dynamic_cast<const TComboBox*>(lista) ? dynamic_cast<const TComboBox*>(lista)->Items().Count()
                                                                        : dynamic_cast<const TRadioGroup&>(*lista).Items().Count();
            EXPECT_GE(indeks, -1) << TekstNazwy(nazwa);
            EXPECT_LT(indeks, elementy) << TekstNazwy(nazwa);
        }
    }
    EXPECT_GT(wprowadzone, 0);
    EXPECT_GT(pominiete, 0);
}

// Every shipped partition, entered through the catalogue as a user does: the calculator computes
// the U stored in its file again, and its surface (or ground) resistances are those the
// calculator gives its kind.
TEST_F(KatalogPrzegrodTest, EveryShippedPartitionEntersWithItsKindsResistancesAndItsStoredU)
{
    const fs::path wydany = fs::path(ORVIK_SHIPPED_DATA_DIR) / "PrzegrodyTypowe";
    fs::copy(wydany, katalog / "PrzegrodyTypowe", fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    int plikow = 0;
    for (const auto& wpis : fs::recursive_directory_iterator(wydany))
        if (wpis.path().extension() == ".okt") ++plikow;

    std::set<std::string> rodzaje;
    int wprowadzonych = 0;
    for (int dostawca = 0; dostawca < 2; ++dostawca)
        for (int rodzaj = 0; rodzaj < static_cast<int>(RodzajePrzegrodTypowych().size()); ++rodzaj) {
            std::size_t liczba = 0;
            Pokaz([&] {
                Wybierz(dostawca, rodzaj);
                liczba = Lista().size();
            });
            for (std::size_t i = 0; i < liczba; ++i) {
                std::string nazwa;
                Pokaz([&] {
                    Wybierz(dostawca, rodzaj);
                    Kontrolka(*okno, ListBoxPrzegrody)->UserChoose(static_cast<int>(i));
                    nazwa = Lista()[i];
                    Kontrolka(*okno, BitBtn2)->Click();
                });
                SCOPED_TRACE(nazwa);
                ASSERT_EQ(Kontrolka(*Form2, velu2::EditNazwaPrzegrody)->Text(), nazwa);
                ++wprowadzonych;
                rodzaje.insert(Kontrolka(*Form2, velu2::ComboBoxRodzajPrzegrody)->Text());
                const std::string zapisany = Kontrolka(*Form2, velu2::Label30)->Caption();
                const std::string rsi = Kontrolka(*Form2, velu2::Edit8)->Text();
                const std::string rse = Kontrolka(*Form2, velu2::Edit9)->Text();
                Form2->Show();
                Kontrolka(*Form2, velu2::BitBtn4)->UserClick();
                EXPECT_EQ(Kontrolka(*Form2, velu2::Label30)->Caption(), zapisany);
                EXPECT_TRUE(services.messages->takeShown().empty());

                // Choosing the kind again gives the same resistances; a wall against the ground
                // takes its Rg from its depth H.
                auto* kind = Kontrolka(*Form2, velu2::ComboBox2);
                ASSERT_GE(kind->ItemIndex(), 0);
                kind->UserChoose(kind->ItemIndex());
                if (kind->ItemIndex() == 7) {
                    auto* h = Kontrolka(*Form2, velu2::Edit12);
                    EXPECT_FALSE(h->Text().empty());
                    h->UserType(h->Text());
                }
                EXPECT_EQ(Kontrolka(*Form2, velu2::Edit8)->Text(), rsi);
                EXPECT_EQ(Kontrolka(*Form2, velu2::Edit9)->Text(), rse);
                Form2->Hide();
            }
        }
    EXPECT_EQ(wprowadzonych, plikow);
    EXPECT_GE(plikow, 20);
    EXPECT_EQ(rodzaje.size(), RodzajePrzegrodTypowych().size());
}

// The shipped partitions whose construction asks for a correction or a ground resistance carry it.
TEST_F(KatalogPrzegrodTest, TheShippedInvertedRoofAndFoundationWallCarryTheirSettings)
{
    const fs::path paluWDanych = fs::path(ORVIK_SHIPPED_DATA_DIR) / "PrzegrodyTypowe" / "PALU";
    const fs::path basterinWDanych = fs::path(ORVIK_SHIPPED_DATA_DIR) / "PrzegrodyTypowe" / "BASTERIN";
    ASSERT_TRUE(Form2->WczytajProjektU(paluWDanych / "DO01.okt"));
    EXPECT_TRUE(Kontrolka(*Form2, velu2::CheckBox5)->Checked());
    EXPECT_EQ(Kontrolka(*Form2, velu2::Edit19)->Text(), "2");
    EXPECT_EQ(Kontrolka(*Form2, velu2::SG1)->Cells(1, 1), "Papa, arkusz bitumiczny");
    // Without the addition the roof's U is only U0: the addition raises it.
    const std::string zDodatkiem = Kontrolka(*Form2, velu2::Label30)->Caption();
    Form2->Show();
    Kontrolka(*Form2, velu2::CheckBox5)->SetChecked(false);
    Kontrolka(*Form2, velu2::BitBtn4)->UserClick();
    EXPECT_LT(StrToFloat(Kontrolka(*Form2, velu2::Label30)->Caption()), StrToFloat(zDodatkiem) - 0.03);
    Form2->Hide();

    Form2->FormActivate();
    ASSERT_TRUE(Form2->WczytajProjektU(basterinWDanych / "F01.okt"));
    EXPECT_EQ(Kontrolka(*Form2, velu2::ComboBox2)->ItemIndex(), 7);
    EXPECT_EQ(Kontrolka(*Form2, velu2::Edit8)->Text(), TekstOporuGruntuSciany(Kontrolka(*Form2, velu2::Edit12)->Text()));
    EXPECT_EQ(Kontrolka(*Form2, velu2::Edit9)->Text(), "0");

    // The plasterboard constructions use the plasterboard, not plaster.
    for (const fs::path& plik : {basterinWDanych / "DS01.okt", paluWDanych / "SP02.okt", paluWDanych / "D01.okt"}) {
        Form2->FormActivate();
        ASSERT_TRUE(Form2->WczytajProjektU(plik));
        EXPECT_EQ(Kontrolka(*Form2, velu2::SG1)->Cells(1, 0), "Płyta gipsowo-kartonowa") << plik;
        EXPECT_EQ(Kontrolka(*Form2, velu2::SG1)->Cells(2, 0), "0,25") << plik;
    }
}

// The cellular-concrete walls carry the U their layers give by hand, and OBLICZ U gives it again.
// An external wall: Rsi 0,13, Rse 0,04; cement-lime plaster λ 0,82, 1,5 cm inside and 2 cm outside:
//   0,015/0,82 + 0,02/0,82 = 0,018293 + 0,024390 = 0,042683;
// - on thin joints, λ 0,21: R = 0,13 + 0,042683 + 0,24/0,21 + 0,04
//   = 0,13 + 0,042683 + 1,142857 + 0,04 = 1,355540, U = 1/1,355540 = 0,73771 -> 0,738;
// - on cement-lime mortar, λ 0,30: R = 0,13 + 0,042683 + 0,24/0,30 + 0,04
//   = 0,13 + 0,042683 + 0,800000 + 0,04 = 1,012683, U = 1/1,012683 = 0,98748 -> 0,987.
TEST_F(KatalogPrzegrodTest, TheShippedCellularConcreteWallsCarryTheUOfTheirLayers)
{
    struct Sciana {
        const char* plik;
        const char* mur;
        const char* lambda;
        const char* u;
    };
    const fs::path basterin = fs::path(ORVIK_SHIPPED_DATA_DIR) / "PrzegrodyTypowe" / "BASTERIN";
    for (const Sciana& s : {Sciana{"S10.okt", "Mur z betonu komórkowego 600 kg/m3 na zaprawie klejącej", "0,21", "0,738"},
                            Sciana{"S11.okt", "Mur z betonu komórkowego 600 kg/m3 na zaprawie cementowo-wapiennej", "0,30", "0,987"}}) {
        SCOPED_TRACE(s.plik);
        Form2->FormActivate();
        ASSERT_TRUE(Form2->WczytajProjektU(basterin / s.plik));
        EXPECT_EQ(Kontrolka(*Form2, velu2::EditNazwaPrzegrody)->Text().rfind("Ściana z betonu komórkowego 24 cm", 0), 0u);
        EXPECT_EQ(Kontrolka(*Form2, velu2::ComboBox2)->ItemIndex(), 9);
        EXPECT_EQ(Form2->liczbaWarstw, 3);
        const auto* warstwy = Kontrolka(*Form2, velu2::SG1);
        for (int w : {0, 2}) {
            EXPECT_EQ(warstwy->Cells(1, w), "Tynk cementowo-wapienny");
            EXPECT_EQ(warstwy->Cells(2, w), "0,82");
        }
        EXPECT_EQ(warstwy->Cells(3, 0), "0,015");
        EXPECT_EQ(warstwy->Cells(3, 2), "0,02");
        EXPECT_EQ(warstwy->Cells(1, 1), s.mur);
        EXPECT_EQ(warstwy->Cells(2, 1), s.lambda);
        EXPECT_EQ(warstwy->Cells(3, 1), "0,24");
        EXPECT_EQ(Kontrolka(*Form2, velu2::Label30)->Caption(), s.u);
        Form2->Show();
        Kontrolka(*Form2, velu2::BitBtn4)->UserClick();
        EXPECT_EQ(Kontrolka(*Form2, velu2::Label30)->Caption(), s.u);
        Form2->Hide();
    }
}

} // namespace
} // namespace orvik::test
