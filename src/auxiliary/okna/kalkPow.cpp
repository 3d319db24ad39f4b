#include "auxiliary/okna/kalkPow.h"

#include "auxiliary/okna/ObrazProgramu.h"
#include "auxiliary/dane/UdzialyPrzegrod.h"
#include "calc/NazwyOknaGlownego.h"

namespace orvik {

TForm100* Form100 = nullptr;

using namespace kalkPow;

namespace {

enum : int { gPowierzchnie };

constexpr int bokRamki = 96;
constexpr int odstepRamek = 8;
constexpr int marginesObrazka = 8; // the picture inside its frame
constexpr int lewaDanych = 3 * (bokRamki + odstepRamek) + 16;
constexpr int szerokoscDanych = 300;

const std::array<NazwaKontrolki<KlasaKontrolki::Etykieta>, LiczbaPrzegrodSzacowanych> Wyniki = {
    Label5, Label6, Label7, Label8, Label9, Label10};

// The main window's fields of each result, in sending order: the area and the short name.
struct Przeslanie {
    NazwaEdycji pole;
    NazwaEdycji poleNazwy;
    const char* nazwa;
};
const std::array<Przeslanie, LiczbaPrzegrodSzacowanych> Przeslania = {{
    {velu1::Edit17, velu1::Edit138, "SZCZYT."},
    {velu1::Edit19, velu1::Edit139, "PODŁÓŻ."},
    {velu1::Edit34, velu1::Edit173, "D.WEJ."},
    {velu1::Edit37, velu1::Edit174, "OKNA"},
    {velu1::Edit59, velu1::Edit162, "DACH"},
    {velu1::Edit61, velu1::Edit166, "STROP"},
}};

const char* const NazwyPrzegrod[LiczbaPrzegrodSzacowanych] = {
    " Ściany szczytowe", " Ściany podłużne", " Drzwi wejściowe", " Okna", " Dach", " Strop nad piwnicą"};

TabelaFormy ZbudujTabele()
{
    using K = KlasaKontrolki;
    TabelaFormy tabela;
    for (std::size_t i = 0; i < Obrazki.size(); ++i) {
        const int lewa = odstepRamek + static_cast<int>(i % 3) * (bokRamki + odstepRamek);
        const int gora = odstepRamek + static_cast<int>(i / 3) * (bokRamki + odstepRamek);
        const std::string& podpowiedz = ObrazkiBudynkow()[i].podpowiedz;
        tabela.push_back({.nazwa = Obrazki[i].ramka, .obszar = {lewa, gora, bokRamki, bokRamki}, .kolor = clWhite});
        tabela.push_back({.nazwa = Obrazki[i].obraz,
                          .obszar = {lewa + marginesObrazka, gora + marginesObrazka, bokRamki - 2 * marginesObrazka,
                                     bokRamki - 2 * marginesObrazka},
                          .podpowiedz = podpowiedz});
    }
    const std::vector<OpisKontrolki> dane = {
        {.nazwa = {K::Etykieta}, .podpis = "Typ budynku:", .obszar = {lewaDanych, 8}},
        {.nazwa = ComboBox1, .obszar = {lewaDanych, 26, szerokoscDanych, 22}, .cechy = ListaWyboru},
        {.nazwa = RadioGroup1, .podpis = "Wskaźnik", .obszar = {lewaDanych, 56, szerokoscDanych, 56},
         .podpowiedz = "Zalecamy wybór wskaźnika powierzchniowego", .elementy = {"powierzchniowy", "kubaturowy"},
         .indeks = 0},
        {.nazwa = Label2, .podpis = "Powierzchnia:", .obszar = {lewaDanych, 126}},
        {.nazwa = Edit1, .obszar = {lewaDanych + 100, 122, 110, 21}},
        {.nazwa = {K::Etykieta}, .podpis = "m", .obszar = {lewaDanych + 214, 126}},
        {.nazwa = Label4, .podpis = "2", .obszar = {lewaDanych + 226, 120}, .rozmiarCzcionki = 7},
        {.nazwa = BitBtn1, .podpis = "Wstaw z ORVIK", .obszar = {lewaDanych, 152, szerokoscDanych, 28},
         .podpowiedz = "Wstaw powierzchnię/kubaturę z ORVIK"},
        {.nazwa = {K::Ramka}, .id = gPowierzchnie, .podpis = "Przybliżona powierzchnia przegród",
         .obszar = {lewaDanych, 188, szerokoscDanych, 190}, .kolumny = {8, 180}},
        {.nazwa = {K::Etykieta}, .rodzic = gPowierzchnie, .podpis = "Przegroda", .wiersz = 0, .kolumna = 0},
        {.nazwa = {K::Etykieta}, .rodzic = gPowierzchnie, .podpis = "Powierzchnia [m²]", .wiersz = 0, .kolumna = 1},
    };
    tabela.insert(tabela.end(), dane.begin(), dane.end());
    for (int p = 0; p < LiczbaPrzegrodSzacowanych; ++p) {
        tabela.push_back({.nazwa = {K::Etykieta}, .rodzic = gPowierzchnie, .podpis = NazwyPrzegrod[p], .wiersz = p + 1,
                          .kolumna = 0});
        tabela.push_back({.nazwa = Wyniki[static_cast<std::size_t>(p)], .rodzic = gPowierzchnie, .podpis = "0",
                          .wiersz = p + 1, .kolumna = 1});
    }
    tabela.push_back({.nazwa = BitBtn2, .podpis = "Prześlij do ORVIK", .obszar = {lewaDanych, 386, szerokoscDanych, 30},
                      .wynik = mrOk});
    return tabela;
}

} // namespace

const TabelaFormy& TForm100::Tabela()
{
    static const TabelaFormy tabela = ZbudujTabele();
    return tabela;
}

TForm100::TForm100(std::unique_ptr<PolaOkna> polaGlownegoOkna)
    : TForm("Form100"), polaGlownegoOkna_(std::move(polaGlownegoOkna))
{
    SetCaption("ORVIK - estymator powierzchni przegród");
    SetBorderStyle(bsSingle);
    SetPosition(poScreenCenter);
    SetClientSize(lewaDanych + szerokoscDanych + 8, 448);
    ZbudujFormularz(*this, *this, Tabela());
    auto* pasek = new TStatusBar(this, "StatusBar1");
    pasek->SetAlign(alBottom);
    pasek->SetAutoHint(true);

    for (std::size_t i = 0; i < Obrazki.size(); ++i) {
        TImage* obraz = Kontrolka(*this, Obrazki[i].obraz);
        obraz->SetStretch(true);
        WczytajObrazProgramu(*obraz, "budynek" + std::to_string(i + 1) + ".jpg");
        TShape* ramka = Kontrolka(*this, Obrazki[i].ramka);
        const int numer = static_cast<int>(i) + 1;
        obraz->OnClick = [this, ramka, numer] { WybierzObrazek(*ramka, numer); };
    }
    Kontrolka(*this, ComboBox1)->OnChange = [this] { ObliczPowierzchnie(); };
    Kontrolka(*this, Edit1)->OnChange = [this] { ObliczPowierzchnie(); };
    Kontrolka(*this, RadioGroup1)->OnClick = [this] { RadioGroup1Click(); };
    Kontrolka(*this, BitBtn1)->OnClick = [this] { BitBtn1Click(); };
    Kontrolka(*this, BitBtn2)->OnClick = [this] { PrzeslijPowierzchnie(); };
    OnActivate = [this] { FormActivate(); };
}

void TForm100::FormActivate()
{
    WybierzObrazek(*Kontrolka(*this, Shape1), 1);
    Kontrolka(*this, RadioGroup1)->SetItemIndex(0);
    Kontrolka(*this, Edit1)->SetText("");
}

int TForm100::WybranyObrazek() const
{
    for (std::size_t i = 0; i < Obrazki.size(); ++i)
        if (Kontrolka(*this, Obrazki[i].ramka)->BrushColor() == clYellow) return static_cast<int>(i) + 1;
    return 0;
}

void TForm100::ObliczPowierzchnie()
{
    typBudynku = TypBudynku(WybranyObrazek(), Kontrolka(*this, ComboBox1)->ItemIndex());
    const auto wskaznik = Kontrolka(*this, RadioGroup1)->ItemIndex() == 1 ? Wskaznik::Kubaturowy : Wskaznik::Powierzchniowy;
    const auto powierzchnie = orvik::ObliczPowierzchnie(Kontrolka(*this, Edit1)->Text(), typBudynku, wskaznik);
    for (std::size_t p = 0; p < Wyniki.size(); ++p) Kontrolka(*this, Wyniki[p])->SetCaption(powierzchnie[p]);
}

void TForm100::WybierzObrazek(TShape& ramka, int numer)
{
    if (ramka.BrushColor() == clYellow) return;
    ZaznaczObrazek(ramka);
    WypelnijTypyBudynkow(numer);
    ObliczPowierzchnie();
}

void TForm100::ZaznaczObrazek(TShape& ramka)
{
    for (const ObrazekWRamce& o : Obrazki) {
        TShape* inna = Kontrolka(*this, o.ramka);
        inna->SetBrushColor(clWhite);
        inna->SetPenWidth(1);
    }
    ramka.SetBrushColor(clYellow);
    ramka.SetPenWidth(3);
}

void TForm100::WypelnijTypyBudynkow(int numer)
{
    typBudynku = -1;
    TComboBox* lista = Kontrolka(*this, ComboBox1);
    std::vector<std::string> nazwy;
    for (const TypBudynkuNaLiscie& typ : ObrazkiBudynkow().at(static_cast<std::size_t>(numer - 1)).typy)
        nazwy.push_back(typ.nazwa);
    lista->Items().Assign(nazwy);
    lista->SetItemIndex(-1);
}

void TForm100::RadioGroup1Click()
{
    const bool kubatura = Kontrolka(*this, RadioGroup1)->ItemIndex() == 1;
    Kontrolka(*this, Label2)->SetCaption(kubatura ? "Kubatura:" : "Powierzchnia:");
    Kontrolka(*this, Label4)->SetCaption(kubatura ? "3" : "2");
    ObliczPowierzchnie();
}

void TForm100::BitBtn1Click()
{
    const bool kubatura = Kontrolka(*this, RadioGroup1)->ItemIndex() == 1;
    Kontrolka(*this, Edit1)->SetText(polaGlownegoOkna_->tekst(kubatura ? velu1::Edit16 : velu1::Edit15));
}

void TForm100::PrzeslijPowierzchnie()
{
    std::vector<PrzeslanyTekst> teksty;
    for (std::size_t p = 0; p < Przeslania.size(); ++p) {
        teksty.push_back({Przeslania[p].pole, Kontrolka(*this, Wyniki[p])->Caption()});
        teksty.push_back({Przeslania[p].poleNazwy, Przeslania[p].nazwa});
    }
    polaGlownegoOkna_->przyjmij(teksty);
}

} // namespace orvik
