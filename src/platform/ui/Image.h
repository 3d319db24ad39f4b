#pragma once
// A picture on a form: a JPEG file decoded by libjpeg, or a BMP, PNG or GIF file, drawn at its own
// size, stretched over the control, or scaled to fit it with its proportions kept. Its Qt label is
// made when it is first shown.
#include "platform/ui/Control.h"
#include "platform/base/Jpeg.h"

#include <QPixmap>

#include <cstdint>
#include <functional>
#include <vector>

class QLabel;

namespace orvik {

class TImage : public TControl {
public:
    TImage(TWinControl* parent, const std::string& name);

    // Raises EInOutError when the file cannot be read or is no JPEG, BMP, PNG or GIF picture; the
    // picture shown stays.
    void LoadFromFile(const std::string& path);
    // Reads the file at once and decodes it only when the picture is first shown or asked for: a
    // window's own picture costs nothing while the window is not opened. A file that cannot be
    // read or decoded leaves the image empty.
    void LoadFromFileWhenNeeded(const std::string& path);
    void Clear();
    // Shows the picture another image shows (nothing when it shows none).
    void Assign(const TImage& zrodlo);
    bool Empty() const { return PictureWidth() == 0; }
    int PictureWidth() const;
    int PictureHeight() const;
    // The picture's own pixels (empty when there is none), as printed pages draw it.
    const RgbImage& Picture() const;
    bool Stretch() const { return stretch_; }
    void SetStretch(bool stretch);
    // Stretched with its proportions kept: the whole picture as large as the control holds it,
    // centred in it.
    bool Proportional() const { return proportional_; }
    void SetProportional(bool proportional);

    // The user clicks the picture (a left button let go over it): OnClick.
    void UserClick();
    std::function<void()> OnClick;

protected:
    QWidget* MakeWidget(QWidget* container) override;
    void ApplyState() override;

private:
    // Shows the picture; file is the file's bytes it was decoded from (none for a copied one).
    void Show(RgbImage image, std::vector<std::uint8_t> file);
    // Shows a file's picture in the label without keeping its pixels, as ReleasePixels leaves them.
    void ShowFilePicture(const QPixmap& pixmap, std::vector<std::uint8_t> file);
    // Decodes a file read by LoadFromFileWhenNeeded, once.
    void DecodeWhenNeeded() const;
    // Once the label shows a picture of a file, its pixels wait in the file's bytes until a printed
    // page asks for them: the splash does not hold its picture twice while the windows are built.
    void ReleasePixels();
    // Brings the label, once made, in step with Stretch and Proportional.
    void ShowStretch();
    // Shows a picture in the made label, as Stretch and Proportional have it.
    void ShowPixmap(QPixmap pixmap);
    void ShowPixmap();

    QLabel* label_ = nullptr;
    mutable RgbImage pixels_;
    mutable std::vector<std::uint8_t> file_;
    mutable bool undecoded_ = false;
    mutable int width_ = 0;
    mutable int height_ = 0;
    bool stretch_ = false;
    bool proportional_ = false;
    // What the label shows, at the picture's own size: a proportional picture is scaled from it
    // again when the label's size changes.
    QPixmap pixmap_;
};

} // namespace orvik
