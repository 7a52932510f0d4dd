// Draws the pictures of the main flanking paths that the settings dialog's flanking page
// shows: a section sketch of each junction, 425 x 290 pixels, with the source room on the
// left, the receiving room on the right (below for the vertical wall), the flanking path in
// red and the direct path dashed. Only figures and units appear as text, so the pictures
// serve every interface language.
//
//   sorvo-flankinggen OUTDIR     writes FLANKING0.png .. FLANKING4.png and
//                                FLANKING20.png .. FLANKING24.png
//
// Every pattern is seeded, so the pictures come out the same each run.
#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QTextStream>

#include <cmath>
#include <functional>
#include <random>
#include <vector>

namespace {

constexpr int kWidth = 425;
constexpr int kHeight = 290;

// Colours of the materials in section and of the paths.
const QColor kOutline(70, 66, 60);
const QColor kConcrete(214, 211, 204);
const QColor kAggregate(128, 124, 116);
const QColor kTimber(227, 188, 126);
const QColor kTimberMark(150, 104, 50);
const QColor kBoard(244, 241, 232);
const QColor kPlywood(217, 165, 96);
const QColor kPlyLine(160, 112, 56);
const QColor kParticle(201, 162, 115);
const QColor kTopping(226, 221, 206);
const QColor kInsulation(248, 233, 160);
const QColor kInsulationMark(196, 164, 44);
const QColor kInterlayer(60, 60, 60);
const QColor kSourceRoom(234, 243, 251);
const QColor kReceivingRoom(240, 248, 236);
const QColor kFlanking(208, 2, 27);
const QColor kDirect(125, 125, 125);
const QColor kText(40, 40, 40);

// --- Materials in section ----------------------------------------------------------------

void Outline(QPainter& p, const QRectF& r) {
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(kOutline, 1.0));
    p.drawRect(r);
}

// Concrete: stippled with small aggregate triangles.
void Concrete(QPainter& p, const QRectF& r, unsigned seed) {
    p.save();
    p.fillRect(r, kConcrete);
    p.setClipRect(r);
    std::mt19937 rng(seed);
    std::uniform_real_distribution<double> ux(r.left(), r.right());
    std::uniform_real_distribution<double> uy(r.top(), r.bottom());
    std::uniform_real_distribution<double> angle(0.0, 6.2832);
    p.setPen(Qt::NoPen);
    p.setBrush(kAggregate);
    const int dots = static_cast<int>(r.width() * r.height() / 14.0);
    for (int i = 0; i < dots; ++i) p.drawEllipse(QPointF(ux(rng), uy(rng)), 0.6, 0.6);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(kAggregate, 0.9));
    const int stones = static_cast<int>(r.width() * r.height() / 160.0);
    for (int i = 0; i < stones; ++i) {
        const QPointF c(ux(rng), uy(rng));
        const double a = angle(rng);
        QPolygonF t;
        for (int k = 0; k < 3; ++k) {
            const double b = a + k * 2.0944;
            t << c + QPointF(2.4 * std::cos(b), 2.4 * std::sin(b));
        }
        p.drawPolygon(t);
    }
    p.restore();
}

// Timber cut across its length: a cross from corner to corner.
void TimberSection(QPainter& p, const QRectF& r) {
    p.fillRect(r, kTimber);
    p.setPen(QPen(kTimberMark, 0.9));
    p.drawLine(r.topLeft(), r.bottomRight());
    p.drawLine(r.topRight(), r.bottomLeft());
    Outline(p, r);
}

// Board products: plain boards, plywood with its plies, particle board speckled.
void Board(QPainter& p, const QRectF& r) {
    p.fillRect(r, kBoard);
    Outline(p, r);
}

void Plywood(QPainter& p, const QRectF& r) {
    p.fillRect(r, kPlywood);
    p.setPen(QPen(kPlyLine, 0.8));
    const bool across = r.width() >= r.height();
    const int plies = 3;
    for (int i = 1; i < plies; ++i) {
        if (across) {
            const double y = r.top() + r.height() * i / plies;
            p.drawLine(QPointF(r.left(), y), QPointF(r.right(), y));
        } else {
            const double x = r.left() + r.width() * i / plies;
            p.drawLine(QPointF(x, r.top()), QPointF(x, r.bottom()));
        }
    }
    Outline(p, r);
}

