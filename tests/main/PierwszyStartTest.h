#pragma once
// The fixture of the start-up tests: the component model's fixture with the user's data folder a
// fresh temporary one, removed after each test, so that the start-up seeds it as on a first start.
#include "support/UiTest.h"

#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace orvik::test {

class PierwszyStartTest : public UiTest {
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        dane = std::filesystem::temp_directory_path() / ("orvik-start-" + std::to_string(::getpid()));
        std::filesystem::remove_all(dane);
        ::setenv("ORVIK_DATA_DIR", dane.c_str(), 1);
    }
    void TearDown() override
    {
        UiTest::TearDown();
        ::unsetenv("ORVIK_DATA_DIR");
        ::unsetenv("ORVIK_SHIPPED_DATA");
        std::filesystem::remove_all(dane);
    }
    std::filesystem::path dane;
};

} // namespace orvik::test
