/*
 * Draws a wall, glazing, floor, ceiling or roof in section on an abstract canvas and records where
 * the layers and studs landed. DrawSection picks the layout, sets the clip and hands one shared
 * context to a layout routine, which walks a position through the thickness: a lining is drawn at
 * the position and gives back the position after it, and the results are stored as layer bounds.
 * Vertical sections run across in x at 1000 pixels per metre, horizontal ones in y at 500.
 * Absorbers, frames, dimension lines and leak marks are placed from those positions, so they come
 * after the linings they refer to. LayoutSection runs the same code on a canvas without output to
 * get the state alone.
 */
#include "section.h"

#include "drawinggeometry.h"
#include "numeric.h"
#include "numtext.h"
#include "panelrecord.h"
#include "porous.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

namespace sorvo {

THatch HatchOfTexture(std::int32_t texture) {
    switch (texture) {
    case 2:
        return THatch::Horizontal;
    case 3:
        return THatch::Vertical;
    case 4:
        return THatch::ForwardDiagonal;
    case 5:
        return THatch::BackwardDiagonal;
    case 6:
        return THatch::Cross;
    case 7:
        return THatch::DiagonalCross;
    default: // 0 solid, 1 clear, and codes the brushes do not have
        return THatch::None;
    }
}

namespace {

constexpr TColour kBlack = Rgb(0, 0, 0);
constexpr TColour kWhite = Rgb(255, 255, 255);
constexpr TColour kSilver = Rgb(192, 192, 192);
constexpr TColour kTimber = Rgb(255, 240, 183);
constexpr TColour kMetal = Rgb(128, 128, 128);
constexpr TColour kRainColour = Rgb(0, 255, 255);
constexpr TColour kArrowColour = Rgb(0, 0, 255);
constexpr TColour kGridBar = Rgb(238, 238, 238);

// The frame loops draw these counts whatever the spacing and the length of the element. Glyphs
// that run past the end are cut by the clip set in DrawSection, so a close spacing needs counts
// high enough to reach that edge.
constexpr int kStudCount = 13;
constexpr int kJoistCount = 21;
// Caps the sheet count taken from the input, which bounds the drawing loops in DrawLining and the
// products of count and thickness used for the drawing size.
constexpr int kMaxSheets = 1000;
// Positions stay far inside the integer range whatever the input holds.
constexpr double kReach = 1e6;

// A value rounded and held within the drawing's reach; one that is not finite is 0.
int RoundReach(double v) {
    // The test has to come first, because converting NaN or infinity to int is undefined. An
    // infinite thickness therefore has size 0, while 5000 m at 1000 pixels per metre is held at
    // 1000000.
    return std::isfinite(v) ? RoundWithin(v, kReach) : 0;
}
// Metres times scale, rounded; a value beyond the drawing's reach is held at it.
int Px(double metres, double scale) {
    return RoundReach(metres * scale);
}
int Mm(double metres) {
    return Px(metres, 1000.0);
}

// One orientation of the section; "across" runs through the thickness.
struct Axis {
    // Layer code is written once in across and along terms, and this flag swaps them into x and y.
    // Rect(100, 13, 50, 400) becomes x 100, y 50, 13 wide and 400 high when vertical, and x 50, y
    // 100, 400 wide and 13 high when horizontal.
    bool Vertical = true;
    // Borrowed from the drawing input, not owned. It must be set before AlongStart or AlongLength
    // is called, since both dereference it without a test.
    const TSectionMetrics* M = nullptr;
    QPoint Pt(int across, int along) const {
        return Vertical ? QPoint(across, along) : QPoint(along, across);
    }
    QRect Rect(int across, int acrossWidth, int along, int alongLength) const {
        return Vertical ? QRect(across, along, acrossWidth, alongLength)
                        : QRect(along, across, alongLength, acrossWidth);
    }
    int AlongStart() const { return Vertical ? M->WallTop : M->SlabLeft; }
    int AlongLength() const {
        return Vertical ? M->WallBottom - M->WallTop : M->SlabRight - M->SlabLeft;
    }
    // Pixels per metre across the section.
    double Scale() const { return Vertical ? 1000.0 : 500.0; }
};

// One sheet thickness: 1 to 600 mm, at the section's scale.
int SheetPx(double metres, const Axis& ax) {
    // The lower limit is one pixel in either orientation, so a counted sheet stays visible and
    // moves the position on even when its thickness is zero or rounds to zero. A 16 mm sheet is 16
    // pixels in a vertical section and 8 in a horizontal one.
    return ax.Vertical ? std::clamp(Px(metres, 1000.0), 1, 600)
                       : std::clamp(Px(metres, 500.0), 1, 300);
}

// Shared by the drawing helpers during one DrawSection call. The canvas and the input are
// references that must outlive it; the state is its own copy, filled in step by step and returned
// at the end.
struct Ctx {
    TSectionCanvas& C;
    const TDrawingInput& In;
    TDrawingState St;
};

// The order matters: the fill goes down first, the hatch over it and the frame last, so neither
// covers the outline. A width of zero or less draws nothing, which lets callers pass an absent
// layer without a test of their own.
void Strip(Ctx& x, const Axis& ax, int pos, int width, TColour fill, std::int32_t texture,
           TColour outline) {
    if (width <= 0) return;
    const QRect r = ax.Rect(pos, width, ax.AlongStart(), ax.AlongLength());
    x.C.FillRect(r, fill);
    const THatch hatch = HatchOfTexture(texture);
    if (hatch != THatch::None) x.C.HatchRect(r, hatch, kSilver);
    x.C.FrameRect(r, TPen{outline});
}

// A trapezoidal sheet: 20 periods along the element, ribs towards the source side (panel 1's
// first lining) or the receiving side. Occupies rib height plus sheet thickness.
int DrawTrapezoidal(Ctx& x, const Axis& ax, const TLayerRecord& L, int pos, bool sourceSide) {
    const double sc = ax.Scale();
    // The period is capped so that the whole sheet stays within the clip's far limits: 20 periods
    // of 100000 pixels reach 2000000, below the 4000000 used in DrawSection.
    const int P = std::min(Px(L.Profile.RibL, sc), 100000);
    const int H = std::max(0, Px(L.Profile.RibH, sc));
    const int W = std::max(0, Px(L.Profile.RibW, sc));
    const int V = std::max(0, Px(L.Profile.RibV, sc));
    const int t = SheetPx(L.thickness, ax);
    const int extent = H + t;
    if (P < 2) { // no period to draw: a plain strip of the same depth
        Strip(x, ax, pos, extent, L.colour, L.Texture, kBlack);
        return pos + extent;
    }
    // What the two flats leave of a period is shared by its two slopes. With P = 200, V = 100 and
    // W = 60 the web is 20: the base runs from 0 to 100, the crest from 120 to 180, and the sheet
    // is back at the base at 200. Flats that fill the period or more give upright webs.
    const int web = std::max(0, (P - W - V) / 2);
    // Only the side the ribs point to changes here. Either way the sheet lies between pos and pos
    // + H + t, so the position returned does not depend on sourceSide.
    const int base = sourceSide ? pos + H : pos;
    const int crest = sourceSide ? pos : pos + H;
    const int a0 = ax.AlongStart();
    constexpr int periods = 20;
    std::vector<QPoint> pts;
    // The outline is one closed polygon: out along one face, then back along the same shape
    // shifted by t. That is four points per period each way and two at the turn, 20 * 8 + 2 = 162.
    // The return loop has to run backwards through the periods and their corners, or the outline
    // would cross itself.
    pts.reserve(periods * 8 + 2);
    for (int f = 0; f < periods; ++f) {
        const int a = a0 + f * P;
        pts.push_back(ax.Pt(base, a));
        pts.push_back(ax.Pt(base, a + V));
        pts.push_back(ax.Pt(crest, a + V + web));
        pts.push_back(ax.Pt(crest, a + V + web + W));
    }
    pts.push_back(ax.Pt(base, a0 + periods * P));
    pts.push_back(ax.Pt(base + t, a0 + periods * P));
    for (int f = periods - 1; f >= 0; --f) {
        const int a = a0 + f * P;
        pts.push_back(ax.Pt(crest + t, a + V + web + W));
        pts.push_back(ax.Pt(crest + t, a + V + web));
        pts.push_back(ax.Pt(base + t, a + V));
        pts.push_back(ax.Pt(base + t, a));
    }
    // A sheet too thin to show its fill shows its colour in the outline.
    x.C.Polygon(pts, L.colour, t < 3 ? TPen{L.colour, 2} : TPen{kBlack});
    return pos + extent;
}

// A corrugated sheet: 31 periods of half-ellipse arcs drawn with a pen as wide as the sheet,
// outlined by black arcs at half the thickness either side. Occupies twice the amplitude plus
// the sheet thickness.
int DrawCorrugated(Ctx& x, const Axis& ax, const TLayerRecord& L, int pos) {
    const double sc = ax.Scale();
    // RibH is the full height of the wave, so half the scale gives the amplitude directly. In a
    // vertical section a height of 0.05 m gives A = 25, and the sheet takes 50 pixels plus its
    // thickness.
    const int A = std::max(0, Px(L.Profile.RibH, sc / 2.0)); // amplitude
    const int P = std::min(Px(L.Profile.RibL, sc), 100000);
    const int t = SheetPx(L.thickness, ax);
    const int extent = 2 * A + t;
    if (A < 1 || P < 2) {
        Strip(x, ax, pos, extent, L.colour, L.Texture, kBlack);
        return pos + extent;
    }
    // The centre line sits so that the thick stroke just fills the extent. With pos = 100, A = 25
    // and t = 6 the centre is 128; the stroke reaches from 128 - 25 - 3 = 100 to 128 + 25 + 3 =
    // 156, which is pos + extent.
    const int centre = pos + A + t / 2;
    // The second arc of a period takes P - half, so an odd period loses no pixel: 77 splits into
    // 38 and 39, and the wave keeps in step with f * P.
    const int half = P / 2;
    const int a0 = ax.AlongStart();
    // One period is two half-ellipses that start from the same angle with spans of opposite sign,
    // so they bulge to opposite sides and join into a wave. The width argument of the pen decides
    // whether a call paints the body of the sheet or one of its edges.
    auto wave = [&](int c, const TPen& pen) {
        for (int f = 0; f < 31; ++f) {
            const int a = a0 + f * P;
            if (ax.Vertical) {
                x.C.Arc(QRect(c - A, a, 2 * A, half), 90, 180, pen);
                x.C.Arc(QRect(c - A, a + half, 2 * A, P - half), 90, -180, pen);
            } else {
                x.C.Arc(QRect(a, c - A, half, 2 * A), 180, -180, pen);
                x.C.Arc(QRect(a + half, c - A, P - half, 2 * A), 180, 180, pen);
            }
        }
    };
    if (t < 3) { // too thin for an outline: the sheet in its colour
        wave(centre, TPen{L.colour, 2});
        return pos + extent;
    }
    // The wide coloured stroke must come first; the black edges are then drawn over its two
    // borders.
    wave(centre, TPen{L.colour, t});
    wave(centre - t / 2, TPen{kBlack});
    wave(centre + t / 2, TPen{kBlack});
    return pos + extent;
}

// One lining from `pos` across the section; returns the position after it. A profiled sheet
// is drawn once as its profile; other linings sheet by sheet, a sandwich as its two skins and
// core.
int DrawLining(Ctx& x, const Axis& ax, const TLayerRecord& L, int pos, bool sourceSide = false) {
    // A count of zero or less leaves the position where it was, so the bounds on both sides of an
    // absent lining are equal and it has no width in the state.
    const int sheets = std::min(L.NumberOfLinings, kMaxSheets);
    if (sheets <= 0) return pos;
    switch (L.Kind()) {
    case MatType::Trapezoidal:
        return DrawTrapezoidal(x, ax, L, pos, sourceSide);
    case MatType::Corrugated:
        return DrawCorrugated(x, ax, L, pos);
    case MatType::ElasticCore:
    case MatType::InElasticCore: {
        const int s1 = SheetPx(L.Core.SkinT1, ax);
        const int core = SheetPx(L.Core.T, ax);
        const int s2 = SheetPx(L.Core.SkinT2, ax);
        // The parts are sized one by one and then added, so the one-pixel minimum applies to each
        // of them. Skins of 0.6 mm around a 50 mm core give 1 + 50 + 1 = 52 pixels in a vertical
        // section.
        const int sheet = s1 + core + s2;
        for (int i = 0; i < sheets; ++i) {
            x.C.FillRect(ax.Rect(pos, s1, ax.AlongStart(), ax.AlongLength()), L.colour);
            // The core is outlined in its own colour, so no black line shows between it and the
            // skins. The black frame around the complete sheet follows last.
            Strip(x, ax, pos + s1, core, L.Core.colour, L.Core.Texture, L.Core.colour);
            x.C.FillRect(ax.Rect(pos + s1 + core, s2, ax.AlongStart(), ax.AlongLength()),
                         L.Core.SkinT2Colour);
            x.C.FrameRect(ax.Rect(pos, sheet, ax.AlongStart(), ax.AlongLength()), TPen{kBlack});
            pos += sheet;
        }
        return pos;
    }
    default: {
        const int w = SheetPx(L.thickness, ax);
        for (int i = 0; i < sheets; ++i) {
            Strip(x, ax, pos, w, L.colour, L.Texture, kBlack);
            pos += w;
        }
        return pos;
    }
    }
}

// Across-size of a batt of plan p: a loop (6 units) and the offset of the facing loop.
int BattDepth(const TBattPlan& p) {
    // Must agree with the loop width f and the offset e in DrawBattV, and with the matching
    // heights in DrawBattH, because the cavity absorbers are positioned by it. Unit 6 gives 36 +
    // 25 = 61. Multiplying before dividing keeps the integer result from losing the fraction
    // early.
    return 6 * p.Unit + 150 * p.Unit / 36;
}

// Absorber batt across a wall cavity or on a wall's face: loop pairs down from y, the left
// edge at `left`.
void DrawBattV(Ctx& x, int left, int y, int mm, TColour colour) {
    const TBattPlan plan = BattPlan(mm, true);
    const int d = plan.Unit;
    // The proportions all follow from the unit. For d = 6 a loop is 36 across and 30 along, the
    // pairs repeat every 42 pixels, and the facing loop is shifted 25 across and 21 along.
    const int f = 6 * d, g = 5 * d, e = 150 * d / 36, p = 7 * d, t = p / 2;
    std::vector<TArcSegment> arcs;
    // The count is raised to zero before the cast, since a negative value would turn into a huge
    // unsigned size. The arcs are gathered and sent to the canvas in a single call.
    arcs.reserve(2 * static_cast<size_t>(std::max(plan.Loops, 0)));
    for (int i = 0; i < plan.Loops; ++i) {
        const int yi = y + p * i;
        // A loop open towards +x, then one open towards -x half a step lower.
        const QRect r1(left, yi, f, g);
        const TArcAngles a1 = ArcAngles(r1, QPoint(left + f, yi), QPoint(left + f, yi + g));
        arcs.push_back({r1, a1.StartDeg, a1.SpanDeg});
        const QRect r2(left + e, yi + t, f, g);
        const TArcAngles a2 = ArcAngles(r2, QPoint(left + e, yi + t + f), QPoint(left + e, yi + t));
        arcs.push_back({r2, a2.StartDeg, a2.SpanDeg});
    }
    x.C.Arcs(arcs, TPen{colour, 2});
}

// Absorber batt in a horizontal cavity or under a horizontal element: loop pairs along x from
// `left`, the top edge at `top`.
void DrawBattH(Ctx& x, int left, int top, int mm, TColour colour) {
    const TBattPlan plan = BattPlan(mm, false);
    const int d = plan.Unit;
    // The same proportions as DrawBattV with the axes exchanged: for d = 6 the loops are 30 long
    // and 36 deep, the pairs repeat every 42 pixels along x, and the second loop lies 21 further
    // on and 25 lower.
    const int e = 150 * d / 36, p = 7 * d, t = p / 2;
    std::vector<TArcSegment> arcs;
    arcs.reserve(2 * static_cast<size_t>(std::max(plan.Loops, 0)));
    for (int i = 0; i < plan.Loops; ++i) {
        const int xi = left + p * i;
        // An arch open downwards, then a cup open upwards half a step on.
        const QRect r1(xi, top, 5 * d, 6 * d);
        const TArcAngles a1 =
            ArcAngles(r1, QPoint(xi + 5 * d, top + 6 * d), QPoint(xi, top + 6 * d));
        arcs.push_back({r1, a1.StartDeg, a1.SpanDeg});
        const QRect r2(xi + t, top + e, 5 * d, 6 * d);
        const TArcAngles a2 =
            ArcAngles(r2, QPoint(xi + t, top + e), QPoint(xi + t + 5 * d, top + e));
        arcs.push_back({r2, a2.StartDeg, a2.SpanDeg});
    }
    x.C.Arcs(arcs, TPen{colour, 2});
}

// --- Frame glyphs of wall cavities (x: cavity start, y: stud position, d: drawn depth) ---

void Timber(Ctx& x, const QRect& r) {
    // This test is what lets the frame code pass widths such as d - 50 or (d - 25) / 2 unchecked:
    // in a shallow cavity they fall to zero or below and the member is left out.
    if (r.width() <= 0 || r.height() <= 0) return;
    x.C.FillRect(r, kTimber);
    x.C.FrameRect(r, TPen{kBlack});
    x.C.Line(r.topLeft(), r.bottomRight(), TPen{kBlack});
    x.C.Line(r.topRight(), r.bottomLeft(), TPen{kBlack});
}

void SteelC(Ctx& x, int cx, int y, int depth) {
    // Callers subtract clips, rails and gaps from the cavity depth, so the result may be negative.
    // Held at zero, the two flanges fall on one line instead of changing places.
    depth = std::max(0, depth);
    x.C.Polyline({{cx + 12, y},
                  {cx, y},
                  {cx, y + 50},
                  {cx + depth, y + 50},
                  {cx + depth, y},
                  {cx + depth - 12, y}},
                 TPen{kMetal, 2});
}

void ResilientRail(Ctx& x, int cx, int y, int d) {
    // Placed from the far side of the cavity, cx + d, and using its last 9 pixels. The studs that
    // go with it stop 10 or 12 pixels short of that side to make room.
    x.C.Polyline({{cx + d - 9, y + 45},
                  {cx + d - 9, y + 33},
                  {cx + d - 1, y + 24},
                  {cx + d - 1, y + 5},
                  {cx + d - 7, y - 4}},
                 TPen{kMetal, 2});
}

// Rubber isolation clip at the far end of a stud: the pad held by the clip, and the channel
// the far lining is fixed to.
void WallClip(Ctx& x, int far, int y) {
    // The clip assembly takes the last 35 pixels before the far lining, the same 35 by which the
    // studs of codes 10 and 11 are shortened. In a cavity 125 pixels deep the stud is 90 deep and
    // the pad starts at its end.
    x.C.FillRect(QRect(far - 35, y + 7, 10, 36), kBlack);
    const TPen grey{kMetal, 1};
    x.C.Polyline({{far - 35, y + 3}, {far - 20, y + 3}, {far - 20, y + 47}, {far - 35, y + 47}},
                 grey);
    x.C.Line({far - 20, y + 25}, {far - 2, y + 25}, grey);
    x.C.Line({far - 2, y + 5}, {far - 2, y + 45}, grey);
}

// Callers fill this by position in braces, so the order of the fields is part of its use; a field
// moved or inserted here would silently shift the values.
struct WallCavity {
    std::uint8_t Code = 0;
    int X = 0;          // cavity start
    int D = 0;          // drawn depth
    double Spacing = 0; // stud spacing, m
    int PanelStart = 0; // start of the panel before the cavity (CH studs span it)
};

int StudStep(double spacing) {
    // Along the wall the scale is half of that across it: a spacing of 0.6 m is 300 pixels, while
    // 0.6 m of thickness would be 600.
    return Px(spacing, 500.0);
}

void DrawWallFrame(Ctx& x, const WallCavity& c) {
    // The connection code of the cavity selects the glyph, which is repeated at every stud
    // position. Both the linings and the cavity absorber are already drawn when this runs, so the
    // frame lies on top of them.
    const int s = StudStep(c.Spacing);
    const int d = std::max(0, c.D);
    const int cx = c.X;
    for (int i = 0; i < kStudCount; ++i) {
        const int top = x.In.Metrics.WallTop;
        const int y = top + 25 + i * s;
        const int yStagger1 = top + 10 + i * s;
        // The second row of a staggered frame stands half a spacing further down. It is worked out
        // from the unrounded spacing: at 0.6 m the first row starts 10, 310 and 610 pixels below
        // the wall top, the second 160, 460 and 760.
        const int yStagger2 = top + 10 + RoundReach((i + 0.5) * c.Spacing * 500.0);
        switch (c.Code) {
        case 1:
            Timber(x, QRect(cx, y, d, 50));
            break;
        case 2:
            // Each row is 50 pixels shallower than the cavity and touches only one face. With d =
            // 140 the first row spans 0 to 90 and the second 50 to 140.
            Timber(x, QRect(cx, yStagger1, d - 50, 50));
            Timber(x, QRect(cx + 50, yStagger2, d - 50, 50));
            break;
        case 3:
            Timber(x, QRect(cx, y, d - 10, 50));
            ResilientRail(x, cx, y, d);
            break;
        case 4:
            SteelC(x, cx, y, d);
            break;
        case 5:
            x.C.Line({cx, y + 60}, {cx + d, y + 60}, TPen{kMetal, 3});
            break;
        case 7:
            // Twin studs stand one against each face with a gap of 25 pixels between them. With d
            // = 205 both are 90 deep, and the second starts at 115 and ends at 205.
            Timber(x, QRect(cx, y, (d - 25) / 2, 50));
            Timber(x, QRect(cx + (d + 25) / 2, y, (d - 25) / 2, 50));
            break;
        case 8:
            SteelC(x, cx, y, (d - 25) / 2);
            SteelC(x, cx + (d + 25) / 2, y, (d - 25) / 2);
            break;
        case 10:
            Timber(x, QRect(cx, y, d - 35, 50));
            WallClip(x, cx + d, y);
            break;
        case 11:
            SteelC(x, cx, y, d - 35);
            WallClip(x, cx + d, y);
            break;
        case 12:
            SteelC(x, cx, yStagger1, d - 50);
            SteelC(x, cx + 50, yStagger2, d - 50);
            break;
        case 13: {
            // One section through the panel before the cavity and across the cavity.
            const int x0 = c.PanelStart;
            // The width runs from the near face of the panel before the cavity to the far face of
            // the cavity, so the panel's drawn thickness is included. This works only because
            // PanelStart is the bound recorded before that panel was drawn.
            const int w = cx - c.PanelStart + d;
            x.C.Polyline({{x0, y},
                          {x0, y + 50},
                          {x0, y + 25},
                          {x0 + 25, y + 25},
                          {x0 + 25, y},
                          {x0 + 35, y},
                          {x0 + 25, y},
                          {x0 + 25, y + 50},
                          {x0 + w, y + 50},
                          {x0 + w, y},
                          {x0 + w - 10, y}},
                         TPen{kMetal, 2});
            break;
        }
        case 15:
            SteelC(x, cx, y, d - 12);
            ResilientRail(x, cx, y, d);
            break;
        case 16: {
            // Flanges on both faces with their returns; the web dips between them.
            const int L = std::max(d / 2, 75);
            // The flange length L is half the depth but at least 75, so it stays constant up to a
            // depth of 150. For d = 90 the web passes through (30, 18) and (60, 25) from the
            // stud's corner.
            x.C.Polyline({{cx + 7, y + L},
                          {cx, y + L},
                          {cx, y},
                          {cx + d / 3, y + L / 4},
                          {cx + 2 * d / 3, y + L / 3},
                          {cx + d, y},
                          {cx + d, y + L},
                          {cx + d - 7, y + L}},
                         TPen{kMetal, 2});
            break;
        }
        case 17:
            x.C.Polyline({{cx + 17, y - 10},
                          {cx, y},
                          {cx, y + 60},
                          {cx + d, y + 60},
                          {cx + d, y + 120},
                          {cx + d - 17, y + 130}},
                         TPen{kMetal, 3});
            break;
        case 18:
            if (i == 0) // one tie stands for them all
                x.C.Polyline(
                    {{cx, y + 48}, {cx + d, y + 72}, {cx + d, y + 48}, {cx, y + 72}, {cx, y + 48}},
                    TPen{kMetal, 3});
            break;
        default: // 0 none; codes without a frame glyph
            break;
        }
    }
}

// The membrane marks of a double wall: a small triangle at every stud on the membrane's face.
void DrawMembraneMarks(Ctx& x, double spacing, int face, int direction) {
    // The tip is 3 pixels off the face in the given direction, +1 or -1, level with the middle of
    // a 50-pixel stud. The marks use the same start and step as DrawWallFrame and have to be
    // changed together with it.
    const int s = StudStep(spacing);
    for (int i = 0; i < kStudCount; ++i) {
        const int y = x.In.Metrics.WallTop + 25 + i * s;
        x.C.Polygon({{face + 3 * direction, y + 25}, {face, y + 11}, {face, y + 39}}, kWhite,
                    TPen{kMetal});
    }
}

void WallFrameBounds(Ctx& x, double spacing) {
    // Entry 0 is the wall top, followed by start and end of the first four studs. At 0.6 m these
    // are 25, 75, 325 and 375 below the top and so on. PictureFitOf reads entries 2 and 3 as the
    // open bay where it may leave out rows, here 75 to 325.
    const int s = StudStep(spacing);
    const int top = x.In.Metrics.WallTop;
    x.St.FrameBounds[0] = top;
    for (int i = 0; i < 4; ++i) {
        x.St.FrameBounds[1 + 2 * i] = top + 25 + i * s;
        x.St.FrameBounds[2 + 2 * i] = top + 75 + i * s;
    }
}

void CavityAbsorberV(Ctx& x, const TCavityRecord& cavity, int start, int depth) {
    if (!cavity.Absorber.Installed) return;
    const int mm = DrawnWallDepthMm(Mm(cavity.Absorber.Thickness));
    const TBattPlan plan = BattPlan(mm, true);
    if (plan.Loops == 0) return;
    // The batt is centred in the cavity by its drawn depth, not by the absorber's thickness. One
    // that is deeper than the cavity sticks out by about the same amount on both sides.
    DrawBattV(x, start + depth / 2 - BattDepth(plan) / 2, x.In.Metrics.WallTop + 20, mm,
              cavity.Absorber.colour);
}

// The facing on a wall's receiving face; returns the far edge of what was drawn.
int FacingV(Ctx& x, int face) {
    const TFacingRecord& f = x.In.FacingRecord;
    if (!f.Applied) return face;
    // One pixel stands for one millimetre across a wall, so this value serves both as the size of
    // the batt and as the distance added to the face.
    const int mm = std::max(0, Mm(f.Absorber.Thickness));
    DrawBattV(x, face, x.In.Metrics.WallTop + 20, mm, f.Absorber.colour);
    return face + mm;
}

int FacingH(Ctx& x, int underside) {
    const TFacingRecord& f = x.In.FacingRecord;
    if (!f.Applied) return underside;
    // The batt is planned from millimetres, but positions in a horizontal section run at half that
    // scale: a facing of 0.05 m passes 50 to the batt and moves the underside by 25 pixels.
    const int mm = std::max(0, Mm(f.Absorber.Thickness));
    DrawBattH(x, x.In.Metrics.SlabLeft + 10, underside, mm, f.Absorber.colour);
    return underside + Px(f.Absorber.Thickness, 500.0);
}

// The leak path: a white dotted line through the element along its edge, and the sound
// spreading from where it leaves.
void LeakV(Ctx& x, int far) {
    x.C.Line({0, x.In.Metrics.WallTop}, {far, x.In.Metrics.WallTop},
             TPen{kWhite, 2, TPenStyle::Dot});
    // Seven arcs of an eighth of a circle, with radii from 8 to 56 pixels, all centred on the
    // point where the path leaves the receiving face.
    for (int k = 1; k <= 7; ++k) {
        const int r = 8 * k;
        x.C.Arc(QRect(far - r, x.In.Metrics.WallTop - r, 2 * r, 2 * r), -45, 45, TPen{kWhite, 2});
    }
}

void LeakH(Ctx& x, int underside) {
    const int edge = x.In.Metrics.SlabLeft + 1;
    x.C.Line({edge, 0}, {edge, underside}, TPen{kWhite, 2, TPenStyle::Dot});
    for (int k = 1; k <= 7; ++k) {
        const int r = 8 * k;
        x.C.Arc(QRect(edge - r, underside - r, 2 * r, 2 * r), -90, 45, TPen{kWhite, 2});
    }
}

QString ThicknessText(const Ctx& x, double metres, int decimals) {
    const TUnitSystem& u = x.In.Units;
    double v = metres * u.LengthFactor;
    if (!std::isfinite(v)) v = 0.0;
    // The decimals are held at zero because callers pass one less than the unit's display setting,
    // which is -1 when that setting is 0. A thickness that is not finite is shown as zero.
    return QString::fromStdString(FormatFixed(v, 15, std::max(0, decimals), x.In.DecimalSeparator) +
                                  u.ThicknessUnitText);
}

// The overall thickness above a vertical section, from x0 over w pixels.
void DimensionV(Ctx& x, int x0, int w, double metres) {
    const TPen pen{kBlack};
    const int top = x.In.Metrics.WallTop;
    x.C.Line({x0, top - 28}, {x0 + w, top - 28}, pen);
    x.C.Line({x0, top - 45}, {x0, top - 10}, pen);
    x.C.Line({x0 + w, top - 45}, {x0 + w, top - 10}, pen);
    const int dd = x.In.Units.DisplayDecimals;
    // A section under 10 pixels wide gets one decimal more, as rounding would hide much of so
    // small a thickness.
    const QString text = ThicknessText(x, metres, w >= 10 ? dd - 1 : dd);
    const QSize size = x.C.TextCellSize(text, 8);
    // Below 40 pixels the text moves to the right of the second mark instead of between the two.
    // Otherwise it is centred: with w = 110 and a text 40 wide it starts 35 pixels after x0.
    const int tx = w < 40 ? x0 + w + 6 : x0 + (w - size.width()) / 2;
    x.C.Text({tx, top - 42}, text, TTextStyle{8, kBlack, true, x.In.BackgroundColour, false});
}

// The overall thickness left of a horizontal section, from y0 over h pixels, written upwards.
void DimensionH(Ctx& x, int y0, int h, double metres) {
    const TPen pen{kBlack};
    const int left = x.In.Metrics.SlabLeft;
    x.C.Line({left - 35, y0}, {left - 35, y0 + h}, pen);
    x.C.Line({left - 48, y0}, {left - 10, y0}, pen);
    x.C.Line({left - 48, y0 + h}, {left - 10, y0 + h}, pen);
    const QString text = ThicknessText(x, metres, x.In.Units.DisplayDecimals - 1);
    const QSize size = x.C.TextCellSize(text, 8);
    // Text written upwards starts at its lower end, so half its length is added to the middle
    // rather than subtracted. With h = 100 and a text 40 long it starts at y0 + 70 and ends at y0
    // + 30.
    x.C.Text({left - 32, y0 + (h + size.width()) / 2}, text,
             TTextStyle{8, kBlack, true, x.In.BackgroundColour, true});
}

void DrawArrow(Ctx& x) {
    const TArrowGeometry a = ArrowGeometry(x.In.SoundFieldSettings.IncidentAngle);
    // The arrow's geometry is the screen's; it moves with the wall.
    const TSectionMetrics screen;
    // The shift is the difference between the wall's position in this input and in default
    // metrics, so it is zero when the input uses the defaults.
    const QPoint d(x.In.Metrics.WallLeft - screen.WallLeft, x.In.Metrics.WallTop - screen.WallTop);
    x.C.Line(a.Tip + d, a.NormalEnd + d, TPen{kArrowColour, 1, TPenStyle::Dot});
    x.C.Line(a.Tip + d, a.Tail + d, TPen{kArrowColour});
    std::vector<QPoint> head(a.Head.begin(), a.Head.end());
    for (QPoint& p : head) p += d;
    x.C.Polygon(head, kArrowColour, TPen{kArrowColour});
}

void DrawRain(Ctx& x) {
    const TRainPlan plan =
        RainDropPlan(x.In.TypeOfRain, x.In.NaturalRainRate, x.In.LaboratoryRainRate);
    if (plan.Drops == 0) return;
    static constexpr int drop[8][2] = {{0, 0},  {8, 24},  {8, 28},  {4, 34},
                                       {0, 36}, {-4, 34}, {-8, 28}, {-8, 24}};
    // Seeding from the input makes repeated drawings of the same input show the same drops. The
    // raw generator output is used with a remainder because its sequence is fixed by the C++
    // standard, which does not hold for the library's distributions. Taking dx and dy in separate
    // statements keeps the order of the draws fixed.
    std::mt19937 gen(x.In.RainSeed);
    // The drops fall over the roof's first 1000 pixels, in the 150 pixels above it.
    const int left = x.In.Metrics.SlabLeft - 50;
    const int top = x.In.Metrics.FloorTop - 150;
    for (int k = 0; k < plan.Drops; ++k) {
        const int dx = left + static_cast<int>(gen() % 1000);
        const int dy = top + static_cast<int>(gen() % 120);
        std::vector<QPoint> pts;
        // The divisor shrinks the drop around its top point: with a divisor of 2 the corner (8,
        // 24) becomes (4, 12).
        for (const auto& p : drop)
            pts.emplace_back(dx + p[0] / plan.Divisor, dy + p[1] / plan.Divisor);
        x.C.Polygon(pts, kRainColour, TPen{kWhite});
    }
}

int DrawFloorCovering(Ctx& x, int y) {
    const TFloorCoverEntry& f = x.In.FloorCovering;
    const Axis ax{false, &x.In.Metrics};
    // Unlike a sheet, a covering has no one-pixel minimum: 0.8 mm rounds to 0 pixels and is
    // neither drawn nor counted. The position returned is where the floor panel itself begins.
    const int cover = std::max(0, Px(f.Thickness, 500.0));
    Strip(x, ax, y, cover, f.Colour, f.Texture, kBlack);
    y += cover;
    const int underlay = std::max(0, Px(f.UnderLayThickness, 500.0));
    Strip(x, ax, y, underlay, f.UnderlayColour, f.UnderlayTexture, kBlack);
    return y + underlay;
}

// --- Frames of horizontal cavities ---

struct CeilingCavity {
    // Filled by position in braces, like WallCavity. The depth is carried in both units because
    // the joist height is worked out from millimetres while the glyphs are placed in pixels.
    std::uint8_t Code = 0;
    int Top = 0;     // below the panel above
    int DepthMm = 0; // drawn depth, mm
    int DepthPx = 0;
    double Spacing = 0;    // m
    double JoistWidth = 0; // m
};

// Draws the frame; returns x and width of the first four joists.
std::array<QPoint, 4> DrawCeilingFrame(Ctx& x, const CeilingCavity& c) {
    const int y = c.Top;
    const int b = c.Top + c.DepthPx;
    // The step stays a double and is rounded once per joist, so the error does not add up: 0.4052
    // m is 202.6 pixels, which puts joist 10 at 2026, where a step rounded to 203 would put it at
    // 2030.
    const double s = std::isfinite(c.Spacing) ? std::clamp(c.Spacing * 500.0, -kReach, kReach) : 0;
    const int w = std::max(1, Px(c.JoistWidth, 500.0));
    // The joist takes the cavity depth less what the other parts of this frame need, at half
    // scale. With 250 mm of depth and 0.05 m for those parts it is 0.5 * (250 - 50) = 100 pixels
    // high.
    const int h = std::max(0, RoundReach(0.5 * (c.DepthMm - 1000.0 * FrameElementDepth(c.Code))));
    const bool clipped = c.Code == 3 || c.Code == 4;
    // The frames with clips start 2 pixels earlier and their joists are moved back by 2, so the
    // joists stand at the slab edge plus 12 for all codes and just the clip begins further left.
    const int first = x.In.Metrics.SlabLeft + (clipped ? 10 : 12);
    const bool heavyBase =
        IsHeavyBasePanel(x.In.LayerRecords[Panel1Outer], x.In.LayerRecords[Panel1Inner]);
    const TPen grey2{kMetal, 2};
    // The grid bar runs the length of the ceiling, so it is drawn once and before the loop; the
    // hangers and profiles then lie over it.
    if (c.Code == 2) {
        x.C.FillRect(QRect(x.In.Metrics.SlabLeft, b - 18, 1000, 18), kGridBar);
        x.C.FrameRect(QRect(x.In.Metrics.SlabLeft, b - 18, 1000, 18), TPen{kMetal});
    }
    std::array<QPoint, 4> joists{};
    for (int i = 0; i < kJoistCount; ++i) {
        const int xi = first + RoundReach(i * s);
        const int xj = clipped ? xi + 2 : xi;
        // The point is used as a plain pair here, x position and width, and not as a place in the
        // drawing. It is filled for codes without a glyph too, because Horizontal builds the frame
        // bounds from it.
        if (i < 4) joists[i] = QPoint(xj, w);
        switch (c.Code) {
        case 0:
            // Code 0 still shows joists under a light panel. Under a heavy base they are left out,
            // and Horizontal makes the same test to leave out the panel below, so the two
            // conditions have to stay alike.
            if (!heavyBase) Timber(x, QRect(xi, y, w, h));
            break;
        case 1:
            Timber(x, QRect(xi, y, w, h));
            break;
        case 2:
            x.C.Line({xi, y}, {xi, b - 8}, TPen{kMetal, 3});
            x.C.Polyline({{xi - 30, b - 8},
                          {xi - 15, b - 8},
                          {xi - 10, b},
                          {xi + 15, b},
                          {xi + 20, b - 8},
                          {xi + 30, b - 8}},
                         grey2);
            break;
        case 3:
        case 4:
            Timber(x, QRect(xj, y, w, h));
            x.C.Polyline(
                {{xi, y + h}, {xi + 15, y + h}, {xi + 25, b}, {xi + 40, b}, {xi + 45, b - 4}},
                grey2);
            break;
        case 7:
            Timber(x, QRect(xi, y, w, h));
            // The second row hangs half a spacing further on and is measured up from the bottom of
            // the cavity, while the first is measured down from its top.
            Timber(x, QRect(xi + RoundReach(s / 2), b - h, w, h));
            break;
        case 10: {
            Timber(x, QRect(xi, y, w, h));
            // The pad under the joist, held by the clip; a hanger down to the channel.
            const int xm = xi + w / 2;
            const int yp = y + h;
            x.C.FillRect(QRect(xm - 9, yp, 18, 5), kBlack);
            const TPen grey{kMetal, 1};
            x.C.Polyline(
                {{xm - 12, yp - 3}, {xm - 12, yp + 8}, {xm + 12, yp + 8}, {xm + 12, yp - 3}}, grey);
            x.C.Line({xm, yp + 8}, {xm, b - 3}, grey);
            x.C.Polyline({{xm - 20, b - 3}, {xm - 20, b - 1}, {xm + 20, b - 1}, {xm + 20, b - 3}},
                         grey);
            break;
        }
        case 17:
            x.C.Polyline({{xi - 8, y + 5},
                          {xi, y},
                          {xi + 30, y},
                          {xi + 30, b},
                          {xi + 60, b},
                          {xi + 65, b - 8}},
                         grey2);
            break;
        default:
            break;
        }
    }
    return joists;
}

void CavityAbsorberH(Ctx& x, const TCavityRecord& cavity, int top, int depthPx) {
    if (!cavity.Absorber.Installed) return;
    const int mm = DrawnHorizontalDepthMm(Mm(cavity.Absorber.Thickness));
    const TBattPlan plan = BattPlan(mm, false);
    if (plan.Loops == 0) return;
    // Centred a quarter of the way down, kept inside the cavity where it fits.
    const int depth = BattDepth(plan);
    // For top = 100, a cavity of 200 pixels and a batt of 61 this gives 100 + 50 - 30 = 120. The
    // clamp may be used only when the batt fits, since std::clamp is undefined if its lower limit
    // exceeds the upper one; a deeper batt simply starts at the top.
    int y = top + depthPx / 4 - depth / 2;
    if (depth <= depthPx)
        y = std::clamp(y, top, top + depthPx - depth);
    else
        y = top;
    DrawBattH(x, x.In.Metrics.SlabLeft + 10, y, mm, cavity.Absorber.colour);
}

void FillBounds(std::array<int, kBoundsCount>& bounds, int from) {
    // The entries after the last real bound repeat it, so layers the element does not have appear
    // with zero width. `from` must be at least 1, because the entry before it is read.
    for (int i = from; i < kBoundsCount; ++i) bounds[i] = bounds[from - 1];
}

// --- Vertical sections ---

void SingleWall(Ctx& x) {
    const Axis ax{true, &x.In.Metrics};
    const auto& L = x.In.LayerRecords;
    auto& lb = x.St.LayerBounds;
    int pos = x.In.Metrics.WallLeft;
    lb[0] = pos;
    // Only the outermost lining passes true, which turns the ribs of a trapezoidal sheet towards
    // the source side.
    pos = DrawLining(x, ax, L[Panel1Outer], pos, true);
    lb[1] = pos;
    pos = DrawLining(x, ax, L[Panel1Inner], pos);
    lb[2] = pos;
    FillBounds(lb, 3);
    x.St.ReceivingFaceX = pos;
    const int end = FacingV(x, pos);
    if (x.In.PartitionHasLeaks) LeakV(x, pos);
    DimensionV(x, x.In.Metrics.WallLeft, pos - x.In.Metrics.WallLeft,
               PanelThickness(x.In.PanelRecords[0]));
    // The width includes the facing, whereas the receiving face, the leak and the dimension line
    // stop at the panel itself.
    x.St.DrawingWidth = end - x.In.Metrics.WallLeft;
}

void DoubleWall(Ctx& x) {
    const Axis ax{true, &x.In.Metrics};
    const auto& L = x.In.LayerRecords;
    const TDoublePanelRecord& rec = x.In.DoublePanels[0];
    auto& lb = x.St.LayerBounds;
    int pos = x.In.Metrics.WallLeft;
    lb[0] = pos;
    pos = DrawLining(x, ax, L[Panel1Outer], pos, true);
    lb[1] = pos;
    pos = DrawLining(x, ax, L[Panel1Inner], pos);
    lb[2] = pos;
    const int cavity = pos;
    // The drawn depth can differ from the depth in the record. Positions, the absorber and the
    // frame share this one value so that they line up, while the dimension text below is taken
    // from the record's own thickness.
    const int d = std::max(0, DrawnWallDepthMm(Mm(rec.Cavity.D)));
    pos += d;
    lb[3] = pos;
    pos = DrawLining(x, ax, L[Panel2Inner], pos);
    lb[4] = pos;
    pos = DrawLining(x, ax, L[Panel2Outer], pos);
    lb[5] = pos;
    FillBounds(lb, 6);

    CavityAbsorberV(x, x.In.CavityRecords[0], cavity, d);
    DrawWallFrame(x, {x.In.CavityRecords[0].Connection, cavity, d, rec.Cavity.StudSpacing, lb[0]});
    if (rec.LiningKind1 == kMembraneLiningKind)
        DrawMembraneMarks(x, rec.Cavity.StudSpacing, lb[1], 1);
    if (rec.LiningKind2 == kMembraneLiningKind)
        DrawMembraneMarks(x, rec.Cavity.StudSpacing, lb[3], -1);
    WallFrameBounds(x, rec.Cavity.StudSpacing);

    x.St.ReceivingFaceX = pos;
    DimensionV(x, x.In.Metrics.WallLeft, pos - x.In.Metrics.WallLeft, DoublePanelThickness(rec));
    const int end = FacingV(x, pos);
    if (x.In.PartitionHasLeaks) LeakV(x, pos);
    x.St.DrawingWidth = end - x.In.Metrics.WallLeft;
}

void TripleWall(Ctx& x) {
    const Axis ax{true, &x.In.Metrics};
    const auto& L = x.In.LayerRecords;
    // The panel arrays are split by use: triple entry 0 serves glazing, 1 walls and 2 horizontal
    // elements, and double entry 0 serves walls and glazing, 1 horizontal elements. The lining
    // kinds for the membrane marks come from the double record even here.
    const TTriplePanelRecord& rec = x.In.TriplePanels[1];
    const TDoublePanelRecord& twin = x.In.DoublePanels[0];
    auto& lb = x.St.LayerBounds;
    int pos = x.In.Metrics.WallLeft;
    lb[0] = pos;
    pos = DrawLining(x, ax, L[Panel1Outer], pos, true);
    lb[1] = pos;
    pos = DrawLining(x, ax, L[Panel1Inner], pos);
    lb[2] = pos;
    const int cavity1 = pos;
    const int d1 = std::max(0, Mm(rec.Cavity0.D)); // both cavities to scale
    pos += d1;
    lb[3] = pos;
    pos = DrawLining(x, ax, L[Panel2Inner], pos);
    lb[4] = pos;
    pos = DrawLining(x, ax, L[Panel2Outer], pos);
    lb[5] = pos;
    const int cavity2 = pos;
    const int d2 = std::max(0, Mm(rec.Cavity1.D));
    pos += d2;
    lb[6] = pos;
    pos = DrawLining(x, ax, L[Panel3Inner], pos);
    lb[7] = pos;
    pos = DrawLining(x, ax, L[Panel3Outer], pos);
    lb[8] = pos;

    CavityAbsorberV(x, x.In.CavityRecords[0], cavity1, d1);
    DrawWallFrame(x,
                  {x.In.CavityRecords[0].Connection, cavity1, d1, rec.Cavity0.StudSpacing, lb[0]});
    if (twin.LiningKind1 == kMembraneLiningKind)
        DrawMembraneMarks(x, rec.Cavity0.StudSpacing, lb[1], 1);
    if (twin.LiningKind2 == kMembraneLiningKind)
        DrawMembraneMarks(x, rec.Cavity0.StudSpacing, lb[3], -1);
    CavityAbsorberV(x, x.In.CavityRecords[1], cavity2, d2);
    // The second cavity passes lb[3], the near face of the middle panel, as its panel start, so a
    // stud that spans the panel before it covers the right one.
    DrawWallFrame(x,
                  {x.In.CavityRecords[1].Connection, cavity2, d2, rec.Cavity1.StudSpacing, lb[3]});
    WallFrameBounds(x, rec.Cavity0.StudSpacing);

    x.St.ReceivingFaceX = pos;
    DimensionV(x, x.In.Metrics.WallLeft, pos - x.In.Metrics.WallLeft, TriplePanelThickness(rec));
    const int end = FacingV(x, pos);
    if (x.In.PartitionHasLeaks) LeakV(x, pos);
    x.St.DrawingWidth = end - x.In.Metrics.WallLeft;
}

void Glazing(Ctx& x) {
    const Axis ax{true, &x.In.Metrics};
    auto& lb = x.St.LayerBounds;
    // A pane is one sheet whatever its sheet count says.
    auto pane = [&](int layer, int pos) {
        // The record is copied so that the sheet count can be set to one without touching the
        // input, which is shared and const.
        TLayerRecord p = x.In.LayerRecords[layer];
        p.NumberOfLinings = 1;
        return DrawLining(x, ax, p, pos);
    };
    int pos = x.In.Metrics.WallLeft;
    lb[0] = pos;
    pos = pane(GlazingPane1, pos);
    lb[1] = pos;
    // Counts the bounds set so far and rises by two with each further pane, one for the cavity's
    // end and one for the pane's. FillBounds then starts at the first unset entry.
    int used = 2;
    if (x.In.GlazingType >= 1) {
        pos += std::max(0, Mm(x.In.CavityRecords[4].D));
        lb[2] = pos;
        pos = pane(GlazingPane2, pos);
        lb[3] = pos;
        used = 4;
        if (x.In.GlazingType >= 2) {
            pos += std::max(0, Mm(x.In.CavityRecords[5].D));
            lb[4] = pos;
            pos = pane(GlazingPane3, pos);
            lb[5] = pos;
            used = 6;
            DimensionV(x, x.In.Metrics.WallLeft, pos - x.In.Metrics.WallLeft,
                       TriplePanelThickness(x.In.TriplePanels[0]));
        } else {
            DimensionV(x, x.In.Metrics.WallLeft, pos - x.In.Metrics.WallLeft,
                       DoublePanelThickness(x.In.DoublePanels[0]));
        }
    }
    FillBounds(lb, used);
    x.St.ReceivingFaceX = pos;
    if (x.In.PartitionHasLeaks) LeakV(x, pos);
    x.St.DrawingWidth = pos - x.In.Metrics.WallLeft;
}

void FacingOnly(Ctx& x) {
    const TAbsorptionEntry& a = x.In.FacingRecord.Absorber;
    const int mm = std::max(0, Mm(a.Thickness));
    DrawBattV(x, x.In.Metrics.WallLeft, x.In.Metrics.WallTop + 20, mm, a.colour);
    auto& lb = x.St.LayerBounds;
    lb[0] = x.In.Metrics.WallLeft;
    for (int i = 1; i < kBoundsCount; ++i) lb[i] = x.In.Metrics.WallLeft + mm;
    // Entries 2 and 3 are equal, so PictureFitOf finds no open bay here and leaves no rows out.
    x.St.FrameBounds = {0, 200, 2000, 2000, 2000, 2000, 2000, 2000, 2000};
    DimensionV(x, x.In.Metrics.WallLeft, mm, a.Thickness);
    x.St.ReceivingFaceX = x.In.Metrics.WallLeft + mm;
    x.St.DrawingWidth = mm;
}

// --- Horizontal sections ---

bool IsCeilingLayout(std::uint8_t l) {
    return l == LayoutSingleCeiling || l == LayoutDoubleCeiling || l == LayoutTripleCeiling;
}
bool IsRoofLayout(std::uint8_t l) {
    // The triple roof is absent because DrawSection draws nothing for it and does not call
    // Horizontal, where this test is used.
    return l == LayoutSingleRoof || l == LayoutDoubleRoof;
}

int DrawingTopOf(std::uint8_t layout, int start) {
    switch (layout) {
    case LayoutSingleFloor:
    case LayoutDoubleCeiling:
        return start;
    default:
        return start - 5;
    }
}

void Horizontal(Ctx& x, int leaves) {
    const Axis ax{false, &x.In.Metrics};
    const std::uint8_t layout = x.St.ConstructionLayout;
    const auto& L = x.In.LayerRecords;
    auto& lb = x.St.LayerBounds;
    const int start = (IsCeilingLayout(layout) || layout == LayoutTripleFloor)
                          ? x.In.Metrics.CeilingTop
                          : x.In.Metrics.FloorTop;
    x.St.DrawingTop = DrawingTopOf(layout, start);
    x.St.DrawingWidth = 545;
    int y = start;
    // The covering is drawn before the first bound is stored, so the layer bounds and the
    // dimension line start at the panel below it.
    if (layout == LayoutSingleFloor || layout == LayoutDoubleFloor) y = DrawFloorCovering(x, y);
    // The rain comes before the linings, so a sheet paints over any drop that reaches down onto
    // the roof.
    if (IsRoofLayout(layout)) DrawRain(x);

    lb[0] = y;
    y = DrawLining(x, ax, L[Panel1Outer], y, true);
    lb[1] = y;
    y = DrawLining(x, ax, L[Panel1Inner], y);
    lb[2] = y;
    int used = 3;

    // The cavity between panel k and k + 1 (k = 1, 2) and the panel after it.
    auto cavityAndPanel = [&](int k, const TCavityRecord& depthRecord, double spacing,
                              const TJoist& joist) {
        // The indices follow from k: cavity 1 fills bounds 3 to 5 and draws layers 2 and 3, cavity
        // 2 fills bounds 6 to 8 and draws layers 4 and 5. Connection and absorber come from the
        // cavity record, but depth and spacing from the panel record passed in. The lambda moves y
        // on by reference, so the calls must be made in order.
        const TCavityRecord& cavity = x.In.CavityRecords[k - 1];
        const int mm = std::max(0, DrawnHorizontalDepthMm(Mm(depthRecord.D)));
        const int px = RoundReach(mm * 0.5);
        const int top = y;
        y += px;
        lb[3 * k] = y;
        CavityAbsorberH(x, cavity, top, px);
        const auto joists =
            DrawCeilingFrame(x, {cavity.Connection, top, mm, px, spacing, joist.Width});
        // The frame bounds describe the first cavity alone; the second call must not overwrite
        // them.
        if (k == 1) {
            auto& fb = x.St.FrameBounds;
            fb[0] = x.In.Metrics.SlabLeft;
            for (int i = 0; i < 4; ++i) {
                fb[1 + 2 * i] = joists[i].x();
                fb[2 + 2 * i] = joists[i].x() + joists[i].y();
            }
        }
        // Without a frame under a heavy base the panel below is not drawn.
        const bool skipPanel =
            cavity.Connection == 0 && IsHeavyBasePanel(L[Panel1Outer], L[Panel1Inner]);
        if (!skipPanel) {
            y = DrawLining(x, ax, L[2 * k], y);
            lb[3 * k + 1] = y;
            y = DrawLining(x, ax, L[2 * k + 1], y);
        } else {
            // With the panel left out, both of its bounds repeat the bottom of the cavity, and the
            // receiving face is there as well.
            lb[3 * k + 1] = y;
        }
        lb[3 * k + 2] = y;
        used = 3 * k + 3;
    };
    if (leaves == 2) {
        const TDoublePanelRecord& rec = x.In.DoublePanels[1];
        cavityAndPanel(1, rec.Cavity, rec.Cavity.StudSpacing, x.In.Joists[0]);
    } else if (leaves == 3) {
        const TTriplePanelRecord& rec = x.In.TriplePanels[2];
        cavityAndPanel(1, rec.Cavity0, rec.Cavity0.StudSpacing, x.In.Joists[0]);
        cavityAndPanel(2, rec.Cavity1, rec.Cavity1.StudSpacing, x.In.Joists[1]);
    }
    FillBounds(lb, used);
    x.St.ReceivingFaceY = y;
    if (leaves >= 2) {
        const int last = leaves == 2 ? Panel2Outer : Panel3Outer;
        const TLayerRecord& l = L[last];
        // The last lining is added in millimetres, at full scale, to a position in half scale: two
        // sheets of 13 mm with y = 300 give 326. The product is formed in long long and then
        // clamped, so the result fits an int.
        x.St.DrawingHeight = static_cast<int>(std::clamp<long long>(
            static_cast<long long>(std::clamp(l.NumberOfLinings, 0, kMaxSheets)) *
                    Mm(LayerThickness(l)) +
                y,
            -static_cast<long long>(kReach), static_cast<long long>(kReach)));
    }
    // The receiving face is already stored and y is left unchanged, so neither it nor the
    // dimension line includes the facing.
    FacingH(x, y);
    if (IsCeilingLayout(layout) && x.In.PartitionHasLeaks) LeakH(x, y);
    DimensionH(x, lb[0], y - lb[0], x.St.ElementThickness);
}

// DrawingWidth before the layout sets its own: the first linings of panels 1 and 2 and the
// drawn double-wall cavity (the value a layout that draws nothing keeps).
int InitialDrawingWidth(const TDrawingInput& in) {
    auto lining = [&](int i) {
        const TLayerRecord& l = in.LayerRecords[i];
        return static_cast<long long>(std::clamp(l.NumberOfLinings, 0, kMaxSheets)) *
               Mm(LayerThickness(l));
    };
    // Two sheets of 13 mm, an empty second lining, one sheet of 16 mm and a drawn cavity of 90
    // give 26 + 1 + 0 + 16 + 90 = 133.
    const long long w =
        lining(0) + 1 + lining(1) + lining(2) + DrawnWallDepthMm(Mm(in.DoublePanels[0].Cavity.D));
    return static_cast<int>(
        std::clamp<long long>(w, -static_cast<long long>(kReach), static_cast<long long>(kReach)));
}

} // namespace

TDrawingState DrawSection(TSectionCanvas& canvas, const TDrawingInput& in) {
    Ctx x{canvas, in, {}};
    if (in.PaintBackground) canvas.Clear(in.BackgroundColour);
    x.St.DrawingWidth = InitialDrawingWidth(in);
    const std::uint8_t layout =
        LayoutCode(in.ConstructionPage, in.PartitionType, in.PreviousLayout);
    x.St.ConstructionLayout = layout;
    // Needs the layout found just above and must be set before the layout routines run, since
    // Horizontal prints this value on its dimension line.
    x.St.ElementThickness = PartitionDepth(in, layout);

    // Drawn before the clip is set, so the section's limits do not cut the arrow, and what follows
    // lies over it.
    if (in.SoundFieldSettings.TypeOfSoundField == 1) DrawArrow(x);

    // Far enough out to hold anything the drawing can reach.
    constexpr int kFar = 4000000;
    // Only the end of the element is cut, below for a wall and on the right for a slab. The height
    // kFar + WallClipBottom + 1, counted from -kFar, makes WallClipBottom the last visible row, as
    // a QRect's bottom is its top plus height minus one.
    if (IsVerticalLayout(layout))
        canvas.SetClip(QRect(-kFar, -kFar, 2 * kFar, kFar + in.Metrics.WallClipBottom + 1));
    else
        canvas.SetClip(QRect(-kFar, -kFar, kFar + in.Metrics.SlabClipRight + 1, 2 * kFar));
    switch (layout) {
    case LayoutSingleWall:
        SingleWall(x);
        break;
    case LayoutDoubleWall:
        DoubleWall(x);
        break;
    case LayoutTripleWall:
        TripleWall(x);
        break;
    case LayoutGlazing:
        Glazing(x);
        break;
    case LayoutFacing:
        FacingOnly(x);
        break;
    case LayoutSingleCeiling:
    case LayoutSingleFloor:
    case LayoutSingleRoof:
        Horizontal(x, 1);
        break;
    case LayoutDoubleCeiling:
    case LayoutDoubleFloor:
    case LayoutDoubleRoof:
        Horizontal(x, 2);
        break;
    case LayoutTripleCeiling:
    case LayoutTripleFloor:
        Horizontal(x, 3);
        break;
    case LayoutTripleRoof:
        x.St.DrawingTop = x.In.Metrics.FloorTop - 5; // nothing is drawn for a triple roof
        break;
    default:
        break;
    }
    // The clip is removed again on every path through the switch, so drawing done afterwards on
    // the same canvas is not cut by it.
    canvas.ClearClip();
    return x.St;
}

TDrawingState LayoutSection(const TDrawingInput& input) {
    // Going through the full drawing code keeps the bounds equal to those of a painted section, at
    // the cost of the work for all its shapes.
    TNullCanvas canvas;
    return DrawSection(canvas, input);
}

} // namespace sorvo
