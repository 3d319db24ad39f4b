#pragma once
// The base of every control. A control keeps its own Visible and Enabled flags: they read back
// as set even while a parent is hidden or disabled, as the program's code expects; Showing and
// Reachable tell what the screen shows.
#include "platform/ui/Component.h"
#include "platform/ui/Font.h"
#include "platform/ui/UiTypes.h"

#include <string>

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

    // The Qt widget, for the layer's tests and for drawing layers that build on a control.
    QWidget* Widget() const { return widget_; }
    // The control a widget belongs to (the widget itself or a parent of it), or nullptr.
    static TControl* OfWidget(QWidget* widget);

protected:
    // A control on parent; the widget is created by the derived class as a child of
    // ContainerOf(parent). The parent takes ownership of the control.
    TControl(TWinControl* parent, const std::string& name, QWidget* widget);
    // A form: no parent, owned by the application.
    TControl(const std::string& name, QWidget* window);

    static QWidget* ContainerOf(TWinControl* parent);
    // Pushes the own Visible flag to the widget; a tab sheet leaves that to its page control.
    virtual void ApplyVisible();
    // Before the control disappears or is disabled: the form's focus leaves it as leaving would.
    void ReleaseFocus();

private:
    friend class TFont;
    friend class TWinControl;
    void ApplyFontAndColor();
    void RealignParent();

    TWinControl* parent_;
    QWidget* widget_;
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
