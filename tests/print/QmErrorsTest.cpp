#include "print/QmErrors.h"

#include "platform/services/Services.h"

#include <gtest/gtest.h>

#include <vector>

using namespace orvik;

namespace {

struct ShownMessage {
    std::string caption;
    std::string text;
    MsgIcon icon;
    MsgButtons buttons;
};

class RecordingMessages : public MessageService {
public:
    explicit RecordingMessages(std::vector<ShownMessage>& shown) : shown_(shown) {}
    MsgResult show(const std::string& caption, const std::string& text, MsgIcon icon, MsgButtons buttons) override
    {
        shown_.push_back({caption, text, icon, buttons});
        return MsgResult::Ok;
    }

private:
    std::vector<ShownMessage>& shown_;
};

std::unique_ptr<MessageService> installed;

} // namespace

// This test's own stand-in for the application's service registry.
namespace orvik {
MessageService& Services::messages() { return *installed; }
void Services::install(std::unique_ptr<MessageService> service) { installed = std::move(service); }
} // namespace orvik

namespace {

TEST(ShowQmError, PlainBoxNamedAfterTheSender)
{
    std::vector<ShownMessage> shown;
    Services::install(std::make_unique<RecordingMessages>(shown));
    ShowQmError("TQmGridPrint", "No grid assigned.");
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text, "TQmGridPrint Error!\n\nNo grid assigned.");
    EXPECT_EQ(shown[0].caption, "ORVIK");
    EXPECT_EQ(shown[0].icon, MsgIcon::None);
    EXPECT_EQ(shown[0].buttons, MsgButtons::Ok);
}

} // namespace
