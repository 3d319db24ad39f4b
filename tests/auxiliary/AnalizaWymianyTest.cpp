#include "support/OknoTest.h"
#include "support/Watchdog.h"

#include "app/PolaFormy.h"
#include "app/PolaPrzyjmujace.h"
#include "app/velu1.h"
#include "auxiliary/dane/ProjektV.h"
#include "auxiliary/okna/velu10.h"
#include "auxiliary/okna/velu11.h"
#include "auxiliary/okna/velu12.h"
#include "auxiliary/okna/velu13.h"
#include "calc/support/PolaWPamieci.h"
#include "optim/okna/velu15.h"
#include "platform/base/Numbers.h"
#include "platform/base/RecordBuffer.h"
#include "platform/base/RegularFile.h"

#include <deque>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <random>

namespace orvik::test {
namespace {

using namespace velu10;

class AnalizaWymianyTest : public OknoTest {
protected:
    void SetUp() override
    {
        OknoTest::SetUp();
        auto glowne = std::make_unique<PolaWPamieci>();
        auto po = std::make_unique<PolaWPamieci>();
        oknoGlowne = glowne.get();
        wentylacjaPo = po.get();
        okno = Form10 = Application->CreateForm<TForm10>(std::move(glowne), std::move(po));
        Form11 = Application->CreateForm<TForm11>(*okno);
        Form12 = Application->CreateForm<TForm12>(*okno);
        Form13 = Application->CreateForm<TForm13>(*okno);
        okno->UstawCelPrzeslania(CelPrzeslania::OknoGlowne);
        Application->SetModalPump([this](TForm& forma) {
            if (&forma == okno) {
                kroki();
                if (okno->Modal()) okno->Close();
                return;
            }
            ASSERT_FALSE(dialogi.empty()) << forma.Name() << " opened unexpectedly";
            const auto dialog = std::move(dialogi.front());
            dialogi.pop_front();
            dialog(forma);
        });
    }

    // Opens the analysis as its callers do and runs `k` while it is open.
    void WAnalizie(std::function<void()> k)
    {
        kroki = std::move(k);
        okno->ShowModal();
    }

    // What the next dialog the analysis opens does.
    void WDialogu(std::function<void(TForm&)> dialog) { dialogi.push_back(std::move(dialog)); }

    TStringGrid& Siatka(NazwaKontrolki<KlasaKontrolki::Siatka> nazwa) const { return *Kontrolka(*okno, nazwa); }
    // Clicks a button as the user would, going to its page first.
    void Kliknij(NazwaKontrolki<KlasaKontrolki::Przycisk> nazwa) const
    {
        TBitBtn& przycisk = *Kontrolka(*okno, nazwa);
        Kontrolka(*okno, PageControl1)->UserSelectPage(dynamic_cast<TTabSheet*>(przycisk.Parent()));
        przycisk.UserClick();
    }

    void Pomieszczenie(const std::string& nazwa, const std::string& pole, const std::string& wysokosc,
                       const std::string& okna) const
    {
        Kontrolka(*okno, Edit1)->SetText(nazwa);
        Kontrolka(*okno, Edit2)->SetText(pole);
        Kontrolka(*okno, Edit3)->SetText(wysokosc);
        Kontrolka(*okno, Edit4)->SetText(okna);
        Kliknij(BitBtn1);
    }

    void Przygotuj(const std::string& a0 = "2", const std::string& roznicaCisnien = "1") const
    {
        Kontrolka(*okno, Edit5)->SetText(a0);
        Kontrolka(*okno, Edit6)->SetText(roznicaCisnien);
        Kliknij(BitBtn2);
    }

    void Okno(int wiersz, const std::string& a, const std::string& h, const std::string& c) const
    {
        for (const auto& [kolumna, tekst] : {std::pair{3, a}, {4, h}, {5, c}}) Siatka(StringGrid2).SetCells(kolumna, wiersz, tekst);
    }

    // A two-room building: a room of 20 m² × 2,5 m with one window and one of 15 m² × 2,6 m with two.
    void DwaPomieszczenia() const
    {
        Pomieszczenie("Pokój", "20", "2,5", "1");
        Pomieszczenie("Kuchnia", "15", "2,6", "2");
        Przygotuj();
        Okno(0, "1,2", "1,5", "0");
        Okno(1, "0,9", "1,2", "0,5");
        Okno(2, "1,5", "1,5", "0");
        Siatka(StringGrid2).SetCells(6, 2, "1");
        Siatka(StringGrid2).SetCells(7, 2, "2");
    }

    std::vector<std::string> Kolumna(NazwaKontrolki<KlasaKontrolki::Siatka> nazwa, int kolumna, int wiersze) const
    {
        std::vector<std::string> komorki;
        for (int w = 0; w < wiersze; ++w) komorki.push_back(Siatka(nazwa).Cells(kolumna, w));
        return komorki;
    }

    std::vector<std::string> Komunikaty()
    {
        std::vector<std::string> wynik;
        for (const auto& k : services.messages->takeShown()) wynik.push_back(k.caption + " | " + k.text);
        return wynik;
    }

