#pragma once
// Inside the layer only: where a notch of the mouse wheel goes, in every window of the program.
// A drop-down list that lacks the focus never takes a notch: it goes on to what the list stands
// in, so the view under the pointer scrolls and the list keeps its item. A list changes its item
// only when the user opens it, types in it or turns the wheel while it has the focus. A notch over
// a window that passes the wheel on (TForm::SetWheelPassesTo) goes to the window it names, to
// what stands there under the pointer, as if the first window were not there.
#include <QObject>

namespace orvik {

// Installed on the application once: it sees every widget's events.
class DrogaKolka : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace orvik
