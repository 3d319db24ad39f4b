#pragma once
// A text on a form. "&&" in the caption shows one ampersand. With AutoSize the label takes the
// size of its text (with WordWrap only its height). Its Qt label is made when it is first shown:
// the size is measured without it.
#include "platform/ui/Control.h"

class QLabel;

namespace orvik {

class TLabel : public TControl {
public:
    TLabel(TWinControl* parent, const std::string& name);

    const std::string& Caption() const { return caption_; }
    void SetCaption(const std::string& caption);
    bool WordWrap() const { return wordWrap_; }
    void SetWordWrap(bool wordWrap);
    bool AutoSize() const { return autoSize_; }
    void SetAutoSize(bool autoSize);

protected:
    QWidget* MakeWidget(QWidget* container) override;
    void ApplyState() override;

private:
    void Fit();

    QLabel* label_ = nullptr;
    std::string caption_;
    bool wordWrap_ = false;
    bool autoSize_ = true;
};

} // namespace orvik
