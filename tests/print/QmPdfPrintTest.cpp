#include "print/QmConst.h"
#include "print/QmDrawTarget.h"
#include "print/QmErrors.h"
#include "print/QmFuncs.h"
#include "print/QmHeaderFooter.h"
#include "print/QmMargins.h"
#include "print/QmImagePrintDevice.h"
#include "print/QmPdfPrintDevice.h"
#include "print/QmPrinter.h"
#include "platform/base/RegularFile.h"
#include "platform/base/SafeReplace.h"
#include "platform/services/ScriptedServices.h"
#include "support/Watchdog.h"
#include "support/ZapisJakoWlasciciel.h"

#include "RenderHarness.h"

#include <QColor>
#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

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

namespace fs = std::filesystem;

// Prints one page with a line of text into the file the job is sent to; true when the job ran.
bool PrintOnePage(TQmPrinter& printer)
{
    TQmPrintJob job(printer);
    if (!printer.Printing()) return false;
    printer.Canvas().TextOut(100, 100, "Strona 1");
    job.Finish();
    return true;
}

// Before a page is drawn, the file is checked as every save checks it: what cannot be made there
// is said at once, in the program's error box naming the file, and nothing is left in its place
// or beside it, nor a descriptor open; the next job goes into another file. A FIFO is refused
// without being opened. A document that cannot be drawn, as on a system without /proc or with
// every descriptor in use, is said the same way, with the system's reason.
TEST(PdfPrinting, AFileThatCannotBeMadeIsReportedAndTheNextJobGoesElsewhere)
{
    QTemporaryDir temporary;
    ASSERT_TRUE(temporary.isValid());
    const fs::path folder = temporary.path().toStdString();
    ScriptedServices services = InstallScriptedServices();
    // Write permission as an ordinary user has it, though the tests may run as root.
    const testy::ZapisyJakoWlasciciel jakoWlasciciel;
    fs::create_directory(folder / "tylko do odczytu");
    fs::create_directory(folder / "raport.pdf");
    ASSERT_EQ(::mkfifo((folder / "fifo.pdf").c_str(), 0600), 0);
    std::fclose(std::fopen((folder / "plik").c_str(), "w"));
    const struct {
        const char* opis;
        fs::path plik;
        std::function<void()> przygotuj;
        fs::path dokument = {}; // where the job reaches its document in place of /proc/self/fd
        const char* powod = ""; // in the message
    } przypadki[] = {
        {"a missing folder", folder / "brak" / "raport.pdf", [] {}},
        {"a folder of that name", folder / "raport.pdf", [] {}},
        {"a FIFO", folder / "fifo.pdf", [] {}},
        {"a device", "/dev/null", [] {}},
        {"a read-only folder", folder / "tylko do odczytu" / "raport.pdf",
         [&] { fs::permissions(folder / "tylko do odczytu", fs::perms::owner_read | fs::perms::owner_exec); }},
        {"no /proc", folder / "wydruk.pdf", [] {}, folder / "proc" / "self" / "fd", "nie ma takiego pliku ani folderu"},
        {"a file in place of /proc", folder / "wydruk.pdf", [] {}, folder / "plik", "część ścieżki nie jest folderem"},
    };
    TQmPrinter printer(nullptr);
    const auto deskryptory = [] { return std::distance(fs::directory_iterator("/proc/self/fd"), fs::directory_iterator()); };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        p.przygotuj();
        const auto przed = std::distance(fs::directory_iterator(folder), fs::directory_iterator());
        const auto otwarte = deskryptory();
        services.printJobs->sendNextJobTo(p.plik.string());
        {
            const test::Watchdog watchdog(std::string("a print into ") + p.opis);
            std::optional<detail::ScopedDrawnFileFolder> dokument;
            if (!p.dokument.empty()) dokument.emplace(p.dokument.string());
            EXPECT_FALSE(PrintOnePage(printer));
        }
        EXPECT_FALSE(printer.Printing());
        const auto shown = services.messages->takeShown();
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0].caption, "ORVIK - Błąd");
        EXPECT_EQ(shown[0].icon, MsgIcon::Error);
        EXPECT_EQ(shown[0].text.rfind("Nie można zapisać pliku \"" + p.plik.string() + "\"", 0), 0u) << shown[0].text;
        EXPECT_NE(shown[0].text.find(p.powod), std::string::npos) << shown[0].text;
        EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), przed);
        EXPECT_EQ(deskryptory(), otwarte);
    }
    EXPECT_TRUE(fs::is_fifo(folder / "fifo.pdf"));
    EXPECT_TRUE(fs::is_empty(folder / "tylko do odczytu"));
    EXPECT_TRUE(fs::is_empty(folder / "raport.pdf"));

    const fs::path inny = folder / "inny.pdf";
    services.printJobs->sendNextJobTo(inny.string());
    EXPECT_TRUE(PrintOnePage(printer));
    EXPECT_TRUE(services.messages->takeShown().empty());
    EXPECT_EQ(PdfInfoField(RunCommand("pdfinfo '" + inny.string() + "' 2>&1"), "Pages:"), "1");
    fs::permissions(folder / "tylko do odczytu", fs::perms::owner_all);
}

