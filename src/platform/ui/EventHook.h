#pragma once
// Inside the layer only: runs a function for the Qt events of one widget (resizes, the pointer
// entering or leaving). The hook lives as long as the widget.
#include <QObject>

#include <functional>

class QEvent;
class QWidget;

namespace orvik {

class EventHook : public QObject {
public:
    // The function returns true to stop the event there.
    using Handler = std::function<bool(QEvent* event)>;
    static void Install(QWidget* widget, Handler handler);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    EventHook(QWidget* widget, Handler handler);
    Handler handler_;
};

} // namespace orvik
