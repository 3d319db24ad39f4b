#include "support/UiTest.h"

#include "platform/ui/Form.h"

#include <QRect>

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

std::string Miejsce(const QRect& r)
{
    return std::to_string(r.x()) + ',' + std::to_string(r.y()) + ' ' + std::to_string(r.width()) + 'x'
        + std::to_string(r.height());
}

std::string Miejsce(const TControl& control)
{
    return Miejsce(QRect(control.Left(), control.Top(), control.Width(), control.Height()));
}

} // namespace orvik::test

// Read by LeakSanitizer in the sanitizer build: the system's font library keeps its cache to the
// end of the process, which is no leak of ours.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig.so\n";
}
