#pragma once
// The program's start-up: the splash window with its progress bar, every window of the program
// created once in its order (the main window first), the splash destroyed.
#include "platform/ui/Application.h"

namespace orvik {

struct WynikStartu {
    // False when the main window found no installation: nothing more was created then.
    bool zainstalowany = false;
    // Where the splash's bar stood, of its maximum, when the splash was destroyed.
    int pozycjaPaska = 0;
    int maksimumPaska = 0;
};

WynikStartu UtworzOknaProgramu(TApplication& app);

} // namespace orvik
