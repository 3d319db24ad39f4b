#pragma once
// The optimisation input window: which partitions are to be improved, with the insulation, prices
// and replacement variants the optimisation needs, and the criterion (SPBT or NPV). Its command
// checks the ticked pages and gathers them into the input records the optimisation reads.
#include "calc/PolaOkna.h"
#include "calc/PrzegrodyDoOptymalizacji.h"
#include "calc/NazwyOknaOptymalizacji.h"
#include "optim/obliczenia/ParametryOptymalizacji.h"
#include "optim/obliczenia/SprawdzParametrow.h"
#include "platform/ui/Formularz.h"
#include "project/KatalogMaterialow.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace orvik {

// What the window uses of the main window while it is shown: the main window hands it over for
// the showing (SekwencjaObliczen::PokazOptymalizacje).
struct OknoGlowneOptymalizacji {
    // The partitions' descriptions, orientations and U fields, the design temperatures and the
    // work mode's menu item "Tylkooptymalizacja1".
    PolaOkna* pola = nullptr;
    // The visibility of the result tab "Optymalizacja przegród".
    std::function<void(bool)> pokazZakladkeWynikow;
    // The main window's KALKULATOR command.
    std::function<void()> kalkulator;
    // The about window, shown modally (it lives in the auxiliary windows, above this library).
    std::function<void()> oProgramie;
};

class TForm5 : public TForm {
public:
    TForm5();

    // The window's controls as a table (pages, groups, grids): every slot's page from the slot table.
    static const TabelaFormy& Tabela();

    void PolaczOknoGlowne(OknoGlowneOptymalizacji okno) { oknoGlowne_ = std::move(okno); }

    TMainMenu* MainMenu1;
    TMenuItem* Wyb;
    TMenuItem* SPBT1;
    TMenuItem* NPV1;
    TMenuItem* Pomoc1;
    TMenuItem* Pomoc2;
    TMenuItem* OProgramie1;
    TMenuItem* KALKULATOR1;
    TMenuItem* PRZEPROWADOPTYMALIZACJ1;
    TStatusBar* StatusBar1;

    // The optimisation input records, filled by the command, read by the optimisation. Opaque
    // records by the slot's record number, window records by row − 1.
    std::array<TParametryDociepleniaSPBT, 19> parametrySPBT{};
    std::array<TParametryWymianyOkna, 32> parametryOkien{};
    TParametryEkonomiczne parametryEkonomiczne{};
    std::array<TParametryDociepleniaNPV, 19> parametryNPV{};

    // Every activation rebuilds page visibility, captions, material lists and U labels.
    void FormActivate();
    // The kind tabs and leaf pages of the partitions that hold data in the snapshot.
    void PokazZakladkiPrzegrod();

    // A slot's "OPTYMALIZACJA" box: its page's controls follow the tick.
    void PoleOptymalizacjiClick(const TPrzegrodaDoOptymalizacji& slot);

    // The criterion; each acts only when the other one is chosen.
    void SPBT1Click();
    void NPV1Click();
    void UstawGrupyKryterium(bool grupySPBT, bool grupyNPV);

    // A new project's window: every slot unticked (its page disabled through its handler), the
    // parameter grids, material combos and fields as the window starts. The criterion is the
    // caller's to set.
    void Wyczysc();

    // "PRZEPROWADŹ OPTYMALIZACJĘ": check, gather, show the result tab, close with mrOk.
    void PRZEPROWADOPTYMALIZACJ1Click();
    void Pomoc2Click();
    void OProgramie1Click();
    void KALKULATOR1Click();

    // The checks of the ticked slots (false after the message, on the failing slot's page) and
    // the gathering of their records.
    bool SprawdzParametrySPBT();
    bool SprawdzParametryNPV();
    void ZbierzParametrySPBT();
    void ZbierzParametryNPV();

    // The insulation-material catalogue behind the 19 material combos.
    void ImportujMaterialy();
    void WczytajListeMaterialow();
    void WstawWspolczynnikMaterialu(TEdit& lambda, TComboBox& material);
    void UsunMaterial(TComboBox& material, TEdit& lambda);
    void DodajMaterial(const TPrzegrodaDoOptymalizacji& slot);
    // The catalogue entry a combo's choice stands for.
    const PozycjaMaterialu& WybranyMaterial(const TComboBox& material) const;

    // "Wstaw parametry standardowe" of an opaque slot; the window preset.
    void WstawParametryStandardowe(const TPrzegrodaDoOptymalizacji& slot);
    void WstawParametryOkna(TEdit& a0, TEdit& l0, TStringGrid& siatkaU, TStringGrid& siatkaA, TStringGrid& cennik,
                            TEdit& tw, TEdit& tz);

    // The texts of a slot's page, as the checks and the gathering read them.
    TekstyPrzegrody TekstyPrzegrodyStrony(const TPrzegrodaDoOptymalizacji& slot) const;
    TekstyOkna TekstyOknaStrony(const TPrzegrodaDoOptymalizacji& slot) const;

    // A control of a slot's page by the name the slot table gives it.
    TEdit* Pole(NazwaEdycji nazwa) const { return Kontrolka(*this, nazwa); }
    TComboBox* Lista(NazwaListy nazwa) const { return Kontrolka(*this, nazwa); }
    TStringGrid* Siatka(NazwaSiatki nazwa) const { return Kontrolka(*this, nazwa); }
    TCheckBox* PoleWyboru(NazwaPolaWyboru nazwa) const { return Kontrolka(*this, nazwa); }
    TTabSheet* Strona(NazwaStrony nazwa) const { return Kontrolka(*this, nazwa); }

private:
    void UtworzMenu();
    void UstawKryterium(bool npv);
    void PodlaczZdarzenia();
    void FormCreate();
    // The main window's text of a field; "" while no main window is connected.
    std::string TekstOknaGlownego(NazwaPola kontrolka) const;
    // Reports a failing slot, by the field that failed, and shows its page.
    void ZglosBlad(const TPrzegrodaDoOptymalizacji& slot, PoleParametrow pole);
    // The ticked slots of a criterion: checked (the first failure reported) or gathered.
    bool SprawdzZaznaczone(bool npv);
    void ZbierzZaznaczone(bool npv);
    // After the catalogue was found changed under the lists: the lists read again, the user told.
    void ListaMaterialowNieaktualna(const std::string& dopisek);

    OknoGlowneOptymalizacji oknoGlowne_;
    // The entries of the material combos with their record numbers: damaged records are not listed.
    std::vector<PozycjaMaterialu> pozycjeMaterialow_;
    bool uszkodzenieKataloguZgloszone_ = false;
};

extern TForm5* Form5;

// The insulation-material catalogue, set when the window is created.
extern std::string sciezkaKataloguMaterialow;

} // namespace orvik
