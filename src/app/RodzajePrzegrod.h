#pragma once
// The nine partition kinds in the row order of every result table, with the caption each row
// shows beside its figures: the captions of the input tab's rows, as the user typed them there.
#include <array>
#include <string_view>

namespace orvik {

inline constexpr std::array<std::string_view, 9> NazwyRodzajowPrzegrod{
    "Ściany zewnętrzne",
    "Okna i drzwi",
    "Dach / stropodach / taras",
    "Strop nad piwnicą nieogrzewaną",
    "Ściany oddzielajace pom. ogrzewane od nieogrzewanych",
    "Podłoga na gruncie w pomieszczeniach ogrzewanych w piwnicy - I strefa",
    "Podłoga na gruncie w pomieszczeniach ogrzewanych w piwnicy - II strefa",
    "Ściany pom. ogrzew. w piwnicy stykające się z gruntem",
    "Strop nad przejazdem",
};

} // namespace orvik
