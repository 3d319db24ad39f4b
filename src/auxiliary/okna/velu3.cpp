#include "auxiliary/okna/velu3.h"

#include "auxiliary/dane/Materialy.h"
#include "auxiliary/okna/velu2.h"
#include "auxiliary/okna/znalMat.h"
#include "platform/services/Program.h"
#include "platform/services/Services.h"

namespace orvik {

TForm3* Form3 = nullptr;

using namespace velu3;

namespace {

enum : int { gGrupa, gMaterial, gWybrany };

std::vector<std::string> NazwyGrup()
{
    return {nazwyGrup.begin(), nazwyGrup.end()};
}

} // namespace

const TabelaFormy& TForm3::Tabela()
{
    using K = KlasaKontrolki;
    const auto napis = [](const char* tekst, int lewa, int gora) {
        return OpisKontrolki{.nazwa = {K::Etykieta}, .rodzic = gWybrany, .podpis = tekst, .obszar = {lewa, gora}};
    };
    const auto liczba = [](Nazwa nazwa, int lewa, int gora) {
        return OpisKontrolki{.nazwa = std::move(nazwa), .rodzic = gWybrany, .obszar = {lewa, gora, 60, 21}, .maksDlugosc = 6};
    };
    static const TabelaFormy tabela = {
        {.nazwa = {K::Ramka}, .id = gGrupa, .podpis = "Wybierz grupę:", .obszar = {8, 8, 300, 230}},
        {.nazwa = LB1, .rodzic = gGrupa, .obszar = {8, 20, 284, 200}, .elementy = NazwyGrup()},
        {.nazwa = {K::Ramka}, .id = gMaterial, .podpis = "Wybierz materiał:", .obszar = {316, 8, 400, 230}},
        {.nazwa = LB2, .rodzic = gMaterial, .obszar = {8, 20, 384, 200}},
        {.nazwa = {K::Ramka}, .id = gWybrany, .podpis = "Wybrany materiał:", .obszar = {8, 246, 708, 140}},
        {.nazwa = Edit1, .rodzic = gWybrany, .obszar = {8, 20, 560, 21}, .maksDlugosc = 100},
        {.nazwa = BitBtn5, .rodzic = gWybrany, .podpis = "Szukaj", .obszar = {580, 18, 110, 25}},
        napis("Współczynnik przewodzenia ciepła [W/(m*K)]:", 8, 50),
        napis("warunki średniowilgotne", 8, 76),
        liczba(Edit2, 200, 72),
        napis("warunki wilgotne", 8, 104),
        liczba(Edit3, 200, 100),
        napis("Gęstość objętościowa w stanie suchym", 300, 76),
        liczba(Edit5, 560, 72),
        napis("[kg/m³]", 624, 76),
        napis("GRUBOŚĆ WARSTWY", 300, 104),
        liczba(Edit7, 560, 100),
        napis("m", 624, 104),
        {.nazwa = Label5, .rodzic = gWybrany, .obszar = {8, 120}, .cechy = Ukryta},
        {.nazwa = BitBtn2, .podpis = "&WPROWADŹ", .obszar = {8, 396, 150, 30}},
        {.nazwa = BitBtn1, .podpis = "&ANULUJ", .obszar = {166, 396, 150, 30}, .wynik = mrCancel},
        {.nazwa = BitBtn3, .podpis = "&DODAJ MATERIAŁ DO BAZY DANYCH", .obszar = {336, 396, 380, 30}},
        {.nazwa = BitBtn4, .podpis = "&USUŃ MATERIAŁ Z BAZY DANYCH", .obszar = {336, 432, 380, 30}},
    };
    return tabela;
}

TForm3::TForm3() : TForm("Form3")
{
    SetCaption("ORVIK - obliczanie współczynnika przenikania ciepła - wprowadzanie warstw");
    SetBorderStyle(bsDialog);
    SetPosition(poScreenCenter);
    SetClientSize(724, 490);
    // It starts empty at every showing; the search results window must not empty it again.
    SetActivateOnReturn(false);
    ZbudujFormularz(*this, *this, Tabela());
    auto* pasek = new TStatusBar(this, "StatusBar1");
    pasek->SetAlign(alBottom);
    pasek->SetAutoHint(true);
    OnActivate = [this] { FormActivate(); };
    Kontrolka(*this, LB1)->OnClick = [this] { LB1Click(); };
    Kontrolka(*this, LB2)->OnClick = [this] { LB2Click(); };
    Kontrolka(*this, BitBtn5)->OnClick = [this] { BitBtn5Click(); };
    Kontrolka(*this, BitBtn2)->OnClick = [this] { Button2Click(); };
    Kontrolka(*this, BitBtn4)->OnClick = [this] { BitBtn4Click(); };
    Kontrolka(*this, BitBtn3)->OnClick = [this] { BitBtn3Click(); };
}

void TForm3::FormActivate()
{
    for (auto pole : {Edit1, Edit2, Edit3, Edit5, Edit7}) Kontrolka(*this, pole)->SetText("");
    Kontrolka(*this, Label5)->SetCaption("");
    Kontrolka(*this, LB1)->SetItemIndex(-1);
    Kontrolka(*this, LB2)->Items().Clear();
}

int TForm3::WybranaGrupa() const
{
    return Kontrolka(*this, LB1)->ItemIndex();
}

std::filesystem::path TForm3::SciezkaGrupy() const
{
    return orvik::SciezkaGrupy(katalogProgramu, WybranaGrupa());
}

void TForm3::WczytajGrupe()
{
    const GrupaMaterialow grupa = orvik::WczytajGrupe(SciezkaGrupy());
    Kontrolka(*this, LB2)->Items().Assign(grupa.nazwy());
    pozycjeMaterialow_ = grupa.pozycje;
    if (grupa.pominiete > 0)
        ShowMessage(" - Ostrzeżenie",
                    "Plik grupy materiałów \"" + SciezkaGrupy().filename().string() +
                        "\" jest uszkodzony. Pominięte rekordy: " + std::to_string(grupa.pominiete) +
                        ". Pozostałe materiały są na liście.",
                    MsgIcon::Warning);
}

void TForm3::GrupaNieaktualna(const std::string& dopisek)
{
    WczytajGrupe();
    ShowMessage(" - Ostrzeżenie",
                "Plik grupy materiałów \"" + SciezkaGrupy().filename().string() +
                    "\" zmienił się od wczytania listy materiałów (na przykład zmieniła go druga kopia programu). "
                    "Lista została wczytana ponownie." + dopisek,
                MsgIcon::Warning);
}

void TForm3::LB1Click()
{
    if (WybranaGrupa() >= 0) WczytajGrupe();
}

void TForm3::LB2Click()
{
    TListBox* lista = Kontrolka(*this, LB2);
    const int numer = lista->ItemIndex();
    if (WybranaGrupa() < 0 || numer < 0) return;
    const PozycjaGrupy wybrana = pozycjeMaterialow_.at(static_cast<std::size_t>(numer));
    std::optional<TMaterial> zPliku = CzytajMaterial(SciezkaGrupy(), wybrana);
    if (!zPliku) {
        GrupaNieaktualna("");
        // The material comes from its own record where it stands now; gone, none is chosen and
        // the fields keep what they showed. Choosing from code runs no handler.
        const int teraz = lista->Items().IndexOf(wybrana.nazwa);
        if (teraz >= 0) zPliku = CzytajMaterial(SciezkaGrupy(), pozycjeMaterialow_[static_cast<std::size_t>(teraz)]);
        lista->SetItemIndex(zPliku ? teraz : -1);
        if (!zPliku) return;
    }
    const TMaterial& m = *zPliku;
    Kontrolka(*this, Edit1)->SetText(m.nazwa);
    Kontrolka(*this, Edit2)->SetText(m.lambdaSrednioWilgotne);
    Kontrolka(*this, Edit3)->SetText(m.lambdaWilgotne);
    Kontrolka(*this, Edit5)->SetText(m.gestosc);
    Kontrolka(*this, Edit7)->SetText(m.grubosc);
    Kontrolka(*this, Label5)->SetCaption(m.kod);
    if (WarstwaPowietrza(m.kod))
        ShowMessage(" - warstwa powietrza",
                    "Współczynnik przewodzenia ciepła warstwy powietrza zostanie wyznaczony podczas obliczania U. "
                    "Teraz wprowadź tylko grubość warstwy.",
                    MsgIcon::Information);
    else if (m.kod == "PD")
        ShowMessage(" - przestrzeń dachowa",
                    "Nie modyfikuj domyślnych parametrów wybranej przestrzeni dachowej ani jej grubości.",
                    MsgIcon::Information);
}

void TForm3::BitBtn5Click()
{
    TEdit* nazwa = Kontrolka(*this, Edit1);
    if (nazwa->Text().find_first_not_of(' ') == std::string::npos) {
        ShowMessage(" - Szukanie materiału", "Wprowadź część nazwy szukanego materiału", MsgIcon::Information);
        nazwa->SetFocus();
        return;
    }
    Form7->WyczyscWyniki();
    const std::vector<ZnalezionyMaterial> znalezione = SzukajMaterialu(katalogProgramu, nazwa->Text());
    for (const ZnalezionyMaterial& z : znalezione) Form7->DodajZnaleziony(nazwyGrup[z.grupa], z.material);
    if (znalezione.empty()) ShowMessage(" - Szukanie materiału", "Nie znaleziono żadnego materiału", MsgIcon::Information);
    else Form7->ShowModal();
}

bool TForm3::SprawdzMaterial(bool nazwaWymagana)
{
    if (Kontrolka(*this, Edit1)->Text().empty()) {
        ShowMessage(" - Ostrzeżenie", "Nie podałeś nazwy materiału!", MsgIcon::Warning);
        if (nazwaWymagana) return false;
    }
    TMaterial material;
    material.lambdaSrednioWilgotne = Kontrolka(*this, Edit2)->Text();
    material.lambdaWilgotne = Kontrolka(*this, Edit3)->Text();
    material.grubosc = Kontrolka(*this, Edit7)->Text();
    material.kod = Kontrolka(*this, Label5)->Caption();
    const char* komunikat = nullptr;
    NazwaKontrolki<KlasaKontrolki::Edycja> pole = Edit2;
    switch (SprawdzWartosciMaterialu(material)) {
    case BlednaWartoscMaterialu::Brak: return true;
    case BlednaWartoscMaterialu::LambdaSrednioWilgotne:
        komunikat = "Błąd - współczynnik przewodzenia ciepła w warunkach średniowilgotnych!";
        break;
    case BlednaWartoscMaterialu::LambdaWilgotne:
        komunikat = "Błąd - współczynnik przewodzenia ciepła w warunkach wilgotnych!";
        pole = Edit3;
        break;
    case BlednaWartoscMaterialu::Grubosc:
        komunikat = "Błąd - grubość warstwy!";
        pole = Edit7;
        break;
    }
    ShowMessage(" - Błąd", komunikat, MsgIcon::Error);
    Kontrolka(*this, pole)->SetFocus();
    return false;
}

// "&WPROWADŹ": the material becomes layer k of the calculator, appended or in place of the
// selected one, with the λ of the chosen working conditions in the visible grid.
void TForm3::Button2Click()
{
    if (!SprawdzMaterial(false)) return;
    TStringGrid* sg1 = Kontrolka(*Form2, velu2::SG1);
    int k = 0;
    if (zamianaWarstwy == 1) {
        k = sg1->Row() + 1;
    } else if (Form2->liczbaWarstw >= MaksLiczbaWarstw) {
        ShowMessage(" - Błąd", "Wprowadziłeś już 13 warstw!", MsgIcon::Error);
        return;
    } else {
        k = ++Form2->liczbaWarstw;
    }
    const int r = k - 1;
    sg1->SetCells(0, r, std::to_string(k));
    sg1->SetCells(1, r, Kontrolka(*this, Edit1)->Text());
    sg1->SetCells(3, r, Kontrolka(*this, Edit7)->Text());
    sg1->SetCells(4, r, Kontrolka(*this, Label5)->Caption());
    const bool srednioWilgotne = Kontrolka(*Form2, velu2::RG2)->ItemIndex() == 0;
    const std::string widoczna = Kontrolka(*this, srednioWilgotne ? Edit2 : Edit3)->Text();
    const std::string inna = Kontrolka(*this, srednioWilgotne ? Edit3 : Edit2)->Text();
    sg1->SetCells(2, r, widoczna);
    Kontrolka(*Form2, velu2::SG2)->SetCells(0, r, inna);
    SetModalResult(mrOk);
}

void TForm3::BitBtn4Click()
{
    if (WybranaGrupa() != GrupaMaterialowWlasnych) {
        ShowMessage(" - Usuwanie materiału", "Materiały można usuwać jedynie z grupy \"Materiały własne\".",
                    MsgIcon::Information);
        return;
    }
    const int numer = Kontrolka(*this, LB2)->ItemIndex();
    if (numer < 0) return;
    if (ShowMessage(" - Usunąć?", "Czy na pewno chcesz usunąć ten materiał z bazy danych?", MsgIcon::Question,
                    MsgButtons::YesNo) != MsgResult::Yes)
        return;
    if (!UsunMaterial(SciezkaGrupy(), pozycjeMaterialow_.at(static_cast<std::size_t>(numer))))
        return GrupaNieaktualna(" Żaden materiał nie został usunięty.");
    WczytajGrupe();
}

// "&DODAJ MATERIAŁ DO BAZY DANYCH": the fields as a new material of the user's own group.
void TForm3::BitBtn3Click()
{
    if (!SprawdzMaterial(true)) return;
    const TMaterial material{Kontrolka(*this, Edit1)->Text(), Kontrolka(*this, Edit2)->Text(), Kontrolka(*this, Edit3)->Text(),
                             Kontrolka(*this, Edit5)->Text(), Kontrolka(*this, Edit7)->Text(), Kontrolka(*this, Label5)->Caption()};
    DodajMaterial(orvik::SciezkaGrupy(katalogProgramu, GrupaMaterialowWlasnych), material);
    if (WybranaGrupa() != GrupaMaterialowWlasnych) return;
    WczytajGrupe();
    TListBox* materialy = Kontrolka(*this, LB2);
    materialy->SetItemIndex(materialy->Items().Count() - 1);
}

} // namespace orvik
