// The work a JPEG picture may ask of the decoder.
#include "platform/base/Errors.h"
#include "platform/base/Jpeg.h"
#include "support/SkanyJpeg.h"

#include <gtest/gtest.h>

#include <string>

namespace orvik {
namespace {

std::string Blad(const std::vector<std::uint8_t>& obraz)
{
    try {
        DecodeJpeg(obraz);
    } catch (const EInOutError& e) {
        return e.what();
    }
    return {};
}

TEST(JpegScans, APictureOfAsManyScansAsAllowedDecodesOneMoreIsRefused)
{
    const RgbImage obraz = DecodeJpeg(test::PustySkanowyJpeg(64, MaxPictureScans));
    EXPECT_EQ(obraz.width, 64);
    EXPECT_EQ(obraz.height, 64);
    EXPECT_EQ(obraz.rgb.at(0), 128);
    EXPECT_EQ(obraz.rgb.back(), 128);
    EXPECT_EQ(Blad(test::PustySkanowyJpeg(64, MaxPictureScans + 1)),
              "Błędny obraz JPEG: obraz ma więcej niż " + std::to_string(MaxPictureScans) + " skanów");
}

// The largest picture allowed, of 100,000 empty scans (1 MB): refused after its first hundred,
// where reading it all would take minutes.
TEST(JpegScans, AScanBombIsRefusedEarly)
{
    const std::vector<std::uint8_t> bomba = test::PustySkanowyJpeg(MaxPictureSide, 100000);
    EXPECT_NE(Blad(bomba).find("skanów"), std::string::npos);
    std::size_t rzedy = 0;
    EXPECT_THROW(DecodeJpeg32(bomba,
                              [&rzedy](int w, int, std::size_t& naRzad) -> std::uint8_t* {
                                  ++rzedy;
                                  naRzad = static_cast<std::size_t>(w) * 4;
                                  return nullptr;
                              }),
                 EInOutError);
    EXPECT_EQ(rzedy, 0u); // refused before any memory was asked for its pixels
}

} // namespace
} // namespace orvik
