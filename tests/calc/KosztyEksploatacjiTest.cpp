#include "calc/KosztyEksploatacji.h"
#include "calc/NazwyOknaGlownego.h"

#include "support/PolaWPamieci.h"
#include "platform/base/Errors.h"

#include <gtest/gtest.h>

using namespace orvik;

namespace {

struct Koszty {
    TDaneObliczen dane;
    PolaWPamieci pola;

    Koszty()
    {
        dane.sposobOgrzewania = 0;
        dane.kosztJednostkowyCieplownia = "52,54";
        dane.kosztJednostkowyKotlownia = "15,00";
        dane.powierzchniaOgrzewana = "1000";
        pola.teksty[velu1::Edit116] = "500,0";
    }
};

TEST(KosztyEksploatacji, PriceOfTheChosenHeatingMode)
{
    Koszty k;
    ObliczKosztyEksploatacji(k.pola, k.dane);
    EXPECT_EQ(k.pola.tekst(velu1::LabelRoczneKoszty), "26270");
    EXPECT_EQ(k.pola.tekst(velu1::LabelMiesieczneKoszty), "2,2");

    k.dane.sposobOgrzewania = 1;
    ObliczKosztyEksploatacji(k.pola, k.dane);
    EXPECT_EQ(k.pola.tekst(velu1::LabelRoczneKoszty), "7500");
    EXPECT_EQ(k.pola.tekst(velu1::LabelMiesieczneKoszty), "0,6");
}

TEST(KosztyEksploatacji, FailuresReachTheCaller)
{
    Koszty k;
    k.dane.powierzchniaOgrzewana = "0";
    EXPECT_THROW(ObliczKosztyEksploatacji(k.pola, k.dane), EZeroDivide);

    Koszty bezCeny;
    bezCeny.dane.kosztJednostkowyCieplownia = "";
    EXPECT_THROW(ObliczKosztyEksploatacji(bezCeny.pola, bezCeny.dane), EConvertError);
}

} // namespace
