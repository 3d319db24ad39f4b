#pragma once
// A button with a picture beside its caption.
#include "platform/ui/Button.h"

namespace orvik {

class TBitBtn : public TButton {
public:
    TBitBtn(TWinControl* parent, const std::string& name);

    // A picture file (PNG or BMP).
    void SetGlyph(const std::string& path);

protected:
    void ApplyState() override;

private:
    // Brings the button, once made, in step with the glyph.
    void ShowGlyph();

    std::string glyph_;
};

} // namespace orvik
