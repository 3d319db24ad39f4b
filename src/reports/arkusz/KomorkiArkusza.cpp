#include "reports/arkusz/KomorkiArkusza.h"

#include "platform/base/Numbers.h"

namespace orvik {

std::string Komorka(char kolumna, int wiersz) { return kolumna + std::to_string(wiersz); }

std::string Zakres(char lewa, int gora, char prawa, int dol)
{
    return Komorka(lewa, gora) + ":" + Komorka(prawa, dol);
}

CellValue LiczbaZTekstu(const std::string& tekst)
{
    double liczba = 0;
    return TryStrToFloat(tekst, liczba) ? CellValue::ofNumber(liczba) : CellValue::ofText("");
}

bool WierszDoZapisu(const PolaOkna& okno, std::initializer_list<NazwaPola> polaLiczb)
{
    for (NazwaPola pole : polaLiczb)
        if (okno.tekst(pole) == "0") return false;
    return true;
}

void ZapisArkusza::tekst(char kolumna, int wiersz, const std::string& tekst)
{
    arkusz_.setText(Komorka(kolumna, wiersz), tekst);
}

void ZapisArkusza::tekstPola(char kolumna, int wiersz, NazwaPola pole)
{
    arkusz_.setText(Komorka(kolumna, wiersz), okno_.tekst(pole));
}

void ZapisArkusza::liczbaPola(char kolumna, int wiersz, NazwaPola pole)
{
    wartosc(kolumna, wiersz, LiczbaZTekstu(okno_.tekst(pole)));
}

void ZapisArkusza::liczbaKomorki(char kolumna, int wiersz, NazwaSiatki siatka, int kolumnaSiatki,
                                 int wierszSiatki)
{
    wartosc(kolumna, wiersz, LiczbaZTekstu(okno_.komorka(siatka, kolumnaSiatki, wierszSiatki)));
}

void ZapisArkusza::pogrubionyTekst(char kolumna, int wiersz, const std::string& tekst)
{
    this->tekst(kolumna, wiersz, tekst);
    pogrubienie(kolumna, wiersz, kolumna, wiersz);
}

void ZapisArkusza::naglowekTabeli(int wiersz, std::initializer_list<std::pair<char, const char*>> teksty, char lewa,
                                  char prawa)
{
    for (const auto& [kolumna, tekst] : teksty) this->tekst(kolumna, wiersz, tekst);
    pogrubienie(lewa, wiersz, prawa, wiersz);
}

void ZapisArkusza::wartosc(char kolumna, int wiersz, const CellValue& wartosc)
{
    if (wartosc.kind == CellValue::Kind::Number)
        arkusz_.setNumber(Komorka(kolumna, wiersz), wartosc.number);
    else
        arkusz_.setText(Komorka(kolumna, wiersz), wartosc.text);
}

void ZapisArkusza::pogrubienie(char lewa, int gora, char prawa, int dol)
{
    arkusz_.setBold(Zakres(lewa, gora, prawa, dol));
}

void ZapisArkusza::rozmiar(char lewa, int gora, char prawa, int dol, double punkty)
{
    arkusz_.setFontSize(Zakres(lewa, gora, prawa, dol), punkty);
}

void ZapisArkusza::wysrodkowanie(char kolumna, int wiersz) { arkusz_.centre(Komorka(kolumna, wiersz)); }

void ZapisArkusza::naglowek(char kolumna, int wiersz, const std::string& tekst)
{
    this->tekst(kolumna, wiersz, tekst);
    wysrodkowanie(kolumna, wiersz);
    pogrubienie(kolumna, wiersz, kolumna, wiersz);
    rozmiar(kolumna, wiersz, kolumna, wiersz, 14);
}

void ZapisArkusza::obramuj(char lewa, int gora, char prawa, int dol, std::initializer_list<char> kolumnyZLinia)
{
    const std::string tabela = Zakres(lewa, gora, prawa, dol);
    for (const BorderEdge krawedz : {BorderEdge::Top, BorderEdge::Left, BorderEdge::Right, BorderEdge::Bottom})
        arkusz_.setBorder(tabela, krawedz, BorderLine::Thin);
    for (const char kolumna : kolumnyZLinia)
        arkusz_.setBorder(Zakres(kolumna, gora, kolumna, dol), BorderEdge::Right, BorderLine::Thin);
    for (int wiersz = gora; wiersz < dol; ++wiersz)
        arkusz_.setBorder(Zakres(lewa, wiersz, prawa, wiersz), BorderEdge::Bottom, BorderLine::Thin);
}

void ZapisArkusza::usunLinie(char lewa, int gora, char prawa, int dol, BorderEdge krawedz)
{
    arkusz_.setBorder(Zakres(lewa, gora, prawa, dol), krawedz, BorderLine::None);
}

} // namespace orvik
