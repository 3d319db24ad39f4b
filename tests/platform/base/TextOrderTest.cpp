#include "platform/base/PolishCollation.h"
#include "platform/base/Utf8.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace orvik;

TEST(PolishCollation, SortsByThePolishAlphabetIgnoringCase)
{
    std::vector<std::string> names = {"Dąb", "ćma", "Cyprys", "łoś", "Lis", "Mazury", "Żary", "Zabrze", "Źródło",
                                      "Ostrów", "Ółtarz", "Śnieżka", "Suwałki", "Tarnów", "alfa", "Ąbc", "Beta"};
    std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) { return ComparePolish(a, b) < 0; });
    const std::vector<std::string> expected = {"alfa", "Ąbc", "Beta", "Cyprys", "ćma", "Dąb", "Lis", "łoś", "Mazury",
                                               "Ostrów", "Ółtarz", "Suwałki", "Śnieżka", "Tarnów", "Zabrze", "Źródło", "Żary"};
    EXPECT_EQ(names, expected);
}

TEST(PolishCollation, CaseAndPrefixes)
{
    EXPECT_EQ(ComparePolish("KRAKÓW", "kraków"), 0);
    EXPECT_LT(ComparePolish("Kraków", "Kraków-Balice"), 0);
    EXPECT_LT(ComparePolish("", "a"), 0);
}

TEST(Utf8, CountsAndCutsByCharacter)
{
    EXPECT_EQ(Utf8Length("żółw"), 4u);
    EXPECT_EQ(Utf8Left("żółw", 2), "żó");
    EXPECT_EQ(Utf8Left("ab", 5), "ab");
    EXPECT_EQ(Utf8Length("\xC5"), 1u); // a cut sequence counts as one replacement character
}
