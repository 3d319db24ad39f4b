// The air-exchange analysis's tables: rooms, the data table built from them, their checks and the
// calculation.
#include "auxiliary/dane/BlokiOkien.h"
#include "auxiliary/dane/ProjektV.h"
#include "auxiliary/dane/WymianaPowietrza.h"
#include "auxiliary/okna/SiatkaTabeli.h"
#include "auxiliary/okna/velu10.h"
#include "auxiliary/okna/velu11.h"
#include "auxiliary/okna/velu12.h"
#include "auxiliary/okna/velu13.h"
#include "platform/base/Errors.h"
#include "platform/base/Numbers.h"
#include "platform/base/Zakresy.h"

#include <algorithm>
#include <functional>

namespace orvik {

using namespace velu10;

namespace {

constexpr int WierszeDanych = 17;

const std::string TematBledu = " - Błąd";

// A room's windows and doors as data rows: a count that is no number or below 1 has none.
int OknaPomieszczenia(const TStringGrid& pomieszczenia, int wiersz)
{
    std::int32_t okna = 0;
    return TryStrToInt(pomieszczenia.Cells(4, wiersz), okna) && okna > 0 ? okna : 0;
}

void KopiujWiersz(TStringGrid& siatka, int z, int na)
{
    for (int k = 0; k < siatka.ColCount(); ++k) siatka.SetCells(k, na, siatka.Cells(k, z));
}

void WyczyscWiersz(TStringGrid& siatka, int wiersz)
{
    for (int k = 0; k < siatka.ColCount(); ++k) siatka.SetCells(k, wiersz, "");
}

} // namespace

std::int64_t TForm10::LiczbaOkien() const { return LiczbaOkienDo(liczbaPomieszczen); }

std::int64_t TForm10::LiczbaOkienDo(int n) const
{
    return orvik::LiczbaOkien(TabelaSiatki(*Kontrolka(*this, StringGrid1)), n);
}

bool TForm10::OknaWPojemnosci(std::int64_t okna)
{
    if (OknaMieszczaSie(okna, liczbaPomieszczen)) return true;
    ShowMessage("", PojemnoscAnalizy, MsgIcon::Information);
    return false;
}

void TForm10::BitBtn1Click()
{
    if (liczbaPomieszczen >= MaksPomieszczen) {
        ShowMessage("", "Wprowadziłeś już 199 pomieszczeń.", MsgIcon::Information);
        return;
    }
    TStringGrid& pomieszczenia = *Kontrolka(*this, StringGrid1);
    if (liczbaPomieszczen > 5) UstawWiersze(pomieszczenia, pomieszczenia.RowCount() + 1);
    const int wiersz = liczbaPomieszczen;
    pomieszczenia.SetCells(0, wiersz, IntToStr(wiersz + 1));
    const NazwaKontrolki<KlasaKontrolki::Edycja> pola[] = {Edit1, Edit2, Edit3, Edit4};
    for (int k = 1; k <= 4; ++k) pomieszczenia.SetCells(k, wiersz, Kontrolka(*this, pola[k - 1])->Text());
    pomieszczenia.SetRow(wiersz);
    ++liczbaPomieszczen;
}

void TForm10::BitBtn4Click()
{
    const int wiersz = Kontrolka(*this, StringGrid1)->Row();
    if (wiersz > 0 && wiersz < liczbaPomieszczen) PrzestawPomieszczenie(wiersz, wiersz - 1);
}

void TForm10::BitBtn5Click()
{
    const int wiersz = Kontrolka(*this, StringGrid1)->Row();
    if (wiersz < liczbaPomieszczen - 1) PrzestawPomieszczenie(wiersz, wiersz + 1);
}

void TForm10::PrzestawPomieszczenie(int wiersz, int sasiad)
{
    TStringGrid& pomieszczenia = *Kontrolka(*this, StringGrid1);
    if (!nowaTabelaDanych) {
        // The data rows belong to the rooms by position: the rooms' blocks change places too, and
        // blocks the data table cannot hold cannot move.
        if (!OknaWPojemnosci(LiczbaOkien())) return;
        TStringGrid& siatkaDanych = *Kontrolka(*this, StringGrid2);
        const int gorny = std::min(wiersz, sasiad);
        std::vector<int> okna;
        for (int p = 0; p < liczbaPomieszczen; ++p) okna.push_back(OknaPomieszczenia(pomieszczenia, p));
        TTabela dane = TabelaSiatki(siatkaDanych);
        ZamienBlokiOkien(dane, static_cast<int>(LiczbaOkienDo(gorny)), okna[gorny], okna[gorny + 1]);
        std::swap(okna[gorny], okna[gorny + 1]);
        NumerujBlokiOkien(dane, okna);
        if (dane.RowCount() > siatkaDanych.RowCount()) UstawWiersze(siatkaDanych, dane.RowCount());
        PokazTabele(dane, siatkaDanych);
    }
    for (int k = 1; k <= 4; ++k) {
        const std::string tekst = pomieszczenia.Cells(k, wiersz);
        pomieszczenia.SetCells(k, wiersz, pomieszczenia.Cells(k, sasiad));
        pomieszczenia.SetCells(k, sasiad, tekst);
    }
    pomieszczenia.SetRow(sasiad);
}

void TForm10::BitBtn6Click()
{
    if (liczbaPomieszczen != 0) Form11->ShowModal();
}

void TForm10::BitBtn7Click()
{
    if (liczbaPomieszczen != 0) Form12->ShowModal();
}

void TForm10::BitBtn8Click()
{
    if (liczbaPomieszczen != 0) Form13->ShowModal();
}

void TForm10::BitBtn10Click()
{
    const TStringGrid& dane = *Kontrolka(*this, StringGrid2);
    for (int k = 0; k < 3; ++k) schowekOkna[static_cast<std::size_t>(k)] = dane.Cells(3 + k, dane.Row());
}

void TForm10::BitBtn11Click()
{
    TStringGrid& dane = *Kontrolka(*this, StringGrid2);
    for (int k = 0; k < 3; ++k) dane.SetCells(3 + k, dane.Row(), schowekOkna[static_cast<std::size_t>(k)]);
}

void TForm10::BitBtn2Click()
{
    if (liczbaPomieszczen == 0) {
        ShowMessage(TematBledu, "Wprowadź pomieszczenia!", MsgIcon::Warning);
        return;
    }
    if (!nowaTabelaDanych
        && ShowMessage(" - Tabela danych", "Aktualna \"Tabela danych\" zostanie skasowana. Czy chesz kontynuować?",
                       MsgIcon::Question, MsgButtons::YesNo)
               != MsgResult::Yes)
        return;
    if (!SprawdzTabelePomieszczen() || !SprawdzPoleWspolne(Edit5) || !SprawdzPoleWspolne(Edit6)) return;
    const std::int64_t wszystkie = LiczbaOkien();
    if (!OknaWPojemnosci(wszystkie)) return;
    const int okna = static_cast<int>(wszystkie);

    const TStringGrid& pomieszczenia = *Kontrolka(*this, StringGrid1);
    TStringGrid& dane = *Kontrolka(*this, StringGrid2);
    WyczyscTabele(dane);
    UstawWiersze(dane, std::max(WierszeDanych, okna));
    const std::string a0 = Kontrolka(*this, Edit5)->Text();
    const std::string roznicaCisnien = Kontrolka(*this, Edit6)->Text();
    int s = 0;
    for (int p = 0; p < liczbaPomieszczen; ++p) {
        const int w = OknaPomieszczenia(pomieszczenia, p);
        for (int k = 1; k <= w; ++k, ++s) {
            if (k == 1) {
                dane.SetCells(0, s, IntToStr(p + 1));
                dane.SetCells(1, s, pomieszczenia.Cells(1, p));
            }
            dane.SetCells(2, s, IntToStr(k));
            dane.SetCells(6, s, a0);
            dane.SetCells(7, s, roznicaCisnien);
        }
    }
    Kontrolka(*this, TabSheet2)->SetTabVisible(true);
    Kontrolka(*this, TabSheet3)->SetTabVisible(false);
    Kontrolka(*this, TabSheet4)->SetTabVisible(false);
    Kontrolka(*this, PageControl1)->SetActivePage(Kontrolka(*this, TabSheet2));
    nowaTabelaDanych = false;
}

namespace {

// Shows the page of a failing cell and puts the focus on it.
void PokazKomorke(TPageControl& strony, TTabSheet& strona, TStringGrid& siatka, int kolumna, int wiersz)
{
    strony.SetActivePage(&strona);
    siatka.SetCol(kolumna);
    if (wiersz < siatka.RowCount()) siatka.SetRow(wiersz);
    siatka.SetFocus();
}

} // namespace

bool TForm10::SprawdzTabelePomieszczen()
{
    TStringGrid& pomieszczenia = *Kontrolka(*this, StringGrid1);
    const auto blad = SprawdzPomieszczenia(TabelaSiatki(pomieszczenia), liczbaPomieszczen);
    if (!blad) return true;
    ShowMessage(TematBledu, "Błąd w \"Tabeli pomieszczeń\"!", MsgIcon::Warning);
    PokazKomorke(*Kontrolka(*this, PageControl1), *Kontrolka(*this, TabSheet1), pomieszczenia, blad->kolumna, blad->wiersz);
    return false;
}

bool TForm10::SprawdzPoleWspolne(NazwaKontrolki<KlasaKontrolki::Edycja> nazwa)
{
    const bool a0 = nazwa == Edit5;
    const std::string nazwaPola = a0 ? "Współczynnik przepływu" : "Różnica ciśnień";
    TEdit& pole = *Kontrolka(*this, nazwa);
    std::string blad;
    if (pole.Text().empty()) blad = "Proszę wypełnij pole \"" + nazwaPola + "\".";
    else if (!WartoscOkna(a0 ? WielkoscOkna::WspolczynnikPrzeplywu : WielkoscOkna::RoznicaCisnien, pole.Text()))
        blad = KomunikatBlednejWartosci(nazwaPola);
    if (blad.empty()) return true;
    ShowMessage(" - Błędne dane", blad, MsgIcon::Warning);
    Kontrolka(*this, PageControl1)->SetActivePage(Kontrolka(*this, TabSheet1));
    pole.SetFocus();
    return false;
}

bool TForm10::SprawdzTabeleDanych()
{
    TStringGrid& dane = *Kontrolka(*this, StringGrid2);
    const auto blad = SprawdzDaneOkien(TabelaSiatki(dane), LiczbaOkien());
    if (!blad) return true;
    ShowMessage(TematBledu, "Błąd w \"Tabeli danych\"!", MsgIcon::Warning);
    PokazKomorke(*Kontrolka(*this, PageControl1), *Kontrolka(*this, TabSheet2), dane, blad->kolumna, blad->wiersz);
    return false;
}

void TForm10::BitBtn3Click()
{
    // Rooms of more windows than the data table can hold (typed, or from an earlier version's file)
    // are refused as such, not as a data row missing.
    if (SprawdzTabelePomieszczen() && SprawdzPoleWspolne(Edit5) && SprawdzPoleWspolne(Edit6)
        && OknaWPojemnosci(LiczbaOkien()) && SprawdzTabeleDanych())
        Oblicz();
    else
        UsunWyniki();
}

// The results tabs hidden and nothing to send: what they showed is not the current data's.
void TForm10::UsunWyniki()
{
    Kontrolka(*this, TabSheet3)->SetTabVisible(false);
    Kontrolka(*this, TabSheet4)->SetTabVisible(false);
    wymianaLaczna = 0;
}

bool TForm10::WynikiAktualne() const
{
    return daneWynikow_ && daneWynikow_->first == TabelaSiatki(*Kontrolka(*this, StringGrid1))
           && daneWynikow_->second == TabelaSiatki(*Kontrolka(*this, StringGrid2));
}

void TForm10::Oblicz()
{
    TStringGrid& siatkaWynikow = *Kontrolka(*this, StringGrid3);
    TStringGrid& siatkaPodsumowania = *Kontrolka(*this, StringGrid4);
    const TTabela pomieszczenia = TabelaSiatki(*Kontrolka(*this, StringGrid1));
    const TTabela dane = TabelaSiatki(*Kontrolka(*this, StringGrid2));
    try {
        WyczyscTabele(siatkaWynikow);
        // The data table passed its check: its rows hold every window.
        const int wiersze = static_cast<int>(LiczbaOkien()) + liczbaPomieszczen;
        if (wiersze > 17) UstawWiersze(siatkaWynikow, wiersze);
        TTabela wyniki = TabelaSiatki(siatkaWynikow);
        try {
            ObliczWymiane(pomieszczenia, liczbaPomieszczen, dane, wyniki);
        } catch (const Error&) {
            PokazTabele(wyniki, siatkaWynikow);
            throw;
        }
        PokazTabele(wyniki, siatkaWynikow);
        Kontrolka(*this, TabSheet3)->SetTabVisible(true);

        WyczyscTabele(siatkaPodsumowania);
        if (liczbaPomieszczen > 14) UstawWiersze(siatkaPodsumowania, liczbaPomieszczen + 1);
        TTabela podsumowanie = TabelaSiatki(siatkaPodsumowania);
        TPodsumowanieWymiany wynik;
        try {
            wynik = PodsumujWyniki(pomieszczenia, liczbaPomieszczen, wyniki, podsumowanie);
        } catch (const Error&) {
            PokazTabele(podsumowanie, siatkaPodsumowania);
            throw;
        }
        PokazTabele(podsumowanie, siatkaPodsumowania);
        if (!WynikiWZakresie(podsumowanie, liczbaPomieszczen, wynik.wymianaLaczna)) {
            UsunWyniki();
            ShowMessage(TematBledu,
                        "Obliczona wymiana powietrza leży poza zakresem możliwym dla budynku! Sprawdź wymiary okien oraz "
                        "wartości a0 i ΔP w \"Tabeli danych\".",
                        MsgIcon::Warning);
            Kontrolka(*this, PageControl1)->SetActivePage(Kontrolka(*this, TabSheet2));
            return;
        }
        wymianaLaczna = wynik.wymianaLaczna;
        daneWynikow_.emplace(pomieszczenia, dane);
        Kontrolka(*this, Label51)->SetCaption(wynik.zdanie);
        Kontrolka(*this, TabSheet4)->SetTabVisible(true);
        Kontrolka(*this, PageControl1)->SetActivePage(Kontrolka(*this, TabSheet3));
    } catch (const Error&) {
        UsunWyniki();
        ShowMessage(TematBledu,
                    "Brak zgodności \"Tabeli pomieszczeń\" z \"Tabelą danych\". Nie można przeprowadzić obliczeń.",
                    MsgIcon::Warning);
    }
}

void TForm10::UsunPomieszczenie(int r)
{
    TStringGrid& pomieszczenia = *Kontrolka(*this, StringGrid1);
    if (!nowaTabelaDanych) {
        // The room's windows go with it; the later rooms keep theirs.
        TStringGrid& siatkaDanych = *Kontrolka(*this, StringGrid2);
        std::vector<int> okna;
        for (int p = 0; p < liczbaPomieszczen; ++p) okna.push_back(OknaPomieszczenia(pomieszczenia, p));
        TTabela dane = TabelaSiatki(siatkaDanych);
        const int usuniete = okna[static_cast<std::size_t>(r - 1)];
        UsunBlokOkien(dane, static_cast<int>(std::min<std::int64_t>(LiczbaOkienDo(r - 1), dane.RowCount())), usuniete);
        okna.erase(okna.begin() + (r - 1));
        NumerujBlokiOkien(dane, okna);
        PokazTabele(dane, siatkaDanych);
        UstawWiersze(siatkaDanych, std::max(WierszeDanych, siatkaDanych.RowCount() - usuniete));
    }
    for (int w = r - 1; w < liczbaPomieszczen - 1; ++w) KopiujWiersz(pomieszczenia, w + 1, w);
    WyczyscWiersz(pomieszczenia, liczbaPomieszczen - 1);
    --liczbaPomieszczen;
    for (int p = 0; p < liczbaPomieszczen; ++p) pomieszczenia.SetCells(0, p, IntToStr(p + 1));
    if (pomieszczenia.RowCount() > 6) UstawWiersze(pomieszczenia, pomieszczenia.RowCount() - 1);
}

void TForm10::DodajOkno(int r)
{
    TStringGrid& pomieszczenia = *Kontrolka(*this, StringGrid1);
    std::int32_t oknaPomieszczenia = 0;
    if (!TryStrToInt(pomieszczenia.Cells(4, r - 1), oknaPomieszczenia)) {
        SprawdzTabelePomieszczen();
        return;
    }
    const std::int64_t okna = LiczbaOkien();
    if (!OknaWPojemnosci(okna + 1)) return;
    const int t = static_cast<int>(okna);
    TStringGrid& dane = *Kontrolka(*this, StringGrid2);
    UstawWiersze(dane, std::max(dane.RowCount(), t + 1));
    int nowy = t;
    if (r == liczbaPomieszczen) {
        dane.SetCells(2, nowy, "NOWE");
    } else {
        nowy = static_cast<int>(LiczbaOkienDo(r));
        for (int w = t - 1; w >= nowy; --w) KopiujWiersz(dane, w, w + 1);
        WyczyscWiersz(dane, nowy);
        dane.SetCells(2, nowy, "NOWE");
        dane.SetCells(6, nowy, Kontrolka(*this, Edit5)->Text());
        dane.SetCells(7, nowy, Kontrolka(*this, Edit6)->Text());
    }
    dane.SetRow(nowy);
    pomieszczenia.SetCells(4, r - 1, IntToStr(std::int64_t{oknaPomieszczenia} + 1));
}

void TForm10::UsunOkno(int r, int k)
{
    TStringGrid& pomieszczenia = *Kontrolka(*this, StringGrid1);
    std::int32_t oknaPomieszczenia = 0;
    if (!TryStrToInt(pomieszczenia.Cells(4, r - 1), oknaPomieszczenia)) {
        SprawdzTabelePomieszczen();
        return;
    }
    TStringGrid& dane = *Kontrolka(*this, StringGrid2);
    const std::int64_t wiersz = LiczbaOkienDo(r - 1) + k - 1;
    const int t = static_cast<int>(std::min<std::int64_t>(LiczbaOkien(), dane.RowCount()));
    if (wiersz >= t) return;
    const int x = static_cast<int>(wiersz);
    const std::string numer = dane.Cells(0, x), nazwa = dane.Cells(1, x);
    for (int w = x + 1; w < t; ++w) KopiujWiersz(dane, w, w - 1);
    WyczyscWiersz(dane, t - 1);
    if (k == 1) {
        dane.SetCells(0, x, numer);
        dane.SetCells(1, x, nazwa);
    }
    pomieszczenia.SetCells(4, r - 1, IntToStr(std::int64_t{oknaPomieszczenia} - 1));
    if (dane.RowCount() > WierszeDanych) UstawWiersze(dane, dane.RowCount() - 1);
}

} // namespace orvik
