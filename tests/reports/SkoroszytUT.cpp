// The export scenarios' workbook tool, through LibreOffice itself:
//   skoroszyt_ut build DESCRIPTION.csv WORKBOOK.xls   builds the test audit workbook
//   skoroszyt_ut cells WORKBOOK.xls CELLS             prints cells of a saved workbook; CELLS has
//                                                      lines "sheet cell cell ..."
// A printed cell: "sheet!cell = text "..."" (or "number 3.8", or "empty"), then "bold", "centred",
// "size N" other than 10 and "format @" where they hold.
#include "CalcWitness.h"

#include <charconv>
#include <fstream>
#include <iostream>
#include <sstream>

using namespace orvik;
using namespace orvik::test;

namespace {

std::string Liczba(double liczba)
{
    char bufor[32];
    const auto wynik = std::to_chars(bufor, bufor + sizeof bufor, liczba);
    return std::string(bufor, wynik.ptr);
}

void Wypisz(const std::string& zakladka, const std::string& komorka, const CellFacts& f)
{
    std::cout << zakladka << '!' << komorka << " = ";
    switch (f.value.kind) {
    case CellValue::Kind::Empty: std::cout << "empty"; break;
    case CellValue::Kind::Text: std::cout << "text \"" << f.value.text << '"'; break;
    case CellValue::Kind::Number: std::cout << "number " << Liczba(f.value.number); break;
    }
    if (f.bold) std::cout << " bold";
    if (f.centred) std::cout << " centred";
    if (f.size != 10) std::cout << " size " << Liczba(f.size);
    if (f.numberFormat == "@") std::cout << " format @";
    std::cout << '\n';
}

int Komorki(CalcWitness& swiadek, const std::string& skoroszyt, const std::string& plikKomorek)
{
    std::ifstream in(plikKomorek);
    if (!in) {
        std::cerr << "skoroszyt_ut: cannot read " << plikKomorek << '\n';
        return 2;
    }
    std::string linia;
    while (std::getline(in, linia)) {
        if (linia.empty() || linia[0] == '#') continue;
        std::istringstream slowa(linia);
        std::string zakladka;
        slowa >> zakladka;
        std::vector<std::string> komorki;
        for (std::string k; slowa >> k;) komorki.push_back(k);
        const auto fakty = swiadek.inspect(skoroszyt, zakladka, komorki);
        for (const std::string& k : komorki) Wypisz(zakladka, k, fakty.at(k));
    }
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    const std::vector<std::string> a(argv + 1, argv + argc);
    try {
        if (a.size() == 3 && a[0] == "build") {
            CalcWitness().makeWorkbook(a[2], ReadWorkbookDescription(a[1]));
            return 0;
        }
        if (a.size() == 3 && a[0] == "cells") {
            CalcWitness swiadek;
            return Komorki(swiadek, a[1], a[2]);
        }
    } catch (const std::exception& e) {
        std::cerr << "skoroszyt_ut: " << e.what() << '\n';
        return 1;
    }
    std::cerr << "usage: skoroszyt_ut build DESCRIPTION.csv WORKBOOK.xls | cells WORKBOOK.xls CELLS\n";
    return 2;
}
