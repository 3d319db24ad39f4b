#include "auxiliary/dane/WymianaPowietrza.h"

#include "platform/base/CheckedMath.h"
#include "platform/base/Errors.h"
#include "platform/base/Numbers.h"
#include "platform/base/Zakresy.h"

#include <algorithm>

namespace orvik {
namespace {

const std::string Dziesiate = "0.0";

double Liczba(const TTabela& tabela, int kolumna, int wiersz) { return StrToFloat(tabela.Cells(kolumna, wiersz)); }

double Kubatura(const TTabela& pomieszczenia, int pomieszczenie)
{
    return Liczba(pomieszczenia, 2, pomieszczenie) * Liczba(pomieszczenia, 3, pomieszczenie);
}

int LiczbaOkienPomieszczenia(const TTabela& pomieszczenia, int pomieszczenie)
{
    return StrToInt(pomieszczenia.Cells(4, pomieszczenie));
}

int OknaPomieszczenia(const TTabela& pomieszczenia, int wiersz)
{
    std::int32_t okna = 0;
    return TryStrToInt(pomieszczenia.Cells(4, wiersz), okna) && okna > 0 ? okna : 0;
}

// Writes a value with one decimal and gives back the number shown.
double Zapisz(TTabela& tabela, int kolumna, int wiersz, double wartosc)
{
    tabela.SetCells(kolumna, wiersz, FormatFloat(Dziesiate, wartosc));
    return Liczba(tabela, kolumna, wiersz);
}

void ObliczOkno(const TTabela& dane, int s, double kubatura, TTabela& wyniki, int i)
{
    const double a = Liczba(dane, 3, s), h = Liczba(dane, 4, s), c = Liczba(dane, 5, s);
    const double a0 = Liczba(dane, 6, s), roznicaCisnien = Liczba(dane, 7, s);
    wyniki.SetCells(4, i, dane.Cells(2, s));
    const double obwod = Zapisz(wyniki, 5, i, 2 * a + 2 * h + c);
    const double wymiana = Zapisz(wyniki, 6, i, obwod * a0 * Power(roznicaCisnien, 2.0 / 3.0));
    Zapisz(wyniki, 7, i, Divide(wymiana, kubatura));
    Zapisz(wyniki, 8, i, a * h);
}

// The "RAZEM" row at i sums the room's w window rows above it, in 32 bits.
void ZsumujPomieszczenie(TTabela& wyniki, int i, int w)
{
    const auto suma = [&](int kolumna) {
        float s = 0;
        for (int wiersz = i - w; wiersz < i; ++wiersz) s = Single(s + Liczba(wyniki, kolumna, wiersz));
        return s;
    };
    wyniki.SetCells(4, i, "RAZEM");
    for (int kolumna = 5; kolumna <= 8; ++kolumna) wyniki.SetCells(kolumna, i, FormatFloat(Dziesiate, suma(kolumna)));
    wyniki.SetCells(9, i, FormatFloat(Dziesiate, Divide(suma(8), Liczba(wyniki, 2, i - w))));
}

// A text that is a number outside the range, or (kind = false) no number at all.
std::optional<bool> Blad(const std::string& tekst, const Zakres& zakres, bool tylkoZakres)
{
    double wartosc = 0;
    if (!TryStrToFloat(tekst, wartosc)) return tylkoZakres ? std::nullopt : std::optional<bool>(false);
    if (!zakres.obejmuje(wartosc)) return true;
    return std::nullopt;
}

const Zakres& ZakresWielkosci(WielkoscOkna wielkosc)
{
    return wielkosc == WielkoscOkna::WspolczynnikPrzeplywu ? ZakresWspolczynnikaPrzeplywu : ZakresRoznicyCisnien;
}

} // namespace

int LiczbaOkien(const TTabela& pomieszczenia, int n)
{
    int suma = 0;
    for (int p = 0; p < n; ++p) suma += OknaPomieszczenia(pomieszczenia, p);
    return suma;
}

std::optional<BlednaKomorka> SprawdzPomieszczenia(const TTabela& pomieszczenia, int liczbaPomieszczen, bool tylkoZakres)
{
    for (int p = 0; p < liczbaPomieszczen; ++p) {
        std::int32_t calkowita = 0;
        if (!tylkoZakres && !TryStrToInt(pomieszczenia.Cells(0, p), calkowita)) return BlednaKomorka{0, p, false};
        if (auto blad = Blad(pomieszczenia.Cells(2, p), ZakresPowierzchni, tylkoZakres)) return BlednaKomorka{2, p, *blad};
        if (auto blad = Blad(pomieszczenia.Cells(3, p), ZakresWymiaru, tylkoZakres)) return BlednaKomorka{3, p, *blad};
        // The floor area and the volume are divided by: a room has both.
        double a = 0, h = 0;
        if (TryStrToFloat(pomieszczenia.Cells(2, p), a) && TryStrToFloat(pomieszczenia.Cells(3, p), h)
            && !ZakresKubaturyOgrzewanej.obejmuje(a * h))
            return BlednaKomorka{a > 0 ? 3 : 2, p, true};
        // A negative count would shift every later room's windows.
        const std::string okna = pomieszczenia.Cells(4, p);
        if (!TryStrToInt(okna, calkowita)) {
            if (!tylkoZakres) return BlednaKomorka{4, p, false};
        } else if (!ZakresLiczby.obejmuje(calkowita)) {
            return BlednaKomorka{4, p, true};
        }
    }
    return std::nullopt;
}

std::optional<BlednaKomorka> SprawdzDaneOkien(const TTabela& dane, int okna, bool tylkoZakres)
{
    const Zakres zakresy[] = {ZakresWymiaru, ZakresWymiaru, ZakresWymiaru, ZakresWspolczynnikaPrzeplywu, ZakresRoznicyCisnien};
    for (int s = 0; s < okna; ++s)
        for (int kolumna = 3; kolumna <= 7; ++kolumna) {
            if (auto blad = Blad(dane.Cells(kolumna, s), zakresy[kolumna - 3], tylkoZakres))
                return BlednaKomorka{kolumna, s, *blad};
            // A window has a length and a height; only the addition c may be none.
            double wymiar = 0;
            if (kolumna <= 4 && TryStrToFloat(dane.Cells(kolumna, s), wymiar) && !(wymiar > 0))
                return BlednaKomorka{kolumna, s, true};
        }
    return std::nullopt;
}

bool WartoscOkna(WielkoscOkna wielkosc, const std::string& tekst)
{
    double wartosc = 0;
    return TryLiczbaWZakresie(tekst, ZakresWielkosci(wielkosc), wartosc);
}

bool WartoscOknaPozaZakresem(WielkoscOkna wielkosc, const std::string& tekst)
{
    double wartosc = 0;
    return TryStrToFloat(tekst, wartosc) && !ZakresWielkosci(wielkosc).obejmuje(wartosc);
}

bool WynikiWZakresie(const TTabela& podsumowanie, int liczbaPomieszczen, float wymianaLaczna)
{
    if (!ZakresStrumieniaPowietrza.obejmuje(wymianaLaczna)) return false;
    for (int r = 0; r < liczbaPomieszczen; ++r) {
        double wartosc = 0;
        if (TryStrToFloat(podsumowanie.Cells(4, r), wartosc) && !ZakresStrumieniaPowietrza.obejmuje(wartosc)) return false;
        if (TryStrToFloat(podsumowanie.Cells(5, r), wartosc) && !ZakresKrotnosciWymian.obejmuje(wartosc)) return false;
    }
    return true;
}

void ObliczWymiane(const TTabela& pomieszczenia, int liczbaPomieszczen, const TTabela& dane, TTabela& wyniki)
{
    int s = 0, i = 0;
    for (int p = 0; p < liczbaPomieszczen; ++p) {
        const int w = LiczbaOkienPomieszczenia(pomieszczenia, p);
        for (int q = 1; q <= w; ++q) {
            const double kubatura = Kubatura(pomieszczenia, p);
            if (q == 1) {
                wyniki.SetCells(0, i, IntToStr(p + 1));
                wyniki.SetCells(1, i, pomieszczenia.Cells(1, p));
                wyniki.SetCells(2, i, pomieszczenia.Cells(2, p));
                wyniki.SetCells(3, i, FormatFloat(Dziesiate, kubatura));
            }
            ObliczOkno(dane, s, kubatura, wyniki, i);
            if (q == w) ZsumujPomieszczenie(wyniki, ++i, w);
            ++s;
            ++i;
        }
    }
}

TPodsumowanieWymiany PodsumujWyniki(const TTabela& pomieszczenia, int liczbaPomieszczen, const TTabela& wyniki,
                                    TTabela& podsumowanie)
{
    int i = 0;
    for (int r = 0; r < liczbaPomieszczen; ++r) {
        const int w = LiczbaOkienPomieszczenia(pomieszczenia, r);
        if (w <= 0) {
            podsumowanie.SetCells(0, r, IntToStr(r + 1));
            podsumowanie.SetCells(1, r, pomieszczenia.Cells(1, r));
            podsumowanie.SetCells(2, r, pomieszczenia.Cells(2, r));
            podsumowanie.SetCells(3, r, FormatFloat(Dziesiate, Kubatura(pomieszczenia, r)));
            continue;
        }
        for (int k = 0; k <= 3; ++k) podsumowanie.SetCells(k, r, wyniki.Cells(k, i));
        i += w;
        podsumowanie.SetCells(4, r, wyniki.Cells(6, i));
        podsumowanie.SetCells(5, r, wyniki.Cells(7, i));
        podsumowanie.SetCells(6, r, wyniki.Cells(9, i));
        ++i;
    }

    float kubatura = 0, wymiana = 0, pole = 0;
    for (int r = 0; r < liczbaPomieszczen; ++r) {
        kubatura = Single(kubatura + Liczba(podsumowanie, 3, r));
        if (!podsumowanie.Cells(4, r).empty()) wymiana = Single(wymiana + Liczba(podsumowanie, 4, r));
        pole = Single(pole + Liczba(podsumowanie, 2, r));
    }
    const double krotnosc = Divide(wymiana, kubatura);
    podsumowanie.SetCells(1, liczbaPomieszczen, "ŁĄCZNIE");
    podsumowanie.SetCells(2, liczbaPomieszczen, FormatFloat(Dziesiate, pole));
    podsumowanie.SetCells(3, liczbaPomieszczen, FormatFloat(Dziesiate, kubatura));
    return {wymiana, "Łączna wymiana powietrza w budynku wynosi " + FormatFloat(Dziesiate, wymiana)
                         + " m^3, co przekłada się na krotność wymian na poziomie " + FormatFloat(Dziesiate, krotnosc) + "."};
}

} // namespace orvik

