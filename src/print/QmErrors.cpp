#include "print/QmErrors.h"

#include "platform/services/Services.h"

namespace orvik {

void ShowQmError(std::string_view senderClassName, std::string_view message)
{
    // A plain box bears the application's title as its caption.
    Services::messages().show("ORVIK", std::string(senderClassName) + " Error!\n\n" + std::string(message),
                              MsgIcon::None, MsgButtons::Ok);
}

} // namespace orvik
