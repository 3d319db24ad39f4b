#pragma once
// The preview and the page navigator as controls of a form: a report window places them like
// any other control (parent, name, bounds, Align, Visible) and reaches the library's own object
// through Preview() and Navigator(). The host lives on the library's side, so the platform's
// control layer knows nothing of printing.
#include "platform/ui/WinControl.h"

#include <memory>

namespace orvik {

class TQmPageNavigator;
class TQmPreview;
class TQmPrintDevice;

class TQmPreviewControl : public TWinControl {
public:
    // Prints on the system's printers.
    TQmPreviewControl(TWinControl* parent, const std::string& name);
    // Prints on another device (none: no printer installed).
    TQmPreviewControl(TWinControl* parent, const std::string& name, std::unique_ptr<TQmPrintDevice> device);

    TQmPreview& Preview() const { return *preview_; }

private:
    TQmPreview* preview_;
};

class TQmPageNavigatorControl : public TWinControl {
public:
    TQmPageNavigatorControl(TWinControl* parent, const std::string& name);

    TQmPageNavigator& Navigator() const { return *navigator_; }
    // The preview the buttons move through.
    void SetPreview(TQmPreviewControl* preview);

private:
    TQmPageNavigator* navigator_;
};

} // namespace orvik
