#include "auxiliary/dane/DaneProjektuU.h"

#include "auxiliary/dane/NazwyVelu2.h"
#include "platform/base/Numbers.h"
#include "platform/base/Zakresy.h"

#include <algorithm>
#include <utility>

namespace orvik {

DaneU DaneUProjektu(const TProjektU& projekt, bool inneWarunki)
{
    DaneU d;
    const int liczba = std::min(projekt.liczbaWarstw, MaksLiczbaWarstw);
    for (std::size_t r = 0; r < static_cast<std::size_t>(liczba); ++r) {
        WarstwaU w{projekt.kolumny[2][r], projekt.kolumny[KolumnaSG2][r], projekt.kolumny[3][r], projekt.kolumny[4][r]};
        if (inneWarunki) std::swap(w.lambda, w.lambdaInna);
        d.warstwy.push_back(std::move(w));
    }
    for (const PoleDanychU<std::string>& p : TekstyDanychU()) d.*p.pole = projekt.Tekst(p.nazwa);
    // The window takes B, Z and H after the stored Rg, into fields the reset emptied: each one not
    // empty fills Rg as typing it does, the later over the earlier.
    const std::string b = projekt.Tekst(velu2::Edit10);
    const std::string z = projekt.Tekst(velu2::Edit11);
    const std::string h = projekt.Tekst(velu2::Edit12);
    if (!b.empty()) d.rsi = TekstOporuGruntuStrefyII(b, "");
    if (!z.empty()) d.rsi = TekstOporuGruntuStrefyII(b, z);
    if (!h.empty()) d.rsi = TekstOporuGruntuSciany(h);
    for (const PoleDanychU<bool>& p : ZaznaczeniaDanychU()) d.*p.pole = projekt.Znacznik(p.nazwa);
    d.wilgotne = (projekt.Indeks(velu2::RG2) == 1) != inneWarunki;
    d.mostkiUproszczone = projekt.Indeks(velu2::RadioGroup1);
    d.ciezkaPodloga = projekt.Indeks(velu2::ComboBox3) == 1;
    return d;
}

std::optional<BladDanychU> WartoscProjektuPozaZakresem(const TProjektU& projekt, const TablicaCisnien& cisnienia)
{
    for (bool inneWarunki : {false, true})
        if (auto blad = WartoscPozaZakresemU(DaneUProjektu(projekt, inneWarunki))) return blad;
    // B, Z and H only fill Rg as they are typed; a file must not hold what typing would not take.
    const std::pair<NazwaPola, const char*> wymiary[] = {{velu2::Edit10, "B"}, {velu2::Edit11, "Z"}, {velu2::Edit12, "H"}};
    for (const auto& [pole, nazwa] : wymiary) {
        double wartosc = 0;
        if (TryStrToFloat(projekt.Tekst(pole), wartosc) && !ZakresWymiaru.obejmuje(wartosc))
            return BladDanychU{0, KomunikatBlednejWartosci(nazwa), pole, std::nullopt, true};
    }
    DaneU dane = DaneUProjektu(projekt);
    if (SprawdzDaneU(dane)) return std::nullopt;
    const auto wynik = ObliczU(dane, cisnienia);
    if (const auto* blad = std::get_if<BladDanychU>(&wynik); blad && blad->zakres) return *blad;
    return std::nullopt;
}

} // namespace orvik
