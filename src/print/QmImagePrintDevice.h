#pragma once
// Printing into images, one per sheet: the tests' printer. Its sheets show exactly what a
// printer would have been given.
#include "print/QmPrintDevice.h"

#include <memory>
#include <vector>

#include <QImage>

namespace orvik {

class TQmImagePrintDevice : public TQmPrintDevice {
public:
    struct TSheet {
        QImage Image;
        TQmOrientation Orientation = qmPortrait;
    };

    // Sheets at dpi per inch with an unprintable border given in pixels of a portrait sheet.
    explicit TQmImagePrintDevice(int dpi, const TQmIntRect& unprintable = {});
    ~TQmImagePrintDevice() override;

    std::vector<std::string> Printers() const override { return {"Image"}; }
    int PrinterIndex() const override { return 0; }
    void SelectPrinter(int) override {}
    bool Available() const override { return true; }
    TQmPrinterMetrics Metrics() const override;

    bool BeginJob(const std::string& title) override;
    void NewSheet() override;
    void EndJob() override;
    void AbortJob() override;
    TQmDrawTarget& Canvas() override { return *canvas_; }

    // The sheets of the last job that ended; an aborted job leaves none.
    const std::vector<TSheet>& Sheets() const { return sheets_; }
    const std::string& Title() const { return title_; }
    int Jobs() const { return jobs_; }

private:
    void startSheet();
    void finishSheet();

    int dpi_;
    TQmIntRect unprintable_;
    std::string title_;
    int jobs_ = 0;
    std::vector<TSheet> sheets_;
    // The last job's sheets, drawn on again by the next job: at 600 per inch a sheet takes
    // 140 MB, and mapping fresh memory costs more than painting the page. An image the caller
    // still shares is copied before it is drawn on.
    std::vector<QImage> spare_;
    TSheet current_;
    std::unique_ptr<TQmDrawTarget> canvas_;
};

} // namespace orvik
