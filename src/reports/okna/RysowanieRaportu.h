#pragma once
// The report's page painters: each draws its section on the preview's current page.
#include "calc/PolaOkna.h"
#include "reports/okna/Milimetry.h"
#include "reports/pliki/PlikiFirmy.h"
#include "reports/okna/SekcjeRaportu.h"

#include <initializer_list>
#include <string>

namespace orvik {

class TabeleRobocze;
class TQmPreview;

class MalarzRaportu {
public:
    // The main window's and the optimisation window's fields, the business card's place, and the
    // window's row of the chosen variant, which every optimisation page sets.
    MalarzRaportu(TQmPreview& podglad, const TabeleRobocze& tabele, const PolaOkna& pola,
                  const PolaOkna& polaOptymalizacji, const ParametryLoga& wizytowka, int& wierszOptimum);

    // At every showing: the titles centred on the page's middle, the tables placed from 30 mm.
    void UstawStrone();
    void RysujSekcje(Sekcja sekcja);

private:
    void RysujStroneTytulowa();
    void RysujDaneOBudynku();
    void RysujPrzegrody();
    void RysujStroneE();
    void RysujStroneQ();
    void RysujPorownanieE();
    void RysujPorownanieQ();
    void RysujWizytowke();
    void RysujSlot(const SlotRaportu& slot);
    // The variant table is a grid of the main window.
    void RysujOptymalizacjePrzegrody(NazwaSiatki siatkaWariantow, const std::string& tytul, const std::string& u0,
                                     const std::string& lambda, const std::string& tw, const std::string& tz,
                                     const std::string& material, const std::string& okres);
    void RysujOptymalizacjeOkna(NazwaSiatki siatkaWariantow, const std::string& tytul, const std::string& u0,
                                const std::string& a0, const std::string& l0, const std::string& tw,
                                const std::string& tz);
    void RysujStrone(Sekcja sekcja);
    void RysujTytul(int rozmiar, Milimetry y, const std::string& tytul);
    void DrukujTabele(NazwaDrukarki drukarka, Milimetry odLewejKrawedzi, Milimetry y, Milimetry szerokosc);
    void WypelnijWarianty(NazwaSiatki siatkaWariantow);
    // The parameter table: two rows of the page's own, the heat price, U0, tw, then the tz row.
    void WypelnijParametry(std::initializer_list<std::string> wiersz0, std::initializer_list<std::string> wiersz1,
                           const std::string& u0, const std::string& tw, std::initializer_list<std::string> wiersz5);
    std::string CenaCiepla() const;

    TQmPreview& podglad_;
    const TabeleRobocze& tabele_;
    const PolaOkna& pola_;
    const PolaOkna& polaOptymalizacji_;
    const ParametryLoga& wizytowka_;
    int& wierszOptimum_;
    Milimetry srodekStrony = 105_mm;
    Milimetry lewaKrawedz = 30_mm;
};

} // namespace orvik
