#include "auxiliary/ProjektF.h"

#include "auxiliary/WynikiPowierzchni.h"
#include "platform/base/Cp1250.h"

#include "PomocTestow.h"

#include <fstream>
#include <random>
#include <set>
#include <sstream>

using namespace orvik;
using Strings = std::vector<std::string>;
namespace fs = std::filesystem;

namespace {

const std::string Odczytany = "ORVIK - odczyt projektu | Projekt został pomyślnie odczytany z pliku.";
const std::string NieOdczytany = "ORVIK - odczyt projektu | Próba odczytania projektu z pliku zakończyła się niepowodzeniem.";
const std::string BladSciany = "ORVIK - Błąd | Błędna wartość w polu wysokość lub szerokość.";
const std::string BladOtworu = "ORVIK - Błąd | Błędna wartość w polu wysokość, szerokość lub ilość.";

std::string Linie(const Strings& linie, const std::string& koniec = "\r\n")
{
    std::string tekst;
    for (const auto& l : linie) tekst += l + koniec;
    return tekst;
}

// One wall as it stands in a file, with its openings' lines.
Strings Sciana(int i, const std::string& h, const std::vector<Strings>& otwory = {})
{
    Strings linie = {"<sciana " + std::to_string(i) + ">", "A", h, "10", "S", std::to_string(otwory.size()), "<otwory>"};
    for (std::size_t j = 0; j < otwory.size(); ++j) {
        linie.push_back("<otwor " + std::to_string(j + 1) + ">");
        linie.insert(linie.end(), otwory[j].begin(), otwory[j].end());
        linie.push_back("</otwor " + std::to_string(j + 1) + ">");
    }
    linie.insert(linie.end(), {"</otwory>", "</sciana " + std::to_string(i) + ">"});
    return linie;
}

Strings Plik(const std::vector<Strings>& sciany, const Strings& typy = {"0", "<typy otworow>", "</typy otworow>"})
{
    Strings linie = {"<ORVIK F>", std::to_string(sciany.size()), "<sciany>"};
    for (const auto& s : sciany) linie.insert(linie.end(), s.begin(), s.end());
    linie.push_back("</sciany>");
    linie.insert(linie.end(), typy.begin(), typy.end());
    linie.push_back("</ORVIK F>");
    return linie;
}

const Strings Okno = {"O1", "1,5", "1,20000004768372", "3", "FALSE", "1,30", "0,64"};

class ProjektFTest : public PlikiTest {
protected:
    bool Wczytaj(const std::string& tekst)
    {
        model = TKontroler();
        typyScian.clear();
        return WczytajTekstProjektuF(tekst, model, typyScian);
    }

    // A calculation with every kind of value: two walls, windows and a door, Polish letters.
    void Przyklad(TKontroler& m)
    {
        m.DodajSciane("Ściana zew", "2,7", "10", "S");
        m.DodajSciane("B", "2,5", "-4", "");
        SprawdzTypOtworu(m, "Okno duże", "1,5", "1,2");
        m.DodajOtwor(0, "Okno duże", "1,5", "1,2", "3", false, "1,3", "0,64");
        SprawdzTypOtworu(m, "D1", "2", "0,9");
        m.DodajOtwor(0, "D1", "2", "0,9", "1", true, "2,6", "0,001");
        m.DodajOtwor(1, "Okno duże", "1,5", "1,2", "-2", false, "abc", "");
    }

