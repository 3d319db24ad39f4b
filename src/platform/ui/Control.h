#pragma once
// The base of every control. A control keeps its own Visible and Enabled flags: they read back
// as set even while a parent is hidden or disabled, as the program's code expects; Showing and
// Reachable tell what the screen shows.
#include "platform/ui/Component.h"
#include "platform/ui/Font.h"
#include "platform/ui/UiTypes.h"

#include <string>

class QFont;
class QWidget;

namespace orvik {

class TWinControl;

class TControl : public TComponent {
public:
    ~TControl() override;

    TWinControl* Parent() const { return parent_; }
    // The form the control lies on; a form answers itself.
    TForm* Form() const;

    bool Visible() const { return visible_; }
    virtual void SetVisible(bool visible);
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Visible, with every parent showing it and the form shown.
    bool Showing() const;
    // Showing and enabled up to the form: the user can see and use it.
    bool Reachable() const;

    int Left() const;
    int Top() const;
    int Width() const;
    int Height() const;
    void SetLeft(int left);
    void SetTop(int top);
    void SetWidth(int width);
    void SetHeight(int height);
    void SetBounds(int left, int top, int width, int height);

    TAlign Align() const { return align_; }
    void SetAlign(TAlign align);

    // "short|long": the tooltip shows the short part, the form's status bar the long part; a hint
    // without "|" serves as both.
    const std::string& Hint() const { return hint_; }
    void SetHint(const std::string& hint);

    TColor Color() const { return color_; }
    void SetColor(TColor color);
    TFont& Font() { return font_; }
    // font with what Font sets over it, as the widget is given it.
    QFont OwnFont(QFont font) const;
    // The font its widget made now in a container whose widgets get `container` would show: Qt
    // gives a widget of a class without a font of its own its parent's font with what it sets
    // itself over it. Worked out here because Qt does so only for widgets made already; making
    // the container's widget to ask it costs several times more than this.
    QFont FontWithin(QFont container) const;

    // The Qt widget, or nullptr while the control has none yet (its container not shown).
    QWidget* Widget() const { return widget_; }
    // The Qt widget, made now if the control has none yet, with the widgets of the other controls
    // its page (or window) shows, as showing the page makes them: for the user's actions run from
    // code and the focus, for drawing layers that build on a control and for the layer's tests.
    QWidget* EnsureWidget();
    // Whether the control has its Qt widget yet.
    bool HasWidget() const { return widget_ != nullptr; }
    // The control a widget belongs to (the widget itself or a parent of it), or nullptr.
    static TControl* OfWidget(QWidget* widget);
    // The control as a container, or nullptr: for walks through every control of a page, where a
    // dynamic_cast at each would cost more than the walk.
    TWinControl* AsWinControl();

protected:
    // A form: no parent, owned by the application.
    TControl(const std::string& name, QWidget* window);
    // A control on parent, which takes ownership of it. It keeps its state alone until it is first
    // shown, or its widget is asked for: then MakeWidget makes the widget and ApplyState gives it
    // the class's own state. A control made in a container on screen gets its widget once its
    // constructor is done, before the program next waits for events. Until then its bounds are
    // those of a new widget.
    TControl(TWinControl* parent, const std::string& name);
    virtual QWidget* MakeWidget(QWidget* container);
    virtual void ApplyState() {}
    // Makes the widget now if the container already shows what it holds.
    void MakeWidgetIfShown();
    // A control without a widget whose size is a measure (a label's text) takes it when the size
    // is first read, or the widget made: MeasurePending gives it then. Realigns the parent as
    // setting the size does.
    void SetSizePending(bool width, bool height);
    virtual void MeasurePending(int& /*width*/, int& /*height*/) const {}
    bool WidthPending() const { return widthPending_; }
    // Whether the font or colour was ever set (a widget made later gets them then).
    bool FontOrColorSet() const { return fontOrColorSet_; }

    // Pushes the own Visible flag to the widget; a tab sheet leaves that to its page control.
    virtual void ApplyVisible();
    // The control's width or height has changed, its widget made or not: what it lays out inside
    // follows.
    virtual void SizeChanged() {}
    // Its font was set: what inside measures by the font follows.
    virtual void FontChanged() {}
    // Before the control disappears or is disabled: the form's focus leaves it as leaving would.
    void ReleaseFocus();

private:
    friend class TFont;
    friend class TWinControl;
    struct Bounds {
        int left = 0;
        int top = 0;
        int width = 100; // a new Qt widget's size
        int height = 30;
    };
    // The bounds become `bounds` and the widget, if made, takes them; SizeChanged follows a
    // change of size.
    void SetOwnBounds(const Bounds& bounds);
    // The parent's widget that holds its children's, made now if need be.
    static QWidget* ContainerOf(TWinControl* parent);
    // Each brings the widget, once made, in step with the control's own state: for a setter and
    // for the widget made late.
    void ApplyFontAndColor();
    void ApplyHint();
    void ShowEnabled();
    // The widget is made and has its state, before it is shown.
    virtual void WidgetMade() {}
    void RealignParent();
    void Realize();
    // Lies in the container's widget among its siblings' as the control does among the controls.
    void TakeStackPlace();
    // Bounds without realigning the parent: for the parent's own alignment.
    void Place(int left, int top, int width, int height);
    // The widget, if made, takes the bounds: the one way they reach it.
    void ShowBounds();
    void ResolvePendingSize() const;

    TWinControl* parent_;
    QWidget* widget_;
    bool winControl_ = false; // set by TWinControl
    mutable Bounds bounds_; // a control's own; a form's are its window's
    mutable bool widthPending_ = false;
    mutable bool heightPending_ = false;
    bool fontOrColorSet_ = false;
    bool hintSet_ = false;
    bool visible_ = true;
    bool enabled_ = true;
    TAlign align_ = alNone;
    std::string hint_;
    bool hintWatched_ = false;
    TColor color_ = clDefault;
    TFont font_{*this};
};

// The parts of a hint "short|long"; a hint without "|" is both.
std::string ShortPartOfHint(const std::string& hint);
std::string LongPartOfHint(const std::string& hint);

// Makes a control's caption displayable: "&&" is a literal ampersand, a single "&" marks the
// accelerator key and is not shown.
std::string StripAccelChar(const std::string& caption);

} // namespace orvik
