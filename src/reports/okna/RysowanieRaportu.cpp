// The report's page painters: each writes its section's title and prints its staging tables at
// the places fixed for them, in millimetres from the paper's corner. The optimisation painters
// first fill the three tables every optimisation page shares.
#include "reports/okna/RysowanieRaportu.h"

#include "calc/NazwyOknaGlownego.h"
#include "calc/NazwyOknaOptymalizacji.h"
#include "print/QmCanvas.h"
#include "print/QmControls.h"
#include "print/QmPreview.h"
#include "reports/okna/NazwyRaportu.h"
#include "reports/okna/TabeleRobocze.h"
#include "reports/okna/WypelnianieRaportu.h"
#include "reports/okna/logo.h"

namespace orvik {

namespace {

constexpr int LiczbaWariantowRaportu = 14;
constexpr Milimetry XOptymalizacji = -10_mm;
constexpr Milimetry SzerokoscOptymalizacji = 170_mm;

} // namespace

MalarzRaportu::MalarzRaportu(TQmPreview& podglad, const TabeleRobocze& tabele, const PolaOkna& pola,
                             const PolaOkna& polaOptymalizacji, const ParametryLoga& wizytowka, int& wierszOptimum)
    : podglad_(podglad), tabele_(tabele), pola_(pola), polaOptymalizacji_(polaOptymalizacji), wizytowka_(wizytowka),
      wierszOptimum_(wierszOptimum)
{
}

void MalarzRaportu::UstawStrone()
{
    srodekStrony = SzerokoscStrony(podglad_) / 2;
    lewaKrawedz = 30_mm;
}

void MalarzRaportu::RysujSekcje(Sekcja sekcja)
{
    switch (sekcja) {
    case Sekcja::StronaTytulowa: return RysujStroneTytulowa();
    case Sekcja::DaneOBudynku: return RysujDaneOBudynku();
    case Sekcja::Przegrody: return RysujPrzegrody();
    case Sekcja::StronaE: return RysujStroneE();
    case Sekcja::StronaQ: return RysujStroneQ();
    case Sekcja::PorownanieE: return RysujPorownanieE();
    case Sekcja::PorownanieQ: return RysujPorownanieQ();
    default:
        return RysujSlot(SlotyRaportu().at(static_cast<std::size_t>(sekcja) -
                                           static_cast<std::size_t>(Sekcja::PierwszaOptymalizacja)));
    }
}

void MalarzRaportu::RysujSlot(const SlotRaportu& slot)
{
    const PolaOkna& p = pola_;
    std::string tytul = slot.tytul;
    if (slot.orientacja) tytul += " - " + p.tekst(*slot.orientacja);
    if (slot.opis) tytul += " - " + p.tekst(*slot.opis);
    std::vector<std::string> n;
    for (const NazwaEtykiety& etykieta : slot.naglowek) n.push_back(p.tekst(etykieta));
    if (slot.okno)
        RysujOptymalizacjeOkna(slot.siatkaWariantow, tytul, n.at(0), n.at(1), n.at(2), n.at(3), n.at(4));
    else
        RysujOptymalizacjePrzegrody(slot.siatkaWariantow, tytul, n.at(0), n.at(1), n.at(2), n.at(3),
                                    polaOptymalizacji_.tekst(slot.material), polaOptymalizacji_.tekst(slot.okres));
}

void MalarzRaportu::RysujTytul(int rozmiar, Milimetry y, const std::string& tytul)
{
    TQmCanvas& c = podglad_.Canvas();
    c.SetFont("Times New Roman", rozmiar, 0, TQmFontStyles{.Bold = true});
    NapiszNaSrodku(c, srodekStrony, y, tytul);
}

void MalarzRaportu::DrukujTabele(NazwaDrukarki drukarka, Milimetry odLewejKrawedzi, Milimetry y, Milimetry szerokosc)
{
    Drukuj(tabele_.Drukarka(drukarka), lewaKrawedz + odLewejKrawedzi, y, szerokosc);
}

void MalarzRaportu::RysujStrone(Sekcja sekcja)
{
    const UkladStrony& s = OpisSekcji(sekcja).uklad.value();
    RysujTytul(s.rozmiar, s.y, s.tytul);
    for (const TabelaNaStronie& t : s.tabele) DrukujTabele(t.drukarka, t.odLewejKrawedzi, t.y, t.szerokosc);
}

void MalarzRaportu::RysujStroneTytulowa()
{
    RysujStrone(Sekcja::StronaTytulowa);
    RysujWizytowke();
}

// The card is the one part of the report placed in pixels.
void MalarzRaportu::RysujWizytowke()
{
    if (Form28 == nullptr) return;
    const RgbImage& logo = Form28->Logo();
    const UkladWizytowki uklad = UlozWizytowke(wizytowka_, Form28->Dane(), logo.width, logo.height);
    TQmCanvas& c = podglad_.Canvas();
    if (uklad.logo) c.StretchDraw(uklad.x1, uklad.y1, uklad.x2, uklad.y2, *QmBitmapOf(logo), qmPixels);
    if (uklad.wiersze.empty()) return;
    c.SetFont("Times New Roman", 12, 0, TQmFontStyles{.Italic = true});
    for (const WierszWizytowki& w : uklad.wiersze) c.TextOut(uklad.xTekstu, w.y, w.tekst, qmPixels);
}

void MalarzRaportu::RysujDaneOBudynku() { RysujStrone(Sekcja::DaneOBudynku); }
void MalarzRaportu::RysujPrzegrody() { RysujStrone(Sekcja::Przegrody); }
void MalarzRaportu::RysujStroneE() { RysujStrone(Sekcja::StronaE); }
void MalarzRaportu::RysujStroneQ() { RysujStrone(Sekcja::StronaQ); }
void MalarzRaportu::RysujPorownanieE() { RysujStrone(Sekcja::PorownanieE); }
void MalarzRaportu::RysujPorownanieQ() { RysujStrone(Sekcja::PorownanieQ); }

std::string MalarzRaportu::CenaCiepla() const
{
    // A local boiler house prices its own heat; otherwise the district-heating price.
    return pola_.tekst(pola_.indeks(velu1::RadioGroup1) != 0 ? velu1::Edit111 : velu1::Edit96);
}

void MalarzRaportu::WypelnijWarianty(NazwaSiatki siatkaWariantow)
{
    TStringGrid& s = tabele_.Siatka(wydruk::SGOptS);
    for (int r = 1; r <= LiczbaWariantowRaportu; ++r)
        for (int c = 0; c < 6; ++c) s.SetCells(c, r, pola_.komorka(siatkaWariantow, c, r - 1));
    wierszOptimum_ = pola_.biezacyWiersz(siatkaWariantow) + 1;
}

void MalarzRaportu::WypelnijParametry(std::initializer_list<std::string> wiersz0, std::initializer_list<std::string> wiersz1,
                                const std::string& u0, const std::string& tw, std::initializer_list<std::string> wiersz5)
{
    TStringGrid& parametry = tabele_.Siatka(wydruk::SGOptSp);
    WpiszWiersz(parametry, 0, wiersz0);
    WpiszWiersz(parametry, 1, wiersz1);
    WpiszWiersz(parametry, 2, {"Jednostkowa cena ciepła", "zł/GJ", CenaCiepla()});
    WpiszWiersz(parametry, 3, {"U0", "W/(m^2*K)", u0});
    WpiszWiersz(parametry, 4, {"Tw0", "st. C", tw});
    WpiszWiersz(parametry, 5, wiersz5);
}

void MalarzRaportu::RysujOptymalizacjePrzegrody(NazwaSiatki siatkaWariantow, const std::string& tytul,
                                          const std::string& u0, const std::string& lambda, const std::string& tw,
                                          const std::string& tz, const std::string& material, const std::string& okres)
{
    const bool spbt = polaOptymalizacji_.zaznaczony(velu5::SPBT1);
    TStringGrid& warianty = tabele_.Siatka(wydruk::SGOptS);
    WpiszWiersz(warianty, 0, {"Docieplenie [cm]", "dR [m^2*K/W]", "U1 [W/(m^2*K)]", "dU [W/(m^2*K)]", "Nu [zł/m^2]",
                              spbt ? "SPBT [lata]" : "NPV [zł/m^2]"});
    WypelnijWarianty(siatkaWariantow);

    WypelnijParametry({"Materiał dociepleniowy", "", material}, {"Lambda", "W/(m*K)", lambda}, u0, tw,
                      {"Tz0", "st. C", tz});
    if (!spbt) {
        // Under NPV the outside temperature plays no part: its row is emptied, and so hidden.
        WpiszWiersz(tabele_.Siatka(wydruk::SGOptSp), 5, {"", "", ""});
        TStringGrid& npv = tabele_.Siatka(wydruk::SGOptSNPV);
        WpiszWiersz(npv, 0, {"Zakładany czas korzystania z efektów inwestycji [lata]", okres});
        WpiszWiersz(npv, 1, {"Stopa dyskontowa [%]", polaOptymalizacji_.tekst(velu5::Edit47)});
        WpiszWiersz(npv, 2, {"Stopa wzrostu kosztu ogrzewania ponad stopę spadku wartości pieniądza w czasie [%]",
                             polaOptymalizacji_.tekst(velu5::Edit48)});
    }

    RysujTytul(14, 30_mm, "Określenie optymalnego oporu cieplnego przegrody");
    RysujTytul(12, 38_mm, tytul);
    DrukujTabele(wydruk::QmGridOptSp, XOptymalizacji, 60_mm, SzerokoscOptymalizacji);
    DrukujTabele(wydruk::QmGridOptS, XOptymalizacji, 100_mm, SzerokoscOptymalizacji);
    if (!spbt) DrukujTabele(wydruk::QmGridOptSNPV, XOptymalizacji, 205_mm, SzerokoscOptymalizacji);
}

void MalarzRaportu::RysujOptymalizacjeOkna(NazwaSiatki siatkaWariantow, const std::string& tytul,
                                     const std::string& u0, const std::string& a0, const std::string& l0,
                                     const std::string& tw, const std::string& tz)
{
    TStringGrid& warianty = tabele_.Siatka(wydruk::SGOptS);
    WpiszWiersz(warianty, 0, {"a1", "da", "dOinf [GJ/m^2*a]", "U1 [W/(m^2*K)]", "Nu [zł/m^2]", "SPBT [lata]"});
    WypelnijWarianty(siatkaWariantow);

    WypelnijParametry({"a0", "m^3/(m*h*daPa^(2/3))", a0}, {"l0", "m", l0}, u0, tw, {"Tz0", "st. C", tz});

    RysujTytul(14, 30_mm, "Określenie optymalnego usprawnienia");
    RysujTytul(12, 40_mm, tytul);
    DrukujTabele(wydruk::QmGridOptSp, XOptymalizacji, 55_mm, SzerokoscOptymalizacji);
    DrukujTabele(wydruk::QmGridOptS, XOptymalizacji, 100_mm, SzerokoscOptymalizacji);
}

} // namespace orvik
