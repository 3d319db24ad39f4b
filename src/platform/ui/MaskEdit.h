#pragma once
// An edit field with an edit mask ("!99/99/00;1;_" for a date). Its text keeps the literal
// characters and a blank in every empty place: an empty date reads "  .  .  ".
#include "platform/ui/Edit.h"
#include "platform/ui/MaskLayout.h"

#include <optional>

namespace orvik {

class TMaskEdit : public TEdit {
public:
    TMaskEdit(TWinControl* parent, const std::string& name);

    const std::string& EditMask() const { return maskText_; }
    void SetEditMask(const std::string& mask);

    std::string Text() const override;
    // The text is fitted into the mask first; OnChange runs when the fitted text differs.
    void SetText(const std::string& text) override;
    void UserType(const std::string& text) override;

protected:
    void ApplyState() override;

private:
    std::string maskText_;
    // The text in the mask while there is no Qt line.
    std::string fitted_;
    std::optional<MaskLayout> layout_;
};

} // namespace orvik
