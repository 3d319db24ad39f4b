#include "print/QmImagePrintDevice.h"
#include "print/QmPageNavigator.h"
#include "print/QmPreview.h"

#include <QApplication>
#include <QImage>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace orvik;

namespace {

std::unique_ptr<TQmPreview> newPreview()
{
    return std::make_unique<TQmPreview>(std::make_unique<TQmImagePrintDevice>(100));
}

std::vector<bool> enabled(TQmPageNavigator& navigator)
{
    std::vector<bool> states;
    for (int k = 0; k < QmNavigateBtnCount; ++k) states.push_back(navigator.Button(static_cast<TQmNavigateBtn>(k)).isEnabled());
    return states;
}

TEST(TQmPageNavigator, WithoutAPreviewEveryButtonIsDisabled)
{
    TQmPageNavigator navigator;
    EXPECT_EQ(enabled(navigator), std::vector<bool>(13, false));
    int clicks = 0;
    navigator.OnClickButton = [&](TQmPageNavigator&, TQmNavigateBtn) { ++clicks; };
    navigator.Click(qmAddPage);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(navigator.Hint(qmDeletePage), "Delete Current Page");
    EXPECT_EQ(navigator.Button(qmFitWholePage).toolTip().toStdString(), "Fit Whole Page");
    EXPECT_EQ(navigator.About().substr(0, 18), "TQmPageNavigator v");
    EXPECT_EQ(navigator.Color(), 12632256);
    // 13 buttons of 34 with three group spaces of 8, and the default frame.
    EXPECT_EQ(navigator.width(), 466 + 18);
    EXPECT_EQ(navigator.height(), 34 + 16);
}

// A print preview window is made at start-up: its navigator draws its glyphs when first shown, with
// the hints, states and places the buttons would have had from the start.
TEST(TQmPageNavigator, ItsButtonsAreMadeWhenItIsFirstShown)
{
    auto preview = newPreview();
    TQmPageNavigator navigator;
    navigator.SetPreview(preview.get());
    preview->NewPage();
    TQmNavButtonSet visible;
    visible.set();
    visible.reset(qmAddPage);
    navigator.SetVisibleButtons(visible);
    navigator.SetShowButtonHints(false);
    EXPECT_TRUE(navigator.findChildren<TQmNavButton*>().empty());
    navigator.show();
    ASSERT_EQ(navigator.findChildren<TQmNavButton*>().size(), std::size_t(QmNavigateBtnCount));
    EXPECT_TRUE(navigator.Button(qmPrevPage).isEnabled());
    EXPECT_FALSE(navigator.Button(qmNextPage).isEnabled());
    EXPECT_TRUE(navigator.Button(qmFitWholePage).toolTip().isEmpty());
    EXPECT_FALSE(navigator.Button(qmAddPage).isVisible());
    EXPECT_TRUE(navigator.Button(qmDeletePage).isVisible());
    EXPECT_EQ(navigator.Button(qmDeletePage).x(), navigator.Button(qmLastPage).x() + 34 + 8);
}

TEST(TQmPageNavigator, ButtonsFollowThePreview)
{
    auto preview = newPreview();
    TQmPageNavigator navigator;
    navigator.SetPreview(preview.get());
    //                  first  prev   next   last   add   delete clear  in    out   1:1   width height whole
    std::vector<bool> onePage{false, false, false, false, true, true, true, true, true, true, true, true, true};
    EXPECT_EQ(enabled(navigator), onePage);

    preview->NewPage();
    preview->NewPage();
    std::vector<bool> lastOfThree = onePage;
    lastOfThree[qmFirstPage] = lastOfThree[qmPrevPage] = true;
    EXPECT_EQ(enabled(navigator), lastOfThree);

    std::vector<TQmNavigateBtn> clicked;
    navigator.OnClickButton = [&](TQmPageNavigator&, TQmNavigateBtn button) { clicked.push_back(button); };
    navigator.Button(qmPrevPage).click();
    EXPECT_EQ(preview->CurrentPage(), 2);
    for (bool state : enabled(navigator)) EXPECT_TRUE(state);
    navigator.Button(qmFirstPage).click();
    EXPECT_EQ(preview->CurrentPage(), 1);
    EXPECT_EQ(clicked, (std::vector<TQmNavigateBtn>{qmPrevPage, qmFirstPage}));

    // The zoom buttons follow every zoom change.
    preview->SetZoom(400);
    EXPECT_FALSE(navigator.Button(qmZoomIn).isEnabled());
    navigator.Button(qmZoomOut).click();
    EXPECT_EQ(preview->Zoom(), 350);
    EXPECT_TRUE(navigator.Button(qmZoomIn).isEnabled());
    navigator.Button(qmActualSize).click();
    EXPECT_EQ(preview->Zoom(), 100);
    preview->SetZoom(5);
    EXPECT_FALSE(navigator.Button(qmZoomOut).isEnabled());

    navigator.Button(qmClear).click();
    EXPECT_EQ(preview->PageCount(), 1);
    EXPECT_FALSE(navigator.Button(qmLastPage).isEnabled());
}

TEST(TQmPageNavigator, DisabledWhileThePreviewIsUpdating)
{
    auto preview = newPreview();
    TQmPageNavigator navigator;
    navigator.SetPreview(preview.get());
    preview->BeginUpdate();
    EXPECT_FALSE(navigator.isEnabled());
    preview->BeginUpdate();
    preview->NewPage();
    preview->EndUpdate();
    EXPECT_FALSE(navigator.isEnabled());
    preview->EndUpdate();
    EXPECT_TRUE(navigator.isEnabled());
    EXPECT_TRUE(navigator.Button(qmFirstPage).isEnabled());
}

TEST(TQmPageNavigator, AutomaticSize)
{
    TQmPageNavigator navigator;
    navigator.SetAutoSize(true);
    EXPECT_EQ(navigator.width(), 482);
    EXPECT_EQ(navigator.height(), 50);
    navigator.SetBorderStyle(TQmBorderStyle::bsNone);
    navigator.SetBorderWidth(0);
    EXPECT_EQ(navigator.width(), 466);
    EXPECT_EQ(navigator.height(), 34);
}

TEST(TQmPageNavigator, RowsStayCentredWithoutALeadingSpace)
{
    QWidget form;
    auto* navigator = new TQmPageNavigator(&form);
    navigator->resize(500, 60);
    TQmNavButtonSet withoutPages;
    withoutPages.set();
    for (TQmNavigateBtn kind : {qmFirstPage, qmPrevPage, qmNextPage, qmLastPage}) withoutPages.reset(kind);
    navigator->SetVisibleButtons(withoutPages);
    const int row = 9 * 34 + 2 * 8;
    EXPECT_EQ(navigator->ButtonsWidth(), row);
    const QRect client = navigator->contentsRect();
    EXPECT_EQ(navigator->Button(qmAddPage).x(), client.left() + (client.width() - row) / 2);
    EXPECT_EQ(navigator->Button(qmZoomIn).x(), navigator->Button(qmClear).x() + 34 + 8);
    EXPECT_FALSE(navigator->Button(qmFirstPage).isVisibleTo(navigator));
    EXPECT_GT(navigator->Button(qmFirstPage).x(), navigator->width());

    navigator->SetGroupButtons(false);
    EXPECT_EQ(navigator->ButtonsWidth(), 9 * 34);
    EXPECT_EQ(navigator->Button(qmZoomIn).x(), navigator->Button(qmClear).x() + 34);
}

TEST(TQmPageNavigator, LetsGoOfAPreviewThatIsFreed)
{
    TQmPageNavigator navigator;
    auto preview = newPreview();
    navigator.SetPreview(preview.get());
    EXPECT_TRUE(navigator.Button(qmAddPage).isEnabled());
    preview.reset();
    EXPECT_EQ(navigator.Preview(), nullptr);
    EXPECT_EQ(enabled(navigator), std::vector<bool>(13, false));
    navigator.Click(qmClear); // nothing to act on
}

TEST(TQmPageNavigator, HintsAskedForWhenLoaded)
{
    TQmPageNavigator navigator;
    navigator.OnGetButtonHint = [](TQmPageNavigator&, TQmNavigateBtn button, std::string& hint) {
        if (button == qmNextPage) hint = "Następna strona";
    };
    navigator.Loaded();
    EXPECT_EQ(navigator.Button(qmNextPage).toolTip().toStdString(), "Następna strona");
    EXPECT_EQ(navigator.Button(qmLastPage).toolTip().toStdString(), "Last Page");
    navigator.SetShowButtonHints(false);
    EXPECT_TRUE(navigator.Button(qmNextPage).toolTip().isEmpty());
}

TEST(TQmPageNavigator, GlyphsAreDistinctPictures)
{
    TQmPageNavigator navigator;
    std::vector<QImage> glyphs;
    for (int k = 0; k < QmNavigateBtnCount; ++k) {
        const QImage glyph = navigator.Button(static_cast<TQmNavigateBtn>(k)).icon().pixmap(24, 24).toImage();
        ASSERT_EQ(glyph.size(), QSize(24, 24));
        for (const QImage& other : glyphs) EXPECT_NE(glyph, other) << k;
        glyphs.push_back(glyph);
    }
}

} // namespace
