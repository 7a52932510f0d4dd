/*
 * Paints two periods of a sheet, as a sine wave or a trapezoidal line, scaled to the widget and
 * with period and height marked. The proportions are fixed and do not follow typed dimensions.
 * SetShape stores the shape and asks for a repaint; paintEvent works out the rest from the current
 * size.
 */
#include "profilesketch.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <numbers>

namespace sorvo {

TProfileSketch::TProfileSketch(QWidget* parent) : QWidget(parent) {}

void TProfileSketch::SetShape(TShape shape) {
    shape_ = shape;
    update();
}

void TProfileSketch::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // The margins hold what is drawn outside the sheet: labels above, the period line and its text
    // below, the height line at the right.
    const QRectF area = QRectF(rect()).adjusted(10, 18, -10, -14);
    const double top = area.top(), bottom = area.bottom(), left = area.left();
    const double period = area.width() / 2.0;
    QPainterPath sheet;
    if (shape_ == TShape::Corrugations) {
        const double mid = (top + bottom) / 2, amp = (bottom - top) / 2;
        sheet.moveTo(left, mid);
        for (int i = 1; i <= 80; ++i) {
            const double x = left + area.width() * i / 80.0;
            // Screen y grows downwards, so subtracting the sine makes each period start with a
            // crest. The 80 steps give 40 per period: at i = 10, a quarter period, the sine is 1
            // and the line touches top.
            sheet.lineTo(x, mid - amp * std::sin(2 * std::numbers::pi * (x - left) / period));
        }
    } else {
        // Crown, web, valley, web: crown 0.2, valley 0.3 of the period.
        const double crown = 0.2 * period, valley = 0.3 * period,
                     web = (period - crown - valley) / 2;
        // Each pass starts and ends in the middle of a valley. For a period of 100 the steps are
        // 15 + 25 + 20 + 25 + 15 = 100, so two passes fill the width exactly.
        double x = left;
        sheet.moveTo(x, bottom);
        for (int k = 0; k < 2; ++k) {
            sheet.lineTo(x += valley / 2, bottom);
            sheet.lineTo(x += web, top);
            sheet.lineTo(x += crown, top);
            sheet.lineTo(x += web, bottom);
            sheet.lineTo(x += valley / 2, bottom);
        }
    }
    p.setPen(QPen(palette().color(QPalette::WindowText), 2));
    p.drawPath(sheet);

    // The dimensions: period along the bottom, height at the right.
    p.setPen(QPen(palette().color(QPalette::Mid), 1, Qt::DashLine));
    const double y = bottom + 8;
    p.drawLine(QPointF(left, y), QPointF(left + period, y));
    p.drawLine(QPointF(area.right() + 4, top), QPointF(area.right() + 4, bottom));
    p.setPen(palette().color(QPalette::WindowText));
    QFont small = font();
    small.setPointSizeF(small.pointSizeF() * 0.85);
    p.setFont(small);
    p.drawText(QRectF(left, bottom, period, 14), Qt::AlignHCenter | Qt::AlignBottom, tr("period"));
    if (shape_ == TShape::Trapezoidal) {
        const double crown = 0.2 * period, valley = 0.3 * period,
                     web = (period - crown - valley) / 2;
        // Labels centred over the crown and the valley, wider than either.
        const double crownMid = left + valley / 2 + web + crown / 2;
        // The half valleys of the two periods meet at left + period. For a period of 100 the
        // crown's middle lies at 15 + 25 + 10 = 50.
        const double valleyMid = left + period;
        p.drawText(QRectF(crownMid - 40, 0, 80, top), Qt::AlignHCenter | Qt::AlignBottom,
                   tr("crown"));
        p.drawText(QRectF(valleyMid - 40, 0, 80, top), Qt::AlignHCenter | Qt::AlignBottom,
                   tr("valley"));
    }
}

} // namespace sorvo
