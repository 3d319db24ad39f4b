#pragma once
// A control that can take the focus and hold other controls. OnEnter and OnExit follow the
// form's own focused control: they fire when the focus moves between controls of one form, not
// when another window (a message box, a modal form) takes it for a while.
#include "platform/ui/Control.h"
#include "platform/ui/TabChain.h"

#include <QFontMetrics>
#include <QRect>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace orvik {

class TWinControl : public TControl {
public:
    ~TWinControl() override;

    int ControlCount() const { return static_cast<int>(children_.size()); }
    TControl* Controls(int index) const { return children_.at(index).get(); }

    // Moves the form's focus here (OnExit of the control that had it, then OnEnter of this one).
    // A control that cannot take the focus now only becomes the form's focused control for the
    // time it can.
    void SetFocus();
    bool Focused() const;
    // Reachable, and its form is shown: SetFocus would move the focus.
    bool CanFocus() const;

    std::function<void()> OnEnter;
    std::function<void()> OnExit;

    // The font the widgets made in this container get, whether or not its widget is made yet.
    QFont ClientFont() const;
    // That font's metrics on the window's screen: what the style lays text out by.
    QFontMetrics ClientFontMetrics() const;

    // Whether a child is shown by this container: a page control shows only its active page.
    virtual bool ShowsChild(const TControl& child) const;

    // The widgets the Tab key stops at for this control, in order (a radio group: its buttons).
    virtual std::vector<QWidget*> TabStops() const { return {Widget()}; }

protected:
    TWinControl(const std::string& name, QWidget* window);
    // A control whose widget is made when it is first shown (see TControl).
    TWinControl(TWinControl* parent, const std::string& name);

    // Whether the widget, not made yet, will be a stop of the Tab key.
    virtual bool TabStopWithoutWidget() const { return false; }
    // Whether the widgets, not made yet, will have a widget that takes the focus in Qt's chain.
    virtual bool InFocusChainWithoutWidget() const { return TabStopWithoutWidget(); }
    // The control's own widgets in Qt's focus chain, in their order: its tab stops and the parts
    // that stand with them (an editable combo's line).
    virtual std::vector<QWidget*> OwnChainWidgets() const { return TabStops(); }
    // Its widgets, made anew, take the control's place in Qt's focus chain.
    void TakeTabPlace() { Chain().Place(this); }

    // Where children's widgets go; nullptr before the control's widget is made.
    virtual QWidget* ClientWidget() const { return Widget(); }
    // Where the aligned children lie, in the control's own coordinates, as its widget shows it.
    // A control that can tell it from its bounds alone says so whether the widget is made or not;
    // by default it is the client widget's, and unknown before that is made.
    virtual std::optional<QRect> ClientRect() const;
    // Lays out the children whose Align is not alNone, in the order top, bottom, left, right,
    // client, each in the space the ones before left.
    void AlignControls();
    // The client area changed (its size, or what the frame takes of it): the aligned children
    // follow, if there are any. The control's own size changes call it; a control whose client
    // widget Qt sizes otherwise calls it when that widget is resized.
    void ClientAreaChanged();
    void SizeChanged() override;
    void FontChanged() override;
    void DestroyChildren();
    // Called when a child's bounds or visibility change.
    virtual void ChildChanged() {}

private:
    friend class TControl;
    friend class TabChain;
    friend void SetTabOrder(const std::vector<TWinControl*>& order);
    void Adopt(TControl* child);
    void WidgetMade() override;
    TabChain& Chain() const;
    // OwnChainWidgets that take the focus.
    std::vector<QWidget*> ChainWidgets() const;
    // Whether SetTabOrder moves the control: it has a stop that takes the focus.
    bool TakesTab() const;
    // Whether a widget of its own in Qt's chain takes the focus.
    bool InFocusChain() const;
    // Children that wait for their widgets get them when this container's widget is shown, or,
    // shown already, right after the code running now.
    void MakeChildrenWhenShown();
    void MakeShownChildren();
    // Makes the widgets of every control inside that showing this container would show.
    void MakeShownWidgets();
    // A page of its own (a tab sheet): what Widget() makes with a control inside.
    virtual bool IsPage() const { return false; }

    std::vector<std::unique_ptr<TControl>> children_;
    bool alignsChildren_ = false; // a child's Align was set
    bool showWatched_ = false;
    bool childrenDue_ = false;
    TWinControl* tabPrev_ = nullptr;
    TWinControl* tabNext_ = nullptr;
};

// Makes the Tab key go round through the controls in this order (the order they were created in is
// the default). The control the window focuses first when it opens stays the same.
void SetTabOrder(const std::vector<TWinControl*>& order);

} // namespace orvik
