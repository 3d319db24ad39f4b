#include "calc/ZrodlaDanychObliczen.h"

#include "calc/KosztyKotlowni.h"
#include "calc/NazwyOknaGlownego.h"
#include "calc/OrientacjaOkien.h"
#include "calc/WierszePrzegrod.h"

#include <iterator>

namespace orvik {

using namespace velu1;

std::map<const std::string*, NazwaPola> ZrodlaTekstowDanychObliczen(const TDaneObliczen& d)
{
    std::map<const std::string*, NazwaPola> z = {
        {&d.nazwiskoProjektanta, EImie},
        {&d.uprawnieniaProjektanta, EUpraw},
        {&d.dataAudytu, MaskEdit1},
        {&d.nazwaInwestora, EInwest},
        {&d.liczbaMieszkan, Edit13},
        {&d.liczbaOsob, Edit14},
        {&d.powierzchniaOgrzewana, Edit15},
        {&d.kubaturaOgrzewana, Edit16},
        {&d.scianyZewnPoleRazem, Edit33},
        {&d.oknaPoleRazem, Edit58},
        {&d.temperaturaZewnPoddasza, Edit118},
        {&d.temperaturaZewnPiwnicy, Edit119},
        {&d.liczbaLazienek, Edit73},
        {&d.wymianaNaLazienke, Edit74},
        {&d.liczbaKuchni, Edit75},
        {&d.wymianaNaKuchnie, Edit76},
        {&d.liczbaWC, Edit77},
        {&d.wymianaNaWC, Edit78},
        {&d.liczbaKorytarzy, Edit79},
        {&d.wymianaNaKorytarz, Edit80},
        {&d.iloscWymian, Edit86},
        {&d.kubaturaPomieszczen, Edit87},
        {&d.strumienPowietrza, Edit117},
        {&d.kubaturaPonizej12h, Edit81},
        {&d.kubaturaPowyzej12h, Edit82},
        {&d.temperaturaWewn, Edit83},
        {&d.temperaturaZewn, ComboBox1},
        {&d.nazwaStacji, ComboBox2},
        {&d.zyskiCieplaProcent, Edit107},
        {&d.oplataStalaZaMoc, Edit89},
        {&d.oplataAbonamentowa, Edit90},
        {&d.oplataZmiennaZaCieplo, Edit91},
        {&d.oplataStalaZaPrzesyl, Edit92},
        {&d.oplataZmiennaZaPrzesyl, Edit93},
        {&d.kosztJednostkowyCieplownia, Edit96},
        {&d.wartoscOpalowa, Edit100},
        {&d.zuzyciePaliwa, Edit101},
        {&d.zuzycieCiepla, Edit114},
        {&d.kosztJednostkowyKotlownia, Edit111},
        {&d.rzeczywisteKosztyCiepla, Edit113},
    };
    const std::string* budynek[] = {&d.miejscowoscBudynku, &d.kodPocztowyBudynku, &d.ulicaBudynku,
                                    &d.numerBudynku,       &d.telefonBudynku,     &d.faksEmailBudynku};
    const std::string* inwestor[] = {&d.miejscowoscInwestora, &d.kodPocztowyInwestora, &d.ulicaInwestora,
                                     &d.numerInwestora,       &d.telefonInwestora,     &d.faksEmailInwestora};
    for (std::size_t i = 0; i < PolaAdresuBudynku.size(); ++i) {
        z.insert_or_assign(budynek[i], PolaAdresuBudynku[i]);
        z.insert_or_assign(inwestor[i], PolaAdresuInwestora[i]);
    }
    // Each partition row's area and U, by the row's kind and number.
    const std::string* pola[LiczbaRodzajowPrzegrod][LiczbaWierszyOkien] = {};
    const std::string* wartosciU[LiczbaRodzajowPrzegrod][LiczbaWierszyOkien] = {};
    auto rodzaj = [&pola, &wartosciU](RodzajPrzegrody r, auto& pole, auto& u) {
        const auto k = static_cast<std::size_t>(r);
        for (std::size_t i = 0; i < std::size(pole); ++i) {
            pola[k][i] = &pole[i];
            wartosciU[k][i] = &u[i];
        }
    };
    auto jeden = [&pola, &wartosciU](RodzajPrzegrody r, const std::string& pole, const std::string& u) {
        pola[static_cast<std::size_t>(r)][0] = &pole;
        wartosciU[static_cast<std::size_t>(r)][0] = &u;
    };
    rodzaj(RodzajPrzegrody::ScianaZewnetrzna, d.scianaZewnPole, d.scianaZewnU);
    rodzaj(RodzajPrzegrody::Okno, d.oknoPole, d.oknoU);
    rodzaj(RodzajPrzegrody::Dach, d.dachPole, d.dachU);
    rodzaj(RodzajPrzegrody::StropNadPiwnica, d.stropNadPiwnicaPole, d.stropNadPiwnicaU);
    rodzaj(RodzajPrzegrody::ScianaOddzielajaca, d.scianaOddzielajacaPole, d.scianaOddzielajacaU);
    jeden(RodzajPrzegrody::PodlogaStrefa1, d.podlogaStrefa1Pole, d.podlogaStrefa1U);
    jeden(RodzajPrzegrody::PodlogaStrefa2, d.podlogaStrefa2Pole, d.podlogaStrefa2U);
    rodzaj(RodzajPrzegrody::ScianaPiwnicy, d.scianaPiwnicyPole, d.scianaPiwnicyU);
    jeden(RodzajPrzegrody::StropNadPrzejazdem, d.stropNadPrzejazdemPole, d.stropNadPrzejazdemU);
    for (const WierszPrzegrody& w : WierszePrzegrod()) {
        const auto k = static_cast<std::size_t>(w.rodzaj);
        const auto i = static_cast<std::size_t>(w.numer - 1);
        z.insert_or_assign(pola[k][i], w.pole);
        z.insert_or_assign(wartosciU[k][i], w.u);
        if (w.tr) z.insert_or_assign(&d.oknoTR[i], *w.tr);
    }
    for (std::size_t i = 0; i < PozycjeKosztowKotlowni.size(); ++i)
        z.insert_or_assign(&d.kosztKotlowni[i], PozycjeKosztowKotlowni[i].pole);
    return z;
}

} // namespace orvik
