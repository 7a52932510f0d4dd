// An event filter that runs a function: lets a window watch its controls' events (focus
// leaving a field, a resize) in the block of code that needs them.
#pragma once

#include <QEvent>
#include <QObject>

#include <functional>

namespace sorvo {

class TEventHook : public QObject {
    Q_OBJECT
public:
    // `handler` returns true to stop the event there.
    using Handler = std::function<bool(QObject* watched, QEvent* event)>;
    TEventHook(Handler handler, QObject* parent) : QObject(parent), handler_(std::move(handler)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        return handler_ && handler_(watched, event);
    }

private:
    Handler handler_;
};

} // namespace sorvo
