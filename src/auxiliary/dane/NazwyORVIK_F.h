#pragma once
// The names of the area calculator's controls (ORVIK_F): the window builds them from its table,
// and its printout reads the result grids and their totals by them.
#include "platform/base/NazwaKontrolki.h"

namespace orvik {

namespace orvik_f {
ORVIK_KONTROLKA(Ramka, GroupBox1);  // "Dane"
ORVIK_KONTROLKA(Ramka, GroupBox2);  // "Ściany"
ORVIK_KONTROLKA(Ramka, GroupBox3);  // "Okna i drzwi"
ORVIK_KONTROLKA(Ramka, GroupBox4);  // "Wyniki"
ORVIK_KONTROLKA(Ramka, GroupBox5);  // "Okna" by orientation
ORVIK_KONTROLKA(Ramka, GroupBox6);  // "Drzwi" by orientation
// The wall entry: type, h, b, orientation.
ORVIK_KONTROLKA(Lista, ComboBox1);
ORVIK_KONTROLKA(Edycja, Edit2);
ORVIK_KONTROLKA(Edycja, Edit3);
ORVIK_KONTROLKA(Lista, ComboBox2);
ORVIK_KONTROLKA(Przycisk, BitBtn1);
ORVIK_KONTROLKA(Przycisk, BitBtn2);
ORVIK_KONTROLKA(Siatka, StringGrid1);
// The opening entry: type, h, b, count, door, U, TR.
ORVIK_KONTROLKA(Edycja, Edit8);
ORVIK_KONTROLKA(Edycja, Edit1);
ORVIK_KONTROLKA(Edycja, Edit4);
ORVIK_KONTROLKA(Edycja, Edit5);
ORVIK_KONTROLKA(PoleWyboru, CheckBox1);
ORVIK_KONTROLKA(Edycja, Edit6);
ORVIK_KONTROLKA(Edycja, Edit7);
ORVIK_KONTROLKA(Przycisk, BitBtn3);
ORVIK_KONTROLKA(Przycisk, BitBtn4);
ORVIK_KONTROLKA(Siatka, StringGrid2);
// The floating panels.
ORVIK_KONTROLKA(Panel, PanelTypy);
ORVIK_KONTROLKA(Siatka, StringGrid6);
ORVIK_KONTROLKA(Panel, PanelU);
ORVIK_KONTROLKA(Panel, PanelTR);
// The results.
ORVIK_KONTROLKA(Strony, PageControl1);
ORVIK_KONTROLKA(Strona, TabSheet1);
ORVIK_KONTROLKA(Strona, TabSheet2);
ORVIK_KONTROLKA(Strona, TabSheet3);
ORVIK_KONTROLKA(Strona, TabSheet4);
ORVIK_KONTROLKA(Siatka, StringGrid3); // walls by type
ORVIK_KONTROLKA(Siatka, StringGrid7); // windows by type
ORVIK_KONTROLKA(Siatka, StringGrid8); // doors by type
ORVIK_KONTROLKA(Siatka, StringGrid5); // windows by orientation
ORVIK_KONTROLKA(Siatka, StringGrid4); // doors by orientation
ORVIK_KONTROLKA(Etykieta, Label10);
ORVIK_KONTROLKA(Etykieta, Label11);
ORVIK_KONTROLKA(Etykieta, Label12);
ORVIK_KONTROLKA(Etykieta, Label14);
ORVIK_KONTROLKA(Etykieta, Label15);
ORVIK_KONTROLKA(Etykieta, Label16);
ORVIK_KONTROLKA(Etykieta, Label17);
ORVIK_KONTROLKA(Etykieta, Label21);
ORVIK_KONTROLKA(Etykieta, Label22);
ORVIK_KONTROLKA(Etykieta, Label23);
ORVIK_KONTROLKA(Etykieta, Label26);
ORVIK_KONTROLKA(Etykieta, Label29);

// The menu, in its order.
ORVIK_KONTROLKA(PozycjaMenu, Projekty1);
ORVIK_KONTROLKA(PozycjaMenu, Nowy1);
ORVIK_KONTROLKA(PozycjaMenu, Otwrz1);
ORVIK_KONTROLKA(PozycjaMenu, Zapisz1);
ORVIK_KONTROLKA(PozycjaMenu, Koniec1);
ORVIK_KONTROLKA(PozycjaMenu, Wydruki1);
ORVIK_KONTROLKA(PozycjaMenu, Ustawieniadrukarki1);
ORVIK_KONTROLKA(PozycjaMenu, Wyniki1);
ORVIK_KONTROLKA(PozycjaMenu, Pomoc1);
ORVIK_KONTROLKA(PozycjaMenu, Pomoc2);
ORVIK_KONTROLKA(PozycjaMenu, Oprogramie1);
ORVIK_KONTROLKA(PozycjaMenu, Oblicz1);
ORVIK_KONTROLKA(PozycjaMenu, Prze1);
} // namespace orvik_f

} // namespace orvik
