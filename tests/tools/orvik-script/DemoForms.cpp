#include "DemoForms.h"

#include "platform/base/Errors.h"
#include "platform/base/Numbers.h"
#include "platform/services/ProgramInfo.h"
#include "platform/services/Services.h"
#include "tools/orvik-script/ScriptWindows.h"

namespace orvik::demo {

TDemo* Demo = nullptr;
TDialog* Dialog = nullptr;

TDialog::TDialog() : TForm("Dialog")
{
    SetCaption("ORVIK - okno");
    SetBorderStyle(bsDialog);
    SetPosition(poOwnerFormCenter);
    SetClientSize(240, 90);
    EditU = new TEdit(this, "EditU");
    EditU->SetBounds(10, 10, 100, 21);
    ButtonOK = new TButton(this, "ButtonOK");
    ButtonOK->SetCaption("&OK");
    ButtonOK->SetBounds(10, 50, 75, 25);
    ButtonOK->SetModalResult(mrOk);
    ButtonAnuluj = new TButton(this, "ButtonAnuluj");
    ButtonAnuluj->SetCaption("&Anuluj");
    ButtonAnuluj->SetBounds(100, 50, 75, 25);
    ButtonAnuluj->SetModalResult(mrCancel);
    OnCloseQuery = [this](bool& canClose) {
        if (ModalResult() != mrOk || !EditU->Text().empty()) return;
        ShowMessage(" - Błędne dane", "Proszę wypełnij pole U.", MsgIcon::Warning);
        canClose = false;
    };
}

TDemo::TDemo() : TForm("Demo")
{
    SetCaption(nazwaProgramu);
    SetBorderStyle(bsSingle);
    SetPosition(poScreenCenter);
    SetClientSize(640, 420);

    MainMenu1 = new TMainMenu(this, "MainMenu1");
    Projekty1 = new TMenuItem(MainMenu1, "Projekty1", "Projekty");
    Nowy1 = new TMenuItem(Projekty1, "Nowy1", "Nowy");
    Nowy1->OnClick = [this] { Nowy1Click(); };
    Otworz1 = new TMenuItem(Projekty1, "Otworz1", "Otwórz");
    Otworz1->OnClick = [this] { Otworz1Click(); };
    Nazwa1 = new TMenuItem(Projekty1, "Nazwa1", "Nazwa projektu");
    Nazwa1->OnClick = [this] { Nazwa1Click(); };
    Metoda1 = new TMenuItem(MainMenu1, "Metoda1", "Metoda obliczeniowa");
    Uproszczona = new TMenuItem(Metoda1, "Uproszczona", "Uproszczona");
    Dokladna = new TMenuItem(Metoda1, "Dokladna", "Dokładna");
    for (TMenuItem* item : {Uproszczona, Dokladna}) item->SetRadioItem(true);
    Uproszczona->SetChecked(true);
    Uproszczona->OnClick = [this] {
        if (Dokladna->Checked()) Uproszczona->SetChecked(true);
    };
    Dokladna->OnClick = [this] {
        if (Uproszczona->Checked()) Dokladna->SetChecked(true);
    };
    Spacer1 = new TMenuItem(MainMenu1, "", "");
    Oblicz1 = new TMenuItem(MainMenu1, "Oblicz1", "OBLICZ");
    Oblicz1->SetDefault(true);
    Oblicz1->OnClick = [this] { ObliczClick(); };

    StatusBar1 = new TStatusBar(this, "StatusBar1");
    StatusBar1->SetAutoHint(true);
    PanelLista = new TPanel(this, "PanelLista");
    PanelLista->SetBounds(0, 0, 120, 100);
    PanelLista->SetAlign(alLeft);
    Splitter1 = new TSplitter(this, "Splitter1");
    PageControl1 = new TPageControl(this, "PageControl1");
    PageControl1->SetAlign(alClient);
    TabSheetDane = new TTabSheet(PageControl1, "TabSheetDane");
    TabSheetDane->SetCaption("Dane do obliczeń");
    TabSheetWyniki = new TTabSheet(PageControl1, "TabSheetWyniki");
    TabSheetWyniki->SetCaption("Wyniki");
    TabSheetWyniki->SetTabVisible(false);

    EditArea1 = new TEdit(TabSheetDane, "EditArea1");
    EditArea1->SetBounds(10, 10, 80, 21);
    EditArea2 = new TEdit(TabSheetDane, "EditArea2");
    EditArea2->SetBounds(100, 10, 80, 21);
    EditTotal = new TEdit(TabSheetDane, "EditTotal");
    EditTotal->SetBounds(190, 10, 80, 21);
    EditTotal->SetReadOnly(true);
    EditTotal->SetText("0");
    for (TEdit* area : {EditArea1, EditArea2}) area->OnChange = [this] { EditAreaChange(); };

    EditOpis = new TEdit(TabSheetDane, "EditOpis");
    EditOpis->SetBounds(280, 10, 80, 21);
    EditOpis->SetMaxLength(10);
    EditOpis->SetText("1");
    EditOpis->SetHint("max 10 znaków|Opis może składać się z maksymalnie 10 znaków");
    EditOpis->OnExit = [this] {
        if (EditOpis->Text().find_first_not_of(' ') == std::string::npos) EditOpis->SetText("1");
    };
    EditNazwa = new TEdit(TabSheetDane, "EditNazwa");
    EditNazwa->SetBounds(370, 10, 120, 21);
    EditU = new TEdit(TabSheetDane, "EditU");
    EditU->SetBounds(500, 10, 60, 21);

    MaskEdit1 = new TMaskEdit(TabSheetDane, "MaskEdit1");
    MaskEdit1->SetBounds(10, 40, 80, 21);
    MaskEdit1->SetEditMask("!99/99/00;1;_");

    ComboStacja = new TComboBox(TabSheetDane, "ComboStacja");
    ComboStacja->SetBounds(100, 40, 140, 21);
    ComboStacja->SetSorted(true);
    for (const char* station : {"Kraków", "Białystok", "Łódź", "Chojnice"}) ComboStacja->Items().Add(station);
    LabelStacja = new TLabel(TabSheetDane, "LabelStacja");
    LabelStacja->SetBounds(250, 44, 200, 15);
    LabelStacja->SetCaption("");
    ComboStacja->OnChange = [this] {
        const int index = ComboStacja->ItemIndex();
        LabelStacja->SetCaption(index >= 0 ? "stacja nr " + std::to_string(index) : "stacja spoza listy");
    };

    ComboPaliwo = new TComboBox(TabSheetDane, "ComboPaliwo");
    ComboPaliwo->SetBounds(10, 70, 140, 21);
    ComboPaliwo->SetStyle(csDropDownList);
    ComboPaliwo->Items().Assign({"gaz", "koks", "biomasa"});
    EditWartosc = new TEdit(TabSheetDane, "EditWartosc");
    EditWartosc->SetBounds(160, 70, 60, 21);
    ComboPaliwo->OnChange = [this] {
        static const char* const values[] = {"0,036", "28", "15"};
        if (ComboPaliwo->ItemIndex() >= 0) EditWartosc->SetText(values[ComboPaliwo->ItemIndex()]);
    };

    CheckBoxZmienna = new TCheckBox(TabSheetDane, "CheckBoxZmienna");
    CheckBoxZmienna->SetBounds(10, 100, 97, 17);
    CheckBoxZmienna->SetCaption("zmienna");
    EditKoszt = new TEdit(TabSheetDane, "EditKoszt");
    EditKoszt->SetBounds(120, 98, 60, 21);
    EditKoszt->SetEnabled(false);
    CheckBoxZmienna->OnClick = [this] { EditKoszt->SetEnabled(CheckBoxZmienna->Checked()); };

    RadioGroupSposob = new TRadioGroup(TabSheetDane, "RadioGroupSposob");
    RadioGroupSposob->SetBounds(10, 130, 180, 70);
    RadioGroupSposob->SetCaption("Sposób ogrzewania budynku");
    RadioGroupSposob->Items().Assign({"ciepłownia", "lokalna kotłownia"});
    RadioGroupSposob->SetItemIndex(0);
    GroupBoxC = new TGroupBox(TabSheetDane, "GroupBoxC");
    GroupBoxC->SetBounds(200, 130, 180, 70);
    GroupBoxC->SetCaption("Koszty produkcji ciepła - ciepłownia");
    GroupBoxK = new TGroupBox(TabSheetDane, "GroupBoxK");
    GroupBoxK->SetBounds(200, 130, 180, 70);
    GroupBoxK->SetCaption("Koszty produkcji ciepła - lokalna kotłownia");
    GroupBoxK->SetVisible(false);
    RadioGroupSposob->OnClick = [this] {
        const bool district = RadioGroupSposob->ItemIndex() == 0;
        GroupBoxC->SetVisible(district);
        GroupBoxK->SetVisible(!district);
    };

    StringGridStacja = new TStringGrid(TabSheetDane, "StringGridStacja");
    StringGridStacja->SetBounds(10, 210, 600, 56);
    StringGridStacja->SetColCount(12);
    StringGridStacja->SetRowCount(2);
    StringGridStacja->SetFixedCols(0);
    StringGridStacja->SetFixedRows(0);
    StringGridStacja->SetDefaultColWidth(48);
    StringGridStacja->SetEditing(true);
    StringGridStacja->OnExit = [this] { StringGridStacjaExit(); };
    LabelDni = new TLabel(TabSheetDane, "LabelDni");
    LabelDni->SetBounds(10, 270, 200, 15);
    LabelDni->SetCaption("");

    // Results chosen a whole row at a time; a double click takes the row, a click on the icon
    // shows the picture.
    StringGridWyniki = new TStringGrid(TabSheetDane, "StringGridWyniki");
    StringGridWyniki->SetBounds(300, 270, 200, 60);
    StringGridWyniki->SetColCount(2);
    StringGridWyniki->SetRowCount(3);
    StringGridWyniki->SetFixedCols(0);
    StringGridWyniki->SetFixedRows(1);
    StringGridWyniki->SetRowSelect(true);
    StringGridWyniki->SetCells(0, 0, "Nazwa");
    StringGridWyniki->SetCells(0, 1, "beton");
    StringGridWyniki->SetCells(0, 2, "cegła");
    LabelWybrany = new TLabel(TabSheetDane, "LabelWybrany");
    LabelWybrany->SetBounds(510, 270, 120, 15);
    LabelWybrany->SetCaption("");
    StringGridWyniki->OnClick = [this] { LabelWybrany->SetCaption("wiersz " + std::to_string(StringGridWyniki->Row())); };
    StringGridWyniki->OnDblClick = [this] { LabelWybrany->SetCaption(StringGridWyniki->Cells(0, StringGridWyniki->Row())); };
    ImageIkona = new TImage(TabSheetDane, "ImageIkona");
    ImageIkona->SetBounds(560, 300, 40, 40);
    ImageIkona->SetStretch(true);
    ImageIkona->OnClick = [this] { ImageIkona->LoadFromFile(ORVIK_DEMO_PICTURE); };

    ButtonDialog = new TButton(TabSheetDane, "ButtonDialog");
    ButtonDialog->SetBounds(10, 300, 120, 25);
    ButtonDialog->SetCaption("Oblicz &U");
    ButtonDialog->OnClick = [this] { ButtonDialogClick(); };
    ButtonBlad = new TButton(TabSheetDane, "ButtonBlad");
    ButtonBlad->SetBounds(140, 300, 120, 25);
    ButtonBlad->SetCaption("Dziel przez zero");
    ButtonBlad->OnClick = [] { throw EZeroDivide(); };
    LabelStan = new TLabel(TabSheetDane, "LabelStan");
    LabelStan->SetBounds(270, 304, 100, 15);
    LabelStan->SetCaption("");
    LabelAktywacje = new TLabel(TabSheetDane, "LabelAktywacje");
    LabelAktywacje->SetBounds(380, 304, 100, 15);
    LabelAktywacje->SetCaption("0");

    LabelWynik = new TLabel(TabSheetWyniki, "LabelWynik");
    LabelWynik->SetBounds(10, 10, 300, 15);
    LabelWynik->SetCaption("");

    OnActivate = [this] { LabelAktywacje->SetCaption(std::to_string(++activations_)); };
}

void TDemo::EditAreaChange()
{
    float sum = 0;
    for (const TEdit* area : {EditArea1, EditArea2}) {
        if (area->Text().empty()) continue;
        double value = 0;
        if (!TryStrToFloat(area->Text(), value)) {
            EditTotal->SetText("błąd");
            ShowMessage(" - Błąd", "Podałeś błędną wartość pola powierzchni!", MsgIcon::Warning);
            return;
        }
        sum += Single(value);
    }
    EditTotal->SetText(FormatFloat("0.00", sum));
}

void TDemo::StringGridStacjaExit()
{
    std::int32_t days = 0;
    for (int month = 0; month < 12; ++month) {
        std::int32_t value = 0;
        if (TryStrToInt(StringGridStacja->Cells(month, 1), value)) days += value;
    }
    LabelDni->SetCaption("dni ogrzewania: " + std::to_string(days));
}

void TDemo::ObliczClick()
{
    // Reads the grid as it is, also while a cell is being edited.
    double sum = 0;
    for (int month = 0; month < 12; ++month) {
        const std::string cell = StringGridStacja->Cells(month, 0);
        if (!cell.empty()) sum += StrToFloat(cell);
    }
    LabelWynik->SetCaption("suma te = " + FormatFloat("0.0", sum));
    TabSheetWyniki->SetTabVisible(true);
    PageControl1->SetActivePage(TabSheetWyniki);
}

void TDemo::ButtonDialogClick()
{
    Dialog->EditU->SetText("");
    if (Dialog->ShowModal() == mrOk) EditU->SetText(Dialog->EditU->Text());
}

void TDemo::Nowy1Click()
{
    switch (ShowMessage(" - Zapis projektu", "Czy chcesz zapisać projekt do pliku?", MsgIcon::Question, MsgButtons::YesNoCancel)) {
    case MsgResult::Yes:
        LabelStan->SetCaption("zapisany, nowy");
        break;
    case MsgResult::No:
        LabelStan->SetCaption("nowy");
        break;
    default:
        break;
    }
}

void TDemo::Otworz1Click()
{
    FileDialogOptions options;
    options.title = "ORVIK - otwórz projekt z pliku";
    options.filter = "ORVIK Projekt (*.okp)|*.okp";
    options.defaultExt = "okp";
    if (const auto path = Services::files().openFile(options)) StatusBar1->SetSimpleText(*path);
}

void TDemo::Nazwa1Click()
{
    EditNazwa->SetText(Services::input().input(nazwaProgramu, "Nazwa projektu:", EditNazwa->Text()));
}

} // namespace orvik::demo

namespace orvik::script {

bool CreateScriptWindows(const std::vector<std::string>&)
{
    demo::Demo = Application->CreateForm<demo::TDemo>();
    demo::Dialog = Application->CreateForm<demo::TDialog>();
    return true;
}

} // namespace orvik::script
