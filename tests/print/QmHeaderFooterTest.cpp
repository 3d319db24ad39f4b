#include "print/QmDrawTarget.h"
#include "print/QmErrors.h"
#include "print/QmFontMapper.h"
#include "print/QmFuncs.h"
#include "print/QmHeaderFooter.h"
#include "print/QmMargins.h"

#include <QImage>

#include <gtest/gtest.h>

using namespace orvik;

namespace {

struct DateCase {
    const char* format;
    const char* text;
};

TEST(FormatQmDateTime, PatternLetters)
{
    std::tm moment{};
    moment.tm_year = 2026 - 1900;
    moment.tm_mon = 2;
    moment.tm_mday = 5;
    moment.tm_hour = 14;
    moment.tm_min = 35;
    moment.tm_sec = 7;
    const DateCase cases[] = {
        {"hh/mm", "14.35"},        // "mm" right after "hh" is minutes, "/" the date separator
        {"dd/mm/yyyy", "05.03.2026"},
        {"d/m/yy", "5.3.26"},
        {"hh:nn:ss", "14-35-07"},
        {"'Dnia' dd", "Dnia 05"},
        {"h:mm", "14-35"},
    };
    for (const DateCase& c : cases) {
        SCOPED_TRACE(c.format);
        EXPECT_EQ(FormatQmDateTime(c.format, moment, '.', '-'), c.text);
    }
}

TEST(ReplaceTokens, PageTokensAreCaseSensitive)
{
    EXPECT_EQ(ReplaceTokens("Strona {PAGE} z {NUMPAGES}", 2, 5, "dd", "hh"), "Strona 2 z 5");
    EXPECT_EQ(ReplaceTokens("{PAGE}{PAGE}", 3, 7, "dd", "hh"), "33");
    EXPECT_EQ(ReplaceTokens("{page} {NumPages}", 3, 7, "dd", "hh"), "{page} {NumPages}");
    const std::string date = ReplaceTokens("{DATE}", 1, 1, "yyyy", "hh");
    ASSERT_EQ(date.size(), 4u);
    EXPECT_EQ(date.substr(0, 2), "20");
}

TEST(TQmHeaderFooter, HeightFollowsTheLargestCaptionFont)
{
    TQmFooter footer;
    const long double twelve = FontHeightInches(footer.CaptionLeft().Font());
    EXPECT_EQ(footer.Height(qmInches), twelve);
    EXPECT_EQ(&footer.LargestFont(), &footer.CaptionLeft().Font());

    footer.CaptionCenter().Font().SetSize(14);
    EXPECT_EQ(&footer.LargestFont(), &footer.CaptionCenter().Font());
    EXPECT_GT(footer.Height(qmInches), twelve);

    footer.BandHeight().SetAsMillimeters(10);
    EXPECT_NEAR(static_cast<double>(footer.Height(qmMillimeters)), 10, 1e-12);
    EXPECT_THROW(footer.GetCaption(3), EQmListError);
}

TEST(TQmHeaderFooter, ChangesReachTheBandOnlyWhenReal)
{
    TQmHeader header;
    int reports = 0;
    header.OnChange = [&](TQmHeaderFooter&) { ++reports; };
    header.CaptionCenter().SetCaption("Analiza energetyczna");
    header.CaptionCenter().SetCaption("Analiza energetyczna");
    EXPECT_EQ(reports, 1);
    header.CaptionLeft().Font().SetSize(14);
    EXPECT_EQ(reports, 2);
    header.SetVisible(true);
    header.SetShowLine(true); // already on
    EXPECT_EQ(reports, 3);
    TQmDrawPen thick;
    thick.SetWidth(3);
    header.SetPen(thick); // taken at the next drawing, unreported
    EXPECT_EQ(reports, 3);
    header.BandHeight().SetAsInches(1);
    EXPECT_EQ(reports, 4);
}

TEST(TQmHeaderFooter, AssignCopiesOnlyTheCaptions)
{
    TQmFooter source;
    source.CaptionLeft().SetCaption("ORVIK 3.2.1");
    source.CaptionCenter().Font().SetSize(9);
    source.SetVisible(true);
    source.SetShowLine(false);
    TQmFooter target;
    target.BandHeight().SetAsInches(0.25L);
    target.Assign(source);
    EXPECT_EQ(target.CaptionLeft().Caption(), "ORVIK 3.2.1");
    EXPECT_EQ(target.CaptionCenter().Font().Size(), 9);
    EXPECT_FALSE(target.Visible());
    EXPECT_TRUE(target.ShowLine());
    EXPECT_EQ(target.BandHeight().AsInches(), 0.25L);
}

QImage page() // A4 at 100 per inch
{
    QImage image(827, 1169, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

QRect inkIn(const QImage& image, const QRect& area)
{
    QRect box;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (qGray(image.pixel(x, y)) < 160) box |= QRect(x, y, 1, 1);
    return box;
}

TEST(TQmFooter, CentredCaptionHangsFromTheBandTop)
{
    TQmMargins margins(nullptr);
    TQmFooter footer;
    footer.SetVisible(true);
    footer.SetShowLine(false);
    footer.CaptionCenter().SetCaption("Strona {PAGE} z {NUMPAGES}");
    QImage image = page();
    const TQmPoint a4 = GetPaperSize(TQmPaperSize::A4);
    TQmPoint extent;
    {
        TQmDrawTarget target(image, 100, 100);
        footer.Draw(target, margins, a4, 100, 100, 2, 5);
        extent = QmFontMapper().TextExtent(target, "Strona 2 z 5");
    }
    // Band: 50 to 777 across; its top 1119 - round(100 x height).
    const int bandTop = static_cast<int>(QmRound((a4.Y - 0.5L - footer.Height(qmInches)) * 100));
    const int width = static_cast<int>(QmRound(extent.X * 100));
    const int x = (50 + 777 - width) / 2;
    const QRect ink = inkIn(image, image.rect());
    EXPECT_NEAR(ink.left(), x, 2);
    EXPECT_NEAR(ink.right(), x + width - 1, 3);
    EXPECT_GE(ink.top(), bandTop);
    EXPECT_LE(ink.top(), bandTop + 5); // capitals start a little below the cell top
    EXPECT_LT(ink.bottom(), bandTop + static_cast<int>(QmRound(extent.Y * 100)));
}

TEST(TQmHeader, BandsWithoutCaptionsDrawOnlyTheirRule)
{
    TQmMargins margins(nullptr);
    TQmHeader header;
    header.SetShowLine(true);
    const TQmPoint a4 = GetPaperSize(TQmPaperSize::A4);
    QImage hidden = page();
    {
        TQmDrawTarget target(hidden, 100, 100);
        header.Draw(target, margins, a4, 100, 100, 1, 1);
    }
    EXPECT_EQ(inkIn(hidden, hidden.rect()), QRect());

    header.SetVisible(true);
    QImage ruled = page();
    {
        TQmDrawTarget target(ruled, 100, 100);
        header.Draw(target, margins, a4, 100, 100, 1, 1);
    }
    // The rule runs along the band's bottom edge, without its end point.
    const int bottom = static_cast<int>(QmRound((0.5L + header.Height(qmInches)) * 100));
    EXPECT_EQ(inkIn(ruled, ruled.rect()), QRect(QPoint(50, bottom), QPoint(776, bottom)));
}

} // namespace
