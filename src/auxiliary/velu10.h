#pragma once
// The analysis of air exchange through window and door joints.
#include "platform/ui/Ui.h"

#include <cstdint>

namespace orvik {

class TForm10 : public TForm {
public:
    TForm10();

    // Where the analysis sends its result: 0 nowhere, 1 the main window, 15 the
    // ventilation-after window; set by the caller right before it shows the window.
    std::int16_t celPrzeslania = 0;
};

extern TForm10* Form10;

} // namespace orvik
