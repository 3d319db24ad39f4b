#pragma once
// A picture file's bytes decoded within the picture bounds of Jpeg.h, wherever the program shows
// or prints one: a JPEG through libjpeg (its size and its scans bounded), a PNG, BMP or GIF
// through Qt with its size checked from its header before a pixel is decoded; any other format is
// refused.
#include "platform/base/Jpeg.h"

#include <QImage>
#include <QSize>

#include <cstdint>
#include <string>
#include <vector>

namespace orvik {

bool IsJpeg(const std::vector<std::uint8_t>& bytes);

// The sides the picture is decoded at, told from its header alone. Raises EInOutError naming
// `path` for a format that is not read, a header that does not bound its picture, or a picture
// beyond the bounds.
QSize SidesOfPicture(const std::vector<std::uint8_t>& bytes, const std::string& path);

// The picture's own pixels, as printed pages draw it: its transparent parts on white, the paper's
// colour. Raises EInOutError naming `path` for a picture that is unknown, corrupt or beyond the
// bounds.
RgbImage DecodePicture(const std::vector<std::uint8_t>& bytes, const std::string& path);

// The picture in the form a screen draws fastest, 32-bit pixels (premultiplied where it has an
// alpha channel; a JPEG decoded straight into it, with no RGB copy between); fails as
// DecodePicture does.
QImage DecodeScreenPicture(const std::vector<std::uint8_t>& bytes, const std::string& path);

} // namespace orvik