void Speckled(QPainter& p, const QRectF& r, const QColor& fill, const QColor& dot, unsigned seed,
              double density) {
    p.save();
    p.fillRect(r, fill);
    p.setClipRect(r);
    std::mt19937 rng(seed);
    std::uniform_real_distribution<double> ux(r.left(), r.right());
    std::uniform_real_distribution<double> uy(r.top(), r.bottom());
    p.setPen(Qt::NoPen);
    p.setBrush(dot);
    const int dots = static_cast<int>(r.width() * r.height() * density);
    for (int i = 0; i < dots; ++i) p.drawEllipse(QPointF(ux(rng), uy(rng)), 0.7, 0.7);
    p.restore();
    Outline(p, r);
}

void ParticleBoard(QPainter& p, const QRectF& r, unsigned seed) {
    Speckled(p, r, kParticle, kTimberMark, seed, 0.12);
}

void Topping(QPainter& p, const QRectF& r, unsigned seed) {
    Speckled(p, r, kTopping, kAggregate, seed, 0.10);
}

// Mineral wool: loops along the layer.
void Insulation(QPainter& p, const QRectF& r, bool alongX) {
    p.save();
    p.fillRect(r, kInsulation);
    p.setClipRect(r);
    p.setPen(QPen(kInsulationMark, 0.9));
    p.setBrush(Qt::NoBrush);
    QPainterPath wave;
    if (alongX) {
        const double a = r.height() / 2.0;
        const double step = std::max(4.0, r.height() * 0.6);
        const double mid = r.center().y();
        wave.moveTo(r.left(), mid);
        for (double x = r.left(); x < r.right() + step; x += 2 * step) {
            wave.cubicTo(x + step * 0.1, mid - a * 1.3, x + step * 0.9, mid - a * 1.3, x + step,
                         mid);
            wave.cubicTo(x + step * 1.1, mid + a * 1.3, x + step * 1.9, mid + a * 1.3, x + 2 * step,
                         mid);
        }
    } else {
        const double a = r.width() / 2.0;
        const double step = std::max(4.0, r.width() * 0.6);
        const double mid = r.center().x();
        wave.moveTo(mid, r.top());
        for (double y = r.top(); y < r.bottom() + step; y += 2 * step) {
            wave.cubicTo(mid - a * 1.3, y + step * 0.1, mid - a * 1.3, y + step * 0.9, mid,
                         y + step);
            wave.cubicTo(mid + a * 1.3, y + step * 1.1, mid + a * 1.3, y + step * 1.9, mid,
                         y + 2 * step);
        }
    }
    p.drawPath(wave);
    p.restore();
    Outline(p, r);
}

// A flexible interlayer: dark strip with a light zigzag.
void Interlayer(QPainter& p, const QRectF& r) {
    p.fillRect(r, kInterlayer);
    p.save();
    p.setClipRect(r);
    p.setPen(QPen(QColor(235, 235, 235), 1.0));
    QPolygonF zig;
    const bool alongY = r.height() >= r.width();
    const double step = 4.0;
    if (alongY) {
        bool left = true;
        for (double y = r.top(); y <= r.bottom() + step; y += step, left = !left)
            zig << QPointF(left ? r.left() + 1 : r.right() - 1, y);
    } else {
        bool top = true;
        for (double x = r.left(); x <= r.right() + step; x += step, top = !top)
            zig << QPointF(x, top ? r.top() + 1 : r.bottom() - 1);
    }
    p.drawPolyline(zig);
    p.restore();
}

