#pragma once
// Inside the layer only: the classic "Windows" style the forms are laid out for, with its most
// frequent frames drawn faster. Group frames, sunken edit, list and grid panels and push buttons are
// 1-pixel lines; the raster engine draws lines through its general stroker, which costs about
// a hundred instructions a pixel, while the same pixels filled as 1-pixel rectangles take its
// solid fast path. Every frame drawn here is the base style's pixel for pixel; whatever this style
// cannot reproduce exactly (other engines, scaling, patterned grounds, other states) is left to
// the base style. Captions are drawn from layouts kept between paints, and group titles placed
// where they were measured before, to the same pixels. The page areas of long scroll bars are
// painted in bands that keep the raster engine from handing them to its threads. A menu bar's
// default item is drawn bold, as a menu's is.
#include <QProxyStyle>

#include <memory>

namespace orvik {

class KlasycznyStyl : public QProxyStyle {
public:
    KlasycznyStyl();
    ~KlasycznyStyl() override;

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
        const QWidget* widget = nullptr) const override;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
        const QWidget* widget = nullptr) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
        const QWidget* widget = nullptr) const override;
    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
        const QWidget* widget = nullptr) const override;
    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl subControl,
        const QWidget* widget = nullptr) const override;
    void drawItemText(QPainter* painter, const QRect& rect, int flags, const QPalette& pal, bool enabled,
        const QString& text, QPalette::ColorRole textRole = QPalette::NoRole) const override;
    // The extension buttons' icons, built once: every menu bar asks for one when it is made, and
    // the base style reads its image files anew each time.
    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option = nullptr,
        const QWidget* widget = nullptr) const override;

private:
    // Laid-out captions, placed group titles and built icons, kept as long as the style: they hold Qt's fonts,
    // which must not outlive the application that owns the style.
    struct Pamiec;
    std::unique_ptr<Pamiec> pamiec_;
};

} // namespace orvik
