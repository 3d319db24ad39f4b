#pragma once
// The order the Tab key goes through a form's controls, kept whether or not their widgets exist:
// the order they were created in, changed by SetTabOrder. Qt keeps the order of the widgets made
// so far; a widget made late (its page shown first now) takes its place in Qt's order from here,
// so the Tab key goes through the widgets as it would had every widget been made with its control.
#include <vector>

class QWidget;

namespace orvik {

class TWinControl;

class TabChain {
public:
    // Qt's order of the window's widgets begins with a stop of the chain's own (start_).
    explicit TabChain(QWidget* window);

    void Append(TWinControl* control);
    void Remove(TWinControl* control);
    // Makes the Tab key go round through the controls in this order, each right after the one
    // before it. The window's order still begins where it did: the control the window focuses
    // first when it opens stays the same.
    void Order(const std::vector<TWinControl*>& order);
    // Puts the widgets of control, made now, where its place in the chain says among the widgets
    // made already.
    void Place(TWinControl* control);

private:
    void MoveAfter(TWinControl* control, TWinControl* previous);
    // Makes control the first, the ones before it following the last, in their order.
    void BeginAt(TWinControl* control);

    TWinControl* first_ = nullptr;
    TWinControl* last_ = nullptr;
    // Qt moves a widget only to after one that takes the focus, and its order is a ring that the
    // window closes: a widget made late that comes before every widget made so far goes after this
    // stop, made first in the window and hidden, so the Tab key never reaches it and the window's
    // first focus is the first stop after it.
    QWidget* start_;
};

} // namespace orvik