    TForm10* okno = nullptr;
    PolaWPamieci* oknoGlowne = nullptr;
    PolaWPamieci* wentylacjaPo = nullptr;
    std::function<void()> kroki;
    std::deque<std::function<void(TForm&)>> dialogi;
};

TEST_F(AnalizaWymianyTest, ComputesATwoRoomBuildingAndSendsItToTheTargetWindow)
{
    for (const CelPrzeslania cel : {CelPrzeslania::OknoGlowne, CelPrzeslania::WentylacjaPo}) {
        okno->UstawCelPrzeslania(cel);
        WAnalizie([&] {
            DwaPomieszczenia();
            Kliknij(BitBtn3);
            EXPECT_TRUE(Komunikaty().empty());
            EXPECT_EQ(Kontrolka(*okno, PageControl1)->ActivePage(), Kontrolka(*okno, TabSheet3));
            EXPECT_EQ(Kolumna(StringGrid3, 3, 5), (std::vector<std::string>{"50,0", "", "39,0", "", ""}));
            EXPECT_EQ(Kolumna(StringGrid3, 6, 5), (std::vector<std::string>{"10,8", "10,8", "9,4", "9,5", "18,9"}));
            EXPECT_EQ(Kolumna(StringGrid3, 8, 5), (std::vector<std::string>{"1,8", "1,8", "1,1", "2,3", "3,4"}));
            EXPECT_EQ(Kolumna(StringGrid3, 9, 5), (std::vector<std::string>{"", "0,1", "", "", "0,2"}));
            EXPECT_EQ(Kolumna(StringGrid4, 1, 3), (std::vector<std::string>{"Pokój", "Kuchnia", "ŁĄCZNIE"}));
            EXPECT_EQ(Kolumna(StringGrid4, 2, 3), (std::vector<std::string>{"20", "15", "35,0"}));
            EXPECT_EQ(Kolumna(StringGrid4, 3, 3), (std::vector<std::string>{"50,0", "39,0", "89,0"}));
            EXPECT_EQ(Kontrolka(*okno, Label51)->Caption(),
                      "Łączna wymiana powietrza w budynku wynosi 29,7 m^3, co przekłada się na krotność wymian na "
                      "poziomie 0,3.");
            EXPECT_TRUE(Kontrolka(*okno, BitBtn9)->Visible());
            Kliknij(BitBtn9);
            EXPECT_TRUE(okno->Visible()) << "the analysis stays open after the send";
        });
        PolaWPamieci& odbiorca = cel == CelPrzeslania::OknoGlowne ? *oknoGlowne : *wentylacjaPo;
        const WartosciPol<std::string> wyslane = {{velu1::Edit73, "0"}, {velu1::Edit75, "0"}, {velu1::Edit77, "0"},
                                                  {velu1::Edit79, "0"}, {velu1::Edit86, "1"}, {velu1::Edit87, "29,7"}};
        EXPECT_EQ(odbiorca.teksty, wyslane) << static_cast<int>(cel);
        odbiorca.teksty.clear();
    }
}

TEST_F(AnalizaWymianyTest, OpensEmptyWithTheSendButtonOnlyForATargetAndKeepsItsStateAcrossItsOwnDialogs)
{
    okno->UstawCelPrzeslania(CelPrzeslania::Nigdzie);
    WAnalizie([&] {
        EXPECT_FALSE(Kontrolka(*okno, BitBtn9)->Visible());
        DwaPomieszczenia();
        WDialogu([](TForm& dialog) { Kontrolka(dialog, velu12::BitBtn2)->UserClick(); });
        Kliknij(BitBtn7);
        EXPECT_EQ(okno->LiczbaPomieszczen(), 2) << "returning from a dialog does not reset the analysis";
        EXPECT_EQ(Siatka(StringGrid2).Cells(3, 0), "1,2");
    });
    okno->UstawCelPrzeslania(CelPrzeslania::WentylacjaPo);
    WAnalizie([&] {
        EXPECT_TRUE(Kontrolka(*okno, BitBtn9)->Visible());
        EXPECT_EQ(okno->LiczbaPomieszczen(), 0);
        EXPECT_EQ(Siatka(StringGrid1).Cells(1, 0), "");
        EXPECT_EQ(Siatka(StringGrid2).RowCount(), 17);
        EXPECT_FALSE(Kontrolka(*okno, TabSheet2)->TabVisible());
        EXPECT_EQ(Kontrolka(*okno, Edit5)->Text(), "");
    });
}

TEST_F(AnalizaWymianyTest, ChecksReportTheFirstBadEntryAndFocusIt)
{
    struct Przypadek {
        const char* opis;
        std::function<void()> psuj;
        std::string komunikat;
        int kolumna, wiersz; // the focused cell of the table named in the message, or -1: an edit
    };
    const Przypadek przypadki[] = {
        {"negative windows", [this] { Siatka(StringGrid1).SetCells(4, 1, "-1"); },
         "ORVIK - Błąd | Błąd w \"Tabeli pomieszczeń\"!", 4, 1},
        {"area no number", [this] { Siatka(StringGrid1).SetCells(2, 0, "dwa"); },
         "ORVIK - Błąd | Błąd w \"Tabeli pomieszczeń\"!", 2, 0},
        {"empty a0", [this] { Kontrolka(*okno, Edit5)->SetText(""); },
         "ORVIK - Błędne dane | Proszę wypełnij pole \"Współczynnik przepływu\".", -1, -1},
        {"bad ΔP", [this] { Kontrolka(*okno, Edit6)->SetText("1,x"); },
         "ORVIK - Błędne dane | Wartość podana w polu \"Różnica ciśnień\" jest błędna.", -1, -1},
        {"empty c", [this] { Siatka(StringGrid2).SetCells(5, 2, ""); },
         "ORVIK - Błąd | Błąd w \"Tabeli danych\"!", 5, 2},
        // Numbers no building has, refused like any bad entry.
        {"negative ΔP", [this] { Siatka(StringGrid2).SetCells(7, 1, "-1"); }, "ORVIK - Błąd | Błąd w \"Tabeli danych\"!", 7, 1},
        {"ΔP 3,4E38", [this] { Siatka(StringGrid2).SetCells(7, 0, "3,4E38"); }, "ORVIK - Błąd | Błąd w \"Tabeli danych\"!", 7, 0},
        {"a0 -5", [this] { Siatka(StringGrid2).SetCells(6, 2, "-5"); }, "ORVIK - Błąd | Błąd w \"Tabeli danych\"!", 6, 2},
        {"a 99999999", [this] { Siatka(StringGrid2).SetCells(3, 1, "99999999"); }, "ORVIK - Błąd | Błąd w \"Tabeli danych\"!", 3, 1},
        {"h 0", [this] { Siatka(StringGrid2).SetCells(4, 0, "0"); }, "ORVIK - Błąd | Błąd w \"Tabeli danych\"!", 4, 0},
        {"c -0,5", [this] { Siatka(StringGrid2).SetCells(5, 1, "-0,5"); }, "ORVIK - Błąd | Błąd w \"Tabeli danych\"!", 5, 1},
        {"area 0", [this] { Siatka(StringGrid1).SetCells(2, 1, "0"); }, "ORVIK - Błąd | Błąd w \"Tabeli pomieszczeń\"!", 2, 1},
        {"area -20", [this] { Siatka(StringGrid1).SetCells(2, 0, "-20"); }, "ORVIK - Błąd | Błąd w \"Tabeli pomieszczeń\"!", 2, 0},
        {"height 0", [this] { Siatka(StringGrid1).SetCells(3, 0, "0"); }, "ORVIK - Błąd | Błąd w \"Tabeli pomieszczeń\"!", 3, 0},
        {"windows 3,4E38", [this] { Siatka(StringGrid1).SetCells(4, 0, "3,4E38"); }, "ORVIK - Błąd | Błąd w \"Tabeli pomieszczeń\"!", 4, 0},
        {"common a0 -2", [this] { Kontrolka(*okno, Edit5)->SetText("-2"); },
         "ORVIK - Błędne dane | Wartość podana w polu \"Współczynnik przepływu\" jest błędna.", -1, -1},
        {"common ΔP 1E39", [this] { Kontrolka(*okno, Edit6)->SetText("1E39"); },
         "ORVIK - Błędne dane | Wartość podana w polu \"Różnica ciśnień\" jest błędna.", -1, -1},
        // Each entry within its range, the sum no building's: windows of a kilometre in a leaky
        // wall under a storm's pressure.
        {"absurd stream",
         [this] {
             for (int w = 0; w < 3; ++w)
                 for (const auto& [k, t] : {std::pair{3, "1000"}, {4, "1000"}, {6, "100"}, {7, "1000"}}) Siatka(StringGrid2).SetCells(k, w, t);
         },
         "ORVIK - Błąd | Obliczona wymiana powietrza leży poza zakresem możliwym dla budynku! Sprawdź wymiary okien oraz "
         "wartości a0 i ΔP w \"Tabeli danych\".",
         -2, -2},
    };
    for (const Przypadek& p : przypadki) {
        WAnalizie([&] {
            DwaPomieszczenia();
            // Computed first: a refusal must not leave these results as if they were the new data's.
            Kliknij(BitBtn3);
            ASSERT_TRUE(Kontrolka(*okno, TabSheet4)->TabVisible());
            p.psuj();
            Kliknij(BitBtn3);
            EXPECT_EQ(Komunikaty(), std::vector<std::string>{p.komunikat}) << p.opis;
            EXPECT_FALSE(Kontrolka(*okno, TabSheet4)->TabVisible()) << p.opis;
            EXPECT_FALSE(Kontrolka(*okno, TabSheet3)->TabVisible()) << p.opis;
            // Nothing to send.
            const auto przed = oknoGlowne->teksty;
            Kontrolka(*okno, BitBtn9)->Click();
            EXPECT_EQ(Komunikaty(), std::vector<std::string>{"ORVIK - Błąd | Brak wyniku do przesłania - najpierw wykonaj "
                                                             "obliczenia przyciskiem \"Oblicz\"."})
                << p.opis;
            EXPECT_EQ(oknoGlowne->teksty, przed) << p.opis;
            if (p.kolumna >= 0) {
                TStringGrid& siatka = Siatka(p.komunikat.find("pomieszczeń") != std::string::npos ? StringGrid1 : StringGrid2);
                EXPECT_TRUE(siatka.Focused()) << p.opis;
                EXPECT_EQ(siatka.Col(), p.kolumna) << p.opis;
                EXPECT_EQ(siatka.Row(), p.wiersz) << p.opis;
            } else if (p.kolumna == -1) {
                EXPECT_TRUE(Kontrolka(*okno, p.komunikat.find("Różnica") != std::string::npos ? Edit6 : Edit5)->Focused())
                    << p.opis;
            }
        });
    }
}

TEST_F(AnalizaWymianyTest, PreparingNeedsRoomsAndAsksBeforeReplacingAPreparedTable)
{
    WAnalizie([&] {
        Kliknij(BitBtn2);
        EXPECT_EQ(Komunikaty(), std::vector<std::string>{"ORVIK - Błąd | Wprowadź pomieszczenia!"});
        DwaPomieszczenia();
        EXPECT_TRUE(Komunikaty().empty()) << "the first preparation asks nothing";
        services.messages->queueAnswer(MsgResult::No);
        Kliknij(BitBtn2);
        EXPECT_EQ(Komunikaty(), std::vector<std::string>{"ORVIK - Tabela danych | Aktualna \"Tabela danych\" zostanie "
                                                         "skasowana. Czy chesz kontynuować?"});
        EXPECT_EQ(Siatka(StringGrid2).Cells(3, 0), "1,2");
        services.messages->queueAnswer(MsgResult::Yes);
        Kliknij(BitBtn2);
        EXPECT_EQ(Siatka(StringGrid2).Cells(3, 0), "");
        EXPECT_EQ(Kolumna(StringGrid2, 2, 4), (std::vector<std::string>{"1", "1", "2", ""}));
    });
}

TEST_F(AnalizaWymianyTest, MovingAndDeletingRoomsAfterPreparingKeepsEachRoomsWindows)
{
    WAnalizie([&] {
        DwaPomieszczenia();
        Pomieszczenie("Łazienka", "5", "2,5", "1");
        // Rows of the third room, added after preparing, are typed where they belong.
        Siatka(StringGrid2).SetCells(0, 3, "3");
        Siatka(StringGrid2).SetCells(1, 3, "Łazienka");
        Okno(3, "0,6", "0,6", "0");
        Siatka(StringGrid2).SetCells(6, 3, "2");
        Siatka(StringGrid2).SetCells(7, 3, "1");

        Siatka(StringGrid1).SetRow(1);
        Kliknij(BitBtn4);
        EXPECT_EQ(Kolumna(StringGrid1, 1, 3), (std::vector<std::string>{"Kuchnia", "Pokój", "Łazienka"}));
        EXPECT_EQ(Kolumna(StringGrid2, 0, 4), (std::vector<std::string>{"1", "", "2", "3"}));
        EXPECT_EQ(Kolumna(StringGrid2, 1, 4), (std::vector<std::string>{"Kuchnia", "", "Pokój", "Łazienka"}));
        EXPECT_EQ(Kolumna(StringGrid2, 3, 4), (std::vector<std::string>{"0,9", "1,5", "1,2", "0,6"}));

        Kliknij(BitBtn5); // the kitchen's row was selected after the move: back down
        EXPECT_EQ(Kolumna(StringGrid2, 3, 4), (std::vector<std::string>{"1,2", "0,9", "1,5", "0,6"}));

        WDialogu([](TForm& dialog) {
            Kontrolka(dialog, velu11::CB1)->UserChoose(0);
            Kontrolka(dialog, velu11::BitBtn1)->UserClick();
        });
        Kliknij(BitBtn6);
        EXPECT_EQ(Kolumna(StringGrid1, 0, 3), (std::vector<std::string>{"1", "2", ""}));
        EXPECT_EQ(Kolumna(StringGrid1, 1, 2), (std::vector<std::string>{"Kuchnia", "Łazienka"}));
        EXPECT_EQ(Kolumna(StringGrid2, 0, 4), (std::vector<std::string>{"1", "", "2", ""}));
        EXPECT_EQ(Kolumna(StringGrid2, 3, 4), (std::vector<std::string>{"0,9", "1,5", "0,6", ""}));

        Kliknij(BitBtn3);
        EXPECT_TRUE(Komunikaty().empty());
        EXPECT_EQ(Kolumna(StringGrid4, 4, 2), (std::vector<std::string>{"18,9", "4,8"}));
    });
}

TEST_F(AnalizaWymianyTest, TheDialogsAddAndDeleteWindowsInTheRightRows)
{
    WAnalizie([&] {
        Pomieszczenie("A", "10", "2,5", "2");
        Pomieszczenie("B", "10", "2,5", "3");
        Przygotuj("2", "1");
        for (int w = 0; w < 5; ++w) Okno(w, IntToStr(w + 1), "1", "0");

        WDialogu([](TForm& d) {
            Kontrolka(d, velu12::CB1)->UserChoose(0);
            Kontrolka(d, velu12::BitBtn1)->UserClick();
        });
        Kliknij(BitBtn7);
        EXPECT_EQ(Kolumna(StringGrid2, 2, 6), (std::vector<std::string>{"1", "2", "NOWE", "1", "2", "3"}));
        EXPECT_EQ(Kolumna(StringGrid2, 6, 6), (std::vector<std::string>{"2", "2", "2", "2", "2", "2"}));
        EXPECT_EQ(Siatka(StringGrid2).Row(), 2);
        EXPECT_EQ(Siatka(StringGrid1).Cells(4, 0), "3");

        WDialogu([](TForm& d) {
            Kontrolka(d, velu12::CB1)->UserChoose(1);
            Kontrolka(d, velu12::BitBtn1)->UserClick();
        });
        Kliknij(BitBtn7);
        EXPECT_EQ(Siatka(StringGrid2).Cells(2, 6), "NOWE");
        EXPECT_EQ(Siatka(StringGrid2).Cells(6, 6), "") << "a window of the last room has no a0 yet";

        // Window 1 of B goes: its number and name stay on its new first row.
        WDialogu([](TForm& d) {
            Kontrolka(d, velu13::CB1)->UserChoose(1);
            EXPECT_EQ(Kontrolka(d, velu13::CB2)->Items().Count(), 4);
            Kontrolka(d, velu13::CB2)->UserChoose(0);
            Kontrolka(d, velu13::BitBtn1)->UserClick();
        });
        Kliknij(BitBtn8);
        EXPECT_EQ(Kolumna(StringGrid2, 0, 7), (std::vector<std::string>{"1", "", "", "2", "", "", ""}));
        EXPECT_EQ(Kolumna(StringGrid2, 1, 4), (std::vector<std::string>{"A", "", "", "B"}));
        EXPECT_EQ(Kolumna(StringGrid2, 2, 7), (std::vector<std::string>{"1", "2", "NOWE", "2", "3", "NOWE", ""}));
        EXPECT_EQ(Siatka(StringGrid1).Cells(4, 1), "3");
    });
}

TEST_F(AnalizaWymianyTest, TheOnlyWindowOfARoomCannotBeDeleted)
{
    WAnalizie([&] {
        Pomieszczenie("A", "10", "2,5", "1");
        Przygotuj();
        WDialogu([](TForm& d) {
            Kontrolka(d, velu13::CB2)->UserChoose(0);
            Kontrolka(d, velu13::BitBtn1)->UserClick();
        });
        Kliknij(BitBtn8);
        EXPECT_EQ(Komunikaty(), std::vector<std::string>{"ORVIK - Informacja | Nie można usunąc jedynego okna (jedynych "
                                                         "drzwi) w pomieszczeniu."});
        EXPECT_EQ(Siatka(StringGrid1).Cells(4, 0), "1");
        EXPECT_EQ(Siatka(StringGrid2).Cells(2, 0), "1");
    });
}

TEST_F(AnalizaWymianyTest, KeepsToTheCapacitiesOfTheProjectFile)
{
    WAnalizie([&] {
        for (int p = 0; p < 199; ++p) Pomieszczenie("P", "10", "2,5", p < 198 ? "4" : "9");
        Pomieszczenie("P", "10", "2,5", "1");
        EXPECT_EQ(Komunikaty(), std::vector<std::string>{"ORVIK | Wprowadziłeś już 199 pomieszczeń."});
        EXPECT_EQ(okno->LiczbaPomieszczen(), 199);
        EXPECT_EQ(Siatka(StringGrid1).RowCount(), 199);
        EXPECT_EQ(Siatka(StringGrid1).Width(), 562);

        Przygotuj(); // 801 windows
        EXPECT_EQ(Komunikaty(), std::vector<std::string>{"ORVIK | Analiza może objąć najwyżej 800 okien i drzwi oraz "
                                                         "łącznie 1000 okien, drzwi i pomieszczeń."});
        EXPECT_FALSE(Kontrolka(*okno, TabSheet2)->TabVisible());
        Siatka(StringGrid1).SetCells(4, 198, "8");
        Przygotuj();
        EXPECT_TRUE(Komunikaty().empty());
        EXPECT_EQ(Siatka(StringGrid2).RowCount(), 800);
        EXPECT_EQ(Siatka(StringGrid2).Width(), 714);
        WDialogu([](TForm& d) { Kontrolka(d, velu12::BitBtn1)->UserClick(); });
        Kliknij(BitBtn7);
        EXPECT_EQ(Komunikaty().size(), 1u);
        EXPECT_EQ(Siatka(StringGrid1).Cells(4, 0), "4");
    });
}

// Counts typed into the rooms table after the data table was prepared, far beyond the 800 windows
// it holds: each command that walks the rooms' windows ends at once, says what it cannot do, never
// overflows a sum of counts, and the data table never grows past what it holds.
TEST_F(AnalizaWymianyTest, HugeWindowCountsNeitherHangNorOverflowNorGrowTheDataTable)
{
    const std::string pojemnosc =
        "ORVIK | Analiza może objąć najwyżej 800 okien i drzwi oraz łącznie 1000 okien, drzwi i pomieszczeń.";
    const struct {
        const char* opis;
        int pomieszczen;
        std::string okien; // each room's count typed after preparing
        std::function<void()> polecenie;
        std::vector<std::string> komunikaty;
        std::string oknaPierwszego; // the first room's count afterwards
        int pomieszczenPo;
    } przypadki[] = {
        {"deleting a window of a room of a million", 1, "1000000",
         [this] {
             WDialogu([](TForm& d) {
                 EXPECT_EQ(Kontrolka(d, velu13::CB2)->Items().Count(), 800);
                 Kontrolka(d, velu13::CB2)->UserChoose(0);
                 Kontrolka(d, velu13::BitBtn1)->UserClick();
             });
             Kliknij(BitBtn8);
         },
         {}, "999999", 1},
        {"deleting a window of the last of 22 rooms near the cell's capacity", 22, "99999999",
         [this] {
             WDialogu([](TForm& d) {
                 Kontrolka(d, velu13::CB1)->UserChoose(21);
                 Kontrolka(d, velu13::CB2)->UserChoose(799);
                 Kontrolka(d, velu13::BitBtn1)->UserClick();
             });
             Kliknij(BitBtn8);
         },
         {}, "99999999", 22},
        {"adding a window to 22 rooms near the cell's capacity", 22, "99999999",
         [this] {
             WDialogu([](TForm& d) { Kontrolka(d, velu12::BitBtn1)->UserClick(); });
             Kliknij(BitBtn7);
         },
         {pojemnosc}, "99999999", 22},
        {"moving a room of a million", 2, "1000000", [this] { Kliknij(BitBtn5); }, {pojemnosc}, "1000000", 2},
        {"deleting one of 23 rooms near the cell's capacity", 23, "99999999",
         [this] {
             WDialogu([](TForm& d) {
                 Kontrolka(d, velu11::CB1)->UserChoose(0);
                 Kontrolka(d, velu11::BitBtn1)->UserClick();
             });
             Kliknij(BitBtn6);
         },
         {}, "99999999", 22},
        {"preparing 2 rooms of a million", 2, "1000000",
         [this] {
             services.messages->queueAnswer(MsgResult::Yes);
             Kliknij(BitBtn2);
         },
         {"ORVIK - Tabela danych | Aktualna \"Tabela danych\" zostanie skasowana. Czy chesz kontynuować?", pojemnosc},
         "1000000", 2},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        WAnalizie([&] {
            for (int r = 0; r < p.pomieszczen; ++r) Pomieszczenie("P" + IntToStr(r + 1), "10", "2,5", "1");
            Przygotuj();
            for (int r = 0; r < p.pomieszczen; ++r) Siatka(StringGrid1).SetCells(4, r, p.okien);
            Siatka(StringGrid1).SetRow(0);
            {
                const Watchdog watchdog(p.opis, std::chrono::seconds(60));
                p.polecenie();
            }
            EXPECT_EQ(Komunikaty(), p.komunikaty);
            EXPECT_EQ(okno->LiczbaPomieszczen(), p.pomieszczenPo);
            EXPECT_EQ(Siatka(StringGrid1).Cells(4, 0), p.oknaPierwszego);
            EXPECT_LE(Siatka(StringGrid2).RowCount(), 800);
        });
    }
}

// A hall of 1 300 000 m² and 10 m, 13 000 000 m³, aired ten times an hour through one opening of
// 3000 × 3000 m with c = 1000 m (L = 13000), a0 = 100 and ΔP = 1000 daPa (1000^(2/3) = 100):
// V = 13000 · 100 · 100 = 130 000 000 m³/h, "130000000,0", eleven characters.
class WymianaHaliTest : public AnalizaWymianyTest {
protected:
    void SetUp() override
    {
        AnalizaWymianyTest::SetUp();
        Form15 = Application->CreateForm<TForm15>();
        okno = Form10 = Application->CreateForm<TForm10>(PolaPrzyjmujaceOknaGlownego(UtworzOknoGlowne()),
                                                         PolaPrzyjmujaceWentylacjiPo(*Form15));
        plik = folder / "hala.okv";
    }

