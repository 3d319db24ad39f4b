#include "print/QmErrors.h"

#include "platform/services/ScriptedServices.h"

#include <gtest/gtest.h>

using namespace orvik;

namespace {

TEST(ShowQmError, PlainBoxNamedAfterTheSender)
{
    ScriptedMessageService& messages = *InstallScriptedServices().messages;
    ShowQmError("TQmGridPrint", "No grid assigned.");
    const auto shown = messages.takeShown();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text, "TQmGridPrint Error!\n\nNo grid assigned.");
    EXPECT_EQ(shown[0].caption, "ORVIK");
    EXPECT_EQ(shown[0].icon, MsgIcon::None);
    EXPECT_EQ(shown[0].buttons, MsgButtons::Ok);
}

} // namespace
