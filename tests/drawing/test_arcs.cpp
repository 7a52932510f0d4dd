// Arcs stroked together as one path paint what they paint one by one: a batt drawn at once
// looks as it always did.
#include "drawing_fixtures.h"
#include "drawpartition.h"

#include <QImage>
#include <QPainter>

#include <functional>

#include <gtest/gtest.h>

using namespace sorvo;
using namespace sorvo::testing;

namespace {

QImage Paint(const std::function<void(TPainterCanvas&)>& draw, double scale) {
    GuiApp();
    QImage image(240, 160, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.scale(scale, scale);
    TPainterCanvas canvas(painter);
    draw(canvas);
    return image;
}

} // namespace

TEST(Arcs, OnePathPaintsWhatEachArcPaints) {
    // Loops as a batt draws them, with angles that are not whole sixteenths, touching and
    // overlapping, a thin ellipse, and an empty one that draws nothing.
    std::vector<TArcSegment> arcs;
    for (int i = 0; i < 12; ++i) {
        arcs.push_back({QRect(10 + 14 * i, 20, 10, 12), 90.03, 180.01});
        arcs.push_back({QRect(17 + 14 * i, 26, 10, 12), 89.97, -179.99});
    }
    arcs.push_back({QRect(20, 80, 150, 3), 10, 300});
    arcs.push_back({QRect(20, 100, 0, 30), 0, 360});
    const TPen pen{Rgb(255, 0, 255), 2};
    for (double scale : {1.0, 0.63}) {
        const QImage each = Paint(
            [&](TPainterCanvas& c) {
                for (const TArcSegment& a : arcs) c.Arc(a.Bounds, a.StartDeg, a.SpanDeg, pen);
            },
            scale);
        const QImage once = Paint([&](TPainterCanvas& c) { c.Arcs(arcs, pen); }, scale);
        EXPECT_EQ(each, once) << scale;
        EXPECT_NE(each, Paint([](TPainterCanvas&) {}, scale)) << "something was drawn";
    }
}
