#include "app/PolaFormy.h"

#include "platform/ui/Formularz.h"
#include "platform/ui/Ui.h"

#include <stdexcept>

namespace orvik {

namespace {

using K = KlasaKontrolki;

[[noreturn]] void ZlyRodzaj(const TComponent& kontrolka, const char* co)
{
    throw std::logic_error(kontrolka.Name() + " has no " + co);
}

// A control whose class the caller has found to be Klasa.
template <KlasaKontrolki Klasa> auto& Jako(TComponent& kontrolka)
{
    return static_cast<typename KlasaPlatformy<Klasa>::Typ&>(kontrolka);
}

} // namespace

TComponent& PolaFormy::znajdz(NazwaPola nazwa) const
{
    TComponent* kontrolka = ZnajdzKontrolke(forma(), nazwa);
    if (kontrolka == nullptr) BrakKontrolki(forma(), nazwa);
    return *kontrolka;
}

std::string PolaFormy::Tekst(TComponent& c, KlasaKontrolki klasa)
{
    switch (klasa) {
    case K::Edycja: return Jako<K::Edycja>(c).Text();
    case K::Data: return Jako<K::Data>(c).Text();
    case K::Lista: return Jako<K::Lista>(c).Text();
    case K::Etykieta: return Jako<K::Etykieta>(c).Caption();
    default: ZlyRodzaj(c, "text");
    }
}

void PolaFormy::UstawTekst(TComponent& c, KlasaKontrolki klasa, const std::string& tekst)
{
    switch (klasa) {
    case K::Edycja: return Jako<K::Edycja>(c).SetText(tekst);
    case K::Data: return Jako<K::Data>(c).SetText(tekst);
    case K::Lista: return Jako<K::Lista>(c).SetText(tekst);
    case K::Etykieta: return Jako<K::Etykieta>(c).SetCaption(tekst);
    default: ZlyRodzaj(c, "text");
    }
}

int PolaFormy::Indeks(TComponent& c, KlasaKontrolki klasa)
{
    switch (klasa) {
    case K::Lista: return Jako<K::Lista>(c).ItemIndex();
    case K::Opcje: return Jako<K::Opcje>(c).ItemIndex();
    default: ZlyRodzaj(c, "item index");
    }
}

void PolaFormy::UstawIndeks(TComponent& c, KlasaKontrolki klasa, int indeks)
{
    switch (klasa) {
    case K::Lista: return Jako<K::Lista>(c).SetItemIndex(indeks);
    case K::Opcje: return Jako<K::Opcje>(c).SetItemIndex(indeks);
    default: ZlyRodzaj(c, "item index");
    }
}

bool PolaFormy::Zaznaczony(TComponent& c, KlasaKontrolki klasa)
{
    switch (klasa) {
    case K::PoleWyboru: return Jako<K::PoleWyboru>(c).Checked();
    case K::PozycjaMenu: return Jako<K::PozycjaMenu>(c).Checked();
    default: ZlyRodzaj(c, "check mark");
    }
}

void PolaFormy::UstawZaznaczenie(TComponent& c, KlasaKontrolki klasa, bool zaznaczony)
{
    switch (klasa) {
    case K::PoleWyboru: return Jako<K::PoleWyboru>(c).SetChecked(zaznaczony);
    case K::PozycjaMenu: return Jako<K::PozycjaMenu>(c).SetChecked(zaznaczony);
    default: ZlyRodzaj(c, "check mark");
    }
}

std::string PolaFormy::tekst(NazwaPola nazwa) const { return Tekst(znajdz(nazwa), nazwa.Klasa()); }

void PolaFormy::ustawTekst(NazwaPola nazwa, const std::string& tekst) { UstawTekst(znajdz(nazwa), nazwa.Klasa(), tekst); }

int PolaFormy::indeks(NazwaPola nazwa) const { return Indeks(znajdz(nazwa), nazwa.Klasa()); }

void PolaFormy::ustawIndeks(NazwaPola nazwa, int indeks) { UstawIndeks(znajdz(nazwa), nazwa.Klasa(), indeks); }

bool PolaFormy::zaznaczony(NazwaPola nazwa) const { return Zaznaczony(znajdz(nazwa), nazwa.Klasa()); }

void PolaFormy::ustawZaznaczenie(NazwaPola nazwa, bool zaznaczony)
{
    UstawZaznaczenie(znajdz(nazwa), nazwa.Klasa(), zaznaczony);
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
    if (nazwa.Klasa() == K::Strona) return Jako<K::Strona>(znajdz(nazwa)).TabVisible();
    return Kontrolka<TControl>(forma(), nazwa)->Visible();
}

void PolaFormy::ustawWidoczny(NazwaPola nazwa, bool widoczny)
{
    if (nazwa.Klasa() == K::Strona) return Jako<K::Strona>(znajdz(nazwa)).SetTabVisible(widoczny);
    Kontrolka<TControl>(forma(), nazwa)->SetVisible(widoczny);
}

void PolaFormy::ustawKolorCzcionki(NazwaPola nazwa, Kolor kolor)
{
    // Both note colours as 0x00BBGGRR.
    Kontrolka<TControl>(forma(), nazwa)->Font().SetColor(kolor);
}

void PolaFormy::ustawLewo(NazwaPola nazwa, int piksele) { Kontrolka<TControl>(forma(), nazwa)->SetLeft(piksele); }

bool PolaFormy::ma(NazwaPola nazwa) const { return ZnajdzKontrolke(forma(), nazwa) != nullptr; }

} // namespace orvik
