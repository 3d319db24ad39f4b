#pragma once
// The words of a PDF file as pdftotext -bbox places them, and the faults of their layout a
// printed page must not have.
#include <string>
#include <vector>

namespace orvik::test {

// Points from the page's top-left corner.
struct SlowoPdf {
    std::string tekst;
    double xMin, yMin, xMax, yMax;
};

struct StronaPdf {
    double szerokosc, wysokosc;
    std::vector<SlowoPdf> slowa;
};

// What a shell command writes to its standard output.
std::string WyjsciePolecenia(const std::string& polecenie);

// Every page of the file with its words in pdftotext's order; none when it cannot be read.
std::vector<StronaPdf> SlowaPdf(const std::string& plik);

// What is wrong with the pages of a printout whose every page ends with the footer line
// stopka + " Strona k z N": a word outside the page, a word reaching down to the footer's line (the
// top of the footer's words) that is not one of them, two words on top of each other, a page
// without its footer or with a wrong number. One line per fault; empty when there is none.
std::vector<std::string> BledyUkladu(const std::vector<StronaPdf>& strony, const std::string& stopka);

} // namespace orvik::test
