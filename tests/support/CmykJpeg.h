#pragma once
// Four-colour JPEGs as print shops deliver logos, written by libjpeg itself: a 32x16 picture of two
// halves, each of one colour as its four bytes are stored, in `zapis` (JCS_CMYK or JCS_YCCK), with
// Adobe's marker (whose inks are read inverted) or without.
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include <jpeglib.h>

namespace orvik::test {

using Cmyk = std::array<std::uint8_t, 4>;

inline std::vector<std::uint8_t> CmykJpeg(J_COLOR_SPACE zapis, bool adobe, Cmyk lewa, Cmyk prawa)
{
    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    unsigned char* bufor = nullptr;
    unsigned long rozmiar = 0;
    jpeg_mem_dest(&info, &bufor, &rozmiar);
    info.image_width = 32;
    info.image_height = 16;
    info.input_components = 4;
    info.in_color_space = JCS_CMYK;
    jpeg_set_defaults(&info);
    jpeg_set_colorspace(&info, zapis);
    info.write_Adobe_marker = adobe ? TRUE : FALSE;
    jpeg_set_quality(&info, 95, TRUE);
    jpeg_start_compress(&info, TRUE);
    std::vector<std::uint8_t> rzad;
    for (int x = 0; x < 32; ++x) rzad.insert(rzad.end(), (x < 16 ? lewa : prawa).begin(), (x < 16 ? lewa : prawa).end());
    while (info.next_scanline < info.image_height) {
        JSAMPROW wiersz = rzad.data();
        jpeg_write_scanlines(&info, &wiersz, 1);
    }
    jpeg_finish_compress(&info);
    std::vector<std::uint8_t> bajty(bufor, bufor + rozmiar);
    jpeg_destroy_compress(&info);
    std::free(bufor);
    return bajty;
}

} // namespace orvik::test
