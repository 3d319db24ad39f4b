// The partition rows every reader of the input tab shares: each kind's rows numbered from 1 in
// the result-row order, the counts the snapshot's arrays hold, and no control in two rows.
#include "calc/WierszePrzegrod.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace orvik {
namespace {

TEST(WierszePrzegrodTest, EachKindHasItsRowsNumberedFromOneInResultRowOrder)
{
    const int liczby[LiczbaRodzajowPrzegrod] = {8, 32, 4, 2, 2, 1, 1, 3, 1};
    int poprzedni = 0;
    for (int r = 0; r < LiczbaRodzajowPrzegrod; ++r) {
        const auto wiersze = WierszeRodzaju(static_cast<RodzajPrzegrody>(r));
        ASSERT_EQ(static_cast<int>(wiersze.size()), liczby[r]) << r;
        for (std::size_t i = 0; i < wiersze.size(); ++i) EXPECT_EQ(wiersze[i].numer, static_cast<int>(i) + 1) << r;
    }
    for (const WierszPrzegrody& w : WierszePrzegrod()) {
        EXPECT_GE(static_cast<int>(w.rodzaj), poprzedni);
        poprzedni = static_cast<int>(w.rodzaj);
    }
}

TEST(WierszePrzegrodTest, WindowsHaveTrAndOrientationTheOthersTheirUButtons)
{
    for (const WierszPrzegrody& w : WierszePrzegrod()) {
        const bool okno = w.rodzaj == RodzajPrzegrody::Okno;
        SCOPED_TRACE(TekstNazwy(w.pole));
        EXPECT_EQ(w.tr.has_value(), okno);
        EXPECT_EQ(w.orientacja.has_value(), okno);
        EXPECT_EQ(w.obliczU.has_value(), !okno);
        EXPECT_EQ(w.srednieU.has_value(), !okno);
        const bool bezNazwy = w.rodzaj == RodzajPrzegrody::PodlogaStrefa1 ||
                              w.rodzaj == RodzajPrzegrody::PodlogaStrefa2 ||
                              w.rodzaj == RodzajPrzegrody::StropNadPrzejazdem;
        EXPECT_EQ(w.opis.has_value(), !bezNazwy);
    }
}

TEST(WierszePrzegrodTest, NoControlServesTwoRows)
{
    std::set<std::string> nazwy;
    std::size_t liczba = 0;
    auto dodaj = [&](NazwaPola nazwa) {
        nazwy.insert(TekstNazwy(nazwa));
        ++liczba;
    };
    for (const WierszPrzegrody& w : WierszePrzegrod()) {
        dodaj(w.pole);
        dodaj(w.u);
        for (const auto& n : {w.tr, w.opis})
            if (n) dodaj(*n);
        if (w.orientacja) dodaj(*w.orientacja);
        for (const auto& p : {w.obliczU, w.srednieU})
            if (p) dodaj(*p);
    }
    EXPECT_EQ(nazwy.size(), liczba);
}

} // namespace
} // namespace orvik
