#include "auxiliary/dane/ProjektF.h"
#include "platform/base/Zakresy.h"

#include "auxiliary/dane/WynikiPowierzchni.h"
#include "platform/base/Cp1250.h"
#include "platform/base/Numbers.h"

#include "PomocTestow.h"
#include "support/Watchdog.h"

#include <array>
#include <chrono>
#include <cmath>
#include <fstream>
#include <iterator>
#include <random>
#include <sstream>

using namespace orvik;
using Strings = std::vector<std::string>;
namespace fs = std::filesystem;

namespace {

const std::string Odczytany = "ORVIK - odczyt projektu | Projekt został pomyślnie odczytany z pliku.";
const std::string NieOdczytany = "ORVIK - odczyt projektu | Próba odczytania projektu z pliku zakończyła się niepowodzeniem.";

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
        m.DodajSciane("B", "2,5", "4", "");
        SprawdzTypOtworu(m, "Okno duże", "1,5", "1,2");
        m.DodajOtwor(0, "Okno duże", "1,5", "1,2", "3", false, "1,3", "0,64");
        SprawdzTypOtworu(m, "D1", "2", "0,9");
        m.DodajOtwor(0, "D1", "2", "0,9", "1", true, "2,6", "0,001");
        m.DodajOtwor(1, "Okno duże", "1,5", "1,2", "2", false, "", "");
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
        "<sciana 2>", "B", "2,5", "4", "", "1", "<otwory>",
        "<otwor 1>", "Okno duże", "1,5", "1,20000004768372", "2", "FALSE", "", "", "</otwor 1>",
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

// A value the window would refuse if it were typed makes the whole file damaged: one message,
// never a success, and the caller keeps what it had.
TEST_F(ProjektFTest, AValueTheWindowWouldRefuseMakesTheFileDamaged)
{
    const Strings dobryTyp = {"<typ otworu 1>", "O1", "1,5", "1,2", "</typ otworu 1>"};
    const auto zTypami = [&](const Strings& drugi) {
        Strings typy = {"2", "<typy otworow>"};
        typy.insert(typy.end(), dobryTyp.begin(), dobryTyp.end());
        typy.insert(typy.end(), drugi.begin(), drugi.end());
        typy.push_back("</typy otworow>");
        return Plik({Sciana(1, "3", {Okno})}, typy);
    };
    const auto zOknem = [&](std::size_t pole, const std::string& wartosc) {
        Strings okno = Okno;
        okno[pole] = wartosc;
        return Plik({Sciana(1, "3", {okno})});
    };
    Strings orientacja = Plik({Sciana(1, "3")});
    orientacja[7] = "SSW";
    const Strings dwieSciany = Plik({Sciana(1, "3"), Sciana(2, "4")});
    const struct {
        const char* opis;
        Strings linie;
    } przypadki[] = {
        {"a wall height that is no number", Plik({Sciana(1, "3", {Okno}), Sciana(2, "x", {Okno})})},
        {"a wall height of 1e20", Plik({Sciana(1, "1E20")})},
        {"a wall height beyond 32 bits", Plik({Sciana(1, "1E39")})},
        {"an orientation not in the list", orientacja},
        {"an opening width beyond 32 bits", zOknem(2, "1E39")},
        {"an opening count of 2,5", zOknem(3, "2,5")},
        {"an opening count beyond 32 bits", zOknem(3, "3000000000")},
        {"a type width beyond 32 bits", zTypami({"<typ otworu 2>", "O2", "1,5", "1E39", "</typ otworu 2>"})},
        {"a type height that is no number", zTypami({"<typ otworu 2>", "O2", "x", "1", "</typ otworu 2>"})},
        {"a type named twice with other dimensions", zTypami({"<typ otworu 2>", "O1", "1,5", "1,3", "</typ otworu 2>"})},
        {"a file that stops inside a wall", Strings(dwieSciany.begin(), dwieSciany.begin() + 14)},
        // Values no building has, as typing refuses them.
        {"a negative wall height", Plik({Sciana(1, "-1")})},
        {"a wall height of 0", Plik({Sciana(1, "0")})},
        {"a wall height beyond 10 km", Plik({Sciana(1, "10001")})},
        {"a negative opening width", zOknem(2, "-2")},
        {"an opening count of -1", zOknem(3, "-1")},
        {"an opening count of 0", zOknem(3, "0")},
        {"a negative type height", zTypami({"<typ otworu 2>", "O2", "-1", "1", "</typ otworu 2>"})},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        EXPECT_FALSE(Wczytaj(Linie(p.linie)));
        EXPECT_EQ(pokazane(), Strings{NieOdczytany});
    }
    // The same kinds of value within what the window takes open, and U and TR of any text, as
    // the window keeps them.
    ASSERT_TRUE(Wczytaj(Linie(Plik({Sciana(1, "10000", {Okno}), Sciana(2, "0,01")}))));
    EXPECT_EQ(pokazane(), Strings{Odczytany});
    EXPECT_EQ(model.Sciana(0).wysokosc, 10000.0f);
    Strings tekstyUTR = Okno;
    tekstyUTR[5] = "brak";
    tekstyUTR[6] = "1,50";
    ASSERT_TRUE(Wczytaj(Linie(Plik({Sciana(1, "3", {tekstyUTR})}))));
    EXPECT_EQ(pokazane(), Strings{Odczytany});
    EXPECT_EQ(model.Otwor(0, 0).u, "brak");
    EXPECT_EQ(model.Otwor(0, 0).tr, "1,50");
}

// Whatever the calculator holds, its file opens again with it: U and TR of any text, the extreme
// dimensions and counts the fields take, empty and Polish names, every orientation.
TEST_F(ProjektFTest, EveryCalculationTheCalculatorHoldsOpensAgainAsSaved)
{
    const Strings teksty = {"brak", "", "-5", "1E39", "abc", "0,001", "99", "1.3", "żółć", "TRUE"};
    const Strings wymiary = {"0,00001", "10000", "2,7", "0,1"};
    const Strings ilosci = {"1", "1000000", "7"};
    std::mt19937 los(60);
    const auto z = [&](const Strings& lista) { return lista[los() % lista.size()]; };
    for (int proba = 0; proba < 40; ++proba) {
        SCOPED_TRACE(proba);
        TKontroler m;
        std::vector<std::array<std::string, 3>> typy;
        for (int k = 0; k < 3; ++k) typy.push_back({"T" + std::to_string(k) + z(teksty), z(wymiary), z(wymiary)});
        for (int i = 0, sciany = 1 + int(los() % 5); i < sciany; ++i) {
            ASSERT_TRUE(m.DodajSciane(z(teksty), z(wymiary), z(wymiary), orientacje[los() % orientacje.size()]));
            for (int j = 0, otwory = int(los() % 4); j < otwory; ++j) {
                const auto& [typ, h, b] = typy[los() % typy.size()];
                ASSERT_TRUE(SprawdzTypOtworu(m, typ, h, b));
                ASSERT_TRUE(m.DodajOtwor(i, typ, h, b, z(ilosci), los() % 2, z(teksty), z(teksty)));
            }
        }
        ASSERT_TRUE(Wczytaj(TekstProjektuF(m)));
        EXPECT_EQ(pokazane(), Strings{Odczytany});
        EXPECT_EQ(TekstProjektuF(model), TekstProjektuF(m));
    }
}

// Every line end a text file may have: CR LF, LF, or a CR alone.
TEST_F(ProjektFTest, EachKindOfLineEndReadsTheSameCalculation)
{
    TKontroler m;
    Przyklad(m);
    const std::string crlf = TekstProjektuF(m);
    for (const std::string koniec : {"\n", "\r"}) {
        std::string tekst;
        for (std::size_t i = 0; i < crlf.size(); ++i) {
            if (crlf.compare(i, 2, "\r\n") == 0) {
                tekst += koniec;
                ++i;
            } else {
                tekst += crlf[i];
            }
        }
        ASSERT_TRUE(Wczytaj(tekst));
        EXPECT_EQ(TekstProjektuF(model), crlf);
        EXPECT_EQ(pokazane(), Strings{Odczytany});
    }
}

// A damaged text line never brings a control character into a name: it ends at a NUL, and other
// control characters are dropped.
TEST_F(ProjektFTest, NamesEndAtANulAndDropControlCharacters)
{
    Strings linie = Plik({Sciana(1, "3", {Okno})});
    linie[4] = std::string("Sciana\0\0\0zew", 12);
    linie[11] = "O\t1\x01";
    ASSERT_TRUE(Wczytaj(Utf8ToCp1250(Linie(linie))));
    EXPECT_EQ(typyScian, Strings{"Sciana"});
    EXPECT_EQ(model.Otwor(0, 0).typ, "O1");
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

    // Stopping inside the second wall leaves it without its dimensions: a damaged file.
    EXPECT_FALSE(Wczytaj(doLinii("<sciana 2>")));
    EXPECT_EQ(pokazane(), Strings{NieOdczytany});

    ASSERT_TRUE(Wczytaj(""));
    EXPECT_EQ(pokazane(), Strings{Odczytany});
}

TEST_F(ProjektFTest, CountsAreBoundedByTheFile)
{
    // A count the file stops short of reads what is there, however large.
    Strings krotki = {"<ORVIK F>", "100", "<sciany>"};
    const Strings sciana = Sciana(1, "3");
    krotki.insert(krotki.end(), sciana.begin(), sciana.end());
    for (const char* liczba : {"100", "101", "2000000000"}) {
        SCOPED_TRACE(liczba);
        krotki[1] = liczba;
        ASSERT_TRUE(Wczytaj(Linie(krotki)));
        EXPECT_EQ(pokazane(), Strings{Odczytany});
        EXPECT_EQ(model.LiczbaScian(), 1);
    }

    // A negative count reads as none: the next lines are the ones after the empty section.
    Strings ujemny = Plik({}, {"-5", "<typy otworow>", "</typy otworow>"});
    ujemny[1] = "  -1  ";
    ASSERT_TRUE(Wczytaj(Linie(ujemny)));
    EXPECT_EQ(pokazane(), Strings{Odczytany});

    // A count that is no integer ends the reading.
    Strings zly = Plik({Sciana(1, "3", {Okno}), Sciana(2, "3")});
    zly[std::find(zly.begin(), zly.end(), "<sciana 2>") - zly.begin() + 5] = "1x";
    EXPECT_FALSE(Wczytaj(Linie(zly)));
    EXPECT_EQ(pokazane(), Strings{NieOdczytany});
}

// The fullest calculation typing makes opens completely.
TEST_F(ProjektFTest, TheFullestCalculationTypingMakesOpensCompletely)
{
    TKontroler m;
    for (int i = 0; i < LimitScian; ++i) m.DodajSciane("S" + std::to_string(i), "3", "10", orientacje[i % 9]);
    for (int j = 0; j < LimitOtworow; ++j) m.DodajOtwor(7, "O", "1", "1", "1", j % 2, "", "");
    ASSERT_TRUE(Wczytaj(TekstProjektuF(m)));
    EXPECT_EQ(model.LiczbaScian(), 100);
    EXPECT_EQ(model.LiczbaOtworow(7), 50);
    EXPECT_EQ(model.Sciana(99).typ, "S99");
    EXPECT_EQ(pokazane(), Strings{Odczytany});
}

// The window's limits (100 walls, 50 openings on a wall) are for typing: a file beyond them opens
// completely, computes over every row and saves as it was read.
TEST_F(ProjektFTest, FilesBeyondWhatTypingTakesOpenCompletelyAndSaveAsRead)
{
    const struct {
        const char* opis;
        int sciany, otwory;
    } przypadki[] = {
        {"101 walls", LimitScian + 1, 1},
        {"51 openings on a wall", 2, LimitOtworow + 1},
        {"both", LimitScian + 1, LimitOtworow + 1},
    };
    const auto bajty = [](const fs::path& plik) {
        std::ifstream in(plik, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        TKontroler m;
        for (int i = 0; i < p.sciany; ++i) m.DodajSciane("S" + std::to_string(i), "3", "10", orientacje[i % 9]);
        for (int j = 0; j < p.otwory; ++j) {
            SprawdzTypOtworu(m, "O" + std::to_string(j), "1", "1");
            m.DodajOtwor(p.sciany - 1, "O" + std::to_string(j), "1", "1", "2", j % 2, "1,3", "");
        }
        const fs::path plik = folder / "duzy.okf", zapisany = folder / "zapisany.okf";
        ASSERT_TRUE(ZapiszProjektF(plik, m));
        pokazane();
        model = TKontroler();
        typyScian.clear();
        ASSERT_TRUE(WczytajProjektF(plik, model, typyScian));
        EXPECT_EQ(pokazane(), Strings{Odczytany});
        ASSERT_EQ(model.LiczbaScian(), p.sciany);
        EXPECT_EQ(model.LiczbaOtworow(p.sciany - 1), p.otwory);
        EXPECT_EQ(typyScian.size(), std::size_t(p.sciany));
        EXPECT_EQ(model.LiczbaTypowOtworow(), p.otwory);

        // Every wall and opening in the tables: one row per wall type and per opening type.
        const TWynikiPowierzchni wyniki = ObliczWyniki(model);
        EXPECT_EQ(PoliczWypelnioneWiersze(wyniki.sciany, 1), p.sciany);
        EXPECT_EQ(wyniki.sciany.Cells(0, p.sciany - 1), std::to_string(p.sciany));
        EXPECT_EQ(wyniki.scianyPoleCalkowite, FormatFloat("0.00", 30.0 * p.sciany));
        EXPECT_EQ(wyniki.scianyPoleOtworow, FormatFloat("0.00", 2.0 * p.otwory));
        EXPECT_EQ(PoliczWypelnioneWiersze(wyniki.okna, 1) + PoliczWypelnioneWiersze(wyniki.drzwi, 1), p.otwory);
        EXPECT_EQ(std::stoi(wyniki.oknaIlosc) + std::stoi(wyniki.drzwiIlosc), 2 * p.otwory);

        // Saved again, the file is the one read, byte for byte, and opens again.
        ASSERT_TRUE(ZapiszProjektF(zapisany, model));
        EXPECT_EQ(bajty(zapisany), bajty(plik));
        TKontroler ponownie;
        ASSERT_TRUE(WczytajProjektF(zapisany, ponownie, typyScian));
        EXPECT_EQ(TekstProjektuF(ponownie), TekstProjektuF(m));
        pokazane();
    }
}

// A file may hold in short what saving writes in full (tags, dimensions to 15 digits): every file
// within the bound the reader takes opens, and a calculation whose file, saved, would outgrow that
// bound is refused by "Zapisz", which leaves the file as it was. Either way the reading takes a
// moment, however many rows the file holds (a time limit ends a regression into reading for hours).
TEST_F(ProjektFTest, EveryFileWithinTheReadersBoundOpensAndOnlyASaveThatOutgrowsItIsRefused)
{
    using namespace std::chrono_literals;
    constexpr std::size_t Granica = std::size_t(4) << 20;
    const auto otwory = [](int liczba) {
        std::string tekst = "\n1\n\n\nA\n3\n10\nS\n" + std::to_string(liczba) + "\n\n";
        for (int j = 0; j < liczba; ++j) tekst += "\nO\n1\n1\n1\n\n\n\n\n";
        return tekst + "\n\n\n0\n";
    };
    const auto typy = [](int liczba) {
        std::string tekst = "\n0\n\n\n" + std::to_string(liczba) + "\n\n";
        for (int k = 0; k < liczba; ++k) tekst += "\nT" + std::to_string(k) + "\n1\n1\n\n";
        return tekst;
    };
    // Every tag written, each opening 2,7 by 2,7: saved, each dimension takes 16 characters.
    const auto pelneOtwory = [](int liczba) {
        Strings linie = {"<ORVIK F>", "1", "<sciany>", "<sciana 1>", "A", "3", "10", "S", std::to_string(liczba), "<otwory>"};
        for (int j = 1; j <= liczba; ++j) {
            const std::string numer = std::to_string(j);
            linie.insert(linie.end(), {"<otwor " + numer + ">", "O1", "2,7", "2,7", "1", "FALSE", "1,30", "0,64",
                                       "</otwor " + numer + ">"});
        }
        linie.insert(linie.end(), {"</otwory>", "</sciana 1>", "</sciany>", "0", "<typy otworow>", "</typy otworow>",
                                   "</ORVIK F>"});
        return Linie(linie);
    };
    const struct {
        const char* opis;
        std::string tekst;
        bool zapisywalny;
    } przypadki[] = {
        {"60 000 openings on a wall", otwory(60000), true},
        {"100 000 openings on a wall", otwory(100000), false},
        {"60 000 opening types", typy(60000), true},
        {"250 000 opening types", typy(250000), false},
        {"60 000 openings of 2,7 with every tag", pelneOtwory(60000), false},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        ASSERT_LT(p.tekst.size(), Granica);
        const fs::path plik = folder / "krotki.okf";
        std::ofstream(plik, std::ios::binary | std::ios::trunc) << p.tekst;
        model = TKontroler();
        {
            const test::Watchdog limit(std::string("reading a file of ") + p.opis, 60s);
            EXPECT_TRUE(WczytajProjektF(plik, model, typyScian));
        }
        EXPECT_EQ(pokazane(), Strings{Odczytany});
        const std::string zapisany = TekstProjektuF(model);
        EXPECT_GT(zapisany.size(), p.tekst.size() * 5 / 4);
        EXPECT_EQ(zapisany.size() <= Granica, p.zapisywalny);
        EXPECT_EQ(ZapiszProjektF(plik, model), p.zapisywalny);
        pokazane();
        if (!p.zapisywalny) {
            std::ifstream in(plik, std::ios::binary);
            EXPECT_TRUE(std::string(std::istreambuf_iterator<char>(in), {}) == p.tekst);
            continue;
        }
        ASSERT_TRUE(Wczytaj(zapisany));
        EXPECT_EQ(TekstProjektuF(model), zapisany);
        pokazane();
    }
}

// The largest calculation of one wall opens and saves back; one wall more would outgrow the bound
// the reader takes, so "Zapisz" refuses it, says why, and leaves the file as it was.
TEST_F(ProjektFTest, ASaveThatWouldOutgrowTheReadersBoundLeavesTheFileAsItWas)
{
    constexpr std::size_t Granica = std::size_t(4) << 20;
    constexpr std::size_t NajwiekszyOtwor = 60; // the lines of one opening, its tags with up to 6 digits
    TKontroler m;
    m.DodajSciane("A", "3", "10", "S");
    // Openings until one more might pass the bound: then a wall (over 60 bytes of lines) passes it.
    for (std::size_t rozmiar = TekstProjektuF(m).size(); Granica - rozmiar >= NajwiekszyOtwor;
         rozmiar = TekstProjektuF(m).size())
        for (std::size_t k = (Granica - rozmiar) / NajwiekszyOtwor; k > 0; --k) m.DodajOtwor(0, "O", "1", "1", "1", false, "", "");
    const auto bajty = [](const fs::path& plik) {
        std::ifstream in(plik, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    const fs::path plik = folder / "sciana.okf";
    ASSERT_TRUE(ZapiszProjektF(plik, m));
    const std::string zapisany = bajty(plik);
    ASSERT_LE(zapisany.size(), Granica);
    ASSERT_TRUE(WczytajProjektF(plik, model, typyScian));
    EXPECT_TRUE(TekstProjektuF(model) == zapisany);
    pokazane();

    model.DodajSciane("B", "3", "10", "S");
    ASSERT_GT(TekstProjektuF(model).size(), Granica);
    EXPECT_FALSE(ZapiszProjektF(plik, model));
    EXPECT_EQ(pokazane(), Strings{"ORVIK - zapis projektu | Projekt nie został zapisany: jego plik byłby większy niż 4 MB, "
                                  "a tak dużego pliku program nie otworzy."});
    EXPECT_TRUE(bajty(plik) == zapisany);
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1);
    TKontroler ponownie;
    EXPECT_TRUE(WczytajProjektF(plik, ponownie, typyScian));
    EXPECT_EQ(ponownie.LiczbaOtworow(0), m.LiczbaOtworow(0));
}

// Damaged files: each read ends with one message (CTest's timeout ends a hang), and a file that
// opens holds only what the window would take if it were typed.
TEST_F(ProjektFTest, DamagedFilesNeverBreakTheReader)
{
    TKontroler m;
    Przyklad(m);
    std::vector<std::string> linie;
    {
        std::istringstream in(TekstProjektuF(m));
        for (std::string l; std::getline(in, l);) linie.push_back(l + "\n");
    }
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
        const bool otwarty = Wczytaj(tekst);
        EXPECT_EQ(pokazane(), Strings{otwarty ? Odczytany : NieOdczytany});
        if (!otwarty) continue;
        for (int i = 0; i < model.LiczbaScian(); ++i) {
            const TSciana& sciana = model.Sciana(i);
            for (float wymiar : {sciana.wysokosc, sciana.szerokosc}) EXPECT_TRUE(wymiar > 0 && wymiar <= ZakresWymiaru.najwieksza);
            EXPECT_NE(std::find(orientacje.begin(), orientacje.end(), sciana.orientacja), orientacje.end());
            for (const TOtwor& otwor : sciana.otwory)
                for (float wymiar : {otwor.wysokosc, otwor.szerokosc}) EXPECT_TRUE(wymiar > 0 && wymiar <= ZakresWymiaru.najwieksza);
        }
        for (int k = 0; k < model.LiczbaTypowOtworow(); ++k)
            for (float wymiar : {model.TypOtworu(k).wysokosc, model.TypOtworu(k).szerokosc})
                EXPECT_TRUE(wymiar > 0 && wymiar <= ZakresWymiaru.najwieksza);
        // What opened computes without an arithmetic error (its own messages aside).
        ObliczWyniki(model);
        pokazane();
    }
}

} // namespace
