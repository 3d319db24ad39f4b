#include "platform/ui/Formularz.h"

#include <algorithm>
#include <map>

namespace orvik {

namespace {

using K = KlasaKontrolki;

// The least room between a caption and the control it names.
constexpr int OdstepPodpisu = 2;

bool MaCeche(const OpisKontrolki& k, CechaKontrolki cecha) { return (k.cechy & cecha) != 0; }

// Lays out one table: remembers its containers and where each stack has got to.
class Budowniczy {
public:
    Budowniczy(TForm& okno, TWinControl& korzen, const TabelaFormy& tabela,
               const std::vector<IstniejacyKontener>& istniejace, const Metryki& m)
        : okno_(okno), korzen_(korzen), tabela_(tabela), m_(m)
    {
        for (const IstniejacyKontener& k : istniejace) {
            kontenery_[k.id] = k.kontrolka;
            kolejnosc_.push_back(k.id);
        }
    }

    KoncePotokow Zbuduj()
    {
        for (const OpisKontrolki& k : tabela_) {
            TControl* kontrolka = Utworz(k);
            kontrolka->SetHint(k.podpowiedz);
            if (MaCeche(k, Ukryta)) kontrolka->SetVisible(false);
            poprzednia_ = kontrolka;
        }
        UstawKolejnoscTab();
        KoncePotokow konce;
        for (const auto& [klucz, potok] : potoki_) konce.doly[{klucz.first, klucz.second}] = potok.dol;
        return konce;
    }

private:
    TWinControl* Rodzic(const OpisKontrolki& k) const { return k.rodzic < 0 ? &korzen_ : kontenery_.at(k.rodzic); }

    const OpisKontrolki& OpisRodzica(const OpisKontrolki& k) const { return *opisy_.at(k.rodzic); }

    int GoraWiersza(int wiersz) const { return m_.goraGrupy + wiersz * m_.wysokoscWiersza; }

    int Lewa(const OpisKontrolki& k) const
    {
        return OpisRodzica(k).kolumny.at(static_cast<std::size_t>(k.kolumna));
    }

    int Szerokosc(const OpisKontrolki& k) const
    {
        if (k.szerokosc > 0) return k.szerokosc;
        const std::vector<int>& kolumny = OpisRodzica(k).kolumny;
        const auto koniec = static_cast<std::size_t>(k.kolumna + k.rozpietosc);
        if (koniec < kolumny.size()) return kolumny[koniec] - Lewa(k) - 6;
        return 80;
    }

    // Where a control other than a label or container stands; `wysokosc` is its class's own.
    void Umiesc(TControl& c, const OpisKontrolki& k, int wysokosc, int przesuniecie = 0) const
    {
        if (k.wiersz < 0) {
            c.SetBounds(k.obszar.lewa, k.obszar.gora, k.obszar.szerokosc, k.obszar.wysokosc);
            return;
        }
        c.SetBounds(Lewa(k), GoraWiersza(k.wiersz) + przesuniecie, Szerokosc(k), k.wysokosc > 0 ? k.wysokosc : wysokosc);
    }

    TLabel* Napis(TWinControl* rodzic, const std::string& nazwa, const std::string& tekst, int x, int wiersz) const
    {
        auto* etykieta = new TLabel(rodzic, nazwa);
        etykieta->SetCaption(tekst);
        etykieta->SetLeft(x);
        etykieta->SetTop(GoraWiersza(wiersz) + 3);
        return etykieta;
    }

    void Czcionka(TControl& c, const OpisKontrolki& k) const
    {
        if (k.rozmiarCzcionki > 0) c.Font().SetSize(k.rozmiarCzcionki);
        if (MaCeche(k, Pogrubiona)) c.Font().SetBold(true);
        if (MaCeche(k, Kursywa)) c.Font().SetItalic(true);
        if (!k.krojCzcionki.empty()) c.Font().SetName(k.krojCzcionki);
        if (k.kolorCzcionki != clDefault) c.Font().SetColor(k.kolorCzcionki);
    }

