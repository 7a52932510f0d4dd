/*
 * Paints the line-of-sight illustration on a white ground, redrawn at the widget's current size
 * with each paint event.
 */
#include "lineofsightpicture.h"

#include "facadepictures.h"

#include <QPainter>

namespace sorvo {

TLineOfSightPicture::TLineOfSightPicture(QWidget* parent) : QWidget(parent) {
    setMinimumSize(240, 160);
}

void TLineOfSightPicture::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    // The inset keeps 4 pixels free on every side.
    PaintLineOfSightIllustration(p, QRectF(rect()).adjusted(4, 4, -4, -4));
}

} // namespace sorvo
