#include "support/UiTest.h"

#include "platform/ui/Form.h"

namespace orvik::test {
namespace {

TApplication& TheApplication()
{
    // Kept to the end of the test program: Qt must not be torn down in static destruction.
    static int argc = 1;
    static char name[] = "platform_ui_tests";
    static char* argv[] = {name, nullptr};
    static TApplication* application = new TApplication(argc, argv);
    return *application;
}

} // namespace

void UiTest::SetUp()
{
    TheApplication();
    services = InstallScriptedServices();
}

void UiTest::TearDown()
{
    Application->SetModalPump(nullptr);
    Application->DestroyForms();
    Application->ProcessMessages();
}

} // namespace orvik::test

// Read by LeakSanitizer in the sanitizer build: the system's font library keeps its cache to the
// end of the process, which is no leak of ours.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig.so\n";
}