    TControl* Etykieta(const OpisKontrolki& k, TWinControl* rodzic)
    {
        if (k.wiersz >= 0) {
            TLabel* etykieta = Napis(rodzic, TekstNazwy(k.nazwa), k.podpis, Lewa(k), k.wiersz);
            if (k.szerokosc > 0) {
                etykieta->SetWidth(k.szerokosc);
                etykieta->SetWordWrap(true);
            }
            if (MaCeche(k, IndeksGorny)) {
                etykieta->Font().SetSize(7);
                etykieta->SetLeft(poprzednia_->Left() + poprzednia_->Width());
                etykieta->SetTop(GoraWiersza(k.wiersz));
            }
            return etykieta;
        }
        auto* etykieta = new TLabel(rodzic, TekstNazwy(k.nazwa));
        if (k.potok >= 0) {
            // The font and width first: a wrapped label takes the height its text needs at that width.
            Czcionka(*etykieta, k);
            etykieta->SetBounds(k.obszar.lewa, GoraWPotoku(k), k.obszar.szerokosc, 0);
            etykieta->SetWordWrap(true);
            etykieta->SetCaption(k.podpis);
            Potok& potok = potoki_.at({k.rodzic, k.potok});
            potok.wysokoscLinii = std::max(potok.wysokoscLinii, etykieta->Height());
            potok.dol = potok.goraLinii + potok.wysokoscLinii + m_.odstepLinii;
            return etykieta;
        }
        // The font and width first: the label takes the size its text needs in them.
        Czcionka(*etykieta, k);
        const Obszar& o = k.obszar;
        if (o.szerokosc > 0) etykieta->SetBounds(o.lewa, o.gora, o.szerokosc, o.wysokosc);
        if (MaCeche(k, Zawijana)) etykieta->SetWordWrap(true);
        etykieta->SetCaption(k.podpis);
        if (o.szerokosc == 0) {
            etykieta->SetLeft(o.lewa);
            etykieta->SetTop(o.gora);
        }
        return etykieta;
    }

    // A flow's line: a row not `obok` begins a new one under the last.
    int GoraWPotoku(const OpisKontrolki& k)
    {
        auto [miejsce, nowy] = potoki_.try_emplace({k.rodzic, k.potok});
        Potok& potok = miejsce->second;
        if (nowy && !k.obok)
            for (const auto& [klucz, inny] : potoki_)
                if (klucz.first == k.rodzic) potok.dol = std::max(potok.dol, inny.dol);
        if (nowy || !k.obok) {
            potok.goraLinii = potok.dol + k.obszar.gora;
            potok.wysokoscLinii = 0;
        }
        return potok.goraLinii;
    }

    TControl* Pole(const OpisKontrolki& k, TWinControl* rodzic) const
    {
        TEdit* pole = k.nazwa.Klasa() == K::Data ? new TMaskEdit(rodzic, TekstNazwy(k.nazwa)) : new TEdit(rodzic, TekstNazwy(k.nazwa));
        if (auto* data = dynamic_cast<TMaskEdit*>(pole)) data->SetEditMask("!99/99/00;1;_");
        Umiesc(*pole, k, m_.wysokoscPola);
        pole->SetText(k.tekst);
        pole->SetMaxLength(k.maksDlugosc);
        if (MaCeche(k, Wynik) || MaCeche(k, TylkoDoOdczytu)) pole->SetReadOnly(true);
        if (MaCeche(k, Wynik)) pole->SetEnabled(false);
        return pole;
    }

    TControl* Lista(const OpisKontrolki& k, TWinControl* rodzic) const
    {
        auto* lista = new TComboBox(rodzic, TekstNazwy(k.nazwa), MaCeche(k, ListaWyboru) ? csDropDownList : csDropDown);
        lista->SetSorted(MaCeche(k, Sortowana));
        lista->Items().Assign(k.elementy);
        lista->SetItemIndex(k.indeks);
        lista->SetMaxLength(k.maksDlugosc);
        Umiesc(*lista, k, m_.wysokoscPola + 1);
        return lista;
    }

