#pragma once
// Printing into a PDF file: one page per sheet, in each sheet's orientation, fonts embedded.
#include "print/QmPrintDevice.h"

#include <memory>
#include <string>

class QPdfWriter;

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

    bool BeginJob(const std::string& title) override;
    void NewSheet() override;
    void EndJob() override;
    void AbortJob() override;
    TQmDrawTarget& Canvas() override { return *canvas_; }

private:
    std::string fileName_;
    int dpi_;
    std::unique_ptr<QPdfWriter> writer_;
    std::unique_ptr<TQmDrawTarget> canvas_;
};

} // namespace orvik
