#include "app/ZakladkaQ.h"

#include "app/RodzajePrzegrod.h"
#include "platform/ui/Ui.h"

#include <string>
#include <vector>

namespace orvik {

namespace {

constexpr int Margines = 8;
constexpr int SzerokoscGrupy = 684;
constexpr int LewaPodpisu = 16;
constexpr int LewaWartosci = 470;
constexpr int SzerokoscWartosci = 90;
constexpr int LewaJednostki = LewaWartosci + SzerokoscWartosci + 6;
constexpr int WysokoscWiersza = 22;
constexpr int GoraGrupy = 22;   // room for the group's caption
constexpr int OdstepSekcji = 12;

TLabel* Napis(TWinControl* rodzic, const std::string& nazwa, const std::string& tekst, int x, int y, bool wyrozniony = false)
{
    auto* napis = new TLabel(rodzic, nazwa);
    // The label takes the size of its caption in its font: the font first.
    if (wyrozniony) napis->Font().SetBold(true);
    napis->SetCaption(tekst);
    napis->SetLeft(x);
    napis->SetTop(y);
    return napis;
}

// A heading, then one result column with a caption beside each row; returns the top of what
// follows.
int Sekcja(TWinControl* ramka, int gora, const std::string& naglowek, const std::string& siatka,
           const std::vector<std::string>& wiersze)
{
    Napis(ramka, "", naglowek, LewaPodpisu, gora, true);
    Napis(ramka, "", "[kW]", LewaWartosci, gora);
    gora += WysokoscWiersza;
    auto* wyniki = new TStringGrid(ramka, siatka);
    wyniki->SetColCount(1);
    wyniki->SetRowCount(static_cast<int>(wiersze.size()));
    wyniki->SetFixedCols(0);
    wyniki->SetFixedRows(0);
    wyniki->SetDefaultColWidth(SzerokoscWartosci - 4);
    wyniki->SetDefaultRowHeight(WysokoscWiersza);
    wyniki->SetBounds(LewaWartosci, gora, SzerokoscWartosci, static_cast<int>(wiersze.size()) * WysokoscWiersza + 3);
    for (std::size_t w = 0; w < wiersze.size(); ++w)
        Napis(ramka, "", wiersze[w], LewaPodpisu + 8, gora + static_cast<int>(w) * WysokoscWiersza + 3);
    return gora + wyniki->Height() + OdstepSekcji;
}

std::string PodpisPoczatkowy(const std::string& nazwa)
{
    for (const OpisWynikuQ& k : KontrolkiWynikowQ())
        if (k.nazwa == nazwa) return k.podpis;
    return {};
}

TGroupBox* Ramka(TWinControl* rodzic, const std::string& tytul, int gora)
{
    auto* ramka = new TGroupBox(rodzic, "");
    ramka->SetCaption(tytul);
    ramka->SetBounds(Margines, gora, SzerokoscGrupy, 100);
    return ramka;
}

int ZapotrzebowanieNaMoc(TWinControl* rodzic, int gora)
{
    TGroupBox* ramka = Ramka(rodzic, "OBLICZENIOWE ZAPOTRZEBOWANIE NA MOC CIEPLNĄ", gora);
    std::vector<std::string> rodzaje(NazwyRodzajowPrzegrod.begin(), NazwyRodzajowPrzegrod.end());
    int y = Sekcja(ramka, GoraGrupy, "Zapotrzebowanie na moc cieplną przez przegrody", "SG3", rodzaje);
    y = Sekcja(ramka, y, "Zapotrzebowanie na moc cieplną na wentylację, Qw", "SG4",
               {"Pomieszczenia użytkowane powyżej 12 godzin", "Pomieszczenia użytkowane poniżej 12 godzin"});

    Napis(ramka, "", "ŁĄCZNE ZAPOTRZEBOWANIE NA MOC CIEPLNĄ DLA BUDYNKU, Q", LewaPodpisu, y + 3, true);
    auto* q = new TEdit(ramka, "Edit85");
    q->SetBounds(LewaWartosci, y, SzerokoscWartosci, 21);
    q->SetReadOnly(true);
    Napis(ramka, "", "kW", LewaJednostki, y + 3);
    ramka->SetHeight(y + 21 + OdstepSekcji);
    return gora + ramka->Height() + Margines;
}

int KosztyEksploatacji(TWinControl* rodzic, int gora)
{
    TGroupBox* ramka = Ramka(rodzic, "KOSZTY EKSPLOATACJI BUDYNKU", gora);
    struct Koszt {
        const char* podpis;
        const char* nazwa;
        const char* jednostka;
    };
    const Koszt koszty[] = {
        {"Roczne koszty ogrzewania", "LabelRoczneKoszty", "zł/rok"},
        {"Miesięczne koszty ogrzewania", "LabelMiesieczneKoszty", "zł/m-c/m²"},
    };
    int y = GoraGrupy;
    for (const Koszt& k : koszty) {
        Napis(ramka, "", k.podpis, LewaPodpisu, y);
        Napis(ramka, k.nazwa, PodpisPoczatkowy(k.nazwa), LewaWartosci, y, true);
        Napis(ramka, "", k.jednostka, LewaJednostki, y);
        y += WysokoscWiersza;
    }
    ramka->SetHeight(y + OdstepSekcji / 2);
    return gora + ramka->Height() + Margines;
}

} // namespace

const std::vector<OpisWynikuQ>& KontrolkiWynikowQ()
{
    // The figure a new project shows until OBLICZ writes the costs.
    static const std::vector<OpisWynikuQ> kontrolki = {
        {"SG3", KlasaKontrolki::Siatka},
        {"SG4", KlasaKontrolki::Siatka},
        {"Edit85", KlasaKontrolki::Edycja},
        {"LabelRoczneKoszty", KlasaKontrolki::Etykieta, "1000000"},
        {"LabelMiesieczneKoszty", KlasaKontrolki::Etykieta, "1000000"},
    };
    return kontrolki;
}

void UtworzZakladkeQ(TTabSheet& strona)
{
    auto* przewijanie = new TScrollBox(&strona, "ScrollBox4");
    przewijanie->SetAlign(alClient);
    const int gora = ZapotrzebowanieNaMoc(przewijanie, Margines);
    KosztyEksploatacji(przewijanie, gora);
}

} // namespace orvik
