#include "print/QmErrors.h"
#include "print/QmFuncs.h"
#include "print/QmHeaderFooter.h"
#include "print/QmMargins.h"
#include "print/QmImagePrintDevice.h"
#include "print/QmPdfPrintDevice.h"
#include "print/QmPrinter.h"
#include "platform/services/ScriptedServices.h"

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

// Where each job goes is asked as it starts: a job sent into a file needs no printer, and the
// printer's own device gets the jobs after it.
TEST(PdfPrinting, AJobSentIntoAFileLeavesThePrinterAlone)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const std::string file = QDir(folder.path()).filePath("zadanie.pdf").toStdString();
    ScriptedPrintJobService& jobs = *InstallScriptedServices().printJobs;
    auto printTwoSheets = [](TQmPrinter& printer) {
        TQmPrintJob job(printer);
        if (!printer.Printing()) return;
        printer.NewPage();
        job.Finish();
    };

    TQmPrinter none(nullptr);
    jobs.sendNextJobTo(file);
    printTwoSheets(none);
    EXPECT_FALSE(none.Printing());
    EXPECT_EQ(PdfInfoField(RunCommand("pdfinfo '" + file + "' 2>&1"), "Pages:"), "2");
    EXPECT_THROW(printTwoSheets(none), EQmPrinterError); // the next job goes to the missing printer

    auto device = std::make_unique<TQmImagePrintDevice>(100);
    TQmImagePrintDevice& sheets = *device;
    TQmPrinter printer(std::move(device));
    std::remove(file.c_str());
    jobs.sendNextJobTo(file);
    printTwoSheets(printer);
    EXPECT_EQ(sheets.Jobs(), 0);
    EXPECT_EQ(printer.Info().ResolutionX(), 100); // the file's sheet is gone with its job
    EXPECT_EQ(PdfInfoField(RunCommand("pdfinfo '" + file + "' 2>&1"), "Pages:"), "2");
    printTwoSheets(printer);
    EXPECT_EQ(sheets.Jobs(), 1);
    EXPECT_EQ(sheets.Sheets().size(), 2u);

    ASSERT_EQ(jobs.jobs().size(), 4u);
    EXPECT_EQ(jobs.jobs()[0].pdfFile, file);
    EXPECT_EQ(jobs.jobs()[1].pdfFile, "");
    EXPECT_EQ(jobs.jobs()[3].pdfFile, "");
}

} // namespace
