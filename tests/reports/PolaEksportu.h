#pragma once
// The main window's fields as the export reads them, for its tests: every text and grid cell is
// empty unless the test sets it.
#include "PolaWPamieci.h"
#include "calc/OrientacjaOkien.h"
#include "calc/WierszePrzegrod.h"

#include <string>

namespace orvik::test {

class PolaEksportu : public PolaWPamieci {
public:
    std::string tekst(NazwaPola k) const override
    {
        const auto it = teksty.find(k);
        return it == teksty.end() ? std::string() : it->second;
    }
    std::string komorka(NazwaSiatki s, int c, int r) const override
    {
        const auto it = komorki.find({s, c, r});
        return it == komorki.end() ? std::string() : it->second;
    }

    // As OBLICZ leaves an empty building: every area "0", so no wall, partition or window row.
    void bezPrzegrod()
    {
        for (const WierszPrzegrody& w : WierszePrzegrod()) teksty[w.pole] = "0";
    }
};

// The building of the OBLICZ scenario (tests/scenarios/oblicz_uproszczona.script) after its run,
// with its address and investor: the fields as the main window then shows them.
inline PolaEksportu BudynekScenariusza()
{
    using namespace velu1;
    PolaEksportu b;
    b.bezPrzegrod();
    b.teksty.insert({
        {Edit1, "Łódź"}, {Edit3, "ul. Piotrkowska"}, {Edit4, "12"},
        {Edit7, "Łódź"}, {Edit9, "ul. Piotrkowska"}, {Edit10, "12"},
        {EInwest, "Spółdzielnia Zorza"}, {EImie, "Jan Audytor"}, {EUpraw, "AE/123/2026"}, {MaskEdit1, "12-12-26"},
        {Edit13, "1"}, {Edit14, "4"}, {Edit15, "100"}, {Edit16, "250"}, {Edit109, "310"}, {Edit110, "1,24"},
        {Edit33, "100,00"}, {Edit58, "10,00"},
        {Edit84, "35,3"}, {Edit88, "16,4"}, {Edit94, "51,7"}, {Edit95, "5,3"}, {Edit98, "11,4"},
        {Edit115, "16,7"}, {Edit116, "36,7"}, {Edit97, "40,78"}, {Edit85, "3,8"},
        {Label76, "40,78 >= 37,40"}, {Label78, "Wymagania prawne nie są spełnione!"},
    });
    for (const WierszPrzegrody& w : WierszeRodzaju(RodzajPrzegrody::ScianaZewnetrzna))
        b.teksty[*w.opis] = std::to_string(w.numer);
    b.teksty[Edit17] = "100";
    b.teksty[Edit18] = "0,3";
    const WartosciPol<std::string> oknoPierwsze = {
        {ComboBox3, "S"}, {Edit173, "1"}, {Edit34, "10"}, {Edit35, "2,0"}, {Edit36, "0,7"}};
    for (const auto& [pole, tekst] : oknoPierwsze) b.teksty[pole] = tekst;
    b.teksty.insert({{Edit162, "1"}, {Edit166, "1"}});
    b.teksty[Edit59] = "100";
    b.teksty[Edit60] = "0,2";
    b.teksty[Edit61] = "100";
    b.teksty[Edit62] = "0,4";
    const char* straty[] = {"10,8", "7,2", "7,2", "10,1", "0,0", "0,0", "0,0", "0,0", "0,0"};
    const char* moc[] = {"1,2", "0,7", "0,8", "0,6", "0,0", "0,0", "0,0", "0,0", "0,0"};
    for (int k = 0; k < 9; ++k) {
        b.komorki[{SG2, 0, k}] = straty[k];
        b.komorki[{SG3, 0, k}] = moc[k];
    }
    b.komorki[{SG4, 0, 0}] = "0,5";
    b.komorki[{SG4, 0, 1}] = "0,0";
    return b;
}

} // namespace orvik::test
