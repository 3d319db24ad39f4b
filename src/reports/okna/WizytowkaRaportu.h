#pragma once
// The business card's file "paramloga.dta" in the program's directory and the card's nudging by
// the window's six buttons. The card's place and scale themselves stay the window's, which the
// title page reads.
#include "reports/pliki/PlikiFirmy.h"

#include <functional>

namespace orvik {

class WizytowkaRaportu {
public:
    // `przesunieta` runs after every nudge: the report is laid out again.
    WizytowkaRaportu(ParametryLoga& wizytowka, std::function<void()> przesunieta);

    // At the window's creation: the file's values, or the defaults when it cannot be read.
    void Wczytaj();
    // At the window's end: a failure is reported with its own text and the values are lost.
    void Zapisz() const;
    void Przesun(int dx, int dy, double dSkala);

private:
    ParametryLoga& wizytowka_;
    std::function<void()> przesunieta_;
    // The file as the window's creation read it: the end writes only what was moved since.
    PlikParametrowLoga wczytany_;
};

} // namespace orvik
