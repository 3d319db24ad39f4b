#pragma once
// The U-value calculator of layered partitions: the layer list, the partition kind with its
// surface and ground resistances, the corrections, "OBLICZ U", the formal data, the project files
// and the sending of the result into the main window.
#include "auxiliary/dane/NazwyVelu2.h"
#include "auxiliary/dane/ProjektU.h"
#include "auxiliary/dane/TablicaCisnien.h"
#include "auxiliary/dane/WspolczynnikU.h"
#include "calc/PolaOkna.h"
#include "calc/WierszePrzegrod.h"
#include "platform/ui/Formularz.h"

#include <array>
#include <filesystem>
#include <functional>
#include <optional>

namespace orvik {

// The code the main window's "Oblicz U" of a partition row sets: walls 1..8, roofs 9, 91..93,
// basement ceilings 10, 101, separating walls 11, 121, floor zones 12, 13, basement walls 14,
// 141, 142, the passage ceiling 15; 0 for a row without the button.
int KodPrzegrodyU(const WierszPrzegrody& wiersz);
// The U field "PRZEŚLIJ U" fills for a code; nothing for a code of no partition.
std::optional<NazwaEdycji> PoleUPrzegrody(int kod);

// The company data the designer's copy takes.
struct FirmaProjektanta {
    std::string nazwa, ulica, miejscowosc;
};

// What the calculator reaches of the main window while it is open. An opener names only what it
// has; every member has its initializer, so the rest are empty without a warning.
struct OknoGlowneU {
    PolaOkna* pola = nullptr; // the building and formal data, the U fields
    std::function<FirmaProjektanta()> firma{}; // none: empty
    std::function<int()> kodPrzegrodyU{};
    std::function<void()> kalkulator{};
    std::function<void()> wydruk{}; // shows the U-value printout
};

// The design temperatures an opener passes; they stay through every reset of that opening.
struct TemperaturyU {
    std::string tw, te;
};

// What the material-groups window does with the layer it delivers: 0 appends it, 1 replaces the
// layer selected in SG1.
extern int zamianaWarstwy;

class TForm2 : public TForm {
public:
    TForm2();

    static const TabelaFormy& Tabela();

    // The layers entered in SG1 (0..13); only the layer windows change it.
    int liczbaWarstw = 0;

    // Loads the pressure table from "cis.dta" in the program's directory; a missing file is
    // reported and the table keeps what it held. A damaged one is reported too, and until a sound
    // one is loaded "OBLICZ U" gives no condensation verdict.
    void WczytajTabliceCisnien();

    void PolaczOknoGlowne(OknoGlowneU okno) { oknoGlowne_ = std::move(okno); }
    // Before showing: the temperatures passed (none: the main window's) and whether "PRZEŚLIJ U"
    // is offered.
    void UstawOtwarcie(std::optional<TemperaturyU> temperatury, bool przeslanie);

    // The reset every opening and "Nowy" run.
    void FormActivate();
    // Reads a project or typical-partition file into the window: the whole record first; a file
    // that is not one leaves the window as it was and says so. True when it was read.
    bool WczytajProjektU(const std::filesystem::path& plik);
    // Asks for a file and writes the window into it; true when the file is in place.
    bool ZapiszProjektU();
    // The window's state as a record and back.
    TProjektU Projekt() const;
    void UstawProjekt(const TProjektU& projekt);

    TMainMenu* MainMenu1;
    TMenuItem* Projekty1;
    TMenuItem* Nowy1;
    TMenuItem* Otwrz1;
    TMenuItem* Zapisz1;
    TMenuItem* Koniec1;
    TMenuItem* Wydruki1;
    TMenuItem* Ustawienia1;
    TMenuItem* Drukuj2;
    TMenuItem* Pomoc1;
    TMenuItem* Pomoc2;
    TMenuItem* f1;
    TMenuItem* PRZEGRODYTYPOWE1;
    TMenuItem* KALKULATOR1;
    TStatusBar* StatusBar1;

private:
    void UtworzMenu();
    void PodlaczWarstwy();
    void PodlaczDaneFormalne();
    void PokazMaterialy(int zamiana);
    void BitBtn2Click();
    void BitBtn9Click();
    void BitBtn3Click();
    void PrzesunWarstwe(int przesuniecie);
    void BitBtn1Click();
    void BitBtn10Click();
    void Nowy1Click();
    void Otwrz1Click();
    void WczytajSchemat();
    std::string TekstGlownego(NazwaPola pole) const;

    void BitBtn4Click();
    void RG2Click();
    void ComboBox2Change();
    void Edit10Change();
    void Edit12Change();
    void ComboBox3Change();
    void ComboBox4Change();
    void ComboBox8Change();
    void UstawMostkiUproszczone();
    // The computed bridge addition can be ticked only with its value there.
    void UstawWartoscObliczeniowa();
    void PodlaczPolaWyboru();

    DaneU DaneObliczenia() const;
    void ZapiszWarstwy(const std::vector<WarstwaU>& warstwy);
    void PokazBlad(const BladDanychU& blad);
    // "Uk" as after the reset, the condensation line hidden: nothing computed that is current.
    void UsunWynik();
    void PokazWynik(const WynikU& wynik);
    // The result and condensation line of a project read from a file.
    void PokazZapisanaOcene(const TProjektU& projekt);
    // Uk and the condensation line: the warning or the all-clear's empty line; without a verdict
    // the line says why there is none, or is hidden.
    void PokazUk(const std::string& uk, std::optional<bool> kondensacja, const std::string& bezOceny = {});

    TablicaCisnien tablicaCisnien_{};
    // Whether the table holds a whole sound file: zeros or a damaged file give no verdict.
    bool tablicaCisnienCala_ = false;
    OknoGlowneU oknoGlowne_;
    std::optional<TemperaturyU> temperaturyOtwarcia_;
};

extern TForm2* Form2;

} // namespace orvik