    void Hala() const
    {
        Pomieszczenie("Hala", "1300000", "10", "1");
        Przygotuj("100", "1000");
        Okno(0, "3000", "3000", "1000");
    }

    std::filesystem::path plik;
};

TEST_F(WymianaHaliTest, TheHallsStreamIsSentWholeAndAgainFromItsFile)
{
    for (const CelPrzeslania cel : {CelPrzeslania::OknoGlowne, CelPrzeslania::WentylacjaPo}) {
        SCOPED_TRACE(static_cast<int>(cel));
        PolaFormy odbiorca(cel == CelPrzeslania::OknoGlowne ? static_cast<TForm&>(*Form1) : *Form15);
        okno->UstawCelPrzeslania(cel);
        WAnalizie([&] {
            Hala();
            Kliknij(BitBtn3);
            EXPECT_TRUE(Komunikaty().empty());
            EXPECT_EQ(Siatka(StringGrid4).Cells(3, 0), "13000000,0");
            EXPECT_EQ(Siatka(StringGrid4).Cells(4, 0), "130000000,0");
            EXPECT_EQ(Siatka(StringGrid4).Cells(5, 0), "10,0");
            Kliknij(BitBtn9);
            EXPECT_TRUE(Komunikaty().empty());
            EXPECT_EQ(odbiorca.tekst(velu1::Edit87), "130000000,0");
            EXPECT_EQ(odbiorca.tekst(velu1::Edit86), "1");
            services.files->queuePath(plik.string());
            okno->Zapisz1->Click();
            EXPECT_EQ(Komunikaty(), std::vector<std::string>{"ORVIK - Zapis projektu | Projekt został pomyślnie zapisany w pliku!"});
        });
        odbiorca.ustawTekst(velu1::Edit87, "");
        WAnalizie([&] {
            services.files->queuePath(plik.string());
            okno->Otwrz1->Click();
            EXPECT_TRUE(Komunikaty().empty());
            EXPECT_EQ(Siatka(StringGrid4).Cells(3, 0), "13000000");
            EXPECT_EQ(Siatka(StringGrid4).Cells(4, 0), "1,3E8");
            Kliknij(BitBtn9);
            EXPECT_TRUE(Komunikaty().empty());
            EXPECT_EQ(odbiorca.tekst(velu1::Edit87), "130000000,0");
        });
    }
}

class ProjektAnalizyTest : public AnalizaWymianyTest {
protected:
    void SetUp() override
    {
        AnalizaWymianyTest::SetUp();
        plik = folder / "analiza.okv";
    }
    std::filesystem::path plik;
};

TEST_F(ProjektAnalizyTest, AFileSavedBeforeTheCalculationReopensAndTheStoredSumIsSent)
{
    WAnalizie([&] {
        DwaPomieszczenia();
        services.files->queuePath(plik.string());
        okno->Zapisz1->Click();
        EXPECT_EQ(Komunikaty(), std::vector<std::string>{"ORVIK - Zapis projektu | Projekt został pomyślnie zapisany w pliku!"});
        services.messages->queueAnswer(MsgResult::No);
        okno->Nowy1->Click();
        Komunikaty();
        EXPECT_EQ(okno->LiczbaPomieszczen(), 0);

        services.files->queuePath(plik.string());
        okno->Otwrz1->Click();
        EXPECT_TRUE(Komunikaty().empty());
        EXPECT_EQ(okno->LiczbaPomieszczen(), 2);
        EXPECT_EQ(Kontrolka(*okno, PageControl1)->ActivePage(), Kontrolka(*okno, TabSheet1));
        EXPECT_EQ(okno->StatusBar1->SimpleText(), plik.string());
        EXPECT_TRUE(Kontrolka(*okno, TabSheet2)->TabVisible());
        EXPECT_EQ(Siatka(StringGrid2).Cells(7, 2), "2");
        // Prepared in the file: preparing again asks.
        services.messages->queueAnswer(MsgResult::No);
        Kliknij(BitBtn2);
        EXPECT_EQ(Komunikaty().size(), 1u);

        Kliknij(BitBtn3);
        services.files->queuePath(plik.string());
        okno->Zapisz1->Click();
        Komunikaty();
    });
    // The stream sent is the stored summary's sum, not a recomputed one, whatever figure was
    // stored: the window it lands in weighs it.
    const TProjektV zapisany = WczytajProjektV(plik)->projekt;
    for (const auto& [wymiana, wyslana] : {std::pair{"100,0", "118,9"}, {"-5", "13,9"}, {"99999999", "100000016,0"}}) {
        SCOPED_TRACE(wymiana);
        TProjektV projekt = zapisany;
        projekt.podsumowanie.SetCells(4, 0, wymiana);
        ASSERT_TRUE(ZapiszProjektV(plik, projekt));
        services.messages->takeShown();
        oknoGlowne->teksty.erase(velu1::Edit87);
        WAnalizie([&] {
            services.files->queuePath(plik.string());
            okno->Otwrz1->Click();
            EXPECT_TRUE(Komunikaty().empty());
            EXPECT_EQ(Siatka(StringGrid4).Cells(4, 0), wymiana);
            Kliknij(BitBtn9);
        });
        EXPECT_EQ(oknoGlowne->teksty.at(velu1::Edit87), wyslana);
    }
}

// A pressure difference of 1500 (Pa typed where daPa is meant) and a room of no area are saved,
// open again as saved, and are found by "Przygotuj tabelę danych" and "Oblicz", not on opening.
TEST_F(ProjektAnalizyTest, ValuesNoBuildingHasOpenAsSavedAndTheCalculationFindsThem)
{
    WAnalizie([&] {
        DwaPomieszczenia();
        Siatka(StringGrid2).SetCells(7, 1, "1500");
        Kontrolka(*okno, Edit6)->SetText("1500");
        Siatka(StringGrid1).SetCells(2, 1, "0");
        services.files->queuePath(plik.string());
        okno->Zapisz1->Click();
        EXPECT_EQ(Komunikaty(), std::vector<std::string>{"ORVIK - Zapis projektu | Projekt został pomyślnie zapisany w pliku!"});
    });
    const std::filesystem::path kopia = folder / "kopia.okv";
    WAnalizie([&] {
        services.files->queuePath(plik.string());
        okno->Otwrz1->Click();
        EXPECT_TRUE(Komunikaty().empty());
        services.files->queuePath(kopia.string());
        okno->Zapisz1->Click();
        Komunikaty();
        EXPECT_EQ(ReadRegularFile(kopia, 1 << 20), ReadRegularFile(plik, 1 << 20));
        EXPECT_EQ(Siatka(StringGrid2).Cells(7, 1), "1500");
        EXPECT_EQ(Kontrolka(*okno, Edit6)->Text(), "1500");

        services.messages->queueAnswer(MsgResult::Yes);
        Kliknij(BitBtn2);
        EXPECT_EQ(Komunikaty().back(), "ORVIK - Błąd | Błąd w \"Tabeli pomieszczeń\"!");
        EXPECT_EQ(Siatka(StringGrid1).Row(), 1);
        EXPECT_EQ(Siatka(StringGrid1).Col(), 2);
        Kliknij(BitBtn3);
        EXPECT_EQ(Komunikaty(), std::vector<std::string>{"ORVIK - Błąd | Błąd w \"Tabeli pomieszczeń\"!"});
        Siatka(StringGrid1).SetCells(2, 1, "15");
        Kliknij(BitBtn3);
        EXPECT_EQ(Komunikaty(), std::vector<std::string>{"ORVIK - Błędne dane | Wartość podana w polu \"Różnica ciśnień\" jest błędna."});
        Kontrolka(*okno, Edit6)->SetText("1");
        Kliknij(BitBtn3);
        EXPECT_EQ(Komunikaty(), std::vector<std::string>{"ORVIK - Błąd | Błąd w \"Tabeli danych\"!"});
        EXPECT_EQ(Siatka(StringGrid2).Row(), 1);
        EXPECT_EQ(Siatka(StringGrid2).Col(), 7);
        EXPECT_FALSE(Kontrolka(*okno, TabSheet4)->TabVisible());
    });
}

// A file an earlier version saved with a room of more windows and doors than the tables hold opens
// with its rooms as stored, at once: nothing is laid out for the count. "Przygotuj tabelę danych"
// and "Oblicz" refuse the count, by the capacity the analysis keeps to or, beyond the range of a
// count, by its cell, and "Zapisz" refuses it, leaving the file as it was.
TEST_F(ProjektAnalizyTest, AFileWithMoreWindowsThanTheTablesHoldOpensAndTheCommandsRefuseTheCount)
{
    WAnalizie([&] {
        DwaPomieszczenia();
        Kliknij(BitBtn3);
        services.files->queuePath(plik.string());
        okno->Zapisz1->Click();
        Komunikaty();
    });
    const RecordBuffer obliczony(ReadRegularFile(plik, 1 << 20));
    const std::string pojemnosc =
        "ORVIK | Analiza może objąć najwyżej 800 okien i drzwi oraz łącznie 1000 okien, drzwi i pomieszczeń.";
    const std::string pomieszczen = "ORVIK - Błąd | Błąd w \"Tabeli pomieszczeń\"!";
    const struct {
        const char* opis;
        const char* okien; // the first room's count; the second room keeps its 2
        std::string odmowa; // what both commands say
    } przypadki[] = {
        {"a million", "1000000", pojemnosc},
        {"801 in all", "799", pojemnosc},
        {"the cell's largest, beyond a count's range", "99999999", pomieszczen},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        RecordBuffer rekord = obliczony;
        rekord.putString(5504, 8, p.okien); // rooms table, column 4, row 0
        {
            std::ofstream out(plik, std::ios::binary | std::ios::trunc);
            out.write(reinterpret_cast<const char*>(rekord.bytes().data()), std::streamsize(rekord.bytes().size()));
        }
        WAnalizie([&] {
            const Watchdog watchdog(p.opis, std::chrono::seconds(60));
            services.files->queuePath(plik.string());
            okno->Otwrz1->Click();
            EXPECT_TRUE(Komunikaty().empty());
            EXPECT_EQ(okno->LiczbaPomieszczen(), 2);
            EXPECT_EQ(Kolumna(StringGrid1, 4, 2), (std::vector<std::string>{p.okien, "2"}));
            EXPECT_EQ(Siatka(StringGrid2).RowCount(), 17);
            EXPECT_EQ(Siatka(StringGrid2).Cells(3, 0), "1,2");
            EXPECT_TRUE(Kontrolka(*okno, TabSheet4)->TabVisible());

            services.messages->queueAnswer(MsgResult::Yes);
            Kliknij(BitBtn2);
            EXPECT_EQ(Komunikaty().back(), p.odmowa);
            EXPECT_EQ(Siatka(StringGrid2).Cells(3, 0), "1,2") << "the data table is kept";
            Kliknij(BitBtn3);
            EXPECT_EQ(Komunikaty(), std::vector<std::string>{p.odmowa});
            EXPECT_FALSE(Kontrolka(*okno, TabSheet4)->TabVisible());

            services.files->queuePath(plik.string());
            okno->Zapisz1->Click();
            EXPECT_EQ(Komunikaty(), std::vector<std::string>{"ORVIK - Zapis projektu | Projekt nie mieści się w pliku. "
                                                             "Analiza może objąć najwyżej 800 okien i drzwi oraz "
                                                             "łącznie 1000 okien, drzwi i pomieszczeń."});
            EXPECT_EQ(ReadRegularFile(plik, 1 << 20), rekord.bytes());
        });
    }
}

// Whatever the analysis holds, in its entries and in the cells of its rooms and data tables, its
// file opens again with it: saved once more, the file comes out byte for byte the same. What the
// file cannot hold whole (a room of 1500 windows, a 9-digit count) is not saved, the user is told,
// and the file saved before stays as it was.
TEST_F(ProjektAnalizyTest, EveryAnalysisTheWindowHoldsOpensAgainAsSaved)
{
    const std::vector<std::string> teksty = {"", "1500", "-20", "3,4E38", "brak", "0", "1.5", "żółć", "123456789", "NaN"};
    const std::filesystem::path kopia = folder / "kopia.okv";
    std::mt19937 los(60);
    int zapisane = 0;
    for (int proba = 0; proba < 20; ++proba) {
        SCOPED_TRACE(proba);
        const std::vector<std::uint8_t> przed =
            std::filesystem::exists(plik) ? ReadRegularFile(plik, 1 << 20) : std::vector<std::uint8_t>{};
        bool zapisany = false;
        WAnalizie([&] {
            DwaPomieszczenia();
            if (proba % 2) Kliknij(BitBtn3);
            for (auto pole : {Edit1, Edit2, Edit3, Edit4, Edit5, Edit6})
                Kontrolka(*okno, pole)->SetText(teksty[los() % teksty.size()]);
            for (int i = 0; i < 6; ++i) {
                TStringGrid& siatka = Siatka(los() % 2 ? StringGrid1 : StringGrid2);
                siatka.SetCells(static_cast<int>(los() % siatka.ColCount()), static_cast<int>(los() % 3),
                                teksty[los() % teksty.size()]);
            }
            services.files->queuePath(plik.string());
            okno->Zapisz1->Click();
            const std::vector<std::string> komunikaty = Komunikaty();
            ASSERT_EQ(komunikaty.size(), 1u);
            zapisany = komunikaty[0] == "ORVIK - Zapis projektu | Projekt został pomyślnie zapisany w pliku!";
            if (!zapisany) {
                EXPECT_TRUE(komunikaty[0].starts_with("ORVIK - Zapis projektu | Projekt nie mieści się w pliku"));
            }
        });
        if (!zapisany) {
            EXPECT_EQ(std::filesystem::exists(plik) ? ReadRegularFile(plik, 1 << 20) : std::vector<std::uint8_t>{}, przed);
            continue;
        }
        ++zapisane;
        WAnalizie([&] {
            services.files->queuePath(plik.string());
            okno->Otwrz1->Click();
            EXPECT_EQ(Komunikaty(), std::vector<std::string>{});
            services.files->queuePath(kopia.string());
            okno->Zapisz1->Click();
            Komunikaty();
        });
        EXPECT_EQ(ReadRegularFile(kopia, 1 << 20), ReadRegularFile(plik, 1 << 20));
    }
    EXPECT_GE(zapisane, 5);
}

TEST_F(ProjektAnalizyTest, NewKeepsTheAnalysisWhenTheSaveIsCancelledAndABadFileChangesNothing)
{
    {
        std::ofstream krotki(plik, std::ios::binary);
        krotki << std::string(TProjektV::Rozmiar - 1, '\0');
    }
    WAnalizie([&] {
        DwaPomieszczenia();
        services.messages->queueAnswer(MsgResult::Yes);
        services.files->queuePath("");
        okno->Nowy1->Click();
        EXPECT_EQ(Komunikaty().size(), 1u);
        EXPECT_EQ(okno->LiczbaPomieszczen(), 2);

        services.files->queuePath(plik.string());
        okno->Otwrz1->Click();
        EXPECT_EQ(Komunikaty().size(), 1u);
        EXPECT_EQ(okno->LiczbaPomieszczen(), 2);
        EXPECT_EQ(Siatka(StringGrid2).Cells(3, 0), "1,2");
        EXPECT_EQ(Kontrolka(*okno, PageControl1)->ActivePage(), Kontrolka(*okno, TabSheet2));
    });
}

TEST_F(AnalizaWymianyTest, HintPanelsFollowTheCommonEntriesAndPrintingIsOffered)
{
    WAnalizie([&] {
        Kontrolka(*okno, Edit5)->SetFocus();
        EXPECT_TRUE(Kontrolka(*okno, Panel95)->Visible());
        Kontrolka(*okno, Edit6)->SetFocus();
        EXPECT_FALSE(Kontrolka(*okno, Panel95)->Visible());
        EXPECT_TRUE(Kontrolka(*okno, Panel27)->Visible());
        Kontrolka(*okno, Edit1)->SetFocus();
        EXPECT_FALSE(Kontrolka(*okno, Panel27)->Visible());
        EXPECT_TRUE(okno->Wydruki2->Enabled());
        EXPECT_EQ(okno->Wydruki2->Hint(), "");
        okno->Pomoc2->Click();
        EXPECT_EQ(Komunikaty(), std::vector<std::string>{"ORVIK - Pomoc | " "Strony pomocy nie zostały zainstalowane razem z programem."});
        EXPECT_TRUE(services.help->calls().empty());
        std::filesystem::copy(std::filesystem::path(ORVIK_SHIPPED_DATA_DIR) / "pomoc", katalog / "pomoc");
        okno->Pomoc2->Click();
        EXPECT_EQ(services.help->calls(), std::vector<std::string>{"context 200"});
    });
    EXPECT_TRUE(SprawdzFormularz(*okno, TForm10::Tabela()).empty());
}

// "Drukuj" opens the printout only on results computed from the entries on screen: none yet says
// so; entries changed since "Oblicz" (or results opened from a file) are computed again first, with
// "Oblicz"'s own checks, and the page the user was on stays in front.
TEST_F(ProjektAnalizyTest, DrukujPrintsOnlyResultsComputedFromTheEntriesOnScreen)
{
    Application->CreateForm<TForm>("WydrukV");
    const std::string bezWynikow =
        "ORVIK - Błąd | Brak wyników do wydruku - najpierw wykonaj obliczenia przyciskiem \"Oblicz\".";
    // The kitchen's volume and air stream in the summary.
    using Kuchnia = std::pair<std::string, std::string>;
    const Kuchnia obliczona{"39,0", "18,9"};
    const Kuchnia szerszeOkno{"39,0", "22,1"}; // its second window 2,5 m instead of 1,5 m long
    struct Przypadek {
        const char* opis;
        std::function<void()> poObliczeniu;
        bool oblicz;
        std::vector<std::string> komunikaty;
        std::optional<Kuchnia> wydrukowana; // none: no printout
    };
    const Przypadek przypadki[] = {
        {"nothing computed", [] {}, false, {bezWynikow}, std::nullopt},
        {"computed", [] {}, true, {}, obliczona},
        {"a window changed", [this] { Okno(2, "2,5", "1,5", "0"); }, true, {}, szerszeOkno},
        {"a room's height changed", [this] { Siatka(StringGrid1).SetCells(3, 1, "3"); }, true, {}, Kuchnia{"45,0", "18,9"}},
        {"a window's length emptied", [this] { Okno(2, "", "1,5", "0"); }, true,
         {"ORVIK - Błąd | Błąd w \"Tabeli danych\"!"}, std::nullopt},
        {"the preparation repeated", [this] {
             services.messages->queueAnswer(MsgResult::Yes);
             Kliknij(BitBtn2);
         },
         true, {bezWynikow}, std::nullopt},
        // The file holds the entries of the last "Oblicz" with the results of the one before.
        {"saved with a changed window and opened", [this] {
             Okno(2, "2,5", "1,5", "0");
             services.files->queuePath(plik.string());
             okno->Zapisz1->Click();
             Kliknij(BitBtn3);
             services.files->queuePath(plik.string());
             okno->Otwrz1->Click();
             EXPECT_EQ(Siatka(StringGrid4).Cells(4, 1), "18,9") << "the file holds the results of the former window";
             Kontrolka(*okno, PageControl1)->UserSelectPage(Kontrolka(*okno, TabSheet4));
         },
         true, {}, szerszeOkno},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.opis);
        WAnalizie([&] {
            DwaPomieszczenia();
            if (p.oblicz) Kliknij(BitBtn3);
            Kontrolka(*okno, PageControl1)->UserSelectPage(Kontrolka(*okno, p.oblicz ? TabSheet4 : TabSheet2));
            p.poObliczeniu();
            Komunikaty();
            TTabSheet* strona = Kontrolka(*okno, PageControl1)->ActivePage();
            std::optional<Kuchnia> wydrukowana;
            if (p.wydrukowana)
                WDialogu([&](TForm& wydruk) {
                    EXPECT_EQ(wydruk.Name(), "WydrukV");
                    wydrukowana = Kuchnia{Siatka(StringGrid4).Cells(3, 1), Siatka(StringGrid4).Cells(4, 1)};
                    wydruk.Close();
                });
            okno->Wydruki2->Click();
            EXPECT_EQ(Komunikaty(), p.komunikaty);
            EXPECT_EQ(wydrukowana, p.wydrukowana);
            EXPECT_TRUE(dialogi.empty());
            if (p.wydrukowana) {
                EXPECT_EQ(Kontrolka(*okno, PageControl1)->ActivePage(), strona);
            } else {
                EXPECT_FALSE(Kontrolka(*okno, TabSheet4)->TabVisible());
            }
            dialogi.clear();
        });
    }
}

} // namespace
} // namespace orvik::test
