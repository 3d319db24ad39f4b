#include "print/QmDrawTarget.h"
#include "print/QmErrors.h"
#include "print/QmFuncs.h"
#include "print/QmImagePrintDevice.h"
#include "print/QmPrinter.h"

#include "platform/services/ScriptedServices.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace orvik;

namespace {

// A printer that is installed but cannot be reached.
class UnreachableDevice : public TQmImagePrintDevice {
public:
    UnreachableDevice() : TQmImagePrintDevice(300) {}
    bool Available() const override { return false; }
    TQmPrinterMetrics Metrics() const override { return PaperMetrics(TQmPaperSize::Letter, 600); }
};

TEST(TQmPrinter, WithoutAPrinterAnA4SheetAt300Dpi)
{
    TQmPrinter printer(nullptr);
    TQmPrinterInfo& info = printer.Info();
    const TQmIntRect margins = info.PrinterMargins(qmPortrait);
    EXPECT_EQ(margins.Left, 65);
    EXPECT_EQ(margins.Top, 50);
    EXPECT_EQ(margins.Right, 58);
    EXPECT_EQ(margins.Bottom, 50);
    EXPECT_EQ(info.ResolutionX(), 300);
    EXPECT_EQ(info.PaperWidthInches(), 2481.0L / 300);
    EXPECT_EQ(info.PaperHeightInches(), 3507.0L / 300);
    EXPECT_FALSE(info.PrinterAvailable());

    // Settings read as for no printer and are not kept.
    printer.SetPrintCopies(3);
    printer.SetCollate(true);
    printer.SetPrintQuality(qmHigh);
    EXPECT_EQ(printer.PrintCopies(), 1);
    EXPECT_FALSE(printer.Collate());
    EXPECT_EQ(printer.PrintQuality(), qmMedium);
    EXPECT_EQ(printer.PrintColor(), qmColor);
    EXPECT_EQ(printer.Duplex(), qmSimplex);
    EXPECT_EQ(printer.DitherType(), qmNone);

    EXPECT_THROW(printer.BeginDoc(), EQmPrinterError);
    EXPECT_FALSE(printer.Printing());
}

TEST(TQmPrinter, AnUnreachablePrinterSaysSoAndPrintsNothing)
{
    ScriptedMessageService& messages = *InstallScriptedServices().messages;
    auto device = std::make_unique<UnreachableDevice>();
    UnreachableDevice& sheets = *device;
    TQmPrinter printer(std::move(device));
    EXPECT_EQ(printer.Info().ResolutionX(), 300); // the default metrics, not the device's
    printer.BeginDoc();
    EXPECT_FALSE(printer.Printing());
    EXPECT_EQ(sheets.Jobs(), 0);
    const auto shown = messages.takeShown();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text, "Unable to print... No Printer available.");
}

TEST(TQmPrinterInfo, LandscapeTurnsTheUnprintableBorder)
{
    TQmPrinter printer(std::make_unique<TQmImagePrintDevice>(300, TQmIntRect{10, 20, 30, 40}));
    const TQmIntRect landscape = printer.Info().PrinterMargins(qmLandscape);
    EXPECT_EQ(landscape.Left, 20);
    EXPECT_EQ(landscape.Top, 30);
    EXPECT_EQ(landscape.Right, 40);
    EXPECT_EQ(landscape.Bottom, 10);
    const TQmRect inches = printer.Info().PrinterMarginsInches(qmPortrait);
    EXPECT_EQ(inches.Right, 30.0L / 300);
    EXPECT_EQ(printer.Info().PaperSizeInches(qmLandscape).X, 3508.0L / 300);
}

TEST(TQmPrinter, DeviceSettings)
{
    auto device = std::make_unique<TQmImagePrintDevice>(300);
    TQmImagePrintDevice& image = *device;
    TQmPrinter printer(std::move(device));
    printer.SetPrintCopies(0); // fewer than one copy prints one
    EXPECT_EQ(printer.PrintCopies(), 1);
    printer.SetPrintCopies(3);
    printer.SetCollate(true);
    printer.SetDuplex(qmVertDuplex);
    printer.SetPrintColor(qmMonochrome);
    printer.SetDitherType(qmGrayScale);
    printer.SetPrintQuality(qmHigh);
    printer.SetPaperSize(TQmPaperSize::Letter);
    printer.SetPaperSize(TQmPaperSize::Custom); // no size of its own: the paper stays
    const TQmDeviceSettings& settings = image.Settings();
    EXPECT_EQ(settings.Copies, 3);
    EXPECT_TRUE(settings.Collate);
    EXPECT_EQ(settings.Duplex, qmVertDuplex);
    EXPECT_EQ(settings.Color, qmMonochrome);
    EXPECT_EQ(printer.DitherType(), qmGrayScale);
    EXPECT_EQ(printer.PrintQuality(), qmHigh);
    EXPECT_EQ(settings.Paper, TQmPaperSize::Letter);
}