// A disk that fills up while the document is written: said the same way, naming the file; the PDF
// the file held before stays whole and no part of the new one is left beside it.
TEST(PdfPrinting, AFullDiskIsReportedAndTheFileBeforeStaysWhole)
{
    QTemporaryDir temporary;
    ASSERT_TRUE(temporary.isValid());
    const fs::path folder = temporary.path().toStdString();
    const fs::path plik = folder / "raport.pdf";
    ScriptedServices services = InstallScriptedServices();
    TQmPrinter printer(nullptr);
    services.printJobs->sendNextJobTo(plik.string());
    ASSERT_TRUE(PrintOnePage(printer));
    const std::vector<std::uint8_t> przed = ReadRegularFile(plik, 1 << 30);

    {
        detail::SaveCalls pelny = detail::SystemSaveCalls();
        pelny.write = [](int fd, const std::uint8_t* data, std::size_t size) -> long {
            if (size > 512) return ::write(fd, data, 512);
            errno = ENOSPC;
            return -1;
        };
        const detail::ScopedSaveCalls zastepstwo(pelny);
        services.printJobs->sendNextJobTo(plik.string());
        printer.Title = "Drugi";
        EXPECT_TRUE(PrintOnePage(printer));
    }
    EXPECT_FALSE(printer.Printing());
    // Replacing the file was asked first, and answered "Tak".
    const auto shown = services.messages->takeShown();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].caption, "ORVIK - Zastąpić?");
    EXPECT_EQ(shown[1].caption, "ORVIK - Błąd");
    EXPECT_NE(shown[1].text.find("\"" + plik.string() + "\""), std::string::npos) << shown[1].text;
    EXPECT_EQ(ReadRegularFile(plik, 1 << 30), przed);
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1);

    services.printJobs->sendNextJobTo(plik.string());
    EXPECT_TRUE(PrintOnePage(printer));
    EXPECT_EQ(PdfInfoField(RunCommand("pdfinfo '" + plik.string() + "' 2>&1"), "Title:"), "Drugi");
}

