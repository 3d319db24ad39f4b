#include "optim/okna/CenaCieplaOptymalizacji.h"

#include "calc/NazwyOknaGlownego.h"
#include "platform/base/Errors.h"
#include "platform/services/ScriptedServices.h"
#include "support/PolaWPamieci.h"

#include <gtest/gtest.h>

#include <deque>
#include <memory>

using namespace orvik;

namespace {

// An input box that records what it was asked and answers from a queue (nothing queued: Cancel).
class ZapisaneWejscie : public InputService {
public:
    struct Pytanie {
        std::string tytul, zacheta, domyslny;
    };
    std::vector<Pytanie> pytania;
    std::deque<std::string> odpowiedzi;

    std::string input(const std::string& caption, const std::string& prompt, const std::string& defaultText) override
    {
        pytania.push_back({caption, prompt, defaultText});
        if (odpowiedzi.empty()) return defaultText;
        std::string odpowiedz = odpowiedzi.front();
        odpowiedzi.pop_front();
        return odpowiedz;
    }
};

class CenaCieplaTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        komunikaty = InstallScriptedServices().messages;
        auto w = std::make_unique<ZapisaneWejscie>();
        wejscie = w.get();
        Services::install(std::move(w));
        mocCieplnaBudynku = 0;
    }
    void TearDown() override { mocCieplnaBudynku = 0; }

    static TDaneObliczen Cieplownia(const char* zaMoc, const char* abonament, const char* przesyl)
    {
        TDaneObliczen d;
        d.sposobOgrzewania = 0;
        d.oplataStalaZaMoc = zaMoc;
        d.oplataAbonamentowa = abonament;
        d.oplataStalaZaPrzesyl = przesyl;
        d.oplataZmiennaZaCieplo = "30";
        d.oplataZmiennaZaPrzesyl = "5,5";
        return d;
    }

    // A local boiler house using 100 GJ a year with these cost items, each marked variable or not.
    static TDaneObliczen Kotlownia(const std::array<std::pair<const char*, bool>, 7>& pozycje)
    {
        TDaneObliczen d;
        d.sposobOgrzewania = 1;
        d.zuzycieCiepla = "100";
        for (std::size_t i = 0; i < 7; ++i) {
            d.kosztKotlowni[i] = pozycje[i].first;
            d.kosztZmienny[i] = pozycje[i].second ? 1 : 0;
        }
        return d;
    }

    PolaWPamieci OknoZMoca(const std::string& q)
    {
        PolaWPamieci okno;
        okno.teksty[velu1::Edit85] = q;
        return okno;
    }

    ScriptedMessageService* komunikaty = nullptr;
    ZapisaneWejscie* wejscie = nullptr;
};

TEST_F(CenaCieplaTest, DistrictHeatingSpreadsTheSubscriptionOverTheBuildingsPower)
{
    // 5000 + 100 / 0,25 + 1500.
    const TDaneObliczen d = Cieplownia("5000", "100", "1500");
    EXPECT_FLOAT_EQ(ObliczCzescStalaCeny(OknoZMoca("250,0"), d), 6900.0f);
    EXPECT_FLOAT_EQ(ObliczCzescZmiennaCeny(d), 35.5f);
    EXPECT_TRUE(wejscie->pytania.empty());
}

TEST_F(CenaCieplaTest, BoilerHouseCountsEachCostItemOnceByItsMark)
{
    struct Przypadek {
        const char* opis;
        std::array<std::pair<const char*, bool>, 7> pozycje;
        float stala, zmienna;
    };
    const Przypadek przypadki[] = {
        // Fixed 1200 + 600 over 0,012 · 50 kW; variable 4700 over 100 GJ.
        {"mixed", {{{"4500", true}, {"1200", false}, {"0", false}, {"600", false}, {"0", true}, {"0", false}, {"200", true}}},
         3000.0f, 47.0f},
        {"all variable", {{{"4500", true}, {"1200", true}, {"0", true}, {"600", true}, {"0", true}, {"0", true}, {"200", true}}},
         0.0f, 65.0f},
        {"all fixed", {{{"4500", false}, {"1200", false}, {"0", false}, {"600", false}, {"0", false}, {"0", false}, {"200", false}}},
         6500.0f / 0.6f, 0.0f},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.opis);
        const TDaneObliczen d = Kotlownia(p.pozycje);
        EXPECT_FLOAT_EQ(ObliczCzescStalaCeny(OknoZMoca("50"), d), p.stala);
        EXPECT_FLOAT_EQ(ObliczCzescZmiennaCeny(d), p.zmienna);
    }
}

