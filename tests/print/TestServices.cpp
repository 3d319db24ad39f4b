#include "TestServices.h"

#include <memory>

namespace orvik {
namespace {

std::unique_ptr<MessageService> installedMessages;

class RecordingMessages : public MessageService {
public:
    MsgResult show(const std::string& caption, const std::string& text, MsgIcon icon, MsgButtons buttons) override
    {
        shown.push_back({caption, text, icon, buttons});
        return MsgResult::Ok;
    }
    std::vector<test::ShownMessage> shown;
};

} // namespace

// The tests' own stand-in for the application's service registry: only the message service.
MessageService& Services::messages() { return *installedMessages; }
void Services::install(std::unique_ptr<MessageService> service) { installedMessages = std::move(service); }

namespace test {

std::vector<ShownMessage>& RecordMessages()
{
    auto service = std::make_unique<RecordingMessages>();
    std::vector<ShownMessage>& shown = service->shown;
    Services::install(std::move(service));
    return shown;
}

} // namespace test
} // namespace orvik
