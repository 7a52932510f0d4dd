#include "screenfit.h"

#include <QEvent>
#include <QGuiApplication>
#include <QRect>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace sorvo {

namespace {

const QScreen* ScreenOf(const QWidget& window, const QWidget* over) {
    if (over != nullptr && over->screen() != nullptr) return over->screen();
    if (window.screen() != nullptr) return window.screen();
    return QGuiApplication::primaryScreen();
}

} // namespace

QMargins WindowFrameMargins(const QWidget& window) {
    const QRect frame = window.frameGeometry();
    const QRect inner = window.geometry();
    if (window.isVisible() && frame != inner)
        return {inner.left() - frame.left(), inner.top() - frame.top(),
                frame.right() - inner.right(), frame.bottom() - inner.bottom()};
    return kAssumedFrame;
}

QSize SizeOnScreen(const QWidget& window, QSize wanted) {
    const QScreen* screen = ScreenOf(window, nullptr);
    if (screen == nullptr) return wanted;
    const QMargins m = WindowFrameMargins(window);
    const QSize free =
        screen->availableGeometry().size() - QSize(m.left() + m.right(), m.top() + m.bottom());
    return wanted.boundedTo(free);
}

namespace {

// `frame` moved into `free`: right and bottom first, then left and top, so that a frame larger
// than the screen keeps its title bar and its left edge on it.
QPoint Inside(QRect frame, const QRect& free) {
    frame.moveRight(std::min(frame.right(), free.right()));
    frame.moveBottom(std::min(frame.bottom(), free.bottom()));
    frame.moveLeft(std::max(frame.left(), free.left()));
    frame.moveTop(std::max(frame.top(), free.top()));
    return frame.topLeft();
}

// Where the window's frame lies. A window not yet made is placed by its frame; a made one whose
// frame the window manager has not told yet is placed by its inside, the frame around that.
QRect FrameOf(const QWidget& window) {
    if (!window.testAttribute(Qt::WA_WState_Created))
        return {window.pos(), window.size().grownBy(kAssumedFrame)};
    const QRect frame = window.frameGeometry();
    if (frame != window.geometry()) return frame;
    return window.geometry().marginsAdded(kAssumedFrame);
}

// Moves the frame by `by`: move() takes the same kind of position as pos() gives, frame or
// inside, so the step is the frame's either way.
void MoveFrame(QWidget& window, QPoint by) {
    if (!by.isNull()) window.move(window.pos() + by);
}

} // namespace

void PlaceOnScreen(QWidget& window, const QWidget* over) {
    const QScreen* screen = ScreenOf(window, over);
    if (screen == nullptr) return;
    const QRect free = screen->availableGeometry();
    QRect frame = FrameOf(window);
    const QPoint was = frame.topLeft();
    frame.moveCenter(over != nullptr ? over->window()->frameGeometry().center() : free.center());
    MoveFrame(window, Inside(frame, free) - was);
}

void KeepOnScreen(QWidget& window) {
    const QScreen* screen = ScreenOf(window, nullptr);
    if (screen == nullptr) return;
    const QRect frame = FrameOf(window);
    MoveFrame(window, Inside(frame, screen->availableGeometry()) - frame.topLeft());
}

namespace {

// Sees every window shown; windows with a frame of their own (not menus, tips or maximised
// windows) are kept on the screen. Once the window has handled its showing (a dialog centres
// itself over its parent then), and before the window manager tells the frame.
class TScreenKeeper final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::ShowToParent && watched->isWidgetType()) {
            auto* w = static_cast<QWidget*>(watched);
            const Qt::WindowType type = w->windowType();
            if (w->isWindow() && (type == Qt::Window || type == Qt::Dialog || type == Qt::Tool) &&
                !(w->windowFlags() & Qt::FramelessWindowHint) &&
                !(w->windowState() &
                  (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized)))
                KeepOnScreen(*w);
        }
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

void KeepWindowsOnScreen(QObject& owner) {
    if (QCoreApplication::instance() == nullptr) return;
    QCoreApplication::instance()->installEventFilter(new TScreenKeeper(&owner));
}

} // namespace sorvo
