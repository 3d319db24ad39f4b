#include "platform/base/Jpeg.h"

#include "platform/base/Errors.h"

#include <bit>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>

#include <jpeglib.h>

namespace orvik {
namespace {

struct ErrorManager {
    jpeg_error_mgr base;
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
};

[[noreturn]] void OnError(j_common_ptr info)
{
    auto* errors = reinterpret_cast<ErrorManager*>(info->err);
    (*info->err->format_message)(info, errors->message);
    std::longjmp(errors->jump, 1);
}

void OnWarning(j_common_ptr /*info*/, int /*level*/) {}

// Called while the scans are read: a picture of endless scans would hold the start-up for minutes
// long before its last one.
void OnProgress(j_common_ptr info)
{
    if (reinterpret_cast<j_decompress_ptr>(info)->input_scan_number <= static_cast<int>(MaxPictureScans)) return;
    auto* errors = reinterpret_cast<ErrorManager*>(info->err);
    std::snprintf(errors->message, sizeof errors->message, "obraz ma więcej niż %u skanów", MaxPictureScans);
    std::longjmp(errors->jump, 1);
}

// Where red, green, blue and alpha stand in a pixel of a format the pictures are decoded into.
struct PixelLayout {
    int size, red, green, blue, alpha; // alpha -1: none
};

PixelLayout LayoutOf(J_COLOR_SPACE format)
{
    switch (format) {
    case JCS_EXT_BGRA: return {4, 2, 1, 0, 3};
    case JCS_EXT_ARGB: return {4, 1, 2, 3, 0};
    default: return {3, 0, 1, 2, -1};
    }
}

// One row of CMYK pixels into the format: each colour is what its ink and the black leave of the
// paper's white. Pictures with Adobe's marker (as print shops deliver them) store every ink inverted.
void CmykToRgb(const std::uint8_t* cmyk, std::uint8_t* out, JDIMENSION width, J_COLOR_SPACE format, bool inverted)
{
    const PixelLayout layout = LayoutOf(format);
    for (JDIMENSION x = 0; x < width; ++x, cmyk += 4, out += layout.size) {
        const auto paper = [&](int k) { return inverted ? cmyk[k] : 255 - cmyk[k]; };
        const int black = paper(3);
        out[layout.red] = static_cast<std::uint8_t>((paper(0) * black + 127) / 255);
        out[layout.green] = static_cast<std::uint8_t>((paper(1) * black + 127) / 255);
        out[layout.blue] = static_cast<std::uint8_t>((paper(2) * black + 127) / 255);
        if (layout.alpha >= 0) out[layout.alpha] = 255;
    }
}

void ReportErrorsTo(jpeg_decompress_struct& info, ErrorManager& errors)
{
    info.err = jpeg_std_error(&errors.base);
    errors.base.error_exit = OnError;
    errors.base.emit_message = OnWarning;
}

// libjpeg reports errors by a long jump, so nothing with a destructor may live in these frames
// between setjmp and the end of reading; the caller owns the output buffer.
bool ReadSides(const std::vector<std::uint8_t>& data, PictureSides& sides, ErrorManager& errors)
{
    jpeg_decompress_struct info;
    ReportErrorsTo(info, errors);
    if (setjmp(errors.jump)) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, data.data(), static_cast<unsigned long>(data.size()));
    jpeg_read_header(&info, TRUE);
    sides = {info.image_width, info.image_height};
    jpeg_destroy_decompress(&info);
    return true;
}

bool Decode(const std::vector<std::uint8_t>& data, J_COLOR_SPACE format, const PixelRows& rows, ErrorManager& errors)
{
    jpeg_decompress_struct info;
    ReportErrorsTo(info, errors);
    jpeg_progress_mgr progress{};
    progress.progress_monitor = OnProgress;
    if (setjmp(errors.jump)) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    jpeg_create_decompress(&info);
    info.progress = &progress;
    jpeg_mem_src(&info, data.data(), static_cast<unsigned long>(data.size()));
    jpeg_read_header(&info, TRUE);
    // Refused from the header alone: a progressive picture is read whole by the start of decoding.
    if (info.image_width > MaxPictureSide || info.image_height > MaxPictureSide ||
        std::uint64_t(info.image_width) * info.image_height > MaxPicturePixels) {
        std::snprintf(errors.message, sizeof errors.message, "obraz %ux%u jest zbyt duży", info.image_width,
                      info.image_height);
        jpeg_destroy_decompress(&info);
        return false;
    }
    // libjpeg turns no four-colour picture into RGB itself: such a picture is read as CMYK (YCCK
    // turned into it by libjpeg) and each row converted here.
    const bool cmyk = info.jpeg_color_space == JCS_CMYK || info.jpeg_color_space == JCS_YCCK;
    info.out_color_space = cmyk ? JCS_CMYK : format;
    jpeg_start_decompress(&info);
    std::size_t bytesPerRow = 0;
    std::uint8_t* first = rows(static_cast<int>(info.output_width), static_cast<int>(info.output_height), bytesPerRow);
    if (!first) {
        std::snprintf(errors.message, sizeof errors.message, "brak pamięci na obraz %ux%u", info.output_width,
                      info.output_height);
        jpeg_destroy_decompress(&info);
        return false;
    }
    // Freed with the decoder, also by an error's jump.
    JSAMPARRAY cmykRow =
        cmyk ? (*info.mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(&info), JPOOL_IMAGE, info.output_width * 4, 1)
             : nullptr;
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = first + static_cast<std::size_t>(info.output_scanline) * bytesPerRow;
        jpeg_read_scanlines(&info, cmyk ? cmykRow : &row, 1);
        if (cmyk) CmykToRgb(cmykRow[0], row, info.output_width, format, info.saw_Adobe_marker);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return true;
}

void DecodeInto(const std::vector<std::uint8_t>& data, J_COLOR_SPACE format, const PixelRows& rows)
{
    if (data.empty()) throw EInOutError("Obraz JPEG jest pusty");
    ErrorManager errors{};
    if (!Decode(data, format, rows, errors)) throw EInOutError(std::string("Błędny obraz JPEG: ") + errors.message);
}

} // namespace

