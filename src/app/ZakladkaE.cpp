#include "app/ZakladkaE.h"

#include "app/RodzajePrzegrod.h"

#include "platform/ui/StosGrup.h"
#include "platform/ui/Ui.h"

#include <stdexcept>

namespace orvik {

namespace {

using R = RodzajWyniku;

constexpr int GoraGrupy = 20;  // room for the group's caption
constexpr int WysokoscWiersza = 24;
constexpr int DolGrupy = 8;
constexpr int SzerokoscGrupy = 684;
constexpr int LewaPodpisu = 8;
constexpr int WciecieRodzaju = 24;  // the grid's row captions stand under its heading
constexpr int LewaPola = 512;
constexpr int SzerokoscPola = 80;
constexpr int LewaJednostki = LewaPola + SzerokoscPola + 6;
constexpr int WysokoscPola = 21;

std::vector<OpisWynikuE> UtworzKontrolki()
{
    const std::string GJ = "GJ";
    return {
        {"Edit108", R::Pole, gGeometria, 0, "Kubatura ogrzewana:", "m³"},
        {"Edit109", R::Pole, gGeometria, 1, "Pole powierzchni przegród zewnętrznych:", "m²"},
        {"Edit110", R::Pole, gGeometria, 2, "Współczynnik kształtu:", "1/m"},

        {"", R::Naglowek, gBilans, 0, "Straty ciepła przez przenikanie w sezonie grzewczym, Qt", GJ},
        // The grid's nine rows and its frame, then a row of space.
        {"SG2", R::Siatka, gBilans, 1, ""},
        {"Edit84", R::Pole, gBilans, 11, "Łączne straty ciepła przez przenikanie w sezonie grzewczym, Qt", GJ},
        {"Edit88", R::Pole, gBilans, 12,
         "Straty ciepła na podgrzanie powietrza wentylacyjnego w sezonie grzewczym, Qv", GJ},
        {"Edit94", R::Pole, gBilans, 13, "Łączne straty ciepła", GJ},
        {"Edit95", R::Pole, gBilans, 14, "Zyski ciepła od promieniowania słonecznego w sezonie grzewczym, Qs", GJ},
        {"Edit98", R::Pole, gBilans, 15, " Wewnętrzne zyski ciepła w sezonie grzewczym, Qi", GJ},
        {"Edit115", R::Pole, gBilans, 16, "Łączne zyski ciepła", GJ},
        {"Edit116", R::Pole, gBilans, 17, "Sezonowe zapotrzebowanie na ciepło do ogrzewania, Qh", GJ},
        {"Edit97", R::Pole, gBilans, 18,
         "Wskaźnik sezonowego zapotrzebowania na ciepło do ogrzewania budynku, E", "kWh/(m³·a)"},

        {"Label76", R::Etykieta, gSprawdzenie, 0, "="},
        {"Label78", R::Etykieta, gSprawdzenie, 1, "spełnienie warunku"},
    };
}

TLabel* Etykieta(TWinControl* rodzic, const std::string& nazwa, const std::string& tekst, int x, int wiersz)
{
    auto* etykieta = new TLabel(rodzic, nazwa);
    etykieta->SetCaption(tekst);
    etykieta->SetLeft(x);
    etykieta->SetTop(GoraGrupy + wiersz * WysokoscWiersza + 3);
    return etykieta;
}

void UtworzPole(const OpisWynikuE& k, TWinControl* grupa)
{
    Etykieta(grupa, "", k.podpis, LewaPodpisu, k.wiersz);
    auto* pole = new TEdit(grupa, k.nazwa);
    pole->SetBounds(LewaPola, GoraGrupy + k.wiersz * WysokoscWiersza, SzerokoscPola, WysokoscPola);
    pole->SetReadOnly(true);
    Etykieta(grupa, "", k.jednostka, LewaJednostki, k.wiersz);
}

void UtworzSiatke(const OpisWynikuE& k, TWinControl* grupa)
{
    const std::vector<std::string> rodzaje(NazwyRodzajowPrzegrod.begin(), NazwyRodzajowPrzegrod.end());
    const int wiersze = static_cast<int>(rodzaje.size());
    for (int r = 0; r < wiersze; ++r)
        Etykieta(grupa, "", rodzaje[static_cast<std::size_t>(r)], LewaPodpisu + WciecieRodzaju, k.wiersz + r);
    auto* siatka = new TStringGrid(grupa, k.nazwa);
    siatka->SetColCount(1);
    siatka->SetRowCount(wiersze);
    siatka->SetFixedCols(0);
    siatka->SetFixedRows(0);
    siatka->SetDefaultColWidth(SzerokoscPola);
    siatka->SetDefaultRowHeight(WysokoscWiersza);
    // The frame around the cells: each cell row stands level with its caption.
    siatka->SetBounds(LewaPola - 2, GoraGrupy + k.wiersz * WysokoscWiersza - 2, SzerokoscPola + 4,
                      wiersze * WysokoscWiersza + 4);
}

} // namespace

const std::vector<OpisGrupyWynikowE>& GrupyWynikowE()
{
    static const std::vector<OpisGrupyWynikowE> grupy = {
        {gGeometria, "GroupBox8", "Dane geometryczne budynku", 3},
        {gBilans, "", "Qh = Qt + Qv - 0,9 * (Qs + Qi) ", 19},
        {gSprawdzenie, "", "Sprawdzenie wymagań", 2},
    };
    return grupy;
}

const std::vector<OpisWynikuE>& KontrolkiWynikowE()
{
    static const std::vector<OpisWynikuE> kontrolki = UtworzKontrolki();
    return kontrolki;
}

void UtworzZakladkeE(TTabSheet& zakladka)
{
    auto* stos = new TStosGrup(&zakladka, "ScrollBox3");
    stos->SetAlign(alClient);

    std::vector<TGroupBox*> grupy;
    for (const OpisGrupyWynikowE& g : GrupyWynikowE()) {
        // Controls name their group by its place in the table.
        if (static_cast<std::size_t>(g.grupa) != grupy.size()) throw std::logic_error("group table out of order");
        auto* ramka = new TGroupBox(stos, g.nazwa);
        ramka->SetCaption(g.tytul);
        ramka->SetBounds(0, 0, SzerokoscGrupy, GoraGrupy + g.wiersze * WysokoscWiersza + DolGrupy);
        grupy.push_back(ramka);
    }
    for (const OpisWynikuE& k : KontrolkiWynikowE()) {
        TGroupBox* grupa = grupy.at(static_cast<std::size_t>(k.grupa));
        switch (k.rodzaj) {
        case R::Pole: UtworzPole(k, grupa); break;
        case R::Siatka: UtworzSiatke(k, grupa); break;
        case R::Etykieta: Etykieta(grupa, k.nazwa, k.podpis, LewaPodpisu, k.wiersz); break;
        case R::Naglowek:
            Etykieta(grupa, "", k.podpis, LewaPodpisu, k.wiersz);
            Etykieta(grupa, "", k.jednostka, LewaJednostki, k.wiersz);
            break;
        }
    }
    for (TGroupBox* ramka : grupy) stos->Dodaj(ramka);
}

} // namespace orvik