// Where a drawn element is cut off: a zigzag across its end.
void BreakAcrossX(QPainter& p, double x, double top, double bottom) {
    // A break of a horizontal element at x, drawn across its depth.
    const double mid = (top + bottom) / 2.0;
    QPolygonF b;
    b << QPointF(x, top - 5) << QPointF(x, mid - 3) << QPointF(x - 3, mid)
      << QPointF(x + 3, mid + 2) << QPointF(x, mid + 5) << QPointF(x, bottom + 5);
    p.setPen(QPen(kOutline, 1.0));
    p.setBrush(Qt::NoBrush);
    p.drawPolyline(b);
}

void BreakAcrossY(QPainter& p, double y, double left, double right) {
    const double mid = (left + right) / 2.0;
    QPolygonF b;
    b << QPointF(left - 5, y) << QPointF(mid - 3, y) << QPointF(mid, y - 3)
      << QPointF(mid + 2, y + 3) << QPointF(mid + 5, y) << QPointF(right + 5, y);
    p.setPen(QPen(kOutline, 1.0));
    p.setBrush(Qt::NoBrush);
    p.drawPolyline(b);
}

// --- Symbols ----------------------------------------------------------------------------

// A loudspeaker facing `dir` (+1 right, -1 left) with three sound arcs.
void Speaker(QPainter& p, QPointF c, int dir = 1) {
    p.save();
    p.translate(c);
    p.scale(dir, 1);
    p.setPen(QPen(QColor(50, 50, 50), 1.2));
    p.setBrush(QColor(80, 80, 80));
    p.drawRect(QRectF(-12, -5, 7, 10));
    QPolygonF cone;
    cone << QPointF(-5, -5) << QPointF(3, -11) << QPointF(3, 11) << QPointF(-5, 5);
    p.setBrush(QColor(120, 120, 120));
    p.drawPolygon(cone);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(60, 60, 60), 1.4));
    for (int i = 0; i < 3; ++i) {
        const double r = 8 + 5 * i;
        p.drawArc(QRectF(3 - r + 2, -r, 2 * r, 2 * r), -40 * 16, 80 * 16);
    }
    p.restore();
}

// An ear seen from the side, opening to the left when `dir` is +1.
void Ear(QPainter& p, QPointF c, int dir = 1) {
    p.save();
    p.translate(c);
    p.scale(dir, 1);
    QPainterPath outer;
    outer.moveTo(-6, 10);
    outer.cubicTo(-12, 4, -13, -9, -4, -13);
    outer.cubicTo(5, -17, 13, -9, 10, -1);
    outer.cubicTo(8, 5, 2, 6, 1, 11);
    outer.cubicTo(0, 16, -4, 16, -6, 10);
    p.setPen(QPen(QColor(90, 60, 40), 1.4));
    p.setBrush(QColor(240, 200, 170));
    p.drawPath(outer);
    QPainterPath inner;
    inner.moveTo(-3, 4);
    inner.cubicTo(-7, -2, -4, -9, 1, -8);
    inner.cubicTo(5, -7, 6, -2, 2, 1);
    p.setBrush(Qt::NoBrush);
    p.drawPath(inner);
    p.restore();
}

constexpr double kCornerRadius = 16;

