#pragma once
// JPEG pictures through libjpeg: decoded for the pictures of the windows and of the partition
// catalogue and the company logo on printed pages; encoded for the diagrams the catalogue builder
// draws.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace orvik {

struct RgbImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgb;  // width * height * 3 bytes, rows top to bottom
};

// A picture's header is not trusted to say how much time and memory to take: the program's
// pictures (a logo, diagrams, a map) are far below these, in either direction and in file size.
inline constexpr unsigned MaxPictureSide = 4096;
inline constexpr std::uint64_t MaxPicturePixels = std::uint64_t(MaxPictureSide) * MaxPictureSide;
inline constexpr std::uintmax_t MaxPictureFileBytes = std::uintmax_t(64) << 20;
// Nor how much work: each scan of a progressive picture is a pass over all of its blocks, empty or
// not. Encoders write some ten scans (libjpeg's progression), a few dozen at the most.
inline constexpr unsigned MaxPictureScans = 100;

// Grey, RGB, CMYK and YCCK pictures all come out as RGB. A corrupt or non-JPEG picture, one libjpeg
// cannot decode (12-bit samples, lossless), one wider or higher than MaxPictureSide, or one of more
// than MaxPictureScans scans raises EInOutError.
RgbImage DecodeJpeg(const std::vector<std::uint8_t>& data);
// Gives the memory a picture of width x height pixels is decoded into: its first row, with the
// bytes from one row to the next in bytesPerRow.
using PixelRows = std::function<std::uint8_t*(int width, int height, std::size_t& bytesPerRow)>;
// Decodes as DecodeJpeg does, each pixel as a 32-bit 0xFFRRGGBB in the machine's byte order (what
// screens draw from): a picture only shown needs no copy converted from RGB.
void DecodeJpeg32(const std::vector<std::uint8_t>& data, const PixelRows& rows);
// A picture's sides as its header gives them, with no pixel decoded; EInOutError for data whose
// header libjpeg cannot read.
struct PictureSides {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
};
PictureSides JpegSides(const std::vector<std::uint8_t>& data);
// The picture as a JPEG file's bytes, at a quality of 1 to 100.
std::vector<std::uint8_t> EncodeJpeg(const RgbImage& image, int quality);

} // namespace orvik
