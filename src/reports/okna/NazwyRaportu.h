#pragma once
// The names of the report window's controls: its own, the hidden pages holding the staging tables,
// the staging grids and the grid printer of each.
#include "platform/base/NazwaKontrolki.h"

namespace orvik::wydruk {

// The window's own controls.
ORVIK_KONTROLKA(Panel, Panel1);
ORVIK_KONTROLKA(Panel, Panel2);
ORVIK_KONTROLKA(Rozdzielacz, Splitter1);
ORVIK_KONTROLKA(Strony, PageControl1);
ORVIK_KONTROLKA(Strona, TabSheet1);
ORVIK_KONTROLKA(Ramka, GroupBox1);
ORVIK_KONTROLKA(Przycisk, BitBtnP);
ORVIK_KONTROLKA(Przycisk, BitBtnM);
ORVIK_KONTROLKA(Przycisk, BitBtnL);
ORVIK_KONTROLKA(Przycisk, BitBtnR);
ORVIK_KONTROLKA(Przycisk, BitBtnU);
ORVIK_KONTROLKA(Przycisk, BitBtnD);

// The menu, in its order.
ORVIK_KONTROLKA(PozycjaMenu, Akcja1);
ORVIK_KONTROLKA(PozycjaMenu, Firma1);
ORVIK_KONTROLKA(PozycjaMenu, N2);
ORVIK_KONTROLKA(PozycjaMenu, Drukujwszystko1);
ORVIK_KONTROLKA(PozycjaMenu, Drukujbiecstron1);
ORVIK_KONTROLKA(PozycjaMenu, N1);
ORVIK_KONTROLKA(PozycjaMenu, Koniec1);

// The hidden pages of the staging tables.
ORVIK_KONTROLKA(Strona, TabSheet2);
ORVIK_KONTROLKA(Strona, TabSheet3);
ORVIK_KONTROLKA(Strona, TabSheet4);
ORVIK_KONTROLKA(Strona, TabSheet5);
ORVIK_KONTROLKA(Strona, TabSheet6);
ORVIK_KONTROLKA(Strona, TabSheet7);
ORVIK_KONTROLKA(Strona, TabSheet8);

// The staging grids, in the order of the staging tables.
ORVIK_KONTROLKA(Siatka, SG1);
ORVIK_KONTROLKA(Siatka, SG2);
ORVIK_KONTROLKA(Siatka, SG3);
ORVIK_KONTROLKA(Siatka, SG4);
ORVIK_KONTROLKA(Siatka, SG4a);
ORVIK_KONTROLKA(Siatka, SG4b);
ORVIK_KONTROLKA(Siatka, SG4c);
ORVIK_KONTROLKA(Siatka, SG11);
ORVIK_KONTROLKA(Siatka, SG11a);
ORVIK_KONTROLKA(Siatka, SG11b);
ORVIK_KONTROLKA(Siatka, SG11c);
ORVIK_KONTROLKA(Siatka, SG5);
ORVIK_KONTROLKA(Siatka, SG5a);
ORVIK_KONTROLKA(Siatka, SGOptS);
ORVIK_KONTROLKA(Siatka, SGOptSp);
ORVIK_KONTROLKA(Siatka, SGOptSNPV);
ORVIK_KONTROLKA(Siatka, SG10);
ORVIK_KONTROLKA(Siatka, SG10a);
ORVIK_KONTROLKA(Siatka, SG10b);
ORVIK_KONTROLKA(Siatka, SG10c);
ORVIK_KONTROLKA(Siatka, SG12);
ORVIK_KONTROLKA(Siatka, SG12a);
ORVIK_KONTROLKA(Siatka, SG12b);

// Their grid printers, in the same order.
ORVIK_KONTROLKA(DrukarkaSiatki, QmGrid1);
ORVIK_KONTROLKA(DrukarkaSiatki, QmGrid2);
ORVIK_KONTROLKA(DrukarkaSiatki, QmGrid3);
ORVIK_KONTROLKA(DrukarkaSiatki, QmGrid4);
ORVIK_KONTROLKA(DrukarkaSiatki, QmGrid4a);
ORVIK_KONTROLKA(DrukarkaSiatki, QmGrid4b);
ORVIK_KONTROLKA(DrukarkaSiatki, QmGrid4c);
ORVIK_KONTROLKA(DrukarkaSiatki, QmGrid11);
ORVIK_KONTROLKA(DrukarkaSiatki, QmGrid11a);
ORVIK_KONTROLKA(DrukarkaSiatki, QmGrid11b);
ORVIK_KONTROLKA(DrukarkaSiatki, QmGrid11c);
ORVIK_KONTROLKA(DrukarkaSiatki, QmGrid5);
ORVIK_KONTROLKA(DrukarkaSiatki, QmGrid5a);
ORVIK_KONTROLKA(DrukarkaSiatki, QmGridOptS);
ORVIK_KONTROLKA(DrukarkaSiatki, QmGridOptSp);
ORVIK_KONTROLKA(DrukarkaSiatki, QmGridOptSNPV);
ORVIK_KONTROLKA(DrukarkaSiatki, QmGrid10);
ORVIK_KONTROLKA(DrukarkaSiatki, QmGrid10a);
ORVIK_KONTROLKA(DrukarkaSiatki, QmGrid10b);
ORVIK_KONTROLKA(DrukarkaSiatki, QmGrid10c);
ORVIK_KONTROLKA(DrukarkaSiatki, QmGrid12);
ORVIK_KONTROLKA(DrukarkaSiatki, QmGrid12a);
ORVIK_KONTROLKA(DrukarkaSiatki, QmGrid12b);

} // namespace orvik::wydruk
