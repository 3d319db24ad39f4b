#pragma once
// The calculation-input snapshot: the field texts that OBLICZ copies from the main window before
// it computes. Its byte layout is also the body of the project record, so field order and
// capacities are fixed. Arrays numbered 1..n in the field names are held 0-based here.
#include "platform/base/RecordBuffer.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

namespace orvik {

// Several lambdas as one visitor.
template <class... Lambdas> struct Overloaded : Lambdas... {
    using Lambdas::operator()...;
};

struct TDaneObliczen {
    static constexpr std::size_t Rozmiar = 10835;

    // Formal data, string[100].
    std::string nazwiskoProjektanta, uprawnieniaProjektanta, dataAudytu, nazwaInwestora;
    std::string miejscowoscBudynku, kodPocztowyBudynku, ulicaBudynku, numerBudynku, telefonBudynku, faksEmailBudynku;
    std::string miejscowoscInwestora, kodPocztowyInwestora, ulicaInwestora, numerInwestora, telefonInwestora,
        faksEmailInwestora;

    // General data and partitions, string[50].
    std::string liczbaMieszkan, liczbaOsob, powierzchniaOgrzewana, kubaturaOgrzewana;
    std::array<std::string, 8> scianaZewnPole, scianaZewnU; // stored interleaved: area 1, U 1, area 2, ...
    std::string scianyZewnPoleRazem;
    std::array<std::string, 32> oknoPole, oknoU, oknoTR; // stored interleaved per row
    std::string oknaPoleRazem;
    std::string temperaturaZewnPoddasza, temperaturaZewnPiwnicy;
    std::array<std::string, 4> dachPole, dachU;
    std::array<std::string, 2> stropNadPiwnicaPole, stropNadPiwnicaU;
    std::array<std::string, 2> scianaOddzielajacaPole, scianaOddzielajacaU;
    std::string podlogaStrefa1Pole, podlogaStrefa1U, podlogaStrefa2Pole, podlogaStrefa2U;
    std::array<std::string, 3> scianaPiwnicyPole, scianaPiwnicyU;
    std::string stropNadPrzejazdemPole, stropNadPrzejazdemU;
    std::string liczbaLazienek, wymianaNaLazienke, liczbaKuchni, wymianaNaKuchnie, liczbaWC, wymianaNaWC;
    std::string liczbaKorytarzy, wymianaNaKorytarz, iloscWymian, kubaturaPomieszczen;
    std::string strumienPowietrza, kubaturaPonizej12h, kubaturaPowyzej12h;
    std::string temperaturaWewn, temperaturaZewn, nazwaStacji, zyskiCieplaProcent;

    // Reserved: the snapshot leaves these empty, the project record fills them.
    std::array<std::uint8_t, 32> oknoOrientacja{};

    // Reserved descriptions, string[10].
    std::array<std::string, 4> dachOpis;
    std::array<std::string, 2> stropNadPiwnicaOpis, scianaOddzielajacaOpis;
    std::array<std::string, 3> scianaPiwnicyOpis;
    // Reserved station grid, string[10], stored interleaved by month.
    std::array<std::string, 12> temperaturaMiesiaca, dniOgrzewaniaMiesiaca;

    // Heating and costs.
    std::uint8_t sposobOgrzewania = 0;
    std::uint8_t typPaliwa = 0;
    std::string oplataStalaZaMoc, oplataAbonamentowa, oplataZmiennaZaCieplo, oplataStalaZaPrzesyl,
        oplataZmiennaZaPrzesyl, kosztJednostkowyCieplownia;
    std::string wartoscOpalowa, zuzyciePaliwa, zuzycieCiepla, kosztJednostkowyKotlownia;
    std::array<std::string, 7> kosztKotlowni;
    std::string rzeczywisteKosztyCiepla;
    std::array<std::uint8_t, 7> kosztZmienny{};

    // Walks every field in storage order: visitor(std::string&, capacity, offset) for texts,
    // visitor(std::uint8_t&, offset) for bytes.
    template <class Visitor> void visit(Visitor&& visitor);
    template <class Visitor> void visit(Visitor&& visitor) const { const_cast<TDaneObliczen*>(this)->visit(visitor); }

    // Cuts every text to its capacity (in characters), as the stored record holds it.
    void przytnij();

