// Builds the shipped material groups MAT0.dta .. MAT21.dta from their readable source:
//   orvik-build-material-groups grupyMaterialow.csv OUTPUT_DIR
// Each line: group; name; λ średniowilgotne; λ wilgotne; density; thickness; code; source.
// '#' starts a comment. A row without its source, or with a value the calculator could not read,
// stops the build: every shipped value must be traceable to a public table.
#include "auxiliary/Materialy.h"
#include "platform/base/Cp1250.h"
#include "platform/base/Numbers.h"
#include "platform/base/TypedFile.h"
#include "platform/base/Utf8.h"
#include "ZrodloKatalogu.h"

#include <array>
#include <iostream>
#include <set>
#include <vector>

using namespace orvik;

namespace {

// The longest text the material window's fields take for λ, density and thickness.
constexpr std::size_t DlugoscPolaLiczby = 6;

void require(bool ok, int lineNumber, const std::string& what)
{
    if (!ok) throw katalogi::BladWiersza(lineNumber, what);
}

void requireNumber(const std::string& text, int lineNumber, const char* what, bool optional = false)
{
    double value = 0;
    if (optional && text.empty()) return;
    require(Utf8Length(text) <= DlugoscPolaLiczby && TryStrToFloat(text, value) && value >= 0, lineNumber,
            std::string("bad ") + what + " \"" + text + "\"");
}

struct Wiersz {
    int grupa;
    TMaterial material;
};

Wiersz parse(const std::string& line, int lineNumber)
{
    const auto f = katalogi::PolaWiersza(line);
    require(f.size() == 8, lineNumber, "expected 8 fields");
    std::int32_t grupa = -1;
    require(TryStrToInt(f[0], grupa) && grupa >= 0 && grupa < LiczbaGrupMaterialow, lineNumber, "bad group");
    require(grupa != GrupaMaterialowWlasnych, lineNumber, "group 13 is the user's own and ships empty");
    Wiersz w{grupa, {f[1], f[2], f[3], f[4], f[5], f[6]}};
    require(!w.material.nazwa.empty() && Utf8Length(w.material.nazwa) <= 100, lineNumber, "bad name");
    require(Cp1250ToUtf8(Utf8ToCp1250(w.material.nazwa)) == w.material.nazwa, lineNumber, "name outside cp1250");
    requireNumber(w.material.lambdaSrednioWilgotne, lineNumber, "λ średniowilgotne");
    requireNumber(w.material.lambdaWilgotne, lineNumber, "λ wilgotne");
    requireNumber(w.material.gestosc, lineNumber, "density", true);
    requireNumber(w.material.grubosc, lineNumber, "thickness");
    static const std::set<std::string> kody = {"", "NG", "NP", "ND", "SG", "SP", "SD", "D", "PD"};
    require(kody.count(w.material.kod) == 1, lineNumber, "unknown code \"" + w.material.kod + "\"");
    require(f[7].find_first_not_of(' ') != std::string::npos, lineNumber, "no source");
    return w;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::cerr << "usage: orvik-build-material-groups grupyMaterialow.csv OUTPUT_DIR\n";
        return 2;
    }
    try {
        std::array<std::vector<RecordBuffer>, LiczbaGrupMaterialow> grupy;
        katalogi::CzytajWiersze(argv[1], [&](const std::string& line, int lineNumber) {
            const Wiersz w = parse(line, lineNumber);
            grupy[w.grupa].push_back(w.material.zakoduj());
        });
        for (int n = 0; n < LiczbaGrupMaterialow; ++n)
            TypedFile(SciezkaGrupy(argv[2], n), TMaterial::RozmiarRekordu, grupy[n].size()).replaceAll(grupy[n]);
    } catch (const std::exception& e) {
        std::cerr << argv[1] << ": " << e.what() << '\n';
        return 1;
    }
    return 0;
}
