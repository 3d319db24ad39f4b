// Checks the layout of a printout printed into a PDF file: every word inside its page and above
// its footer, no two words on top of each other, every page with its footer and number.
//   sprawdz_uklad_pdf FILE FOOTER
// FOOTER is what every footer line begins with before " Strona k z N". Prints one line naming
// the file and its pages, then one line per fault.
#include "support/SlowaPdf.h"

#include <iostream>

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::cerr << "usage: sprawdz_uklad_pdf FILE FOOTER\n";
        return 2;
    }
    const auto strony = orvik::test::SlowaPdf(argv[1]);
    std::size_t slowa = 0;
    for (const auto& s : strony) slowa += s.slowa.size();
    std::cout << "layout: " << strony.size() << " pages, " << slowa << " words\n";
    for (const std::string& blad : orvik::test::BledyUkladu(strony, argv[2])) std::cout << blad << "\n";
    return 0;
}
