#pragma once
// JPEG pictures decoded with libjpeg: the pictures of the windows and of the partition catalogue,
// and the company logo on printed pages.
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

} // namespace orvik
