// Builds the shipped weather-station catalogue Temp.dta from its readable source:
//   orvik-build-stations stacje.csv Temp.dta
// Each line: name; 12 × te(m); 12 × Ld(m); '#' starts a comment. The records are written in the
// list's alphabetical order.
#include "platform/base/Numbers.h"
#include "platform/base/PolishCollation.h"
#include "platform/base/TypedFile.h"
#include "platform/base/Utf8.h"
#include "project/KatalogStacji.h"
#include "ZrodloKatalogu.h"

#include <algorithm>
#include <iostream>
#include <vector>

using namespace orvik;

namespace {

TStacjaMeteo parse(const std::string& line, int lineNumber)
{
    const auto fields = katalogi::PolaWiersza(line);
    if (fields.size() != 25) throw katalogi::BladWiersza(lineNumber, "expected 25 fields");
    TStacjaMeteo stacja;
    stacja.nazwa = fields[0];
    if (stacja.nazwa.empty() || Utf8Length(stacja.nazwa) > TStacjaMeteo::DlugoscNazwy)
        throw katalogi::BladWiersza(lineNumber, "bad station name");
    for (int m = 0; m < 12; ++m) {
        stacja.temperatury[m] = Single(StrToFloat(fields[1 + m]));
        stacja.dniOgrzewania[m] = StrToInt(fields[13 + m]);
    }
    return stacja;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::cerr << "usage: orvik-build-stations stacje.csv Temp.dta\n";
        return 2;
    }
    try {
        std::vector<TStacjaMeteo> stacje;
        katalogi::CzytajWiersze(argv[1], [&](const std::string& line, int lineNumber) {
            stacje.push_back(parse(line, lineNumber));
        });
        std::stable_sort(stacje.begin(), stacje.end(),
                         [](const TStacjaMeteo& a, const TStacjaMeteo& b) { return ComparePolish(a.nazwa, b.nazwa) < 0; });
        if (stacje.size() > KatalogStacji::MaksLiczbaStacji) throw std::runtime_error("more than 128 stations");
        std::vector<RecordBuffer> rekordy;
        for (const auto& stacja : stacje) rekordy.push_back(stacja.zakoduj());
        TypedFile(argv[2], TStacjaMeteo::RozmiarRekordu, KatalogStacji::MaksLiczbaStacji).replaceAll(rekordy);
    } catch (const std::exception& e) {
        std::cerr << argv[1] << ": " << e.what() << '\n';
        return 1;
    }
    return 0;
}
