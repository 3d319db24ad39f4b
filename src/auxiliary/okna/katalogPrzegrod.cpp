#include "auxiliary/okna/katalogPrzegrod.h"

#include "auxiliary/dane/ProjektU.h"
#include "auxiliary/okna/duzySchematPrzegrody.h"
#include "auxiliary/okna/velu2.h"
#include "platform/base/Errors.h"
#include "platform/services/Program.h"

#include <algorithm>

namespace orvik {

TForm41* Form41 = nullptr;

using namespace katalogPrzegrod;

namespace {

enum : int { gDostepne, gWarstwy, gSchemat };

// The record of a listed file when it is a typical partition of this vendor and kind.
std::optional<TProjektU> PrzegrodaListy(const std::filesystem::path& plik, const std::string& dostawca, const std::string& rodzaj)
{
    std::optional<TProjektU> p = CzytajPrzegrodeTypowa(plik);
    if (!p || !p->Znacznik(velu2::CheckBoxPrzegrodaTypowa) || p->Tekst(velu2::ComboBoxDostawcaPrzegrody) != dostawca
        || p->Tekst(velu2::ComboBoxRodzajPrzegrody) != rodzaj)
        return std::nullopt;
    return p;
}

} // namespace

void PokazSchematPrzegrody(TImage& obraz, const std::string& dostawca, const std::string& kod)
{
    obraz.Clear();
    const std::optional<std::filesystem::path> plik = PlikPrzegrodyTypowej(katalogProgramu, dostawca, kod, ".jpg");
    std::error_code blad;
    if (!plik || !std::filesystem::is_regular_file(*plik, blad)) return;
    try {
        obraz.LoadFromFile(plik->string());
    } catch (const EInOutError&) {
        // A picture that cannot be shown leaves the diagram empty.
    }
}

const TabelaFormy& TForm41::Tabela()
{
    using K = KlasaKontrolki;
    static const TabelaFormy tabela = {
        {.nazwa = {K::Etykieta}, .podpis = "Dostawca:", .obszar = {8, 12}},
        {.nazwa = ComboBoxDostawcaPrzegrody, .obszar = {80, 8, 180, 22}, .elementy = DostawcyPrzegrodTypowych(),
         .cechy = ListaWyboru},
        {.nazwa = {K::Etykieta}, .podpis = "Rodzaj:", .obszar = {280, 12}},
        {.nazwa = ComboBoxRodzajPrzegrody, .obszar = {340, 8, 320, 22}, .elementy = RodzajePrzegrodTypowych(),
         .cechy = ListaWyboru},
        {.nazwa = {K::Ramka}, .id = gDostepne, .podpis = "Dostępne przegrody", .obszar = {8, 40, 380, 200}},
        {.nazwa = ListBoxPrzegrody, .rodzic = gDostepne, .obszar = {8, 20, 364, 172}},
        {.nazwa = ListBoxKody, .rodzic = gDostepne, .obszar = {0, 0, 10, 10}, .cechy = Ukryta},
        {.nazwa = {K::Ramka}, .id = gSchemat, .podpis = "Schemat wybranej przegrody", .obszar = {396, 40, 296, 206}},
        {.nazwa = ImageSchemat, .rodzic = gSchemat, .obszar = {16, 22, 264, 176}},
        {.nazwa = {K::Ramka}, .id = gWarstwy, .podpis = "Warstwy wybranej przegrody", .obszar = {8, 284, 684, 300}},
        {.nazwa = {K::Panel}, .rodzic = gWarstwy, .podpis = "Nr warstwy", .obszar = {50, 20, 64, 22}},
        {.nazwa = {K::Panel}, .rodzic = gWarstwy, .podpis = "Nazwa materiału", .obszar = {114, 20, 420, 22}},
        {.nazwa = {K::Panel}, .rodzic = gWarstwy, .podpis = "[W/(m*K)]", .obszar = {534, 20, 70, 22},
         .podpowiedz = "Współczynnik przewodzenia ciepła w warunkach średniowilgotnych"},
        {.nazwa = {K::Panel}, .rodzic = gWarstwy, .podpis = "[m]", .obszar = {604, 20, 70, 22}, .podpowiedz = "Grubość warstwy"},
        {.nazwa = {K::Etykieta}, .rodzic = gWarstwy, .podpis = "WEWN.", .obszar = {8, 48}},
        {.nazwa = StringGridWarstwy, .rodzic = gWarstwy, .obszar = {50, 44, 624, 251},
         .siatka = {.kolumny = 4, .wiersze = 13, .szerokoscKolumny = 64, .wysokoscWiersza = 19}},
        {.nazwa = BitBtn3, .podpis = "POWIĘKSZ", .obszar = {542, 250, 150, 28}},
        {.nazwa = BitBtn2, .podpis = "&WPROWADŹ", .obszar = {8, 594, 150, 30}},
        {.nazwa = BitBtn1, .podpis = "&ANULUJ", .obszar = {166, 594, 150, 30}, .wynik = mrCancel},
    };
    return tabela;
}

TForm41::TForm41() : TForm("Form41")
{
    SetCaption("ORVIK - katalog przegród typowych");
    SetClientSize(700, 634);
    SetBorderStyle(bsSingle);
    SetPosition(poScreenCenter);
    // It starts afresh when shown; closing the enlarged diagram must keep the choice.
    SetActivateOnReturn(false);
    ZbudujFormularz(*this, *this, Tabela());
    TStringGrid* warstwy = Kontrolka(*this, StringGridWarstwy);
    // The columns fill the grid inside its 2-pixel frame, without a scroll bar.
    for (auto [k, szerokosc] : {std::pair{0, 64}, {1, 416}, {2, 70}, {3, 70}}) warstwy->SetColWidths(k, szerokosc);
    warstwy->SetRowSelect(true);
    Kontrolka(*this, ImageSchemat)->SetStretch(true);

    OnActivate = [this] { FormActivate(); };
    Kontrolka(*this, ComboBoxDostawcaPrzegrody)->OnChange = [this] { ComboBoxRodzajPrzegrodyChange(); };
    Kontrolka(*this, ComboBoxRodzajPrzegrody)->OnChange = [this] { ComboBoxRodzajPrzegrodyChange(); };
    Kontrolka(*this, ListBoxPrzegrody)->OnClick = [this] { ListBoxPrzegrodyClick(); };
    Kontrolka(*this, BitBtn2)->OnClick = [this] { BitBtn2Click(); };
    Kontrolka(*this, BitBtn3)->OnClick = [this] {
        const TImage* schemat = Kontrolka(*this, ImageSchemat);
        if (!schemat->Empty()) Form42->PokazSchemat(*schemat);
    };
}

void TForm41::FormActivate()
{
    Kontrolka(*this, ComboBoxDostawcaPrzegrody)->SetItemIndex(0);
    Kontrolka(*this, ComboBoxRodzajPrzegrody)->SetItemIndex(-1);
    ComboBoxRodzajPrzegrodyChange();
}

void TForm41::ComboBoxRodzajPrzegrodyChange()
{
    TListBox* nazwy = Kontrolka(*this, ListBoxPrzegrody);
    TListBox* kody = Kontrolka(*this, ListBoxKody);
    nazwy->Items().Clear();
    kody->Items().Clear();
    pliki_.clear();
    const std::string dostawca = Kontrolka(*this, ComboBoxDostawcaPrzegrody)->Text();
    const std::string rodzaj = Kontrolka(*this, ComboBoxRodzajPrzegrody)->Text();
    if (!rodzaj.empty()) {
        const std::filesystem::path folder = std::filesystem::path(katalogProgramu) / "PrzegrodyTypowe" / dostawca;
        std::error_code blad;
        std::vector<std::filesystem::path> okt;
        for (const auto& wpis : std::filesystem::directory_iterator(folder, blad))
            if (wpis.path().extension() == ".okt" && wpis.is_regular_file(blad)) okt.push_back(wpis.path());
        std::sort(okt.begin(), okt.end());
        for (const auto& plik : okt) {
            const std::optional<TProjektU> p = PrzegrodaListy(plik, dostawca, rodzaj);
            if (!p) continue;
            nazwy->Items().Add(p->Tekst(velu2::EditNazwaPrzegrody));
            kody->Items().Add(p->Tekst(velu2::EditKodPrzegrody));
            pliki_.push_back(plik);
        }
    }
    ListBoxPrzegrodyClick();
}

void TForm41::ListBoxPrzegrodyClick()
{
    TStringGrid* warstwy = Kontrolka(*this, StringGridWarstwy);
    for (int r = 0; r < warstwy->RowCount(); ++r)
        for (int k = 0; k < warstwy->ColCount(); ++k) warstwy->SetCells(k, r, "");
    TImage* schemat = Kontrolka(*this, ImageSchemat);
    schemat->Clear();
    const int i = Kontrolka(*this, ListBoxPrzegrody)->ItemIndex();
    if (i < 0 || i >= static_cast<int>(pliki_.size())) return;
    const std::string dostawca = Kontrolka(*this, ComboBoxDostawcaPrzegrody)->Text();
    const std::string kod = Kontrolka(*this, ListBoxKody)->Items()[i];
    const std::optional<TProjektU> p = PrzegrodaListy(pliki_[static_cast<std::size_t>(i)], dostawca,
                                                      Kontrolka(*this, ComboBoxRodzajPrzegrody)->Text());
    if (p && p->Tekst(velu2::EditNazwaPrzegrody) == Kontrolka(*this, ListBoxPrzegrody)->Items()[i]
        && p->Tekst(velu2::EditKodPrzegrody) == kod) {
        for (int r = 0; r < p->liczbaWarstw; ++r)
            for (int k = 0; k < 4; ++k) warstwy->SetCells(k, r, p->kolumny[static_cast<std::size_t>(k)][static_cast<std::size_t>(r)]);
    }
    PokazSchematPrzegrody(*schemat, dostawca, kod);
}

void TForm41::BitBtn2Click()
{
    const int i = Kontrolka(*this, ListBoxPrzegrody)->ItemIndex();
    if (i < 0 || i >= static_cast<int>(pliki_.size()) || Kontrolka(*this, StringGridWarstwy)->Cells(0, 0).empty()) return;
    if (Form2->WczytajProjektU(pliki_[static_cast<std::size_t>(i)])) SetModalResult(mrOk);
}

} // namespace orvik
