#pragma once
// JPEG pictures through libjpeg: decoded for the pictures of the windows and of the partition
// catalogue and the company logo on printed pages; encoded for the diagrams the catalogue builder
// draws.
#include <cstdint>
#include <string>
#include <vector>

namespace orvik {

struct RgbImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgb;  // width * height * 3 bytes, rows top to bottom
};

// A corrupt or non-JPEG picture raises EInOutError.
RgbImage DecodeJpeg(const std::vector<std::uint8_t>& data);
// A file that cannot be read raises EInOutError too.
RgbImage LoadJpegFile(const std::string& path);
// The picture as a JPEG file's bytes, at a quality of 1 to 100.
std::vector<std::uint8_t> EncodeJpeg(const RgbImage& image, int quality);

} // namespace orvik
