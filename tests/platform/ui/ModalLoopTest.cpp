// The layer's own modal loop: modal results, close queries, OnActivate, hidden windows, and the
// program ending only with its main form.
#include "support/UiTest.h"

#include "platform/services/Services.h"
#include "platform/ui/Ui.h"

#include <QTimer>
#include <QWidget>

#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace orvik::test {
namespace {

std::vector<std::string> activations;

class DialogForm : public TForm {
public:
    explicit DialogForm(const std::string& name) : TForm(name)
    {
        Ok = new TButton(this, "Ok");
        Ok->SetModalResult(mrOk);
        Other = new TButton(this, "Other");
        OnActivate = [this] { activations.push_back(Name()); };
    }
    TButton* Ok;
    TButton* Other;
};

// Each time a modal loop waits, the next step runs, as script lines run in orvik-script.
class Steps {
public:
    explicit Steps(std::deque<std::function<void()>> steps) : steps_(std::move(steps))
    {
        Application->SetModalPump([this](TForm&) {
            ASSERT_FALSE(steps_.empty()) << "a modal loop waits with no step left";
            auto step = std::move(steps_.front());
            steps_.pop_front();
            step();
        });
    }
    bool Done() const { return steps_.empty(); }

private:
    std::deque<std::function<void()>> steps_;
};

class ModalLoopTest : public UiTest {
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        activations.clear();
        main = Application->CreateForm<DialogForm>("Form1");
        dialog = Application->CreateForm<DialogForm>("Form2");
        inner = Application->CreateForm<DialogForm>("Form3");
        main->Show();
    }
    DialogForm* main = nullptr;
    DialogForm* dialog = nullptr;
    DialogForm* inner = nullptr;
};

TEST_F(ModalLoopTest, AButtonsModalResultEndsTheLoopAndShowModalReturnsIt)
{
    Steps steps({[this] {
        EXPECT_TRUE(dialog->Modal());
        EXPECT_TRUE(dialog->Visible());
        dialog->Ok->UserClick();
    }});
    EXPECT_EQ(dialog->ShowModal(), mrOk);
    EXPECT_FALSE(dialog->Visible());
    EXPECT_FALSE(dialog->Modal());
    EXPECT_TRUE(steps.Done());
}

TEST_F(ModalLoopTest, QtsEventLoopCarriesTheClickWhenNoPumpIsInstalled)
{
    QTimer::singleShot(0, [this] { dialog->Ok->UserClick(); });
    EXPECT_EQ(dialog->ShowModal(), mrOk);
}

TEST_F(ModalLoopTest, TheCloseQueryCanVetoAndTheCloseBoxCancels)
{
    int queries = 0;
    dialog->OnCloseQuery = [&](bool& canClose) { canClose = ++queries > 1; };
    Steps steps({[this] { dialog->Ok->UserClick(); }, [this] { dialog->Ok->UserClick(); }});
    EXPECT_EQ(dialog->ShowModal(), mrOk);
    EXPECT_EQ(queries, 2);

    Steps closeBox({[this] { dialog->Widget()->close(); }});
    EXPECT_EQ(dialog->ShowModal(), mrCancel);
}

TEST_F(ModalLoopTest, OnActivateFiresOnModalShowingAndWhenAFormItShowedCloses)
{
    Steps steps({
        [this] {
            // Message boxes do not activate their caller again.
            ShowMessage(" - Obliczenia", "Obliczenia zakończone", MsgIcon::Information);
            EXPECT_EQ(inner->ShowModal(), mrOk);
            dialog->Ok->UserClick();
        },
        [this] { inner->Ok->UserClick(); },
    });
    EXPECT_EQ(dialog->ShowModal(), mrOk);
    EXPECT_EQ(activations, (std::vector<std::string>{"Form2", "Form3", "Form2", "Form1"}));
    EXPECT_TRUE(steps.Done());
}

// A window that resets itself in OnActivate turns the second activation off: its own dialog
// closing leaves it as the dialog left it, while its own opening still activates it.
TEST_F(ModalLoopTest, AFormCanKeepItsActivationToItsOwnShowing)
{
    dialog->SetActivateOnReturn(false);
    Steps steps({
        [this] {
            EXPECT_EQ(inner->ShowModal(), mrOk);
            dialog->Ok->UserClick();
        },
        [this] { inner->Ok->UserClick(); },
    });
    EXPECT_EQ(dialog->ShowModal(), mrOk);
    EXPECT_EQ(activations, (std::vector<std::string>{"Form2", "Form3", "Form1"}));
    EXPECT_TRUE(main->ActivateOnReturn());
    EXPECT_TRUE(steps.Done());
}

TEST_F(ModalLoopTest, AFormMayHideItselfAndItsCallerWhileItsLoopRuns)
{
    Steps steps({
        [this] {
            dialog->Hide();
            main->Hide();
            // Hidden, the caller is not activated when the form it showed closes.
            EXPECT_EQ(inner->ShowModal(), mrOk);
            dialog->Show();
            dialog->Ok->UserClick();
        },
        [this] { inner->Ok->UserClick(); },
    });
    main->Hide();
    EXPECT_EQ(dialog->ShowModal(), mrOk);
    main->Show();
    EXPECT_EQ(activations, (std::vector<std::string>{"Form2", "Form3"}));
    EXPECT_FALSE(Application->Terminated());
}

TEST_F(ModalLoopTest, TheProgramEndsOnlyWhenTheMainFormCloses)
{
    QTimer::singleShot(0, [this] {
        main->Hide();
        dialog->Show();
        dialog->Hide();
        QTimer::singleShot(0, [this] {
            EXPECT_FALSE(Application->Terminated());
            main->Show();
            main->Close();
        });
    });
    Application->Run();
    EXPECT_TRUE(Application->Terminated());
    EXPECT_FALSE(main->Visible());
}

TEST_F(ModalLoopTest, EndingTheProgramCancelsTheModalLoops)
{
    Steps steps({[this] { main->Close(); }});
    EXPECT_EQ(dialog->ShowModal(), mrCancel);
    EXPECT_TRUE(Application->Terminated());
}

TEST_F(ModalLoopTest, ClosingAFormThatIsNotModalHidesIt)
{
    bool closed = false;
    dialog->OnClose = [&](TCloseAction& action) {
        closed = true;
        action = caNone;
    };
    dialog->Show();
    dialog->Close();
    EXPECT_TRUE(closed);
    EXPECT_TRUE(dialog->Visible());
    dialog->OnClose = nullptr;
    dialog->Close();
    EXPECT_FALSE(dialog->Visible());
    EXPECT_FALSE(Application->Terminated());
}

} // namespace
} // namespace orvik::test
