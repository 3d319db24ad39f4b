// The weather-station group of the main window as the user meets it: the list from Temp.dta,
// a chosen station's months in the grid, deleting and adding stations, the check of the grid and
// the degree days read from it.
#include "support/OknoTest.h"
#include "support/Watchdog.h"

#include "app/velu1_stacje.h"
#include "platform/base/Errors.h"
#include "platform/base/TypedFile.h"
#include "project/KatalogStacji.h"

#include <csignal>
#include <fstream>
#include <functional>
#include <limits>
#include <random>
#include <set>
#include <sys/resource.h>
#include <sys/stat.h>

namespace orvik::test {

using namespace velu1;
namespace {

namespace fs = std::filesystem;

using Nazwy = std::vector<std::string>;

// A station whose figures tell it from the others: te(m) = wyroznik + m/10, Ld(m) = 20 + wyroznik % 12.
TStacjaMeteo Stacja(const std::string& nazwa, int wyroznik)
{
    TStacjaMeteo s;
    s.nazwa = nazwa;
    for (int m = 0; m < 12; ++m) {
        // Within what a station can have, also in a catalogue of 128.
        s.temperatury[m] = static_cast<float>(wyroznik % 45 + m / 10.0);
        s.dniOgrzewania[m] = 20 + wyroznik % 12;
    }
    return s;
}

class StacjeOknaTest : public OknoTest {
protected:
    // Temp.dta holding these stations in this order, the n-th with the figures of Stacja(name, n).
    void ZapiszKatalog(const Nazwy& nazwy)
    {
        std::vector<RecordBuffer> rekordy;
        for (std::size_t i = 0; i < nazwy.size(); ++i) rekordy.push_back(Stacja(nazwy[i], int(i)).zakoduj());
        TypedFile(Plik(), TStacjaMeteo::RozmiarRekordu, KatalogStacji::MaksLiczbaStacji).replaceAll(rekordy);
    }

    fs::path Plik() const { return katalog / "Temp.dta"; }

    Nazwy NazwyWPliku() const
    {
        Nazwy nazwy;
        for (const RecordBuffer& r : TypedFile(Plik(), TStacjaMeteo::RozmiarRekordu, KatalogStacji::MaksLiczbaStacji).readAll())
            nazwy.push_back(TStacjaMeteo::odczytaj(r).nazwa);
        return nazwy;
    }

    static std::string Bajty(const TStacjaMeteo& stacja) { return Bajty(stacja.zakoduj()); }
    static std::string Bajty(const RecordBuffer& rekord) { return {rekord.bytes().begin(), rekord.bytes().end()}; }

