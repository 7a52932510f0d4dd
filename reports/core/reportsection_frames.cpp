// The section's frame elements: studs, rails, clips, ties and girts across a wall cavity;
// joists, rails, clips, girts and the suspended grid in a horizontal cavity.
#include "doublepanel.h"
#include "reportsection.h"

namespace sorvo {

namespace {

// The width goes to the pen as given, in page units; a caller that wants it to scale with the
// model converts it first, as the strips do with KX(4).
void Width(TReportCanvas& c, int width) {
    c.Pen.Width = width;
}

} // namespace

void TReportSection::DrawTimberStud(int x, int y, int w) {
    c_.Brush = {kSectionCream, TBrushStyle::Solid};
    Rect(x, y, x + w, y + 50);
    Line(x, y, x + w, y + 50);
    Line(x, y + 50, x + w, y);
}

// One open stroke: a 12 mm lip, a flange, the web at y + 35, then the mirror of these. The lips
// would cross for w under 24. The pen is left at width 1, not at the width it had before.
void TReportSection::DrawSteelStud(int x, int y, int w, int penWidth) {
    Width(c_, penWidth);
    Chain({{x + 12., double(y)},
           {double(x), double(y)},
           {double(x), y + 35.},
           {double(x + w), y + 35.},
           {double(x + w), double(y)},
           {x + w - 12., double(y)}});
    Width(c_, 1);
}

// Works in page units from one rounded corner, so that the curve's points are fractions of the
// same rounded width and stay in step with each other.
void TReportSection::DrawFoldedWebStud(int x, int y, int w) {
    const int X0 = PX(x);
    const int Y0 = PY(y);
    const int Wp = KX(w);
    // Flange length is half the stud's width, capped at 50 mm; with equal scales the cap takes
    // hold above w = 100.
    const int r = std::min(PageRound(x_.ScaleY * w / 2.0), KY(50));
    const int l = KX(7);
    // The division is done in whole numbers before scaling: w = 90 gives 450 / 14 = 32, and KX(32)
    // = 53 page units.
    const int m = KX(5 * w / 14);
    // What is left between the two flat ends, less one unit so the outline ends inside the width:
    // for w = 90, 150 - 106 - 1 = 43, and the far edge falls at X0 + 149.
    const int F = Wp - 2 * m - 1;
    c_.Brush = {kPageBlack, TBrushStyle::Solid};
    Width(c_, 2);
    c_.Polyline({{X0 + l, Y0 + r},
                 {X0 + 1, Y0 + r},
                 {X0 + 1, Y0},
                 {X0 + m, Y0},
                 {X0 + m + 2 * F / 10, Y0 + r / 4},
                 {X0 + m + 4 * F / 10, Y0 + r / 3},
                 {X0 + m + 6 * F / 10, Y0 + r / 3},
                 {X0 + m + 8 * F / 10, Y0 + r / 4},
                 {X0 + m + F, Y0},
                 {X0 + 2 * m + F, Y0},
                 {X0 + 2 * m + F, Y0 + r},
                 {X0 + 2 * m + F - l, Y0 + r}});
    Width(c_, 1);
    c_.Brush = {kPageWhite, TBrushStyle::Solid};
}

// A single stroke draws the branching shape by running back over itself: from y + 50 up to y + 25
// on the near flange, and from x + 35 back to x + 25 on the inner one. Dropping a repeated point
// would slant or lose a branch.
void TReportSection::DrawCHStud(int x, int y, int w) {
    Width(c_, 3);
    Chain({{double(x), double(y)},
           {double(x), y + 50.},
           {double(x), y + 25.},
           {x + 25., y + 25.},
           {x + 25., double(y)},
           {x + 35., double(y)},
           {x + 25., double(y)},
           {x + 25., y + 50.},
           {double(x + w), y + 50.},
           {double(x + w), double(y)},
           {x + w - 10., double(y)}});
    Width(c_, 1);
}

// The web crosses the cavity at y + 60, and the lips run 10 mm beyond each flange, so the girt
// takes the rows from y - 10 to y + 130.
void TReportSection::DrawZGirtV(int x, int y, int w) {
    Width(c_, 3);
    Chain({{x + 17., y - 10.},
           {double(x), double(y)},
           {double(x), y + 60.},
           {double(x + w), y + 60.},
           {double(x + w), y + 120.},
           {x + w - 17., y + 130.}});
    Width(c_, 1);
}

// The rail is placed from the far face, x + w, and stays between 9 and 1 mm short of it; the near
// side does not matter to it.
void TReportSection::DrawResilientRail(int x, int y, int w) {
    const double a = x + w;
    Width(c_, 2);
    Chain({{a - 9, y + 45.}, {a - 9, y + 33.}, {a - 1, y + 24.}, {a - 1, y + 5.}, {a - 7, y - 4.}});
    Width(c_, 1);
}

void TReportSection::DrawTimberWithRail(int x, int y, int w) {
    c_.Brush = {kSectionCream, TBrushStyle::Solid};
    // The stud gives up 10 mm at the far side for the rail. With w = 100 it ends at x + 90 and the
    // rail begins at x + 91.
    Rect(x, y, x + w - 10, y + 50);
    Line(x, y, x + w - 10, y + 50);
    Line(x, y + 50, x + w - 10, y);
    DrawResilientRail(x, y, w);
}

void TReportSection::DrawSteelWithRail(int x, int y, int w) {
    // Moving the 35 mm channel down by 7 centres it, to within half a millimetre, on the 50 mm
    // height of a timber stud, which the rail is also drawn for.
    DrawSteelStud(x, y + 7, w - 12, 2);
    DrawResilientRail(x, y, w);
}

// Draws just the clip, in the last 35 mm of the cavity; the timber and steel variants draw a stud
// shortened by that much first.
void TReportSection::DrawRubberClip(int x, int y, int w) {
    const int X0 = PX(x);
    const int Y0 = PY(y);
    const int Wp = KX(w);
    const int yc = Y0 + KY(50) / 2;
    // The black block runs from o to o + KX(10), which is C, so the grey bracket starts exactly on
    // its edge.
    const int o = X0 + Wp - KX(35);
    const int C = X0 + Wp + KX(10) - KX(35);
    Width(c_, 1);
    c_.Brush = {kPageBlack, TBrushStyle::Solid};
    c_.Polygon(
        {{o, yc + KY(18)}, {o + KX(10), yc + KY(18)}, {o + KX(10), yc - KY(18)}, {o, yc - KY(18)}});
    const int k5 = KX(5);
    c_.Brush = {kSectionGrey, TBrushStyle::Solid};
    c_.Polygon({{C, yc + KY(40)},
                {C + 3 * k5, yc + KY(40)},
                {C + k5, yc + KY(40) - 2 * k5},
                {C + k5, yc - KY(40) + 2 * k5},
                {C + 3 * k5, yc - KY(40)},
                {C, yc - KY(40)}});
    Width(c_, 1);
    // The channel ends just inside the far face: KX(10) + KX(7) + KX(17) = 17 + 12 + 28 = 57 units
    // from o, against KX(35) = 58.
    const int Q = C + KX(7);
    c_.Polyline({{Q, yc - KY(35)},
                 {Q, yc - KY(22)},
                 {Q + KX(17), yc - KY(17)},
                 {Q + KX(17), yc + KY(17)},
                 {Q, yc + KY(22)},
                 {Q, yc + KY(35)}});
    Width(c_, 1);
    c_.Brush = {kPageWhite, TBrushStyle::Solid};
}

void TReportSection::DrawRubberClipTimber(int x, int y, int w) {
    DrawTimberStud(x, y, w - 35);
    DrawRubberClip(x, y, w);
}

void TReportSection::DrawRubberClipSteel(int x, int y, int w) {
    DrawSteelStud(x, y + 7, w - 35, 2);
    DrawRubberClip(x, y, w);
}

void TReportSection::DrawPointConnection(int x, int y, int w) {
    c_.Pen.Colour = kSectionGrey;
    Width(c_, 3);
    Line(x, y + 60, x + w, y + 60);
    c_.Pen.Colour = kPageBlack;
    Width(c_, 1);
}

// Each end is a closed loop reaching 24 mm outside the cavity, so the tie overlaps whatever lies
// on both sides. The second chain starts at the first one's knot and carries the wire across.
void TReportSection::DrawButterflyTie(int x, int y, int w) {
    c_.Pen.Colour = kSectionGrey;
    Width(c_, 3);
    const double X = x;
    const double Y = y;
    Chain({{X, Y + 60},
           {X - 18, Y + 72},
           {X - 24, Y + 72},
           {X - 24, Y + 48},
           {X - 18, Y + 48},
           {X, Y + 60}});
    const double R = x + w;
    Chain({{X, Y + 60},
           {R, Y + 60},
           {R + 18, Y + 72},
           {R + 24, Y + 72},
           {R + 24, Y + 48},
           {R + 18, Y + 48},
           {R, Y + 60}});
    c_.Pen.Colour = kPageBlack;
    Width(c_, 1);
}

// The channel is drawn 5 mm in from each face to leave room for the yellow strips.
void TReportSection::DrawSteelStudStrips(int x, int y, int w) {
    Width(c_, 2);
    Chain({{x + 16., double(y)},
           {x + 5., double(y)},
           {x + 5., y + 35.},
           {x + w - 5., y + 35.},
           {x + w - 5., double(y)},
           {x + w - 16., double(y)}});
    c_.Pen.Colour = kSectionYellow;
    // The pen's width is the strip's thickness: 4 mm centred 2 mm from the face fills the first 4
    // of the 5 mm left free.
    Width(c_, KX(4));
    Line(x + 2, y - 2, x + 2, y + 37);
    Line(x + w - 2, y - 2, x + w - 2, y + 37);
    c_.Pen.Colour = kPageBlack;
    Width(c_, 1);
}

void TReportSection::DrawMembraneTriangle(int type, int x, int y) {
    const TDoublePanelRecord& wall = in_.DoublePanels[0];
    // Nothing is drawn unless a lining of the first double panel is a membrane, whichever side
    // this triangle is for.
    if (wall.LiningKind1 != kMembraneLiningKind && wall.LiningKind2 != kMembraneLiningKind) return;
    if (type != 2 && type != 3) return;
    const int tipX = type == 2 ? x + 3 : x - 3;
    c_.Brush = {kPageWhite, TBrushStyle::Solid};
    c_.Pen.Colour = kSectionGrey;
    Width(c_, 1);
    // The half height is rounded once and taken both ways from the same centre, which keeps the
    // triangle symmetric on the page.
    c_.Polygon(
        {{PX(tipX), PY(y + 50)}, {PX(x), PY(y + 50) - KY(14)}, {PX(x), PY(y + 50) + KY(14)}});
    c_.Pen.Colour = kPageBlack;
    Width(c_, 1);
}

void TReportSection::DrawJoistH(int x, int y, int D, int W) {
    c_.Brush = {kSectionCream, TBrushStyle::Solid};
    Rect(x, y, x + W, y + D);
    Line(x, y, x + W, y + D);
    Line(x + W, y, x, y + D);
}

void TReportSection::DrawRailH(int x, int y, int D) {
    Width(c_, 2);
    Chain({{double(x), double(y + D)}, {x + 15., double(y + D)}, {x + 25., y + D + 8.}});
    Chain({{x + 40., y + D + 8.}, {x + 45., y + D + 4.}});
}

// Takes W before D, the reverse of DrawJoistH. Both parts get D - 8 because the rail hangs 8 mm
// below the depth it is given: with D = 200 the joist ends at 192 and the rail at 200.
void TReportSection::DrawJoistWithRailH(int x, int y, int W, int D) {
    DrawJoistH(x, y, D - 8, W);
    DrawRailH(x, y, D - 8);
}

void TReportSection::DrawSuspendedGridH(int x, int y, int D, int W) {
    // W / 2 is a whole-number division, so an odd width puts the hanger half a millimetre left of
    // centre: 45 gives 22.
    const double c = x + W / 2;
    Width(c_, 3);
    Line(c, y, c, y + D - 8);
    Width(c_, 2);
    Chain({{c - 30, y + D - 8.},
           {c - 15, y + D - 8.},
           {c - 10, double(y + D)},
           {c + 15, double(y + D)},
           {c + 20, y + D - 8.},
           {c + 30, y + D - 8.}});
    Width(c_, 1);
}

void TReportSection::DrawGridChannelH(int x, int y, int D) {
    c_.Brush = {kSectionLightGrey, TBrushStyle::Solid};
    c_.Pen.Colour = kPageBlack;
    Width(c_, 1);
    // The channel runs the element's full drawn length, 450 mm at a depth unit of 300, and is 18
    // mm deep, ending 9 mm above the cavity's bottom.
    Rect(x, y + D - 27, x + 1.5 * x_.PageDepthUnit, y + D - 9);
}

void TReportSection::DrawZGirtH(int x, int y, int D) {
    Width(c_, 2);
    Chain({{x - 8., y + 5.},
           {double(x), double(y)},
           {x + 30., double(y)},
           {x + 30., double(y + D)},
           {x + 60., double(y + D)},
           {x + 65., y + D - 8.}});
    Width(c_, 1);
}

// D is the cavity's depth and places the clip; Dj is the joist's own depth. The clip's top stays
// 17 mm above the cavity's bottom whatever Dj is.
void TReportSection::DrawRubberClipJoistH(int x, int y, int D, int W, int Dj) {
    DrawJoistH(x, y, Dj, W);
    c_.Brush = {kPageBlack, TBrushStyle::Solid};
    Width(c_, 1);
    const int X0 = PX(x);
    const int Y0 = PY(y);
    const int Wp = KX(W);
    const int P = KY(D);
    const int xc = X0 + Wp / 2;
    const int yb = Y0 + P + KY(5) - KY(17);
    c_.Polygon({{xc + KX(9), Y0 + P - KY(17)},
                {xc + KX(9), yb},
                {xc - KX(9), yb},
                {xc - KX(9), Y0 + P - KY(17)}});
    const int k3 = KX(3);
    c_.Brush = {kSectionGrey, TBrushStyle::Solid};
    c_.Polygon({{xc + KX(20), yb},
                {xc + KX(20), yb + 3 * k3},
                {xc + KX(20) - 2 * k3, yb + k3},
                {xc - KX(20) + 2 * k3, yb + k3},
                {xc - KX(20), yb + 3 * k3},
                {xc - KX(20), yb}});
    Width(c_, 1);
    // The 3 is in page units, not millimetres. At half scale in depth the channel's bottom meets
    // the cavity's: KY(5) - KY(17) + KY(12) = 4 - 14 + 10 = 0.
    c_.Polyline({{xc - KX(17), yb + 3},
                 {xc - KX(11), yb + 3},
                 {xc - KX(9), yb + KY(12)},
                 {xc + KX(9), yb + KY(12)},
                 {xc + KX(11), yb + 3},
                 {xc + KX(17), yb + 3}});
    Width(c_, 1);
    c_.Brush = {kPageWhite, TBrushStyle::Solid};
}

} // namespace sorvo
