#include "calc/ZrodlaDanychObliczen.h"

#include "calc/OrientacjaOkien.h"

namespace orvik {

namespace {

std::string Edit(int numer) { return "Edit" + std::to_string(numer); }

} // namespace

std::map<const std::string*, std::string> ZrodlaTekstowDanychObliczen(const TDaneObliczen& d)
{
    std::map<const std::string*, std::string> z = {
        {&d.nazwiskoProjektanta, "EImie"},
        {&d.uprawnieniaProjektanta, "EUpraw"},
        {&d.dataAudytu, "MaskEdit1"},
        {&d.nazwaInwestora, "EInwest"},
        {&d.liczbaMieszkan, "Edit13"},
        {&d.liczbaOsob, "Edit14"},
        {&d.powierzchniaOgrzewana, "Edit15"},
        {&d.kubaturaOgrzewana, "Edit16"},
        {&d.scianyZewnPoleRazem, "Edit33"},
        {&d.oknaPoleRazem, "Edit58"},
        {&d.temperaturaZewnPoddasza, "Edit118"},
        {&d.temperaturaZewnPiwnicy, "Edit119"},
        {&d.dachPole[0], "Edit59"},
        {&d.dachU[0], "Edit60"},
        {&d.stropNadPiwnicaPole[0], "Edit61"},
        {&d.stropNadPiwnicaU[0], "Edit62"},
        {&d.scianaOddzielajacaPole[0], "Edit63"},
        {&d.scianaOddzielajacaU[0], "Edit64"},
        {&d.podlogaStrefa1Pole, "Edit65"},
        {&d.podlogaStrefa1U, "Edit66"},
        {&d.podlogaStrefa2Pole, "Edit67"},
        {&d.podlogaStrefa2U, "Edit68"},
        {&d.scianaPiwnicyPole[0], "Edit69"},
        {&d.scianaPiwnicyU[0], "Edit70"},
        {&d.stropNadPrzejazdemPole, "Edit71"},
        {&d.stropNadPrzejazdemU, "Edit72"},
        {&d.liczbaLazienek, "Edit73"},
        {&d.wymianaNaLazienke, "Edit74"},
        {&d.liczbaKuchni, "Edit75"},
        {&d.wymianaNaKuchnie, "Edit76"},
        {&d.liczbaWC, "Edit77"},
        {&d.wymianaNaWC, "Edit78"},
        {&d.liczbaKorytarzy, "Edit79"},
        {&d.wymianaNaKorytarz, "Edit80"},
        {&d.iloscWymian, "Edit86"},
        {&d.kubaturaPomieszczen, "Edit87"},
        {&d.strumienPowietrza, "Edit117"},
        {&d.kubaturaPonizej12h, "Edit81"},
        {&d.kubaturaPowyzej12h, "Edit82"},
        {&d.temperaturaWewn, "Edit83"},
        {&d.temperaturaZewn, "ComboBox1"},
        {&d.nazwaStacji, "ComboBox2"},
        {&d.zyskiCieplaProcent, "Edit107"},
        {&d.dachU[1], "Edit149"},
        {&d.dachU[2], "Edit151"},
        {&d.dachU[3], "Edit153"},
        {&d.dachPole[1], "Edit148"},
        {&d.dachPole[2], "Edit150"},
        {&d.dachPole[3], "Edit152"},
        {&d.stropNadPiwnicaU[1], "Edit155"},
        {&d.stropNadPiwnicaPole[1], "Edit154"},
        {&d.scianaOddzielajacaU[1], "Edit157"},
        {&d.scianaOddzielajacaPole[1], "Edit156"},
        {&d.scianaPiwnicyPole[1], "Edit158"},
        {&d.scianaPiwnicyU[1], "Edit159"},
        {&d.scianaPiwnicyPole[2], "Edit160"},
        {&d.scianaPiwnicyU[2], "Edit161"},
        {&d.oplataStalaZaMoc, "Edit89"},
        {&d.oplataAbonamentowa, "Edit90"},
        {&d.oplataZmiennaZaCieplo, "Edit91"},
        {&d.oplataStalaZaPrzesyl, "Edit92"},
        {&d.oplataZmiennaZaPrzesyl, "Edit93"},
        {&d.kosztJednostkowyCieplownia, "Edit96"},
        {&d.wartoscOpalowa, "Edit100"},
        {&d.zuzyciePaliwa, "Edit101"},
        {&d.zuzycieCiepla, "Edit114"},
        {&d.kosztJednostkowyKotlownia, "Edit111"},
        {&d.rzeczywisteKosztyCiepla, "Edit113"},
    };
    const std::string* budynek[] = {&d.miejscowoscBudynku, &d.kodPocztowyBudynku, &d.ulicaBudynku,
                                    &d.numerBudynku,       &d.telefonBudynku,     &d.faksEmailBudynku};
    const std::string* inwestor[] = {&d.miejscowoscInwestora, &d.kodPocztowyInwestora, &d.ulicaInwestora,
                                     &d.numerInwestora,       &d.telefonInwestora,     &d.faksEmailInwestora};
    for (int i = 0; i < 6; ++i) {
        z[budynek[i]] = Edit(1 + i);
        z[inwestor[i]] = Edit(7 + i);
    }
    for (std::size_t i = 0; i < 8; ++i) {
        z[&d.scianaZewnPole[i]] = Edit(17 + 2 * static_cast<int>(i));
        z[&d.scianaZewnU[i]] = Edit(18 + 2 * static_cast<int>(i));
    }
    for (std::size_t r = 0; r < 32; ++r) {
        const int pole = NumerPolaPowierzchniOkna(static_cast<int>(r) + 1);
        z[&d.oknoPole[r]] = Edit(pole);
        z[&d.oknoU[r]] = Edit(pole + 1);
        z[&d.oknoTR[r]] = Edit(pole + 2);
    }
    const int koszty[] = {102, 103, 104, 105, 106, 99, 112};
    for (std::size_t i = 0; i < 7; ++i) z[&d.kosztKotlowni[i]] = Edit(koszty[i]);
    return z;
}

} // namespace orvik
