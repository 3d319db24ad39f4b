// The preview and the page navigator on a form, as a report window places them.
#include "support/UiTest.h"

#include "platform/ui/Ui.h"
#include "print/QmControls.h"
#include "print/QmImagePrintDevice.h"
#include "print/QmPageNavigator.h"
#include "print/QmPreview.h"

#include <QApplication>
#include <QRect>
#include <QWidget>

#include <memory>

namespace orvik::test {
namespace {

class ReportForm : public TForm {
public:
    ReportForm() : TForm("Form14")
    {
        SetBounds(0, 0, 600, 500);
        QmPageNavigator1 = new TQmPageNavigatorControl(this, "QmPageNavigator1");
        QmPageNavigator1->SetAlign(alTop);
        QmPreview1 = new TQmPreviewControl(this, "QmPreview1", std::make_unique<TQmImagePrintDevice>(100));
        QmPreview1->SetAlign(alClient);
        QmPageNavigator1->SetPreview(QmPreview1);
    }
    TQmPageNavigatorControl* QmPageNavigator1;
    TQmPreviewControl* QmPreview1;
};

class QmControlsTest : public UiTest {};

TEST_F(QmControlsTest, TheFormLaysOutTheNavigatorAboveThePreviewFillingTheRest)
{
    auto* form = Application->CreateForm<ReportForm>();
    form->Show();
    EXPECT_EQ(form->FindComponent("QmPreview1"), form->QmPreview1);
    EXPECT_EQ(form->FindComponent("QmPageNavigator1"), form->QmPageNavigator1);
    EXPECT_EQ(form->QmPreview1->Widget(), static_cast<QWidget*>(&form->QmPreview1->Preview()));

    const TQmPageNavigatorControl& navigator = *form->QmPageNavigator1;
    const TQmPreviewControl& preview = *form->QmPreview1;
    EXPECT_EQ(navigator.Top(), 0);
    EXPECT_GT(navigator.Height(), 0);
    EXPECT_EQ(preview.Top(), navigator.Height());
    EXPECT_EQ(preview.Width(), navigator.Width());
    EXPECT_EQ(preview.Top() + preview.Height(), form->QmPreview1->Parent()->Height());

    form->QmPreview1->SetVisible(false);
    EXPECT_FALSE(form->QmPreview1->Preview().isVisible());
}

// The preview and the navigator stand apart until their form is first shown: a report is laid out
// in the preview before that, and both take their places in the window when it is shown.
TEST_F(QmControlsTest, ThePreviewServesBeforeItsFormIsShownAndTakesItsPlaceWhenItIs)
{
    auto* form = Application->CreateForm<ReportForm>();
    TQmPreview& preview = form->QmPreview1->Preview();
    preview.NewPage();
    EXPECT_EQ(preview.CurrentPage(), 2);
    EXPECT_FALSE(form->QmPreview1->HasWidget());
    EXPECT_FALSE(form->QmPageNavigator1->HasWidget());

    form->Show();
    Application->ProcessMessages();
    for (const TQmHostedControl* control : {static_cast<TQmHostedControl*>(form->QmPreview1),
                                            static_cast<TQmHostedControl*>(form->QmPageNavigator1)}) {
        ASSERT_TRUE(control->HasWidget());
        EXPECT_EQ(control->Widget()->window(), form->Widget());
        EXPECT_TRUE(control->Widget()->isVisible());
        EXPECT_EQ(control->Widget()->geometry(), QRect(control->Left(), control->Top(), control->Width(), control->Height()));
    }
    EXPECT_EQ(form->QmPreview1->Widget(), static_cast<QWidget*>(&preview));
    EXPECT_EQ(preview.CurrentPage(), 2);
}

// A form closed without ever being shown takes its preview and navigator with it.
TEST_F(QmControlsTest, AFormNeverShownDestroysItsPreviewAndNavigator)
{
    Application->CreateForm<ReportForm>();
    const auto apart = [] {
        int count = 0;
        for (const QWidget* w : QApplication::topLevelWidgets())
            if (dynamic_cast<const TQmPreview*>(w) || dynamic_cast<const TQmPageNavigator*>(w)) ++count;
        return count;
    };
    EXPECT_EQ(apart(), 2);
    Application->DestroyForms();
    EXPECT_EQ(apart(), 0);
}

TEST_F(QmControlsTest, TheNavigatorMovesThroughTheHostedPreview)
{
    auto* form = Application->CreateForm<ReportForm>();
    TQmPreview& preview = form->QmPreview1->Preview();
    EXPECT_EQ(form->QmPageNavigator1->Navigator().Preview(), &preview);
    preview.NewPage();
    preview.NewPage();
    ASSERT_EQ(preview.CurrentPage(), 3);
    form->QmPageNavigator1->Navigator().Click(qmFirstPage);
    EXPECT_EQ(preview.CurrentPage(), 1);

    form->QmPageNavigator1->SetPreview(nullptr);
    form->QmPageNavigator1->Navigator().Click(qmLastPage);
    EXPECT_EQ(preview.CurrentPage(), 1);
}

} // namespace
} // namespace orvik::test
