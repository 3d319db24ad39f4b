#pragma once
// The fixture of the component-model tests: one application for the whole test program, scripted
// services, and every form destroyed after each test.
#include "platform/services/ScriptedServices.h"
#include "platform/ui/Application.h"

#include <gtest/gtest.h>

#include <string>

class QRect;

namespace orvik {
class TControl;
}

namespace orvik::test {

class UiTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // A form of the test's own, created and shown, with the events of its showing processed.
    template <class Forma> static Forma* Pokazana()
    {
        auto* form = Application->CreateForm<Forma>();
        form->Show();
        Application->ProcessMessages();
        return form;
    }

    ScriptedServices services{};
};

// A place and size as a failure shows it: "2,15 181x88".
std::string Miejsce(const QRect& r);
// The control's bounds so.
std::string Miejsce(const TControl& control);

} // namespace orvik::test
