#pragma once
// The U-value calculator of layered partitions: the layer list, the partition kind with its
// surface and ground resistances, the corrections, "OBLICZ U", the formal data, the project files
// and the sending of the result into the main window.
#include "auxiliary/ProjektU.h"
#include "auxiliary/TablicaCisnien.h"
#include "auxiliary/WspolczynnikU.h"
#include "calc/PolaOkna.h"
#include "calc/WierszePrzegrod.h"
#include "platform/ui/Formularz.h"

#include <array>
#include <filesystem>
#include <functional>
#include <optional>

namespace orvik {

namespace velu2 {
ORVIK_KONTROLKA(Strony, PageControl1);
ORVIK_KONTROLKA(Strona, TabSheet1);
ORVIK_KONTROLKA(Strona, TabSheet2);
ORVIK_KONTROLKA(Strona, TabSheet3);
ORVIK_KONTROLKA(Strona, TabSheet4);
// "Przegroda termiczna"
ORVIK_KONTROLKA(Siatka, SG1);
ORVIK_KONTROLKA(Siatka, SG2);
ORVIK_KONTROLKA(Lista, ComboBox2);
ORVIK_KONTROLKA(Etykieta, Label37);
ORVIK_KONTROLKA(Panel, Panel9);
ORVIK_KONTROLKA(Edycja, Edit10);
ORVIK_KONTROLKA(Edycja, Edit11);
ORVIK_KONTROLKA(Panel, Panel10);
ORVIK_KONTROLKA(Edycja, Edit12);
ORVIK_KONTROLKA(Edycja, Edit8);
ORVIK_KONTROLKA(Edycja, Edit9);
ORVIK_KONTROLKA(Opcje, RG2);
ORVIK_KONTROLKA(Edycja, Edit6);
ORVIK_KONTROLKA(Edycja, Edit7);
ORVIK_KONTROLKA(Przycisk, BitBtn4);
ORVIK_KONTROLKA(Etykieta, Label30);
ORVIK_KONTROLKA(Etykieta, Label33);
// "Mostki cieplne"
ORVIK_KONTROLKA(PoleWyboru, CheckBox1);
ORVIK_KONTROLKA(Edycja, Edit1);
ORVIK_KONTROLKA(Lista, ComboBox1);
ORVIK_KONTROLKA(PoleWyboru, CheckBox3);
ORVIK_KONTROLKA(Edycja, Edit2);
ORVIK_KONTROLKA(Lista, ComboBoxAlfa);
ORVIK_KONTROLKA(Edycja, Edit3);
ORVIK_KONTROLKA(Edycja, Edit4);
ORVIK_KONTROLKA(PoleWyboru, CheckBox2);
ORVIK_KONTROLKA(Edycja, Edit5);
ORVIK_KONTROLKA(PoleWyboru, CheckBox5);
ORVIK_KONTROLKA(Edycja, Edit14);
ORVIK_KONTROLKA(Edycja, Edit15);
ORVIK_KONTROLKA(Edycja, Edit16);
ORVIK_KONTROLKA(Edycja, Edit19);
ORVIK_KONTROLKA(Edycja, Edit17);
ORVIK_KONTROLKA(Edycja, Edit18);
// "Mostki liniowe"
ORVIK_KONTROLKA(Opcje, RadioGroup1);
ORVIK_KONTROLKA(PoleWyboru, CheckBox4);
ORVIK_KONTROLKA(Edycja, Edit13);
ORVIK_KONTROLKA(Przycisk, BitBtn8);
ORVIK_KONTROLKA(PoleWyboru, CheckBox6);
ORVIK_KONTROLKA(Lista, ComboBox4);
ORVIK_KONTROLKA(Lista, ComboBox5);
ORVIK_KONTROLKA(Lista, ComboBox6);
ORVIK_KONTROLKA(Edycja, Edit20);
ORVIK_KONTROLKA(PoleWyboru, CheckBox7);
ORVIK_KONTROLKA(Lista, ComboBox3);
ORVIK_KONTROLKA(Etykieta, Label90);
ORVIK_KONTROLKA(Lista, ComboBox7);
ORVIK_KONTROLKA(Edycja, Edit21);
ORVIK_KONTROLKA(PoleWyboru, CheckBox8);
ORVIK_KONTROLKA(Lista, ComboBox8);
ORVIK_KONTROLKA(Edycja, Edit22);
// The layer commands and the code table
ORVIK_KONTROLKA(Panel, Panel4);
ORVIK_KONTROLKA(Przycisk, Button1);
ORVIK_KONTROLKA(Panel, Panel8);
ORVIK_KONTROLKA(Przycisk, BitBtn5);
ORVIK_KONTROLKA(Przycisk, BitBtn2);
ORVIK_KONTROLKA(Przycisk, BitBtn3);
ORVIK_KONTROLKA(Przycisk, BitBtn9);
ORVIK_KONTROLKA(Przycisk, BitBtn6);
ORVIK_KONTROLKA(Przycisk, BitBtn7);
ORVIK_KONTROLKA(Przycisk, BitBtn1);
// "Dane formalne"
ORVIK_KONTROLKA(Strony, PageControl2);
ORVIK_KONTROLKA(Strona, TabSheet5);
ORVIK_KONTROLKA(Strona, TabSheet6);
ORVIK_KONTROLKA(Edycja, EditNazwaPrzegrodyZwyklej);
ORVIK_KONTROLKA(Ramka, GroupBox4);
ORVIK_KONTROLKA(PoleWyboru, CheckBoxPrzegrodaTypowa);
ORVIK_KONTROLKA(Lista, ComboBoxDostawcaPrzegrody);
ORVIK_KONTROLKA(Lista, ComboBoxRodzajPrzegrody);
ORVIK_KONTROLKA(Edycja, EditNazwaPrzegrody);
ORVIK_KONTROLKA(Edycja, EditKodPrzegrody);
ORVIK_KONTROLKA(Obraz, ImageSchemat);
ORVIK_KONTROLKA(Przycisk, BitBtn10);
ORVIK_KONTROLKA(Edycja, EditNazwaInwestora);
ORVIK_KONTROLKA(Edycja, EditUlicaInwestora);
ORVIK_KONTROLKA(Edycja, EditMiejscowoscInwestora);
ORVIK_KONTROLKA(Edycja, EditFirmaProjektanta);
ORVIK_KONTROLKA(Edycja, EditUlicaProjektanta);
ORVIK_KONTROLKA(Edycja, EditMiejscowoscProjektanta);
ORVIK_KONTROLKA(Edycja, EditImieProjektanta);
ORVIK_KONTROLKA(Edycja, EditUprawnieniaProjektanta);
ORVIK_KONTROLKA(Edycja, EditTypObiektu);
ORVIK_KONTROLKA(Edycja, EditUlicaObiektu);
ORVIK_KONTROLKA(Edycja, EditMiejscowoscObiektu);
ORVIK_KONTROLKA(Edycja, EditTytulProjektu);
ORVIK_KONTROLKA(Edycja, EditWeryfikator);
ORVIK_KONTROLKA(Edycja, EditUprawnieniaWeryfikatora);
ORVIK_KONTROLKA(Data, MaskEditData);
ORVIK_KONTROLKA(Edycja, EditNumerRysunku);
ORVIK_KONTROLKA(Przycisk, BitBtnWstawInwestora);
ORVIK_KONTROLKA(Przycisk, BitBtnWstawProjektanta);
ORVIK_KONTROLKA(Przycisk, BitBtnWstawObiekt);
ORVIK_KONTROLKA(Przycisk, BitBtnWstawPozostale);
ORVIK_KONTROLKA(Przycisk, BitBtnWstawWeryfikatora);
} // namespace velu2

// The code the main window's "Oblicz U" of a partition row sets: walls 1..8, roofs 9, 91..93,
// basement ceilings 10, 101, separating walls 11, 121, floor zones 12, 13, basement walls 14,
// 141, 142, the passage ceiling 15; 0 for a row without the button.
int KodPrzegrodyU(const WierszPrzegrody& wiersz);
// The U field "PRZEŚLIJ U" fills for a code; nothing for a code of no partition.
const char* PoleUPrzegrody(int kod);

// What the calculator reaches of the main window while it is open.
struct OknoGlowneU {
    PolaOkna* pola = nullptr;  // the building and formal data, the U fields
    PolaOkna* firma = nullptr; // the company data (Edit4 name, Edit2 street, Edit1 town); none: empty
    std::function<int()> kodPrzegrodyU;
    std::function<void()> kalkulator;
    std::function<void()> wydruk; // shows the U-value printout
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
    // reported and the table keeps what it held.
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
    std::string TekstGlownego(const char* pole) const;

    void BitBtn4Click();
    void RG2Click();
    void ComboBox2Change();
    void Edit10Change();
    void Edit12Change();
    void ComboBox3Change();
    void ComboBox4Change();
    void ComboBox8Change();
    void UstawMostkiUproszczone();
    void PodlaczPolaWyboru();

    DaneU DaneObliczenia() const;
    void ZapiszWarstwy(const std::vector<WarstwaU>& warstwy);
    void PokazBlad(const BladDanychU& blad);
    void PokazWynik(const WynikU& wynik);

    TablicaCisnien tablicaCisnien_{};
    OknoGlowneU oknoGlowne_;
    std::optional<TemperaturyU> temperaturyOtwarcia_;
};

extern TForm2* Form2;

} // namespace orvik