    std::string Bajty() const
    {
        std::ifstream in(Plik(), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }

    // The main window shown on "Dane do obliczeń", where the user reaches the group.
    TForm1& Okno()
    {
        TForm1& okno = UtworzOknoGlowne();
        okno.Show();
        okno.PageControl1->SetActivePage(okno.TabSheet1);
        lista = okno.Lista(ComboBox2);
        siatka = okno.Siatka(StringGrid1);
        return okno;
    }

    Nazwy Elementy() const
    {
        Nazwy nazwy;
        for (int i = 0; i < lista->Items().Count(); ++i) nazwy.push_back(lista->Items()[i]);
        return nazwy;
    }

    std::string Wiersz(int wiersz) const
    {
        std::string tekst;
        for (int m = 0; m < 12; ++m) tekst += (m ? " " : "") + siatka->Cells(m, wiersz);
        return tekst;
    }

    // Fills the grid as the user types it: te(m) "-2,5" and Ld(m) "30" unless changed after.
    void WypelnijSiatke()
    {
        for (int m = 0; m < 12; ++m) {
            siatka->SetCells(m, 0, "-2,5");
            siatka->SetCells(m, 1, "30");
        }
    }

    TComboBox* lista = nullptr;
    TStringGrid* siatka = nullptr;
};

TEST_F(StacjeOknaTest, FirstStartCreatesAnEmptyCatalogueAndTheDeleteButtonSaysSo)
{
    TForm1& okno = Okno();
    ASSERT_TRUE(fs::exists(Plik()));
    EXPECT_EQ(fs::file_size(Plik()), 0u);
    EXPECT_EQ(lista->Items().Count(), 0);

    okno.Przycisk(BitBtn2)->UserClick();
    const auto shown = services.messages->takeShown();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].caption, "ORVIK - Usunąć");
    EXPECT_EQ(shown[0].text, "Baza stacji meteorologicznych jest pusta!");
    EXPECT_EQ(shown[0].icon, MsgIcon::Information);
}

// A second copy of the program changes Temp.dta after the list was read: picking "Kraków" shows
// Kraków's own months from where it stands now, deleting it deletes nothing, a record damaged
// meanwhile is not shown; each time the list is read again and the user told.
TEST_F(StacjeOknaTest, ACatalogueChangedUnderTheListIsReadAgainAndNoOtherRecordIsTaken)
{
    const auto zapisz = [this](const std::vector<TStacjaMeteo>& stacje) {
        std::vector<RecordBuffer> rekordy;
        for (const TStacjaMeteo& s : stacje) rekordy.push_back(s.zakoduj());
        TypedFile(Plik(), TStacjaMeteo::RozmiarRekordu, KatalogStacji::MaksLiczbaStacji).replaceAll(rekordy);
    };
    const TStacjaMeteo gdansk = Stacja("Gdańsk", 0), krakow = Stacja("Kraków", 1), lodz = Stacja("Łódź", 2);
    const std::string zmieniona = "Baza stacji meteorologicznych zmieniła się od wczytania listy stacji (na przykład "
                                  "zmieniła ją druga kopia programu). Lista została wczytana ponownie.";
    zapisz({gdansk, krakow, lodz});
    TForm1& okno = Okno();
    services.messages->takeShown();

    zapisz({gdansk, Stacja("Katowice", 7), krakow, lodz});
    lista->UserChoose(1);
    auto shown = services.messages->takeShown();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text, zmieniona);
    EXPECT_EQ(shown[0].icon, MsgIcon::Warning);
    EXPECT_EQ(Elementy(), (Nazwy{"Gdańsk", "Katowice", "Kraków", "Łódź"}));
    EXPECT_EQ(lista->ItemIndex(), 2);
    EXPECT_EQ(Wiersz(0), "1,0 1,1 1,2 1,3 1,4 1,5 1,6 1,7 1,8 1,9 2,0 2,1");

    zapisz({gdansk, krakow, lodz});
    const std::string przed = Bajty();
    okno.Przycisk(BitBtn2)->UserClick(); // "Kraków", listed at 2, where Łódź stands now; answered Yes
    shown = services.messages->takeShown();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[1].text, zmieniona + " Żadna stacja nie została usunięta.");
    EXPECT_EQ(Bajty(), przed);
    EXPECT_EQ(Elementy(), (Nazwy{"Gdańsk", "Kraków", "Łódź"}));

    TStacjaMeteo uszkodzony = krakow;
    uszkodzony.temperatury[0] = -3.4e38f;
    zapisz({gdansk, uszkodzony, lodz});
    lista->UserChoose(1);
    shown = services.messages->takeShown();
    ASSERT_EQ(shown.size(), 2u); // the damaged record, the list read again
    EXPECT_NE(shown[0].text.find("Pominięte rekordy: 1."), std::string::npos) << shown[0].text;
    EXPECT_EQ(shown[1].text, zmieniona);
    EXPECT_EQ(Elementy(), (Nazwy{"Gdańsk", "Łódź"}));
    EXPECT_EQ(Wiersz(0), "           ");
    EXPECT_EQ(Wiersz(1), "           ");
}

TEST_F(StacjeOknaTest, ATrailingPartialRecordIsReportedAtStartAndDroppedByTheNextRewrite)
{
    ZapiszKatalog({"Gdańsk", "Kraków"});
    std::ofstream(Plik(), std::ios::binary | std::ios::app) << std::string(50, 'x');
    TForm1& okno = Okno();
    const auto shown = services.messages->takeShown();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_NE(shown[0].text.find("jest uszkodzony. Pominięte rekordy: 1."), std::string::npos);
    EXPECT_EQ(Elementy(), (Nazwy{"Gdańsk", "Kraków"}));
    EXPECT_EQ(fs::file_size(Plik()), 2 * 164u + 50);

    lista->UserChoose(1);
    okno.Przycisk(BitBtn2)->UserClick(); // answered Yes, the default button
    EXPECT_EQ(fs::file_size(Plik()), 164u);
    EXPECT_EQ(NazwyWPliku(), (Nazwy{"Gdańsk"}));
}

