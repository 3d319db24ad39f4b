#include "auxiliary/dane/WynikiPowierzchni.h"

#include "platform/base/Numbers.h"
#include "platform/services/Services.h"

#include <functional>
#include <map>
#include <utility>
#include <vector>

namespace orvik {
namespace {

const std::string Pole = "0.00";
const std::string Sztuki = "0";

// A value of a result row and the format its column is shown in.
struct Wartosc {
    int kolumna;
    double liczba;
    const std::string& format;
};

// One of the tables while it is being built: rows in order of their key's first appearance, an
// empty key included, so that every item is counted in a numbered row.
class BudowaTabeli {
public:
    BudowaTabeli(TTabela& tabela, std::vector<int> kolumnyKlucza)
        : tabela_(tabela), kolumnyKlucza_(std::move(kolumnyKlucza))
    {
    }

    // A new key gets a row with its key, the fixed values and the accumulated ones; a known key
    // adds the accumulated ones to its row through the texts shown, as the calculator always did.
    void Dodaj(const std::vector<std::string>& klucz, const std::vector<Wartosc>& stale,
               const std::vector<Wartosc>& sumowane)
    {
        const auto [znaleziony, nowy] = wiersze_.try_emplace(klucz, static_cast<int>(wiersze_.size()));
        const int wiersz = znaleziony->second;
        if (nowy) {
            for (std::size_t i = 0; i < klucz.size(); ++i) tabela_.SetCells(kolumnyKlucza_[i], wiersz, klucz[i]);
            for (const Wartosc& w : stale) Zapisz(wiersz, w, w.liczba);
            for (const Wartosc& w : sumowane) Zapisz(wiersz, w, w.liczba);
            return;
        }
        for (const Wartosc& w : sumowane) Zapisz(wiersz, w, StrToFloat(tabela_.Cells(w.kolumna, wiersz)) + w.liczba);
    }

    void Ponumeruj()
    {
        for (int wiersz = 0; wiersz < static_cast<int>(wiersze_.size()); ++wiersz)
            tabela_.SetCells(0, wiersz, IntToStr(wiersz + 1));
    }

    std::string Suma(int kolumna, const std::string& format) const
    {
        return FormatFloat(format, SumaKolumny(tabela_, kolumna));
    }

private:
    void Zapisz(int wiersz, const Wartosc& w, double liczba)
    {
        tabela_.SetCells(w.kolumna, wiersz, FormatFloat(w.format, liczba));
    }

