#pragma once
#include "platform/services/Services.h"

namespace orvik {

class QtInputService : public InputService {
public:
    std::string input(const std::string& caption, const std::string& prompt, const std::string& defaultText) override;
};

} // namespace orvik
