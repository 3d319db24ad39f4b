#pragma once
// The pictures a page can show: a bitmap, a JPEG image, a metafile (recorded drawing) and an icon.
// Each keeps its own file format, which is what two pictures are compared by and what a document
// stream stores.
#include <memory>
#include <string>

#include <QImage>
#include <QPicture>

class QPainter;
class QRect;

namespace orvik {

// Bits per pixel of a bitmap, in the order the stored object lists number them.
enum class TQmPixelFormat : int { Device, Bit1, Bit4, Bit8, Bit15, Bit16, Bit24, Bit32, Custom };

// The codes of the document stream; an icon never enters a stream (it is turned into a bitmap).
enum class TQmGraphicKind : int { Jpeg = 0, Metafile = 1, Bitmap = 2, Icon = 3 };

class TQmGraphic {
public:
    virtual ~TQmGraphic() = default;

    virtual TQmGraphicKind Kind() const = 0;
    virtual int Width() const = 0;
    virtual int Height() const = 0;
    bool Empty() const { return Width() <= 0 || Height() <= 0; }

    // The picture in its own file format.
    virtual std::string SaveToBytes() const = 0;
    virtual std::unique_ptr<TQmGraphic> Clone() const = 0;
    // The picture stretched into a rectangle of the painter's device.
    virtual void Draw(QPainter& painter, const QRect& target) const = 0;
    // The picture's pixels at its own size (a metafile is played onto white).
    virtual QImage ToImage() const = 0;
};

// A raster picture kept with its pixels; the file format is BMP.
class TQmBitmap : public TQmGraphic {
public:
    TQmBitmap() = default;
    explicit TQmBitmap(QImage image) : image_(std::move(image)) {}
    // None when the bytes are not a BMP file.
    static std::unique_ptr<TQmBitmap> FromBytes(const std::string& bytes);

    TQmGraphicKind Kind() const override { return TQmGraphicKind::Bitmap; }
    int Width() const override { return image_.width(); }
    int Height() const override { return image_.height(); }
    std::string SaveToBytes() const override;
    std::unique_ptr<TQmGraphic> Clone() const override { return std::make_unique<TQmBitmap>(image_); }
    void Draw(QPainter& painter, const QRect& target) const override;
    QImage ToImage() const override { return image_; }

    const QImage& Image() const { return image_; }
    TQmPixelFormat PixelFormat() const;

private:
    QImage image_;
};

// The pixels reduced (or widened) to a pixel format; Device and Custom keep them as they are.
QImage WithPixelFormat(const QImage& image, TQmPixelFormat format);

// A JPEG picture: the compressed file as read or written, decoded for drawing.
class TQmJpegImage : public TQmGraphic {
public:
    // None when the bytes are not a JPEG file.
    static std::unique_ptr<TQmJpegImage> FromBytes(const std::string& bytes);
    static std::unique_ptr<TQmJpegImage> FromImage(const QImage& image);

    TQmGraphicKind Kind() const override { return TQmGraphicKind::Jpeg; }
    int Width() const override { return image_.width(); }
    int Height() const override { return image_.height(); }
    std::string SaveToBytes() const override { return bytes_; }
    std::unique_ptr<TQmGraphic> Clone() const override;
    void Draw(QPainter& painter, const QRect& target) const override;
    QImage ToImage() const override { return image_; }

private:
    std::string bytes_;
    QImage image_;
};

// A recorded drawing, played scaled into its rectangle; its size is the bounding box of what it
// draws.
class TQmMetafile : public TQmGraphic {
public:
    explicit TQmMetafile(QPicture picture) : picture_(std::move(picture)) {}
    // None when the bytes are not a recorded drawing.
    static std::unique_ptr<TQmMetafile> FromBytes(const std::string& bytes);

    TQmGraphicKind Kind() const override { return TQmGraphicKind::Metafile; }
    int Width() const override { return picture_.boundingRect().width(); }
    int Height() const override { return picture_.boundingRect().height(); }
    std::string SaveToBytes() const override;
    std::unique_ptr<TQmGraphic> Clone() const override { return std::make_unique<TQmMetafile>(picture_); }
    void Draw(QPainter& painter, const QRect& target) const override;
    QImage ToImage() const override;

private:
    QPicture picture_;
};

// A small picture with transparency, as window icons are.
class TQmIcon : public TQmGraphic {
public:
    explicit TQmIcon(QImage image) : image_(std::move(image)) {}

    TQmGraphicKind Kind() const override { return TQmGraphicKind::Icon; }
    int Width() const override { return image_.width(); }
    int Height() const override { return image_.height(); }
    std::string SaveToBytes() const override;
    std::unique_ptr<TQmGraphic> Clone() const override { return std::make_unique<TQmIcon>(image_); }
    void Draw(QPainter& painter, const QRect& target) const override;
    QImage ToImage() const override { return image_; }

private:
    QImage image_;
};

} // namespace orvik
