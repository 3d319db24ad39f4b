#pragma once
// The moisture classes of the material groups and the conversion of λ between moisture states:
// λ2 = λ1 · exp(f · (w2 − w1)), w being the moisture content (by mass u or by volume ψ) in
// equilibrium with air at 23 °C / 50 % or 23 °C / 80 %, 0 for a dry state.
#include "platform/base/Numbers.h"
#include "ZrodloKatalogu.h"

#include <cmath>
#include <map>
#include <string>

namespace orvik::katalogi {

struct KlasaWilgotnosci {
    // Stala: λ is the same in every working condition; Brak: no coefficient known, λ is left so.
    enum class Rodzaj { Stala, Brak, Wspolczynnik } rodzaj = Rodzaj::Stala;
    double wilgotnosc50 = 0, wilgotnosc80 = 0, wspolczynnik = 0;

    // The factor from a dry state to 23 °C / 50 % and from there to 23 °C / 80 %.
    double zSuchego() const { return rodzaj == Rodzaj::Wspolczynnik ? std::exp(wspolczynnik * wilgotnosc50) : 1.0; }
    double doWilgotnego() const
    {
        return rodzaj == Rodzaj::Wspolczynnik ? std::exp(wspolczynnik * (wilgotnosc80 - wilgotnosc50)) : 1.0;
    }
};

// wilgotnosc.csv: class; "u", "psi", "stała" or "brak"; moisture at 23/50; at 23/80; f; source.
inline std::map<std::string, KlasaWilgotnosci> CzytajKlasyWilgotnosci(const std::string& plik)
{
    std::map<std::string, KlasaWilgotnosci> klasy;
    CzytajWiersze(plik, [&](const std::string& linia, int numer) {
        const auto f = PolaWiersza(linia);
        if (f.size() != 6 || f[0].empty() || f[5].empty()) throw BladWiersza(numer, "expected class;kind;w50;w80;f;source");
        KlasaWilgotnosci k;
        if (f[1] == "stała") k.rodzaj = KlasaWilgotnosci::Rodzaj::Stala;
        else if (f[1] == "brak") k.rodzaj = KlasaWilgotnosci::Rodzaj::Brak;
        else if (f[1] == "u" || f[1] == "psi") {
            k.rodzaj = KlasaWilgotnosci::Rodzaj::Wspolczynnik;
            if (!TryStrToFloat(f[2], k.wilgotnosc50) || !TryStrToFloat(f[3], k.wilgotnosc80) ||
                !TryStrToFloat(f[4], k.wspolczynnik) || k.wilgotnosc80 < k.wilgotnosc50 || k.wspolczynnik < 0)
                throw BladWiersza(numer, "bad moisture contents or coefficient");
        } else
            throw BladWiersza(numer, "unknown kind \"" + f[1] + "\"");
        if (!klasy.emplace(f[0], k).second) throw BladWiersza(numer, "class named twice");
    });
    return klasy;
}

// λ as the material window's field takes it: at most 6 characters, as many decimals as fit.
inline std::string TekstLambdy(double lambda)
{
    for (int miejsca = 4; miejsca > 0; --miejsca) {
        const std::string tekst = FormatFloat("0." + std::string(static_cast<std::size_t>(miejsca), '#'), lambda);
        if (tekst.size() <= 6) return tekst;
    }
    return FormatFloat("0", lambda);
}

} // namespace orvik::katalogi
