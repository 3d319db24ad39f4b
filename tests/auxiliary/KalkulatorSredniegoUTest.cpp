// The mean-U calculator window: the mean as the rows change, "Pobierz U" from project files,
// sending into the field that opened it, and clearing.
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

    std::string Srednia() const { return Kontrolka(*okno, Label4)->Caption(); }

    // A U-value project of that size holding the text as its final U.
    std::string Projekt(std::size_t rozmiar, const std::string& u) const
    {
        std::string bajty(rozmiar, '\0');
        if (rozmiar > 2131) {
            bajty[2120] = static_cast<char>(u.size());
            bajty.replace(2121, u.size(), u);
        }
        const auto plik = folder / ("p" + std::to_string(rozmiar) + ".oku");
        std::ofstream(plik, std::ios::binary) << bajty;
        return plik.string();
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

TEST_F(KalkulatorSredniegoUTest, PobierzUTakesTheStoredTextFromEverySize)
{
    okno->Show();
    const std::size_t rozmiary[] = {2216, 63696, 65376, 65524, 65628};
    for (std::size_t i = 0; i < std::size(rozmiary); ++i) {
        const std::string u = "0," + std::to_string(100 + i);
        services.files->queuePath(Projekt(rozmiary[i], u));
        Kontrolka(*okno, Wiersze[i].pobierzU)->UserClick();
        EXPECT_EQ(Kontrolka(*okno, Wiersze[i].u)->Text(), u) << rozmiary[i];
    }
    Kontrolka(*okno, Wiersze[0].f)->UserType("1");
    EXPECT_EQ(Srednia(), "0,10");
    EXPECT_TRUE(services.messages->takeShown().empty());
}

TEST_F(KalkulatorSredniegoUTest, AShortOrMissingFileIsReportedAndTheFieldKept)
{
    okno->Show();
    Wpisz(2, "10", "0,7");
    for (const std::string& plik : {Projekt(2215, "0,1"), (folder / "brak.oku").string(), folder.string()}) {
        services.files->queuePath(plik);
        Kontrolka(*okno, BitBtn2)->UserClick(); // row 3
        EXPECT_EQ(Kontrolka(*okno, Edit6)->Text(), "0,7");
        const auto pokazane = services.messages->takeShown();
        ASSERT_EQ(pokazane.size(), 1u) << plik;
        EXPECT_EQ(pokazane[0].caption, "ORVIK - Błąd");
        EXPECT_EQ(pokazane[0].text, "Podany plik nie zawiera projektu wykonanego w tym programie lub jest uszkodzony.");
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
    EXPECT_EQ(glowne->teksty, (std::map<std::string, std::string>{{"Edit159", "0,84"}}));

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
    EXPECT_EQ(glowne->teksty, (std::map<std::string, std::string>{{"Edit159", "0,84"}, {"Edit72", "0,00"}}));
}

TEST_F(KalkulatorSredniegoUTest, TheTableResolves)
{
    EXPECT_EQ(SprawdzFormularz(*okno, TForm37::Tabela()), std::vector<std::string>{});
}

} // namespace
} // namespace orvik::test
