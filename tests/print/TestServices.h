#pragma once
// The message boxes the library shows, recorded instead of shown.
#include "platform/services/Services.h"

#include <string>
#include <vector>

namespace orvik::test {

struct ShownMessage {
    std::string caption;
    std::string text;
    MsgIcon icon;
    MsgButtons buttons;
};

// Installs a recording message service and returns its record, empty.
std::vector<ShownMessage>& RecordMessages();

} // namespace orvik::test
