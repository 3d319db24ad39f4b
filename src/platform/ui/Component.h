#pragma once
// A named part of a form: every control and menu item registers under its name with the form
// that owns it, so program code and scripts find "Form1.Edit34" by name.
#include <string>

namespace orvik {

class TForm;

class TComponent {
public:
    TComponent(const TComponent&) = delete;
    TComponent& operator=(const TComponent&) = delete;
    virtual ~TComponent();

    const std::string& Name() const { return name_; }
    // The form the component belongs to; none for a form, which the application owns.
    TForm* Owner() const { return owner_; }

protected:
    // An empty name leaves the component unregistered. A name already taken on the form raises
    // std::logic_error: two controls of one name are a fault of the form's code.
    TComponent(TForm* owner, std::string name);

private:
    TForm* owner_;
    std::string name_;
};

} // namespace orvik
