#include "OknoTest.h"

#include "platform/ui/Application.h"

#include <cstdlib>
#include <unistd.h>

namespace orvik::test {

void OknoTest::SetUp()
{
    UiTest::SetUp();
    folder = std::filesystem::temp_directory_path() / ("orvik-okno-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder / "dane");
    std::filesystem::create_directories(folder / "wysylane");
    ::setenv("ORVIK_DATA_DIR", (folder / "dane").c_str(), 1);
    ::setenv("ORVIK_SHIPPED_DATA", (folder / "wysylane").c_str(), 1);
}

void OknoTest::TearDown()
{
    UiTest::TearDown();
    Form1 = nullptr;
    std::filesystem::remove_all(folder);
}

TForm1& OknoTest::UtworzOknoGlowne()
{
    Form1 = Application->CreateForm<TForm1>();
    return *Form1;
}

} // namespace orvik::test
