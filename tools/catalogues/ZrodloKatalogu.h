#pragma once
// The readable source of a shipped catalogue: lines of fields separated by ';'. A line starting
// with '#' is a comment, blank lines are skipped, and a Windows line end is taken off.
#include <fstream>
#include <functional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace orvik::katalogi {

// An error of one source line, for the build's message.
inline std::runtime_error BladWiersza(int numer, const std::string& co)
{
    return std::runtime_error("line " + std::to_string(numer) + ": " + co);
}

// Runs `wiersz` on each data line with its line number.
inline void CzytajWiersze(const std::string& plik, const std::function<void(const std::string& linia, int numer)>& wiersz)
{
    std::ifstream in(plik);
    if (!in) throw std::runtime_error("cannot read " + plik);
    int numer = 0;
    for (std::string linia; std::getline(in, linia);) {
        ++numer;
        if (!linia.empty() && linia.back() == '\r') linia.pop_back();
        if (linia.empty() || linia.front() == '#') continue;
        wiersz(linia, numer);
    }
}

// The fields of a line; an empty last field counts.
inline std::vector<std::string> PolaWiersza(const std::string& linia)
{
    std::vector<std::string> pola;
    std::stringstream in(linia);
    for (std::string pole; std::getline(in, pole, ';');) pola.push_back(pole);
    if (!linia.empty() && linia.back() == ';') pola.emplace_back();
    return pola;
}

} // namespace orvik::katalogi
