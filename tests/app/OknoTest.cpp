#include "OknoTest.h"

#include "platform/ui/Application.h"

#include <cstdlib>
#include <unistd.h>

namespace orvik::test {
namespace {

TApplication& TheApplication()
{
    // Kept to the end of the test program: Qt must not be torn down in static destruction.
    static int argc = 1;
    static char name[] = "app_window_tests";
    static char* argv[] = {name, nullptr};
    static TApplication* application = new TApplication(argc, argv);
    return *application;
}

} // namespace

void OknoTest::SetUp()
{
    TheApplication();
    services = InstallScriptedServices();
    folder = std::filesystem::temp_directory_path() / ("orvik-okno-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder / "dane");
    std::filesystem::create_directories(folder / "wysylane");
    ::setenv("ORVIK_DATA_DIR", (folder / "dane").c_str(), 1);
    ::setenv("ORVIK_SHIPPED_DATA", (folder / "wysylane").c_str(), 1);
}

void OknoTest::TearDown()
{
    Application->SetModalPump(nullptr);
    Application->DestroyForms();
    Application->ProcessMessages();
    Form1 = nullptr;
    std::filesystem::remove_all(folder);
}

TForm1& OknoTest::UtworzOknoGlowne()
{
    Form1 = Application->CreateForm<TForm1>();
    return *Form1;
}

} // namespace orvik::test
