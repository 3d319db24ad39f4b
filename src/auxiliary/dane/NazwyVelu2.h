#pragma once
// The names of the U-value calculator's controls (velu2): the window builds them from its table,
// and the checks of its data name the field to focus by them.
#include "platform/base/NazwaKontrolki.h"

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
// The labels and units of a correction's fields, enabled with them.
ORVIK_KONTROLKA(Etykieta, LabelNrWarstwy);
ORVIK_KONTROLKA(Etykieta, LabelDeltaU);
ORVIK_KONTROLKA(Etykieta, LabelJednostkaDeltaU);
ORVIK_KONTROLKA(PoleWyboru, CheckBox3);
ORVIK_KONTROLKA(Edycja, Edit2);
ORVIK_KONTROLKA(Lista, ComboBoxAlfa);
ORVIK_KONTROLKA(Edycja, Edit3);
ORVIK_KONTROLKA(Edycja, Edit4);
ORVIK_KONTROLKA(Etykieta, LabelLambdaF);
ORVIK_KONTROLKA(Etykieta, LabelJednostkaLambdaF);
ORVIK_KONTROLKA(Etykieta, LabelAlfa);
ORVIK_KONTROLKA(Etykieta, LabelJednostkaAlfa);
ORVIK_KONTROLKA(Etykieta, LabelNf);
ORVIK_KONTROLKA(Etykieta, LabelJednostkaNf);
ORVIK_KONTROLKA(Etykieta, LabelAf);
ORVIK_KONTROLKA(Etykieta, LabelJednostkaAf);
ORVIK_KONTROLKA(PoleWyboru, CheckBox2);
ORVIK_KONTROLKA(Edycja, Edit5);
ORVIK_KONTROLKA(Etykieta, LabelJednostkaDodatku);
ORVIK_KONTROLKA(PoleWyboru, CheckBox5);
ORVIK_KONTROLKA(Edycja, Edit14);
ORVIK_KONTROLKA(Edycja, Edit15);
ORVIK_KONTROLKA(Edycja, Edit16);
ORVIK_KONTROLKA(Edycja, Edit19);
ORVIK_KONTROLKA(Edycja, Edit17);
ORVIK_KONTROLKA(Edycja, Edit18);
ORVIK_KONTROLKA(Etykieta, LabelP);
ORVIK_KONTROLKA(Etykieta, LabelJednostkaP);
ORVIK_KONTROLKA(Etykieta, LabelF);
ORVIK_KONTROLKA(Etykieta, LabelX);
ORVIK_KONTROLKA(Etykieta, LabelJednostkaX);
ORVIK_KONTROLKA(Etykieta, LabelN);
ORVIK_KONTROLKA(Etykieta, LabelRi);
ORVIK_KONTROLKA(Etykieta, LabelRT);
ORVIK_KONTROLKA(Etykieta, LabelJednostkaR);
ORVIK_KONTROLKA(Obraz, Image2);
// "Mostki liniowe"
ORVIK_KONTROLKA(Opcje, RadioGroup1);
// The descriptions of the simplified additions, enabled with their choice.
ORVIK_KONTROLKA(Etykieta, LabelMostkiPelne);
ORVIK_KONTROLKA(Etykieta, LabelMostkiOtwory);
ORVIK_KONTROLKA(Etykieta, LabelMostkiBalkony);
ORVIK_KONTROLKA(PoleWyboru, CheckBox4);
ORVIK_KONTROLKA(Edycja, Edit13);
ORVIK_KONTROLKA(Przycisk, BitBtn8);
ORVIK_KONTROLKA(PoleWyboru, CheckBox6);
ORVIK_KONTROLKA(Lista, ComboBox4);
ORVIK_KONTROLKA(Lista, ComboBox5);
ORVIK_KONTROLKA(Lista, ComboBox6);
ORVIK_KONTROLKA(Edycja, Edit20);
ORVIK_KONTROLKA(Etykieta, LabelStropy);
ORVIK_KONTROLKA(Etykieta, LabelSciany);
ORVIK_KONTROLKA(Etykieta, LabelKubatura);
ORVIK_KONTROLKA(Etykieta, LabelJednostkaKubatury);
ORVIK_KONTROLKA(PoleWyboru, CheckBox7);
ORVIK_KONTROLKA(Lista, ComboBox3);
ORVIK_KONTROLKA(Etykieta, Label90);
ORVIK_KONTROLKA(Lista, ComboBox7);
ORVIK_KONTROLKA(Edycja, Edit21);
ORVIK_KONTROLKA(Etykieta, LabelElement);
ORVIK_KONTROLKA(PoleWyboru, CheckBox8);
ORVIK_KONTROLKA(Lista, ComboBox8);
ORVIK_KONTROLKA(Edycja, Edit22);
ORVIK_KONTROLKA(Etykieta, LabelPowierzchnia);
ORVIK_KONTROLKA(Etykieta, LabelJednostkaPowierzchni);
ORVIK_KONTROLKA(Obraz, Image1);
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

// The menu, in its order.
ORVIK_KONTROLKA(PozycjaMenu, Projekty1);
ORVIK_KONTROLKA(PozycjaMenu, Nowy1);
ORVIK_KONTROLKA(PozycjaMenu, Otwrz1);
ORVIK_KONTROLKA(PozycjaMenu, Zapisz1);
ORVIK_KONTROLKA(PozycjaMenu, Koniec1);
ORVIK_KONTROLKA(PozycjaMenu, Wydruki1);
ORVIK_KONTROLKA(PozycjaMenu, Ustawienia1);
ORVIK_KONTROLKA(PozycjaMenu, Drukuj2);
ORVIK_KONTROLKA(PozycjaMenu, Pomoc1);
ORVIK_KONTROLKA(PozycjaMenu, Pomoc2);
ORVIK_KONTROLKA(PozycjaMenu, f1);
ORVIK_KONTROLKA(PozycjaMenu, PRZEGRODYTYPOWE1);
ORVIK_KONTROLKA(PozycjaMenu, KALKULATOR1);
} // namespace velu2

} // namespace orvik
