#pragma once
// A framed group of controls with a caption.
#include "platform/ui/WinControl.h"

class QGroupBox;

namespace orvik {

class TGroupBox : public TWinControl {
public:
    TGroupBox(TWinControl* parent, const std::string& name);

    const std::string& Caption() const { return caption_; }
    void SetCaption(const std::string& caption);

private:
    QGroupBox* box_;
    std::string caption_;
};

} // namespace orvik