// A path as a smooth line through `points` ending in an arrowhead.
void PathArrow(QPainter& p, const std::vector<QPointF>& points, const QColor& colour, double width,
               bool dashed, bool halo = false) {
    if (points.size() < 2) return;
    QPainterPath path(points.front());
    // Corners rounded over a short distance, so the path clearly follows each element.
    for (size_t i = 1; i + 1 < points.size(); ++i) {
        const QPointF in = points[i] - points[i - 1];
        const QPointF out = points[i + 1] - points[i];
        const double lin = std::hypot(in.x(), in.y());
        const double lout = std::hypot(out.x(), out.y());
        const double r = std::min({kCornerRadius, lin / 2, lout / 2});
        path.lineTo(points[i] - in / lin * r);
        path.quadTo(points[i], points[i] + out / lout * r);
    }
    const QPointF end = points.back();
    const QPointF before = points[points.size() - 2];
    const QPointF d = end - before;
    const double len = std::hypot(d.x(), d.y());
    const QPointF u = d / len;
    const QPointF n(-u.y(), u.x());
    const double head = 3.2 * width + 3;
    const QPointF shaftEnd = end - u * (head * 0.8);
    path.lineTo(shaftEnd);
    QPolygonF tip;
    tip << end << end - u * head + n * (head * 0.5) << end - u * head - n * (head * 0.5);
    if (halo) {
        // A white edge keeps the path readable over the hatching.
        p.setPen(
            QPen(QColor(255, 255, 255, 210), width + 3, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        p.drawPath(path);
    }
    QPen pen(colour, width, dashed ? Qt::DashLine : Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
    p.setPen(halo ? QPen(QColor(255, 255, 255, 210), 1.2) : QPen(Qt::NoPen));
    p.setBrush(colour);
    p.drawPolygon(tip);
}

void Flanking(QPainter& p, const std::vector<QPointF>& points) {
    PathArrow(p, points, kFlanking, 3.0, false, true);
}

void Direct(QPainter& p, QPointF from, QPointF to) {
    PathArrow(p, {from, to}, kDirect, 1.6, true);
}

QFont LabelFont() {
    QFont f(QStringLiteral("Liberation Sans"));
    f.setPixelSize(12);
    return f;
}

// A dimension across a thickness: extension ticks at a and b, the line between them and the
// text beside it. `vertical` measures along y; the text goes on the side `side` points to.
void Dimension(QPainter& p, QPointF a, QPointF b, const QString& text, QPointF textAt,
               Qt::Alignment align) {
    p.setPen(QPen(kText, 1.0));
    p.drawLine(a, b);
    const QPointF d = b - a;
    const double len = std::hypot(d.x(), d.y());
    const QPointF n(-d.y() / len * 4, d.x() / len * 4);
    // Oblique ticks, as on a drawing.
    const QPointF t(n.x() + d.x() / len * 3, n.y() + d.y() / len * 3);
    p.drawLine(a - t, a + t);
    p.drawLine(b - t, b + t);
    p.setFont(LabelFont());
    const QFontMetricsF m(p.font());
    const double w = m.horizontalAdvance(text);
    QPointF at = textAt;
    if (align & Qt::AlignRight) at.rx() -= w;
    if (align & Qt::AlignHCenter) at.rx() -= w / 2;
    if (align & Qt::AlignVCenter) at.ry() += m.ascent() / 2 - 1;
    p.fillRect(QRectF(at.x() - 2, at.y() - m.ascent(), w + 4, m.height()),
               QColor(255, 255, 255, 220));
    p.drawText(at, text);
}

// A leader from a point on a layer to its label.
void Leader(QPainter& p, QPointF on, QPointF elbow, const QString& text) {
    p.setPen(QPen(kText, 1.0));
    p.setBrush(kText);
    p.drawEllipse(on, 1.8, 1.8);
    p.drawLine(on, elbow);
    p.setFont(LabelFont());
    const QFontMetricsF m(p.font());
    const bool right = elbow.x() >= on.x();
    const double w = m.horizontalAdvance(text);
    const QPointF end = elbow + QPointF(right ? 6 : -6, 0);
    p.drawLine(elbow, end);
    const QPointF at(right ? end.x() + 3 : end.x() - 3 - w, elbow.y() + m.ascent() / 2 - 1);
    p.fillRect(QRectF(at.x() - 2, at.y() - m.ascent(), w + 4, m.height()),
               QColor(255, 255, 255, 220));
    p.drawText(at, text);
}

void Frame(QPainter& p) {
    p.setPen(QPen(QColor(190, 190, 190), 1.0));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(0.5, 0.5, kWidth - 1, kHeight - 1));
}

// --- Lightweight junctions ----------------------------------------------------------------

// The double-stud separating wall standing on a floor: boards on both faces, a stud cavity
// with mineral wool on each side of the gap, a sole plate under each cavity.
constexpr double kStudBoard = 6, kStudCavity = 18, kStudGap = 14;
constexpr double kStudWallHalf = kStudGap / 2 + kStudCavity + kStudBoard;

void DoubleStudWall(QPainter& p, double centre, double top, double bottom) {
    const double board = kStudBoard, cavity = kStudCavity, gap = kStudGap;
    const double left = centre - gap / 2 - cavity - board;
    const QRectF boardL(left, top, board, bottom - top);
    const QRectF cavL(left + board, top, cavity, bottom - top - 10);
    const QRectF plateL(left + board, bottom - 10, cavity, 10);
    const QRectF cavR(centre + gap / 2, top, cavity, bottom - top - 10);
    const QRectF plateR(centre + gap / 2, bottom - 10, cavity, 10);
    const QRectF boardR(centre + gap / 2 + cavity, top, board, bottom - top);
    Board(p, boardL);
    Insulation(p, cavL, false);
    TimberSection(p, plateL);
    Insulation(p, cavR, false);
    TimberSection(p, plateR);
    Board(p, boardR);
    BreakAcrossY(p, top, left, centre + gap / 2 + cavity + board);
}

// A lightweight floor in section: the continuous layers (top first), the joists cut across
// with wool between them and the ceiling board below. Returns the y of the middle of the
// layer the flanking path runs in (`pathLayer`, an index into the layers).
struct TLayer {
    double Thickness;
    std::function<void(QPainter&, const QRectF&)> Draw;
};

double LightFloor(QPainter& p, double top, const std::vector<TLayer>& layers, int pathLayer) {
    const double left = 12, right = kWidth - 12;
    double y = top;
    double pathY = top;
    for (size_t i = 0; i < layers.size(); ++i) {
        const QRectF r(left, y, right - left, layers[i].Thickness);
        layers[i].Draw(p, r);
        if (static_cast<int>(i) == pathLayer) pathY = r.center().y();
        y += layers[i].Thickness;
    }
    const double joistDepth = 44, joistWidth = 12;
    Insulation(p, QRectF(left, y, right - left, joistDepth * 0.55), true);
    for (double x = 30; x < right - 10; x += 62)
        TimberSection(p, QRectF(x, y, joistWidth, joistDepth));
    const double ceiling = y + joistDepth;
    Board(p, QRectF(left, ceiling, right - left, 6));
    BreakAcrossX(p, left, top, ceiling + 6);
    BreakAcrossX(p, right, top, ceiling + 6);
    return pathY;
}

void Rooms(QPainter& p, const QRectF& source, const QRectF& receiving) {
    p.fillRect(source, kSourceRoom);
    p.fillRect(receiving, kReceivingRoom);
}

// Paths 0 to 2: two rooms side by side over a floor whose top layers run on under the
// separating wall.
void FloorJunction(QPainter& p, const std::vector<TLayer>& layers, int pathLayer,
                   const std::function<void(QPainter&, double top)>& labels) {
    double total = 0;
    for (const TLayer& l : layers) total += l.Thickness;
    const double floorTop = 208 - total;
    const double wallCentre = kWidth / 2.0;
    const double h = kStudWallHalf;
    Rooms(p, QRectF(12, 14, wallCentre - h - 12, floorTop - 14),
          QRectF(wallCentre + h, 14, kWidth - 12 - wallCentre - h, floorTop - 14));
    const double pathY = LightFloor(p, floorTop, layers, pathLayer);
    DoubleStudWall(p, wallCentre, 14, floorTop);
    Speaker(p, QPointF(70, 70));
    Ear(p, QPointF(kWidth - 70, 70), -1);
    Direct(p, QPointF(95, 70), QPointF(kWidth - 92, 70));
    Flanking(p, {QPointF(76, 90), QPointF(90, pathY), QPointF(kWidth - 90, pathY),
                 QPointF(kWidth - 76, 94)});
    labels(p, floorTop);
}

TLayer Ply(double t) {
    return {t, [](QPainter& p, const QRectF& r) { Plywood(p, r); }};
}

void Picture0(QPainter& p) {
    FloorJunction(p, {Ply(9)}, 0, [](QPainter& q, double top) {
        Leader(q, QPointF(150, top + 4.5), QPointF(150, top - 26), QStringLiteral("17 mm"));
    });
}

void Picture1(QPainter& p) {
    const TLayer topping{14, [](QPainter& q, const QRectF& r) { Topping(q, r, 11); }};
    FloorJunction(p, {topping, Ply(9)}, 0, [](QPainter& q, double top) {
        Leader(q, QPointF(150, top + 7), QPointF(150, top - 26), QStringLiteral("38 mm"));
    });
}

void Picture2(QPainter& p) {
    const TLayer particle1{7, [](QPainter& q, const QRectF& r) { ParticleBoard(q, r, 21); }};
    const TLayer particle2{7, [](QPainter& q, const QRectF& r) { ParticleBoard(q, r, 22); }};
    const TLayer wool{10, [](QPainter& q, const QRectF& r) { Insulation(q, r, true); }};
    FloorJunction(p, {particle1, particle2, wool, Ply(9)}, 1, [](QPainter& q, double top) {
        Leader(q, QPointF(150, top + 7), QPointF(150, top - 26), QStringLiteral("2 \u00d7 20 mm"));
        Leader(q, QPointF(300, top + 19), QPointF(300, top - 26), QStringLiteral("25 mm"));
    });
}

// Path 3, in plan: the separating wall meets a side wall whose lining runs on past it.
void Picture3(QPainter& p) {
    const double liningTop = 214, lining = 7, studs = 30, sheathing = 8;
    const double wallCentre = kWidth / 2.0;
    const double left = 12, right = kWidth - 12;
    const double h = kStudWallHalf;
    Rooms(p, QRectF(left, 14, wallCentre - h - left, liningTop - 14),
          QRectF(wallCentre + h, 14, right - wallCentre - h, liningTop - 14));
    // Side wall: lining on the rooms' side, studs cut across with wool, sheathing outside.
    const double studTop = liningTop + lining;
    Insulation(p, QRectF(left, studTop, right - left, studs), true);
    for (double x = 24; x < right - 10; x += 56) TimberSection(p, QRectF(x, studTop, 12, studs));
    Plywood(p, QRectF(left, studTop + studs, right - left, sheathing));
    Board(p, QRectF(left, liningTop, right - left, lining));
    BreakAcrossX(p, left, liningTop, studTop + studs + sheathing);
    BreakAcrossX(p, right, liningTop, studTop + studs + sheathing);
    // Separating wall in plan: studs cut across at intervals along each leaf.
    const double board = kStudBoard, cavity = kStudCavity, gap = kStudGap;
    const double wl = wallCentre - gap / 2 - cavity - board;
    const double wr = wallCentre + gap / 2 + cavity + board;
    Board(p, QRectF(wl, 14, board, liningTop - 14));
    Board(p, QRectF(wr - board, 14, board, liningTop - 14));
    for (const double cx : {wl + board, wallCentre + gap / 2}) {
        Insulation(p, QRectF(cx, 14, cavity, liningTop - 14), false);
        for (double y = 30; y < liningTop - 5; y += 58)
            TimberSection(p, QRectF(cx, std::min(y, liningTop - 12), cavity, 12));
    }
    BreakAcrossY(p, 14, wl, wr);
    Speaker(p, QPointF(70, 80));
    Ear(p, QPointF(kWidth - 70, 80), -1);
    Direct(p, QPointF(95, 80), QPointF(kWidth - 92, 80));
    Flanking(p, {QPointF(76, 100), QPointF(90, liningTop + lining / 2),
                 QPointF(kWidth - 90, liningTop + lining / 2), QPointF(kWidth - 76, 104)});
}

// Path 4, in a vertical section: a floor between two rooms meets a wall whose lining runs on
// from the upper room to the lower one.
void Picture4(QPainter& p) {
    const double top = 12, bottom = kHeight - 12;
    const double cladding = 8, studs = 32, lining = 7;
    const double wallLeft = 22;
    const double liningX = wallLeft + cladding + studs;
    const double floorTop = 126, deck = 9, joist = 44;
    const double ceiling = floorTop + deck + joist;
    const double right = kWidth - 12;
    Rooms(p, QRectF(liningX + lining, top, right - liningX - lining, floorTop - top),
          QRectF(liningX + lining, ceiling + 6, right - liningX - lining, bottom - ceiling - 6));
    // The wall: cladding outside, studs along their length with wool, lining inside.
    Plywood(p, QRectF(wallLeft, top, cladding, bottom - top));
    Insulation(p, QRectF(wallLeft + cladding, top, studs, bottom - top), false);
    // The floor's rim joist closes the wall's cavity at the floor.
    TimberSection(p, QRectF(wallLeft + cladding, floorTop, studs, deck + joist));
    Board(p, QRectF(liningX, top, lining, bottom - top));
    BreakAcrossY(p, top, wallLeft, liningX + lining);
    BreakAcrossY(p, bottom, wallLeft, liningX + lining);
    // The floor abuts the lining.
    const double fl = liningX + lining;
    Plywood(p, QRectF(fl, floorTop, right - fl, deck));
    Insulation(p, QRectF(fl, floorTop + deck, right - fl, joist * 0.55), true);
    for (double x = fl + 40; x < right - 10; x += 62)
        TimberSection(p, QRectF(x, floorTop + deck, 12, joist));
    Board(p, QRectF(fl, ceiling, right - fl, 6));
    BreakAcrossX(p, right, floorTop, ceiling + 6);
    Speaker(p, QPointF(214, 62), -1);
    Ear(p, QPointF(214, 238), -1);
    Direct(p, QPointF(214, 84), QPointF(214, 212));
    const double pathX = liningX + lining / 2;
    Flanking(p, {QPointF(190, 62), QPointF(pathX, 62), QPointF(pathX, 238), QPointF(196, 238)});
}

// --- Masonry junctions --------------------------------------------------------------------

constexpr double kMasonryScale = 0.2; // pixels per millimetre of element thickness

enum class Joint { Cross, Tee, Interlayers };

// A junction of concrete elements: the separating wall vertical in the middle, the flanking
// element across; source room upper left, receiving room upper right.
void MasonryJunction(QPainter& p, int millimetres, Joint joint, unsigned seed) {
    const double t = millimetres * kMasonryScale;
    // A T junction has nothing below its flanking element, which therefore sits lower.
    const double cx = kWidth / 2.0, cy = joint == Joint::Tee ? 214 : 176;
    const double left = 12, right = kWidth - 12, top = 14, bottom = kHeight - 14;
    const double gap = joint == Joint::Interlayers ? 6 : 0;
    Rooms(p, QRectF(left, top, cx - t / 2 - left, cy - t / 2 - top),
          QRectF(cx + t / 2, top, right - cx - t / 2, cy - t / 2 - top));
    const double wallBottom = joint == Joint::Tee ? cy - t / 2 : bottom;
    // One piece where the joint is rigid; the flanking element stops at the interlayers
    // otherwise.
    Concrete(p, QRectF(cx - t / 2, top, t, wallBottom - top), seed);
    Concrete(p, QRectF(left, cy - t / 2, cx - t / 2 - gap - left, t), seed + 1);
    Concrete(p, QRectF(cx + t / 2 + gap, cy - t / 2, right - cx - t / 2 - gap, t), seed + 2);
    if (joint != Joint::Interlayers) Concrete(p, QRectF(cx - t / 2, cy - t / 2, t, t), seed + 3);
    p.setPen(QPen(kOutline, 1.0));
    p.setBrush(Qt::NoBrush);
    QPainterPath outline;
    if (joint == Joint::Interlayers) {
        outline.addRect(QRectF(cx - t / 2, top, t, bottom - top));
        outline.addRect(QRectF(left, cy - t / 2, cx - t / 2 - gap - left, t));
        outline.addRect(QRectF(cx + t / 2 + gap, cy - t / 2, right - cx - t / 2 - gap, t));
        p.drawPath(outline);
        Interlayer(p, QRectF(cx - t / 2 - gap, cy - t / 2, gap, t));
        Interlayer(p, QRectF(cx + t / 2, cy - t / 2, gap, t));
    } else {
        QPolygonF shape;
        shape << QPointF(cx - t / 2, top) << QPointF(cx + t / 2, top)
              << QPointF(cx + t / 2, cy - t / 2) << QPointF(right, cy - t / 2)
              << QPointF(right, cy + t / 2);
        if (joint == Joint::Cross) {
            shape << QPointF(cx + t / 2, cy + t / 2) << QPointF(cx + t / 2, bottom)
                  << QPointF(cx - t / 2, bottom) << QPointF(cx - t / 2, cy + t / 2);
        }
        shape << QPointF(left, cy + t / 2) << QPointF(left, cy - t / 2)
              << QPointF(cx - t / 2, cy - t / 2);
        p.drawPolygon(shape);
    }
    BreakAcrossY(p, top, cx - t / 2, cx + t / 2);
    if (joint != Joint::Tee) BreakAcrossY(p, bottom, cx - t / 2, cx + t / 2);
    BreakAcrossX(p, left, cy - t / 2, cy + t / 2);
    BreakAcrossX(p, right, cy - t / 2, cy + t / 2);

    Speaker(p, QPointF(72, 78));
    Ear(p, QPointF(kWidth - 72, 78), -1);
    Direct(p, QPointF(97, 78), QPointF(kWidth - 94, 78));
    Flanking(
        p, {QPointF(78, 98), QPointF(92, cy), QPointF(kWidth - 92, cy), QPointF(kWidth - 78, 102)});

    const QString size = QStringLiteral("%1 mm").arg(millimetres);
    // Thickness of the separating wall, above the rooms' symbols.
    const double dy = 34;
    Dimension(p, QPointF(cx - t / 2, dy), QPointF(cx + t / 2, dy), size,
              QPointF(cx + t / 2 + 10, dy), Qt::AlignLeft | Qt::AlignVCenter);
    // Thickness of the flanking element, at its right end.
    const double dx = right - 40;
    Dimension(p, QPointF(dx, cy - t / 2), QPointF(dx, cy + t / 2), size,
              QPointF(dx, cy + t / 2 + 18), Qt::AlignHCenter);
}

void Picture(QPainter& p, int code) {
    switch (code) {
    case 0:
        Picture0(p);
        break;
    case 1:
        Picture1(p);
        break;
    case 2:
        Picture2(p);
        break;
    case 3:
        Picture3(p);
        break;
    case 4:
        Picture4(p);
        break;
    case 20:
        MasonryJunction(p, 100, Joint::Cross, 200);
        break;
    case 21:
        MasonryJunction(p, 150, Joint::Cross, 210);
        break;
    case 22:
        MasonryJunction(p, 200, Joint::Cross, 220);
        break;
    case 23:
        MasonryJunction(p, 150, Joint::Tee, 230);
        break;
    case 24:
        MasonryJunction(p, 150, Joint::Interlayers, 240);
        break;
    default:
        break;
    }
}

} // namespace

int main(int argc, char** argv) {
    // Fonts need a GUI application; no display is needed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QTextStream err(stderr);
    if (argc != 2) {
        err << "usage: sorvo-flankinggen OUTDIR\n";
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    if (!QDir().mkpath(out.path())) {
        err << "cannot make " << out.path() << "\n";
        return 1;
    }
    for (int code : {0, 1, 2, 3, 4, 20, 21, 22, 23, 24}) {
        QImage image(kWidth, kHeight, QImage::Format_ARGB32);
        image.fill(Qt::white);
        {
            QPainter p(&image);
            p.setRenderHint(QPainter::Antialiasing);
            p.setRenderHint(QPainter::TextAntialiasing);
            Picture(p, code);
            Frame(p);
        }
        const QString name = out.filePath(QStringLiteral("FLANKING%1.png").arg(code));
        if (!image.save(name, "PNG")) {
            err << "cannot write " << name << "\n";
            return 1;
        }
    }
    return 0;
}
