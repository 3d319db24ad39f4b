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
    // The text is fitted into the new mask; OnChange runs when that changes it. Without a mask
    // the text stays as it reads.
    void SetEditMask(const std::string& mask);

    void UserType(const std::string& text) override;

protected:
    // Fitted into the mask first: OnChange runs when the fitted text differs.
    std::string Fitted(const std::string& text) const override;
    std::string FromLine() const override;
    void ApplyState() override;

private:
    // Brings the line, once made, in step with the mask.
    void ShowMask();

    std::string maskText_;
    std::optional<MaskLayout> layout_;
};

} // namespace orvik
