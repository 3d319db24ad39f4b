#pragma once
// What the optimisation input window hands the main window once its command has run: which slots
// the user ticked, which of their input pages were shown, the criterion, and the gathered records.
#include "calc/PrzegrodyDoOptymalizacji.h"
#include "optim/obliczenia/ParametryOptymalizacji.h"

#include <array>
#include <cstddef>
#include <span>
#include <stdexcept>
#include <string>

namespace orvik {

// Per slot, in page order.
struct WyborPrzegrod {
    std::array<bool, LiczbaSlotow> zaznaczona{};     // its "OPTYMALIZACJA" box is ticked
    std::array<bool, LiczbaSlotow> stronaWidoczna{}; // its input page is shown

    bool zaznaczonaPrzegroda(const TPrzegrodaDoOptymalizacji& s) const { return zaznaczona.at(Indeks(s)); }
    // Optimised: ticked on a page the user could see. A page hidden since leaves its tick behind.
    bool wybrana(const TPrzegrodaDoOptymalizacji& s) const
    {
        return zaznaczona.at(Indeks(s)) && stronaWidoczna.at(Indeks(s));
    }

private:
    static std::size_t Indeks(const TPrzegrodaDoOptymalizacji& s) { return static_cast<std::size_t>(s.numer - 1); }
};

struct WejscieOptymalizacji {
    WyborPrzegrod wybor;
    bool spbt = true; // the criterion of the opaque slots: SPBT, else NPV
    // By the slots' record numbers.
    std::span<const TParametryDociepleniaSPBT> parametrySPBT;
    std::span<const TParametryDociepleniaNPV> parametryNPV;
    std::span<const TParametryWymianyOkna> parametryOkien;
    TParametryEkonomiczne parametryEkonomiczne;
};

// Record `numer` of a block; one the block does not hold is a fault of the program's code.
template <class T> const T& Rekord(std::span<const T> rekordy, int numer)
{
    if (numer < 0 || static_cast<std::size_t>(numer) >= rekordy.size())
        throw std::logic_error("no optimisation record " + std::to_string(numer));
    return rekordy[static_cast<std::size_t>(numer)];
}

} // namespace orvik
