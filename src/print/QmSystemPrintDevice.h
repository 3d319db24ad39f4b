#pragma once
// The system's printers (CUPS) through Qt's printer, drawn on from the paper's corner.
#include "print/QmPrintDevice.h"

#include <memory>

class QPrinter;

namespace orvik {

class TQmSystemPrintDevice : public TQmPrintDevice {
public:
    // The default printer is selected. The installed printers are looked up once, here.
    TQmSystemPrintDevice();
    ~TQmSystemPrintDevice() override;

    std::vector<std::string> Printers() const override { return printers_; }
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

    std::vector<std::string> printers_;
    std::unique_ptr<QPrinter> printer_;
    std::unique_ptr<TQmDrawTarget> canvas_;
};

} // namespace orvik
