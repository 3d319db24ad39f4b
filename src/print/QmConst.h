#pragma once
// Constants of the print library.
#include "print/QmDrawTools.h"

namespace orvik {

inline constexpr double QmLibraryVersion = 2.96;
inline constexpr int QmLibraryBuild = 6;

// A pen or brush of this colour draws no line or no fill.
inline constexpr TQmColor QmColorNone = 536870911;
inline constexpr TQmColor QmColorBlack = 0;
inline constexpr TQmColor QmColorWhite = 16777215;
inline constexpr TQmColor QmColorSilver = 12632256;
inline constexpr TQmColor QmColorRed = 255;

} // namespace orvik