    TControl* Siatka(const OpisKontrolki& k, TWinControl* rodzic) const
    {
        auto* siatka = new TStringGrid(rodzic, TekstNazwy(k.nazwa));
        siatka->SetColCount(k.siatka.kolumny);
        siatka->SetRowCount(k.siatka.wiersze);
        siatka->SetFixedCols(0);
        siatka->SetFixedRows(0);
        siatka->SetDefaultColWidth(k.siatka.szerokoscKolumny);
        siatka->SetDefaultRowHeight(k.siatka.wysokoscWiersza);
        if (MaCeche(k, Edytowalna)) siatka->SetEditing(true);
        // As high as its rows and its frame, unless the table says otherwise: no strip under the
        // last row.
        const int wysokosc = k.siatka.wiersze * k.siatka.wysokoscWiersza + 2 * siatka->BorderWidth();
        if (k.wiersz < 0 && k.obszar.wysokosc == 0)
            siatka->SetBounds(k.obszar.lewa, k.obszar.gora, k.obszar.szerokosc, wysokosc);
        else
            Umiesc(*siatka, k, wysokosc);
        return siatka;
    }

    TWinControl* Kontener(const OpisKontrolki& k, TWinControl* rodzic) const
    {
        switch (k.nazwa.Klasa()) {
        case K::Ramka: {
            auto* ramka = new TGroupBox(rodzic, TekstNazwy(k.nazwa));
            ramka->SetCaption(k.podpis);
            return ramka;
        }
        case K::Opcje: {
            auto* opcje = new TRadioGroup(rodzic, TekstNazwy(k.nazwa));
            opcje->SetCaption(k.podpis);
            opcje->Items().Assign(k.elementy);
            opcje->SetColumns(static_cast<int>(k.elementy.size()));
            opcje->SetItemIndex(k.indeks);
            return opcje;
        }
        case K::Panel: {
            auto* panel = new TPanel(rodzic, TekstNazwy(k.nazwa));
            panel->SetCaption(k.podpis);
            if (k.kolor != clDefault) panel->SetColor(k.kolor);
            Czcionka(*panel, k);
            return panel;
        }
        case K::Stos: return new TStosGrup(rodzic, TekstNazwy(k.nazwa));
        case K::Przewijanie: return new TScrollBox(rodzic, TekstNazwy(k.nazwa));
        case K::Strony: return new TPageControl(rodzic, TekstNazwy(k.nazwa));
        case K::Strona: {
            auto* strony = dynamic_cast<TPageControl*>(rodzic);
            if (strony == nullptr) throw std::logic_error(std::string("a tab sheet ") + TekstNazwy(k.nazwa) + " outside a page control");
            auto* strona = new TTabSheet(strony, TekstNazwy(k.nazwa));
            strona->SetCaption(k.podpis);
            return strona;
        }
        default: throw std::logic_error(std::string(TekstNazwy(k.nazwa)) + " is no container");
        }
    }

    // A group in its container's stack: as high as its rows (radio buttons sit lower than edits).
    void UlozWStosie(TWinControl& grupa, const OpisKontrolki& k, TWinControl* rodzic)
    {
        int wysokosc = k.wysokosc;
        if (wysokosc == 0) wysokosc = m_.goraGrupy + k.wiersze * m_.wysokoscWiersza + m_.dolGrupy;
        if (k.wysokosc == 0 && k.nazwa.Klasa() == K::Opcje) wysokosc += 8;
        if (auto* stos = dynamic_cast<TStosGrup*>(rodzic)) {
            grupa.SetBounds(0, 0, k.szerokosc, wysokosc);
            stos->Dodaj(&grupa);
            return;
        }
        const bool wGrupie = opisy_.contains(k.rodzic);
        const int szerokosc = k.szerokosc > 0 ? k.szerokosc : rodzic->Width() - 2 * m_.marginesStosu;
        auto [miejsce, nowe] = stosy_.try_emplace(std::pair(rodzic, k.stos), 0);
        int& gora = miejsce->second;
        if (nowe) gora = wGrupie ? GoraWiersza(OpisRodzica(k).wiersze) : m_.marginesStosu;
        grupa.SetBounds(m_.marginesStosu + k.stos * (szerokosc + m_.marginesStosu), gora, szerokosc, wysokosc);
        gora += wysokosc + m_.odstepGrup;
        if (wGrupie) rodzic->SetHeight(gora + m_.dolGrupy);
    }

