#include "OknoTest.h"

#include "app/Program.h"

#include <fstream>
#include <unistd.h>

namespace orvik::test {

void OknoTest::SetUp()
{
    UiTest::SetUp();
    katalog = std::filesystem::temp_directory_path() / ("orvik-okna-" + std::to_string(::getpid()));
    std::filesystem::remove_all(katalog);
    std::filesystem::create_directories(katalog);
    katalogProgramu = katalog.string();
}

void OknoTest::TearDown()
{
    UiTest::TearDown();
    katalogProgramu.clear();
    std::filesystem::remove_all(katalog);
}

void OknoTest::Zapisz(const std::string& nazwa, const std::string& tresc) const
{
    std::ofstream(katalog / nazwa, std::ios::binary) << tresc;
}

} // namespace orvik::test
