#include "profilepicture.h"

#include <QPainter>
#include <QPainterPath>
#include <cmath>
#include <numbers>

namespace sorvo {

namespace {

// A dimension line with arrow heads at both ends.
void Dimension(QPainter& p, QPointF a, QPointF b) {
    p.drawLine(a, b);
    const QPointF d = b - a;
    const double len = std::hypot(d.x(), d.y());
    if (len <= 0) return;
    const QPointF u = d / len;
    const QPointF n(-u.y(), u.x());
    for (const auto& [tip, dir] : {std::pair{a, u}, std::pair{b, -u}}) {
        QPolygonF head;
        head << tip << tip + dir * 6 + n * 3 << tip + dir * 6 - n * 3;
        p.drawPolygon(head);
    }
}

} // namespace

TProfilePicture::TProfilePicture(QWidget* parent) : QWidget(parent) {}

void TProfilePicture::SetShape(TShape shape) {
    shape_ = shape;
    update();
}

void TProfilePicture::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(rect(), palette().base());
    const QColor sheet(40, 90, 160);
    const QColor marks(90, 90, 90);
    p.setPen(QPen(sheet, 3));
    switch (shape_) {
    case TShape::Flat:
        p.drawLine(QPointF(15, 75), QPointF(325, 75));
        break;
    case TShape::Corrugated: {
        // Crest height 55..95, period 110 px.
        QPainterPath wave;
        for (int x = 10; x <= 330; ++x) {
            const double y = 75 - 20 * std::cos((x - 10) * 2 * std::numbers::pi / 110.0);
            if (x == 10)
                wave.moveTo(x, y);
            else
                wave.lineTo(x, y);
        }
        p.drawPath(wave);
        p.setPen(QPen(marks, 1));
        p.setBrush(marks);
        Dimension(p, QPointF(10, 48), QPointF(120, 48));  // period
        Dimension(p, QPointF(230, 55), QPointF(230, 95)); // height
        break;
    }
    case TShape::Trapezoidal: {
        // Crowns at y 50 (width 50), valleys at y 95 (width 45), webs 20 wide: period 135.
        QPolygonF line;
        for (double x0 = -60; x0 < 340; x0 += 135) {
            line << QPointF(x0, 95) << QPointF(x0 + 45, 95) << QPointF(x0 + 65, 50)
                 << QPointF(x0 + 115, 50) << QPointF(x0 + 135, 95);
        }
        p.save();
        p.setClipRect(QRect(8, 0, 252, height()));
        p.drawPolyline(line);
        p.restore();
        p.setPen(QPen(marks, 1));
        p.setBrush(marks);
        Dimension(p, QPointF(5, 32), QPointF(140, 32));    // period: crown to crown
        Dimension(p, QPointF(266, 50), QPointF(266, 95));  // height
        Dimension(p, QPointF(5, 44), QPointF(55, 44));     // crown (rib) width
        Dimension(p, QPointF(75, 102), QPointF(120, 102)); // valley width
        break;
    }
    }
}

} // namespace sorvo
