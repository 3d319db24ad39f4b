// The program's printer behind every printout: settings written before it exists go into it,
// the printer setup's choices reach every printout, and Qt's PDF output chosen there prints with
// no print server, where without it the library's no-printer error stays.
#include "print/QmConst.h"
#include "print/QmDrawTarget.h"
#include "print/QmErrors.h"
#include "print/QmFuncs.h"
#include "print/QmHeaderFooter.h"
#include "print/QmMargins.h"
#include "print/QmPrinter.h"
#include "print/QmSystemPrintDevice.h"
#include "platform/base/Errors.h"
#include "platform/services/ProgramPrinter.h"
#include "platform/services/ScriptedServices.h"
#include "support/Watchdog.h"

#include "RenderHarness.h"

#include <QColor>
#include <QDir>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <sys/stat.h>

using namespace orvik;
using namespace orvik::render;

namespace {

TEST(ProgramPrinter, ThePdfFileChosenInTheSetupIsThePrinterOfEveryPrintout)
{
    if (!QPrinterInfo::availablePrinterNames().isEmpty()) GTEST_SKIP() << "a print server offers printers here";
    InstallScriptedServices();
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const std::string file = QDir(folder.path()).filePath("raport.pdf").toStdString();

    // Two printouts, as the program has them; the first sets its job up at start-up, which does
    // does not make the printer yet.
    TQmPrinter raport(std::make_unique<TQmSystemPrintDevice>());
    TQmPrinter wydrukU(std::make_unique<TQmSystemPrintDevice>());
    raport.SetPrintColor(qmMonochrome);
    raport.SetCollate(true);
    // No printer and no PDF file chosen: the library's no-printer error.
    EXPECT_TRUE(raport.Printers().empty());
    EXPECT_THROW(raport.BeginDoc(), EQmPrinterError);
    EXPECT_FALSE(raport.Printing());

    // What the setup dialog does when the user picks the PDF output and 2 copies.
    QPrinter& drukarka = ProgramPrinter();
    EXPECT_EQ(drukarka.colorMode(), QPrinter::GrayScale);
    EXPECT_TRUE(drukarka.collateCopies());
    drukarka.setOutputFileName(QString::fromStdString(file));
    drukarka.setCopyCount(2);

    for (TQmPrinter* printer : {&raport, &wydrukU}) {
        EXPECT_EQ(printer->Printers(), std::vector<std::string>{QmPdfFilePrinter});
        EXPECT_EQ(printer->PrinterIndex(), 0);
        EXPECT_EQ(printer->PrintCopies(), 2);
        EXPECT_EQ(printer->PrintColor(), qmMonochrome);
        EXPECT_TRUE(printer->Info().PrinterAvailable());
    }

    // A portrait and a landscape page with their footers.
    wydrukU.Title = "Wydruk U";
    TQmMargins margins(&wydrukU);
    TQmFooter footer;
    footer.SetVisible(true);
    footer.CaptionCenter().SetCaption("Zażółć gęślą jaźń, strona {PAGE} z {NUMPAGES}");
    const TQmPoint a4 = GetPaperSize(TQmPaperSize::A4);
    {
        wydrukU.SetOrientation(qmPortrait);
        wydrukU.SetPaperSize(TQmPaperSize::A4);
        TQmPrintJob job(wydrukU);
        ASSERT_TRUE(wydrukU.Printing());
        int dpi = wydrukU.Info().ResolutionX();
        footer.Draw(wydrukU.Canvas(), margins, a4, dpi, dpi, 1, 2);
        wydrukU.SetOrientation(qmLandscape);
        wydrukU.NewPage();
        dpi = wydrukU.Info().ResolutionX();
        footer.Draw(wydrukU.Canvas(), margins, TQmPoint{a4.Y, a4.X}, dpi, dpi, 2, 2);
        job.Finish();
    }
    const std::vector<std::string> pages = PdfPageTexts(file);
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_NE(pages[0].find("Zażółć gęślą jaźń, strona 1 z 2"), std::string::npos) << pages[0];
    EXPECT_NE(pages[1].find("Zażółć gęślą jaźń, strona 2 z 2"), std::string::npos) << pages[1];
    const std::string info = RunCommand("pdfinfo -f 1 -l 2 '" + file + "' 2>&1");
    EXPECT_NE(info.find("Page    1 size:  595 x 842 pts (A4)"), std::string::npos) << info;
    EXPECT_NE(info.find("Page    2 size:  842 x 595 pts (A4)"), std::string::npos) << info;
}

// A PDF file chosen in the setup that cannot be made, a FIFO here: the print says so in the
// program's error box and does not wait on it; the next print goes into the file chosen next.
TEST(ProgramPrinter, APdfFileChosenInTheSetupIsCheckedAsEverySaveIs)
{
    if (!QPrinterInfo::availablePrinterNames().isEmpty()) GTEST_SKIP() << "a print server offers printers here";
    ScriptedServices services = InstallScriptedServices();
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const std::string fifo = QDir(folder.path()).filePath("fifo.pdf").toStdString();
    const std::string file = QDir(folder.path()).filePath("raport.pdf").toStdString();
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);