    TKontroler model;
    Strings typyScian;
};

TEST_F(ProjektFTest, AnEmptyCalculationIsEightLines)
{
    EXPECT_EQ(TekstProjektuF(TKontroler()),
              "<ORVIK F>\r\n0\r\n<sciany>\r\n</sciany>\r\n0\r\n<typy otworow>\r\n</typy otworow>\r\n</ORVIK F>\r\n");
}

TEST_F(ProjektFTest, TheLayoutIsTaggedLinesInCp1250)
{
    TKontroler m;
    Przyklad(m);
    const Strings oczekiwane = {
        "<ORVIK F>", "2", "<sciany>",
        "<sciana 1>", "Ściana zew", "2,70000004768372", "10", "S", "2", "<otwory>",
        "<otwor 1>", "Okno duże", "1,5", "1,20000004768372", "3", "FALSE", "1,30", "0,64", "</otwor 1>",
        "<otwor 2>", "D1", "2", "0,899999976158142", "1", "TRUE", "2,60", "0,00", "</otwor 2>",
        "</otwory>", "</sciana 1>",
        "<sciana 2>", "B", "2,5", "-4", "", "1", "<otwory>",
        "<otwor 1>", "Okno duże", "1,5", "1,20000004768372", "-2", "FALSE", "abc", "", "</otwor 1>",
        "</otwory>", "</sciana 2>",
        "</sciany>", "2", "<typy otworow>",
        "<typ otworu 1>", "Okno duże", "1,5", "1,20000004768372", "</typ otworu 1>",
        "<typ otworu 2>", "D1", "2", "0,899999976158142", "</typ otworu 2>",
        "</typy otworow>", "</ORVIK F>"};
    EXPECT_EQ(TekstProjektuF(m), Utf8ToCp1250(Linie(oczekiwane)));
}

TEST_F(ProjektFTest, SavingAndOpeningGivesTheSameModelAndTables)
{
    TKontroler m;
    Przyklad(m);
    const fs::path plik = folder / "projekt.okf";
    ASSERT_TRUE(ZapiszProjektF(plik, m));
    EXPECT_EQ(pokazane(), Strings{"ORVIK - zapis projektu | Projekt został pomyślnie zapisany do pliku."});

    ASSERT_TRUE(WczytajProjektF(plik, model, typyScian));
    EXPECT_EQ(pokazane(), Strings{Odczytany});
    EXPECT_EQ(typyScian, (Strings{"Ściana zew", "B"}));
    EXPECT_EQ(TekstProjektuF(model), TekstProjektuF(m));
    EXPECT_EQ(model.Sciana(0).wysokosc, 2.7f);
    EXPECT_EQ(model.Otwor(0, 1).szerokosc, 0.9f);

    const TWynikiPowierzchni przed = ObliczWyniki(m), po = ObliczWyniki(model);
    for (auto tabela : {&TWynikiPowierzchni::sciany, &TWynikiPowierzchni::okna, &TWynikiPowierzchni::drzwi,
                        &TWynikiPowierzchni::oknaWgOrientacji, &TWynikiPowierzchni::drzwiWgOrientacji})
        for (int w = 0; w < 3; ++w)
            for (int k = 0; k < (przed.*tabela).ColCount(); ++k)
                EXPECT_EQ((po.*tabela).Cells(k, w), (przed.*tabela).Cells(k, w));
}

TEST_F(ProjektFTest, FailuresSaySoAndLeaveWhatWasThere)
{
    TKontroler m;
    EXPECT_FALSE(ZapiszProjektF(folder / "brak" / "projekt.okf", m));
    EXPECT_EQ(pokazane(), Strings{"ORVIK - zapis projektu | Próba zapisania projektu do pliku zakończyła się niepowodzeniem."});

    fs::create_directory(folder / "zajety");
    EXPECT_FALSE(ZapiszProjektF(folder / "zajety", m)); // a folder is no file to replace
    EXPECT_TRUE(fs::is_directory(folder / "zajety"));
    EXPECT_FALSE(WczytajProjektF(folder / "zajety", model, typyScian));
    EXPECT_FALSE(WczytajProjektF(folder / "brak.okf", model, typyScian));
    const Strings shown = pokazane();
    EXPECT_EQ(Strings(shown.end() - 2, shown.end()), Strings(2, NieOdczytany));
}

TEST_F(ProjektFTest, ReadingGoesByLinePositionWhateverTheTagsSay)
{
    Strings linie = Plik({Sciana(1, "3", {Okno, {"D1", "2", "1", "1", "true", "", ""}})});
    for (auto& l : linie)
        if (!l.empty() && l[0] == '<') l = "<cokolwiek>";
    ASSERT_TRUE(Wczytaj(Linie(linie, "\n"))); // LF alone ends lines too
    ASSERT_EQ(model.LiczbaOtworow(0), 2);
    EXPECT_EQ(model.Otwor(0, 0).szerokosc, 1.2f);
    EXPECT_FALSE(model.Otwor(0, 1).drzwi); // only "TRUE" makes a door
    EXPECT_EQ(pokazane(), Strings{Odczytany});
}

TEST_F(ProjektFTest, ASkippedWallTakesOnlyItsOwnOpeningsWithIt)
{
    ASSERT_TRUE(Wczytaj(Linie(Plik({Sciana(1, "3", {Okno}), Sciana(2, "x", {Okno, Okno}), Sciana(3, "3", {Okno})}))));
    EXPECT_EQ(pokazane(), (Strings{BladSciany, Odczytany}));
    ASSERT_EQ(model.LiczbaScian(), 2);
    EXPECT_EQ(model.LiczbaOtworow(0), 1);
    EXPECT_EQ(model.LiczbaOtworow(1), 1);
    EXPECT_EQ(typyScian, (Strings{"A", "A", "A"}));
}

TEST_F(ProjektFTest, BadOpeningsAndTypesAreSkippedWithTheirMessages)
{
    const Strings typy = {"3", "<typy otworow>",
                          "<typ otworu 1>", "O1", "1,5", "1,2", "</typ otworu 1>",
                          "<typ otworu 2>", "O1", "1,5", "1,3", "</typ otworu 2>",
                          "<typ otworu 3>", "O2", "1,5", "x", "</typ otworu 3>", "</typy otworow>"};
    ASSERT_TRUE(Wczytaj(Linie(Plik({Sciana(1, "3", {{"O9", "1", "1", "2,5", "FALSE", "", ""}, Okno})}, typy))));
    EXPECT_EQ(pokazane(), (Strings{BladOtworu, "ORVIK - Akcja anulowana | Istniejący typ okien/drzwi o podanej nazwie różni się wymiarami.",
                                   BladOtworu, Odczytany}));
    EXPECT_EQ(model.LiczbaOtworow(0), 1);
    EXPECT_EQ(model.LiczbaTypowOtworow(), 1); // an opening's type may be missing from the list
}

TEST_F(ProjektFTest, AFileThatEndsEarlyKeepsWhatItHolds)
{
    const Strings pelny = Plik({Sciana(1, "3", {Okno}), Sciana(2, "4")});
    const auto doLinii = [&](std::string_view ostatnia) {
        const auto koniec = std::find(pelny.begin(), pelny.end(), ostatnia);
        return Linie(Strings(pelny.begin(), koniec + 1));
    };
    ASSERT_TRUE(Wczytaj(doLinii("</sciany>")));
    EXPECT_EQ(model.LiczbaScian(), 2);
    EXPECT_EQ(pokazane(), Strings{Odczytany});

    // Stopping inside the second wall: that wall's one message, then success.
    ASSERT_TRUE(Wczytaj(doLinii("<sciana 2>")));
    EXPECT_EQ(model.LiczbaScian(), 1);
    EXPECT_EQ(pokazane(), (Strings{BladSciany, Odczytany}));

    ASSERT_TRUE(Wczytaj(""));
    EXPECT_EQ(pokazane(), Strings{Odczytany});
}

TEST_F(ProjektFTest, CountsAreBoundedByTheFile)
{
    Strings ogromny = {"<ORVIK F>", "2000000000", "<sciany>"};
    const Strings sciana = Sciana(1, "3");
    ogromny.insert(ogromny.end(), sciana.begin(), sciana.end());
    ASSERT_TRUE(Wczytaj(Linie(ogromny)));
    EXPECT_EQ(pokazane(), Strings{Odczytany});
    EXPECT_EQ(model.LiczbaScian(), 1);

    // A negative count reads as none: the next lines are the ones after the empty section.
    Strings ujemny = Plik({}, {"-5", "<typy otworow>", "</typy otworow>"});
    ujemny[1] = "  -1  ";
    ASSERT_TRUE(Wczytaj(Linie(ujemny)));
    EXPECT_EQ(pokazane(), Strings{Odczytany});

    // A count that is no integer ends the reading; what came before stays.
    Strings zly = Plik({Sciana(1, "3", {Okno}), Sciana(2, "3")});
    zly[std::find(zly.begin(), zly.end(), "<sciana 2>") - zly.begin() + 5] = "1x";
    EXPECT_FALSE(Wczytaj(Linie(zly)));
    EXPECT_EQ(pokazane(), Strings{NieOdczytany});
    EXPECT_EQ(model.LiczbaScian(), 2);
    EXPECT_EQ(model.LiczbaOtworow(0), 1);
}

TEST_F(ProjektFTest, LargeFilesOpenCompletely)
{
    TKontroler m;
    for (int i = 0; i < 150; ++i) m.DodajSciane("S" + std::to_string(i), "3", "10", orientacje[i % 9]);
    for (int j = 0; j < 60; ++j) m.DodajOtwor(7, "O", "1", "1", "1", j % 2, "", "");
    ASSERT_TRUE(Wczytaj(TekstProjektuF(m)));
    EXPECT_EQ(model.LiczbaScian(), 150);
    EXPECT_EQ(model.LiczbaOtworow(7), 60);
    EXPECT_EQ(model.Sciana(149).typ, "S149");
}

// Damaged files: each read ends with the program's own messages only (CTest's timeout ends a hang).
TEST_F(ProjektFTest, DamagedFilesNeverBreakTheReader)
{
    TKontroler m;
    Przyklad(m);
    std::vector<std::string> linie;
    {
        std::istringstream in(TekstProjektuF(m));
        for (std::string l; std::getline(in, l);) linie.push_back(l + "\n");
    }
    const std::set<std::string> znane = {Odczytany, NieOdczytany, BladSciany, BladOtworu,
                                         "ORVIK - Akcja anulowana | Istniejący typ okien/drzwi o podanej nazwie różni się wymiarami."};
    std::mt19937 los(30);
    for (int proba = 0; proba < 400; ++proba) {
        std::vector<std::string> zmienione = linie;
        for (int zmiana = 0, ile = 1 + int(los() % 4); zmiana < ile && !zmienione.empty(); ++zmiana) {
            const std::size_t i = los() % zmienione.size();
            switch (los() % 6) {
            case 0: zmienione.erase(zmienione.begin() + i); break;
            case 1: zmienione.insert(zmienione.begin() + i, zmienione[i]); break;
            case 2: zmienione[i] = "2147483647\r\n"; break;
            case 3: zmienione[i] = "-2147483648\r\n"; break;
            case 4: {
                std::string smieci(1 + los() % 40, '\0');
                for (char& c : smieci) c = char(los());
                zmienione[i] = smieci;
                break;
            }
            default: zmienione[i].erase(std::remove(zmienione[i].begin(), zmienione[i].end(), '\r'), zmienione[i].end());
            }
        }
        std::string tekst;
        for (const auto& l : zmienione) tekst += l;
        Wczytaj(tekst);
        for (const std::string& k : pokazane()) EXPECT_TRUE(znane.count(k)) << k;
    }
}

} // namespace
