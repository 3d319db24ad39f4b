#pragma once
// The program's printer: a printer of the system (CUPS), or Qt's PDF output into a file when the
// printer setup chose it, drawn on from the paper's corner.
#include "print/QmPrintDevice.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

class QPrinter;

namespace orvik {

class TQmSystemPrintDevice : public TQmPrintDevice {
public:
    // The printer the printer setup chose, the system's default one before. The printer and the
    // list of installed printers are made once, when first needed: a window that may print does
    // not wait for the printing system. Every such device prints on the one program's printer, so
    // the job settings written through one are those of every other.
    TQmSystemPrintDevice();
    ~TQmSystemPrintDevice() override;

    // The system's printers, and the PDF file last when the printer setup chose one.
    std::vector<std::string> Printers() const override;
    int PrinterIndex() const override;
    void SelectPrinter(int index) override;
    bool Available() const override;
    std::string PdfFile() const override;
    TQmPrinterMetrics Metrics() const override;
    TQmDeviceSettings Settings() const override;
    void SetSettings(const TQmDeviceSettings& settings) override;

    // Raises EInOutError, naming the printer and the system's reason, when the job cannot begin.
    bool BeginJob(const std::string& title) override;
    void NewSheet() override;
    void EndJob() override;
    void AbortJob() override;
    TQmDrawTarget& Canvas() override { return *canvas_; }

private:
    const std::vector<std::string>& InstalledPrinters() const;

    mutable std::optional<std::vector<std::string>> printers_;
    std::unique_ptr<TQmDrawTarget> canvas_;
};

// The name the PDF output chosen in the printer setup has among the printers.
inline constexpr const char* QmPdfFilePrinter = "Drukuj do pliku (PDF)";

} // namespace orvik
