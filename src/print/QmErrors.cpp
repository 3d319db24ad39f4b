#include "print/QmErrors.h"

#include <exception>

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

void ShowQmException() noexcept
{
    try {
        throw;
    } catch (const std::exception& e) {
        try {
            ShowQmMessage(e.what());
        } catch (...) {
            // Nothing is left to report with: the event goes on without the box.
        }
    } catch (...) {
        try {
            ShowQmMessage("Unknown error.");
        } catch (...) {
        }
    }
}

} // namespace orvik
