#pragma once
// The area calculator of walls, windows and doors: the window through which the user enters the
// walls and their openings, computes the result tables and keeps the calculation in a file. The
// model it edits is the global kontroler (ModelPowierzchni.h); every change of the model is
// followed by the rebuild of the list that shows it.
#include "auxiliary/dane/NazwyORVIK_F.h"
#include "auxiliary/dane/TabelaTekstow.h"
#include "auxiliary/dane/WynikiPowierzchni.h"
#include "calc/PolaOkna.h"
#include "platform/ui/Formularz.h"

#include <memory>
#include <string>
#include <vector>

namespace orvik {

namespace orvik_f {

// The rows the lists and result grids start with; a file holding more makes them grow.
inline constexpr int WierszeScian = 100;
inline constexpr int WierszeOtworow = 50;
inline constexpr int WierszeTypow = 100;
inline constexpr int WierszeWynikow = 50;

// A grid of the window: the rows it starts with and its columns' widths (the printout takes them).
struct RozmiarSiatki {
    NazwaKontrolki<KlasaKontrolki::Siatka> siatka;
    int wiersze;
    std::vector<int> szerokosci;
};
} // namespace orvik_f

class TForm29 : public TForm {
public:
    // The main window's fields, which "Prześlij do ORVIK" fills.
    explicit TForm29(std::unique_ptr<PolaOkna> polaGlownegoOkna);

    static const TabelaFormy& Tabela();
    // The rows of the reference panels, laid out on PanelU and PanelTR.
    static const TabelaFormy& TabelaPaneluU();
    static const TabelaFormy& TabelaPaneluTR();
    static const std::vector<orvik_f::RozmiarSiatki>& Siatki();

    // The walls list and the openings list of one wall, rebuilt from the model.
    void PokazSciany();
    void PokazOtwory(int sciana);
    // Adds the name to the wall types offered, unless one differing at most in case is there.
    void DodajTypSciany(const std::string& nazwa);
    // The same for each name in turn: the names of a whole file at once.
    void DodajTypyScian(const std::vector<std::string>& nazwy);
    // The selected rows of the walls and openings lists, and whether they hold a wall and one of
    // its openings.
    int WybranaSciana() const;
    int WybranyOtwor() const;
    bool ScianaWybrana() const;
    bool OtworWybrany() const;
    // Empties every field, list and result and shows the first result tab.
    void WyczyscOkno();

private:
    void UtworzMenu();
    void PodlaczZdarzenia();

    void FormActivate();
    void BitBtn1Click();
    void BitBtn2Click();
    void StringGrid1Click();
    void StringGrid1DblClick();
    void BitBtn3Click();
    void BitBtn4Click();
    void StringGrid2DblClick();
    void Edit8Enter();
    void StringGrid6Click();
    void UkryjPanelTypow();
    void Oblicz1Click();
    // Computes the results afresh and shows them, as "Oblicz" does.
    TWynikiPowierzchni PokazWyniki();
    void Prze1Click();
    void Nowy1Click();
    void Otwrz1Click();
    // Asks for a file and saves the calculation in it; true when it is saved.
    bool Zapisz1Click();
    void Koniec1Click();
    void Ustawieniadrukarki1Click();
    void Wyniki1Click();
    void Pomoc2Click();
    void Oprogramie1Click();

    void PokazTypyOtworow();

    std::unique_ptr<PolaOkna> polaGlownegoOkna_;
};

// The index of the text among the orientations, -1 when it is none of them.
int IndeksOrientacji(const std::string& tekst);

// Writes the table into the grid, emptying what it does not fill; the grid grows to hold it.
void WypelnijSiatke(TStringGrid& siatka, const TTabela& tabela);
void WyczyscSiatke(TStringGrid& siatka);

extern TForm29* Form29;

} // namespace orvik
