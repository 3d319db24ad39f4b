#include "calc/NazwyOkna.h"

namespace orvik {

using K = KlasaKontrolki;

// No text makes a name, in a table's row neither; a row's caption passes.
const TabelaFormy tabela = {
    {.nazwa = {K::Etykieta, "Label3"}, .podpis = "Edit7"},
    {.nazwa = NazwaKontrolki<KlasaKontrolki::Ramka>{"GroupBox2"}},
};
const NazwaStron strony = NazwaStron{"PageControl4"};
// Nor does the macro's machinery spelt out.
constexpr auto ramka = detail::Deklaracja::Nazwa<K::Ramka, "GroupBox3">();

void Okno(TForm& okno)
{
    // "Edit7" in a comment is not looked at.
    okno.FindComponent("Edit7");                         // a declared name
    okno.FindComponent("Dokladna");                      // a declared menu item
    okno.FindComponent("QmGrid4a");                      // looks like a name
    new TMenuItem(menu, "Pomoc1", "Dokladna");           // a menu item made by hand; its caption passes
    new TLabel(&okno, "Ikona");                          // a control made by hand
    new TStatusBar(&okno, "StatusBar1");                 // no control typed names name: passes
    for (int i = 1; i <= 7; ++i) okno.FindComponent("CheckBox" + std::to_string(i));
    okno.FindComponent(std::to_string(2) + "Edit");      // built the other way round
    okno.FindComponent(std::string("Label") + "7");      // built from a string made of a literal
    Opisz(R"(Edit12)");                                  // a raw literal
    Opisz("Strona 1 z 2");                               // no name: passes
}

} // namespace orvik
