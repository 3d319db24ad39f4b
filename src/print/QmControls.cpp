#include "print/QmControls.h"

#include "print/QmPageNavigator.h"
#include "print/QmPreview.h"
#include "print/QmPrintDevice.h"

namespace orvik {

TQmPreviewControl::TQmPreviewControl(TWinControl* parent, const std::string& name)
    : TWinControl(parent, name, new TQmPreview(ContainerOf(parent)))
{
    preview_ = static_cast<TQmPreview*>(Widget());
}

TQmPreviewControl::TQmPreviewControl(TWinControl* parent, const std::string& name,
                                     std::unique_ptr<TQmPrintDevice> device)
    : TWinControl(parent, name, new TQmPreview(std::move(device), ContainerOf(parent)))
{
    preview_ = static_cast<TQmPreview*>(Widget());
}

TQmPageNavigatorControl::TQmPageNavigatorControl(TWinControl* parent, const std::string& name)
    : TWinControl(parent, name, new TQmPageNavigator(ContainerOf(parent)))
{
    navigator_ = static_cast<TQmPageNavigator*>(Widget());
}

void TQmPageNavigatorControl::SetPreview(TQmPreviewControl* preview)
{
    navigator_->SetPreview(preview ? &preview->Preview() : nullptr);
}

} // namespace orvik
