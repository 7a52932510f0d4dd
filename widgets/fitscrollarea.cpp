#include "fitscrollarea.h"

#include <QEvent>
#include <QScrollBar>

namespace sorvo {

namespace {

// The least height shown: a line or two of the contents beside the scroll bar's arrows.
constexpr int kLeastHeight = 80;

} // namespace

QSize TFitScrollArea::sizeHint() const {
    const int frame = 2 * frameWidth();
    if (widget() == nullptr) return QScrollArea::sizeHint();
    return widget()->sizeHint() + QSize(frame, frame);
}

QSize TFitScrollArea::minimumSizeHint() const {
    const int frame = 2 * frameWidth();
    if (widget() == nullptr) return QScrollArea::minimumSizeHint();
    // As wide as the contents need with the vertical scroll bar beside them.
    const int width =
        widget()->minimumSizeHint().width() + frame + verticalScrollBar()->sizeHint().width();
    return {width, kLeastHeight};
}

bool TFitScrollArea::event(QEvent* event) {
    if (event->type() == QEvent::LayoutRequest) updateGeometry();
    return QScrollArea::event(event);
}

} // namespace sorvo
