#pragma once
// A picture on a form: a JPEG file decoded by libjpeg, or a BMP or PNG file, drawn at its own
// size or stretched over the control. Its Qt label is made when it is first shown.
#include "platform/ui/Control.h"
#include "platform/base/Jpeg.h"

#include <cstdint>
#include <functional>
#include <vector>

class QLabel;

namespace orvik {

class TImage : public TControl {
public:
    TImage(TWinControl* parent, const std::string& name);

    // Raises EInOutError when the file cannot be read or is no JPEG, BMP or PNG picture; the
    // picture shown stays.
    void LoadFromFile(const std::string& path);
    // Reads the file at once and decodes it only when the picture is first shown or asked for: a
    // window's own picture costs nothing while the window is not opened. A file that cannot be
    // read or decoded leaves the image empty.
    void LoadFromFileWhenNeeded(const std::string& path);
    void Clear();
    // Shows the picture another image shows (nothing when it shows none).
    void Assign(const TImage& zrodlo);
    bool Empty() const { return Decoded().width == 0; }
    int PictureWidth() const { return Decoded().width; }
    int PictureHeight() const { return Decoded().height; }
    // The picture's own pixels (empty when there is none), as printed pages draw it.
    const RgbImage& Picture() const { return Decoded(); }
    bool Stretch() const { return stretch_; }
    void SetStretch(bool stretch);

    // The user clicks the picture (a left button let go over it): OnClick.
    void UserClick();
    std::function<void()> OnClick;

protected:
    QWidget* MakeWidget(QWidget* container) override;
    void ApplyState() override;

private:
    void Show(RgbImage image);
    const RgbImage& Decoded() const;

    QLabel* label_ = nullptr;
    mutable RgbImage picture_;
    // A file read by LoadFromFileWhenNeeded and not decoded yet.
    mutable std::vector<std::uint8_t> undecoded_;
    bool stretch_ = false;
};

} // namespace orvik
