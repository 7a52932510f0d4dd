#include "screenfit.h"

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

} // namespace

void PlaceOnScreen(QWidget& window, const QWidget* over) {
    const QScreen* screen = ScreenOf(window, over);
    if (screen == nullptr) return;
    const QRect free = screen->availableGeometry();
    QRect frame(QPoint(0, 0), window.size().grownBy(WindowFrameMargins(window)));
    frame.moveCenter(over != nullptr ? over->window()->frameGeometry().center() : free.center());
    // A window's position is its frame's, before the window manager has drawn one too.
    window.move(Inside(frame, free));
}

void KeepOnScreen(QWidget& window) {
    const QScreen* screen = ScreenOf(window, nullptr);
    if (screen == nullptr) return;
    const QRect frame(window.pos(), window.size().grownBy(WindowFrameMargins(window)));
    const QPoint inside = Inside(frame, screen->availableGeometry());
    if (inside != window.pos()) window.move(inside);
}

} // namespace sorvo
