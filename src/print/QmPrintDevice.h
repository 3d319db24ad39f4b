#pragma once
// What the library needs of a printer, in place of the platform's printer services: the
// installed printers, the selected one's sheet metrics and device settings, and a print job of
// sheets to draw on. Three devices stand behind it: the system printer, a PDF file and images.
#include "print/QmTypes.h"

#include <string>
#include <vector>

namespace orvik {

class TQmDrawTarget;

// A sheet of the selected printer in portrait, device pixels.
struct TQmPrinterMetrics {
    int PhysicalWidth = 0;
    int PhysicalHeight = 0;
    int PrintableWidth = 0;
    int PrintableHeight = 0;
    // The unprintable border.
    int MarginLeft = 0;
    int MarginTop = 0;
    int MarginRight = 0;
    int MarginBottom = 0;
    int ResolutionX = 0;
    int ResolutionY = 0;
    // How landscape is turned: 1 by 90 degrees, 2 by 270, 0 unknown.
    int LandscapeRotation = 1;
};

// An A4 sheet at 300 per inch, in place of a printer that cannot be reached.
inline constexpr TQmPrinterMetrics QmDefaultPrinterMetrics{2481, 3507, 2358, 3407, 65, 50, 58, 50, 300, 300, 1};

// The job settings a printer keeps.
struct TQmDeviceSettings {
    int Copies = 1;
    bool Collate = false;
    TQmDuplexType Duplex = qmSimplex;
    TQmPrintColor Color = qmColor;
    TQmDitherType Dither = qmNone;     // kept only
    TQmPrintQuality Quality = qmMedium; // kept only
    TQmPaperSize Paper = TQmPaperSize::A4;
    TQmOrientation Orientation = qmPortrait;
};

class TQmPrintDevice {
public:
    virtual ~TQmPrintDevice() = default;

    // The names of the installed printers; none installed gives an empty list.
    virtual std::vector<std::string> Printers() const = 0;
    virtual int PrinterIndex() const = 0;
    // Selects another printer with its default settings.
    virtual void SelectPrinter(int index) = 0;
    // The selected printer can be reached.
    virtual bool Available() const = 0;
    // The PDF file the printer setup chose to print into instead, if any: the library prints such
    // a job through its own PDF output, which saves the file as every file is saved.
    virtual std::string PdfFile() const { return {}; }
    // The selected printer's sheet of the paper in the settings.
    virtual TQmPrinterMetrics Metrics() const = 0;

    // The job settings; the system device keeps them in the program's printer, which the
    // printer setup changes too.
    virtual TQmDeviceSettings Settings() const { return settings_; }
    virtual void SetSettings(const TQmDeviceSettings& settings) { settings_ = settings; }

    // Starts a job whose first sheet takes the settings' orientation; false when it cannot start.
    virtual bool BeginJob(const std::string& title) = 0;
    // Ends the sheet and starts the next in the settings' orientation.
    virtual void NewSheet() = 0;
    virtual void EndJob() = 0;
    // Ends the job and discards what it printed.
    virtual void AbortJob() = 0;
    // The sheet being printed: its corner is the paper's corner, in device pixels.
    virtual TQmDrawTarget& Canvas() = 0;

protected:
    TQmDeviceSettings settings_;
};

// The metrics of a sheet of paper at a resolution with an unprintable border given in pixels.
TQmPrinterMetrics PaperMetrics(TQmPaperSize paper, int dpi, int marginLeft = 0, int marginTop = 0, int marginRight = 0,
                               int marginBottom = 0);

} // namespace orvik
