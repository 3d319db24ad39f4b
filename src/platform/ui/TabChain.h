#pragma once
// The order the Tab key goes through a form's controls, kept whether or not their widgets exist:
// the order they were created in, changed by SetTabOrder. Qt keeps the order of the widgets made
// so far; a widget made late (its page shown first now) takes its place in Qt's order from here,
// so the Tab key goes through the widgets as it would had every widget been made with its control.
class QWidget;

namespace orvik {

class TWinControl;

class TabChain {
public:
    void Append(TWinControl* control);
    void Remove(TWinControl* control);
    // Moves control to right after previous, as QWidget::setTabOrder moves a widget.
    void MoveAfter(TWinControl* control, TWinControl* previous);
    // Puts the widgets of control, made or moved now, where its place in the chain says among
    // the widgets made already.
    void Place(TWinControl* control);

private:
    // The control before, counting round the chain.
    TWinControl* Before(TWinControl* control) const;

    TWinControl* first_ = nullptr;
    TWinControl* last_ = nullptr;
};

} // namespace orvik
