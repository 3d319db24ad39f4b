#pragma once
// The message boxes a test of the auxiliary calculations expects, recorded by the scripted
// message service.
#include "platform/services/ScriptedServices.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace orvik {

class KomunikatyTest : public ::testing::Test {
protected:
    void SetUp() override { komunikaty = InstallScriptedServices().messages; }

    // "caption | text" of every box shown since the last call.
    std::vector<std::string> pokazane()
    {
        std::vector<std::string> wynik;
        for (const auto& k : komunikaty->takeShown()) wynik.push_back(k.caption + " | " + k.text);
        return wynik;
    }

    ScriptedMessageService* komunikaty = nullptr;
};

} // namespace orvik