// Whatever Temp.dta holds, the start neither hangs nor rewrites it: what cannot be read is told
// in Polish, damaged records are counted once, the good ones are listed.
TEST_F(StacjeOknaTest, ADamagedOrStrangeCatalogueIsReportedAndItsGoodStationsKept)
{
    const std::string a = Bajty(Stacja("Gdańsk", 1)), b = Bajty(Stacja("Kraków", 2));
    std::mt19937 losowe(20);
    std::string przypadkowe(3 * 164, '\0');
    for (char& bajt : przypadkowe) bajt = static_cast<char>(losowe());
    RecordBuffer nan = Stacja("Nan", 3).zakoduj();
    nan.putF32(68 + 4 * 5, std::numeric_limits<float>::quiet_NaN());
    RecordBuffer inf = Stacja("Inf", 4).zakoduj();
    inf.putF32(68, -std::numeric_limits<float>::infinity());
    RecordBuffer zimna = Stacja("Zimna", 5).zakoduj();
    zimna.putF32(68 + 4 * 2, -3.4e38f);
    RecordBuffer goraca = Stacja("Gorąca", 6).zakoduj();
    goraca.putF32(68 + 4 * 11, 50.01f);
    const std::string nieczytelny = "Nie można odczytać pliku \"" + Plik().string() + "\": to nie jest zwykły plik.";

    struct Przypadek {
        const char* opis;
        std::function<void()> przygotuj;
        std::string komunikat; // "" none
        Nazwy lista;
    };
    const std::vector<Przypadek> przypadki = {
        {"a FIFO", [&] { ASSERT_EQ(::mkfifo(Plik().c_str(), 0600), 0); }, nieczytelny, {}},
        {"a folder", [&] { fs::create_directories(Plik()); }, nieczytelny, {}},
        {"a link to /dev/zero", [&] { fs::create_symlink("/dev/zero", Plik()); }, nieczytelny, {}},
        {"0 bytes", [&] { Zapisz("Temp.dta", ""); }, "", {}},
        {"100 bytes", [&] { Zapisz("Temp.dta", std::string(100, 'x')); }, "Pominięte rekordy: 1.", {}},
        {"264 bytes", [&] { Zapisz("Temp.dta", a + std::string(100, 'x')); }, "Pominięte rekordy: 1.", {"Gdańsk"}},
        {"three random records", [&] { Zapisz("Temp.dta", a + przypadkowe + b); }, "Pominięte rekordy: 3.",
         {"Gdańsk", "Kraków"}},
        {"temperatures that are no numbers", [&] { Zapisz("Temp.dta", Bajty(nan) + a + Bajty(inf)); },
         "Pominięte rekordy: 2.", {"Gdańsk"}},
        {"temperatures no station can have", [&] { Zapisz("Temp.dta", Bajty(zimna) + b + Bajty(goraca)); },
         "Pominięte rekordy: 2.", {"Kraków"}},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.opis);
        fs::remove_all(Plik());
        p.przygotuj();
        const std::string przed = fs::is_regular_file(Plik()) ? Bajty() : "";
        // The reader answers at once, whatever stands there: no wait on a FIFO, no endless read.
        {
            const Watchdog watchdog(std::string("the stations read from ") + p.opis);
            try {
                KatalogStacji(Plik()).wczytaj();
            } catch (const EInOutError&) {
            }
            Okno();
        }

        const auto shown = services.messages->takeShown();
        if (p.komunikat.empty()) {
            EXPECT_TRUE(shown.empty());
        } else {
            ASSERT_EQ(shown.size(), 1u);
            EXPECT_NE(shown[0].text.find(p.komunikat), std::string::npos) << shown[0].text;
        }
        EXPECT_EQ(Elementy(), p.lista);
        if (fs::is_regular_file(Plik())) {
            EXPECT_EQ(Bajty(), przed);
        }
        // Every listed station shows figures, never "NAN".
        for (int i = 0; i < lista->Items().Count(); ++i) {
            lista->UserChoose(i);
            EXPECT_EQ(Wiersz(0).find("NAN"), std::string::npos);
        }
        Application->DestroyForms();
    }
}

