#pragma once
// The fixture of the auxiliary windows' tests: the component model's fixture with the program's
// directory in a fresh folder of its own.
#include "support/UiTest.h"

#include <filesystem>
#include <string>

namespace orvik::test {

class OknoTest : public UiTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Writes a file of the program's directory with exactly these bytes.
    void Zapisz(const std::string& nazwa, const std::string& tresc) const;

    std::filesystem::path katalog;
};

} // namespace orvik::test
