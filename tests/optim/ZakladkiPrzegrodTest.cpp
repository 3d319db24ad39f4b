#include "optim/okna/ZakladkiPrzegrod.h"

#include <gtest/gtest.h>

namespace orvik {
namespace {

TEST(ZakladkiPrzegrod, AKindTabWithoutPagesAndExactComparisons)
{
    TDaneObliczen d;
    d.dachU[2] = "0,2";    // U without area: the roof tab, no roof page
    d.dachPole[2] = "0";
    d.scianaPiwnicyU[0] = "0,5";
    d.scianaPiwnicyU[1] = "-0,5"; // the U values sum to 0: no tab, though the wall has data
    d.scianaPiwnicyPole[1] = "10";
    d.stropNadPrzejazdemPole = "1e-30";
    d.stropNadPrzejazdemU = "1";
    const WidocznoscZakladek w = ZakladkiDoPokazania(d, false);
    EXPECT_EQ(w.rodzaje, (std::array<bool, 7>{false, false, true, false, false, false, true}));
    for (std::size_t i = 0; i < LiczbaSlotow; ++i) EXPECT_EQ(w.strony[i], i == 50) << i;
}

} // namespace
} // namespace orvik
