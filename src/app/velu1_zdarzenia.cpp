// Every handler of the main window's menu and fields is attached here, in one place; the data-entry
// aids (velu1_pomoceWprowadzania.h) and the dragging of the long tabs (Przeciaganie.h) attach the
// rest of theirs from their own tables.
#include "app/velu1.h"
#include "app/Przeciaganie.h"
#include "app/velu1_obliczU.h"
#include "app/velu1_pomoceWprowadzania.h"
#include "app/velu1_pomocnicze.h"
#include "app/velu1_projekt.h"
#include "app/velu1_zrodloCiepla.h"
#include "calc/CenaCieplaCieplowni.h"
#include "calc/KosztyKotlowni.h"
#include "calc/NazwyOknaGlownego.h"
#include "calc/WierszePrzegrod.h"

#include <string>

namespace orvik {

using namespace velu1;

void TForm1::PodlaczZdarzenia()
{
    // Menu commands.
    Kontrolka(*this, Nowy1)->OnClick = [this] { Nowy1Click(); };
    Otwrz1->OnClick = [this] { Otwrz1Click(); };
    Kontrolka(*this, Zapisz1)->OnClick = [this] { projekt_->ZapiszPlik(); };
    Kontrolka(*this, Koniec1)->OnClick = [this] { Koniec1Click(); };
    Kontrolka(*this, Ustawienia1)->OnClick = [this] { Ustawienia1Click(); };
    Kontrolka(*this, Drukuj1)->OnClick = [this] { Drukuj1Click(); };
    Kontrolka(*this, DrukujdoiRuUT1)->OnClick = [this] { DrukujdoiRuUT1Click(); };
    Pomoc2->OnClick = [this] { Pomoc2Click(); };
    Kontrolka(*this, Oprogramie1)->OnClick = [this] { Oprogramie1Click(); };
    Wspczynnikprzenikaniaciepa1->OnClick = [this] { Wspczynnikprzenikaniaciepa1Click(); };
    Kontrolka(*this, Analizawymianypowietrza1)->OnClick = [this] { Analizawymianypowietrza1Click(); };
    Kontrolka(*this, Kalkulatorpowierzchni1)->OnClick = [this] { Kalkulatorpowierzchni1Click(); };
    Kontrolka(*this, Estymatorpowierzchniprzegrd1)->OnClick = [this] { Estymatorpowierzchniprzegrd1Click(); };
    KALKULATOR1->OnClick = [this] { KALKULATOR1Click(); };

    // Work modes.
    Tylkooptymalizacja1->OnClick = [this] { Tylkooptymalizacja1Click(); };
    Podpowiedzi1->OnClick = [this] { Podpowiedzi1Click(); };
    Uproszczona->OnClick = [this] { UproszczonaClick(); };
    Dokladna->OnClick = [this] { DokladnaClick(); };

    // "Oblicz V": the air-exchange analysis.
    Przycisk(BitBtn18)->OnClick = [this] { BitBtn18Click(); };
    // "Oszacuj F", and each row's "U śr.", which sends the mean into the row's U field.
    Przycisk(BitBtn29)->OnClick = [this] { Estymatorpowierzchniprzegrd1Click(); };
    for (const WierszPrzegrody& w : WierszePrzegrod())
        if (w.srednieU) Przycisk(*w.srednieU)->OnClick = [this, poleU = w.u] { pomocnicze_->SrednieU(poleU); };
    // "Oblicz U" of each partition row: each button names its own partition, so the one pressed is
    // known without asking the focus.
    for (const WierszPrzegrody& w : WierszePrzegrod())
        if (w.obliczU) Przycisk(*w.obliczU)->OnClick = [this, &w] { Button2Click(w); };
    // Hidden in the layout: the window-profile vendor's page is not offered on this tab.
    Przycisk(BitBtn28)->OnClick = [this] { kalkulatorU_->PokazStroneProducenta(); };
    // "Oblicz F": the area calculator.
    Przycisk(BitBtn27)->OnClick = [this] { Kalkulatorpowierzchni1Click(); };

    // OBLICZ.
    Kontrolka(*this, Oblicz1)->OnClick = [this] { ObliczClick(); };

    // The weather-station group.
    Lista(ComboBox2)->OnChange = [this] { ComboBox2Change(); };
    Przycisk(BitBtn1)->OnClick = [this] { BitBtn1Click(); };
    Przycisk(BitBtn2)->OnClick = [this] { BitBtn2Click(); };

    // The heat source and its costs.
    Kontrolka(*this, RadioGroup1)->OnClick = [this] { RadioGroup1Click(); };
    Lista(ComboBoxProdukcjaCiepla)->OnChange = [this] { ComboBoxProdukcjaCieplaChange(); };
    Lista(ComboBox4)->OnChange = [this] { ComboBox4Change(); };

    for (NazwaEdycji pole : PolaTaryfyCieplowni) Edyta(pole)->OnChange = [this] { Edit89Change(); };
    Edyta(Edit83)->OnChange = [this] { Edit89Change(); };
    Lista(ComboBox1)->OnChange = [this] { Edit89Change(); };
    TStringGrid* stacja = Siatka(StringGrid1);
    stacja->OnExit = [this] { Edit89Change(); };
    stacja->OnSetEditText = [this](int, int, const std::string&) { zrodloCiepla_->ObliczCeneZeSiatki(); };

    for (NazwaEdycji pole : {Edit100, Edit101}) Edyta(pole)->OnChange = [this] { zrodloCiepla_->ObliczZuzycieCiepla(); };
    for (NazwaEdycji pole : {Edit113, Edit114}) Edyta(pole)->OnChange = [this] { zrodloCiepla_->ObliczCeneCiepla(); };
    for (const PozycjaKosztuKotlowni& koszt : PozycjeKosztowKotlowni)
        Edyta(koszt.pole)->OnChange = [this] { Edit102Change(); };
    Przycisk(BitBtn19)->OnClick = [this] { zrodloCiepla_->ObliczZuzyciePaliwa(); };

    // The data-entry aids: the running totals, the investor's address following the building's,
    // the default short names, the panels and windows beside a field, dragging the long tabs.
    for (NazwaEdycji pole : PolaPowierzchniScian()) Edyta(pole)->OnChange = [this] { Edit17Change(); };
    for (NazwaEdycji pole : PolaPowierzchniOkien()) Edyta(pole)->OnChange = [this] { Edit34Change(); };
    for (NazwaEdycji pole : PolaWentylacji()) Edyta(pole)->OnChange = [this] { Edit73Change(); };
    for (std::size_t i = 0; i < PolaAdresuBudynku.size(); ++i) {
        TEdit* budynek = Edyta(PolaAdresuBudynku[i]);
        TEdit* inwestor = Edyta(PolaAdresuInwestora[i]);
        budynek->OnChange = [this, budynek, inwestor] { KopiujPoleAdresu(*budynek, *inwestor); };
    }
    pomoce_->Podlacz();
    przeciaganie_->Podlacz();
}

} // namespace orvik