// The shipped catalogue belongs to the installation: without it the program does not start; an
// empty user catalogue is filled from it, unless the user emptied it station by station.
TEST_F(StacjeOknaTest, TheShippedCatalogueIsPartOfTheInstallation)
{
    const fs::path wysylany = folder / "wysylane" / "Temp.dta";
    fs::remove(wysylany);
    TForm1& bezKatalogu = UtworzOknoGlowne();
    EXPECT_FALSE(bezKatalogu.Zainstalowany());
    const auto shown = services.messages->takeShown();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text, "Program nie został poprawnie zainstalowany na tym komputerze!");
    EXPECT_FALSE(fs::exists(Plik()));
    Application->DestroyForms();

    TypedFile(wysylany, TStacjaMeteo::RozmiarRekordu, KatalogStacji::MaksLiczbaStacji)
        .replaceAll({Stacja("Gdańsk", 1).zakoduj(), Stacja("Kraków", 2).zakoduj()});
    Zapisz("Temp.dta", "");
    TForm1& okno = Okno();
    EXPECT_EQ(Elementy(), (Nazwy{"Gdańsk", "Kraków"}));

    for (int i = 0; i < 2; ++i) {
        lista->UserChoose(0);
        okno.Przycisk(BitBtn2)->UserClick(); // answered Yes, the default button
    }
    ASSERT_EQ(fs::file_size(Plik()), 0u);
    services.messages->takeShown();
    Application->DestroyForms();
    Okno();
    EXPECT_EQ(Elementy(), Nazwy{});
    EXPECT_TRUE(services.messages->takeShown().empty());
}

TEST_F(StacjeOknaTest, ChoosingAStationShowsItsOwnRecordInAFileOfAnyOrder)
{
    // Written out of order on purpose: the list sorts, each item keeps its record.
    ZapiszKatalog({"Warszawa", "Białystok", "Łódź", "Kraków", "Gdańsk"});
    TForm1& okno = Okno();
    ASSERT_EQ(Elementy(), (Nazwy{"Białystok", "Gdańsk", "Kraków", "Łódź", "Warszawa"}));

    const std::vector<int> rekordWPliku = {1, 4, 3, 2, 0};
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(Elementy()[i]);
        lista->UserChoose(i);
        EXPECT_EQ(lista->Text(), Elementy()[i]);
        const int r = rekordWPliku[i];
        EXPECT_EQ(siatka->Cells(0, 0), std::to_string(r) + ",0");
        EXPECT_EQ(siatka->Cells(11, 0), std::to_string(r + 1) + ",1");
        EXPECT_EQ(siatka->Cells(5, 1), std::to_string(20 + r));
    }

    // Delete "Łódź", record 2: exactly that record goes, the others keep their order.
    lista->UserChoose(3);
    services.messages->queueAnswer(MsgResult::Yes);
    okno.Przycisk(BitBtn2)->UserClick();
    EXPECT_EQ(NazwyWPliku(), (Nazwy{"Warszawa", "Białystok", "Kraków", "Gdańsk"}));
    EXPECT_EQ(Elementy(), (Nazwy{"Białystok", "Gdańsk", "Kraków", "Warszawa"}));
    EXPECT_EQ(lista->ItemIndex(), -1);
    EXPECT_EQ(lista->Text(), "Łódź");
    EXPECT_EQ(siatka->Cells(0, 0), "2,0");

    // After the rewrite the records have moved: "Warszawa" is still record 0, "Gdańsk" now 3.
    lista->UserChoose(1);
    EXPECT_EQ(siatka->Cells(0, 1), "24");
    lista->UserChoose(3);
    EXPECT_EQ(siatka->Cells(0, 1), "20");
}

