#pragma once
#include "platform/services/Services.h"

namespace orvik {

// The primary screen's available geometry: the desktop without its panels.
class QtScreenService : public ScreenService {
public:
    TRect workArea() const override;
};

} // namespace orvik