RgbImage DecodeJpeg(const std::vector<std::uint8_t>& data)
{
    RgbImage image;
    DecodeInto(data, JCS_RGB, [&image](int width, int height, std::size_t& bytesPerRow) {
        image.width = width;
        image.height = height;
        bytesPerRow = static_cast<std::size_t>(width) * 3;
        image.rgb.resize(bytesPerRow * static_cast<std::size_t>(height));
        return image.rgb.data();
    });
    return image;
}

void DecodeJpeg32(const std::vector<std::uint8_t>& data, const PixelRows& rows)
{
    // Blue, green, red and an alpha of 255 in memory read as 0xFFRRGGBB on a little-endian machine.
    DecodeInto(data, std::endian::native == std::endian::little ? JCS_EXT_BGRA : JCS_EXT_ARGB, rows);
}

PictureSides JpegSides(const std::vector<std::uint8_t>& data)
{
    if (data.empty()) throw EInOutError("Obraz JPEG jest pusty");
    ErrorManager errors{};
    PictureSides sides;
    if (!ReadSides(data, sides, errors)) throw EInOutError(std::string("Błędny obraz JPEG: ") + errors.message);
    return sides;
}

std::vector<std::uint8_t> EncodeJpeg(const RgbImage& image, int quality)
{
    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = static_cast<JDIMENSION>(image.width);
    info.image_height = static_cast<JDIMENSION>(image.height);
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, quality, TRUE);
    jpeg_start_compress(&info, TRUE);
    while (info.next_scanline < info.image_height) {
        auto* row = const_cast<JSAMPROW>(image.rgb.data() + static_cast<std::size_t>(info.next_scanline) * image.width * 3);
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    std::vector<std::uint8_t> bytes(buffer, buffer + size);
    jpeg_destroy_compress(&info);
    std::free(buffer);
    return bytes;
}

} // namespace orvik
