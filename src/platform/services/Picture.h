#pragma once
// A picture file's bytes decoded within the picture bounds of Jpeg.h, wherever the program shows
// or prints one: a JPEG through libjpeg (its size and its scans bounded), a PNG or BMP through Qt
// with its size checked from its header before a pixel is decoded; any other format is refused.
#include "platform/base/Jpeg.h"

#include <QImage>

#include <cstdint>
#include <string>
#include <vector>

namespace orvik {

bool IsJpeg(const std::vector<std::uint8_t>& bytes);

// The picture's own pixels, as printed pages draw it. Raises EInOutError naming `path` for a
// picture that is unknown, corrupt or beyond the bounds.
RgbImage DecodePicture(const std::vector<std::uint8_t>& bytes, const std::string& path);

// The picture as a screen draws it (a JPEG decoded straight into it, with no RGB copy between);
// fails as DecodePicture does, and also for a picture of more than maxPixels pixels, told from
// its header.
QImage DecodeScreenPicture(const std::vector<std::uint8_t>& bytes, const std::string& path,
                           std::uint64_t maxPixels = MaxPicturePixels);

// A picture file read through the bounded reader (a regular file of at most MaxPictureFileBytes)
// and decoded as DecodeScreenPicture does; fails with EInOutError.
QImage ReadScreenPicture(const std::string& path, std::uint64_t maxPixels = MaxPicturePixels);

} // namespace orvik
