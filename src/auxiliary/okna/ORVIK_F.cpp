#include "auxiliary/okna/ORVIK_F.h"

#include "auxiliary/dane/ModelPowierzchni.h"
#include "auxiliary/okna/ORVIK_F_ok.h"
#include "auxiliary/okna/ORVIK_F_sc.h"
#include "auxiliary/okna/PrzeslanieWynikowF.h"
#include "auxiliary/dane/ProjektF.h"
#include "auxiliary/dane/WynikiPowierzchni.h"
#include "auxiliary/okna/velu6.h"
#include "platform/base/Numbers.h"
#include "platform/base/PolishCollation.h"
#include "platform/services/Services.h"
#include "platform/services/ShowHelp.h"

#include <algorithm>
#include <set>

namespace orvik {

TForm29* Form29 = nullptr;

using namespace orvik_f;

namespace {


FileDialogOptions OpcjePlikuF(const std::string& tytul)
{
    FileDialogOptions opcje;
    opcje.title = tytul;
    opcje.filter = "ORVIK F Projekt (*.okf)|*.okf";
    opcje.defaultExt = "okf";
    return opcje;
}

bool Potwierdzone(const std::string& pytanie)
{
    return ShowMessage("", pytanie, MsgIcon::Question, MsgButtons::YesNo) == MsgResult::Yes;
}

} // namespace

int IndeksOrientacji(const std::string& tekst)
{
    int indeks = -1;
    for (std::size_t i = 0; i < orientacje.size(); ++i)
        if (orientacje[i] == tekst) indeks = static_cast<int>(i);
    return indeks;
}

void WyczyscSiatke(TStringGrid& siatka)
{
    for (int wiersz = 0; wiersz < siatka.RowCount(); ++wiersz)
        for (int kolumna = 0; kolumna < siatka.ColCount(); ++kolumna) siatka.SetCells(kolumna, wiersz, "");
}

void WypelnijSiatke(TStringGrid& siatka, const TTabela& tabela)
{
    WyczyscSiatke(siatka);
    if (tabela.RowCount() > siatka.RowCount()) siatka.SetRowCount(tabela.RowCount());
    const int kolumny = std::min(siatka.ColCount(), tabela.ColCount());
    for (int wiersz = 0; wiersz < tabela.RowCount(); ++wiersz)
        for (int kolumna = 0; kolumna < kolumny; ++kolumna) siatka.SetCells(kolumna, wiersz, tabela.Cells(kolumna, wiersz));
}

TForm29::TForm29(std::unique_ptr<PolaOkna> polaGlownegoOkna)
    : TForm("Form29"), polaGlownegoOkna_(std::move(polaGlownegoOkna))
{
    SetCaption("ORVIK F - kalkulator powierzchni ścian, okien i drzwi");
    SetBorderStyle(bsSingle);
    SetPosition(poScreenCenter);
    SetClientSize(760, 630);
    // Returning from its own dialogs, the printout or the about window keeps the calculation.
    SetActivateOnReturn(false);

    UtworzMenu();
    auto* pasek = new TStatusBar(this, "StatusBar1");
    pasek->SetAlign(alBottom);
    pasek->SetAutoHint(true);
    ZbudujFormularz(*this, *this, Tabela());
    const Metryki gesto{.goraGrupy = 4, .wysokoscWiersza = 17};
    ZbudujFormularz(*this, *Kontrolka(*this, PanelU), TabelaPaneluU(), gesto);
    ZbudujFormularz(*this, *Kontrolka(*this, PanelTR), TabelaPaneluTR(), gesto);
    for (const RozmiarSiatki& r : Siatki()) {
        TStringGrid* siatka = Kontrolka(*this, r.siatka);
        siatka->SetRowSelect(true);
        for (std::size_t k = 0; k < r.szerokosci.size(); ++k) siatka->SetColWidths(static_cast<int>(k), r.szerokosci[k]);
    }
    PodlaczZdarzenia();

    OnActivate = [this] { FormActivate(); };
}

void TForm29::UtworzMenu()
{
    auto* menu = new TMainMenu(this, "MainMenu1");
    auto polecenie = [](TMenuItem* item, std::function<void()> handler) { item->OnClick = std::move(handler); };

    auto* projekty = new TMenuItem(menu, orvik_f::Projekty1, "Projekty");
    polecenie(new TMenuItem(projekty, orvik_f::Nowy1, "Nowy"), [this] { Nowy1Click(); });
    polecenie(new TMenuItem(projekty, orvik_f::Otwrz1, "Otwórz"), [this] { Otwrz1Click(); });
    polecenie(new TMenuItem(projekty, orvik_f::Zapisz1, "Zapisz"), [this] { Zapisz1Click(); });
    polecenie(new TMenuItem(projekty, orvik_f::Koniec1, "Koniec"), [this] { Koniec1Click(); });

    auto* wydruki = new TMenuItem(menu, orvik_f::Wydruki1, "Wydruki");
    polecenie(new TMenuItem(wydruki, orvik_f::Ustawieniadrukarki1, "Ustawienia drukarki"), [this] { Ustawieniadrukarki1Click(); });
    polecenie(new TMenuItem(wydruki, orvik_f::Wyniki1, "Wyniki"), [this] { Wyniki1Click(); });

    auto* pomoc = new TMenuItem(menu, orvik_f::Pomoc1, "Pomoc");
    polecenie(new TMenuItem(pomoc, orvik_f::Pomoc2, "Pomoc"), [this] { Pomoc2Click(); });
    polecenie(new TMenuItem(pomoc, orvik_f::Oprogramie1, "O programie"), [this] { Oprogramie1Click(); });

    polecenie(new TMenuItem(menu, orvik_f::Oblicz1, "Oblicz"), [this] { Oblicz1Click(); });
    polecenie(new TMenuItem(menu, orvik_f::Prze1, "Prześlij do ORVIK"), [this] { Prze1Click(); });
}

void TForm29::PodlaczZdarzenia()
{
    Kontrolka(*this, BitBtn1)->OnClick = [this] { BitBtn1Click(); };
    Kontrolka(*this, BitBtn2)->OnClick = [this] { BitBtn2Click(); };
    Kontrolka(*this, BitBtn3)->OnClick = [this] { BitBtn3Click(); };
    Kontrolka(*this, BitBtn4)->OnClick = [this] { BitBtn4Click(); };
    Kontrolka(*this, StringGrid1)->OnClick = [this] { StringGrid1Click(); };
    Kontrolka(*this, StringGrid1)->OnDblClick = [this] { StringGrid1DblClick(); };
    Kontrolka(*this, StringGrid2)->OnDblClick = [this] { StringGrid2DblClick(); };
    Kontrolka(*this, StringGrid6)->OnClick = [this] { StringGrid6Click(); };
    Kontrolka(*this, Edit8)->OnEnter = [this] { Edit8Enter(); };
    TEdit* u = Kontrolka(*this, Edit6);
    u->OnEnter = [this] {
        UkryjPanelTypow();
        Kontrolka(*this, PanelU)->SetVisible(true);
    };
    u->OnExit = [this] { Kontrolka(*this, PanelU)->SetVisible(false); };
    TEdit* tr = Kontrolka(*this, Edit7);
    tr->OnEnter = [this] {
        UkryjPanelTypow();
        Kontrolka(*this, PanelTR)->SetVisible(true);
    };
    tr->OnExit = [this] { Kontrolka(*this, PanelTR)->SetVisible(false); };
    // Entering any other field, list or result grid closes the type panel.
    const std::vector<TWinControl*> inne = {
        Kontrolka(*this, ComboBox1), Kontrolka(*this, Edit2),       Kontrolka(*this, Edit3),
        Kontrolka(*this, ComboBox2), Kontrolka(*this, StringGrid1), Kontrolka(*this, StringGrid2),
        Kontrolka(*this, Edit1),     Kontrolka(*this, Edit4),       Kontrolka(*this, Edit5),
        Kontrolka(*this, CheckBox1), Kontrolka(*this, StringGrid3), Kontrolka(*this, StringGrid7),
        Kontrolka(*this, StringGrid8), Kontrolka(*this, StringGrid5), Kontrolka(*this, StringGrid4)};
    for (TWinControl* kontrolka : inne) kontrolka->OnEnter = [this] { UkryjPanelTypow(); };
}

void TForm29::FormActivate()
{
    NowyKontroler();
    WyczyscOkno();
}

void TForm29::WyczyscOkno()
{
    for (auto suma : {Label10, Label11, Label12, Label14, Label15, Label16, Label17, Label21, Label22, Label23, Label26,
                      Label29})
        Kontrolka(*this, suma)->SetCaption("");
    Kontrolka(*this, PageControl1)->SetActivePageIndex(0);
    for (const RozmiarSiatki& r : Siatki()) {
        TStringGrid* siatka = Kontrolka(*this, r.siatka);
        siatka->SetRowCount(r.wiersze);
        WyczyscSiatke(*siatka);
        siatka->SetRow(0);
    }
    TComboBox* typ = Kontrolka(*this, ComboBox1);
    typ->Items().Clear();
    typ->SetText("");
    Kontrolka(*this, Edit2)->SetText("");
    Kontrolka(*this, Edit3)->SetText("");
    Kontrolka(*this, ComboBox2)->SetItemIndex(0);
    for (auto pole : {Edit8, Edit1, Edit4, Edit5, Edit6, Edit7}) Kontrolka(*this, pole)->SetText("");
    Kontrolka(*this, CheckBox1)->SetChecked(false);
}

void TForm29::PokazSciany()
{
    TStringGrid* lista = Kontrolka(*this, StringGrid1);
    WyczyscSiatke(*lista);
    const int liczba = kontroler->LiczbaScian();
    if (liczba > lista->RowCount()) lista->SetRowCount(liczba);
    for (int i = 0; i < liczba; ++i) {
        const TSciana& sciana = kontroler->Sciana(i);
        lista->SetCells(0, i, sciana.typ);
        lista->SetCells(1, i, FormatFloat("0.00", sciana.wysokosc));
        lista->SetCells(2, i, FormatFloat("0.00", sciana.szerokosc));
        lista->SetCells(3, i, sciana.orientacja);
    }
}

void TForm29::PokazOtwory(int sciana)
{
    TStringGrid* lista = Kontrolka(*this, StringGrid2);
    WyczyscSiatke(*lista);
    const int liczba = kontroler->LiczbaOtworow(sciana);
    if (liczba > lista->RowCount()) lista->SetRowCount(liczba);
    for (int i = 0; i < liczba; ++i) {
        const TOtwor& otwor = kontroler->Otwor(sciana, i);
        lista->SetCells(0, i, otwor.typ);
        lista->SetCells(1, i, FormatFloat("0.00", otwor.wysokosc));
        lista->SetCells(2, i, FormatFloat("0.00", otwor.szerokosc));
        lista->SetCells(3, i, IntToStr(otwor.ilosc));
        lista->SetCells(4, i, otwor.drzwi ? "TAK" : "NIE");
        lista->SetCells(5, i, otwor.u);
        lista->SetCells(6, i, otwor.tr);
    }
}

void TForm29::PokazTypyOtworow() { WypelnijSiatke(*Kontrolka(*this, StringGrid6), TabelaTypowOtworow(*kontroler)); }

void TForm29::DodajTypSciany(const std::string& nazwa) { DodajTypyScian({nazwa}); }

void TForm29::DodajTypyScian(const std::vector<std::string>& nazwy)
{
    TStrings& typy = Kontrolka(*this, ComboBox1)->Items();
    // Compared as the list compares, case ignored; a set, and the list given once, as a file may
    // name walls by the thousand.
    const auto przed = [](const std::string& a, const std::string& b) { return ComparePolish(a, b) < 0; };
    std::set<std::string, decltype(przed)> obecne(przed);
    std::vector<std::string> lista;
    for (int i = 0; i < typy.Count(); ++i) {
        lista.push_back(typy[i]);
        obecne.insert(typy[i]);
    }
    for (const std::string& nazwa : nazwy)
        if (obecne.insert(nazwa).second) lista.push_back(nazwa);
    if (static_cast<int>(lista.size()) > typy.Count()) typy.Assign(lista);
}

int TForm29::WybranaSciana() const { return Kontrolka(*this, StringGrid1)->Row(); }

int TForm29::WybranyOtwor() const { return Kontrolka(*this, StringGrid2)->Row(); }

bool TForm29::ScianaWybrana() const { return WybranaSciana() < kontroler->LiczbaScian(); }

bool TForm29::OtworWybrany() const
{
    return ScianaWybrana() && WybranyOtwor() < kontroler->LiczbaOtworow(WybranaSciana());
}

void TForm29::UkryjPanelTypow() { Kontrolka(*this, PanelTypy)->SetVisible(false); }

void TForm29::BitBtn1Click()
{
    UkryjPanelTypow();
    if (kontroler->LiczbaScian() >= LimitScian) {
        ShowMessage("", "Wprowadziłeś już " + IntToStr(LimitScian) + " ścian.", MsgIcon::Information);
        return;
    }
    const std::string typ = Kontrolka(*this, ComboBox1)->Text();
    const std::string h = Kontrolka(*this, Edit2)->Text(), b = Kontrolka(*this, Edit3)->Text();
    if (!kontroler->DodajSciane(typ, h, b, Kontrolka(*this, ComboBox2)->Text()))
        Kontrolka(*this, BlednePoleSciany(h, b) == PoleOtworu::Wysokosc ? Edit2 : Edit3)->SetFocus();
    PokazSciany();
    DodajTypSciany(typ);
}

void TForm29::BitBtn2Click()
{
    UkryjPanelTypow();
    if (!ScianaWybrana()) return;
    if (!Potwierdzone("Czy na pewno chcesz usunąć zaznaczoną ścianę?")) return;
    kontroler->UsunSciane(WybranaSciana());
    PokazSciany();
    // The openings list follows the wall that now stands in the selected row.
    StringGrid1Click();
}

void TForm29::StringGrid1Click()
{
    WyczyscSiatke(*Kontrolka(*this, StringGrid2));
    if (ScianaWybrana()) PokazOtwory(WybranaSciana());
}

void TForm29::StringGrid1DblClick()
{
    if (ScianaWybrana()) Form31->ShowModal();
}

void TForm29::BitBtn3Click()
{
    UkryjPanelTypow();
    if (!ScianaWybrana()) return;
    const int sciana = WybranaSciana();
    if (kontroler->LiczbaOtworow(sciana) >= LimitOtworow) {
        ShowMessage("", "Wprowadziłeś już " + IntToStr(LimitOtworow) + " okien i drzwi.", MsgIcon::Information);
        return;
    }
    const std::string typ = Kontrolka(*this, Edit8)->Text();
    const std::string h = Kontrolka(*this, Edit1)->Text();
    const std::string b = Kontrolka(*this, Edit4)->Text();
    const std::string n = Kontrolka(*this, Edit5)->Text(), u = Kontrolka(*this, Edit6)->Text(), tr = Kontrolka(*this, Edit7)->Text();
    const bool dozwolony = SprawdzTypOtworu(*kontroler, typ, h, b)
                           && kontroler->DodajOtwor(sciana, typ, h, b, n, Kontrolka(*this, CheckBox1)->Checked(), u, tr);
    // A type the rule has just created stays listed even when the opening is refused.
    PokazTypyOtworow();
    PokazOtwory(sciana);
    // The refused field takes the focus.
    const std::pair<PoleOtworu, NazwaKontrolki<KlasaKontrolki::Edycja>> pola[] = {
        {PoleOtworu::Wysokosc, Edit1}, {PoleOtworu::Szerokosc, Edit4}, {PoleOtworu::Ilosc, Edit5}};
    if (!dozwolony)
        for (const auto& [blad, pole] : pola)
            if (blad == BlednePoleOtworu(h, b, n)) Kontrolka(*this, pole)->SetFocus();
}

void TForm29::BitBtn4Click()
{
    UkryjPanelTypow();
    if (!OtworWybrany()) return;
    if (!Potwierdzone("Czy na pewno chcesz usunąć zaznaczone okno/drzwi?")) return;
    kontroler->UsunOtwor(WybranaSciana(), WybranyOtwor());
    PokazOtwory(WybranaSciana());
}

void TForm29::StringGrid2DblClick()
{
    if (OtworWybrany()) Form32->ShowModal();
}

void TForm29::Edit8Enter()
{
    if (kontroler->LiczbaTypowOtworow() > 0) Kontrolka(*this, PanelTypy)->SetVisible(true);
}

void TForm29::StringGrid6Click()
{
    const TStringGrid* typy = Kontrolka(*this, StringGrid6);
    const int wiersz = typy->Row();
    if (wiersz >= kontroler->LiczbaTypowOtworow()) return;
    Kontrolka(*this, Edit8)->SetText(typy->Cells(0, wiersz));
    Kontrolka(*this, Edit1)->SetText(typy->Cells(1, wiersz));
    Kontrolka(*this, Edit4)->SetText(typy->Cells(2, wiersz));
    UkryjPanelTypow();
}

void TForm29::Oblicz1Click() { PokazWyniki(); }

TWynikiPowierzchni TForm29::PokazWyniki()
{
    TWynikiPowierzchni wyniki = ObliczWyniki(*kontroler);
    const std::pair<NazwaKontrolki<KlasaKontrolki::Siatka>, const TTabela*> tabele[] = {
        {StringGrid3, &wyniki.sciany},           {StringGrid7, &wyniki.okna},
        {StringGrid8, &wyniki.drzwi},            {StringGrid5, &wyniki.oknaWgOrientacji},
        {StringGrid4, &wyniki.drzwiWgOrientacji}};
    for (const auto& [siatka, tabela] : tabele) WypelnijSiatke(*Kontrolka(*this, siatka), *tabela);
    const std::pair<NazwaKontrolki<KlasaKontrolki::Etykieta>, const std::string*> sumy[] = {
        {Label10, &wyniki.scianyPoleCalkowite}, {Label11, &wyniki.scianyPoleOtworow},
        {Label12, &wyniki.scianyPoleNetto},     {Label14, &wyniki.oknaIlosc},
        {Label15, &wyniki.oknaPole},            {Label16, &wyniki.oknaObwodOsciezy},
        {Label17, &wyniki.oknaDlugoscParapetow}, {Label21, &wyniki.drzwiIlosc},
        {Label22, &wyniki.drzwiPole},           {Label23, &wyniki.drzwiObwodOsciezy},
        {Label26, &wyniki.oknaWgOrientacjiPole}, {Label29, &wyniki.drzwiWgOrientacjiPole}};
    for (const auto& [etykieta, suma] : sumy) Kontrolka(*this, etykieta)->SetCaption(*suma);
    return wyniki;
}

// Sent from fresh results, so that the main window never gets what an edit since "Oblicz" has
// made stale; the calculator stays open with them.
void TForm29::Prze1Click()
{
    const TWynikiPowierzchni wyniki = PokazWyniki();
    if (OtworyWiekszeOdScian(wyniki)) return;
    const std::string temat = " - Przesłanie wyników";
    if (const std::optional<std::string> powod = PowodOdmowyPrzeslania(wyniki)) {
        ShowMessage(temat, *powod, MsgIcon::Warning);
        return;
    }
    const PrzeslanieWynikowF przeslanie = PrzygotujPrzeslanie(wyniki, *polaGlownegoOkna_);
    if (!przeslanie.pytanie.empty()
        && ShowMessage(temat, przeslanie.pytanie, MsgIcon::Question, MsgButtons::YesNo) != MsgResult::Yes)
        return;
    Przeslij(przeslanie, *polaGlownegoOkna_);
}

// Emptied only once the calculation is safe: saved, or given up by the answer No.
void TForm29::Nowy1Click()
{
    const MsgResult odpowiedz = ShowMessage(" - Zapis projektu", "Czy chcesz zapisać projekt do pliku?",
                                            MsgIcon::Question, MsgButtons::YesNoCancel);
    if (odpowiedz == MsgResult::Cancel) return;
    if (odpowiedz == MsgResult::Yes && !Zapisz1Click()) return;
    NowyKontroler();
    WyczyscOkno();
}

void TForm29::Otwrz1Click()
{
    const std::optional<std::string> plik = Services::files().openFile(OpcjePlikuF("ORVIK F - otwórz projekt z pliku"));
    if (!plik) return;
    // The calculation on screen stays until the whole file has been read as sound.
    auto wczytany = std::make_unique<TKontroler>();
    std::vector<std::string> typyScian;
    if (!WczytajProjektF(*plik, *wczytany, typyScian)) return;
    kontroler = std::move(wczytany);
    WyczyscOkno();
    DodajTypyScian(typyScian);
    PokazTypyOtworow();
    PokazSciany();
    StringGrid1Click();
}

bool TForm29::Zapisz1Click()
{
    const std::optional<std::string> plik = Services::files().saveFile(OpcjePlikuF("ORVIK F - zapisz projekt do pliku"));
    return plik && ZapiszProjektF(*plik, *kontroler);
}

void TForm29::Koniec1Click() { Close(); }

void TForm29::Ustawieniadrukarki1Click() { Services::printerSetup().setup(); }

// The printout lives with the reports, which build on this window; it is reached by its name.
void TForm29::Wyniki1Click()
{
    if (TForm* wydruk = Application->FindForm("Form33")) wydruk->ShowModal();
}

void TForm29::Pomoc2Click() { ShowHelp(400); }

void TForm29::Oprogramie1Click() { Form6->ShowModal(); }

} // namespace orvik
