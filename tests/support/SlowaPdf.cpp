#include "support/SlowaPdf.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <sstream>

namespace orvik::test {
namespace {

// What pdftotext's measures may differ by from where the text was placed, points.
constexpr double Tolerancja = 0.5;

double Atrybut(const std::string& znacznik, const std::string& nazwa)
{
    const std::size_t poczatek = znacznik.find(nazwa + "=\"");
    if (poczatek == std::string::npos) return 0;
    return std::stod(znacznik.substr(poczatek + nazwa.size() + 2));
}

std::string BezEncji(std::string tekst)
{
    static const std::map<std::string, std::string> encje = {
        {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&apos;", "'"}, {"&amp;", "&"}};
    for (const auto& [encja, znak] : encje)
        for (std::size_t p = tekst.find(encja); p != std::string::npos; p = tekst.find(encja, p + znak.size()))
            tekst.replace(p, encja.size(), znak);
    return tekst;
}

std::string Liczba(double punkty)
{
    char tekst[32];
    std::snprintf(tekst, sizeof tekst, "%.1f", punkty);
    return tekst;
}

std::string Opis(const SlowoPdf& s)
{
    return "\"" + s.tekst + "\" (" + Liczba(s.xMin) + ", " + Liczba(s.yMin) + ")";
}

bool NaSobie(const SlowoPdf& a, const SlowoPdf& b)
{
    const double szerokosc = std::min(a.xMax, b.xMax) - std::max(a.xMin, b.xMin);
    const double wysokosc = std::min(a.yMax, b.yMax) - std::max(a.yMin, b.yMin);
    return szerokosc > Tolerancja && wysokosc > Tolerancja;
}

} // namespace

std::string WyjsciePolecenia(const std::string& polecenie)
{
    std::string wynik;
    FILE* potok = popen(polecenie.c_str(), "r");
    if (!potok) return wynik;
    char bufor[4096];
    while (std::size_t n = fread(bufor, 1, sizeof bufor, potok)) wynik.append(bufor, n);
    pclose(potok);
    return wynik;
}

std::vector<StronaPdf> SlowaPdf(const std::string& plik)
{
    std::vector<StronaPdf> strony;
    std::istringstream linie(WyjsciePolecenia("pdftotext -bbox '" + plik + "' - 2>/dev/null"));
    for (std::string linia; std::getline(linie, linia);) {
        if (linia.find("<page ") != std::string::npos) {
            strony.push_back({Atrybut(linia, "width"), Atrybut(linia, "height"), {}});
            continue;
        }
        const std::size_t slowo = linia.find("<word ");
        if (slowo == std::string::npos || strony.empty()) continue;
        const std::size_t koniecZnacznika = linia.find('>', slowo);
        const std::size_t zamkniecie = linia.find("</word>", koniecZnacznika);
        if (koniecZnacznika == std::string::npos || zamkniecie == std::string::npos) continue;
        const std::string znacznik = linia.substr(slowo, koniecZnacznika - slowo);
        strony.back().slowa.push_back({BezEncji(linia.substr(koniecZnacznika + 1, zamkniecie - koniecZnacznika - 1)),
                                       Atrybut(znacznik, "xMin"), Atrybut(znacznik, "yMin"),
                                       Atrybut(znacznik, "xMax"), Atrybut(znacznik, "yMax")});
    }
    return strony;
}

std::vector<std::string> BledyUkladu(const std::vector<StronaPdf>& strony, const std::string& stopka)
{
    std::vector<std::string> bledy;
    const std::string pierwszeSlowoStopki = stopka.substr(0, stopka.find(' '));
    for (std::size_t k = 0; k < strony.size(); ++k) {
        const StronaPdf& s = strony[k];
        const std::string strona = "page " + std::to_string(k + 1) + ": ";
        // The footer: the line of the lowest word that begins it.
        const SlowoPdf* poczatekStopki = nullptr;
        for (const SlowoPdf& w : s.slowa)
            if (w.tekst == pierwszeSlowoStopki && (!poczatekStopki || w.yMin > poczatekStopki->yMin)) poczatekStopki = &w;
        if (!poczatekStopki) {
            bledy.push_back(strona + "no footer");
            continue;
        }
        const double liniaStopki = poczatekStopki->yMin;
        std::vector<const SlowoPdf*> wStopce;
        for (const SlowoPdf& w : s.slowa) {
            if (std::abs(w.yMin - liniaStopki) < Tolerancja) wStopce.push_back(&w);
            else if (w.yMax > liniaStopki + Tolerancja) bledy.push_back(strona + Opis(w) + " reaches the footer's line");
            if (w.xMin < -Tolerancja || w.yMin < -Tolerancja || w.xMax > s.szerokosc + Tolerancja ||
                w.yMax > s.wysokosc + Tolerancja)
                bledy.push_back(strona + Opis(w) + " is not inside the page");
        }
        std::sort(wStopce.begin(), wStopce.end(), [](const SlowoPdf* a, const SlowoPdf* b) { return a->xMin < b->xMin; });
        std::string tekstStopki;
        for (const SlowoPdf* w : wStopce) tekstStopki += (tekstStopki.empty() ? "" : " ") + w->tekst;
        const std::string oczekiwana =
            stopka + " Strona " + std::to_string(k + 1) + " z " + std::to_string(strony.size());
        if (tekstStopki != oczekiwana) bledy.push_back(strona + "the footer reads \"" + tekstStopki + "\"");
        for (std::size_t i = 0; i < s.slowa.size(); ++i)
            for (std::size_t j = i + 1; j < s.slowa.size(); ++j)
                if (NaSobie(s.slowa[i], s.slowa[j]))
                    bledy.push_back(strona + Opis(s.slowa[i]) + " overlaps " + Opis(s.slowa[j]));
    }
    return bledy;
}

} // namespace orvik::test
