#include "auxiliary/dane/WymianaPowietrza.h"

#include "platform/base/CheckedMath.h"
#include "platform/base/Numbers.h"
#include "platform/base/Zakresy.h"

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

// A text that is no number or a number outside the range.
bool Blad(const std::string& tekst, const Zakres& zakres)
{
    double wartosc = 0;
    return !TryLiczbaWZakresie(tekst, zakres, wartosc);
}

const Zakres& ZakresWielkosci(WielkoscOkna wielkosc)
{
    return wielkosc == WielkoscOkna::WspolczynnikPrzeplywu ? ZakresWspolczynnikaPrzeplywu : ZakresRoznicyCisnien;
}

} // namespace

std::int64_t LiczbaOkien(const TTabela& pomieszczenia, int n)
{
    // Each room's count may reach 2^31 - 1: the sum of 199 of them only fits 64 bits.
    std::int64_t suma = 0;
    for (int p = 0; p < n; ++p) suma += OknaPomieszczenia(pomieszczenia, p);
    return suma;
}

std::optional<BlednaKomorka> SprawdzPomieszczenia(const TTabela& pomieszczenia, int liczbaPomieszczen)
{
    for (int p = 0; p < liczbaPomieszczen; ++p) {
        std::int32_t calkowita = 0;
        if (!TryStrToInt(pomieszczenia.Cells(0, p), calkowita)) return BlednaKomorka{0, p};
        if (Blad(pomieszczenia.Cells(2, p), ZakresPowierzchni)) return BlednaKomorka{2, p};
        if (Blad(pomieszczenia.Cells(3, p), ZakresWymiaru)) return BlednaKomorka{3, p};
        // The floor area and the volume are divided by: a room has both.
        double a = 0, h = 0;
        if (TryStrToFloat(pomieszczenia.Cells(2, p), a) && TryStrToFloat(pomieszczenia.Cells(3, p), h)
            && !ZakresKubaturyOgrzewanej.obejmuje(a * h))
            return BlednaKomorka{a > 0 ? 3 : 2, p};
        // A negative count would shift every later room's windows.
        const std::string okna = pomieszczenia.Cells(4, p);
        if (!TryCalkowitaWZakresie(okna, ZakresLiczby, calkowita)) return BlednaKomorka{4, p};
    }
    return std::nullopt;
}

std::optional<BlednaKomorka> SprawdzDaneOkien(const TTabela& dane, std::int64_t okna)
{
    const Zakres zakresy[] = {ZakresWymiaru, ZakresWymiaru, ZakresWymiaru, ZakresWspolczynnikaPrzeplywu, ZakresRoznicyCisnien};
    for (int s = 0; s < okna; ++s)
        for (int kolumna = 3; kolumna <= 7; ++kolumna) {
            if (Blad(dane.Cells(kolumna, s), zakresy[kolumna - 3])) return BlednaKomorka{kolumna, s};
            // A window has a length and a height; only the addition c may be none.
            double wymiar = 0;
            if (kolumna <= 4 && TryStrToFloat(dane.Cells(kolumna, s), wymiar) && !(wymiar > 0))
                return BlednaKomorka{kolumna, s};
        }
    return std::nullopt;
}

bool WartoscOkna(WielkoscOkna wielkosc, const std::string& tekst)
{
    double wartosc = 0;
    return TryLiczbaWZakresie(tekst, ZakresWielkosci(wielkosc), wartosc);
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
