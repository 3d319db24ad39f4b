#pragma once
// The names of the main window's controls that its tables build, by tab. The window, its handlers
// and the calculations (through PolaOkna) all reach a control by one of these constants; like every
// window's names they stand in the namespace of the window's unit (velu1), so another window's
// Edit1 is not the main window's.
#include "calc/NazwyWynikowOptymalizacji.h"
#include "platform/base/NazwaKontrolki.h"

#include <array>

namespace orvik::velu1 {

// "Dane formalne"
ORVIK_KONTROLKA(Edycja, EditTytulProjektu);
ORVIK_KONTROLKA(Edycja, EditTypObiektu);
ORVIK_KONTROLKA(Edycja, EImie);
ORVIK_KONTROLKA(Edycja, EUpraw);
ORVIK_KONTROLKA(Edycja, EditSprawdzajacy);
ORVIK_KONTROLKA(Edycja, EditUprawnieniaSprawdzajacego);
ORVIK_KONTROLKA(Data, MaskEdit1);
ORVIK_KONTROLKA(Edycja, EInwest);
ORVIK_KONTROLKA(Edycja, Edit1);
ORVIK_KONTROLKA(Edycja, Edit2);
ORVIK_KONTROLKA(Edycja, Edit3);
ORVIK_KONTROLKA(Edycja, Edit4);
ORVIK_KONTROLKA(Edycja, Edit5);
ORVIK_KONTROLKA(Edycja, Edit6);
ORVIK_KONTROLKA(Edycja, Edit7);
ORVIK_KONTROLKA(Edycja, Edit8);
ORVIK_KONTROLKA(Edycja, Edit9);
ORVIK_KONTROLKA(Edycja, Edit10);
ORVIK_KONTROLKA(Edycja, Edit11);
ORVIK_KONTROLKA(Edycja, Edit12);

// "Dane do obliczeń"
ORVIK_KONTROLKA(Stos, ScrollBox2);
ORVIK_KONTROLKA(Ramka, GroupBox3);
ORVIK_KONTROLKA(Edycja, Edit13);
ORVIK_KONTROLKA(Edycja, Edit14);
ORVIK_KONTROLKA(Edycja, Edit15);
ORVIK_KONTROLKA(Edycja, Edit16);
ORVIK_KONTROLKA(Lista, ComboBox2);
ORVIK_KONTROLKA(Przycisk, BitBtn1);
ORVIK_KONTROLKA(Przycisk, BitBtn2);
ORVIK_KONTROLKA(Siatka, StringGrid1);
ORVIK_KONTROLKA(Edycja, Edit83);
ORVIK_KONTROLKA(Lista, ComboBox1);
ORVIK_KONTROLKA(Panel, Panel95);
ORVIK_KONTROLKA(Edycja, Edit138);
ORVIK_KONTROLKA(Edycja, Edit17);
ORVIK_KONTROLKA(Edycja, Edit18);
ORVIK_KONTROLKA(Przycisk, BitBtn3);
ORVIK_KONTROLKA(Przycisk, BitBtn30);
ORVIK_KONTROLKA(Edycja, Edit139);
ORVIK_KONTROLKA(Edycja, Edit19);
ORVIK_KONTROLKA(Edycja, Edit20);
ORVIK_KONTROLKA(Przycisk, BitBtn4);
ORVIK_KONTROLKA(Przycisk, BitBtn31);
ORVIK_KONTROLKA(Edycja, Edit140);
ORVIK_KONTROLKA(Edycja, Edit21);
ORVIK_KONTROLKA(Edycja, Edit22);
ORVIK_KONTROLKA(Przycisk, BitBtn5);
ORVIK_KONTROLKA(Przycisk, BitBtn32);
ORVIK_KONTROLKA(Edycja, Edit141);
ORVIK_KONTROLKA(Edycja, Edit23);
ORVIK_KONTROLKA(Edycja, Edit24);
ORVIK_KONTROLKA(Przycisk, BitBtn6);
ORVIK_KONTROLKA(Przycisk, BitBtn33);
ORVIK_KONTROLKA(Edycja, Edit142);
ORVIK_KONTROLKA(Edycja, Edit25);
ORVIK_KONTROLKA(Edycja, Edit26);
ORVIK_KONTROLKA(Przycisk, BitBtn7);
ORVIK_KONTROLKA(Przycisk, BitBtn34);
ORVIK_KONTROLKA(Edycja, Edit143);
ORVIK_KONTROLKA(Edycja, Edit27);
ORVIK_KONTROLKA(Edycja, Edit28);
ORVIK_KONTROLKA(Przycisk, BitBtn8);
ORVIK_KONTROLKA(Przycisk, BitBtn35);
ORVIK_KONTROLKA(Edycja, Edit144);
ORVIK_KONTROLKA(Edycja, Edit29);
ORVIK_KONTROLKA(Edycja, Edit30);
ORVIK_KONTROLKA(Przycisk, BitBtn9);
ORVIK_KONTROLKA(Przycisk, BitBtn36);
ORVIK_KONTROLKA(Edycja, Edit145);
ORVIK_KONTROLKA(Edycja, Edit31);
ORVIK_KONTROLKA(Edycja, Edit32);
ORVIK_KONTROLKA(Przycisk, BitBtn10);
ORVIK_KONTROLKA(Przycisk, BitBtn37);
ORVIK_KONTROLKA(Edycja, Edit33);
ORVIK_KONTROLKA(Przycisk, BitBtn29);
ORVIK_KONTROLKA(Przycisk, BitBtn27);
ORVIK_KONTROLKA(Lista, ComboBox3);
ORVIK_KONTROLKA(Edycja, Edit173);
ORVIK_KONTROLKA(Edycja, Edit34);
ORVIK_KONTROLKA(Edycja, Edit35);
ORVIK_KONTROLKA(Edycja, Edit36);
ORVIK_KONTROLKA(Lista, ComboBox5);
ORVIK_KONTROLKA(Edycja, Edit174);
ORVIK_KONTROLKA(Edycja, Edit37);
ORVIK_KONTROLKA(Edycja, Edit38);
ORVIK_KONTROLKA(Edycja, Edit39);
ORVIK_KONTROLKA(Lista, ComboBox6);
ORVIK_KONTROLKA(Edycja, Edit175);
ORVIK_KONTROLKA(Edycja, Edit40);
ORVIK_KONTROLKA(Edycja, Edit41);
ORVIK_KONTROLKA(Edycja, Edit42);
ORVIK_KONTROLKA(Lista, ComboBox7);
ORVIK_KONTROLKA(Edycja, Edit176);
ORVIK_KONTROLKA(Edycja, Edit43);
ORVIK_KONTROLKA(Edycja, Edit44);
ORVIK_KONTROLKA(Edycja, Edit45);
ORVIK_KONTROLKA(Lista, ComboBox8);
ORVIK_KONTROLKA(Edycja, Edit177);
ORVIK_KONTROLKA(Edycja, Edit46);
ORVIK_KONTROLKA(Edycja, Edit47);
ORVIK_KONTROLKA(Edycja, Edit48);
ORVIK_KONTROLKA(Lista, ComboBox9);
ORVIK_KONTROLKA(Edycja, Edit178);
ORVIK_KONTROLKA(Edycja, Edit49);
ORVIK_KONTROLKA(Edycja, Edit50);
ORVIK_KONTROLKA(Edycja, Edit51);
ORVIK_KONTROLKA(Lista, ComboBox10);
ORVIK_KONTROLKA(Edycja, Edit179);
ORVIK_KONTROLKA(Edycja, Edit52);
ORVIK_KONTROLKA(Edycja, Edit53);
ORVIK_KONTROLKA(Edycja, Edit54);
ORVIK_KONTROLKA(Lista, ComboBox11);
ORVIK_KONTROLKA(Edycja, Edit180);
ORVIK_KONTROLKA(Edycja, Edit55);
ORVIK_KONTROLKA(Edycja, Edit56);
ORVIK_KONTROLKA(Edycja, Edit57);
ORVIK_KONTROLKA(Lista, ComboBox12);
ORVIK_KONTROLKA(Edycja, Edit181);
ORVIK_KONTROLKA(Edycja, Edit182);
ORVIK_KONTROLKA(Edycja, Edit183);
ORVIK_KONTROLKA(Edycja, Edit184);
ORVIK_KONTROLKA(Lista, ComboBox13);
ORVIK_KONTROLKA(Edycja, Edit185);
ORVIK_KONTROLKA(Edycja, Edit186);
ORVIK_KONTROLKA(Edycja, Edit187);
ORVIK_KONTROLKA(Edycja, Edit188);
ORVIK_KONTROLKA(Lista, ComboBox14);
ORVIK_KONTROLKA(Edycja, Edit189);
ORVIK_KONTROLKA(Edycja, Edit190);
ORVIK_KONTROLKA(Edycja, Edit191);
ORVIK_KONTROLKA(Edycja, Edit192);
ORVIK_KONTROLKA(Lista, ComboBox15);
ORVIK_KONTROLKA(Edycja, Edit193);
ORVIK_KONTROLKA(Edycja, Edit194);
ORVIK_KONTROLKA(Edycja, Edit195);
ORVIK_KONTROLKA(Edycja, Edit196);
ORVIK_KONTROLKA(Lista, ComboBox16);
ORVIK_KONTROLKA(Edycja, Edit197);
ORVIK_KONTROLKA(Edycja, Edit198);
ORVIK_KONTROLKA(Edycja, Edit199);
ORVIK_KONTROLKA(Edycja, Edit200);
ORVIK_KONTROLKA(Lista, ComboBox17);
ORVIK_KONTROLKA(Edycja, Edit201);
ORVIK_KONTROLKA(Edycja, Edit202);
ORVIK_KONTROLKA(Edycja, Edit203);
ORVIK_KONTROLKA(Edycja, Edit204);
ORVIK_KONTROLKA(Lista, ComboBox18);
ORVIK_KONTROLKA(Edycja, Edit205);
ORVIK_KONTROLKA(Edycja, Edit206);
ORVIK_KONTROLKA(Edycja, Edit207);
ORVIK_KONTROLKA(Edycja, Edit208);
ORVIK_KONTROLKA(Lista, ComboBox19);
ORVIK_KONTROLKA(Edycja, Edit209);
ORVIK_KONTROLKA(Edycja, Edit210);
ORVIK_KONTROLKA(Edycja, Edit211);
ORVIK_KONTROLKA(Edycja, Edit212);
ORVIK_KONTROLKA(Lista, ComboBox20);
ORVIK_KONTROLKA(Edycja, Edit213);
ORVIK_KONTROLKA(Edycja, Edit214);
ORVIK_KONTROLKA(Edycja, Edit215);
ORVIK_KONTROLKA(Edycja, Edit216);
ORVIK_KONTROLKA(Lista, ComboBox21);
ORVIK_KONTROLKA(Edycja, Edit217);
ORVIK_KONTROLKA(Edycja, Edit218);
ORVIK_KONTROLKA(Edycja, Edit219);
ORVIK_KONTROLKA(Edycja, Edit220);
ORVIK_KONTROLKA(Lista, ComboBox22);
ORVIK_KONTROLKA(Edycja, Edit221);
ORVIK_KONTROLKA(Edycja, Edit222);
ORVIK_KONTROLKA(Edycja, Edit223);
ORVIK_KONTROLKA(Edycja, Edit224);
ORVIK_KONTROLKA(Lista, ComboBox23);
ORVIK_KONTROLKA(Edycja, Edit225);
ORVIK_KONTROLKA(Edycja, Edit226);
ORVIK_KONTROLKA(Edycja, Edit227);
ORVIK_KONTROLKA(Edycja, Edit228);
ORVIK_KONTROLKA(Lista, ComboBox24);
ORVIK_KONTROLKA(Edycja, Edit229);
ORVIK_KONTROLKA(Edycja, Edit230);
ORVIK_KONTROLKA(Edycja, Edit231);
ORVIK_KONTROLKA(Edycja, Edit232);
ORVIK_KONTROLKA(Lista, ComboBox25);
ORVIK_KONTROLKA(Edycja, Edit233);
ORVIK_KONTROLKA(Edycja, Edit234);
ORVIK_KONTROLKA(Edycja, Edit235);
ORVIK_KONTROLKA(Edycja, Edit236);
ORVIK_KONTROLKA(Lista, ComboBox26);
ORVIK_KONTROLKA(Edycja, Edit237);
ORVIK_KONTROLKA(Edycja, Edit238);
ORVIK_KONTROLKA(Edycja, Edit239);
ORVIK_KONTROLKA(Edycja, Edit240);
ORVIK_KONTROLKA(Lista, ComboBox27);
ORVIK_KONTROLKA(Edycja, Edit241);
ORVIK_KONTROLKA(Edycja, Edit242);
ORVIK_KONTROLKA(Edycja, Edit243);
ORVIK_KONTROLKA(Edycja, Edit244);
ORVIK_KONTROLKA(Lista, ComboBox28);
ORVIK_KONTROLKA(Edycja, Edit245);
ORVIK_KONTROLKA(Edycja, Edit246);
ORVIK_KONTROLKA(Edycja, Edit247);
ORVIK_KONTROLKA(Edycja, Edit248);
ORVIK_KONTROLKA(Lista, ComboBox29);
ORVIK_KONTROLKA(Edycja, Edit249);
ORVIK_KONTROLKA(Edycja, Edit250);
ORVIK_KONTROLKA(Edycja, Edit251);
ORVIK_KONTROLKA(Edycja, Edit252);
ORVIK_KONTROLKA(Lista, ComboBox30);
ORVIK_KONTROLKA(Edycja, Edit253);
ORVIK_KONTROLKA(Edycja, Edit254);
ORVIK_KONTROLKA(Edycja, Edit255);
ORVIK_KONTROLKA(Edycja, Edit256);
ORVIK_KONTROLKA(Lista, ComboBox31);
ORVIK_KONTROLKA(Edycja, Edit257);
ORVIK_KONTROLKA(Edycja, Edit258);
ORVIK_KONTROLKA(Edycja, Edit259);
ORVIK_KONTROLKA(Edycja, Edit260);
ORVIK_KONTROLKA(Lista, ComboBox32);
ORVIK_KONTROLKA(Edycja, Edit261);
ORVIK_KONTROLKA(Edycja, Edit262);
ORVIK_KONTROLKA(Edycja, Edit263);
ORVIK_KONTROLKA(Edycja, Edit264);
ORVIK_KONTROLKA(Lista, ComboBox33);
ORVIK_KONTROLKA(Edycja, Edit265);
ORVIK_KONTROLKA(Edycja, Edit266);
ORVIK_KONTROLKA(Edycja, Edit267);
ORVIK_KONTROLKA(Edycja, Edit268);
ORVIK_KONTROLKA(Lista, ComboBox34);
ORVIK_KONTROLKA(Edycja, Edit269);
ORVIK_KONTROLKA(Edycja, Edit270);
ORVIK_KONTROLKA(Edycja, Edit271);
ORVIK_KONTROLKA(Edycja, Edit272);
ORVIK_KONTROLKA(Lista, ComboBox35);
ORVIK_KONTROLKA(Edycja, Edit273);
ORVIK_KONTROLKA(Edycja, Edit274);
ORVIK_KONTROLKA(Edycja, Edit275);
ORVIK_KONTROLKA(Edycja, Edit276);
ORVIK_KONTROLKA(Edycja, Edit58);
ORVIK_KONTROLKA(Panel, Panel28);
ORVIK_KONTROLKA(Przycisk, BitBtn28);
ORVIK_KONTROLKA(Panel, Panel47);
ORVIK_KONTROLKA(Edycja, Edit118);
ORVIK_KONTROLKA(Edycja, Edit119);
ORVIK_KONTROLKA(Panel, Panel207);
ORVIK_KONTROLKA(Panel, Panel208);
ORVIK_KONTROLKA(Edycja, Edit162);
ORVIK_KONTROLKA(Edycja, Edit59);
ORVIK_KONTROLKA(Edycja, Edit60);
ORVIK_KONTROLKA(Przycisk, BitBtn11);
ORVIK_KONTROLKA(Przycisk, BitBtn38);
ORVIK_KONTROLKA(Edycja, Edit163);
ORVIK_KONTROLKA(Edycja, Edit148);
ORVIK_KONTROLKA(Edycja, Edit149);
ORVIK_KONTROLKA(Przycisk, BitBtn20);
ORVIK_KONTROLKA(Przycisk, BitBtn39);
ORVIK_KONTROLKA(Edycja, Edit164);
ORVIK_KONTROLKA(Edycja, Edit150);
ORVIK_KONTROLKA(Edycja, Edit151);
ORVIK_KONTROLKA(Przycisk, BitBtn21);
ORVIK_KONTROLKA(Przycisk, BitBtn40);
ORVIK_KONTROLKA(Edycja, Edit165);
ORVIK_KONTROLKA(Edycja, Edit152);
ORVIK_KONTROLKA(Edycja, Edit153);
ORVIK_KONTROLKA(Przycisk, BitBtn22);
ORVIK_KONTROLKA(Przycisk, BitBtn41);
ORVIK_KONTROLKA(Edycja, Edit166);
ORVIK_KONTROLKA(Edycja, Edit61);
ORVIK_KONTROLKA(Edycja, Edit62);
ORVIK_KONTROLKA(Przycisk, BitBtn12);
ORVIK_KONTROLKA(Przycisk, BitBtn42);
ORVIK_KONTROLKA(Edycja, Edit167);
ORVIK_KONTROLKA(Edycja, Edit154);
ORVIK_KONTROLKA(Edycja, Edit155);
ORVIK_KONTROLKA(Przycisk, BitBtn23);
ORVIK_KONTROLKA(Przycisk, BitBtn43);
ORVIK_KONTROLKA(Edycja, Edit168);
ORVIK_KONTROLKA(Edycja, Edit63);
ORVIK_KONTROLKA(Edycja, Edit64);
ORVIK_KONTROLKA(Przycisk, BitBtn13);
ORVIK_KONTROLKA(Przycisk, BitBtn44);
ORVIK_KONTROLKA(Edycja, Edit169);
ORVIK_KONTROLKA(Edycja, Edit156);
ORVIK_KONTROLKA(Edycja, Edit157);
ORVIK_KONTROLKA(Przycisk, BitBtn24);
ORVIK_KONTROLKA(Przycisk, BitBtn45);
ORVIK_KONTROLKA(Edycja, Edit65);
ORVIK_KONTROLKA(Edycja, Edit66);
ORVIK_KONTROLKA(Przycisk, BitBtn14);
ORVIK_KONTROLKA(Przycisk, BitBtn46);
ORVIK_KONTROLKA(Edycja, Edit67);
ORVIK_KONTROLKA(Edycja, Edit68);
ORVIK_KONTROLKA(Przycisk, BitBtn15);
ORVIK_KONTROLKA(Przycisk, BitBtn47);
ORVIK_KONTROLKA(Edycja, Edit170);
ORVIK_KONTROLKA(Edycja, Edit69);
ORVIK_KONTROLKA(Edycja, Edit70);
ORVIK_KONTROLKA(Przycisk, BitBtn16);
ORVIK_KONTROLKA(Przycisk, BitBtn48);
ORVIK_KONTROLKA(Edycja, Edit171);
ORVIK_KONTROLKA(Edycja, Edit158);
ORVIK_KONTROLKA(Edycja, Edit159);
ORVIK_KONTROLKA(Przycisk, BitBtn25);
ORVIK_KONTROLKA(Przycisk, BitBtn49);
ORVIK_KONTROLKA(Edycja, Edit172);
ORVIK_KONTROLKA(Edycja, Edit160);
ORVIK_KONTROLKA(Edycja, Edit161);
ORVIK_KONTROLKA(Przycisk, BitBtn26);
ORVIK_KONTROLKA(Przycisk, BitBtn50);
ORVIK_KONTROLKA(Edycja, Edit71);
ORVIK_KONTROLKA(Edycja, Edit72);
ORVIK_KONTROLKA(Przycisk, BitBtn17);
ORVIK_KONTROLKA(Przycisk, BitBtn51);
ORVIK_KONTROLKA(Ramka, GroupBox37);
ORVIK_KONTROLKA(Edycja, Edit73);
ORVIK_KONTROLKA(Edycja, Edit74);
ORVIK_KONTROLKA(Edycja, Edit75);
ORVIK_KONTROLKA(Edycja, Edit76);
ORVIK_KONTROLKA(Edycja, Edit77);
ORVIK_KONTROLKA(Edycja, Edit78);
ORVIK_KONTROLKA(Edycja, Edit79);
ORVIK_KONTROLKA(Edycja, Edit80);
ORVIK_KONTROLKA(Edycja, Edit86);
ORVIK_KONTROLKA(Edycja, Edit87);
ORVIK_KONTROLKA(Edycja, Edit117);
ORVIK_KONTROLKA(Przycisk, BitBtn18);
ORVIK_KONTROLKA(Ramka, GroupBox83);
ORVIK_KONTROLKA(Edycja, Edit277);
ORVIK_KONTROLKA(Edycja, Edit294);
ORVIK_KONTROLKA(Edycja, Edit278);
ORVIK_KONTROLKA(Ramka, GroupBox36);
ORVIK_KONTROLKA(Edycja, Edit81);
ORVIK_KONTROLKA(Edycja, Edit82);
ORVIK_KONTROLKA(Lista, ComboBoxProdukcjaCiepla);
ORVIK_KONTROLKA(Opcje, RadioGroup1);
ORVIK_KONTROLKA(Ramka, GroupBoxC);
ORVIK_KONTROLKA(Edycja, Edit89);
ORVIK_KONTROLKA(Edycja, Edit90);
ORVIK_KONTROLKA(Edycja, Edit91);
ORVIK_KONTROLKA(Edycja, Edit92);
ORVIK_KONTROLKA(Edycja, Edit93);
ORVIK_KONTROLKA(Edycja, Edit96);
ORVIK_KONTROLKA(Ramka, GroupBoxK);
ORVIK_KONTROLKA(Lista, ComboBox4);
ORVIK_KONTROLKA(Edycja, Edit100);
ORVIK_KONTROLKA(Etykieta, Label161);
ORVIK_KONTROLKA(Etykieta, Label160);
ORVIK_KONTROLKA(Edycja, Edit101);
ORVIK_KONTROLKA(Etykieta, Label163);
ORVIK_KONTROLKA(Etykieta, Label168);
ORVIK_KONTROLKA(Edycja, Edit114);
ORVIK_KONTROLKA(Przycisk, BitBtn19);
ORVIK_KONTROLKA(Edycja, Edit102);
ORVIK_KONTROLKA(PoleWyboru, CheckBox1);
ORVIK_KONTROLKA(Edycja, Edit103);
ORVIK_KONTROLKA(PoleWyboru, CheckBox2);
ORVIK_KONTROLKA(Edycja, Edit104);
ORVIK_KONTROLKA(PoleWyboru, CheckBox3);
ORVIK_KONTROLKA(Edycja, Edit105);
ORVIK_KONTROLKA(PoleWyboru, CheckBox4);
ORVIK_KONTROLKA(Edycja, Edit106);
ORVIK_KONTROLKA(PoleWyboru, CheckBox5);
ORVIK_KONTROLKA(Edycja, Edit99);
ORVIK_KONTROLKA(PoleWyboru, CheckBox6);
ORVIK_KONTROLKA(Edycja, Edit112);
ORVIK_KONTROLKA(PoleWyboru, CheckBox7);
ORVIK_KONTROLKA(Edycja, Edit113);
ORVIK_KONTROLKA(Edycja, Edit111);
ORVIK_KONTROLKA(Ramka, GroupBox84);
ORVIK_KONTROLKA(Ramka, GroupBox85);
ORVIK_KONTROLKA(Edycja, Edit279);
ORVIK_KONTROLKA(Edycja, Edit280);
ORVIK_KONTROLKA(Edycja, Edit292);
ORVIK_KONTROLKA(Edycja, Edit293);
ORVIK_KONTROLKA(Ramka, GroupBox86);
ORVIK_KONTROLKA(Edycja, Edit281);
ORVIK_KONTROLKA(Edycja, Edit282);
ORVIK_KONTROLKA(Ramka, GroupBox87);
ORVIK_KONTROLKA(Edycja, Edit283);
ORVIK_KONTROLKA(Edycja, Edit286);
ORVIK_KONTROLKA(Edycja, Edit289);
ORVIK_KONTROLKA(Edycja, Edit284);
ORVIK_KONTROLKA(Edycja, Edit287);
ORVIK_KONTROLKA(Edycja, Edit290);
ORVIK_KONTROLKA(Edycja, Edit285);
ORVIK_KONTROLKA(Edycja, Edit288);
ORVIK_KONTROLKA(Edycja, Edit291);
ORVIK_KONTROLKA(Panel, Panel520);
ORVIK_KONTROLKA(Ramka, GroupBox7);
ORVIK_KONTROLKA(Edycja, Edit107);

// "Obliczenie E"
ORVIK_KONTROLKA(Stos, ScrollBox3);
ORVIK_KONTROLKA(Ramka, GroupBox8);
ORVIK_KONTROLKA(Edycja, Edit108);
ORVIK_KONTROLKA(Edycja, Edit109);
ORVIK_KONTROLKA(Edycja, Edit110);
ORVIK_KONTROLKA(Siatka, SG2);
ORVIK_KONTROLKA(Edycja, Edit84);
ORVIK_KONTROLKA(Edycja, Edit88);
ORVIK_KONTROLKA(Edycja, Edit94);
ORVIK_KONTROLKA(Edycja, Edit95);
ORVIK_KONTROLKA(Edycja, Edit98);
ORVIK_KONTROLKA(Edycja, Edit115);
ORVIK_KONTROLKA(Edycja, Edit116);
ORVIK_KONTROLKA(Edycja, Edit97);
ORVIK_KONTROLKA(Etykieta, Label76);
ORVIK_KONTROLKA(Etykieta, Label78);

// "Obliczenie Q"
ORVIK_KONTROLKA(Przewijanie, ScrollBox4);
ORVIK_KONTROLKA(Siatka, SG3);
ORVIK_KONTROLKA(Siatka, SG4);
ORVIK_KONTROLKA(Edycja, Edit85);
ORVIK_KONTROLKA(Etykieta, LabelRoczneKoszty);
ORVIK_KONTROLKA(Etykieta, LabelMiesieczneKoszty);

// "Ocena budynku"
ORVIK_KONTROLKA(Strony, PageControlOceny);
ORVIK_KONTROLKA(Strona, TabSheet20);
ORVIK_KONTROLKA(Strona, TabSheet21);
ORVIK_KONTROLKA(Strona, TabSheet22);
// The result tabs the assessment reads and shows (the window holds them as members too).
ORVIK_KONTROLKA(Strona, TabSheet4); // "Optymalizacja przegród"
ORVIK_KONTROLKA(Strona, TabSheet19); // "Ocena budynku"

// "Porównanie E": rows after, their change [%] and saving [% of the losses].
ORVIK_KONTROLKA(Siatka, StringGrid30);
ORVIK_KONTROLKA(Edycja, Edit126); // Qt after
ORVIK_KONTROLKA(Edycja, Edit121);
ORVIK_KONTROLKA(Edycja, Edit146);
ORVIK_KONTROLKA(Edycja, Edit127); // Qv after
ORVIK_KONTROLKA(Edycja, Edit122);
ORVIK_KONTROLKA(Edycja, Edit147);
ORVIK_KONTROLKA(Edycja, Edit128); // losses after
ORVIK_KONTROLKA(Edycja, Edit130);
ORVIK_KONTROLKA(Edycja, Edit123); // Qs after
ORVIK_KONTROLKA(Edycja, Edit131);
ORVIK_KONTROLKA(Edycja, Edit124); // Qi after
ORVIK_KONTROLKA(Edycja, Edit132);
ORVIK_KONTROLKA(Edycja, Edit125); // gains after
ORVIK_KONTROLKA(Edycja, Edit133);
ORVIK_KONTROLKA(Edycja, Edit129); // Qh after
ORVIK_KONTROLKA(Edycja, Edit134);
ORVIK_KONTROLKA(Edycja, Edit136); // E after
ORVIK_KONTROLKA(Edycja, Edit137);

// "Porównanie Q" and "KOSZTY EKSPLOATACJI BUDYNKU".
ORVIK_KONTROLKA(Siatka, StringGrid32); // partition rows after and their change
ORVIK_KONTROLKA(Siatka, StringGrid31); // ventilation above (row 0) and below (row 1) 12 h a day
ORVIK_KONTROLKA(Edycja, Edit120);      // Q after
ORVIK_KONTROLKA(Edycja, Edit135);
ORVIK_KONTROLKA(Etykieta, LabelRoczneKosztyPrzed);
ORVIK_KONTROLKA(Etykieta, LabelMiesieczneKosztyPrzed);
ORVIK_KONTROLKA(Etykieta, LabelRoczneKosztyPo);
ORVIK_KONTROLKA(Etykieta, LabelMiesieczneKosztyPo);
ORVIK_KONTROLKA(Etykieta, LabelRoczneOszczednosciZl);
ORVIK_KONTROLKA(Etykieta, LabelRoczneOszczednosciProc);

// "Ocena energetyczna".
ORVIK_KONTROLKA(Etykieta, Label673); // E after; "Ewz" marks a project without an assessment
ORVIK_KONTROLKA(Etykieta, Label674); // E of the existing building
ORVIK_KONTROLKA(Etykieta, Label675); // E after per m²
ORVIK_KONTROLKA(Etykieta, Label676); // E of the existing building per m²
ORVIK_KONTROLKA(Etykieta, Label681); // Q after
ORVIK_KONTROLKA(Etykieta, Label682); // Q of the existing building
ORVIK_KONTROLKA(Etykieta, Label686); // the score
ORVIK_KONTROLKA(Etykieta, Label687); // the five verdicts, best first
ORVIK_KONTROLKA(Etykieta, Label688);
ORVIK_KONTROLKA(Etykieta, Label689);
ORVIK_KONTROLKA(Etykieta, Label690);
ORVIK_KONTROLKA(Etykieta, Label691);
inline constexpr std::array<NazwaEtykiety, 5> EtykietyWerdyktu{Label687, Label688, Label689, Label690, Label691};

// The two addresses of "Dane formalne" in screen order: town, postcode, street, number, phone,
// fax/e-mail.
inline constexpr std::array<NazwaEdycji, 6> PolaAdresuBudynku{Edit1, Edit2, Edit3, Edit4, Edit5, Edit6};
inline constexpr std::array<NazwaEdycji, 6> PolaAdresuInwestora{Edit7, Edit8, Edit9, Edit10, Edit11, Edit12};

// The menu's items that the calculations and the project record read: the work mode and the
// calculation method.
ORVIK_KONTROLKA(PozycjaMenu, Tylkooptymalizacja1);
ORVIK_KONTROLKA(PozycjaMenu, Uproszczona);
ORVIK_KONTROLKA(PozycjaMenu, Dokladna);

// The rest of the menu, in its order, separators included.
ORVIK_KONTROLKA(PozycjaMenu, Pliki1);
ORVIK_KONTROLKA(PozycjaMenu, Nowy1);
ORVIK_KONTROLKA(PozycjaMenu, Otwrz1);
ORVIK_KONTROLKA(PozycjaMenu, Zapisz1);
ORVIK_KONTROLKA(PozycjaMenu, ZapiszdlaiRu1);
ORVIK_KONTROLKA(PozycjaMenu, Koniec1);
ORVIK_KONTROLKA(PozycjaMenu, Wydruki1);
ORVIK_KONTROLKA(PozycjaMenu, Ustawienia1);
ORVIK_KONTROLKA(PozycjaMenu, Drukuj1);
ORVIK_KONTROLKA(PozycjaMenu, DrukujdoiRuUT1);
ORVIK_KONTROLKA(PozycjaMenu, Pomoc1);
ORVIK_KONTROLKA(PozycjaMenu, Pomoc2);
ORVIK_KONTROLKA(PozycjaMenu, Oprogramie1);
ORVIK_KONTROLKA(PozycjaMenu, N1);
ORVIK_KONTROLKA(PozycjaMenu, Trybpracy1);
ORVIK_KONTROLKA(PozycjaMenu, Podpowiedzi1);
ORVIK_KONTROLKA(PozycjaMenu, N2);
ORVIK_KONTROLKA(PozycjaMenu, Metodaobliczeniowa1);
ORVIK_KONTROLKA(PozycjaMenu, N3);
ORVIK_KONTROLKA(PozycjaMenu, Pomocnicze);
ORVIK_KONTROLKA(PozycjaMenu, Wspczynnikprzenikaniaciepa1);
ORVIK_KONTROLKA(PozycjaMenu, Analizawymianypowietrza1);
ORVIK_KONTROLKA(PozycjaMenu, Kalkulatorpowierzchni1);
ORVIK_KONTROLKA(PozycjaMenu, Estymatorpowierzchniprzegrd1);
ORVIK_KONTROLKA(PozycjaMenu, N4);
ORVIK_KONTROLKA(PozycjaMenu, KALKULATOR1);
ORVIK_KONTROLKA(PozycjaMenu, N5);
ORVIK_KONTROLKA(PozycjaMenu, Oblicz1);

// The tabs, which the window makes itself.
ORVIK_KONTROLKA(Strony, PageControl1);
ORVIK_KONTROLKA(Strona, TabSheet0); // "Dane formalne"
ORVIK_KONTROLKA(Strona, TabSheet1); // "Dane do obliczeń"
ORVIK_KONTROLKA(Strona, TabSheet2); // "Obliczenie E"
ORVIK_KONTROLKA(Strona, TabSheet3); // "Obliczenie Q"

} // namespace orvik::velu1
