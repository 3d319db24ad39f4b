#pragma once
// A framed group of controls with a caption. Its Qt group is made when it is first shown.
#include "platform/ui/WinControl.h"

class QGroupBox;

namespace orvik {

class TGroupBox : public TWinControl {
public:
    TGroupBox(TWinControl* parent, const std::string& name);

    const std::string& Caption() const { return caption_; }
    void SetCaption(const std::string& caption);

protected:
    QWidget* MakeWidget(QWidget* container) override;
    void ApplyState() override;

private:
    // Brings the group, once made, in step with the caption.
    void ShowCaption();

    QGroupBox* box_ = nullptr;
    std::string caption_;
};

} // namespace orvik
