#pragma once
#include "platform/services/Services.h"

namespace orvik {

// A QMessageBox with the Polish button texts; the first button is the default one, and Escape
// or the close box gives OK, No or Cancel.
class QtMessageService : public MessageService {
public:
    MsgResult show(const std::string& caption, const std::string& text, MsgIcon icon, MsgButtons buttons) override;
};

} // namespace orvik
