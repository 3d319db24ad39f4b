// The windows that stay on top (the information windows) never cover a modal window: those up
// before it step back while it is up, still shown as far as the program knows, and come back
// when it closes; those shown while it is up stand beside its own fields, above it.
#include "support/UiTest.h"

#include "platform/services/QtInputService.h"
#include "platform/services/QtMessageService.h"
#include "platform/ui/Ui.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <string>

namespace orvik::test {
namespace {

// Runs open, which opens a modal window and waits for it; while it is up, runs look and then
// closes it as its close box would.
void WhileUp(const std::function<void()>& open, const std::function<void()>& look)
{
    bool looked = false;
    QTimer waiting;
    QObject::connect(&waiting, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible()) return;
        waiting.stop();
        look();
        looked = true;
        modal->close();
    });
    waiting.start(5);
    open();
    EXPECT_TRUE(looked) << "no modal window came up";
}

class OnTopWindowsTest : public UiTest {
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        main = Application->CreateForm<TForm>("Main");
        dialog = Application->CreateForm<TForm>("Dialog");
        onTop = OnTop("OnTop");
        main->Show();
        onTop->Show();
    }

    static TForm* OnTop(const std::string& name)
    {
        TForm* form = Application->CreateForm<TForm>(name);
        form->SetFormStyle(fsStayOnTop);
        return form;
    }

    // On the screen: shown, and not stepped back.
    static bool OnScreen(const TForm& form) { return form.Widget()->isVisible(); }

    TForm* main = nullptr;
    TForm* dialog = nullptr;
    TForm* onTop = nullptr;
};

TEST_F(OnTopWindowsTest, AWindowOnTopStepsBackWhileAModalWindowIsUpAndComesBackAfter)
{
    const struct {
        const char* name;
        std::function<void()> open;
    } cases[] = {
        {"a modal form", [this] { dialog->ShowModal(); }},
        {"a message box", [] { QtMessageService().show("ORVIK", "Czy zapisać?", MsgIcon::Question, MsgButtons::YesNo); }},
        {"an input box", [] { QtInputService().input("ORVIK", "Nazwa:", "dom"); }},
    };
    for (const auto& c : cases) {
        WhileUp(c.open, [&] {
            EXPECT_FALSE(OnScreen(*onTop)) << c.name;
            EXPECT_TRUE(onTop->Visible()) << c.name;
        });
        EXPECT_TRUE(OnScreen(*onTop)) << c.name;
        EXPECT_TRUE(onTop->Visible()) << c.name;
    }
}

// The window beside a modal form's field stands above the form, and steps back for a message
// box over the form; the window up before the form comes back only when the form closes.
TEST_F(OnTopWindowsTest, AWindowOnTopShownForAModalFormStandsAboveItAndStepsBackForWhatOpensOverIt)
{
    TForm* beside = OnTop("Beside");
    WhileUp([this] { dialog->ShowModal(); }, [&] {
        beside->Show();
        EXPECT_TRUE(OnScreen(*beside));
        WhileUp([] { QtMessageService().show("ORVIK", "Błąd", MsgIcon::Error, MsgButtons::Ok); }, [&] {
            EXPECT_FALSE(OnScreen(*beside));
            EXPECT_FALSE(OnScreen(*onTop));
        });
        EXPECT_TRUE(OnScreen(*beside));
        EXPECT_FALSE(OnScreen(*onTop));
    });
    EXPECT_TRUE(OnScreen(*onTop));
    EXPECT_TRUE(OnScreen(*beside));
}

// What the program does with a window while it stands back holds when the modal window closes.
TEST_F(OnTopWindowsTest, AWindowHiddenWhileItStandsBackStaysHidden)
{
    WhileUp([this] { dialog->ShowModal(); }, [&] {
        EXPECT_FALSE(OnScreen(*onTop));
        onTop->Hide();
    });
    EXPECT_FALSE(OnScreen(*onTop));
    EXPECT_FALSE(onTop->Visible());

    onTop->Show();
    WhileUp([this] { dialog->ShowModal(); }, [&] {
        onTop->Hide();
        onTop->Show(); // shown anew, for the modal form's field
        EXPECT_TRUE(OnScreen(*onTop));
    });
    EXPECT_TRUE(OnScreen(*onTop));
}

} // namespace
} // namespace orvik::test