// A window that may print sets its printer up at start-up: the printing system is asked for its
// printers only when a page is measured or printed.
TEST(TQmPrinter, AsksTheDeviceForItsPrintersOnlyWhenItMeasures)
{
    class CountingDevice : public TQmImagePrintDevice {
    public:
        CountingDevice() : TQmImagePrintDevice(300) {}
        std::vector<std::string> Printers() const override
        {
            ++asked;
            return TQmImagePrintDevice::Printers();
        }
        mutable int asked = 0;
    };
    auto device = std::make_unique<CountingDevice>();
    CountingDevice& counting = *device;
    TQmPrinter printer(std::move(device));
    printer.SetOrientation(qmLandscape);
    printer.SetPrintColor(qmMonochrome);
    printer.SetPrintQuality(qmHigh);
    printer.SetCollate(true);
    printer.SetDuplex(qmSimplex);
    EXPECT_EQ(counting.asked, 0);
    EXPECT_EQ(printer.Info().ResolutionX(), 300);
    EXPECT_GT(counting.asked, 0);
    EXPECT_TRUE(printer.Collate());
    EXPECT_EQ(printer.PrintQuality(), qmHigh);
}

// Prints pages of the given orientations, each page filled black over its whole area.
std::vector<TQmImagePrintDevice::TSheet> printFilledPages(TQmPagesPerSheet perSheet,
                                                          const std::vector<TQmOrientation>& pages, int dpi = 20)
{
    auto device = std::make_unique<TQmImagePrintDevice>(dpi);
    TQmImagePrintDevice& image = *device;
    TQmPrinter printer(std::move(device));
    printer.SetPagesPerSheet(perSheet);
    printer.SetOrientation(pages.front());
    printer.BeginDoc();
    for (std::size_t i = 0; i < pages.size(); ++i) {
        TQmDrawTarget& canvas = printer.Canvas();
        const TQmPoint a4 = GetPaperSize(TQmPaperSize::A4);
        const bool landscape = pages[i] == qmLandscape;
        const int shortSide = static_cast<int>(QmRound(a4.X * dpi));
        const int longSide = static_cast<int>(QmRound(a4.Y * dpi));
        const int w = landscape ? longSide : shortSide;
        const int h = landscape ? shortSide : longSide;
        canvas.Pen().SetStyle(TQmPenStyle::Clear);
        canvas.Brush().SetColor(0);
        canvas.Rectangle({0, 0, w, h});
        if (i + 1 < pages.size()) {
            printer.SetOrientation(pages[i + 1]);
            printer.NewPage();
        }
    }
    printer.EndDoc();
    return image.Sheets();
}

QRect blackIn(const QImage& image, const QRect& area)
{
    QRect box;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (image.pixel(x, y) == qRgb(0, 0, 0)) box |= QRect(x, y, 1, 1);
    return box;
}

TEST(TQmPrinter, OnePagePerSheetInEachPagesOrientation)
{
    const auto sheets = printFilledPages(qmOnePage, {qmPortrait, qmLandscape, qmPortrait});
    ASSERT_EQ(sheets.size(), 3u);
    EXPECT_EQ(sheets[0].Orientation, qmPortrait);
    EXPECT_EQ(sheets[1].Orientation, qmLandscape);
    EXPECT_EQ(sheets[2].Orientation, qmPortrait);
    EXPECT_EQ(sheets[1].Image.size(), QSize(234, 165));
    EXPECT_EQ(blackIn(sheets[1].Image, sheets[1].Image.rect()), sheets[1].Image.rect());
}

// A job draws on the sheets the last one left: each starts white, and a sheet the caller kept
// keeps what it showed.
TEST(TQmImagePrintDevice, EveryJobStartsOnWhiteSheets)
{
    TQmImagePrintDevice device(20);
    auto blackJob = [&device](int sheets) {
        device.BeginJob("");
        for (int k = 0; k < sheets; ++k) {
            if (k > 0) device.NewSheet();
            device.Canvas().FillRect({0, 0, 50, 50}, 0);
        }
        device.EndJob();
    };
    blackJob(2);
    const QImage kept = device.Sheets()[1].Image;
    device.SetSettings({.Orientation = qmLandscape});
    blackJob(1); // another size: nothing to reuse
    device.SetSettings({});
    device.BeginJob("");
    device.NewSheet();
    device.NewSheet();
    device.EndJob();
    ASSERT_EQ(device.Sheets().size(), 3u);
    for (const auto& sheet : device.Sheets()) EXPECT_EQ(blackIn(sheet.Image, sheet.Image.rect()), QRect());
    EXPECT_EQ(blackIn(kept, kept.rect()), QRect(0, 0, 50, 50));
}

