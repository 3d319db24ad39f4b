#pragma once
// The reset to a new project: the main window, the optimisation input window and the
// ventilation-after window back to their starting state, results emptied and result tabs hidden.
#include "platform/base/NazwaKontrolki.h"

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace orvik {

class StacjeMeteorologiczne;
class TComponent;
class TForm1;
struct OpisKontrolki;

class CzyszczenieProjektu {
public:
    CzyszczenieProjektu(TForm1& okno, StacjeMeteorologiczne& stacje);

    // Every input at its default, results emptied, result tabs hidden, the optimisation-only mode
    // off, the simplified method. The hints mode and the selected page stay.
    void WyczyscProjekt();
    // The 32 window and door rows: orientations in turn, names "1" to "32", the rest emptied.
    void WyczyscOkna();

private:
    // Gives each named control back the state the window's tables start it with.
    void Przywroc(std::initializer_list<NazwaPola> nazwy);
    // The same for names read from the rows of a table.
    void Przywroc(const std::vector<std::string>& nazwy);
    void Przywroc(std::string_view nazwa);

    // A named control of the main window and the row its table starts it with.
    struct Poczatek {
        TComponent* kontrolka; // nullptr: not on the window as its row's class
        const OpisKontrolki* opis;
    };
    struct SkrotNazwy {
        using is_transparent = void;
        std::size_t operator()(std::string_view nazwa) const { return std::hash<std::string_view>{}(nazwa); }
    };
    // Found on the first reset, and again only when the window's components change: every reset
    // gives back some 3,000 controls, most of them to what they already hold, and finding each by
    // name cost more than the writes.
    const std::unordered_map<std::string, Poczatek, SkrotNazwy, std::equal_to<>>& Poczatki();

    TForm1& okno_;
    StacjeMeteorologiczne& stacje_;
    std::unordered_map<std::string, Poczatek, SkrotNazwy, std::equal_to<>> poczatki_;
    std::uint64_t wersjaPoczatkow_ = 0; // the window's set of components they were found in
};

} // namespace orvik
