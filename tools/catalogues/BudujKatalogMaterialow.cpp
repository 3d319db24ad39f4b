// Builds the shipped insulation-material catalogue MatDoc.dta from its readable source:
//   orvik-build-materials materialy.csv MatDoc.dta
// Each line: name; λ as the window shows it; '#' starts a comment. Each material goes in as the
// window's "Dodaj Materiał" adds one, so the file ends sorted and a bad line stops the build.
#include "project/KatalogMaterialow.h"
#include "ZrodloKatalogu.h"

#include <filesystem>
#include <iostream>

using namespace orvik;

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::cerr << "usage: orvik-build-materials materialy.csv MatDoc.dta\n";
        return 2;
    }
    try {
        std::filesystem::remove(argv[2]);
        const KatalogMaterialow katalog(argv[2]);
        katalogi::CzytajWiersze(argv[1], [&](const std::string& line, int lineNumber) {
            const auto pola = katalogi::PolaWiersza(line);
            if (pola.size() != 2) throw katalogi::BladWiersza(lineNumber, "expected 2 fields");
            const TMaterialDocieplenia material{pola[0], pola[1]};
            if (katalog.dodaj(material).wynik != KatalogMaterialow::WynikDodania::Dodano)
                throw katalogi::BladWiersza(lineNumber, "bad or repeated material");
        });
        katalog.wczytaj(); // an empty source still gives a catalogue
    } catch (const std::exception& e) {
        std::cerr << argv[1] << ": " << e.what() << '\n';
        return 1;
    }
    return 0;
}
