// The optimisation input window's insulation materials: the catalogue MatDoc.dta behind the 19
// material combos, its import at start-up, choosing, deleting and adding a material.
#include "optim/obliczenia/SprawdzParametrow.h"
#include "optim/okna/velu5.h"
#include "platform/base/Errors.h"
#include "platform/base/Numbers.h"
#include "platform/base/Zakresy.h"
#include "platform/services/Program.h"
#include "platform/services/Services.h"
#include "project/KatalogMaterialow.h"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>

namespace orvik {

std::string sciezkaKataloguMaterialow;

namespace {

KatalogMaterialow Katalog() { return KatalogMaterialow(sciezkaKataloguMaterialow); }

std::string ZakresLambdyTekstem()
{
    return "od " + FloatToStr(ZakresLambda.najmniejsza) + " do " + FloatToStr(ZakresLambda.najwieksza);
}

std::string PojemnoscBazy()
{
    return "najwyżej " + std::to_string(KatalogMaterialow::MaksLiczbaMaterialow) + " materiałów";
}

// What "Dodaj Materiał" takes, said by it and by the import of what it refuses.
constexpr const char* WymogNazwy = "od 1 do 100 znaków, bez znaków spoza polskiego alfabetu";

std::string WymogLambdy()
{
    return "liczbą " + ZakresLambdyTekstem() + " (np. 0,035) zapisaną najwyżej 10 znakami";
}

// Why the records of an import file were not taken, each reason with its count, the damaged apart.
std::string PowodyNieprzyjecia(const KatalogMaterialow::Nieprzyjete& n)
{
    const std::pair<std::size_t, std::string> powody[] = {
        {n.zlaLambda, "λ spoza zakresu " + ZakresLambdyTekstem()},
        {n.zlaNazwa, "nazwa ze znakiem, którego baza materiałów nie może zapisać"},
        {n.ponadLimit, "baza materiałów pełna (" + PojemnoscBazy() + ")"},
        {n.ponadOdczyt, "rekordy za pierwszymi " + std::to_string(KatalogMaterialow::MaksLiczbaMaterialow) +
                            " (więcej materiałów baza nie mieści)"},
        {n.uszkodzone, "rekordy uszkodzone"},
    };
    std::string tekst;
    for (const auto& [liczba, powod] : powody)
        if (liczba > 0) tekst += (tekst.empty() ? "" : "; ") + powod + ": " + std::to_string(liczba);
    return tekst;
}

// What the user does before the records not taken can go in: renamed back as they are, they would
// be refused again.
std::string KrokiPrzedPonownymImportem(const KatalogMaterialow::Nieprzyjete& n)
{
    std::string kroki;
    if (n.zlaLambda + n.zlaNazwa + n.uszkodzone > 0)
        kroki = "popraw najpierw nieprzyjęte rekordy tak, jak przyjmuje je \"Dodaj Materiał\" (nazwa materiału musi "
                "mieć " + std::string(WymogNazwy) + ", a λ musi być " + WymogLambdy() + ")";
    if (n.ponadLimit + n.ponadOdczyt > 0)
        kroki += std::string(kroki.empty() ? "usuń najpierw" : ", usuń") + " z bazy materiały, których nie potrzebujesz";
    return kroki;
}

// Where a file set aside waits, under its name out of the import pattern, and how it is imported
// again: it is not read at the next start until its name is in the pattern again.
std::string CzekaNaImport(const KatalogMaterialow::ProblemImportu& problem, const std::string& kroki)
{
    const std::string nazwa = "\"" + problem.plik.filename().string() + "\"";
    const bool dowiazanie = !problem.dowiazanieDo.empty() && !problem.dowiazanieZastapione;
    const std::string co =
        dowiazanie ? "Dowiązanie do pliku \"" + problem.dowiazanieDo.string() + "\" czeka w folderze MatOpt pod nazwą " +
                         nazwa + ", a plik, na który wskazuje, pozostał bez zmian"
                   : "Plik czeka w folderze MatOpt pod nazwą " + nazwa;
    return co + ". Nie będzie importowany ponownie; aby go zaimportować przy następnym uruchomieniu programu, " +
           (kroki.empty() ? "" : kroki + ", a potem ") + "zmień jego rozszerzenie na .dta.";
}

constexpr const char* UsunPrzyczyne = "usuń najpierw przyczynę błędu";

std::string KomunikatImportu(const KatalogMaterialow::ProblemImportu& problem)
{
    using Rodzaj = KatalogMaterialow::ProblemImportu::Rodzaj;
    const std::string plik = "\"" + problem.plik.filename().string() + "\"";
    switch (problem.rodzaj) {
    case Rodzaj::NiePrzeniesiony:
        return "Nie można przygotować do importu pliku materiałów " + plik + ": " + problem.opisBledu +
               ". Plik nie został zaimportowany i czeka w folderze MatOpt pod swoją nazwą; gdy przyczyna zostanie "
               "usunięta, program zaimportuje go przy następnym uruchomieniu.";
    case Rodzaj::Nieczytelny:
        return "Materiały z pliku " + plik + " nie zostały zaimportowane. " + problem.opisBledu + " " +
               CzekaNaImport(problem, UsunPrzyczyne);
    case Rodzaj::NieZapisanoKatalogu:
        return "Nie można zapisać bazy materiałów. " + problem.opisBledu + " Materiały z pliku " + plik +
               " nie zostały zaimportowane. " + CzekaNaImport(problem, UsunPrzyczyne);
    case Rodzaj::Pozostawione: {
        const std::string gdzie =
            problem.dowiazanieZastapione
                ? "zostały zapisane w nowym pliku w folderze MatOpt, w miejscu dowiązania do pliku \"" +
                      problem.dowiazanieDo.string() + "\", które zostało usunięte; plik, na który wskazywało, "
                      "pozostał bez zmian"
            : problem.dowiazanieDo.empty() ? std::string("zostały w tym pliku")
                                           : "zostały w pliku, na który wskazuje dowiązanie";
        return "Nie wszystkie rekordy pliku materiałów " + plik + " zostały zaimportowane. Zaimportowane materiały: " +
               std::to_string(problem.liczba) + ". Nieprzyjęte rekordy (" + PowodyNieprzyjecia(problem.nieprzyjete) +
               ") " + gdzie + ". " + CzekaNaImport(problem, KrokiPrzedPonownymImportem(problem.nieprzyjete));
    }
    case Rodzaj::NieZapisanoPozostawionych:
        return "Nie wszystkie rekordy pliku materiałów " + plik + " zostały zaimportowane. Zaimportowane materiały: " +
               std::to_string(problem.liczba) + ". Nieprzyjętych rekordów (" + PowodyNieprzyjecia(problem.nieprzyjete) +
               ") nie można było zapisać osobno. " + problem.opisBledu + " Plik pozostał bez zmian, ze wszystkimi "
               "swoimi rekordami. " + CzekaNaImport(problem, KrokiPrzedPonownymImportem(problem.nieprzyjete));
    case Rodzaj::PowtorzoneMaterialy:
        return "Materiały z pliku " + plik + ", które są już w bazie materiałów z tą samą nazwą i tym samym "
               "współczynnikiem λ, zostały pominięte. Pominięte materiały: " + std::to_string(problem.liczba) + ".";
    }
    return {};
}

void ZlaLambdaMaterialu()
{
    ShowMessage(" - Błąd", std::string(NazwaPolaLambdy) + " musi być " + WymogLambdy() + ".", MsgIcon::Error);
}

} // namespace

void TForm5::ImportujMaterialy()
{
    for (const auto& problem : Katalog().importuj(PlikProgramu("MatOpt")))
        ShowMessage(" - Materiały", KomunikatImportu(problem), MsgIcon::Warning);
}

void TForm5::WczytajListeMaterialow()
{
    const KatalogMaterialow::Lista lista = Katalog().wczytaj();
    std::vector<std::string> nazwy;
    for (const PozycjaMaterialu& p : lista.pozycje) nazwy.push_back(p.material.nazwa);
    pozycjeMaterialow_ = lista.pozycje;
    // An editable combo keeps the text it shows; no item stays chosen.
    for (const TPrzegrodaDoOptymalizacji& slot : PrzegrodyDoOptymalizacji())
        if (!slot.jestOknem()) Lista(slot.przegroda.material)->Items().Assign(nazwy);
    // Said once, not at every showing: the records skipped stay in the file, unlisted.
    const bool zglosic = lista.pominiete > 0 && !uszkodzenieKataloguZgloszone_;
    uszkodzenieKataloguZgloszone_ = lista.pominiete > 0;
    if (zglosic)
        ShowMessage(" - Materiały",
                    "Plik bazy materiałów \"" + std::filesystem::path(sciezkaKataloguMaterialow).filename().string() +
                        "\" jest uszkodzony. Pominięte rekordy: " + std::to_string(lista.pominiete) +
                        ". Pozostałe materiały są na liście.",
                    MsgIcon::Warning);
}

const PozycjaMaterialu& TForm5::WybranyMaterial(const TComboBox& material) const
{
    return pozycjeMaterialow_.at(static_cast<std::size_t>(material.ItemIndex()));
}

void TForm5::ListaMaterialowNieaktualna(const std::string& dopisek)
{
    WczytajListeMaterialow();
    ShowMessage(" - Materiały",
                "Baza materiałów \"" + std::filesystem::path(sciezkaKataloguMaterialow).filename().string() +
                    "\" zmieniła się od wczytania listy materiałów (na przykład zmieniła ją druga kopia programu). "
                    "Lista została wczytana ponownie." + dopisek,
                MsgIcon::Warning);
}

void TForm5::WstawWspolczynnikMaterialu(TEdit& lambda, TComboBox& material)
{
    const PozycjaMaterialu& wybrany = WybranyMaterial(material);
    if (const auto m = Katalog().czytaj(wybrany.numerRekordu, wybrany.material.nazwa)) return lambda.SetText(m->lambda);
    const std::string nazwa = wybrany.material.nazwa;
    ListaMaterialowNieaktualna("");
    // The material comes from its own record where it stands now; gone, the page holds none,
    // never another material's conductivity. Choosing from code runs no handler.
    const int teraz = material.Items().IndexOf(nazwa);
    const auto m = teraz >= 0 ? Katalog().czytaj(pozycjeMaterialow_[static_cast<std::size_t>(teraz)].numerRekordu, nazwa)
                              : std::nullopt;
    material.SetItemIndex(m ? teraz : -1);
    lambda.SetText(m ? m->lambda : "");
}

void TForm5::UsunMaterial(TComboBox& material, TEdit& lambda)
{
    if (material.ItemIndex() == -1) return;
    if (ShowMessage(" - Usunąć?", "Czy na pewno chcesz usunąć ten materiał z bazy danych?", MsgIcon::Question,
                    MsgButtons::YesNo) != MsgResult::Yes)
        return;
    const PozycjaMaterialu wybrany = WybranyMaterial(material);
    bool usuniety = false;
    try {
        usuniety = Katalog().usun(wybrany.numerRekordu, wybrany.material.nazwa);
    } catch (const EInOutError&) {
        ShowMessage(" - Błąd", "Nie można zapisać bazy materiałów. Materiał nie został usunięty.", MsgIcon::Error);
        return;
    }
    if (!usuniety) return ListaMaterialowNieaktualna(" Żaden materiał nie został usunięty.");
    lambda.SetText("");
    material.SetItemIndex(-1);
    WczytajListeMaterialow();
}

void TForm5::DodajMaterial(const TPrzegrodaDoOptymalizacji& slot)
{
    using W = KatalogMaterialow::WynikDodania;
    TMaterialDocieplenia nowy;
    nowy.nazwa = Services::input().input("Dodaj Materiał", "Nazwa materiału (najwyżej 100 znaków):", "");
    if (nowy.nazwa.empty()) return;
    nowy.lambda = Services::input().input("Dodaj Materiał", "Współczynnik przewodzenia ciepła λ [W/(m*K)]:", "");
    if (nowy.lambda.empty()) return;
    KatalogMaterialow::Dodanie dodanie{W::ZlaNazwa};
    try {
        dodanie = Katalog().dodaj(nowy);
    } catch (const EInOutError&) {
        ShowMessage(" - Błąd", "Nie można zapisać bazy materiałów. Materiał nie został dodany.", MsgIcon::Error);
        return;
    }
    switch (dodanie.wynik) {
    case W::ZlaNazwa:
        ShowMessage(" - Błąd", "Nazwa materiału musi mieć " + std::string(WymogNazwy) + ".", MsgIcon::Error);
        return;
    case W::ZlaLambda: return ZlaLambdaMaterialu();
    case W::NazwaIstnieje:
        ShowMessage(" - Błąd", "Materiał o tej nazwie jest już w bazie danych.", MsgIcon::Error);
        return;
    case W::BazaPelna:
        ShowMessage(" - Błąd", "Baza materiałów jest pełna (" + PojemnoscBazy() + "). Materiał nie został dodany.",
                    MsgIcon::Error);
        return;
    case W::Dodano: break;
    }
    WczytajListeMaterialow();
    // The new record's place in the list: records left unlisted stand in the file before it too.
    const auto pozycja = std::find_if(pozycjeMaterialow_.begin(), pozycjeMaterialow_.end(), [&](const PozycjaMaterialu& p) {
        return p.numerRekordu == dodanie.numerRekordu;
    });
    // Choosing from code runs no handler: the conductivity is written here.
    Lista(slot.przegroda.material)
        ->SetItemIndex(pozycja == pozycjeMaterialow_.end() ? -1 : static_cast<int>(pozycja - pozycjeMaterialow_.begin()));
    Pole(slot.przegroda.lambda)->SetText(nowy.lambda);
}

} // namespace orvik
