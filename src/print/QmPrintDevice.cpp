#include "print/QmPrintDevice.h"

#include "print/QmFuncs.h"

namespace orvik {

TQmPrinterMetrics PaperMetrics(TQmPaperSize paper, int dpi, int marginLeft, int marginTop, int marginRight,
                               int marginBottom)
{
    // A device has no paper of its own size: a custom paper prints on A4.
    const TQmPoint inches = GetPaperSize(paper == TQmPaperSize::Custom ? TQmPaperSize::A4 : paper);
    TQmPrinterMetrics metrics;
    metrics.PhysicalWidth = static_cast<int>(QmRound(inches.X * dpi));
    metrics.PhysicalHeight = static_cast<int>(QmRound(inches.Y * dpi));
    metrics.PrintableWidth = metrics.PhysicalWidth - marginLeft - marginRight;
    metrics.PrintableHeight = metrics.PhysicalHeight - marginTop - marginBottom;
    metrics.MarginLeft = marginLeft;
    metrics.MarginTop = marginTop;
    metrics.MarginRight = marginRight;
    metrics.MarginBottom = marginBottom;
    metrics.ResolutionX = dpi;
    metrics.ResolutionY = dpi;
    return metrics;
}

} // namespace orvik
