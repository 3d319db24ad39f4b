#include "auxiliary/okna/PrzeslanieWynikowF.h"

#include "calc/WierszePrzegrod.h"
#include "platform/base/Utf8.h"

namespace orvik {
namespace {

// The columns of the result tables that are sent.
constexpr int KolumnaLp = 0, KolumnaTypu = 1, KolumnaPolaNetto = 4;
constexpr int KolumnaOrientacji = 1, KolumnaPola = 2, KolumnaU = 3, KolumnaTR = 4;

struct Liczby {
    int sciany, okna, drzwi;
};

Liczby Policz(const TWynikiPowierzchni& wyniki)
{
    return {PoliczWypelnioneWiersze(wyniki.sciany, KolumnaLp), PoliczWypelnioneWiersze(wyniki.oknaWgOrientacji, KolumnaLp),
            PoliczWypelnioneWiersze(wyniki.drzwiWgOrientacji, KolumnaLp)};
}

bool BezOrientacji(const TTabela& grupy)
{
    for (int r = 0; r < PoliczWypelnioneWiersze(grupy, KolumnaLp); ++r)
        if (grupy.Cells(KolumnaOrientacji, r).empty()) return true;
    return false;
}

// Collects the writes and, row by row, the typed values they replace.
class Plan {
public:
    explicit Plan(const PolaOkna& okno) : okno_(okno) {}

    void Wartosc(NazwaEdycji pole, const std::string& tekst, const std::string& opisPola)
    {
        if (!okno_.tekst(pole).empty()) zastepowane_.push_back(opisPola);
        if (tekst.empty()) wynik_.pozostale.emplace_back(pole, tekst);
        else wynik_.wartosci.push_back({pole, tekst});
    }

    void Nazwa(NazwaEdycji pole, const std::string& tekst) { wynik_.wartosci.push_back({pole, tekst}); }
    void Orientacja(NazwaListy lista, const std::string& tekst) { wynik_.pozostale.emplace_back(lista, tekst); }

    // Ends a row: the values of it that are replaced, after its number.
    void KoniecWiersza(std::string& lista, int numer)
    {
        if (zastepowane_.empty()) return;
        std::string pola;
        for (const std::string& p : zastepowane_) pola += (pola.empty() ? "" : ", ") + p;
        lista += (lista.empty() ? "" : ", ") + std::to_string(numer) + " (" + pola + ")";
        zastepowane_.clear();
    }

