#pragma once
// A control of a form found by its name, as the program's code reaches the building data. A
// missing name or a control of another kind is a fault of the program's code, not of the user.
#include "platform/ui/Form.h"

#include <stdexcept>
#include <string>

namespace orvik {

template <class T> T* Kontrolka(const TForm& form, const std::string& nazwa)
{
    if (auto* kontrolka = dynamic_cast<T*>(form.FindComponent(nazwa))) return kontrolka;
    throw std::logic_error(form.Name() + " has no " + nazwa + " of the kind asked for");
}

} // namespace orvik