TEST(TQmPrinter, TwoPortraitPagesShareALandscapeSheet)
{
    const auto sheets = printFilledPages(qmTwoPage, {qmPortrait, qmPortrait, qmPortrait});
    ASSERT_EQ(sheets.size(), 2u);
    EXPECT_EQ(sheets[0].Orientation, qmLandscape);
    const QImage& sheet = sheets[0].Image;
    ASSERT_EQ(sheet.size(), QSize(234, 165));
    // W 234, H 165: halves at 117; scale 165 / 234 = 70 per cent, so a 165 x 234 page covers
    // 115.5 x 163.8 pixels (the half pixel falls to one side or the other).
    EXPECT_EQ(blackIn(sheet, QRect(0, 0, 117, 165)), QRect(0, 0, 115, 164));
    EXPECT_EQ(blackIn(sheet, QRect(117, 0, 117, 165)), QRect(117, 0, 116, 164));
    EXPECT_EQ(blackIn(sheets[1].Image, QRect(117, 0, 117, 165)), QRect());
    EXPECT_EQ(blackIn(sheets[1].Image, QRect(0, 0, 117, 165)), QRect(0, 0, 115, 164));
}

TEST(TQmPrinter, FourPagesPerSheetAt49PerCent)
{
    const auto sheets =
        printFilledPages(qmFourPage, {qmPortrait, qmPortrait, qmPortrait, qmPortrait, qmPortrait}, 40);
    ASSERT_EQ(sheets.size(), 2u);
    EXPECT_EQ(sheets[1].Orientation, qmPortrait);
    const QImage& second = sheets[1].Image; // 331 x 468 at 40 per inch
    // Page 5 in the top-left quarter of sheet 2 at 49 per cent: 331 x 468 covers 162.2 x 229.3.
    EXPECT_EQ(blackIn(second, second.rect()), QRect(0, 0, 162, 229));
    const QImage& first = sheets[0].Image;
    EXPECT_EQ(blackIn(first, QRect(165, 234, 166, 234)).topLeft(), QPoint(165, 234));
}

TEST(TQmPrinter, AbortEndsTheJobAndDiscardsIt)
{
    auto device = std::make_unique<TQmImagePrintDevice>(20);
    TQmImagePrintDevice& image = *device;
    TQmPrinter printer(std::move(device));
    int aborts = 0;
    int afters = 0;
    printer.OnAbortPrint = [&] { ++aborts; };
    printer.AfterPrint = [&] { ++afters; };
    printer.BeginDoc();
    printer.NewPage();
    printer.Abort();
    EXPECT_TRUE(printer.Aborted());
    EXPECT_FALSE(printer.Printing());
    EXPECT_EQ(aborts, 1);
    EXPECT_EQ(afters, 0);
    EXPECT_TRUE(image.Sheets().empty());

    printer.BeforePrint = [&] { printer.Abort(); }; // a BeforePrint that aborts starts nothing
    printer.BeginDoc();
    EXPECT_FALSE(printer.Printing());
    EXPECT_EQ(image.Jobs(), 1);
    printer.BeforePrint = nullptr;
    printer.BeginDoc();
    EXPECT_FALSE(printer.Aborted());
    printer.EndDoc();
    EXPECT_EQ(afters, 1);
    EXPECT_EQ(image.Sheets().size(), 1u);
}

TEST(TQmPrintJob, NoPathLeavesAJobOpen)
{
    auto device = std::make_unique<TQmImagePrintDevice>(20);
    TQmImagePrintDevice& image = *device;
    TQmPrinter printer(std::move(device));
    try {
        TQmPrintJob job(printer);
        printer.NewPage();
        throw std::runtime_error("a page failed");
    } catch (const std::runtime_error&) {
    }
    EXPECT_FALSE(printer.Printing());
    EXPECT_TRUE(image.Sheets().empty());

    {
        TQmPrintJob job(printer);
        printer.NewPage();
        job.Finish();
    }
    EXPECT_FALSE(printer.Printing());
    EXPECT_EQ(image.Sheets().size(), 2u);
}

} // namespace

namespace {

TEST(TQmPrinter, SystemPrinters)
{
    TQmPrinter printer;
    if (!printer.Printers().empty()) GTEST_SKIP() << "this machine has printers";
    EXPECT_FALSE(printer.Info().PrinterAvailable());
    EXPECT_EQ(printer.Info().PrinterMargins(qmPortrait).Right, 58);
    EXPECT_EQ(printer.PrinterIndex(), -1);
    EXPECT_THROW(printer.BeginDoc(), EQmPrinterError);
}

} // namespace
