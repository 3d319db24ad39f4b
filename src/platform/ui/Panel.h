#pragma once
// A raised area holding controls, with a caption centred on it (the coloured information panels
// of the forms are panels with a Color and labels on them). Its Qt frame is made when it is first
// shown.
#include "platform/ui/WinControl.h"

class QFrame;
class QLabel;

namespace orvik {

class TPanel : public TWinControl {
public:
    TPanel(TWinControl* parent, const std::string& name);

    const std::string& Caption() const { return caption_; }
    void SetCaption(const std::string& caption);

protected:
    QWidget* MakeWidget(QWidget* container) override;
    void ApplyState() override;
    // Inside its frame's line.
    std::optional<QRect> ClientRect() const override;

private:
    // Brings the frame, once made, in step with the caption.
    void ShowCaption();

    QFrame* frame_ = nullptr;
    QLabel* captionLabel_ = nullptr;
    std::string caption_;
};

} // namespace orvik
