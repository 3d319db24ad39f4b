#pragma once
// A text on a form. "&&" in the caption shows one ampersand. With AutoSize the label takes the
// size of its text (with WordWrap only its height). Its Qt label is made when it is first shown:
// the size is measured without it, when it is first read or the label shown.
#include "platform/ui/Control.h"

#include <memory>

class QLabel;

namespace orvik {

class TLabel : public TControl {
public:
    TLabel(TWinControl* parent, const std::string& name);
    ~TLabel() override;

    const std::string& Caption() const { return caption_; }
    void SetCaption(const std::string& caption);
    bool WordWrap() const { return wordWrap_; }
    void SetWordWrap(bool wordWrap);
    bool AutoSize() const { return autoSize_; }
    void SetAutoSize(bool autoSize);
    // Narrows the label to `width` if its caption is wider: a caption too long for its room is cut.
    // A caption set later takes its own width again.
    void LimitWidth(int width);

protected:
    QWidget* MakeWidget(QWidget* container) override;
    void ApplyState() override;
    void MeasurePending(int& width, int& height) const override;

private:
    // Bring the label, once made, in step with the state: for a setter and for the label made late.
    void ShowCaption();
    void ShowWordWrap();
    void Fit();

    // What the size is measured of: the font, text and wrap as they were when it was to be taken.
    struct Miara;
    std::unique_ptr<Miara> miara_;
    QLabel* label_ = nullptr;
    std::string caption_;
    bool wordWrap_ = false;
    bool autoSize_ = true;
};

} // namespace orvik