// A deleted station leaves the list, while its name and months stay shown: the project keeps
// the station it had. With no station chosen the button says which one to choose.
TEST_F(StacjeOknaTest, DeletingAStation)
{
    struct Przypadek {
        const char* opis;
        Nazwy plik;
        int wybrana;       // -1: no item chosen, the box showing `tekst`
        std::string tekst; // as an opened project writes it, or the user types it
        MsgResult odpowiedz;
        std::string komunikat; // "": the question is asked
        Nazwy plikPotem;
        std::string tekstPotem;
        std::string styczenPotem; // te of January in the grid afterwards
    };
    const std::string jak = "wybierz ją z listy stacji i naciśnij \"Usuń Stację\" jeszcze raz.";
    const std::vector<Przypadek> przypadki = {
        {"the only station", {"Jedyna"}, 0, "", MsgResult::Yes, "", {}, "Jedyna", "0,0"},
        {"position 2 of five", {"A", "B", "C", "D", "E"}, 2, "", MsgResult::Yes, "", {"A", "B", "D", "E"}, "C", "2,0"},
        {"answered No", {"A", "B", "C", "D", "E"}, 2, "", MsgResult::No, "", {"A", "B", "C", "D", "E"}, "C", "2,0"},
        {"a listed name shown, not chosen", {"A", "Bolesławiec", "C"}, -1, "BOLESŁAWIEC", MsgResult::Yes,
         "Aby usunąć stację \"Bolesławiec\", " + jak, {"A", "Bolesławiec", "C"}, "BOLESŁAWIEC", ""},
        {"a name not in the list", {"A", "B"}, -1, "Nowa", MsgResult::Yes,
         "Stacji \"Nowa\" nie ma w bazie stacji meteorologicznych. Aby usunąć inną stację, " + jak, {"A", "B"}, "Nowa", ""},
        {"no name", {"A", "B"}, -1, "", MsgResult::Yes, "Aby usunąć stację, " + jak, {"A", "B"}, "", ""},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.opis);
        ZapiszKatalog(p.plik);
        TForm1& okno = Okno();
        if (p.wybrana >= 0) lista->UserChoose(p.wybrana);
        else lista->SetText(p.tekst);
        const std::string styczen = siatka->Cells(0, 0);
        const std::string dni = Wiersz(1);
        if (p.komunikat.empty()) services.messages->queueAnswer(p.odpowiedz);
        okno.Przycisk(BitBtn2)->UserClick();

        const auto shown = services.messages->takeShown();
        ASSERT_EQ(shown.size(), 1u);
        if (p.komunikat.empty()) {
            EXPECT_EQ(shown[0].caption, "ORVIK - Usunąć?");
            EXPECT_EQ(shown[0].text, "Czy na pewno chcesz usunąć tę pozycję z listy?");
            EXPECT_EQ(shown[0].icon, MsgIcon::Question);
            EXPECT_EQ(shown[0].buttons, MsgButtons::YesNo);
        } else {
            EXPECT_EQ(shown[0].caption, "ORVIK - Usunąć");
            EXPECT_EQ(shown[0].text, p.komunikat);
            EXPECT_EQ(shown[0].icon, MsgIcon::Information);
        }
        EXPECT_EQ(NazwyWPliku(), p.plikPotem);
        EXPECT_EQ(fs::file_size(Plik()), 164u * p.plikPotem.size());
        EXPECT_EQ(Elementy(), p.plikPotem);
        EXPECT_EQ(lista->Text(), p.tekstPotem);
        EXPECT_EQ(siatka->Cells(0, 0), p.styczenPotem);
        EXPECT_EQ(siatka->Cells(0, 0), styczen);
        EXPECT_EQ(Wiersz(1), dni);
        if (p.odpowiedz == MsgResult::Yes && p.komunikat.empty()) {
            EXPECT_EQ(lista->ItemIndex(), -1);
        }
        Application->DestroyForms();
    }
}

// Correcting a station: deleted, its months corrected in the grid it left, added back under its
// name into its sorted place.
TEST_F(StacjeOknaTest, ADeletedStationComesBackWithCorrectedMonths)
{
    ZapiszKatalog({"A", "B", "C"});
    TForm1& okno = Okno();
    lista->UserChoose(1);
    services.messages->queueAnswer(MsgResult::Yes);
    okno.Przycisk(BitBtn2)->UserClick();
    ASSERT_EQ(NazwyWPliku(), (Nazwy{"A", "C"}));

    siatka->SetCells(0, 0, "-5,5");
    okno.Przycisk(BitBtn1)->UserClick();
    EXPECT_EQ(services.messages->takeShown().size(), 1u); // the question only
    EXPECT_EQ(NazwyWPliku(), (Nazwy{"A", "B", "C"}));
    EXPECT_EQ(lista->ItemIndex(), 1);
    const TStacjaMeteo b = KatalogStacji(Plik()).czytaj(1, "B").value();
    EXPECT_EQ(b.temperatury[0], -5.5f);
    EXPECT_EQ(b.temperatury[1], Stacja("B", 1).temperatury[1]);
    EXPECT_EQ(b.dniOgrzewania, Stacja("B", 1).dniOgrzewania);
}

