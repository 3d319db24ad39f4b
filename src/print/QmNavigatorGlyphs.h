#pragma once
// The page navigator's button images: 24 x 24 pixels, drawn here.
#include <QPixmap>

namespace orvik {

enum TQmNavigateBtn : int;

QPixmap NavigatorGlyph(TQmNavigateBtn kind);

} // namespace orvik
