#pragma once
// A small demonstration window and its dialog, written as the program's windows are, for the
// end-to-end test of orvik-script. Not part of the program.
#include "platform/ui/Ui.h"

namespace orvik::demo {

class TDialog : public TForm {
public:
    TDialog();

    TEdit* EditU;
    TButton* ButtonOK;
    TButton* ButtonAnuluj;
};

class TDemo : public TForm {
public:
    TDemo();

    TMainMenu* MainMenu1;
    TMenuItem* Projekty1;
    TMenuItem* Nowy1;
    TMenuItem* Otworz1;
    TMenuItem* Nazwa1;
    TMenuItem* Metoda1;
    TMenuItem* Uproszczona;
    TMenuItem* Dokladna;
    TMenuItem* Spacer1;
    TMenuItem* Oblicz1;
    TStatusBar* StatusBar1;
    TPanel* PanelLista;
    TSplitter* Splitter1;
    TPageControl* PageControl1;
    TTabSheet* TabSheetDane;
    TTabSheet* TabSheetWyniki;
    TEdit* EditArea1;
    TEdit* EditArea2;
    TEdit* EditTotal;
    TEdit* EditOpis;
    TEdit* EditNazwa;
    TEdit* EditU;
    TMaskEdit* MaskEdit1;
    TComboBox* ComboStacja;
    TLabel* LabelStacja;
    TComboBox* ComboPaliwo;
    TEdit* EditWartosc;
    TCheckBox* CheckBoxZmienna;
    TEdit* EditKoszt;
    TRadioGroup* RadioGroupSposob;
    TGroupBox* GroupBoxC;
    TGroupBox* GroupBoxK;
    TStringGrid* StringGridStacja;
    TLabel* LabelDni;
    TStringGrid* StringGridWyniki;
    TLabel* LabelWybrany;
    TImage* ImageIkona;
    TButton* ButtonDialog;
    TButton* ButtonBlad;
    TLabel* LabelWynik;
    TLabel* LabelStan;
    TLabel* LabelAktywacje;

private:
    void EditAreaChange();
    void StringGridStacjaExit();
    void ObliczClick();
    void ButtonDialogClick();
    void Nowy1Click();
    void Otworz1Click();
    void Nazwa1Click();

    int activations_ = 0;
};

// The windows of the demonstration, the main one first.
extern TDemo* Demo;
extern TDialog* Dialog;

} // namespace orvik::demo
