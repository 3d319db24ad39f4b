#pragma once
// The fixture of the main window's tests: the component model's fixture (one application for the
// whole test program, scripted services, every form destroyed after each test) with the
// program's directory in a fresh temporary folder.
#include "../platform/ui/UiTest.h"
#include "app/velu1.h"

#include <filesystem>

namespace orvik::test {

class OknoTest : public UiTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // The main window as the start-up creates it (FormCreate run).
    TForm1& UtworzOknoGlowne();

    std::filesystem::path folder;
};

} // namespace orvik::test
