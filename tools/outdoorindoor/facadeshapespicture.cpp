/*
 * Paints nine equal cells side by side, in each the cross section that PaintFacadeShape draws for
 * its button; the setters store a value and ask for a repaint.
 */
#include "facadeshapespicture.h"

#include "facadepictures.h"

#include <QPainter>

namespace sorvo {

TFacadeShapesPicture::TFacadeShapesPicture(QWidget* parent) : QWidget(parent) {
    setMinimumSize(9 * 60, 100);
}

void TFacadeShapesPicture::SetOpenFence(bool open) {
    openFence_ = open;
    update();
}

void TFacadeShapesPicture::SetChosen(int button) {
    chosen_ = button;
    update();
}

void TFacadeShapesPicture::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    const double w = width() / 9.0;
    for (int b = 1; b <= 9; ++b) {
        const QRectF cell((b - 1) * w, 0, w, height());
        // Filled before the drawing, which would otherwise be covered.
        if (b == chosen_) p.fillRect(cell.adjusted(1, 1, -1, -1), QColor(225, 235, 250));
        PaintFacadeShape(p, cell.adjusted(4, 4, -4, -4), b, openFence_);
    }
}

} // namespace sorvo
