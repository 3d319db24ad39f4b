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

} // namespace

std::string PolaFormy::tekst(NazwaPola nazwa) const
{
    switch (nazwa.klasa) {
    case K::Edycja:
    case K::Data: return Kontrolka<TEdit>(forma(), nazwa)->Text();
    case K::Lista: return Kontrolka<TComboBox>(forma(), nazwa)->Text();
    case K::Etykieta: return Kontrolka<TLabel>(forma(), nazwa)->Caption();
    default: ZlyRodzaj(forma(), nazwa, "text");
    }
}

void PolaFormy::ustawTekst(NazwaPola nazwa, const std::string& tekst)
{
    switch (nazwa.klasa) {
    case K::Edycja:
    case K::Data: return Kontrolka<TEdit>(forma(), nazwa)->SetText(tekst);
    case K::Lista: return Kontrolka<TComboBox>(forma(), nazwa)->SetText(tekst);
    case K::Etykieta: return Kontrolka<TLabel>(forma(), nazwa)->SetCaption(tekst);
    default: ZlyRodzaj(forma(), nazwa, "text");
    }
}

int PolaFormy::indeks(NazwaPola nazwa) const
{
    switch (nazwa.klasa) {
    case K::Lista: return Kontrolka<TComboBox>(forma(), nazwa)->ItemIndex();
    case K::Opcje: return Kontrolka<TRadioGroup>(forma(), nazwa)->ItemIndex();
    default: ZlyRodzaj(forma(), nazwa, "item index");
    }
}

void PolaFormy::ustawIndeks(NazwaPola nazwa, int indeks)
{
    switch (nazwa.klasa) {
    case K::Lista: return Kontrolka<TComboBox>(forma(), nazwa)->SetItemIndex(indeks);
    case K::Opcje: return Kontrolka<TRadioGroup>(forma(), nazwa)->SetItemIndex(indeks);
    default: ZlyRodzaj(forma(), nazwa, "item index");
    }
}

bool PolaFormy::zaznaczony(NazwaPola nazwa) const
{
    switch (nazwa.klasa) {
    case K::PoleWyboru: return Kontrolka<TCheckBox>(forma(), nazwa)->Checked();
    case K::PozycjaMenu: return Kontrolka<TMenuItem>(forma(), nazwa)->Checked();
    default: ZlyRodzaj(forma(), nazwa, "check mark");
    }
}

void PolaFormy::ustawZaznaczenie(NazwaPola nazwa, bool zaznaczony)
{
    switch (nazwa.klasa) {
    case K::PoleWyboru: return Kontrolka<TCheckBox>(forma(), nazwa)->SetChecked(zaznaczony);
    case K::PozycjaMenu: return Kontrolka<TMenuItem>(forma(), nazwa)->SetChecked(zaznaczony);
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
    if (nazwa.klasa == K::Strona) return Kontrolka<TTabSheet>(forma(), nazwa)->TabVisible();
    return Kontrolka<TControl>(forma(), nazwa)->Visible();
}

void PolaFormy::ustawWidoczny(NazwaPola nazwa, bool widoczny)
{
    if (nazwa.klasa == K::Strona) return Kontrolka<TTabSheet>(forma(), nazwa)->SetTabVisible(widoczny);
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
