#include "app/PolaFormy.h"

#include "platform/ui/Formularz.h"
#include "platform/ui/Ui.h"

#include <stdexcept>

namespace orvik {

namespace {

using K = KlasaKontrolki;

[[noreturn]] void ZlyRodzaj(const TForm& forma, NazwaPola nazwa, const char* co)
{
    throw std::logic_error(forma.Name() + "." + nazwa.tekst + " has no " + co);
}

// The control of a name whose class the caller has found to be Klasa: one cast, to that class, on
// the calculations' hot path.
template <KlasaKontrolki Klasa> auto* Jako(const TForm& forma, NazwaPola nazwa)
{
    return Kontrolka(forma, NazwaKontrolki<Klasa>{nazwa.tekst});
}

} // namespace

std::string PolaFormy::tekst(NazwaPola nazwa) const
{
    switch (nazwa.klasa) {
    case K::Edycja: return Jako<K::Edycja>(forma(), nazwa)->Text();
    case K::Data: return Jako<K::Data>(forma(), nazwa)->Text();
    case K::Lista: return Jako<K::Lista>(forma(), nazwa)->Text();
    case K::Etykieta: return Jako<K::Etykieta>(forma(), nazwa)->Caption();
    default: ZlyRodzaj(forma(), nazwa, "text");
    }
}

void PolaFormy::ustawTekst(NazwaPola nazwa, const std::string& tekst)
{
    switch (nazwa.klasa) {
    case K::Edycja: return Jako<K::Edycja>(forma(), nazwa)->SetText(tekst);
    case K::Data: return Jako<K::Data>(forma(), nazwa)->SetText(tekst);
    case K::Lista: return Jako<K::Lista>(forma(), nazwa)->SetText(tekst);
    case K::Etykieta: return Jako<K::Etykieta>(forma(), nazwa)->SetCaption(tekst);
    default: ZlyRodzaj(forma(), nazwa, "text");
    }
}

int PolaFormy::indeks(NazwaPola nazwa) const
{
    switch (nazwa.klasa) {
    case K::Lista: return Jako<K::Lista>(forma(), nazwa)->ItemIndex();
    case K::Opcje: return Jako<K::Opcje>(forma(), nazwa)->ItemIndex();
    default: ZlyRodzaj(forma(), nazwa, "item index");
    }
}

void PolaFormy::ustawIndeks(NazwaPola nazwa, int indeks)
{
    switch (nazwa.klasa) {
    case K::Lista: return Jako<K::Lista>(forma(), nazwa)->SetItemIndex(indeks);
    case K::Opcje: return Jako<K::Opcje>(forma(), nazwa)->SetItemIndex(indeks);
    default: ZlyRodzaj(forma(), nazwa, "item index");
    }
}

bool PolaFormy::zaznaczony(NazwaPola nazwa) const
{
    switch (nazwa.klasa) {
    case K::PoleWyboru: return Jako<K::PoleWyboru>(forma(), nazwa)->Checked();
    case K::PozycjaMenu: return Jako<K::PozycjaMenu>(forma(), nazwa)->Checked();
    default: ZlyRodzaj(forma(), nazwa, "check mark");
    }
}

void PolaFormy::ustawZaznaczenie(NazwaPola nazwa, bool zaznaczony)
{
    switch (nazwa.klasa) {
    case K::PoleWyboru: return Jako<K::PoleWyboru>(forma(), nazwa)->SetChecked(zaznaczony);
    case K::PozycjaMenu: return Jako<K::PozycjaMenu>(forma(), nazwa)->SetChecked(zaznaczony);
    default: ZlyRodzaj(forma(), nazwa, "check mark");
    }
}

std::string PolaFormy::komorka(NazwaSiatki siatka, int kolumna, int wiersz) const
{
    return Kontrolka(forma(), siatka)->Cells(kolumna, wiersz);
}

void PolaFormy::ustawKomorke(NazwaSiatki siatka, int kolumna, int wiersz, const std::string& tekst)
{
    Kontrolka(forma(), siatka)->SetCells(kolumna, wiersz, tekst);
}

int PolaFormy::biezacyWiersz(NazwaSiatki siatka) const { return Kontrolka(forma(), siatka)->Row(); }

void PolaFormy::ustawBiezacyWiersz(NazwaSiatki siatka, int wiersz) { Kontrolka(forma(), siatka)->SetRow(wiersz); }

bool PolaFormy::widoczny(NazwaPola nazwa) const
{
    if (nazwa.klasa == K::Strona) return Jako<K::Strona>(forma(), nazwa)->TabVisible();
    return Kontrolka<TControl>(forma(), nazwa)->Visible();
}

void PolaFormy::ustawWidoczny(NazwaPola nazwa, bool widoczny)
{
    if (nazwa.klasa == K::Strona) return Jako<K::Strona>(forma(), nazwa)->SetTabVisible(widoczny);
    Kontrolka<TControl>(forma(), nazwa)->SetVisible(widoczny);
}

void PolaFormy::ustawKolorCzcionki(NazwaPola nazwa, Kolor kolor)
{
    // Both note colours as 0x00BBGGRR.
    Kontrolka<TControl>(forma(), nazwa)->Font().SetColor(kolor);
}

void PolaFormy::ustawLewo(NazwaPola nazwa, int piksele) { Kontrolka<TControl>(forma(), nazwa)->SetLeft(piksele); }

bool PolaFormy::ma(NazwaPola nazwa) const { return JestKlasy(forma().FindComponent(nazwa.tekst), nazwa.klasa); }

} // namespace orvik
