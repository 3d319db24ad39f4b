#pragma once
// A picture on a form: a JPEG file decoded by libjpeg, or a BMP or PNG file, drawn at its own
// size or stretched over the control.
#include "platform/ui/Control.h"
#include "platform/base/Jpeg.h"

#include <functional>

class QLabel;

namespace orvik {

class TImage : public TControl {
public:
    TImage(TWinControl* parent, const std::string& name);

    // Raises EInOutError when the file cannot be read or is no JPEG, BMP or PNG picture; the
    // picture shown stays.
    void LoadFromFile(const std::string& path);
    void Clear();
    // Shows the picture another image shows (nothing when it shows none).
    void Assign(const TImage& zrodlo);
    bool Empty() const { return picture_.width == 0; }
    int PictureWidth() const { return picture_.width; }
    int PictureHeight() const { return picture_.height; }
    // The picture's own pixels (empty when there is none), as printed pages draw it.
    const RgbImage& Picture() const { return picture_; }
    bool Stretch() const { return stretch_; }
    void SetStretch(bool stretch);

    // The user clicks the picture (a left button let go over it): OnClick.
    void UserClick();
    std::function<void()> OnClick;

private:
    void Show(RgbImage image);

    QLabel* label_;
    RgbImage picture_;
    bool stretch_ = false;
};

} // namespace orvik
