#pragma once
// The sheet of paper a preview shows: the current page painted at the zoom (600 logical units
// per inch of paper mapped onto the zoomed sheet), with its margins, a guide grid, an outline and
// a shadow, and mouse positions turned into page coordinates.
#include "print/QmDrawTools.h"
#include "print/QmTypes.h"

#include <QWidget>

#include <functional>
#include <vector>

class QDragEnterEvent;
class QDragMoveEvent;
class QDropEvent;
class QMouseEvent;

namespace orvik {

class TQmDrawTarget;
class TQmMargins;
class TQmPage;

// The strips under the right and the bottom edge of the sheet.
class TQmShadow {
public:
    std::function<void()> OnChange;

    TQmColor Color() const { return color_; }
    int Width() const { return width_; }
    bool Visible() const { return visible_; }
    // Each reports only when the value changes; Assign always reports.
    void SetColor(TQmColor value);
    void SetWidth(int value);
    void SetVisible(bool value);
    void Assign(const TQmShadow& source);

    // The strips beside a sheet given in pixels.
    void Draw(TQmDrawTarget& target, const TQmIntRect& paper) const;

private:
    void changed();

    TQmColor color_ = 0;
    int width_ = 3;
    bool visible_ = true;
};

// Guide lines or dots over the sheet, Spacing apart.
class TQmPageGrid {
public:
    TQmPageGrid();
    TQmPageGrid(const TQmPageGrid&) = delete;
    TQmPageGrid& operator=(const TQmPageGrid&) = delete;

    std::function<void()> OnChange;

    TQmGridStyle GridStyle() const { return gridStyle_; }
    void SetGridStyle(TQmGridStyle value);
    // Silver, width 1; any change of it reports.
    TQmDrawPen& GridPen() { return gridPen_; }
    void SetGridPen(const TQmDrawPen& pen) { gridPen_.Assign(pen); }
    // 10 mm at first; any change reports.
    TQmValue& Spacing() { return spacing_; }

    // Where the lines (or the rows and columns of dots) run on a page of pageSize inches at
    // resolution per inch: one every Spacing from the edge, as many as the page holds rounded.
    // None without a grid or with a spacing of zero or less.
    struct TLines {
        std::vector<int> X;
        std::vector<int> Y;
    };
    TLines Lines(const TQmPoint& pageSize, int resolution) const;
    void Draw(TQmDrawTarget& target, const TQmPoint& pageSize, int resolution) const;

private:
    void changed();

    TQmGridStyle gridStyle_;
    TQmDrawPen gridPen_;
    TQmValue spacing_;
};

class TQmPaperImage : public QWidget {
public:
    // Logical units per inch of paper while painting.
    static constexpr int Resolution = 600;
    // Screen pixels per inch of paper at zoom 100.
    static constexpr int ScreenPpi = 96;

    explicit TQmPaperImage(QWidget* parent = nullptr);

    // Reports to the preview. The mouse ones in pixels of the image, the page ones in inches
    // from the sheet's top-left corner.
    std::function<void(QMouseEvent& event)> OnMouseDown;
    std::function<void(QMouseEvent& event)> OnMouseMove;
    std::function<void(QMouseEvent& event)> OnMouseUp;
    std::function<void(Qt::MouseButton button, Qt::KeyboardModifiers shift, TQmValuePoint& point)> OnPageMouseDown;
    std::function<void(Qt::KeyboardModifiers shift, TQmValuePoint& point)> OnPageMouseMove;
    std::function<void(Qt::MouseButton button, Qt::KeyboardModifiers shift, TQmValuePoint& point)> OnPageMouseUp;
    std::function<void(QObject* source, TQmValuePoint& point, bool& accept)> OnPageDragOver;
    std::function<void(QObject* source, TQmValuePoint& point)> OnPageDragDrop;
    std::function<void()> OnMouseEnter;
    std::function<void()> OnMouseLeave;
    // After painting, with pixel mapping, clipped to the sheet and a clear brush.
    std::function<void(TQmDrawTarget& target)> OnAfterPaint;

    void BeginPaintUpdate() { ++paintCount_; }
    void EndPaintUpdate();
    bool IsPaintUpdating() const { return paintCount_ > 0; }

    int Zoom() const { return zoom_; }
    void SetZoom(int value);
    const TQmIntRect& Gutters() const { return gutters_; }
    void SetGutters(const TQmIntRect& value);
    TQmPage* Page() const { return page_; }
    // Takes the page's size as it is now.
    void SetPage(TQmPage* page);
    void SetShadow(TQmShadow* shadow);
    void SetPageGrid(TQmPageGrid* grid);
    void SetMargins(TQmMargins* margins) { margins_ = margins; }

    // The sheet's size at dpi and the zoom.
    TQmIntPoint PaperPixelSize(int dpi) const;
    // The sheet inside the image: centred when there is room, else at the gutters.
    virtual TQmIntRect GetPaperRect() const;
    // The point of the image in inches from the sheet's corner.
    void PagePoint(int x, int y, TQmValuePoint& point) const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void acceptDrag(QDropEvent& event);

    int zoom_ = 20;
    TQmIntRect gutters_{30, 30, 30, 30};
    TQmPage* page_ = nullptr;
    TQmPoint pageSize_{0, 0};
    TQmMargins* margins_ = nullptr;
    TQmShadow* shadow_ = nullptr;
    TQmPageGrid* grid_ = nullptr;
    int paintCount_ = 0;
    TQmValuePoint mousePoint_;
    TQmValuePoint dragPoint_;
};

} // namespace orvik
