#pragma once
// The fixture of the main window's tests: one application for the whole test program, scripted
// services, the program's directory in a fresh temporary folder, and every form destroyed after
// each test.
#include "app/velu1.h"
#include "platform/services/ScriptedServices.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace orvik::test {

class OknoTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // The main window as the start-up creates it (FormCreate run).
    TForm1& UtworzOknoGlowne();

    ScriptedServices services{};
    std::filesystem::path folder;
};

} // namespace orvik::test
