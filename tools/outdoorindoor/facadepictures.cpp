#include "facadepictures.h"

#include <QPainter>
#include <QPainterPath>

namespace sorvo {

namespace {

// Every drawing is made in a box of 100 x 140 units (the illustration in 300 x 200) and
// scaled into its place, so it keeps its proportions at any size.
const QColor kConcrete(165, 165, 160);
const QColor kConcreteEdge(70, 70, 70);
const QColor kGlass(120, 185, 230);
const QColor kRoom(250, 248, 238);
const QColor kAbsorber(235, 190, 60);

void Scale(QPainter& p, const QRectF& r, double w, double h) {
    const double s = std::min(r.width() / w, r.height() / h);
    p.translate(r.center().x() - s * w / 2, r.center().y() - s * h / 2);
    p.scale(s, s);
}

void Slab(QPainter& p, const QRectF& r) {
    p.setPen(QPen(kConcreteEdge, 0.8));
    p.setBrush(QBrush(kConcrete, Qt::SolidPattern));
    p.drawRect(r);
    p.setBrush(QBrush(kConcreteEdge, Qt::BDiagPattern));
    p.drawRect(r);
}

// The building: the room storey between the slabs at y 40 and 100, the facade at x 30 with
// its window, and the storeys above and below.
void Building(QPainter& p, bool roofAbove) {
    p.setPen(Qt::NoPen);
    p.setBrush(kRoom);
    p.drawRect(QRectF(0, 46, 30, 54));
    Slab(p, QRectF(0, 100, 30, 6));               // floor
    if (roofAbove) Slab(p, QRectF(0, 40, 30, 6)); // ceiling
    Slab(p, QRectF(26, 106, 4, 34));              // facade below
    if (roofAbove) Slab(p, QRectF(26, 0, 4, 40)); // facade above
    Slab(p, QRectF(26, 46, 4, 12));               // lintel
    Slab(p, QRectF(26, 90, 4, 10));               // sill
    p.setPen(QPen(kConcreteEdge, 0.8));
    p.setBrush(kGlass);
    p.drawRect(QRectF(27, 58, 2, 32)); // the facade element
}

// A floor slab outside the facade from x 30 to `edge`, at the room's floor (y 100) and, for a
// roof, at its ceiling (y 40).
void Outside(QPainter& p, double edge, bool roof) {
    Slab(p, QRectF(30, 100, edge - 30, 6));
    if (roof) Slab(p, QRectF(30, 40, edge - 30, 6));
}

void OpenRailing(QPainter& p, double x) {
    p.setPen(QPen(kConcreteEdge, 1.2));
    p.drawLine(QPointF(x - 1, 78), QPointF(x - 1, 100));
    p.drawLine(QPointF(x - 6, 78), QPointF(x, 78));
}

void Parapet(QPainter& p, double x, double top) {
    Slab(p, QRectF(x - 4, top, 4, 100 - top));
}

void OpenFence(QPainter& p, double x) {
    p.setPen(QPen(kConcreteEdge, 1.0, Qt::DashLine));
    p.drawLine(QPointF(x - 1, 76), QPointF(x - 1, 100));
    p.setPen(QPen(kConcreteEdge, 1.2));
    p.drawLine(QPointF(x - 4, 76), QPointF(x + 2, 76));
}

} // namespace

void PaintFacadeShape(QPainter& p, const QRectF& cell, int button, bool openFence) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    Scale(p, cell, 100, 140);
    switch (button) {
    case 1: // plane facade
        Building(p, true);
        break;
    case 2: // galleries: a deep walkway with the one above as its roof
    case 3:
    case 4:
    case 5:
        Building(p, true);
        Outside(p, 92, true);
        if (button == 2) OpenRailing(p, 92);
        if (button == 3) Parapet(p, 92, 80);
        if (button == 4) {
            Parapet(p, 92, 80);
            Slab(p, QRectF(88, 46, 4, 10)); // a downstand at the roof's edge
        }
        if (button == 5) Parapet(p, 92, 64);
        break;
    case 6: // balconies: a shallower cantilever with the balcony above as its roof
    case 7:
    case 8:
        Building(p, true);
        Outside(p, 72, true);
        if (button == 6) OpenRailing(p, 72);
        if (button == 7) Parapet(p, 72, 80);
        if (button == 8) {
            Parapet(p, 72, 80);
            p.setPen(QPen(kGlass.darker(130), 1.4));
            p.drawLine(QPointF(70, 46), QPointF(70, 80)); // a screen above the parapet
        }
        break;
    case 9: // terrace: the room is the top storey, the roof of the one below its terrace
        Building(p, false);
        Slab(p, QRectF(0, 40, 30, 6));
        Outside(p, 92, false);
        if (openFence)
            OpenFence(p, 92);
        else
            Parapet(p, 92, 80);
        break;
    default:
        break;
    }
    p.restore();
}

void PaintLineOfSightIllustration(QPainter& p, const QRectF& area) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    Scale(p, area, 300, 200);
    // Room, facade and balcony (floor at y 160, roof at y 40, parapet top at y 130).
    p.setPen(Qt::NoPen);
    p.setBrush(kRoom);
    p.drawRect(QRectF(0, 46, 56, 114));
    Slab(p, QRectF(0, 160, 56, 8));
    Slab(p, QRectF(0, 32, 56, 8));
    Slab(p, QRectF(52, 40, 6, 20));
    Slab(p, QRectF(52, 150, 6, 10));
    Slab(p, QRectF(52, 168, 6, 32));
    Slab(p, QRectF(52, 0, 6, 32));
    p.setPen(QPen(kConcreteEdge, 0.8));
    p.setBrush(kGlass);
    p.drawRect(QRectF(53.5, 60, 3, 90));
    Slab(p, QRectF(58, 160, 162, 8)); // balcony floor
    Slab(p, QRectF(58, 32, 162, 8));  // roof: the balcony above
    Slab(p, QRectF(214, 130, 6, 30)); // parapet
    // The absorbing underside of the roof.
    p.setPen(Qt::NoPen);
    p.setBrush(QBrush(kAbsorber, Qt::Dense4Pattern));
    p.drawRect(QRectF(58, 40, 156, 6));
    // The line of sight from the road, grazing the parapet, to the facade.
    const QPointF facade(58, 88);
    const QPointF grazing(220, 130);
    const QPointF road(300, 150.7);
    p.setPen(QPen(QColor(200, 30, 30), 1.6, Qt::DashLine));
    p.drawLine(road, facade);
    QPainterPath arrow;
    arrow.moveTo(facade);
    arrow.lineTo(facade + QPointF(9, -0.5));
    arrow.lineTo(facade + QPointF(7.5, 5.5));
    arrow.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(200, 30, 30));
    p.drawPath(arrow);
    p.drawEllipse(grazing, 2.2, 2.2);
    // Its height h above the balcony floor.
    p.setPen(QPen(Qt::black, 1.0));
    const double x = 80;
    p.drawLine(QPointF(x, 88), QPointF(x, 160));
    p.drawLine(QPointF(x - 4, 88), QPointF(x + 4, 88));
    p.drawLine(QPointF(x - 4, 160), QPointF(x + 4, 160));
    QFont f = p.font();
    f.setPixelSize(14);
    f.setItalic(true);
    p.setFont(f);
    p.drawText(QRectF(x + 4, 112, 20, 20), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("h"));
    p.restore();
}

} // namespace sorvo