    // The fields written at `base` of a record (0 for the snapshot alone, 11 in a project).
    void zapisz(RecordBuffer& record, std::size_t base = 0) const;
    static TDaneObliczen wczytaj(const RecordBuffer& record, std::size_t base = 0);
};

template <class Visitor> void TDaneObliczen::visit(Visitor&& v)
{
    std::size_t offset = 0;
    auto text = [&](std::string& field, std::size_t capacity) {
        v(field, capacity, offset);
        offset += capacity + 1;
    };
    auto byte = [&](std::uint8_t& field) {
        v(field, offset);
        offset += 1;
    };
    for (std::string* field : {&nazwiskoProjektanta, &uprawnieniaProjektanta, &dataAudytu, &nazwaInwestora,
                               &miejscowoscBudynku, &kodPocztowyBudynku, &ulicaBudynku, &numerBudynku, &telefonBudynku,
                               &faksEmailBudynku, &miejscowoscInwestora, &kodPocztowyInwestora, &ulicaInwestora,
                               &numerInwestora, &telefonInwestora, &faksEmailInwestora})
        text(*field, 100);
    for (std::string* field : {&liczbaMieszkan, &liczbaOsob, &powierzchniaOgrzewana, &kubaturaOgrzewana}) text(*field, 50);
    for (std::size_t i = 0; i < 8; ++i) { text(scianaZewnPole[i], 50); text(scianaZewnU[i], 50); }
    text(scianyZewnPoleRazem, 50);
    for (std::size_t i = 0; i < 32; ++i) { text(oknoPole[i], 50); text(oknoU[i], 50); text(oknoTR[i], 50); }
    for (std::string* field : {&oknaPoleRazem, &temperaturaZewnPoddasza, &temperaturaZewnPiwnicy, &dachPole[0], &dachU[0],
                               &stropNadPiwnicaPole[0], &stropNadPiwnicaU[0], &scianaOddzielajacaPole[0],
                               &scianaOddzielajacaU[0], &podlogaStrefa1Pole, &podlogaStrefa1U, &podlogaStrefa2Pole,
                               &podlogaStrefa2U, &scianaPiwnicyPole[0], &scianaPiwnicyU[0], &stropNadPrzejazdemPole,
                               &stropNadPrzejazdemU, &liczbaLazienek, &wymianaNaLazienke, &liczbaKuchni,
                               &wymianaNaKuchnie, &liczbaWC, &wymianaNaWC, &liczbaKorytarzy, &wymianaNaKorytarz,
                               &iloscWymian, &kubaturaPomieszczen, &strumienPowietrza, &kubaturaPonizej12h,
                               &kubaturaPowyzej12h, &temperaturaWewn, &temperaturaZewn, &nazwaStacji,
                               &zyskiCieplaProcent})
        text(*field, 50);
    for (std::uint8_t& orientation : oknoOrientacja) byte(orientation);
    for (std::string* field : {&dachU[1], &dachU[2], &dachU[3], &dachPole[1], &dachPole[2], &dachPole[3],
                               &stropNadPiwnicaU[1], &stropNadPiwnicaPole[1], &scianaOddzielajacaU[1],
                               &scianaOddzielajacaPole[1], &scianaPiwnicyPole[1], &scianaPiwnicyU[1],
                               &scianaPiwnicyPole[2], &scianaPiwnicyU[2]})
        text(*field, 50);
    for (std::string& field : dachOpis) text(field, 10);
    for (std::string& field : stropNadPiwnicaOpis) text(field, 10);
    for (std::string& field : scianaOddzielajacaOpis) text(field, 10);
    for (std::string& field : scianaPiwnicyOpis) text(field, 10);
    for (std::size_t m = 0; m < 12; ++m) { text(temperaturaMiesiaca[m], 10); text(dniOgrzewaniaMiesiaca[m], 10); }
    byte(sposobOgrzewania);
    byte(typPaliwa);
    for (std::string* field : {&oplataStalaZaMoc, &oplataAbonamentowa, &oplataZmiennaZaCieplo, &oplataStalaZaPrzesyl,
                               &oplataZmiennaZaPrzesyl, &kosztJednostkowyCieplownia, &wartoscOpalowa, &zuzyciePaliwa,
                               &zuzycieCiepla, &kosztJednostkowyKotlownia})
        text(*field, 20);
    for (std::string& field : kosztKotlowni) text(field, 20);
    text(rzeczywisteKosztyCiepla, 20);
    for (std::uint8_t& flag : kosztZmienny) byte(flag);
}

// The one snapshot of the program, zero at start, rewritten by every OBLICZ.
extern TDaneObliczen daneObliczen;

} // namespace orvik
