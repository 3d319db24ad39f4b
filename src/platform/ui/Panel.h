#pragma once
// A raised area holding controls, with a caption centred on it (the coloured information panels
// of the forms are panels with a Color and labels on them).
#include "platform/ui/WinControl.h"

class QFrame;
class QLabel;

namespace orvik {

class TPanel : public TWinControl {
public:
    TPanel(TWinControl* parent, const std::string& name);

    const std::string& Caption() const { return caption_; }
    void SetCaption(const std::string& caption);

private:
    QFrame* frame_;
    QLabel* captionLabel_;
    std::string caption_;
};

} // namespace orvik
