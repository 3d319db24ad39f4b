#pragma once
// Typed names of a window's controls. A window lists its controls' names once, each with its
// class:
//     ORVIK_KONTROLKA(Edycja, Edit114);
// and code says Edit114 where it means that control: a misspelt name does not compile, and the
// form kit (platform/ui/Formularz.h) hands back a TEdit* for it. The names carry no widget, so
// the calculations read fields by the same constants through PolaOkna.
#include <stdexcept>
#include <string>
#include <string_view>

namespace orvik {

// The classes of controls a window's table describes.
enum class KlasaKontrolki {
    Etykieta,    // TLabel
    Edycja,      // TEdit
    Data,        // TMaskEdit
    Lista,       // TComboBox
    Spis,        // TListBox
    PoleWyboru,  // TCheckBox
    Przycisk,    // TBitBtn
    Siatka,      // TStringGrid
    Obraz,       // TImage
    Ksztalt,     // TShape
    Ramka,       // TGroupBox
    Opcje,       // TRadioGroup
    Panel,       // TPanel
    Stos,        // TStosGrup: a scroll box of groups one under another
    Przewijanie, // TScrollBox
    Strony,      // TPageControl
    Strona,      // TTabSheet
    Rozdzielacz, // TSplitter: a bar dragging the room between two aligned controls
    PozycjaMenu, // TMenuItem: an item of the window's menu, made by the window, not by a table
    DrukarkaSiatki, // a report window's grid printer: kept by the window, no component of its form
};

// A name known to be of a control of class K.
template <KlasaKontrolki K> struct NazwaKontrolki {
    const char* tekst = "";

    friend constexpr bool operator==(NazwaKontrolki a, NazwaKontrolki b)
    {
        return std::string_view(a.tekst) == std::string_view(b.tekst);
    }
};

using NazwaEtykiety = NazwaKontrolki<KlasaKontrolki::Etykieta>;
using NazwaEdycji = NazwaKontrolki<KlasaKontrolki::Edycja>;
using NazwaListy = NazwaKontrolki<KlasaKontrolki::Lista>;
using NazwaPolaWyboru = NazwaKontrolki<KlasaKontrolki::PoleWyboru>;
using NazwaPrzycisku = NazwaKontrolki<KlasaKontrolki::Przycisk>;
using NazwaSiatki = NazwaKontrolki<KlasaKontrolki::Siatka>;
using NazwaRamki = NazwaKontrolki<KlasaKontrolki::Ramka>;
using NazwaPanelu = NazwaKontrolki<KlasaKontrolki::Panel>;
using NazwaStron = NazwaKontrolki<KlasaKontrolki::Strony>;
using NazwaStrony = NazwaKontrolki<KlasaKontrolki::Strona>;
using NazwaDrukarki = NazwaKontrolki<KlasaKontrolki::DrukarkaSiatki>;

// A typed name whose class is kept as a value: a list of controls of several classes, and the
// field interfaces of the calculations (an edit's text, a label's caption), take it. Only a typed
// name makes one.
struct NazwaPola {
    KlasaKontrolki klasa;
    const char* tekst;

    template <KlasaKontrolki K> constexpr NazwaPola(NazwaKontrolki<K> n) : klasa(K), tekst(n.tekst) {}

    friend constexpr bool operator==(NazwaPola a, NazwaPola b)
    {
        return a.klasa == b.klasa && std::string_view(a.tekst) == std::string_view(b.tekst);
    }
};

// The typed name of a name of any class, where code knows its class (a record field holding a
// grid's cell names a grid): a name of another class is a fault of the program's code.
template <KlasaKontrolki K> NazwaKontrolki<K> JakoKlasy(NazwaPola nazwa)
{
    if (nazwa.klasa != K) throw std::logic_error(std::string(nazwa.tekst) + " is of another kind");
    return {nazwa.tekst};
}

// A name and its class, as a row of a window's table holds it; a typed name converts to it.
struct Nazwa {
    KlasaKontrolki klasa;
    std::string tekst = {};

    Nazwa(KlasaKontrolki k, std::string t = {}) : klasa(k), tekst(std::move(t)) {}
    template <KlasaKontrolki K> Nazwa(NazwaKontrolki<K> n) : klasa(K), tekst(n.tekst) {}
};

} // namespace orvik

// Declares the typed name of a control: ORVIK_KONTROLKA(Edycja, Edit114) is the constant Edit114
// naming the control registered as "Edit114" on its form.
#define ORVIK_KONTROLKA(klasa, nazwa)                                                                      \
    inline constexpr ::orvik::NazwaKontrolki<::orvik::KlasaKontrolki::klasa> nazwa { #nazwa }
