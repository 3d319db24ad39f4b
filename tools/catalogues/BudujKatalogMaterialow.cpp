// Builds the shipped insulation-material catalogue MatDoc.dta from its readable source:
//   orvik-build-materials materialy.csv MatDoc.dta
// Each line: name; λ as the window shows it; '#' starts a comment. Each material goes in as the
// window's "Dodaj Materiał" adds one, so the file ends sorted and a bad line stops the build.
#include "project/KatalogMaterialow.h"

#include <filesystem>
#include <fstream>
#include <iostream>

using namespace orvik;

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::cerr << "usage: orvik-build-materials materialy.csv MatDoc.dta\n";
        return 2;
    }
    try {
        std::ifstream in(argv[1]);
        if (!in) throw std::runtime_error(std::string("cannot read ") + argv[1]);
        std::filesystem::remove(argv[2]);
        const KatalogMaterialow katalog(argv[2]);
        int lineNumber = 0;
        for (std::string line; std::getline(in, line);) {
            ++lineNumber;
            if (!line.empty() && line.back() == '\r') line.pop_back();
            if (line.empty() || line.front() == '#') continue;
            const std::size_t srednik = line.find(';');
            if (srednik == std::string::npos || line.find(';', srednik + 1) != std::string::npos)
                throw std::runtime_error("line " + std::to_string(lineNumber) + ": expected 2 fields");
            const TMaterialDocieplenia material{line.substr(0, srednik), line.substr(srednik + 1)};
            if (katalog.dodaj(material).wynik != KatalogMaterialow::WynikDodania::Dodano)
                throw std::runtime_error("line " + std::to_string(lineNumber) + ": bad or repeated material");
        }
        katalog.wczytaj(); // an empty source still gives a catalogue
    } catch (const std::exception& e) {
        std::cerr << argv[1] << ": " << e.what() << '\n';
        return 1;
    }
    return 0;
}