    TTabela& tabela_;
    std::vector<int> kolumnyKlucza_;
    // Each key's row (keys compared exactly): a file may bring rows by the thousand.
    std::map<std::vector<std::string>, int> wiersze_;
};

void ZbudujSciany(const TKontroler& model, TWynikiPowierzchni& wyniki)
{
    BudowaTabeli tabela(wyniki.sciany, {1});
    for (const TSciana& sciana : model.budynek().sciany)
        tabela.Dodaj({sciana.typ}, {},
                     {{2, sciana.PoleCalkowite(), Pole},
                      {3, sciana.PoleOtworow(), Pole},
                      {4, sciana.PoleNetto(), Pole}});
    tabela.Ponumeruj();
    wyniki.scianyPoleCalkowite = tabela.Suma(2, Pole);
    wyniki.scianyPoleOtworow = tabela.Suma(3, Pole);
    wyniki.scianyPoleNetto = tabela.Suma(4, Pole);
}

// Every opening of the building, wall by wall, with the wall it is in.
void KazdyOtwor(const TKontroler& model, bool drzwi,
                const std::function<void(const TSciana&, const TOtwor&)>& dzialanie)
{
    for (const TSciana& sciana : model.budynek().sciany)
        for (const TOtwor& otwor : sciana.otwory)
            if (otwor.drzwi == drzwi) dzialanie(sciana, otwor);
}

void ZbudujOkna(const TKontroler& model, TWynikiPowierzchni& wyniki)
{
    BudowaTabeli tabela(wyniki.okna, {1});
    KazdyOtwor(model, false, [&](const TSciana&, const TOtwor& o) {
        const float ilosc = static_cast<float>(o.ilosc);
        tabela.Dodaj({o.typ}, {{2, o.Pole(), Pole}, {3, o.ObwodOsciezy(), Pole}, {4, o.szerokosc, Pole}},
                     {{5, double(o.ilosc), Sztuki},
                      {6, o.PoleWszystkich(), Pole},
                      {7, Single(o.ObwodOsciezy() * ilosc), Pole},
                      {8, Single(ilosc * o.szerokosc), Pole}});
    });
    tabela.Ponumeruj();
    wyniki.oknaIlosc = tabela.Suma(5, Sztuki);
    wyniki.oknaPole = tabela.Suma(6, Pole);
    wyniki.oknaObwodOsciezy = tabela.Suma(7, Pole);
    wyniki.oknaDlugoscParapetow = tabela.Suma(8, Pole);
}

void ZbudujDrzwi(const TKontroler& model, TWynikiPowierzchni& wyniki)
{
    BudowaTabeli tabela(wyniki.drzwi, {1});
    KazdyOtwor(model, true, [&](const TSciana&, const TOtwor& o) {
        tabela.Dodaj({o.typ}, {{2, o.Pole(), Pole}, {3, o.ObwodOsciezy(), Pole}},
                     {{4, double(o.ilosc), Sztuki},
                      {5, o.PoleWszystkich(), Pole},
                      {6, Single(o.ObwodOsciezy() * static_cast<float>(o.ilosc)), Pole}});
    });
    tabela.Ponumeruj();
    wyniki.drzwiIlosc = tabela.Suma(4, Sztuki);
    wyniki.drzwiPole = tabela.Suma(5, Pole);
    wyniki.drzwiObwodOsciezy = tabela.Suma(6, Pole);
}

// Rows in order of first appearance: nothing reads these two tables in any other order.
std::string ZbudujWgOrientacji(const TKontroler& model, bool drzwi, TTabela& wynik)
{
    BudowaTabeli tabela(wynik, {1, 3, 4});
    KazdyOtwor(model, drzwi, [&](const TSciana& sciana, const TOtwor& o) {
        tabela.Dodaj({sciana.orientacja, o.u, o.tr}, {}, {{2, o.PoleWszystkich(), Pole}});
    });
    tabela.Ponumeruj();
    return tabela.Suma(2, Pole);
}

} // namespace

TWynikiPowierzchni ObliczWyniki(const TKontroler& model)
{
    TWynikiPowierzchni wyniki;
    ZbudujSciany(model, wyniki);
    ZbudujOkna(model, wyniki);
    ZbudujDrzwi(model, wyniki);
    wyniki.oknaWgOrientacjiPole = ZbudujWgOrientacji(model, false, wyniki.oknaWgOrientacji);
    wyniki.drzwiWgOrientacjiPole = ZbudujWgOrientacji(model, true, wyniki.drzwiWgOrientacji);
    if (OtworyWiekszeOdScian(wyniki))
        ShowMessage(" - Błąd", "Powierzchnia okien i drzwi jest większa od powierzchni ścian!", MsgIcon::Error);
    return wyniki;
}

bool OtworyWiekszeOdScian(const TWynikiPowierzchni& wyniki) { return StrToFloat(wyniki.scianyPoleNetto) < 0; }

TTabela TabelaTypowOtworow(const TKontroler& model)
{
    TTabela tabela(3, 100);
    for (int i = 0; i < model.LiczbaTypowOtworow(); ++i) {
        const TTypOtworu& typ = model.TypOtworu(i);
        tabela.SetCells(0, i, typ.nazwa);
        tabela.SetCells(1, i, FormatFloat(Pole, typ.wysokosc));
        tabela.SetCells(2, i, FormatFloat(Pole, typ.szerokosc));
    }
    return tabela;
}

} // namespace orvik