    PrzeslanieWynikowF& wynik() { return wynik_; }

private:
    const PolaOkna& okno_;
    PrzeslanieWynikowF wynik_;
    std::vector<std::string> zastepowane_;
};

// Each wall type's net area under its type, cut to what the short name holds; the U stays with
// the type it was typed for.
std::string ZaplanujSciany(const TTabela& sciany, const PolaOkna& okno, Plan& plan)
{
    const int typy = PoliczWypelnioneWiersze(sciany, KolumnaLp);
    std::string zastepowane;
    int r = 0;
    for (const WierszPrzegrody& w : WierszeRodzaju(RodzajPrzegrody::ScianaZewnetrzna)) {
        const bool zajety = r < typy;
        std::string nazwa = zajety ? Utf8Left(sciany.Cells(KolumnaTypu, r), DlugoscOpisuPrzegrody) : std::string();
        if (OpisPusty(nazwa)) nazwa = DomyslnyOpis(w);
        plan.Wartosc(w.pole, zajety ? sciany.Cells(KolumnaPolaNetto, r) : std::string(), "powierzchnia");
        if (!zajety || okno.tekst(*w.opis) != nazwa) plan.Wartosc(w.u, "", "U");
        plan.Nazwa(*w.opis, nazwa);
        plan.KoniecWiersza(zastepowane, w.numer);
        ++r;
    }
    return zastepowane;
}

// The window groups, then the door groups, one a row; the rows after them emptied.
std::string ZaplanujOkna(const TWynikiPowierzchni& wyniki, Plan& plan)
{
    struct Grupa {
        const TTabela* tabela;
        int wiersz;
        const std::string* opis;
    };
    std::vector<Grupa> grupy;
    for (const auto& [tabela, opis] : {std::pair{&wyniki.oknaWgOrientacji, &OpisOkien}, std::pair{&wyniki.drzwiWgOrientacji, &OpisDrzwi}})
        for (int r = 0; r < PoliczWypelnioneWiersze(*tabela, KolumnaLp); ++r) grupy.push_back({tabela, r, opis});

    std::string zastepowane;
    std::size_t g = 0;
    for (const WierszPrzegrody& w : WierszeRodzaju(RodzajPrzegrody::Okno)) {
        if (g < grupy.size()) {
            const TTabela& t = *grupy[g].tabela;
            const int r = grupy[g].wiersz;
            plan.Wartosc(w.pole, t.Cells(KolumnaPola, r), "powierzchnia");
            plan.Wartosc(w.u, t.Cells(KolumnaU, r), "U");
            plan.Wartosc(*w.tr, t.Cells(KolumnaTR, r), "TR");
            plan.Nazwa(*w.opis, *grupy[g].opis);
            plan.Orientacja(*w.orientacja, t.Cells(KolumnaOrientacji, r));
        } else {
            for (const auto& [pole, opisPola] : {std::pair{w.pole, "powierzchnia"}, std::pair{w.u, "U"}, std::pair{*w.tr, "TR"}})
                plan.Wartosc(pole, "", opisPola);
            plan.Nazwa(*w.opis, DomyslnyOpis(w));
        }
        plan.KoniecWiersza(zastepowane, w.numer);
        ++g;
    }
    return zastepowane;
}

} // namespace

std::optional<std::string> PowodOdmowyPrzeslania(const TWynikiPowierzchni& wyniki)
{
    const Liczby liczby = Policz(wyniki);
    const int wierszeScian = static_cast<int>(WierszeRodzaju(RodzajPrzegrody::ScianaZewnetrzna).size());
    const int wierszeOkien = static_cast<int>(WierszeRodzaju(RodzajPrzegrody::Okno).size());
    if (liczby.sciany > wierszeScian || liczby.okna + liczby.drzwi > wierszeOkien)
        return "Wyniki nie mieszczą się w oknie głównym.\nTypy ścian: " + std::to_string(liczby.sciany)
               + " (okno główne ma " + std::to_string(wierszeScian) + " wierszy ścian zewnętrznych).\nGrupy okien i drzwi: "
               + std::to_string(liczby.okna + liczby.drzwi) + " (okna " + std::to_string(liczby.okna) + ", drzwi "
               + std::to_string(liczby.drzwi) + "; okno główne ma " + std::to_string(wierszeOkien)
               + " wiersze okien i drzwi).";
    if (BezOrientacji(wyniki.oknaWgOrientacji) || BezOrientacji(wyniki.drzwiWgOrientacji))
        return "Okna lub drzwi leżą w ścianie bez podanej orientacji, a w oknie głównym każde okno i drzwi mają "
               "orientację.\nPodaj orientację tej ściany.";
    return std::nullopt;
}

PrzeslanieWynikowF PrzygotujPrzeslanie(const TWynikiPowierzchni& wyniki, const PolaOkna& okno)
{
    Plan plan(okno);
    const std::string sciany = ZaplanujSciany(wyniki.sciany, okno, plan);
    const std::string okna = ZaplanujOkna(wyniki, plan);
    PrzeslanieWynikowF& przeslanie = plan.wynik();
    if (!sciany.empty() || !okna.empty()) {
        przeslanie.pytanie = "Przesłanie wyników zastąpi dane wpisane w oknie głównym:";
        if (!sciany.empty()) przeslanie.pytanie += "\nściany zewnętrzne " + sciany;
        if (!okna.empty()) przeslanie.pytanie += "\nokna i drzwi " + okna;
        przeslanie.pytanie += "\nCzy chcesz je zastąpić?";
    }
    return przeslanie;
}

bool Przeslij(const PrzeslanieWynikowF& przeslanie, PolaOkna& okno)
{
    if (!okno.przyjmij(przeslanie.wartosci)) return false;
    for (const auto& [pole, tekst] : przeslanie.pozostale) okno.ustawTekst(pole, tekst);
    return true;
}

} // namespace orvik
