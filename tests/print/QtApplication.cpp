// Fonts, images and the preview's widgets need a running Qt application; the tests share one,
// headless.
#include <QApplication>

#include <gtest/gtest.h>

namespace {

class QtApplication : public testing::Environment {
public:
    void SetUp() override
    {
        static int argc = 1;
        static char name[] = "print_tests";
        static char* argv[] = {name, nullptr};
        app_ = new QApplication(argc, argv);
    }
    void TearDown() override { delete app_; }

private:
    QApplication* app_ = nullptr;
};

[[maybe_unused]] testing::Environment* const environment = testing::AddGlobalTestEnvironment(new QtApplication);

} // namespace
