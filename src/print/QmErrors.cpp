#include "print/QmErrors.h"

#include "platform/services/Services.h"

namespace orvik {

void ShowQmMessage(std::string_view text)
{
    // A plain box bears the application's title as its caption.
    Services::messages().show("ORVIK", std::string(text), MsgIcon::None, MsgButtons::Ok);
}

void ShowQmError(std::string_view senderClassName, std::string_view message)
{
    ShowQmMessage(std::string(senderClassName) + " Error!\n\n" + std::string(message));
}

} // namespace orvik