    TQmPrinter raport(std::make_unique<TQmSystemPrintDevice>());
    ProgramPrinter().setOutputFileName(QString::fromStdString(fifo));
    {
        const test::Watchdog watchdog("a print into the FIFO chosen in the setup");
        TQmPrintJob job(raport);
        EXPECT_FALSE(raport.Printing());
    }
    const auto shown = services.messages->takeShown();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].caption, "ORVIK - Błąd");
    EXPECT_NE(shown[0].text.find("\"" + fifo + "\""), std::string::npos) << shown[0].text;
    EXPECT_TRUE(std::filesystem::is_fifo(fifo));

    ProgramPrinter().setOutputFileName(QString::fromStdString(file));
    {
        TQmPrintJob job(raport);
        ASSERT_TRUE(raport.Printing());
        job.Finish();
    }
    EXPECT_TRUE(services.messages->takeShown().empty());
    EXPECT_EQ(PdfInfoField(RunCommand("pdfinfo '" + file + "' 2>&1"), "Pages:"), "1");
}

// The PDF file chosen in the setup is the printer of every later printout, in the setup's colour
// as a printer prints: a red square monochrome prints grey. A later printout asks before it
// replaces the file; "Nie" with the dialog cancelled writes nothing.
TEST(ProgramPrinter, APdfFileChosenInTheSetupPrintsInItsColourAndIsReplacedOnlyWhenAsked)
{
    if (!QPrinterInfo::availablePrinterNames().isEmpty()) GTEST_SKIP() << "a print server offers printers here";
    ScriptedServices services = InstallScriptedServices();
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const std::string file = QDir(folder.path()).filePath("raport.pdf").toStdString();
    TQmPrinter raport(std::make_unique<TQmSystemPrintDevice>());
    raport.SetPrintColor(qmMonochrome);
    ProgramPrinter().setOutputFileName(QString::fromStdString(file));
    auto printRedSquare = [&raport] {
        TQmPrintJob job(raport);
        if (!raport.Printing()) return;
        const int dpi = raport.Info().ResolutionX();
        raport.Canvas().FillRect({dpi, dpi, 2 * dpi, 2 * dpi}, QmColorRed);
        job.Finish();
    };

    printRedSquare();
    EXPECT_TRUE(services.messages->takeShown().empty());
    const QImage page = PdfPageImage(file, 1, 20);
    ASSERT_FALSE(page.isNull());
    const QColor square = page.pixelColor(30, 30);
    EXPECT_NE(square, QColor(Qt::white));
    EXPECT_TRUE(square.red() == square.green() && square.green() == square.blue()) << square.name().toStdString();

    const auto before = std::filesystem::last_write_time(file);
    services.messages->queueAnswer(MsgResult::No);
    printRedSquare();
    EXPECT_FALSE(raport.Printing());
    const auto shown = services.messages->takeShown();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].caption, "ORVIK - Zastąpić?");
    EXPECT_EQ(services.files->asked().size(), 1u);
    EXPECT_EQ(std::filesystem::last_write_time(file), before);
}

// A job the system's printer cannot begin is told with the system's reason, where the print used
// to end without a word. Without a print server Qt's printer prints into the file it is given: a
// file in a folder that is not there cannot be made, and with no file the job has nowhere to go.
TEST(ProgramPrinter, AJobThePrinterCannotBeginSaysWhy)
{
    if (!QPrinterInfo::availablePrinterNames().isEmpty()) GTEST_SKIP() << "a print server offers printers here";
    InstallScriptedServices();
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const struct {
        QString file;
        std::string reason;
    } cases[] = {
        {QDir(folder.path()).filePath("nie ma/raport.pdf"), "nie ma takiego pliku ani folderu"},
        {QString(), "błąd odczytu lub zapisu urządzenia"},
    };
    for (const auto& c : cases) {
        ProgramPrinter().setOutputFileName(c.file);
        TQmSystemPrintDevice device;
        std::string said = "nothing";
        try {
            if (device.BeginJob("Raport")) device.AbortJob();
        } catch (const EInOutError& e) {
            said = e.what();
        }
        EXPECT_EQ(said, "Nie można drukować: nie można rozpocząć zadania drukowania (" + c.reason + ").");
    }
    EXPECT_TRUE(QDir(folder.path()).isEmpty());
}

} // namespace