    TControl* Utworz(const OpisKontrolki& k)
    {
        TWinControl* rodzic = Rodzic(k);
        TControl* kontrolka = nullptr;
        switch (k.nazwa.Klasa()) {
        case K::Etykieta: return Etykieta(k, rodzic);
        case K::Edycja:
        case K::Data: kontrolka = Pole(k, rodzic); break;
        case K::Lista: kontrolka = Lista(k, rodzic); break;
        case K::Spis: {
            auto* spis = new TListBox(rodzic, TekstNazwy(k.nazwa));
            spis->Items().Assign(k.elementy);
            spis->SetItemIndex(k.indeks);
            Umiesc(*spis, k, m_.wysokoscPola);
            return spis;
        }
        case K::PoleWyboru: {
            auto* pole = new TCheckBox(rodzic, TekstNazwy(k.nazwa));
            pole->SetCaption(k.podpis);
            Umiesc(*pole, k, m_.wysokoscPola);
            return pole;
        }
        case K::Przycisk: {
            auto* przycisk = new TBitBtn(rodzic, TekstNazwy(k.nazwa));
            przycisk->SetCaption(k.podpis);
            przycisk->SetModalResult(k.wynik);
            Umiesc(*przycisk, k, m_.wysokoscPola + 2, -1);
            return przycisk;
        }
        case K::Siatka: kontrolka = Siatka(k, rodzic); break;
        case K::Obraz: {
            auto* obraz = new TImage(rodzic, TekstNazwy(k.nazwa));
            Umiesc(*obraz, k, 0);
            return obraz;
        }
        case K::Rozdzielacz: {
            // It stands aligned left: its place comes from the controls aligned before it.
            auto* rozdzielacz = new TSplitter(rodzic, TekstNazwy(k.nazwa));
            rozdzielacz->SetWidth(k.obszar.szerokosc > 0 ? k.obszar.szerokosc : rozdzielacz->Width());
            return rozdzielacz;
        }
        case K::Ksztalt: {
            auto* ksztalt = new TShape(rodzic, TekstNazwy(k.nazwa));
            Umiesc(*ksztalt, k, 0);
            if (k.kolor != clDefault) ksztalt->SetBrushColor(k.kolor);
            return ksztalt;
        }
        default: {
            TWinControl* kontener = Kontener(k, rodzic);
            if (MaCeche(k, WypelniaRodzica)) kontener->SetAlign(alClient);
            else if (k.stos >= 0) UlozWStosie(*kontener, k, rodzic);
            else if (k.nazwa.Klasa() != K::Strona) Umiesc(*kontener, k, 0);
            if (k.id >= 0) {
                kontenery_[k.id] = kontener;
                opisy_[k.id] = &k;
                kolejnosc_.push_back(k.id);
            }
            return kontener;
        }
        }
        // An edit's, list's or grid's caption stands in the column before it and ends before the
        // control (a caption too long for its column is cut), its unit after it.
        if (k.wiersz >= 0 && !k.podpis.empty()) {
            TLabel* podpis = Napis(rodzic, "", k.podpis, OpisRodzica(k).kolumny.at(static_cast<std::size_t>(k.kolumna - 1)),
                                   k.wiersz);
            podpis->LimitWidth(kontrolka->Left() - OdstepPodpisu - podpis->Left());
        }
        if (k.wiersz >= 0 && !k.jednostka.empty())
            Napis(rodzic, "", k.jednostka, kontrolka->Left() + kontrolka->Width() + 4, k.wiersz);
        return kontrolka;
    }

    static bool Fokusowalna(K klasa)
    {
        switch (klasa) {
        case K::Edycja:
        case K::Data:
        case K::Lista:
        case K::Spis:
        case K::PoleWyboru:
        case K::Przycisk:
        case K::Siatka:
        case K::Opcje: return true;
        default: return false;
        }
    }

