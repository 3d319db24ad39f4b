#include "calc/Paliwa.h"
#include "calc/ProdukcjaCiepla.h"

#include "platform/base/Numbers.h"

#include <gtest/gtest.h>

#include <string>

using namespace orvik;

namespace {

const std::string nbsp = "\xC2\xA0";

// The number a list text shows before "zł/GJ", whatever blanks surround it.
int CenaWTekscie(std::string tekst)
{
    for (std::size_t p; (p = tekst.find(nbsp)) != std::string::npos;) tekst.replace(p, nbsp.size(), " ");
    const std::size_t koniec = tekst.rfind(" zł/GJ");
    const std::size_t poczatek = tekst.rfind(' ', koniec - 1) + 1;
    return StrToInt(tekst.substr(poczatek, koniec - poczatek));
}

TEST(ProdukcjaCiepla, EachLumpedItemShowsItsOwnPriceAndSetsAKnownFuel)
{
    for (std::size_t i = 0; i < ProdukcjaCiepla.size(); ++i) {
        const auto& pozycja = ProdukcjaCiepla[i];
        SCOPED_TRACE(i);
        if (!pozycja.ryczaltowa) continue;
        EXPECT_EQ(CenaWTekscie(std::string(pozycja.tekst)), pozycja.cenaZaGJ);
        if (pozycja.sposobOgrzewania == LokalnaKotlownia) EXPECT_NE(PaliwoPozycji(pozycja.paliwo), nullptr);
        else EXPECT_EQ(pozycja.paliwo, -1);
    }
    EXPECT_EQ(ProdukcjaCiepla[KosztObliczeniowy].tekst, "koszt obliczeniowy");
    EXPECT_FALSE(ProdukcjaCiepla[KosztObliczeniowy].ryczaltowa);
}

TEST(ProdukcjaCiepla, NoBreakSpacesAreUtf8)
{
    EXPECT_EQ(ProdukcjaCiepla[1].tekst, "kotłownia olejowa " + nbsp + "- " + nbsp + "74 zł/GJ");
    EXPECT_EQ(ProdukcjaCiepla[7].tekst, "ciepłownia  -  50" + nbsp + "zł/GJ");
    EXPECT_EQ(ProdukcjaCiepla[0].tekst.find(nbsp), std::string_view::npos);
}

TEST(Paliwa, CalorificValuesAreNumbersAndOnlyVolumeFuelsAreCubic)
{
    for (const auto& paliwo : Paliwa) {
        SCOPED_TRACE(std::string(paliwo.nazwa));
        EXPECT_GT(StrToFloat(paliwo.wartoscOpalowa), 0);
        EXPECT_EQ(paliwo.szescienne, paliwo.jednostkaZuzycia == "m");
        EXPECT_EQ(paliwo.jednostkaWartosci, "GJ/" + std::string(paliwo.jednostkaZuzycia));
    }
    EXPECT_EQ(PaliwoPozycji(-1), nullptr);
    EXPECT_EQ(PaliwoPozycji(7), nullptr);
    EXPECT_EQ(PaliwoPozycji(2)->wartoscOpalowa, "42");
}

} // namespace
