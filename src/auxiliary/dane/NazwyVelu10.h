#pragma once
// The names of the air-exchange analysis's controls (velu10) and the columns of its four tables:
// the window builds them from its table, and its printout reads the tables, their headings and the
// summary sentence by them.
#include "platform/base/NazwaKontrolki.h"

#include <array>
#include <vector>

namespace orvik {

namespace velu10 {
ORVIK_KONTROLKA(Ramka, GroupBox1); // "Pomieszczenie"
ORVIK_KONTROLKA(Ramka, GroupBox2);
ORVIK_KONTROLKA(Strony, PageControl1);
ORVIK_KONTROLKA(Strona, TabSheet1); // "Pomieszczenia"
ORVIK_KONTROLKA(Strona, TabSheet2); // "Okna/drzwi"
ORVIK_KONTROLKA(Strona, TabSheet3); // "Wyniki obliczeń"
ORVIK_KONTROLKA(Strona, TabSheet4); // "Podsumowanie wyników"
ORVIK_KONTROLKA(Edycja, Edit1);     // room name
ORVIK_KONTROLKA(Edycja, Edit2);     // floor area
ORVIK_KONTROLKA(Edycja, Edit3);     // height
ORVIK_KONTROLKA(Edycja, Edit4);     // number of windows and doors
ORVIK_KONTROLKA(Edycja, Edit5);     // a0 for every window
ORVIK_KONTROLKA(Edycja, Edit6);     // ΔP for every window
ORVIK_KONTROLKA(Siatka, StringGrid1); // rooms
ORVIK_KONTROLKA(Siatka, StringGrid2); // one row per window or door
ORVIK_KONTROLKA(Siatka, StringGrid3); // results
ORVIK_KONTROLKA(Siatka, StringGrid4); // summary
ORVIK_KONTROLKA(Etykieta, Label51);   // the summary sentence
ORVIK_KONTROLKA(Panel, Panel95);      // a0 hint
ORVIK_KONTROLKA(Panel, Panel27);      // ΔP hint
ORVIK_KONTROLKA(Przycisk, BitBtn1);   // "Dodaj pomieszczenie"
ORVIK_KONTROLKA(Przycisk, BitBtn4);   // room up
ORVIK_KONTROLKA(Przycisk, BitBtn5);   // room down
ORVIK_KONTROLKA(Przycisk, BitBtn6);   // "Usuń pomieszczenie"
ORVIK_KONTROLKA(Przycisk, BitBtn2);   // "Przygotuj tabelę danych"
ORVIK_KONTROLKA(Przycisk, BitBtn7);   // "Dodaj okno/drzwi"
ORVIK_KONTROLKA(Przycisk, BitBtn8);   // "Usuń okno/drzwi"
ORVIK_KONTROLKA(Przycisk, BitBtn10);  // "&Kopiuj okno"
ORVIK_KONTROLKA(Przycisk, BitBtn11);  // "&Wklej okno"
ORVIK_KONTROLKA(Przycisk, BitBtn3);   // "Oblicz"
ORVIK_KONTROLKA(Przycisk, BitBtn9);   // "&PRZEŚLIJ V"

// The menu, in its order.
ORVIK_KONTROLKA(PozycjaMenu, Projekty1);
ORVIK_KONTROLKA(PozycjaMenu, Nowy1);
ORVIK_KONTROLKA(PozycjaMenu, Otwrz1);
ORVIK_KONTROLKA(PozycjaMenu, Zapisz1);
ORVIK_KONTROLKA(PozycjaMenu, Koniec1);
ORVIK_KONTROLKA(PozycjaMenu, Wydruki1);
ORVIK_KONTROLKA(PozycjaMenu, Ustawienia1);
ORVIK_KONTROLKA(PozycjaMenu, Wydruki2);
ORVIK_KONTROLKA(PozycjaMenu, Pomoc1);
ORVIK_KONTROLKA(PozycjaMenu, Pomoc2);
ORVIK_KONTROLKA(PozycjaMenu, Oprogramie1);
} // namespace velu10

// A column of one of the analysis's tables: the text of its heading panel and its width, pixels.
struct KolumnaAnalizy {
    const char* naglowek;
    int szerokosc;
};

struct TabelaAnalizy {
    NazwaKontrolki<KlasaKontrolki::Siatka> siatka;
    std::vector<KolumnaAnalizy> kolumny;
};

// The rooms, the data table, the results and the summary, in this order.
const std::array<TabelaAnalizy, 4>& TabeleAnalizy();

} // namespace orvik