    // The Tab key goes through the containers in table order and, in each, through its controls
    // row by row from left to right; a radio group is a stop of its own in its place.
    void UstawKolejnoscTab() const
    {
        // The rows that stop the Tab key, by container, row by row: one pass over the table, which
        // holds thousands of rows in the windows with many containers.
        std::map<int, std::vector<const OpisKontrolki*>> wKontenerach;
        for (const OpisKontrolki& k : tabela_)
            if (!k.nazwa.Pusta() && Fokusowalna(k.nazwa.Klasa()) && k.nazwa.Klasa() != K::Opcje)
                wKontenerach[k.rodzic].push_back(&k);
        for (auto& [id, wKontenerze] : wKontenerach)
            std::stable_sort(wKontenerze.begin(), wKontenerze.end(), [](const OpisKontrolki* a, const OpisKontrolki* b) {
                return std::pair(a->wiersz, a->kolumna) < std::pair(b->wiersz, b->kolumna);
            });
        std::vector<TWinControl*> kolejnosc;
        std::vector<int> kontenery = {-1};
        kontenery.insert(kontenery.end(), kolejnosc_.begin(), kolejnosc_.end());
        for (int id : kontenery) {
            if (opisy_.contains(id) && opisy_.at(id)->nazwa.Klasa() == K::Opcje) kolejnosc.push_back(kontenery_.at(id));
            const auto wKontenerze = wKontenerach.find(id);
            if (wKontenerze == wKontenerach.end()) continue;
            for (const OpisKontrolki* k : wKontenerze->second)
                kolejnosc.push_back(static_cast<TWinControl*>(okno_.Nazwana(k->nazwa)));
        }
        SetTabOrder(kolejnosc);
    }

