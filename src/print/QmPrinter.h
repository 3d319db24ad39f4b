#pragma once
// A document's printer: the selected printer's metrics (an A4 sheet at 300 per inch when no
// printer can be reached), its job settings, and a print job of one, two or four pages per sheet.
// Each job asks the platform where it goes: to the printer's device, or into a PDF file.
#include "print/QmPrintDevice.h"
#include "print/QmTypes.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace orvik {

class EInOutError;
class TQmDrawTarget;

// The sheet metrics of the selected printer, read when first needed: a window that may print
// does not ask the printing system for its printers before it prints or shows a page.
class TQmPrinterInfo {
public:
    // device may be none: no printer installed.
    explicit TQmPrinterInfo(TQmPrintDevice* device);

    // The selected printer is measured again (or the default metrics taken) when next needed.
    void ReadMetrics();
    // Measures now metrics that are to be read: before the paper changes, which the metrics
    // follow only when read again.
    void KeepMetrics();
    bool PrinterAvailable() const;

    // The unprintable border in device pixels for an orientation; landscape turns the portrait
    // border: left := top, top := right, right := bottom, bottom := left.
    TQmIntRect PrinterMargins(TQmOrientation orientation);
    TQmRect PrinterMarginsInches(TQmOrientation orientation);
    // For the printer's current orientation.
    long double PaperWidthInches();
    long double PaperHeightInches();
    int ResolutionX();
    int ResolutionY();
    int LandscapeRotation();
    // Width and height of the paper in inches, exchanged for landscape.
    TQmPoint PaperSizeInches(TQmOrientation orientation);

private:
    const TQmPrinterMetrics& metrics();
    bool landscape() const;
    // A printer is listed that cannot be reached: the default metrics stand for it.
    bool noInfoContext();

    TQmPrintDevice* device_;
    TQmPrinterMetrics metrics_;
    bool valid_ = false;
    bool contextKnown_ = false;
    bool noInfoContext_ = false;
};

class TQmPrinter {
public:
    using TNotifyEvent = std::function<void()>;

    // The program's printer (the system's printers, or the PDF file the printer setup chose).
    TQmPrinter();
    // Another device, or none at all (no printer installed).
    explicit TQmPrinter(std::unique_ptr<TQmPrintDevice> device);
    ~TQmPrinter();
    TQmPrinter(const TQmPrinter&) = delete;
    TQmPrinter& operator=(const TQmPrinter&) = delete;

    // While a job prints into a PDF file, the file's sheet.
    TQmPrinterInfo& Info() { return fileInfo_ ? *fileInfo_ : *info_; }

    // Before a job starts (it may select another printer or abort), after it ended, when it is
    // being aborted, when another printer was selected.
    TNotifyEvent BeforePrint;
    TNotifyEvent AfterPrint;
    TNotifyEvent OnAbortPrint;
    TNotifyEvent OnChangePrinter;

    std::string Title = "<document>";
    // Kept; the order of the pages is the caller's.
    bool ReversePrintOrder = false;

    bool Aborted() const { return aborted_; }
    bool Printing() const { return printing_; }
    TQmOrientation Orientation() const { return orientation_; }
    // The orientation of the next sheet; while two pages share a sheet it is turned.
    void SetOrientation(TQmOrientation value);
    TQmPagesPerSheet PagesPerSheet() const { return pagesPerSheet_; }
    void SetPagesPerSheet(TQmPagesPerSheet value) { pagesPerSheet_ = value; }
    void SetPaperSize(TQmPaperSize paper);

    // The settings of the selected printer; without a printer reads give the defaults (writes
    // are kept by the device, which uses them only for a printer).
    bool Collate() const;
    void SetCollate(bool value);
    TQmDuplexType Duplex() const;
    void SetDuplex(TQmDuplexType value);
    int PrintCopies() const;
    // Fewer than one copy prints one.
    void SetPrintCopies(int value);
    TQmPrintColor PrintColor() const;
    void SetPrintColor(TQmPrintColor value);
    TQmDitherType DitherType() const;
    void SetDitherType(TQmDitherType value);
    TQmPrintQuality PrintQuality() const;
    void SetPrintQuality(TQmPrintQuality value);

    std::vector<std::string> Printers() const;
    int PrinterIndex() const;
    void SelectPrinter(int index);

    // Starts a job. A job for the printer raises EQmPrinterError with no printer installed, and
    // says so and starts nothing when the selected printer cannot be reached; a job into a PDF
    // file needs neither, and says so and starts nothing when the file cannot be saved. A file
    // that is there already is replaced only when the user says so, or the user chooses another
    // or cancels the job.
    void BeginDoc();
    // The next page position, on a new sheet when the current one is full.
    void NewPage();
    // Ends the job; a PDF file that could not be saved is reported, what stood there before stays.
    void EndDoc();
    // Stops the running job: it is ended and what it printed discarded.
    void Abort();
    // The sheet being printed, with the current page placed on it.
    TQmDrawTarget& Canvas();

private:
    bool hasPrinter() const;
    TQmOrientation turned(TQmOrientation value) const;
    void placePage();
    TQmPrintDevice& jobDevice() { return fileDevice_ ? *fileDevice_ : *device_; }
    void openFile(const std::string& pdfFile);
    void closeFile();
    void fileError(const EInOutError& error);

    std::unique_ptr<TQmPrintDevice> device_;
    std::unique_ptr<TQmPrinterInfo> info_;
    // The PDF file of the running job, with the printer's settings.
    std::unique_ptr<TQmPrintDevice> fileDevice_;
    std::unique_ptr<TQmPrinterInfo> fileInfo_;
    bool aborted_ = false;
    bool printing_ = false;
    TQmOrientation orientation_ = qmPortrait;
    TQmOrientation sheetOrientation_ = qmPortrait;
    TQmPagesPerSheet pagesPerSheet_ = qmOnePage;
    int page_ = 0;
};

// A print job for the length of a scope: begun on construction and ended by Finish; a scope
// left without Finish (an error, an early return) aborts the job. No path leaves a job open.
class TQmPrintJob {
public:
    explicit TQmPrintJob(TQmPrinter& printer);
    ~TQmPrintJob();
    TQmPrintJob(const TQmPrintJob&) = delete;
    TQmPrintJob& operator=(const TQmPrintJob&) = delete;

    void Finish() { printer_.EndDoc(); }

private:
    TQmPrinter& printer_;
};

} // namespace orvik
