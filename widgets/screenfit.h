// Sizes and places top-level windows so that the whole window, its title bar included, lies
// on the screen's free area. Before a window is first shown the window manager's frame is not
// known: a title bar and a border as window managers commonly draw them are counted then.
#pragma once

#include <QMargins>
#include <QSize>

class QObject;
class QWidget;

namespace sorvo {

// The room the window manager's frame takes around `window`: its own frame once it has one,
// else kAssumedFrame.
inline constexpr QMargins kAssumedFrame(4, 32, 4, 4);
QMargins WindowFrameMargins(const QWidget& window);

// `wanted` bounded to the free area of the window's screen, less its frame.
QSize SizeOnScreen(const QWidget& window, QSize wanted);

// Moves `window` (its size as it is) so that it is centred on `over` (the window it belongs
// to; the screen's free area when null) and then shifted as little as it takes for the frame
// to lie on the free area; when it is too tall for that, the title bar stays on the screen.
void PlaceOnScreen(QWidget& window, const QWidget* over = nullptr);

// Moves `window` as little as it takes for its frame to lie on the free area of its screen
// (a window that grew after it was placed); the title bar first when it is too tall.
void KeepOnScreen(QWidget& window);

// From now on, for as long as `owner` lives, every window of the program is kept on the screen
// as it is shown (KeepOnScreen): a dialog centred over a tall window, or shown again where Qt
// placed it by its inside, keeps its title bar on the screen.
void KeepWindowsOnScreen(QObject& owner);

} // namespace sorvo
