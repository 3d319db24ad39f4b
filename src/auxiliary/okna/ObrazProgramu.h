#pragma once
// The pictures the windows show, shipped in the program's directory.
#include "platform/ui/Image.h"

#include <string>

namespace orvik {

// Shows the picture nazwa of the program's directory, decoded when first shown or asked for. A
// picture that is missing or unreadable leaves the image empty: a missing picture must not keep
// the program from starting.
void WczytajObrazProgramu(TImage& obraz, const std::string& nazwa);

} // namespace orvik