TEST_F(StacjeOknaTest, AFailedDeletionLeavesTheCatalogueWholeAndIsReported)
{
    ZapiszKatalog({"A", "B", "C", "D", "E"});
    TForm1& okno = Okno();
    lista->UserChoose(2);
    const std::string przed = Bajty();

    // A file-size limit makes the rewrite fail half-way, as a full disk would, even for root.
    rlimit stary{};
    ::getrlimit(RLIMIT_FSIZE, &stary);
    rlimit maly = stary;
    maly.rlim_cur = 200;
    const auto staraObsluga = std::signal(SIGXFSZ, SIG_IGN);
    ::setrlimit(RLIMIT_FSIZE, &maly);
    okno.Przycisk(BitBtn2)->UserClick();
    ::setrlimit(RLIMIT_FSIZE, &stary);
    std::signal(SIGXFSZ, staraObsluga);

    const auto shown = services.messages->takeShown();
    ASSERT_EQ(shown.size(), 2u); // the question, then the error
    EXPECT_EQ(shown[1].icon, MsgIcon::Error);
    EXPECT_NE(shown[1].text.find("Temp.dta"), std::string::npos);
    EXPECT_EQ(Bajty(), przed);
    // No temporary file is left beside the catalogues.
    std::set<std::string> pliki;
    for (const auto& wpis : fs::directory_iterator(katalog)) pliki.insert(wpis.path().filename().string());
    EXPECT_EQ(pliki, (std::set<std::string>{"MatDoc.dta", "Temp.dta"}));
    EXPECT_EQ(Elementy(), (Nazwy{"A", "B", "C", "D", "E"}));
    EXPECT_EQ(lista->Text(), "C");
    EXPECT_EQ(siatka->Cells(0, 0), "2,0");
}

TEST_F(StacjeOknaTest, TheGridShowsTemperaturesWithOneDecimalAndDaysAsWholeNumbers)
{
    TStacjaMeteo s = Stacja("Próbna", 0);
    const std::vector<std::pair<float, const char*>> temperatury = {
        {-2.04f, "-2,0"}, {13.25f, "13,3"}, {0.0f, "0,0"}, {17.96f, "18,0"}, {-20.0f, "-20,0"}};
    for (std::size_t i = 0; i < temperatury.size(); ++i) s.temperatury[i] = temperatury[i].first;
    s.dniOgrzewania = {31, 28, 31, 30, 5, 0, 0, 0, 12, 31, 30, 31};
    TypedFile(Plik(), TStacjaMeteo::RozmiarRekordu, KatalogStacji::MaksLiczbaStacji).replaceAll({s.zakoduj()});
    Okno();
    lista->UserChoose(0);
    for (std::size_t i = 0; i < temperatury.size(); ++i)
        EXPECT_EQ(siatka->Cells(int(i), 0), temperatury[i].second) << temperatury[i].first;
    EXPECT_EQ(Wiersz(1), "31 28 31 30 5 0 0 0 12 31 30 31");
}

TEST_F(StacjeOknaTest, TheCheckOfTheStationData)
{
    struct Przypadek {
        const char* opis;
        std::string nazwa;
        std::vector<std::tuple<int, int, std::string>> komorki;  // col, row, text over the filled grid
        bool wynik;
        std::string caption, komunikat;
        int kolumna, wiersz;  // the current cell after a failure
    };
    const std::string blad = "ORVIK - Błąd";
    const std::vector<Przypadek> przypadki = {
        {"a typed name not in the catalogue", "Nowa", {{3, 0, "-2,5"}, {4, 0, "12"}}, true, "", "", 0, 0},
        {"no name", "", {}, false, "ORVIK - Stacja meteorologiczna", "Nie podałeś nazwy stacji meteorologicznej!", 0, 0},
        {"letters in a temperature", "Nowa", {{5, 0, "abc"}}, false, blad, "Podałeś błędną wartość temperatury!", 5, 0},
        {"an empty temperature", "Nowa", {{0, 0, ""}}, false, blad, "Podałeś błędną wartość temperatury!", 0, 0},
        {"a fraction of a day", "Nowa", {{7, 1, "20,5"}}, false, blad, "Podałeś błędną wartość liczby dni ogrzewania!", 7, 1},
        {"an empty day count", "Nowa", {{11, 1, ""}}, false, blad, "Podałeś błędną wartość liczby dni ogrzewania!", 11, 1},
        {"the coldest and warmest months a station can have", "Nowa", {{0, 0, "-50"}, {6, 0, "50,0"}}, true, "", "", 0, 0},
        {"a month colder than any inhabited place", "Nowa", {{1, 0, "-50,1"}}, false, blad,
         "Podałeś błędną wartość temperatury!", 1, 0},
        {"a month warmer than any inhabited place", "Nowa", {{8, 0, "1E3"}}, false, blad,
         "Podałeś błędną wartość temperatury!", 8, 0},
        {"temperatures are checked first", "Nowa", {{2, 1, "x"}, {9, 0, "x"}}, false, blad,
         "Podałeś błędną wartość temperatury!", 9, 0},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.opis);
        TForm1& okno = Okno();
        lista->UserType(p.nazwa);
        WypelnijSiatke();
        for (const auto& [kolumna, wiersz, tekst] : p.komorki) siatka->SetCells(kolumna, wiersz, tekst);
        lista->SetFocus();

        EXPECT_EQ(okno.Stacje().SprawdzDaneStacji(), p.wynik);
        const auto shown = services.messages->takeShown();
        if (p.wynik) {
            EXPECT_TRUE(shown.empty());
            EXPECT_EQ(okno.ActiveControl(), lista);
        } else {
            ASSERT_EQ(shown.size(), 1u);
            EXPECT_EQ(shown[0].caption, p.caption);
            EXPECT_EQ(shown[0].text, p.komunikat);
            EXPECT_EQ(shown[0].icon, MsgIcon::Warning);
        }
        if (!p.wynik && !p.nazwa.empty()) {
            EXPECT_EQ(okno.ActiveControl(), siatka);
            EXPECT_EQ(siatka->Col(), p.kolumna);
            EXPECT_EQ(siatka->Row(), p.wiersz);
        }
        Application->DestroyForms();
    }
}

