// The report's page painters: each writes its section's title and prints its staging tables at
// the places fixed for them, in millimetres from the paper's corner. The optimisation painters
// first fill the three tables every optimisation page shares.
#include "reports/wydruk.h"

#include "calc/NazwyOknaGlownego.h"
#include "optim/NazwyOknaOptymalizacji.h"
#include "print/QmCanvas.h"
#include "print/QmPreview.h"

#include <map>

namespace orvik {

namespace {

// A table's place: X from the report's left edge (lewaKrawedz), Y and width on the page.
struct TabelaNaStronie {
    const char* drukarka;
    long double odLewejKrawedzi, y, szerokosc;
};

struct StronaRaportu {
    const char* tytul;
    int rozmiar; // points
    long double y;
    std::vector<TabelaNaStronie> tabele;
};

// Every table stands 10 mm left of the edge but those of the title page and the building's
// figures, with the windows beside the walls.
const std::map<int, StronaRaportu>& StronyRaportu()
{
    static const std::map<int, StronaRaportu> strony = {
        {0, {"Analiza energetyczna budynku", 20, 60,
             {{"QmGrid1", 0, 110, 150}, {"QmGrid2", 0, 164, 150}, {"QmGrid3", 0, 180, 150}}}},
        {1, {"Dane o budynku", 14, 30,
             {{"QmGrid4c", 0, 45, 150}, {"QmGrid4", -10, 90, 80}, {"QmGrid4a", 80, 90, 80}}}},
        {2, {"Dane o budynku - przegrody", 14, 30, {{"QmGrid4b", -10, 45, 170}}}},
        {3, {"Sezonowe zapotrzebowanie na ciepło do ogrzewania (E)", 14, 30,
             {{"QmGrid11", -10, 55, 170}, {"QmGrid11a", -10, 145, 170}, {"QmGrid11b", -10, 178, 170},
              {"QmGrid11c", -10, 190, 170}}}},
        {4, {"Sezonowe zapotrzebowanie na moc cieplną (Q)", 14, 30,
             {{"QmGrid5", -10, 55, 170}, {"QmGrid5a", -10, 145, 170}}}},
        {56, {"Porównanie sezonowego zapotrzebowania na ciepło do ogrzewania (E)", 14, 30,
              {{"QmGrid10", -10, 55, 170}, {"QmGrid10a", -10, 165, 170}, {"QmGrid10b", -10, 195, 170},
               {"QmGrid10c", -10, 210, 170}}}},
        {57, {"Porównanie sezonowego zapotrzebowania na moc cieplną (Q)", 14, 30,
              {{"QmGrid12", -10, 55, 170}, {"QmGrid12a", -10, 150, 170}, {"QmGrid12b", -10, 178, 170}}}},
    };
    return strony;
}

const char* const SPBT1 = "SPBT1"; // the optimisation window's criterion menu item
constexpr int LiczbaWariantowRaportu = 14;
constexpr long double XOptymalizacji = -10;
constexpr long double SzerokoscOptymalizacji = 170;

} // namespace

void TForm30::RysujSekcje(int indeks)
{
    using Painter = void (TForm30::*)();
    static const std::map<int, Painter> proste = {
        {0, &TForm30::RysujStroneTytulowa}, {1, &TForm30::RysujDaneOBudynku}, {2, &TForm30::RysujPrzegrody},
        {3, &TForm30::RysujStroneE},        {4, &TForm30::RysujStroneQ},      {56, &TForm30::RysujPorownanieE},
        {57, &TForm30::RysujPorownanieQ},
    };
    if (const auto painter = proste.find(indeks); painter != proste.end()) return (this->*painter->second)();
    for (const SlotRaportu& slot : SlotyRaportu())
        if (slot.sekcja == indeks) return RysujSlot(slot);
}

void TForm30::RysujSlot(const SlotRaportu& slot)
{
    const PolaOkna& p = *pola_;
    std::string tytul = slot.tytul;
    if (slot.orientacja) tytul += " - " + p.tekst(*slot.orientacja);
    if (slot.opis) tytul += " - " + p.tekst(*slot.opis);
    std::vector<std::string> n;
    for (const NazwaEtykiety& etykieta : slot.naglowek) n.push_back(p.tekst(etykieta));
    if (slot.okno)
        RysujOptymalizacjeOkna(slot.siatkaWariantow, tytul, n.at(0), n.at(1), n.at(2), n.at(3), n.at(4));
    else
        RysujOptymalizacjePrzegrody(slot.siatkaWariantow, tytul, n.at(0), n.at(1), n.at(2), n.at(3),
                                    polaOptymalizacji_->tekst(slot.material), polaOptymalizacji_->tekst(slot.okres));
}

void TForm30::RysujTytul(int rozmiar, long double y, const std::string& tytul)
{
    TQmCanvas& c = Podglad().Canvas();
    c.SetFont("Times New Roman", rozmiar, 0, TQmFontStyles{.Bold = true});
    c.TextOutCenter(srodekStrony, y, tytul, qmMillimeters);
}

void TForm30::DrukujTabele(const char* drukarka, long double x, long double y, long double szerokosc)
{
    Drukarka(drukarka).Print(qmMillimeters, lewaKrawedz + x, y, szerokosc);
}

void TForm30::RysujStrone(int sekcja)
{
    const StronaRaportu& s = StronyRaportu().at(sekcja);
    RysujTytul(s.rozmiar, s.y, s.tytul);
    for (const TabelaNaStronie& t : s.tabele) DrukujTabele(t.drukarka, t.odLewejKrawedzi, t.y, t.szerokosc);
}

void TForm30::RysujStroneTytulowa()
{
    RysujStrone(0);
    RysujWizytowke();
}

void TForm30::RysujDaneOBudynku() { RysujStrone(1); }
void TForm30::RysujPrzegrody() { RysujStrone(2); }
void TForm30::RysujStroneE() { RysujStrone(3); }
void TForm30::RysujStroneQ() { RysujStrone(4); }
void TForm30::RysujPorownanieE() { RysujStrone(56); }
void TForm30::RysujPorownanieQ() { RysujStrone(57); }

std::string TForm30::CenaCiepla() const
{
    // A local boiler house prices its own heat; otherwise the district-heating price.
    return pola_->tekst(pola_->indeks(velu1::RadioGroup1) != 0 ? velu1::Edit111 : velu1::Edit96);
}

void TForm30::WypelnijWarianty(const std::string& siatkaWariantow)
{
    TStringGrid& s = Siatka("SGOptS");
    for (int r = 1; r <= LiczbaWariantowRaportu; ++r)
        for (int c = 0; c < 6; ++c) s.SetCells(c, r, pola_->komorka(siatkaWariantow, c, r - 1));
    wierszOptimum = pola_->biezacyWiersz(siatkaWariantow) + 1;
}

void TForm30::WypelnijParametry(std::initializer_list<std::string> wiersz0, std::initializer_list<std::string> wiersz1,
                                const std::string& u0, const std::string& tw, std::initializer_list<std::string> wiersz5)
{
    TStringGrid& parametry = Siatka("SGOptSp");
    WpiszWiersz(parametry, 0, wiersz0);
    WpiszWiersz(parametry, 1, wiersz1);
    WpiszWiersz(parametry, 2, {"Jednostkowa cena ciepła", "zł/GJ", CenaCiepla()});
    WpiszWiersz(parametry, 3, {"U0", "W/(m^2*K)", u0});
    WpiszWiersz(parametry, 4, {"Tw0", "st. C", tw});
    WpiszWiersz(parametry, 5, wiersz5);
}

void TForm30::RysujOptymalizacjePrzegrody(const std::string& siatkaWariantow, const std::string& tytul,
                                          const std::string& u0, const std::string& lambda, const std::string& tw,
                                          const std::string& tz, const std::string& material, const std::string& okres)
{
    const bool spbt = polaOptymalizacji_->zaznaczony(SPBT1);
    TStringGrid& warianty = Siatka("SGOptS");
    WpiszWiersz(warianty, 0, {"Docieplenie [cm]", "dR [m^2*K/W]", "U1 [W/(m^2*K)]", "dU [W/(m^2*K)]", "Nu [zł/m^2]",
                              spbt ? "SPBT [lata]" : "NPV [zł/m^2]"});
    WypelnijWarianty(siatkaWariantow);

    WypelnijParametry({"Materiał dociepleniowy", "", material}, {"Lambda", "W/(m*K)", lambda}, u0, tw,
                      {"Tz0", "st. C", tz});
    if (!spbt) {
        // Under NPV the outside temperature plays no part: its row is emptied, and so hidden.
        WpiszWiersz(Siatka("SGOptSp"), 5, {"", "", ""});
        TStringGrid& npv = Siatka("SGOptSNPV");
        WpiszWiersz(npv, 0, {"Zakładany czas korzystania z efektów inwestycji [lata]", okres});
        WpiszWiersz(npv, 1, {"Stopa dyskontowa [%]", polaOptymalizacji_->tekst(velu5::Edit47)});
        WpiszWiersz(npv, 2, {"Stopa wzrostu kosztu ogrzewania ponad stopę spadku wartości pieniądza w czasie [%]",
                             polaOptymalizacji_->tekst(velu5::Edit48)});
    }

    RysujTytul(14, 30, "Określenie optymalnego oporu cieplnego przegrody");
    RysujTytul(12, 38, tytul);
    DrukujTabele("QmGridOptSp", XOptymalizacji, 60, SzerokoscOptymalizacji);
    DrukujTabele("QmGridOptS", XOptymalizacji, 100, SzerokoscOptymalizacji);
    if (!spbt) DrukujTabele("QmGridOptSNPV", XOptymalizacji, 205, SzerokoscOptymalizacji);
}

void TForm30::RysujOptymalizacjeOkna(const std::string& siatkaWariantow, const std::string& tytul,
                                     const std::string& u0, const std::string& a0, const std::string& l0,
                                     const std::string& tw, const std::string& tz)
{
    TStringGrid& warianty = Siatka("SGOptS");
    WpiszWiersz(warianty, 0, {"a1", "da", "dOinf [GJ/m^2*a]", "U1 [W/(m^2*K)]", "Nu [zł/m^2]", "SPBT [lata]"});
    WypelnijWarianty(siatkaWariantow);

    WypelnijParametry({"a0", "m^3/(m*h*daPa^(2/3))", a0}, {"l0", "m", l0}, u0, tw, {"Tz0", "st. C", tz});

    RysujTytul(14, 30, "Określenie optymalnego usprawnienia");
    RysujTytul(12, 40, tytul);
    DrukujTabele("QmGridOptSp", XOptymalizacji, 55, SzerokoscOptymalizacji);
    DrukujTabele("QmGridOptS", XOptymalizacji, 100, SzerokoscOptymalizacji);
}

} // namespace orvik
