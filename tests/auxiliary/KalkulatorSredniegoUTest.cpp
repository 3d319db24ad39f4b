// The mean-U calculator window: the mean as the rows change, "Pobierz U" from project files,
// sending into the field that opened it, and clearing.
#include "auxiliary/dane/NazwyVelu2.h"
#include "auxiliary/dane/ProjektU.h"
#include "auxiliary/okna/KalkSrU.h"
#include "calc/NazwyOknaGlownego.h"

#include "PolaWPamieci.h"
#include "support/UiTest.h"

#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace orvik::test {
namespace {

using namespace KalkSrU;

class KalkulatorSredniegoUTest : public UiTest {
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        auto pola = std::make_unique<PolaWPamieci>();
        glowne = pola.get();
        okno = Application->CreateForm<TForm37>(std::move(pola));
        folder = std::filesystem::temp_directory_path() / ("kalk_sr_u_" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder);
    }
    void TearDown() override
    {
        std::filesystem::remove_all(folder);
        UiTest::TearDown();
    }

    void Wpisz(std::size_t wiersz, const std::string& f, const std::string& u)
    {
        Kontrolka(*okno, Wiersze[wiersz].f)->UserType(f);
        Kontrolka(*okno, Wiersze[wiersz].u)->UserType(u);
    }

    mutable int licznik = 0;

    std::string Srednia() const { return Kontrolka(*okno, Label4)->Caption(); }

    // A U-value project of that size storing that result: one layer of 10 cm at λ 0,04 between Rsi
    // 0,13 and Rse 0,04, whose inputs give Uk 0,375. The newest record cut to an older size is
    // that layout's record, for it holds no formal data and no later correction.
    std::string Projekt(std::size_t rozmiar, const std::string& zapisanyU) const
    {
        TProjektU p;
        p.liczbaWarstw = 1;
        p.kolumny[2][0] = "0,04";
        p.kolumny[3][0] = "0,1";
        p.kolumny[KolumnaSG2][0] = "0,045";
        p.teksty = {{velu2::Edit6, "20"}, {velu2::Edit7, "-20"}, {velu2::Edit8, "0,13"}, {velu2::Edit9, "0,04"},
                    {velu2::Label30, zapisanyU}};
        std::vector<std::uint8_t> bajty = ZakodujProjektU(p).bytes();
        bajty.resize(rozmiar);
        const auto plik = folder / ("p" + std::to_string(licznik++) + ".oku");
        std::ofstream(plik, std::ios::binary)
            .write(reinterpret_cast<const char*>(bajty.data()), static_cast<std::streamsize>(bajty.size()));
        return plik.string();
    }

    // The file with its layer count byte set to `liczba`.
    std::string LiczbaWarstw(const std::string& plik, std::uint8_t liczba) const
    {
        std::fstream(plik, std::ios::binary | std::ios::in | std::ios::out).put(static_cast<char>(liczba));
        return plik;
    }

    PolaWPamieci* glowne = nullptr;
    TForm37* okno = nullptr;
    std::filesystem::path folder;
};

TEST_F(KalkulatorSredniegoUTest, TheMeanFollowsEveryRow)
{
    EXPECT_EQ(Srednia(), "0,00");
    Wpisz(0, "10", "0,30");
    Wpisz(14, "30", "0,50");
    EXPECT_EQ(Srednia(), "0,45");
    Wpisz(7, "", "3");
    EXPECT_EQ(Srednia(), "0,45");
    Wpisz(7, "-40", "");
    EXPECT_EQ(Srednia(), "0,00");
}

// The U is the project's stored result, as stored, in every layout the U-value calculator opens and
// whatever its inputs would give now; a point some systems store as the separator is read as the
// comma, so the U counts in the mean.
TEST_F(KalkulatorSredniegoUTest, PobierzUTakesTheStoredResultFromEveryLayout)
{
    okno->Show();
    const struct {
        std::size_t rozmiar;
        const char* zapisany;
        const char* u;
    } przypadki[] = {
        {2216, "0,597", "0,597"}, {63696, "0.254", "0,254"}, {65376, "50", "50"},
        {65524, "0,1", "0,1"},    {65628, "0,375", "0,375"}, {70000, "1,292", "1,292"},
    };
    for (std::size_t i = 0; i < std::size(przypadki); ++i) {
        services.files->queuePath(Projekt(przypadki[i].rozmiar, przypadki[i].zapisany));
        Kontrolka(*okno, Wiersze[i].pobierzU)->UserClick();
        EXPECT_EQ(Kontrolka(*okno, Wiersze[i].u)->Text(), przypadki[i].u) << przypadki[i].rozmiar;
    }
    Kontrolka(*okno, Wiersze[1].f)->UserType("1");
    EXPECT_EQ(Srednia(), "0,25");
    EXPECT_TRUE(services.messages->takeShown().empty());
}

