#pragma once
// The system's printers (CUPS) through Qt's printer, drawn on from the paper's corner.
#include "print/QmPrintDevice.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

class QPrinter;

namespace orvik {

class TQmSystemPrintDevice : public TQmPrintDevice {
public:
    // The default printer is selected. The printer and the list of installed printers are made
    // once, when first needed: a window that may print does not wait for the printing system.
    TQmSystemPrintDevice();
    ~TQmSystemPrintDevice() override;

    std::vector<std::string> Printers() const override { return InstalledPrinters(); }
    int PrinterIndex() const override;
    void SelectPrinter(int index) override;
    bool Available() const override;
    TQmPrinterMetrics Metrics() const override;

    bool BeginJob(const std::string& title) override;
    void NewSheet() override;
    void EndJob() override;
    void AbortJob() override;
    TQmDrawTarget& Canvas() override { return *canvas_; }

private:
    void applySettings();
    QPrinter& Printer() const;
    const std::vector<std::string>& InstalledPrinters() const;

    mutable std::optional<std::vector<std::string>> printers_;
    mutable std::unique_ptr<QPrinter> printer_;
    std::unique_ptr<TQmDrawTarget> canvas_;
};

} // namespace orvik
