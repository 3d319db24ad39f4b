#include "auxiliary/dane/ModelPowierzchni.h"

#include "platform/base/Numbers.h"
#include "platform/base/Zakresy.h"
#include "platform/services/Services.h"

#include <stdexcept>

namespace orvik {

std::unique_ptr<TKontroler> kontroler;

void NowyKontroler() { kontroler = std::make_unique<TKontroler>(); }

namespace {

const std::string BladWymiarowSciany = "Błędna wartość w polu wysokość lub szerokość.";
const std::string BladWymiarowOtworu = "Błędna wartość w polu wysokość, szerokość lub ilość.";

bool Blad(const std::string& tekst)
{
    ShowMessage(" - Błąd", tekst, MsgIcon::Error);
    return false;
}

// A U or TR that reads as a number is kept with two decimals; anything else ("brak", an empty
// text) stays as typed.
std::string Znormalizowany(const std::string& tekst)
{
    double liczba = 0;
    return TryStrToFloat(tekst, liczba) ? FormatFloat("0.00", liczba) : tekst;
}

// The wall's fields from typed texts, or nothing when h or b is no dimension.
bool ZbudujSciane(TSciana& sciana, const std::string& typ, const std::string& h, const std::string& b,
                  const std::string& orientacja)
{
    float wysokosc = 0, szerokosc = 0;
    if (BlednePoleSciany(h, b) != PoleOtworu::Brak) return Blad(BladWymiarowSciany);
    WymiarZTekstu(h, wysokosc);
    WymiarZTekstu(b, szerokosc);
    sciana.typ = typ;
    sciana.wysokosc = wysokosc;
    sciana.szerokosc = szerokosc;
    sciana.orientacja = orientacja;
    return true;
}

bool ZbudujOtwor(TOtwor& otwor, const std::string& typ, const std::string& h, const std::string& b,
                 const std::string& n, bool drzwi, const std::string& u, const std::string& tr)
{
    if (BlednePoleOtworu(h, b, n) != PoleOtworu::Brak) return Blad(BladWymiarowOtworu);
    float wysokosc = 0, szerokosc = 0;
    WymiarZTekstu(h, wysokosc);
    WymiarZTekstu(b, szerokosc);
    otwor = TOtwor{typ, wysokosc, szerokosc, StrToInt(n), drzwi, Znormalizowany(u), Znormalizowany(tr)};
    return true;
}

} // namespace

bool WymiarZTekstu(const std::string& tekst, float& wymiar)
{
    double liczba = 0;
    if (!TryLiczbaWZakresie(tekst, ZakresWymiaru, liczba) || !(Single(liczba) > 0)) return false;
    wymiar = Single(liczba);
    return true;
}

PoleOtworu BlednePoleSciany(const std::string& h, const std::string& b)
{
    float wymiar = 0;
    if (!WymiarZTekstu(h, wymiar)) return PoleOtworu::Wysokosc;
    if (!WymiarZTekstu(b, wymiar)) return PoleOtworu::Szerokosc;
    return PoleOtworu::Brak;
}

PoleOtworu BlednePoleOtworu(const std::string& h, const std::string& b, const std::string& n)
{
    if (const PoleOtworu pole = BlednePoleSciany(h, b); pole != PoleOtworu::Brak) return pole;
    // An entry stands for at least one opening: no count of none or fewer.
    std::int32_t ilosc = 0;
    if (!TryCalkowitaWZakresie(n, ZakresLiczby, ilosc) || ilosc < 1) return PoleOtworu::Ilosc;
    return PoleOtworu::Brak;
}

TTypOtworu::TTypOtworu(float wysokosc, float szerokosc, std::string nazwa)
    : wysokosc(wysokosc), szerokosc(szerokosc), nazwa(std::move(nazwa))
{
}

float TOtwor::Pole() const { return Single(wysokosc * szerokosc); }

float TOtwor::PoleWszystkich() const { return Single(Pole() * static_cast<float>(ilosc)); }

float TOtwor::ObwodOsciezy() const { return Single(Single(2 * wysokosc) + szerokosc); }

float TSciana::PoleCalkowite() const { return Single(wysokosc * szerokosc); }

float TSciana::PoleOtworow() const
{
    float suma = 0;
    for (const TOtwor& otwor : otwory) suma = Single(suma + otwor.PoleWszystkich());
    return suma;
}

float TSciana::PoleNetto() const { return Single(PoleCalkowite() - PoleOtworow()); }

bool TKontroler::IstniejeSciana(int sciana) const { return sciana >= 0 && sciana < LiczbaScian(); }

bool TKontroler::DodajSciane(const std::string& typ, const std::string& h, const std::string& b,
                             const std::string& orientacja)
{
    TSciana sciana;
    if (!ZbudujSciane(sciana, typ, h, b, orientacja)) return false;
    budynek_.sciany.push_back(std::move(sciana));
    return true;
}

bool TKontroler::ZmienSciane(const std::string& typ, const std::string& h, const std::string& b,
                             const std::string& orientacja, int sciana)
{
    if (!IstniejeSciana(sciana)) return Blad(BladWymiarowSciany);
    TSciana zmieniona = budynek_.sciany[static_cast<std::size_t>(sciana)];
    if (!ZbudujSciane(zmieniona, typ, h, b, orientacja)) return false;
    budynek_.sciany[static_cast<std::size_t>(sciana)] = std::move(zmieniona);
    return true;
}

void TKontroler::UsunSciane(int sciana)
{
    if (IstniejeSciana(sciana)) budynek_.sciany.erase(budynek_.sciany.begin() + sciana);
}

int TKontroler::LiczbaScian() const { return static_cast<int>(budynek_.sciany.size()); }

const TSciana& TKontroler::Sciana(int sciana) const { return budynek_.sciany.at(static_cast<std::size_t>(sciana)); }

// An opening aimed at a wall that does not exist is refused like a bad number, as it always was.
bool TKontroler::DodajOtwor(int sciana, const std::string& typ, const std::string& h, const std::string& b,
                            const std::string& n, bool drzwi, const std::string& u, const std::string& tr)
{
    if (!IstniejeSciana(sciana)) return Blad(BladWymiarowOtworu);
    TOtwor otwor;
    if (!ZbudujOtwor(otwor, typ, h, b, n, drzwi, u, tr)) return false;
    budynek_.sciany[static_cast<std::size_t>(sciana)].otwory.push_back(std::move(otwor));
    return true;
}

bool TKontroler::ZmienOtwor(const std::string& typ, const std::string& h, const std::string& b, const std::string& n,
                            bool drzwi, const std::string& u, const std::string& tr, int sciana, int otwor)
{
    if (!IstniejeSciana(sciana) || otwor < 0 || otwor >= LiczbaOtworow(sciana)) return Blad(BladWymiarowOtworu);
    TOtwor zmieniony;
    if (!ZbudujOtwor(zmieniony, typ, h, b, n, drzwi, u, tr)) return false;
    budynek_.sciany[static_cast<std::size_t>(sciana)].otwory[static_cast<std::size_t>(otwor)] = std::move(zmieniony);
    return true;
}

void TKontroler::UsunOtwor(int sciana, int otwor)
{
    if (!IstniejeSciana(sciana) || otwor < 0 || otwor >= LiczbaOtworow(sciana)) return;
    auto& otwory = budynek_.sciany[static_cast<std::size_t>(sciana)].otwory;
    otwory.erase(otwory.begin() + otwor);
}

int TKontroler::LiczbaOtworow(int sciana) const { return static_cast<int>(Sciana(sciana).otwory.size()); }

const TOtwor& TKontroler::Otwor(int sciana, int otwor) const
{
    return Sciana(sciana).otwory.at(static_cast<std::size_t>(otwor));
}

void TKontroler::DodajTypOtworu(TTypOtworu typ)
{
    typyWgNazwy_[typ.nazwa].push_back(LiczbaTypowOtworow());
    typyOtworow_.push_back(std::move(typ));
}

int TKontroler::LiczbaTypowOtworow() const { return static_cast<int>(typyOtworow_.size()); }

const TTypOtworu& TKontroler::TypOtworu(int indeks) const { return typyOtworow_.at(static_cast<std::size_t>(indeks)); }

bool TKontroler::IstniejeTypOtworu(const std::string& nazwa) const { return IndeksTypuOtworu(nazwa) >= 0; }

bool TKontroler::TypOtworuZgodny(const std::string& nazwa, float h, float b) const
{
    const auto typy = typyWgNazwy_.find(nazwa);
    if (typy == typyWgNazwy_.end()) return false;
    for (int indeks : typy->second) {
        const TTypOtworu& typ = TypOtworu(indeks);
        if (typ.wysokosc == h && typ.szerokosc == b) return true;
    }
    return false;
}

int TKontroler::IndeksTypuOtworu(const std::string& nazwa) const
{
    const auto typy = typyWgNazwy_.find(nazwa);
    return typy == typyWgNazwy_.end() ? -1 : typy->second.back();
}

std::string TKontroler::WysokoscTypuOtworu(const std::string& nazwa) const
{
    const int indeks = IndeksTypuOtworu(nazwa);
    return indeks < 0 ? std::string() : FormatFloat("0.00", TypOtworu(indeks).wysokosc);
}

std::string TKontroler::SzerokoscTypuOtworu(const std::string& nazwa) const
{
    const int indeks = IndeksTypuOtworu(nazwa);
    return indeks < 0 ? std::string() : FormatFloat("0.00", TypOtworu(indeks).szerokosc);
}

bool SprawdzTypOtworu(TKontroler& model, const std::string& nazwa, const std::string& h, const std::string& b)
{
    float wysokosc = 0, szerokosc = 0;
    if (!WymiarZTekstu(h, wysokosc) || !WymiarZTekstu(b, szerokosc)) return Blad(BladWymiarowOtworu);
    if (!model.IstniejeTypOtworu(nazwa)) {
        model.DodajTypOtworu(TTypOtworu(wysokosc, szerokosc, nazwa));
        return true;
    }
    if (model.TypOtworuZgodny(nazwa, wysokosc, szerokosc)) return true;
    ShowMessage(" - Akcja anulowana", "Istniejący typ okien/drzwi o podanej nazwie różni się wymiarami.", MsgIcon::Error);
    return false;
}

} // namespace orvik
