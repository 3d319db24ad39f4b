// The work a JPEG picture may ask of the decoder.
#include "platform/base/Errors.h"
#include "platform/base/Jpeg.h"
#include "support/CmykJpeg.h"
#include "support/SkanyJpeg.h"

#include <gtest/gtest.h>

#include <array>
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

using test::Cmyk;
using test::CmykJpeg;

Cmyk Odwrocony(Cmyk farby) { return {static_cast<std::uint8_t>(255 - farby[0]), static_cast<std::uint8_t>(255 - farby[1]),
                                     static_cast<std::uint8_t>(255 - farby[2]), static_cast<std::uint8_t>(255 - farby[3])}; }

void OczekujKoloru(const std::uint8_t* piksel, std::array<int, 3> rgb, const std::string& opis)
{
    for (int k = 0; k < 3; ++k) EXPECT_NEAR(piksel[k], rgb[static_cast<std::size_t>(k)], 12) << opis << " kanał " << k;
}

// Print shops deliver logos in CMYK, usually with Adobe's marker and its inverted inks, or as YCCK:
// each comes out in the colours its inks print. Red ink on the left; cyan under half black on the
// right.
TEST(JpegColours, CmykAndYcckPicturesComeOutAsRgb)
{
    const Cmyk czerwony{0, 255, 255, 0}, cyjanNaSzarym{255, 0, 0, 128};
    const struct {
        const char* opis;
        std::vector<std::uint8_t> obraz;
    } przypadki[] = {
        {"CMYK with Adobe's marker", CmykJpeg(JCS_CMYK, true, Odwrocony(czerwony), Odwrocony(cyjanNaSzarym))},
        {"CMYK without it", CmykJpeg(JCS_CMYK, false, czerwony, cyjanNaSzarym)},
        {"YCCK", CmykJpeg(JCS_YCCK, true, Odwrocony(czerwony), Odwrocony(cyjanNaSzarym))},
    };
    for (const auto& p : przypadki) {
        const RgbImage obraz = DecodeJpeg(p.obraz);
        ASSERT_EQ(obraz.width, 32) << p.opis;
        ASSERT_EQ(obraz.height, 16) << p.opis;
        ASSERT_EQ(obraz.rgb.size(), 32u * 16u * 3u) << p.opis;
        const auto piksel = [&](int x, int y) { return obraz.rgb.data() + (static_cast<std::size_t>(y) * 32 + x) * 3; };
        OczekujKoloru(piksel(4, 8), {255, 0, 0}, p.opis);
        OczekujKoloru(piksel(27, 8), {0, 127, 127}, p.opis);

        // Drawn on screens from 32-bit pixels: blue, green, red, alpha in memory.
        std::vector<std::uint8_t> bgra;
        DecodeJpeg32(p.obraz, [&bgra](int w, int h, std::size_t& naRzad) {
            naRzad = static_cast<std::size_t>(w) * 4;
            bgra.assign(naRzad * static_cast<std::size_t>(h), 0);
            return bgra.data();
        });
        const std::uint8_t* lewy = bgra.data() + (8 * 32 + 4) * 4;
        OczekujKoloru(std::array<std::uint8_t, 3>{lewy[2], lewy[1], lewy[0]}.data(), {255, 0, 0}, p.opis);
        EXPECT_EQ(lewy[3], 255) << p.opis;
    }
}

// What libjpeg cannot decode at all keeps its own words, and the bounds hold for four colours too.
TEST(JpegColours, TwelveBitAndLosslessPicturesKeepTheDecodersMessage)
{
    const std::vector<std::uint8_t> zwykly = EncodeJpeg({8, 8, std::vector<std::uint8_t>(8 * 8 * 3, 200)}, 90);
    std::size_t sof = 0;
    for (std::size_t i = 0; i + 1 < zwykly.size() && !sof; ++i)
        if (zwykly[i] == 0xFF && zwykly[i + 1] == 0xC0) sof = i;
    ASSERT_NE(sof, 0u);
    std::vector<std::uint8_t> dwanascieBitow = zwykly, bezstratny = zwykly;
    dwanascieBitow[sof + 4] = 12; // the sample precision
    bezstratny[sof + 1] = 0xC3;
    EXPECT_EQ(Blad(dwanascieBitow), "Błędny obraz JPEG: Unsupported JPEG data precision 12");
    EXPECT_EQ(Blad(bezstratny).rfind("Błędny obraz JPEG: Unsupported JPEG process: SOF type 0xc3", 0), 0u) << Blad(bezstratny);

    std::vector<std::uint8_t> zaDuzy = CmykJpeg(JCS_YCCK, true, {0, 0, 0, 0}, {0, 0, 0, 0});
    for (std::size_t i = 0; i + 8 < zaDuzy.size(); ++i)
        if (zaDuzy[i] == 0xFF && zaDuzy[i + 1] == 0xC0) {
            zaDuzy[i + 5] = 0x20; // 8192 rows
            zaDuzy[i + 6] = 0x00;
            break;
        }
    EXPECT_EQ(Blad(zaDuzy), "Błędny obraz JPEG: obraz 32x8192 jest zbyt duży");
}

} // namespace
} // namespace orvik
