#pragma once
// A tool bar of thirteen buttons that drives one preview: page moves, adding, deleting and
// clearing pages, and zoom. It follows the preview's messages, so each button is enabled exactly
// when its action can do something.
#include "print/QmComponents.h"
#include "print/QmPreview.h"

#include <QToolButton>

#include <array>
#include <bitset>
#include <functional>
#include <string>

namespace orvik {

enum TQmNavigateBtn : int {
    qmFirstPage,
    qmPrevPage,
    qmNextPage,
    qmLastPage,
    qmAddPage,
    qmDeletePage,
    qmClear,
    qmZoomIn,
    qmZoomOut,
    qmActualSize,
    qmFitWidth,
    qmFitHeight,
    qmFitWholePage,
};
inline constexpr int QmNavigateBtnCount = 13;
using TQmNavButtonSet = std::bitset<QmNavigateBtnCount>;

class TQmPageNavigator;

class TQmNavButton : public QToolButton {
public:
    TQmNavButton(TQmNavigateBtn kind, TQmPageNavigator& navigator);
    TQmNavigateBtn Kind() const { return kind_; }

private:
    TQmNavigateBtn kind_;
};

class TQmPageNavigator : public TQmWinControl, public TQmPreviewObserver {
public:
    using TClickEvent = std::function<void(TQmPageNavigator& sender, TQmNavigateBtn button)>;
    using THintEvent = std::function<void(TQmPageNavigator& sender, TQmNavigateBtn button, std::string& hint)>;

    explicit TQmPageNavigator(QWidget* parent = nullptr);
    ~TQmPageNavigator() override;

    std::string ClassName() const override { return "TQmPageNavigator"; }

    TQmPreview* Preview() const { return preview_; }
    void SetPreview(TQmPreview* preview);

    // After a button's action.
    TClickEvent OnClickButton;
    // Once per button in Loaded: the hint shown for it.
    THintEvent OnGetButtonHint;

    bool AutoSize() const { return autoSize_; }
    void SetAutoSize(bool value);
    // Only the automatic size counts it.
    int BorderWidth() const { return borderWidth_; }
    void SetBorderWidth(int value);
    int ButtonHeight() const { return buttonHeight_; }
    void SetButtonHeight(int value);
    int ButtonWidth() const { return buttonWidth_; }
    void SetButtonWidth(int value);
    bool Flat() const { return flat_; }
    void SetFlat(bool value);
    // Space between the groups: pages, editing, zoom, fitting.
    bool GroupButtons() const { return groupButtons_; }
    void SetGroupButtons(bool value);
    int GroupSpacing() const { return groupSpacing_; }
    void SetGroupSpacing(int value);
    bool ShowButtonHints() const { return showButtonHints_; }
    void SetShowButtonHints(bool value);
    const TQmNavButtonSet& VisibleButtons() const { return visibleButtons_; }
    void SetVisibleButtons(const TQmNavButtonSet& value);

    // The buttons are made when the navigator is first shown or a button asked for: a print preview
    // window made at start-up draws no glyph before it is opened.
    TQmNavButton& Button(TQmNavigateBtn kind);
    const std::string& Hint(TQmNavigateBtn kind) const { return hints_[kind]; }
    // The row of visible buttons with the spaces between groups.
    int ButtonsWidth() const;
    // The automatic size, which a layout gives it.
    QSize sizeHint() const override;
    // What a button does: nothing without a preview.
    void Click(TQmNavigateBtn kind);
    // Asks for the hints, lays the buttons out and refreshes them.
    void Loaded();

    void PreviewMessage(TQmPreviewMessage message) override;
    void PreviewDestroyed() override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void makeButtons();
    bool buttonsMade() const { return buttons_[0] != nullptr; }
    void layoutButtons();
    void refreshButtons();
    bool buttonEnabled(TQmNavigateBtn kind) const;
    void applyHints();

    std::array<TQmNavButton*, QmNavigateBtnCount> buttons_{};
    std::array<std::string, QmNavigateBtnCount> hints_;
    TQmPreview* preview_ = nullptr;
    bool autoSize_ = false;
    int borderWidth_ = 6;
    int buttonHeight_ = 34;
    int buttonWidth_ = 34;
    bool flat_ = false;
    bool groupButtons_ = true;
    int groupSpacing_ = 8;
    bool showButtonHints_ = true;
    TQmNavButtonSet visibleButtons_;
};

} // namespace orvik
