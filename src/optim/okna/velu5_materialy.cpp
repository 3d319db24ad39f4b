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

// Why the records of an import file were not taken, each reason with its count, the damaged apart.
std::string PowodyNieprzyjecia(const KatalogMaterialow::Nieprzyjete& n)
{
    const std::pair<std::size_t, std::string> powody[] = {
        {n.zlaLambda, "λ spoza zakresu " + ZakresLambdyTekstem()},
        {n.zlaNazwa, "nazwa ze znakiem, którego baza materiałów nie może zapisać"},
        {n.ponadLimit, "baza materiałów pełna (" + PojemnoscBazy() + ")"},
        {n.uszkodzone, "rekordy uszkodzone"},
    };
    std::string tekst;
    for (const auto& [liczba, powod] : powody)
        if (liczba > 0) tekst += (tekst.empty() ? "" : "; ") + powod + ": " + std::to_string(liczba);
    return tekst;
}

// A file kept in the import folder under a name out of the import pattern is not read at the next start.
constexpr const char* PonowneImportowanie =
    "Plik nie będzie importowany ponownie; aby go zaimportować przy następnym uruchomieniu programu, zmień jego "
    "rozszerzenie na .dta.";

std::string KomunikatImportu(const KatalogMaterialow::ProblemImportu& problem)
{
    using Rodzaj = KatalogMaterialow::ProblemImportu::Rodzaj;
    const std::string plik = "\"" + problem.plik.filename().string() + "\"";
    switch (problem.rodzaj) {
    case Rodzaj::NiePrzeniesiony:
        return "Nie można przygotować do importu pliku materiałów " + plik + ". Plik nie został zaimportowany.";
    case Rodzaj::Nieczytelny:
        return "Nie można odczytać pliku materiałów " + plik + ". Żaden z jego materiałów nie został zaimportowany.";
    case Rodzaj::NieZapisanoKatalogu:
        return "Nie można zapisać bazy materiałów. Materiały z pliku " + plik + " nie zostały zaimportowane.";
    case Rodzaj::Pozostawione:
        return "Nie wszystkie rekordy pliku materiałów " + plik + " zostały zaimportowane. Zaimportowane materiały: " +
               std::to_string(problem.liczba) + ". Nieprzyjęte rekordy zostały w tym pliku w folderze MatOpt (" +
               PowodyNieprzyjecia(problem.nieprzyjete) + "). " + PonowneImportowanie;
    case Rodzaj::NieZapisanoPozostawionych:
        return "Nie wszystkie rekordy pliku materiałów " + plik + " zostały zaimportowane. Zaimportowane materiały: " +
               std::to_string(problem.liczba) + ". Nieprzyjętych rekordów (" + PowodyNieprzyjecia(problem.nieprzyjete) +
               ") nie można było zapisać osobno. " + problem.opisBledu + " Plik pozostał bez zmian, ze wszystkimi "
               "swoimi rekordami, w folderze MatOpt. " + PonowneImportowanie;
    case Rodzaj::PowtorzoneMaterialy:
        return "Materiały z pliku " + plik + ", które są już w bazie materiałów z tą samą nazwą i tym samym "
               "współczynnikiem λ, zostały pominięte. Pominięte materiały: " + std::to_string(problem.liczba) + ".";
    }
    return {};
}

void ZlaLambdaMaterialu()
{
    ShowMessage(" - Błąd",
                std::string(NazwaPolaLambdy) + " musi być liczbą " + ZakresLambdyTekstem() +
                    " (np. 0,035) zapisaną najwyżej 10 znakami.",
                MsgIcon::Error);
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
    // Said once, not at every showing: the file stays as it is until a deletion or an addition
    // rewrites it whole.
    const bool zglosic = lista.pominiete > 0 && !uszkodzenieKataloguZgloszone_;
    uszkodzenieKataloguZgloszone_ = lista.pominiete > 0;
    if (zglosic)
        ShowMessage(" - Materiały",
                    "Plik bazy materiałów \"" + std::filesystem::path(sciezkaKataloguMaterialow).filename().string() +
                        "\" jest uszkodzony. Pominięte rekordy: " + std::to_string(lista.pominiete) +
                        ". Pozostałe materiały są na liście; uszkodzone rekordy znikną z pliku przy najbliższym "
                        "usunięciu lub dodaniu materiału.",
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
        ShowMessage(" - Błąd", "Nazwa materiału musi mieć od 1 do 100 znaków, bez znaków spoza polskiego alfabetu.",
                    MsgIcon::Error);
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
    // Choosing from code runs no handler: the conductivity is written here.
    Lista(slot.przegroda.material)->SetItemIndex(dodanie.numerRekordu);
    Pole(slot.przegroda.lambda)->SetText(nowy.lambda);
}

} // namespace orvik