// A job into a file that is there already asks first: "Tak" replaces it, "Nie" lets the user
// choose another file or cancel, and a cancelled job writes nothing anywhere.
TEST(PdfPrinting, ReplacingAFileIsAskedFirst)
{
    QTemporaryDir temporary;
    ASSERT_TRUE(temporary.isValid());
    const fs::path folder = temporary.path().toStdString();
    const fs::path plik = folder / "raport.pdf", inny = folder / "inny.pdf";
    ScriptedServices services = InstallScriptedServices();
    TQmPrinter printer(nullptr);
    const auto tytul = [](const fs::path& pdf) {
        return PdfInfoField(RunCommand("pdfinfo '" + pdf.string() + "' 2>&1"), "Title:");
    };

    printer.Title = "Raport";
    services.printJobs->sendNextJobTo(plik.string());
    ASSERT_TRUE(PrintOnePage(printer));
    EXPECT_TRUE(services.messages->takeShown().empty()); // a new file: nothing to ask

    const struct {
        const char* opis;
        MsgResult odpowiedz;
        std::string wybranyPlik; // typed into the save dialog after "Nie"; empty cancels it
        bool drukuje;
        std::string tytulRaportu, tytulInnego; // the titles of the files after the job; none: no file
    } przypadki[] = {
        {"Nie, then the dialog cancelled", MsgResult::No, "", false, "Raport", ""},
        {"Nie, then another file", MsgResult::No, inny.string(), true, "Raport", "Nie, then another file"},
        {"Tak", MsgResult::Yes, "", true, "Tak", "Nie, then another file"},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        services.messages->queueAnswer(p.odpowiedz);
        if (p.odpowiedz == MsgResult::No) services.files->queuePath(p.wybranyPlik);
        services.printJobs->sendNextJobTo(plik.string());
        printer.Title = p.opis;
        EXPECT_EQ(PrintOnePage(printer), p.drukuje);
        EXPECT_FALSE(printer.Printing());
        const auto shown = services.messages->takeShown();
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0].caption, "ORVIK - Zastąpić?");
        EXPECT_EQ(shown[0].text, "Plik \"" + plik.string() + "\" już istnieje. Czy chcesz go zastąpić?");
        EXPECT_EQ(shown[0].icon, MsgIcon::Question);
        EXPECT_EQ(shown[0].buttons, MsgButtons::YesNo);
        EXPECT_EQ(tytul(plik), p.tytulRaportu);
        EXPECT_EQ(fs::exists(inny) ? tytul(inny) : "", p.tytulInnego);
    }
    ASSERT_EQ(services.files->asked().size(), 2u);
    EXPECT_EQ(services.files->asked()[0].defaultExt, "pdf");
    EXPECT_EQ(services.files->asked()[0].initialDir, folder.string());
    EXPECT_EQ(services.files->asked()[0].fileName, "raport.pdf");
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 2);
}

// The printer's colour setting holds for a job into a PDF file as for the printer itself: a red
// square prints grey in monochrome and red in colour.
TEST(PdfPrinting, TheColourSettingHoldsForAPdfFile)
{
    QTemporaryDir temporary;
    ASSERT_TRUE(temporary.isValid());
    ScriptedServices services = InstallScriptedServices();
    const struct {
        TQmPrintColor kolor;
        bool szary;
    } przypadki[] = {{qmMonochrome, true}, {qmColor, false}};
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.kolor == qmMonochrome ? "monochrome" : "colour");
        const std::string plik = QDir(temporary.path()).filePath(p.szary ? "szary.pdf" : "kolor.pdf").toStdString();
        TQmPrinter printer(std::make_unique<TQmImagePrintDevice>(100));
        printer.SetPrintColor(p.kolor);
        services.printJobs->sendNextJobTo(plik);
        {
            TQmPrintJob job(printer);
            ASSERT_TRUE(printer.Printing());
            const int dpi = printer.Info().ResolutionX();
            printer.Canvas().FillRect({dpi, dpi, 2 * dpi, 2 * dpi}, QmColorRed); // an inch square, an inch in
            job.Finish();
        }
        const QImage strona = PdfPageImage(plik, 1, 20);
        ASSERT_FALSE(strona.isNull());
        const QColor srodek = strona.pixelColor(30, 30);
        EXPECT_NE(srodek, QColor(Qt::white));
        if (p.szary) {
            EXPECT_EQ(srodek.red(), srodek.green()) << srodek.name().toStdString();
            EXPECT_EQ(srodek.red(), srodek.blue()) << srodek.name().toStdString();
        } else {
            EXPECT_EQ(srodek, QColor(Qt::red)) << srodek.name().toStdString();
        }
    }
}

// A print into a link to a file not made yet writes the file the link names; the link stays.
TEST(PdfPrinting, APrintThroughALinkWritesTheFileItNames)
{
    QTemporaryDir temporary;
    ASSERT_TRUE(temporary.isValid());
    const fs::path folder = temporary.path().toStdString();
    const fs::path link = folder / "raport.pdf";
    fs::create_directory(folder / "wydruki");
    fs::create_symlink("wydruki/raport-2026.pdf", link);
    ScriptedServices services = InstallScriptedServices();
    TQmPrinter printer(nullptr);
    services.printJobs->sendNextJobTo(link.string());
    ASSERT_TRUE(PrintOnePage(printer));
    EXPECT_TRUE(services.messages->takeShown().empty());
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(PdfInfoField(RunCommand("pdfinfo '" + (folder / "wydruki" / "raport-2026.pdf").string() + "' 2>&1"), "Pages:"),
              "1");
}

} // namespace