// A file the U-value calculator refuses, a project without a result (saved before its first
// calculation: the reset's figure) or one whose result is no partition's U is refused with its
// message, the row kept.
TEST_F(KalkulatorSredniegoUTest, AFileThatIsNoProjectOrStoresNoUIsReportedAndTheFieldKept)
{
    okno->Show();
    Wpisz(2, "10", "0,7");
    const std::string bezWyniku =
        "Podany projekt nie zawiera obliczonego współczynnika Uk - otwórz go w kalkulatorze U i oblicz współczynnik.";
    const std::string pozaZakresem = "Współczynnik Uk zapisany w podanym projekcie leży poza zakresem możliwym dla przegrody!";
    const std::string uszkodzony = "Podany plik nie zawiera projektu wykonanego w tym programie lub jest uszkodzony.";
    const std::pair<std::string, std::string> przypadki[] = {
        {Projekt(2215, "0,1"), uszkodzony},
        {Projekt(2217, "0,1"), uszkodzony},
        {Projekt(3000, "0,1"), uszkodzony},
        {LiczbaWarstw(Projekt(2216, "0,1"), 200), uszkodzony},
        {Projekt(63696, "abc"), uszkodzony},
        {(folder / "brak.oku").string(), uszkodzony},
        {folder.string(), uszkodzony},
        {Projekt(65628, ""), bezWyniku},
        {Projekt(63696, "0,000"), bezWyniku},
        {Projekt(2216, "0.000"), bezWyniku},
        {Projekt(65524, "-5"), pozaZakresem},
        {Projekt(65376, "1E39"), pozaZakresem},
        {Projekt(65628, "50,001"), pozaZakresem},
    };
    for (const auto& [plik, komunikat] : przypadki) {
        SCOPED_TRACE(plik);
        services.files->queuePath(plik);
        Kontrolka(*okno, BitBtn2)->UserClick(); // row 3
        EXPECT_EQ(Kontrolka(*okno, Edit6)->Text(), "0,7");
        const auto pokazane = services.messages->takeShown();
        ASSERT_EQ(pokazane.size(), 1u);
        EXPECT_EQ(pokazane[0].caption, "ORVIK - Błąd");
        EXPECT_EQ(pokazane[0].text, komunikat);
        EXPECT_EQ(pokazane[0].icon, MsgIcon::Error);
    }
    // A cancelled dialog changes nothing and says nothing.
    Kontrolka(*okno, BitBtn2)->UserClick();
    EXPECT_EQ(Kontrolka(*okno, Edit6)->Text(), "0,7");
    EXPECT_TRUE(services.messages->takeShown().empty());
}

TEST_F(KalkulatorSredniegoUTest, SendingWritesTheTargetAndClosesClearingEmptiesEveryRow)
{
    okno->poleDocelowe = velu1::Edit159;
    Application->SetModalPump([&](TForm&) {
        Wpisz(0, "12,5", "1,2");
        Wpisz(1, "7,5", "0,25");
        EXPECT_EQ(Srednia(), "0,84");
        Kontrolka(*okno, BitBtn11)->UserClick();
    });
    EXPECT_EQ(okno->ShowModal(), mrOk);
    EXPECT_EQ(glowne->teksty, (WartosciPol<std::string>{{velu1::Edit159, "0,84"}}));

    // The rows stay to the next opening.
    okno->poleDocelowe = velu1::Edit72;
    Application->SetModalPump([&](TForm&) {
        EXPECT_EQ(Srednia(), "0,84");
        for (std::size_t r = 0; r < Wiersze.size(); ++r) Wpisz(r, "1", "1");
        Kontrolka(*okno, BitBtn12)->UserClick();
        for (const WierszCzesci& w : Wiersze) {
            EXPECT_EQ(Kontrolka(*okno, w.f)->Text(), "");
            EXPECT_EQ(Kontrolka(*okno, w.u)->Text(), "");
        }
        EXPECT_EQ(Srednia(), "0,00");
        EXPECT_EQ(okno->ActiveControl(), Kontrolka(*okno, Edit1));
        Kontrolka(*okno, BitBtn11)->UserClick();
    });
    okno->ShowModal();
    EXPECT_EQ(glowne->teksty, (WartosciPol<std::string>{{velu1::Edit159, "0,84"}, {velu1::Edit72, "0,00"}}));
}

TEST_F(KalkulatorSredniegoUTest, TheTableResolves)
{
    EXPECT_EQ(SprawdzFormularz(*okno, TForm37::Tabela()), std::vector<std::string>{});
}

} // namespace
} // namespace orvik::test
