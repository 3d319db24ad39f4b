#include "print/QmFuncs.h"
#include "print/QmHeaderFooter.h"
#include "print/QmMargins.h"
#include "print/QmPdfPrintDevice.h"
#include "print/QmPrinter.h"

#include "RenderHarness.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdio>

using namespace orvik;
using namespace orvik::render;

namespace {

TEST(PdfPrinting, PagesInTheirOrientationsWithTheirFooters)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const std::string file = QDir(folder.path()).filePath("raport.pdf").toStdString();

    TQmPrinter printer(std::make_unique<TQmPdfPrintDevice>(file, 300));
    printer.Title = "Analiza energetyczna";
    TQmMargins margins(&printer);
    TQmFooter footer;
    footer.SetVisible(true);
    footer.CaptionLeft().SetCaption("ORVIK 3.2.1 – Zażółć gęślą jaźń");
    footer.CaptionCenter().SetCaption("Strona {PAGE} z {NUMPAGES}");

    const TQmOrientation pages[] = {qmPortrait, qmLandscape, qmPortrait};
    const TQmPoint a4 = GetPaperSize(TQmPaperSize::A4);
    {
        printer.SetOrientation(pages[0]);
        TQmPrintJob job(printer);
        ASSERT_TRUE(printer.Printing());
        for (int i = 0; i < 3; ++i) {
            const TQmPoint size = pages[i] == qmLandscape ? TQmPoint{a4.Y, a4.X} : a4;
            const int dpi = printer.Info().ResolutionX();
            footer.Draw(printer.Canvas(), margins, size, dpi, dpi, i + 1, 3);
            if (i < 2) {
                printer.SetOrientation(pages[i + 1]);
                printer.NewPage();
            }
        }
        job.Finish();
    }

    const std::string info = RunCommand("pdfinfo -f 1 -l 3 '" + file + "' 2>&1");
    EXPECT_EQ(PdfInfoField(info, "Pages:"), "3") << info;
    EXPECT_EQ(PdfInfoField(info, "Title:"), "Analiza energetyczna") << info;
    std::vector<bool> landscape;
    for (const char* page : {"Page    1 size:", "Page    2 size:", "Page    3 size:"}) {
        double width = 0;
        double height = 0;
        std::sscanf(PdfInfoField(info, page).c_str(), "%lf x %lf", &width, &height);
        landscape.push_back(width > height);
    }
    EXPECT_EQ(landscape, (std::vector<bool>{false, true, false})) << info;

    const std::string text = RunCommand("pdftotext -layout '" + file + "' - 2>&1");
    for (const char* expected : {"Strona 1 z 3", "Strona 2 z 3", "Strona 3 z 3", "Zażółć gęślą jaźń"})
        EXPECT_NE(text.find(expected), std::string::npos) << expected << "\n" << text;
}

} // namespace
