#pragma once
// Constants of the print library.
#include "print/QmDrawTools.h"

#include <string>

namespace orvik {

inline constexpr double QmLibraryVersion = 2.96;
inline constexpr int QmLibraryBuild = 6;

// A pen or brush of this colour draws no line or no fill.
inline constexpr TQmColor QmColorNone = 536870911;
inline constexpr TQmColor QmColorBlack = 0;
inline constexpr TQmColor QmColorWhite = 16777215;
inline constexpr TQmColor QmColorSilver = 12632256;
inline constexpr TQmColor QmColorRed = 255;

// The patterns of the {DATE} and {TIME} tokens of captions and texts: "dd" day, "mm" month (minutes
// right after "hh"), "yyyy" year, "hh" hour, "/" the locale's date separator.
inline std::string QmDateFormat = "dd/mm/yyyy";
inline std::string QmTimeFormat = "hh/mm";

} // namespace orvik
