// Builds the shipped material groups MAT0.dta .. MAT21.dta from their readable source:
//   orvik-build-material-groups grupyMaterialow.csv wilgotnosc.csv OUTPUT_DIR
// Each line: group; name; λ; its state ("23/50" or "suchy"); moisture class; density; thickness;
// code; source. λ for the moderately humid conditions is the given one (a dry one brought to
// 23 °C / 50 %), λ for the humid ones follows from the class's moisture conversion.
// '#' starts a comment. A row without its source, or with a value the calculator could not read,
// stops the build: every shipped value must be traceable to a public table.
#include "auxiliary/dane/Materialy.h"
#include "platform/base/Cp1250.h"
#include "platform/base/Numbers.h"
#include "platform/base/TypedFile.h"
#include "platform/base/Utf8.h"
#include "KlasyWilgotnosci.h"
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

// λ for both working conditions from the source's λ, its state and its moisture class. A λ the
// conversion leaves as it is keeps the source's text.
std::pair<std::string, std::string> Lambdy(const std::string& lambda, const std::string& stan,
                                           const katalogi::KlasaWilgotnosci& klasa, int lineNumber)
{
    requireNumber(lambda, lineNumber, "λ");
    require(stan == "23/50" || stan == "suchy", lineNumber, "bad state of λ \"" + stan + "\"");
    const auto przelicz = [](const std::string& tekst, double czynnik) {
        return czynnik == 1.0 ? tekst : katalogi::TekstLambdy(StrToFloat(tekst) * czynnik);
    };
    const std::string srednioWilgotne = stan == "suchy" ? przelicz(lambda, klasa.zSuchego()) : lambda;
    return {srednioWilgotne, przelicz(srednioWilgotne, klasa.doWilgotnego())};
}

Wiersz parse(const std::string& line, int lineNumber, const std::map<std::string, katalogi::KlasaWilgotnosci>& klasy)
{
    const auto f = katalogi::PolaWiersza(line);
    require(f.size() == 9, lineNumber, "expected 9 fields");
    std::int32_t grupa = -1;
    require(TryStrToInt(f[0], grupa) && grupa >= 0 && grupa < LiczbaGrupMaterialow, lineNumber, "bad group");
    require(grupa != GrupaMaterialowWlasnych, lineNumber, "group 13 is the user's own and ships empty");
    const auto klasa = klasy.find(f[4]);
    require(klasa != klasy.end(), lineNumber, "unknown moisture class \"" + f[4] + "\"");
    const auto [srednioWilgotne, wilgotne] = Lambdy(f[2], f[3], klasa->second, lineNumber);
    Wiersz w{grupa, {f[1], srednioWilgotne, wilgotne, f[5], f[6], f[7]}};
    require(!w.material.nazwa.empty() && Utf8Length(w.material.nazwa) <= 100, lineNumber, "bad name");
    require(Cp1250ToUtf8(Utf8ToCp1250(w.material.nazwa)) == w.material.nazwa, lineNumber, "name outside cp1250");
    requireNumber(w.material.lambdaSrednioWilgotne, lineNumber, "λ średniowilgotne");
    requireNumber(w.material.lambdaWilgotne, lineNumber, "λ wilgotne");
    requireNumber(w.material.gestosc, lineNumber, "density", true);
    requireNumber(w.material.grubosc, lineNumber, "thickness");
    static const std::set<std::string> kody = {"", "NG", "NP", "ND", "SG", "SP", "SD", "D", "PD"};
    require(kody.count(w.material.kod) == 1, lineNumber, "unknown code \"" + w.material.kod + "\"");
    require(f[8].find_first_not_of(' ') != std::string::npos, lineNumber, "no source");
    return w;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 4) {
        std::cerr << "usage: orvik-build-material-groups grupyMaterialow.csv wilgotnosc.csv OUTPUT_DIR\n";
        return 2;
    }
    try {
        const auto klasy = katalogi::CzytajKlasyWilgotnosci(argv[2]);
        std::array<std::vector<RecordBuffer>, LiczbaGrupMaterialow> grupy;
        std::set<std::string> nazwy;
        katalogi::CzytajWiersze(argv[1], [&](const std::string& line, int lineNumber) {
            const Wiersz w = parse(line, lineNumber, klasy);
            // The typical partitions find their layers by name.
            require(nazwy.insert(w.material.nazwa).second, lineNumber, "a name used twice");
            grupy[w.grupa].push_back(w.material.zakoduj());
        });
        for (int n = 0; n < LiczbaGrupMaterialow; ++n)
            TypedFile(SciezkaGrupy(argv[3], n), TMaterial::RozmiarRekordu, grupy[n].size()).replaceAll(grupy[n]);
    } catch (const std::exception& e) {
        std::cerr << argv[1] << ": " << e.what() << '\n';
        return 1;
    }
    return 0;
}
