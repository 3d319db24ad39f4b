#pragma once
// What a script line names: FORM.CONTROL, FORM.CONTROL.PROP, or FORM.PROP for the form itself,
// and the values "print" shows.
#include <string>

namespace orvik {
class TComponent;
class TForm;
}

namespace orvik::script {

struct ScriptTarget {
    TForm* form = nullptr;
    TComponent* component = nullptr;  // the form itself for FORM.PROP
    std::string property;             // empty: the control's own value
};

// Raises ScriptError for an unknown form, control or property name.
ScriptTarget ResolveTarget(const std::string& path);
// The value of the property, or of the control's own value (Text of an edit, Caption of a
// label, Checked of a check box, ...). Raises ScriptError when the control has no such property.
std::string PropertyValue(const ScriptTarget& target);

} // namespace orvik::script
