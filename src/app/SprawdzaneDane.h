#pragma once
// What OBLICZ checks on "Dane do obliczeń" before it computes, as data: the fields in the order
// they are checked (the order they stand on the tab, top to bottom), each with its check, its kind
// of number and the name the user reads in the message. Two sequences exist: the full one before
// E and Q, and the partitions only before a run that only optimises.
#include "platform/base/NazwaKontrolki.h"
#include "platform/base/Zakresy.h"

#include <optional>
#include <string>
#include <vector>

namespace orvik {

enum class RodzajLiczby { Rzeczywista, Calkowita };

enum class Sprawdzenie {
    LubZero,        // empty: "0" is written in; otherwise it must convert
    LubJeden,       // empty: "1" is written in; otherwise it must convert
    Wymagane,       // an edit that must hold a number
    ListaWymagana,  // a combo box whose text must hold a number
    DaneStacji,     // the weather-station group, checked by its own rules
};

struct KrokSprawdzania {
    Sprawdzenie sprawdzenie;
    std::optional<NazwaPola> pole = {}; // none for the weather-station group
    RodzajLiczby liczba = RodzajLiczby::Rzeczywista;
    // The field's name in the message, without its quotation marks; where `zrodloNazwy` is given,
    // a pattern whose "%s" is that control's current text (a short name or a window's orientation).
    std::string nazwa = {};
    std::optional<NazwaPola> zrodloNazwy = {};
    // The values the field's quantity can have; none for the weather-station group.
    Zakres zakres = {0, 0};
    // The running total the field adds to (the walls' area total): a sum beyond any float fails
    // at the row that made it, not at the read-only total.
    std::optional<NazwaEdycji> suma = {};
};

// The most characters of a number text: every number checked is held in a string[50] of the
// calculation-input snapshot, which would cut a longer one into another number.
inline constexpr std::size_t NajdluzszyTekstLiczby = 50;

// The full check before E and Q; the method decides between the simplified method's gains and
// the detailed method's coefficients and gains.
std::vector<KrokSprawdzania> KrokiSprawdzaniaObliczen(bool metodaUproszczona);

// Only what the optimisation reads: areas left empty become "1", totals, ventilation and gains
// are not looked at.
std::vector<KrokSprawdzania> KrokiSprawdzaniaPrzegrod();

// The check of a field in the full sequence of either method; none for a field no check looks at.
const KrokSprawdzania* KrokPola(NazwaPola pole);

// The field's name: the pattern filled in with the source's text.
std::string NazwaZWzorca(const std::string& wzorzec, const std::string& tekstZrodla);
// The name as the message shows it: between straight double quotation marks.
std::string NazwaWKomunikacie(const std::string& wzorzec, const std::string& tekstZrodla);

} // namespace orvik
