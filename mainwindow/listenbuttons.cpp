#include "listenbuttons.h"

#include "drawinggeometry.h"
#include "numeric.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include <algorithm>
#include <cmath>

namespace sorvo {

namespace {

constexpr int kImageSize = 32;

const QColor kIdle(70, 70, 70);
const QColor kPlaying(0, 140, 60);

// A loudspeaker with its sound waves.
void DrawSpeaker(QPainter& p, const QColor& c, bool waves) {
    QPainterPath body;
    body.moveTo(4, 12);
    body.lineTo(10, 12);
    body.lineTo(17, 5);
    body.lineTo(17, 27);
    body.lineTo(10, 20);
    body.lineTo(4, 20);
    body.closeSubpath();
    p.setPen(QPen(c, 1.5));
    p.setBrush(c);
    p.drawPath(body);
    if (!waves) return;
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(c, 2.0, Qt::SolidLine, Qt::RoundCap));
    for (int r : {5, 9, 13}) p.drawArc(QRectF(17 - r, 16 - r, 2 * r, 2 * r), -45 * 16, 90 * 16);
}

// A tapping machine's hammer over a floor.
void DrawHammer(QPainter& p, const QColor& c, bool striking) {
    p.setPen(QPen(c, 1.5));
    p.setBrush(c);
    p.drawRect(QRectF(3, 26, 26, 3)); // the floor
    const double lift = striking ? 0 : 5;
    p.drawRect(QRectF(12, 14 - lift, 8, 11)); // the hammer
    p.drawRect(QRectF(15, 4 - lift, 2, 10));  // its shaft
    if (!striking) return;
    p.setPen(QPen(c, 2.0, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(6, 22), QPointF(9, 24));
    p.drawLine(QPointF(26, 22), QPointF(23, 24));
}

// A wall with the sound heard behind it.
void DrawReceiver(QPainter& p, const QColor& c, bool playing) {
    p.setPen(QPen(c, 1.5));
    p.setBrush(QColor(200, 200, 200));
    p.drawRect(QRectF(3, 3, 6, 26)); // the element
    p.setBrush(c);
    p.drawEllipse(QRectF(15, 10, 12, 14)); // an ear
    p.setBrush(Qt::white);
    p.drawEllipse(QRectF(19, 14, 4, 6));
    if (!playing) return;
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(c, 2.0, Qt::SolidLine, Qt::RoundCap));
    for (int r : {4, 7}) p.drawArc(QRectF(9 - r, 16 - r, 2 * r, 2 * r), -45 * 16, 90 * 16);
}

} // namespace

QIcon ListenButtonImage(int index) {
    QPixmap pm(kImageSize, kImageSize);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    switch (index) {
    case 1:
    case 3:
        DrawSpeaker(p, kPlaying, true);
        break;
    case 4:
        DrawHammer(p, kIdle, false);
        break;
    case 5:
        DrawHammer(p, kPlaying, true);
        break;
    case 6:
        DrawReceiver(p, kPlaying, true);
        break;
    case 7:
        DrawReceiver(p, kIdle, false);
        break;
    default:
        DrawSpeaker(p, kIdle, false);
        break;
    }
    p.end();
    return QIcon(pm);
}

TListenBoxPlacement PlaceListenBoxes(const TDrawingState& layout, std::uint8_t type,
                                     const TSoundFieldRecord& field, const TPictureFit& fit,
                                     QSize picture, QSize sourceBox, QSize receiverBox) {
    // Through the fit, so a point below a wall's break lands where it is drawn.
    auto map = [&fit](QPoint p) { return WindowPointOf(fit, QPointF(p)).toPoint(); };
    const bool vertical = type == PtWall || type == PtGlazing || type == PtFacingOnly;
    // The horizontal sections' boxes sit near the right end of the drawing.
    const int rightEnd = layout.DrawingLeft + layout.DrawingWidth;
    QPoint source = vertical ? QPoint(13, 165) : QPoint(rightEnd - 50, 10);
    if (vertical && field.TypeOfSoundField == 1)
        source.setY(200 - RoundInt(120.0 * std::sin(field.IncidentAngle)) - 35);
    QPoint s = map(source);
    QPoint r = map(ListenBoxPosition(layout, type, rightEnd));
    // The drawing is scaled and the boxes are not: each box keeps to its own side of the
    // element (the source before its first face, the receiver beyond its receiving face).
    constexpr int kGap = 4;
    if (vertical) {
        s.setX(std::min(s.x(), map(QPoint(layout.DrawingLeft, 0)).x() - sourceBox.width() - kGap));
        r.setX(std::max(r.x(), map(QPoint(layout.ReceivingFaceX, 0)).x() + kGap));
    } else {
        s.setY(std::min(s.y(), map(QPoint(0, layout.DrawingTop)).y() - sourceBox.height() - kGap));
        r.setY(std::max(r.y(), map(QPoint(0, layout.ReceivingFaceY)).y() + kGap));
        // Without room above or below the element the boxes go into the free column on the
        // right, the source at its top and the receiver at its bottom.
        if (s.y() < 0 || r.y() + receiverBox.height() > picture.height()) {
            s = QPoint(picture.width() - sourceBox.width() - kGap, kGap);
            r = QPoint(picture.width() - receiverBox.width() - kGap,
                       picture.height() - receiverBox.height() - kGap);
        }
    }
    auto inside = [&](QPoint q, QSize box) {
        return QPoint(std::clamp(q.x(), 0, std::max(0, picture.width() - box.width())),
                      std::clamp(q.y(), 0, std::max(0, picture.height() - box.height())));
    };
    s = inside(s, sourceBox);
    r = inside(r, receiverBox);
    // A window too small for both sides: the receiver goes next to the source, never on it.
    if (QRect(s, sourceBox).intersects(QRect(r, receiverBox))) {
        if (vertical || s.y() + sourceBox.height() + kGap + receiverBox.height() > picture.height())
            r.setX(s.x() + sourceBox.width() + kGap);
        else
            r.setY(s.y() + sourceBox.height() + kGap);
        r = inside(r, receiverBox);
    }
    return {s, r};
}

} // namespace sorvo
