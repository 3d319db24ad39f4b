#pragma once
// The bases of the library's components: each tells its About text (class name and library
// version); the windowed ones are silver with a single border, drawn as a sunken edge.
#include "print/QmDrawTools.h"

#include <QAbstractScrollArea>
#include <QFrame>

#include <string>

namespace orvik {

enum TQmBorderStyle : int { bsNone, bsSingle };

// A component without a window (the grid printers).
class TQmComponent {
public:
    virtual ~TQmComponent() = default;
    virtual std::string ClassName() const = 0;
    // "<class name> v2,96.6" with the locale's decimal separator.
    std::string About() const;
};

// The scrolling control the preview is built on.
class TQmScrollingWinControl : public QAbstractScrollArea {
public:
    explicit TQmScrollingWinControl(QWidget* parent = nullptr);

    virtual std::string ClassName() const = 0;
    std::string About() const;
    TQmBorderStyle BorderStyle() const { return borderStyle_; }
    void SetBorderStyle(TQmBorderStyle value);
    TQmColor Color() const { return color_; }
    void SetColor(TQmColor value);

private:
    TQmBorderStyle borderStyle_ = bsSingle;
    TQmColor color_;
};

// A windowed control (the page navigator).
class TQmWinControl : public QFrame {
public:
    explicit TQmWinControl(QWidget* parent = nullptr);

    virtual std::string ClassName() const = 0;
    std::string About() const;
    TQmBorderStyle BorderStyle() const { return borderStyle_; }
    void SetBorderStyle(TQmBorderStyle value);
    TQmColor Color() const { return color_; }
    void SetColor(TQmColor value);

private:
    TQmBorderStyle borderStyle_ = bsSingle;
    TQmColor color_;
};

} // namespace orvik
