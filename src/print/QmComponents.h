#pragma once
// The bases of the library's components: each tells its About text (class name and library
// version); the windowed ones are silver with a single border, drawn as a sunken edge.
#include "print/QmConst.h"
#include "print/QmDrawTools.h"
#include "print/QmFuncs.h"

#include <QAbstractScrollArea>
#include <QFrame>

#include <string>

namespace orvik {

// Scoped: the forms have a bsSingle of their own, and a report window sees both.
enum class TQmBorderStyle : int { bsNone, bsSingle };

// A component without a window (the grid printers).
class TQmComponent {
public:
    virtual ~TQmComponent() = default;
    virtual std::string ClassName() const = 0;
    // "<class name> v2,96.6" with the locale's decimal separator.
    std::string About() const { return AboutText(ClassName()); }
};

void QmApplyBorder(QFrame& frame, TQmBorderStyle style);
void QmApplyColor(QWidget& widget, TQmColor color);

// A windowed component on a frame of Qt's.
template <typename Frame>
class TQmWindowedControl : public Frame {
public:
    explicit TQmWindowedControl(QWidget* parent) : Frame(parent) { QmApplyBorder(*this, borderStyle_); }

    virtual std::string ClassName() const = 0;
    std::string About() const { return AboutText(ClassName()); }
    TQmBorderStyle BorderStyle() const { return borderStyle_; }
    void SetBorderStyle(TQmBorderStyle value)
    {
        if (value == borderStyle_) return;
        borderStyle_ = value;
        QmApplyBorder(*this, value);
    }
    TQmColor Color() const { return color_; }
    void SetColor(TQmColor value)
    {
        color_ = value;
        QmApplyColor(background(), value);
    }

protected:
    // The widget whose background shows the colour.
    virtual QWidget& background() { return *this; }

private:
    TQmBorderStyle borderStyle_ = TQmBorderStyle::bsSingle;
    TQmColor color_ = QmColorSilver;
};

// The scrolling control the preview is built on; its view shows the colour.
class TQmScrollingWinControl : public TQmWindowedControl<QAbstractScrollArea> {
public:
    explicit TQmScrollingWinControl(QWidget* parent = nullptr);

protected:
    QWidget& background() override { return *viewport(); }
};

// A windowed control (the page navigator).
class TQmWinControl : public TQmWindowedControl<QFrame> {
public:
    explicit TQmWinControl(QWidget* parent = nullptr);
};

} // namespace orvik
