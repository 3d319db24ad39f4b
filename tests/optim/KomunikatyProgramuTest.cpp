// A calculation's message reaches the program's message service, where a script reads it.
#include "optim/okna/KomunikatyProgramu.h"

#include "platform/services/ScriptedServices.h"

#include <gtest/gtest.h>

using namespace orvik;

TEST(KomunikatyProgramuTest, AnInformationBoxCaptionedWithTheProgramsName)
{
    ScriptedMessageService* skrypt = InstallScriptedServices().messages;
    KomunikatyProgramu komunikaty;
    komunikaty.informacja(" - S-W", "Uwaga!");
    const auto pokazane = skrypt->takeShown();
    ASSERT_EQ(pokazane.size(), 1u);
    EXPECT_EQ(pokazane[0].caption, "ORVIK - S-W");
    EXPECT_EQ(pokazane[0].text, "Uwaga!");
    EXPECT_EQ(pokazane[0].icon, MsgIcon::Information);
    EXPECT_EQ(pokazane[0].buttons, MsgButtons::Ok);
}
