#pragma once
// A control that can take the focus and hold other controls. OnEnter and OnExit follow the
// form's own focused control: they fire when the focus moves between controls of one form, not
// when another window (a message box, a modal form) takes it for a while.
#include "platform/ui/Control.h"

#include <functional>
#include <memory>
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

    // Whether a child is shown by this container: a page control shows only its active page.
    virtual bool ShowsChild(const TControl& child) const;

    // The widgets the Tab key stops at for this control, in order (a radio group: its buttons).
    virtual std::vector<QWidget*> TabStops() const { return {Widget()}; }

protected:
    TWinControl(TWinControl* parent, const std::string& name, QWidget* widget);
    TWinControl(const std::string& name, QWidget* window);

    // Where children's widgets go.
    virtual QWidget* ClientWidget() const { return Widget(); }
    // Lays out the children whose Align is not alNone, in the order top, bottom, left, right,
    // client, each in the space the ones before left.
    void AlignControls();
    void DestroyChildren();
    // Called when a child's bounds or visibility change.
    virtual void ChildChanged() {}

private:
    friend class TControl;
    void Adopt(TControl* child);
    void WatchResize();
    // Children that wait for their widgets get them when this container's widget is shown.
    void MakeChildrenWhenShown();

    std::vector<std::unique_ptr<TControl>> children_;
    bool resizeWatched_ = false;
    bool showWatched_ = false;
};

// Makes the Tab key go through the controls in this order (the order they were created in is the
// default).
void SetTabOrder(const std::vector<TWinControl*>& order);

} // namespace orvik
