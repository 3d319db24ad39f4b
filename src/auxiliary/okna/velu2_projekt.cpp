// The U-value calculator's openings, its reset, and its state as a project record.
#include "auxiliary/okna/velu2.h"
#include "calc/NazwyOknaGlownego.h"

#include "auxiliary/dane/TabliceU.h"
#include "auxiliary/dane/WynikProjektuU.h"
#include "auxiliary/okna/DialogiProjektuU.h"
#include "auxiliary/okna/katalogPrzegrod.h"
#include "platform/base/Errors.h"
#include "platform/base/Numbers.h"
#include "platform/base/SafeReplace.h"
#include "platform/services/Program.h"
#include "platform/services/Services.h"

#include <algorithm>

namespace orvik {

using namespace velu2;

namespace {

const std::string Uszkodzony = "Podany plik nie zawiera projektu wykonanego w tym programie lub jest uszkodzony.";

using K = KlasaKontrolki;

// The grid columns of a record: SG1 columns 0..4, then SG2 column 0.
struct KolumnaSiatki {
    NazwaKontrolki<K::Siatka> siatka;
    int kolumna;
};
constexpr std::array<KolumnaSiatki, 6> KolumnySiatek = {{{SG1, 0}, {SG1, 1}, {SG1, 2}, {SG1, 3}, {SG1, 4}, {SG2, 0}}};

// The fields of the record in the order a project is put into the window: each write runs what
// the user's change would (the partition kind's defaults before the stored resistances, B and Z
// or H recomputing Rg after them where the kind shows them, the check boxes their enabling).
enum class Krok { Tekst, Znacznik, Indeks, IndeksRodzaju, IndeksPodlogi };
struct PoleOkna {
    NazwaPola nazwa;
    Krok krok;
};
constexpr PoleOkna KolejnoscWczytania[] = {
    {ComboBox2, Krok::IndeksRodzaju},
    {Edit6, Krok::Tekst}, {Edit7, Krok::Tekst}, {Edit8, Krok::Tekst}, {Edit9, Krok::Tekst},
    {Edit10, Krok::Tekst}, {Edit11, Krok::Tekst}, {Edit12, Krok::Tekst},
    {CheckBox1, Krok::Znacznik}, {Edit1, Krok::Tekst}, {ComboBox1, Krok::Tekst},
    {CheckBox3, Krok::Znacznik}, {Edit2, Krok::Tekst}, {ComboBoxAlfa, Krok::Tekst}, {Edit3, Krok::Tekst},
    {Edit4, Krok::Tekst}, {RadioGroup1, Krok::Indeks}, {CheckBox2, Krok::Znacznik}, {Edit5, Krok::Tekst},
    {CheckBox4, Krok::Znacznik}, {Edit13, Krok::Tekst},
    {CheckBox5, Krok::Znacznik}, {Edit14, Krok::Tekst}, {Edit15, Krok::Tekst}, {Edit16, Krok::Tekst},
    {Edit19, Krok::Tekst}, {Edit17, Krok::Tekst}, {Edit18, Krok::Tekst},
    {CheckBox6, Krok::Znacznik}, {ComboBox4, Krok::Indeks}, {ComboBox5, Krok::Indeks}, {ComboBox6, Krok::Indeks},
    {Edit20, Krok::Tekst},
    {CheckBox7, Krok::Znacznik}, {ComboBox3, Krok::IndeksPodlogi}, {ComboBox7, Krok::Indeks}, {Edit21, Krok::Tekst},
    {CheckBox8, Krok::Znacznik}, {ComboBox8, Krok::Indeks}, {Edit22, Krok::Tekst},
    {EditNazwaPrzegrodyZwyklej, Krok::Tekst}, {CheckBoxPrzegrodaTypowa, Krok::Znacznik},
    {ComboBoxDostawcaPrzegrody, Krok::Tekst}, {ComboBoxRodzajPrzegrody, Krok::Tekst},
    {EditNazwaPrzegrody, Krok::Tekst}, {EditKodPrzegrody, Krok::Tekst},
    {EditNazwaInwestora, Krok::Tekst}, {EditUlicaInwestora, Krok::Tekst}, {EditMiejscowoscInwestora, Krok::Tekst},
    {EditFirmaProjektanta, Krok::Tekst}, {EditUlicaProjektanta, Krok::Tekst},
    {EditMiejscowoscProjektanta, Krok::Tekst}, {EditImieProjektanta, Krok::Tekst},
    {EditUprawnieniaProjektanta, Krok::Tekst}, {EditTypObiektu, Krok::Tekst}, {EditUlicaObiektu, Krok::Tekst},
    {EditMiejscowoscObiektu, Krok::Tekst}, {EditTytulProjektu, Krok::Tekst}, {EditWeryfikator, Krok::Tekst},
    {EditUprawnieniaWeryfikatora, Krok::Tekst}, {MaskEditData, Krok::Tekst}, {EditNumerRysunku, Krok::Tekst},
};

} // namespace

int KodPrzegrodyU(const WierszPrzegrody& wiersz)
{
    if (!wiersz.obliczU) return 0;
    // The first of a kind has its own number; the further ones of a kind that has more take the
    // kind's number times ten plus their place (the second separating wall 121, not 112).
    const auto kolejny = [&](int pierwszy, int dalsze) { return wiersz.numer == 1 ? pierwszy : dalsze + wiersz.numer - 1; };
    switch (wiersz.rodzaj) {
    case RodzajPrzegrody::ScianaZewnetrzna: return wiersz.numer;
    case RodzajPrzegrody::Dach: return kolejny(9, 90);
    case RodzajPrzegrody::StropNadPiwnica: return kolejny(10, 100);
    case RodzajPrzegrody::ScianaOddzielajaca: return kolejny(11, 120);
    case RodzajPrzegrody::PodlogaStrefa1: return 12;
    case RodzajPrzegrody::PodlogaStrefa2: return 13;
    case RodzajPrzegrody::ScianaPiwnicy: return kolejny(14, 140);
    case RodzajPrzegrody::StropNadPrzejazdem: return 15;
    case RodzajPrzegrody::Okno: return 0;
    }
    return 0;
}

std::optional<NazwaEdycji> PoleUPrzegrody(int kod)
{
    if (kod == 0) return std::nullopt;
    for (const WierszPrzegrody& w : WierszePrzegrod())
        if (KodPrzegrodyU(w) == kod) return w.u;
    return std::nullopt;
}

void TForm2::UstawOtwarcie(std::optional<TemperaturyU> temperatury, bool przeslanie)
{
    temperaturyOtwarcia_ = std::move(temperatury);
    Kontrolka(*this, BitBtn1)->SetVisible(przeslanie);
    if (!temperaturyOtwarcia_) {
        Kontrolka(*this, Edit6)->SetText("");
        Kontrolka(*this, Edit7)->SetText("");
    }
}

std::string TForm2::TekstGlownego(NazwaPola pole) const
{
    return oknoGlowne_.pola ? oknoGlowne_.pola->tekst(pole) : std::string();
}

void TForm2::FormActivate()
{
    Kontrolka(*this, PageControl1)->SetActivePageIndex(0);
    Kontrolka(*this, RG2)->SetItemIndex(0);
    for (auto pole : {Edit10, Edit11, Edit12}) Kontrolka(*this, pole)->SetText("");

    Kontrolka(*this, ComboBox2)->SetItemIndex(0);
    ComboBox2Change();

    liczbaWarstw = 0;
    for (const KolumnaSiatki& k : KolumnySiatek)
        for (int r = 0; r < WierszeProjektuU; ++r) Kontrolka(*this, k.siatka)->SetCells(k.kolumna, r, "");

    for (auto pole : {CheckBox1, CheckBox3, CheckBox2, CheckBox5}) Kontrolka(*this, pole)->SetChecked(false);
    for (auto pole : {Edit1, Edit2, Edit3, Edit4, Edit5, Edit14, Edit15, Edit16, Edit19, Edit17, Edit18})
        Kontrolka(*this, pole)->SetText("");
    for (auto lista : {ComboBox1, ComboBoxAlfa}) Kontrolka(*this, lista)->SetText("");

    Kontrolka(*this, RadioGroup1)->SetItemIndex(0);
    Kontrolka(*this, CheckBox4)->SetChecked(false);
    Kontrolka(*this, Edit13)->SetText("");

    Kontrolka(*this, CheckBox6)->SetChecked(false);
    for (auto lista : {ComboBox4, ComboBox5, ComboBox6}) Kontrolka(*this, lista)->SetItemIndex(0);
    Kontrolka(*this, Edit20)->SetText(FormatFloat("0.00", DodatekElementowPionowych(0, 0, 0)));
    Kontrolka(*this, CheckBox7)->SetChecked(false);
    for (auto lista : {ComboBox3, ComboBox7}) Kontrolka(*this, lista)->SetItemIndex(0);
    ComboBox3Change();
    Kontrolka(*this, Edit21)->SetText("0,00");
    Kontrolka(*this, CheckBox8)->SetChecked(false);
    Kontrolka(*this, ComboBox8)->SetItemIndex(0);
    Kontrolka(*this, Edit22)->SetText(FormatFloat("0.00", DodatekOtworow(0)));

    UsunWynik();
    Kontrolka(*this, SG1)->SetCol(0);
    Kontrolka(*this, SG1)->SetRow(0);

    Kontrolka(*this, Edit6)->SetText(temperaturyOtwarcia_ ? temperaturyOtwarcia_->tw : TekstGlownego(velu1::Edit83));
    Kontrolka(*this, Edit7)->SetText(temperaturyOtwarcia_ ? temperaturyOtwarcia_->te : TekstGlownego(velu1::ComboBox1));

    WczytajTabliceCisnien();

    Kontrolka(*this, CheckBoxPrzegrodaTypowa)->SetChecked(false);
    for (auto pole : {EditNazwaPrzegrodyZwyklej, EditNazwaPrzegrody, EditKodPrzegrody, EditNazwaInwestora,
                      EditUlicaInwestora, EditMiejscowoscInwestora, EditFirmaProjektanta, EditUlicaProjektanta,
                      EditMiejscowoscProjektanta, EditImieProjektanta, EditUprawnieniaProjektanta, EditTypObiektu,
                      EditUlicaObiektu, EditMiejscowoscObiektu, EditTytulProjektu, EditWeryfikator,
                      EditUprawnieniaWeryfikatora, EditNumerRysunku})
        Kontrolka(*this, pole)->SetText("");
    for (auto lista : {ComboBoxDostawcaPrzegrody, ComboBoxRodzajPrzegrody}) Kontrolka(*this, lista)->SetText("");
    Kontrolka(*this, MaskEditData)->SetText("");

    for (auto przycisk : {BitBtn6, BitBtn7, BitBtn2, BitBtn3}) Kontrolka(*this, przycisk)->SetVisible(true);
    Kontrolka(*this, ImageSchemat)->Clear();
}

TProjektU TForm2::Projekt() const
{
    TProjektU p;
    p.liczbaWarstw = liczbaWarstw;
    for (std::size_t k = 0; k < KolumnySiatek.size(); ++k)
        for (int r = 0; r < WierszeProjektuU; ++r)
            p.kolumny[k][static_cast<std::size_t>(r)] = Kontrolka(*this, KolumnySiatek[k].siatka)->Cells(KolumnySiatek[k].kolumna, r);
    for (const PoleProjektuU& pole : PolaProjektuU(TProjektU::Rozmiar)) {
        TComponent* kontrolka = Kontrolka<TComponent>(*this, pole.nazwa);
        if (pole.nazwa == Label30) p.teksty[pole.nazwa] = Kontrolka(*this, Label30)->Caption();
        else if (pole.nazwa == Label33)
            p.znaczniki[pole.nazwa] = Kontrolka(*this, Label33)->Visible() && Kontrolka(*this, Label33)->Caption() == TekstKondensacji;
        else if (auto* e = dynamic_cast<TEdit*>(kontrolka)) p.teksty[pole.nazwa] = e->Text();
        else if (auto* c = dynamic_cast<TComboBox*>(kontrolka)) {
            if (pole.typ == TypPolaU::Tekst) p.teksty[pole.nazwa] = c->Text();
            else p.indeksy[pole.nazwa] = c->ItemIndex();
        } else if (auto* r = dynamic_cast<TRadioGroup*>(kontrolka)) p.indeksy[pole.nazwa] = r->ItemIndex();
        else if (auto* b = dynamic_cast<TCheckBox*>(kontrolka)) p.znaczniki[pole.nazwa] = b->Checked();
    }
    return p;
}

void TForm2::UstawProjekt(const TProjektU& p)
{
    const auto indeksWListach = [](std::int32_t indeks, int liczba) { return indeks >= 0 && indeks < liczba ? indeks : -1; };
    TRadioGroup* warunki = Kontrolka(*this, RG2);
    if (const auto it = p.indeksy.find(RG2); it != p.indeksy.end())
        warunki->SetItemIndex(indeksWListach(it->second, warunki->Items().Count()));
    liczbaWarstw = std::clamp(p.liczbaWarstw, 0, WierszeProjektuU);
    for (std::size_t k = 0; k < KolumnySiatek.size(); ++k)
        for (int r = 0; r < WierszeProjektuU; ++r)
            Kontrolka(*this, KolumnySiatek[k].siatka)->SetCells(KolumnySiatek[k].kolumna, r, p.kolumny[k][static_cast<std::size_t>(r)]);

    for (const PoleOkna& pole : KolejnoscWczytania) {
        TComponent* kontrolka = Kontrolka<TComponent>(*this, pole.nazwa);
        switch (pole.krok) {
        case Krok::Tekst: {
            const auto it = p.teksty.find(pole.nazwa);
            if (it == p.teksty.end()) break;
            if (auto* e = dynamic_cast<TEdit*>(kontrolka)) e->SetText(it->second);
            else if (auto* c = dynamic_cast<TComboBox*>(kontrolka)) c->SetText(it->second);
            break;
        }
        case Krok::Znacznik:
            if (p.znaczniki.count(pole.nazwa)) dynamic_cast<TCheckBox&>(*kontrolka).SetChecked(p.Znacznik(pole.nazwa));
            break;
        case Krok::Indeks:
        case Krok::IndeksRodzaju:
        case Krok::IndeksPodlogi: {
            const auto it = p.indeksy.find(pole.nazwa);
            if (it == p.indeksy.end()) break;
            if (auto* r = dynamic_cast<TRadioGroup*>(kontrolka)) {
                r->SetItemIndex(indeksWListach(it->second, r->Items().Count()));
                break;
            }
            auto& lista = dynamic_cast<TComboBox&>(*kontrolka);
            lista.SetItemIndex(indeksWListach(it->second, lista.Items().Count()));
            if (pole.krok == Krok::IndeksRodzaju && lista.ItemIndex() >= 0) ComboBox2Change();
            if (pole.krok == Krok::IndeksPodlogi && Kontrolka(*this, CheckBox7)->Checked()) ComboBox3Change();
            break;
        }
        }
    }
    PokazZapisanaOcene(p);
    if (p.Znacznik(CheckBoxPrzegrodaTypowa)) {
        for (auto przycisk : {BitBtn6, BitBtn7, BitBtn2, BitBtn3}) Kontrolka(*this, przycisk)->SetVisible(false);
        WczytajSchemat();
    }
}

// No calculation runs: the result and the condensation line are the ones saved with the inputs.
// The file keeps only whether the warning showed; the line that says why a computed result got
// no verdict follows again from the room temperature it was computed at, as the calculation drew
// it (and as it does, not while the pressure table is unsound).
void TForm2::PokazZapisanaOcene(const TProjektU& p)
{
    const std::string uk = p.Tekst(Label30);
    if (p.Znacznik(Label33)) {
        PokazUk(uk, true);
        return;
    }
    WynikU zapisany;
    zapisany.tekstUk = uk;
    if (WynikUObliczony(uk)) zapisany.bezOceny = BrakOcenyKondensacji(p.Tekst(Edit6));
    PokazWynik(zapisany);
}

void TForm2::WczytajSchemat()
{
    PokazSchematPrzegrody(*Kontrolka(*this, ImageSchemat), Kontrolka(*this, ComboBoxDostawcaPrzegrody)->Text(),
                          Kontrolka(*this, EditKodPrzegrody)->Text());
}

bool TForm2::WczytajProjektU(const std::filesystem::path& plik)
{
    const std::optional<TProjektU> projekt = CzytajPlikProjektuU(plik);
    if (!projekt) {
        ShowMessage(" - Błąd", Uszkodzony, MsgIcon::Error);
        return false;
    }
    FormActivate();
    UstawProjekt(*projekt);
    StatusBar1->SetSimpleText(plik.string());
    return true;
}

bool TForm2::ZapiszProjektU()
{
    const std::optional<std::string> plik = Services::files().saveFile(ZapisProjektuU);
    if (!plik) return false;
    try {
        ReplaceFileSafely(*plik, ZakodujProjektU(Projekt()).bytes(), TProjektU::Rozmiar);
    } catch (const EInOutError&) {
        ShowMessage(" - Zapis projektu", "Próba zapisania projektu do pliku zakończyła się niepowodzeniem.", MsgIcon::Error);
        return false;
    }
    StatusBar1->SetSimpleText(*plik);
    return true;
}

void TForm2::Nowy1Click()
{
    switch (ShowMessage(" - Zapis projektu", "Czy chcesz zapisać projekt do pliku?", MsgIcon::Question, MsgButtons::YesNoCancel)) {
    case MsgResult::Yes:
        // The work is kept until it is safely in a file.
        if (ZapiszProjektU()) FormActivate();
        break;
    case MsgResult::No: FormActivate(); break;
    default: break;
    }
}

void TForm2::Otwrz1Click()
{
    if (const std::optional<std::string> plik = Services::files().openFile(OtwarcieProjektuU)) WczytajProjektU(*plik);
}

} // namespace orvik
