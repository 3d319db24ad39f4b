// The layer's own modal loop: modal results, close queries, OnActivate, hidden windows, and the
// program ending only with its main form.
#include "support/UiTest.h"

#include "platform/services/Services.h"
#include "platform/ui/PokazZamiast.h"
#include "platform/ui/Ui.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <deque>
#include <functional>
#include <stdexcept>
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

// Counts a window's appearances on the screen and runs a check when it appears.
class WindowShows : public QObject {
public:
    explicit WindowShows(QWidget* window, std::function<void()> onShow = {}) : window_(window), onShow_(std::move(onShow))
    {
        window_->installEventFilter(this);
    }
    ~WindowShows() override { window_->removeEventFilter(this); }
    int Count() const { return count_; }

protected:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override
    {
        if (event->type() == QEvent::Show) {
            ++count_;
            if (onShow_) onShow_();
        }
        return false;
    }

private:
    QWidget* window_;
    std::function<void()> onShow_;
    int count_ = 0;
};

// The form a modal one replaced is shown again as soon as its loop ends (OnShow runs, the program
// sees it visible), but its window reaches the screen only when the program waits for events or
// another window is about to appear; hidden again for the next modal window before that, it never
// appears in between.
TEST_F(ModalLoopTest, AFormShownInPlaceOfAnotherComesBackToTheScreenWhenTheProgramWaits)
{
    struct Case {
        const char* name;
        std::function<void()> loopStep;
        std::function<void()> afterwards;
        int onShowRuns;
        // Another window appears afterwards while the form's window waits: the form's comes first.
        bool otherAppearsAfter;
    };
    const Case cases[] = {
        {"the program waits", [this] { dialog->Ok->UserClick(); }, [] { Application->ProcessMessages(); }, 1, false},
        {"another window appears", [this] { dialog->Ok->UserClick(); }, [this] { inner->Show(); }, 1, true},
        {"the next modal window in its place", [this] { dialog->Ok->UserClick(); },
            [this] {
                Steps next({[this] { inner->Ok->UserClick(); }});
                EXPECT_EQ(PokazZamiast(*main, *inner), mrOk);
                Application->ProcessMessages();
            },
            2, false},
        {"an error leaves the loop", [] { throw std::runtime_error("loop failed"); },
            [] { Application->ProcessMessages(); }, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Application->ProcessMessages();
        int onShowRuns = 0;
        main->OnShow = [&] { ++onShowRuns; };
        bool mainFirst = false;
        const WindowShows innerShows(inner->Widget(), [&] { mainFirst = main->Widget()->isVisible(); });
        const WindowShows mainShows(main->Widget());
        {
            Steps steps({c.loopStep});
            try {
                EXPECT_EQ(PokazZamiast(*main, *dialog), mrOk);
            } catch (const std::runtime_error&) {
            }
        }
        EXPECT_TRUE(main->Visible());
        EXPECT_FALSE(dialog->Visible());
        EXPECT_FALSE(main->Widget()->isVisible());
        c.afterwards();
        EXPECT_TRUE(main->Widget()->isVisible());
        EXPECT_EQ(mainShows.Count(), 1);
        EXPECT_EQ(onShowRuns, c.onShowRuns);
        if (c.otherAppearsAfter) {
            EXPECT_TRUE(mainFirst);
        }
        main->OnShow = nullptr;
        inner->Hide();
    }
}

} // namespace
} // namespace orvik::test