TEST_F(CenaCieplaTest, WithoutTheDesignLoadThePowerIsAskedOnceAndKept)
{
    const TDaneObliczen d = Cieplownia("5000", "100", "1500");
    wejscie->odpowiedzi = {"250"};
    EXPECT_FLOAT_EQ(ObliczCzescStalaCeny(OknoZMoca(""), d), 6900.0f);
    ASSERT_EQ(wejscie->pytania.size(), 1u);
    EXPECT_EQ(wejscie->pytania[0].tytul, "Moc cieplna");
    EXPECT_EQ(wejscie->pytania[0].zacheta, "Wprowadź moc cieplną budynku [kW]:");
    EXPECT_EQ(wejscie->pytania[0].domyslny, "");
    EXPECT_FLOAT_EQ(mocCieplnaBudynku, 250.0f);

    // The next partitions of the run reuse it.
    EXPECT_FLOAT_EQ(ObliczCzescStalaCeny(OknoZMoca("błąd"), d), 6900.0f);
    EXPECT_EQ(wejscie->pytania.size(), 1u);
    EXPECT_TRUE(komunikaty->takeShown().empty());
}

TEST_F(CenaCieplaTest, ADesignLoadThatIsANumberIsUsedAsItIsZeroIncluded)
{
    mocCieplnaBudynku = 400;
    const TDaneObliczen d = Cieplownia("5000", "100", "1500");
    EXPECT_FLOAT_EQ(ObliczCzescStalaCeny(OknoZMoca("250"), d), 6900.0f);
    EXPECT_THROW(ObliczCzescStalaCeny(OknoZMoca("0"), d), EZeroDivide);
    EXPECT_TRUE(wejscie->pytania.empty());
}

TEST_F(CenaCieplaTest, NoPowerGivenIsReportedAndEndsAsADivisionByZero)
{
    const TDaneObliczen d = Cieplownia("5000", "100", "1500");
    for (const char* odpowiedz : {"abc", ""}) {
        SCOPED_TRACE(odpowiedz);
        wejscie->odpowiedzi = {odpowiedz};
        EXPECT_THROW(ObliczCzescStalaCeny(OknoZMoca(""), d), EZeroDivide);
        const auto shown = komunikaty->takeShown();
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0].caption, "ORVIK - optymalizacja");
        EXPECT_EQ(shown[0].text, "Bez mocy cieplnej nie można przeprowadzić optymalizacji!");
        EXPECT_EQ(shown[0].icon, MsgIcon::Error);
        EXPECT_FLOAT_EQ(mocCieplnaBudynku, 0.0f);
    }
    // An answer of 0 is kept as 0, so the next partition asks again.
    wejscie->odpowiedzi = {"0", "250"};
    EXPECT_THROW(ObliczCzescStalaCeny(OknoZMoca(""), d), EZeroDivide);
    EXPECT_FLOAT_EQ(ObliczCzescStalaCeny(OknoZMoca(""), d), 6900.0f);
    EXPECT_EQ(wejscie->pytania.size(), 4u);
}

TEST_F(CenaCieplaTest, BoilerHouseWithoutHeatUseHasNoVariablePart)
{
    TDaneObliczen d = Kotlownia({{{"4500", true}, {"0", false}, {"0", false}, {"0", false}, {"0", false}, {"0", false}, {"0", false}}});
    d.zuzycieCiepla = "0";
    EXPECT_THROW(ObliczCzescZmiennaCeny(d), EZeroDivide);
}

} // namespace
