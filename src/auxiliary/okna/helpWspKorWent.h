#pragma once
// Information window: the ventilation correction coefficients.
#include "platform/ui/Ui.h"

#include <cstdint>

namespace orvik {

class TForm40 : public TForm {
public:
    TForm40();
};

extern TForm40* Form40;

// Which window showed TForm40 last: 1 the main window, 15 the ventilation-after window, which
// shows it while the main window is hidden.
extern std::int32_t wywolujacyPomoc;

} // namespace orvik
