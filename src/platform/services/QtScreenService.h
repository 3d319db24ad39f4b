#pragma once
#include "platform/services/Services.h"

namespace orvik {

// The primary screen's available geometry: the desktop without its panels; the pointer where the
// windowing system has it.
class QtScreenService : public ScreenService {
public:
    TRect workArea() const override;
    std::optional<TPoint> pointer() const override;
};

} // namespace orvik