    TForm& okno_;
    TWinControl& korzen_;
    const TabelaFormy& tabela_;
    const Metryki& m_;
    std::map<int, TWinControl*> kontenery_;
    std::map<int, const OpisKontrolki*> opisy_;
    std::vector<int> kolejnosc_;  // the containers' ids: those handed over, then the table's in order
    std::map<std::pair<TWinControl*, int>, int> stosy_;  // the top of the next group in each stack column
    TControl* poprzednia_ = nullptr;
    struct Potok {
        int dol = 0;          // the top of the next line
        int goraLinii = 0;
        int wysokoscLinii = 0;
    };
    std::map<std::pair<int, int>, Potok> potoki_;  // by (container id, flow)
};

} // namespace

bool JestKlasy(const TComponent* c, K klasa)
{
    switch (klasa) {
    case K::Etykieta: return dynamic_cast<const TLabel*>(c) != nullptr;
    case K::Edycja: return dynamic_cast<const TEdit*>(c) != nullptr;
    case K::Data: return dynamic_cast<const TMaskEdit*>(c) != nullptr;
    case K::Lista: return dynamic_cast<const TComboBox*>(c) != nullptr;
    case K::Spis: return dynamic_cast<const TListBox*>(c) != nullptr;
    case K::PoleWyboru: return dynamic_cast<const TCheckBox*>(c) != nullptr;
    case K::Przycisk: return dynamic_cast<const TBitBtn*>(c) != nullptr;
    case K::Siatka: return dynamic_cast<const TStringGrid*>(c) != nullptr;
    case K::Obraz: return dynamic_cast<const TImage*>(c) != nullptr;
    case K::Ksztalt: return dynamic_cast<const TShape*>(c) != nullptr;
    case K::Ramka: return dynamic_cast<const TGroupBox*>(c) != nullptr;
    case K::Opcje: return dynamic_cast<const TRadioGroup*>(c) != nullptr;
    case K::Panel: return dynamic_cast<const TPanel*>(c) != nullptr;
    case K::Stos: return dynamic_cast<const TStosGrup*>(c) != nullptr;
    case K::Przewijanie: return dynamic_cast<const TScrollBox*>(c) != nullptr;
    case K::Strony: return dynamic_cast<const TPageControl*>(c) != nullptr;
    case K::Strona: return dynamic_cast<const TTabSheet*>(c) != nullptr;
    case K::Rozdzielacz: return dynamic_cast<const TSplitter*>(c) != nullptr;
    case K::PozycjaMenu: return dynamic_cast<const TMenuItem*>(c) != nullptr;
    case K::DrukarkaSiatki: return false;
    }
    return false;
}

void BrakKontrolki(const TForm& okno, NazwaPola nazwa)
{
    throw std::logic_error(okno.Name() + " has no " + TekstNazwy(nazwa) + " of the kind asked for");
}

int KoncePotokow::Dol() const
{
    int dol = 0;
    for (const auto& [klucz, koniec] : doly) dol = std::max(dol, koniec);
    return dol;
}

KoncePotokow ZbudujFormularz(TForm& okno, const TabelaFormy& tabela, const std::vector<IstniejacyKontener>& istniejace,
                             const Metryki& metryki)
{
    KoncePotokow konce = Budowniczy(okno, okno, tabela, istniejace, metryki).Zbuduj();
    okno.DodajTabeleFormularza(tabela);
    return konce;
}

KoncePotokow ZbudujFormularz(TForm& okno, TWinControl& korzen, const TabelaFormy& tabela, const Metryki& metryki)
{
    KoncePotokow konce = Budowniczy(okno, korzen, tabela, {}, metryki).Zbuduj();
    okno.DodajTabeleFormularza(tabela);
    return konce;
}

std::vector<std::string> SprawdzFormularz(const TForm& okno, const TabelaFormy& tabela)
{
    std::vector<std::string> bledy;
    for (const OpisKontrolki& k : tabela) {
        if (k.nazwa.Pusta()) continue;
        const std::string nazwa = TekstNazwy(k.nazwa);
        const TComponent* c = okno.FindComponent(nazwa);
        if (c == nullptr) bledy.push_back(okno.Name() + "." + nazwa + " is missing");
        else if (!JestKlasy(c, k.nazwa.Klasa())) bledy.push_back(okno.Name() + "." + nazwa + " is of another kind");
    }
    return bledy;
}

void PrzywrocPoczatek(const TForm& okno, const OpisKontrolki& opis)
{
    TComponent* c = okno.Nazwana(opis.nazwa);
    if (c == nullptr) BrakKontrolki(okno, opis.nazwa);
    PrzywrocPoczatek(*c, opis);
}

void PrzywrocPoczatek(TComponent& c, const OpisKontrolki& opis)
{
    switch (opis.nazwa.Klasa()) {
    case K::Edycja:
    case K::Data: return static_cast<TEdit&>(c).SetText(opis.tekst);
    case K::Lista: {
        auto& lista = static_cast<TComboBox&>(c);
        lista.SetItemIndex(opis.indeks);
        // A list-only combo's text is its item's.
        if (lista.Style() != csDropDownList) lista.SetText(opis.tekst);
        return;
    }
    case K::Etykieta: {
        auto& etykieta = static_cast<TLabel&>(c);
        etykieta.SetCaption(opis.podpis);
        etykieta.SetVisible(!MaCeche(opis, Ukryta));
        return;
    }
    case K::PoleWyboru: return static_cast<TCheckBox&>(c).SetChecked(false);
    case K::Siatka: return static_cast<TStringGrid&>(c).ClearCells();
    case K::Opcje: return static_cast<TRadioGroup&>(c).SetItemIndex(opis.indeks);
    case K::Ramka: return static_cast<TGroupBox&>(c).SetCaption(opis.podpis);
    case K::Strona: return static_cast<TTabSheet&>(c).SetCaption(opis.podpis);
    default: throw std::logic_error(std::string(TekstNazwy(opis.nazwa)) + ": a control with no starting state to restore");
    }
}

const OpisKontrolki* WierszTabeli(const TabelaFormy& tabela, NazwaPola nazwa)
{
    for (const OpisKontrolki& k : tabela)
        if (k.nazwa == nazwa) return &k;
    return nullptr;
}

} // namespace orvik
