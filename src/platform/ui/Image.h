#pragma once
// A picture on a form: a JPEG file decoded by libjpeg, drawn at its own size or stretched over
// the control.
#include "platform/ui/Control.h"

#include <functional>

class QLabel;

namespace orvik {

struct RgbImage;

class TImage : public TControl {
public:
    TImage(TWinControl* parent, const std::string& name);

    // Raises EInOutError when the file cannot be read or is no JPEG; the picture shown stays.
    void LoadFromFile(const std::string& path);
    void Clear();
    bool Empty() const { return pictureWidth_ == 0; }
    int PictureWidth() const { return pictureWidth_; }
    int PictureHeight() const { return pictureHeight_; }
    bool Stretch() const { return stretch_; }
    void SetStretch(bool stretch);

    // The user clicks the picture (a left button let go over it): OnClick.
    void UserClick();
    std::function<void()> OnClick;

private:
    void Show(const RgbImage& image);

    QLabel* label_;
    int pictureWidth_ = 0;
    int pictureHeight_ = 0;
    bool stretch_ = false;
};

} // namespace orvik
