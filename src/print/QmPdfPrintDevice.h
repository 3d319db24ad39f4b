#pragma once
// Printing into a PDF file: one page per sheet, in each sheet's orientation, fonts embedded, in
// grey when the settings ask for monochrome, as a printer prints them. The file is saved as every
// file of the program is: checked before the first page is drawn, written whole at the job's end
// through the safe replace, so a file that cannot be made is refused at once and a failed or
// aborted job leaves no part of a PDF behind.
#include "print/QmPrintDevice.h"

#include <memory>
#include <string>

class QPrinter;

namespace orvik {

class TQmPdfPrintDevice : public TQmPrintDevice {
public:
    explicit TQmPdfPrintDevice(std::string fileName, int dpi = 600);
    ~TQmPdfPrintDevice() override;

    std::vector<std::string> Printers() const override { return {"PDF"}; }
    int PrinterIndex() const override { return 0; }
    void SelectPrinter(int) override {}
    bool Available() const override { return true; }
    TQmPrinterMetrics Metrics() const override { return PaperMetrics(settings_.Paper, dpi_); }

    // Raises EInOutError, naming the file, when no file can be saved there or the document
    // cannot be drawn.
    bool BeginJob(const std::string& title) override;
    void NewSheet() override;
    // Saves the file; a failed save raises EInOutError and leaves what stood there before.
    void EndJob() override;
    void AbortJob() override;
    TQmDrawTarget& Canvas() override { return *canvas_; }

private:
    void Discard();

    std::string fileName_;
    int dpi_;
    // The document as it is drawn, until the job's end saves it: Qt's PDF output of a printer,
    // whose colour mode turns every colour and picture grey, writes only into a file it names, so
    // it writes into an anonymous file in memory, which fills no disk and leaves nothing behind.
    int drawn_ = -1;
    std::unique_ptr<QPrinter> writer_;
    std::unique_ptr<TQmDrawTarget> canvas_;
};

namespace detail {
// While one lives, PDF jobs reach the document they draw through `folder` in place of the
// system's /proc/self/fd: a folder that is not there shows a job whose drawing cannot begin, as
// on a system without /proc or with every descriptor in use.
class ScopedDrawnFileFolder {
public:
    explicit ScopedDrawnFileFolder(std::string folder);
    ~ScopedDrawnFileFolder();
    ScopedDrawnFileFolder(const ScopedDrawnFileFolder&) = delete;
    ScopedDrawnFileFolder& operator=(const ScopedDrawnFileFolder&) = delete;

private:
    std::string previous_;
};
} // namespace detail

} // namespace orvik
