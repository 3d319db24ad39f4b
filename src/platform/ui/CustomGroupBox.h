#pragma once
// What a group box and a radio group share: a frame with a caption, drawn by Qt's group, whose
// controls stand inside the frame and below the caption. Its Qt group is made when it is first
// shown.
#include "platform/ui/WinControl.h"

class QGroupBox;

namespace orvik {

class TCustomGroupBox : public TWinControl {
public:
    const std::string& Caption() const { return caption_; }
    void SetCaption(const std::string& caption);

protected:
    TCustomGroupBox(TWinControl* parent, const std::string& name);

    QWidget* MakeWidget(QWidget* container) override;
    void ApplyState() override;
    // Where the style puts the group's contents in the group's font, known before the group is made.
    std::optional<QRect> ClientRect() const override;
    void FontChanged() override;

    // The Qt group; nullptr before it is made.
    QGroupBox* Box() const { return box_; }

private:
    // Brings the group, once made, in step with the caption.
    void ShowCaption();

    QGroupBox* box_ = nullptr;
    std::string caption_;
};

} // namespace orvik
