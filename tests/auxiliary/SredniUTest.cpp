#include "auxiliary/dane/SredniU.h"

#include <gtest/gtest.h>

namespace orvik {
namespace {

TEST(SredniUTest, MeanOfTheParts)
{
    struct Przypadek {
        std::vector<CzescPrzegrody> czesci;
        std::string oczekiwane;
    };
    const Przypadek przypadki[] = {
        {{{"10", "0,30"}, {"30", "0,50"}}, "0,45"},
        {{{"12,5", "1,2"}, {"7,5", "0,25"}}, "0,84"},
        {{}, "0,00"},
        {{{"", ""}, {"", "0,3"}}, "0,00"},
        // Areas cancelling out divide 0 by 0.
        {{{"10", "0,3"}, {"-10", "0,5"}}, "0,00"},
        // A U without an area is ignored; an area without a U lowers the mean.
        {{{"10", "0,30"}, {"", "5"}}, "0,30"},
        {{{"10", "0,30"}, {"10", ""}}, "0,15"},
        // Fields that are no numbers count as 0.
        {{{"10", "0,30"}, {"abc", "0,9"}, {"10", "0.5"}}, "0,15"},
        // Negative values are not refused.
        {{{"10", "-0,30"}}, "-0,30"},
        // A value beyond 32 bits counts as 0; a mean beyond them reads as with no area.
        {{{"10", "0,30"}, {"1e39", "1"}}, "0,30"},
        {{{"1", "3e38"}, {"-0,5", "0"}}, "0,00"},
    };
    for (const Przypadek& p : przypadki) {
        std::string opis;
        for (const CzescPrzegrody& c : p.czesci) opis += "(" + c.f + "; " + c.u + ") ";
        EXPECT_EQ(SredniU(p.czesci), p.oczekiwane) << opis;
    }
}

} // namespace
} // namespace orvik
