#pragma once
// The fixture of the program's window tests: the component model's fixture (one application for
// the whole test program, scripted services, every form destroyed after each test) with the
// program's directory in a fresh temporary folder, and beside it a shipped data folder holding only
// empty catalogues of stations and materials.
#include "app/velu1.h"
#include "support/UiTest.h"

#include <filesystem>
#include <string>

namespace orvik::test {

class OknoTest : public UiTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // The main window as the start-up creates it (FormCreate run).
    TForm1& UtworzOknoGlowne();

    // Writes a file of the program's directory with exactly these bytes.
    void Zapisz(const std::string& nazwa, const std::string& tresc) const;

    std::filesystem::path folder;
    std::filesystem::path katalog; // the program's directory
};

} // namespace orvik::test