namespace orvik {

std::optional<TObliczonaWymiana> PrzeliczWymiane(const TTabela& pomieszczenia, int liczbaPomieszczen, const TTabela& dane,
                                                 const std::string& a0, const std::string& roznicaCisnien)
{
    const int okna = LiczbaOkien(pomieszczenia, liczbaPomieszczen);
    if (SprawdzPomieszczenia(pomieszczenia, liczbaPomieszczen, false) || !WartoscOkna(WielkoscOkna::WspolczynnikPrzeplywu, a0)
        || !WartoscOkna(WielkoscOkna::RoznicaCisnien, roznicaCisnien) || SprawdzDaneOkien(dane, okna, false))
        return std::nullopt;
    TObliczonaWymiana obliczona;
    obliczona.wyniki.SetRowCount(std::max(17, okna + liczbaPomieszczen));
    obliczona.podsumowanie.SetRowCount(std::max(15, liczbaPomieszczen + 1));
    try {
        ObliczWymiane(pomieszczenia, liczbaPomieszczen, dane, obliczona.wyniki);
        obliczona.wynik = PodsumujWyniki(pomieszczenia, liczbaPomieszczen, obliczona.wyniki, obliczona.podsumowanie);
    } catch (const Error&) {
        return std::nullopt;
    }
    return obliczona;
}

} // namespace orvik