TEST_F(StacjeOknaTest, AddingAStation)
{
    struct Przypadek {
        const char* opis;
        Nazwy plik;
        std::string nazwa;
        std::string dniStycznia;  // "20,5" fails the check
        std::string komunikat;     // "" adds
        Nazwy plikPotem;
        int indeksPotem;
    };
    Nazwy pelny;
    for (int i = 0; i < 128; ++i) pelny.push_back("S" + std::to_string(1000 + i));
    const std::string dluga(80, 'x');
    const std::vector<Przypadek> przypadki = {
        {"into its sorted place", {"Białystok", "Kraków"}, "Gdańsk", "31", "", {"Białystok", "Gdańsk", "Kraków"}, 1},
        {"the first into an empty catalogue", {}, "Łódź", "31", "", {"Łódź"}, 0},
        {"a name of 67 characters", {"A"}, std::string(67, 'x'), "31", "", {"A", std::string(67, 'x')}, 1},
        {"a longer name", {"A"}, dluga, "31", "Nazwa stacji meteorologicznej może mieć najwyżej 67 znaków!", {"A"}, -1},
        {"a name of blanks", {"A"}, "   ", "31", "Nie podałeś nazwy stacji meteorologicznej!", {"A"}, -1},
        {"a name cp1250 cannot hold", {"A"}, "Zürich ☃", "31",
         "Nazwa stacji meteorologicznej zawiera znaki, których nie można zapisać w bazie stacji!", {"A"}, -1},
        {"a name already there, in other case", {"Białystok", "Kraków"}, "KRAKÓW", "31",
         "Stacja \"KRAKÓW\" jest już w bazie stacji meteorologicznych!", {"Białystok", "Kraków"}, -1},
        {"a 129th station", pelny, "Nowa", "31",
         "Baza stacji meteorologicznych jest pełna! Można w niej zapisać najwyżej 128 stacji.", pelny, -1},
        {"a grid that fails the check", {"A"}, "Nowa", "20,5", "Podałeś błędną wartość liczby dni ogrzewania!", {"A"}, -1},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.opis);
        ZapiszKatalog(p.plik);
        TForm1& okno = Okno();
        lista->UserType(p.nazwa);
        WypelnijSiatke();
        siatka->SetCells(0, 0, "-2,04");
        siatka->SetCells(0, 1, p.dniStycznia);
        siatka->SetCells(11, 0, "1,25");
        okno.Przycisk(BitBtn1)->UserClick();

        const auto shown = services.messages->takeShown();
        EXPECT_EQ(NazwyWPliku(), p.plikPotem);
        EXPECT_EQ(Elementy(), p.plikPotem);
        if (p.komunikat.empty()) {
            EXPECT_TRUE(shown.empty());
            EXPECT_EQ(lista->ItemIndex(), p.indeksPotem);
            EXPECT_EQ(lista->Text(), p.plikPotem[p.indeksPotem]);
            // The record holds what was typed; the grid shows it as the catalogue shows it.
            const TStacjaMeteo zapisana = KatalogStacji(Plik()).czytaj(p.indeksPotem, p.plikPotem[p.indeksPotem]).value();
            EXPECT_EQ(zapisana.temperatury[0], -2.04f);
            EXPECT_EQ(zapisana.temperatury[11], 1.25f);
            EXPECT_EQ(zapisana.temperatury[5], -2.5f);
            EXPECT_EQ(zapisana.dniOgrzewania[0], 31);
            EXPECT_EQ(Wiersz(0), "-2,0 -2,5 -2,5 -2,5 -2,5 -2,5 -2,5 -2,5 -2,5 -2,5 -2,5 1,3");
        } else {
            ASSERT_EQ(shown.size(), 1u);
            EXPECT_EQ(shown[0].text, p.komunikat);
            EXPECT_EQ(shown[0].icon, MsgIcon::Warning);
            EXPECT_EQ(lista->ItemIndex(), -1);
            EXPECT_EQ(lista->Text(), p.nazwa);
        }
        Application->DestroyForms();
    }
}

