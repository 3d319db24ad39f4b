#include "app/OknaProgramu.h"

#include "platform/ui/Formularz.h"
#include "platform/ui/Ui.h"

#include <algorithm>
#include <stdexcept>

namespace orvik {

namespace {

using K = KlasaKontrolki;

// Whether a control of the class holds the property.
bool MaWlasciwosc(K klasa, Wlasciwosc wlasciwosc)
{
    switch (wlasciwosc) {
    case Wlasciwosc::Tekst: return klasa == K::Edycja || klasa == K::Data || klasa == K::Lista || klasa == K::Etykieta;
    case Wlasciwosc::Komorka:
    case Wlasciwosc::WierszSiatki: return klasa == K::Siatka;
    case Wlasciwosc::Indeks: return klasa == K::Lista || klasa == K::Opcje;
    case Wlasciwosc::Zaznaczenie:
    case Wlasciwosc::Kryterium: return klasa == K::PoleWyboru || klasa == K::PozycjaMenu;
    case Wlasciwosc::ZakladkaWidoczna: return klasa == K::Strona;
    case Wlasciwosc::Werdykt: return klasa == K::Etykieta;
    }
    return false;
}

} // namespace

OknaProgramu::OknaProgramu(TForm& form1, TForm& form5, TForm& form15)
    : pola_{PolaFormy(form1), PolaFormy(form5), PolaFormy(form15)}, formy_{&form1, &form5, &form15}
{
}

TComponent& OknaProgramu::kontrolka(const PoleProjektu& pole) const
{
    TForm& forma = *formy_[static_cast<std::size_t>(pole.forma)];
    TComponent* c = forma.Nazwana(pole.kontrolka);
    if (c == nullptr || !MaWlasciwosc(pole.kontrolka.Klasa(), pole.wlasciwosc)) BrakKontrolki(forma, pole.kontrolka);
    return *c;
}

std::string OknaProgramu::tekst(const PoleProjektu& pole) const
{
    return PolaFormy::Tekst(kontrolka(pole), pole.kontrolka.Klasa());
}

void OknaProgramu::ustawTekst(const PoleProjektu& pole, const std::string& tekst) const
{
    PolaFormy::UstawTekst(kontrolka(pole), pole.kontrolka.Klasa(), tekst);
}

std::string OknaProgramu::komorka(const PoleProjektu& pole) const
{
    return static_cast<TStringGrid&>(kontrolka(pole)).Cells(pole.kolumna, pole.wiersz);
}

void OknaProgramu::ustawKomorke(const PoleProjektu& pole, const std::string& tekst) const
{
    static_cast<TStringGrid&>(kontrolka(pole)).SetCells(pole.kolumna, pole.wiersz, tekst);
}

int OknaProgramu::indeks(const PoleProjektu& pole) const
{
    return PolaFormy::Indeks(kontrolka(pole), pole.kontrolka.Klasa());
}

void OknaProgramu::ustawIndeks(const PoleProjektu& pole, int indeks) const
{
    PolaFormy::UstawIndeks(kontrolka(pole), pole.kontrolka.Klasa(), indeks);
}

bool OknaProgramu::zaznaczony(const PoleProjektu& pole) const
{
    return PolaFormy::Zaznaczony(kontrolka(pole), pole.kontrolka.Klasa());
}

void OknaProgramu::ustawZaznaczenie(const PoleProjektu& pole, bool zaznaczony) const
{
    PolaFormy::UstawZaznaczenie(kontrolka(pole), pole.kontrolka.Klasa(), zaznaczony);
}

bool OknaProgramu::zakladkaWidoczna(const PoleProjektu& pole) const
{
    return static_cast<TTabSheet&>(kontrolka(pole)).TabVisible();
}

void OknaProgramu::ustawZakladke(const PoleProjektu& pole, bool widoczna) const
{
    static_cast<TTabSheet&>(kontrolka(pole)).SetTabVisible(widoczna);
}

int OknaProgramu::wierszSiatki(const PoleProjektu& pole) const
{
    return static_cast<TStringGrid&>(kontrolka(pole)).Row();
}

void OknaProgramu::ustawWierszSiatki(const PoleProjektu& pole, int wiersz) const
{
    static_cast<TStringGrid&>(kontrolka(pole)).SetRow(wiersz);
}

std::string OknaProgramu::tekst(Forma forma, NazwaPola nazwa) const { return pola(forma).tekst(nazwa); }

void OknaProgramu::ustawTekst(Forma forma, NazwaPola nazwa, const std::string& tekst) const
{
    pola(forma).ustawTekst(nazwa, tekst);
}

std::string OknaProgramu::komorka(Forma forma, NazwaSiatki siatka, int kolumna, int wiersz) const
{
    return pola(forma).komorka(siatka, kolumna, wiersz);
}

void OknaProgramu::ustawKomorke(Forma forma, NazwaSiatki siatka, int kolumna, int wiersz, const std::string& tekst) const
{
    pola(forma).ustawKomorke(siatka, kolumna, wiersz, tekst);
}

int OknaProgramu::indeks(Forma forma, NazwaPola nazwa) const { return pola(forma).indeks(nazwa); }

void OknaProgramu::ustawIndeks(Forma forma, NazwaPola nazwa, int indeks) const { pola(forma).ustawIndeks(nazwa, indeks); }

bool OknaProgramu::zaznaczony(Forma forma, NazwaPola nazwa) const { return pola(forma).zaznaczony(nazwa); }

void OknaProgramu::ustawZaznaczenie(Forma forma, NazwaPola nazwa, bool zaznaczony) const
{
    pola(forma).ustawZaznaczenie(nazwa, zaznaczony);
}

bool OknaProgramu::zakladkaWidoczna(Forma forma, NazwaStrony zakladka) const { return pola(forma).widoczny(zakladka); }

void OknaProgramu::ustawZakladke(Forma forma, NazwaStrony zakladka, bool widoczna) const
{
    pola(forma).ustawWidoczny(zakladka, widoczna);
}

int OknaProgramu::wierszSiatki(Forma forma, NazwaSiatki siatka) const { return pola(forma).biezacyWiersz(siatka); }

void OknaProgramu::ustawWierszSiatki(Forma forma, NazwaSiatki siatka, int wiersz) const
{
    pola(forma).ustawBiezacyWiersz(siatka, wiersz);
}

bool OknaProgramu::widoczna(Forma forma, NazwaPola nazwa) const { return pola(forma).widoczny(nazwa); }

bool OknaProgramu::pasuje(const PoleProjektu& pole) const
{
    const PolaFormy& okno = pola(pole.forma);
    if (pole.wlasciwosc == Wlasciwosc::Werdykt)
        return std::all_of(velu1::EtykietyWerdyktu.begin(), velu1::EtykietyWerdyktu.end(),
                           [&okno](NazwaEtykiety etykieta) { return okno.ma(etykieta); });
    return okno.ma(pole.kontrolka) && MaWlasciwosc(pole.kontrolka.Klasa(), pole.wlasciwosc);
}

} // namespace orvik
