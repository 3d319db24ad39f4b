#include "support/OknoTest.h"

#include "app/velu1.h"
#include "platform/services/Program.h"
#include "platform/ui/Application.h"

#include <cstdlib>
#include <fstream>
#include <unistd.h>

namespace orvik::test {

void OknoTest::SetUp()
{
    UiTest::SetUp();
    folder = std::filesystem::temp_directory_path() / ("orvik-okno-" + std::to_string(::getpid()));
    katalog = folder / "dane";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(katalog);
    std::filesystem::create_directories(folder / "wysylane");
    // An installation ships its catalogues; empty here, so each test writes its own.
    for (const char* katalogWysylany : {"Temp.dta", "MatDoc.dta"})
        std::ofstream(folder / "wysylane" / katalogWysylany, std::ios::binary);
    ::setenv("ORVIK_DATA_DIR", katalog.c_str(), 1);
    ::setenv("ORVIK_SHIPPED_DATA", (folder / "wysylane").c_str(), 1);
    katalogProgramu = katalog.string();
}

void OknoTest::TearDown()
{
    UiTest::TearDown();
    Form1 = nullptr;
    katalogProgramu.clear();
    ::unsetenv("ORVIK_DATA_DIR");
    ::unsetenv("ORVIK_SHIPPED_DATA");
    std::filesystem::remove_all(folder);
}

TForm1& OknoTest::UtworzOknoGlowne()
{
    Form1 = Application->CreateForm<TForm1>();
    return *Form1;
}

void OknoTest::Zapisz(const std::string& nazwa, const std::string& tresc) const
{
    std::ofstream(katalog / nazwa, std::ios::binary) << tresc;
}

} // namespace orvik::test