TEST_F(StacjeOknaTest, AnAddedStationIsChosenByItsOwnRecordInAnUnsortedFile)
{
    ZapiszKatalog({"Warszawa", "Białystok"});
    TForm1& okno = Okno();
    lista->UserType("Gdańsk");
    WypelnijSiatke();
    siatka->SetCells(3, 1, "7");
    okno.Przycisk(BitBtn1)->UserClick();
    EXPECT_TRUE(services.messages->takeShown().empty());
    // Inserted before the first record that sorts after it, whatever the file's order.
    EXPECT_EQ(NazwyWPliku(), (Nazwy{"Gdańsk", "Warszawa", "Białystok"}));
    EXPECT_EQ(lista->ItemIndex(), 1);
    EXPECT_EQ(siatka->Cells(3, 1), "7");
    lista->UserChoose(2);
    EXPECT_EQ(siatka->Cells(3, 1), "20");
}

// The grid shows what was stored (one decimal) after an addition, and the district-heating price
// follows the grid as shown, not as typed.
TEST_F(StacjeOknaTest, AnAddedStationRepricesDistrictHeating)
{
    TForm1& okno = Okno();
    lista->UserType("Gdańsk");
    WypelnijSiatke();
    okno.Lista(ComboBox1)->UserChoose(2);
    for (const auto& [pole, tekst] : {std::pair{Edit89, "10000"}, {Edit90, "0"}, {Edit91, "30"}, {Edit92, "2000"}})
        okno.Edyta(pole)->UserType(tekst);
    okno.Edyta(Edit93)->UserType("5");
    const std::string przedDodaniem = okno.Edyta(Edit96)->Text();
    siatka->SetCells(0, 0, "-1,04");
    okno.Przycisk(BitBtn1)->UserClick();
    EXPECT_EQ(siatka->Cells(0, 0), "-1,0");
    EXPECT_NE(okno.Edyta(Edit96)->Text(), "");
    EXPECT_NE(okno.Edyta(Edit96)->Text(), przedDodaniem);
}

TEST_F(StacjeOknaTest, DegreeDaysAreReadFromTheGrid)
{
    TForm1& okno = Okno();
    auto siatkaZ = [this](const std::string& te, const std::string& ld) {
        for (int m = 0; m < 12; ++m) {
            siatka->SetCells(m, 0, te);
            siatka->SetCells(m, 1, ld);
        }
    };
    siatkaZ("-2,5", "0");
    EXPECT_EQ(okno.Stacje().ObliczStopniodni(20), 0.0f);
    EXPECT_EQ(okno.Stacje().ObliczStopniodniZProgiem(20, 8), 0.0f);
    EXPECT_EQ(okno.Stacje().ObliczDniOgrzewania(), 0);

    siatka->SetCells(0, 1, "30"); // January only
    EXPECT_FLOAT_EQ(okno.Stacje().ObliczStopniodni(20), 675.0f);
    EXPECT_EQ(okno.Stacje().ObliczDniOgrzewania(), 30);

    siatkaZ("0", "0");
    siatka->SetCells(2, 0, "5");
    siatka->SetCells(2, 1, "30");
    siatka->SetCells(9, 0, "9");
    siatka->SetCells(9, 1, "30");
    EXPECT_FLOAT_EQ(okno.Stacje().ObliczStopniodniZProgiem(20, 8), 12 * 30 + 11 * 30);
    EXPECT_FLOAT_EQ(okno.Stacje().ObliczStopniodni(20), 15 * 30 + 11 * 30);

    siatka->SetCells(6, 0, "25");
    siatka->SetCells(6, 1, "10");
    EXPECT_FLOAT_EQ(okno.Stacje().ObliczStopniodni(20), 15 * 30 + 11 * 30 - 50);

    siatka->SetCells(2, 1, "30,5");
    EXPECT_FLOAT_EQ(okno.Stacje().ObliczStopniodni(20), 15 * 30.5f + 11 * 30 - 50);
    EXPECT_THROW(okno.Stacje().ObliczDniOgrzewania(), EConvertError);
}

} // namespace
} // namespace orvik::test
