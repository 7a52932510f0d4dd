/*
 * Works out the numbers behind the cross-section drawing without touching a painter. One group
 * turns the model's settings into layout codes, drawn depths, batt, rain and arrow shapes and the
 * overall thickness. The other group reads the TDrawingState left by the last drawing, to find the
 * part under a click, the area to copy and the place of the listening box. The functions keep no
 * state of their own, so the second group is only as current as the state passed in.
 */
#include "drawinggeometry.h"

#include "numeric.h"
#include "numtext.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace sorvo {

// The NaN test must come first, because clamp would hand a NaN on to the rounding. Clamping before
// rounding keeps huge values convertible: 1e12 with a reach of 1000 gives 1000. The reach must not
// be negative.
int RoundWithin(double v, double reach) {
    return std::isnan(v) ? 0 : RoundInt(std::clamp(v, -reach, reach));
}

bool IsVerticalLayout(std::uint8_t layout) {
    return layout == LayoutSingleWall || layout == LayoutDoubleWall || layout == LayoutGlazing ||
           layout == LayoutTripleWall || layout == LayoutFacing;
}

std::uint8_t LayoutCode(int constructionPage, std::uint8_t partitionType, std::uint8_t previous) {
    if (constructionPage == PageGlazing) return LayoutGlazing;
    if (constructionPage == PageFacing) return LayoutFacing;
    // Besides choosing the fallback, this keeps the partition type within the four-entry tables
    // below, which are ordered wall, ceiling, floor, roof.
    if (constructionPage < PagePanel1 || constructionPage > PagePanel3 || partitionType > PtRoof)
        return previous;
    static constexpr std::uint8_t single[4] = {LayoutSingleWall, LayoutSingleCeiling,
                                               LayoutSingleFloor, LayoutSingleRoof};
    static constexpr std::uint8_t twin[4] = {LayoutDoubleWall, LayoutDoubleCeiling,
                                             LayoutDoubleFloor, LayoutDoubleRoof};
    static constexpr std::uint8_t triple[4] = {LayoutTripleWall, LayoutTripleCeiling,
                                               LayoutTripleFloor, LayoutTripleRoof};
    if (constructionPage == PagePanel1) return single[partitionType];
    if (constructionPage <= PagePanel2) return twin[partitionType];
    return triple[partitionType];
}

// A depth of 1000 mm is drawn as 720 + 280 / 10 = 748. The integer division drops up to 9 mm of
// the excess.
int DrawnWallDepthMm(int mm) {
    return mm <= 720 ? mm : 720 + (mm - 720) / 10;
}

// With the later knee, 1000 mm is drawn as 800 + 200 / 10 = 820.
int DrawnHorizontalDepthMm(int mm) {
    return mm <= 800 ? mm : 800 + (mm - 800) / 10;
}

// Both divisions are whole-number ones. A 100 mm batt has unit 10 and 80 / 10 + 1 = 9 loops when
// vertical, and unit 5 and 227 / 5 + 1 = 46 loops when horizontal.
TBattPlan BattPlan(int thicknessMm, bool vertical) {
    if (thicknessMm <= 0) return {};
    // A batt thinner than one step still draws, with the smallest step.
    const int unit = std::max(1, thicknessMm / (vertical ? 10 : 20));
    return {unit, (vertical ? 80 : 227) / unit + 1};
}

// A natural rate of 2 mm/h counts as 8 and gives 12 drops with divisor 3. A rate of 0 still gives
// the smallest plan of 8 drops; only the early returns give none.
TRainPlan RainDropPlan(std::uint8_t typeOfRain, double naturalRate, double laboratoryRate) {
    double rate = 0;
    if (typeOfRain == RainNatural)
        rate = 4.0 * naturalRate;
    else if (typeOfRain == RainLaboratory)
        rate = laboratoryRate;
    else
        return {};
    if (!std::isfinite(rate) || rate > 500.0) return {};
    // Raising very negative rates to -1 keeps the rounding in range and still lands in the lowest
    // step.
    const int R = RoundInt(std::max(rate, -1.0));
    if (R < 5) return {8, 4};
    if (R <= 15) return {12, 3};
    if (R <= 40) return {16, 2};
    return {20, 2};
}

TArrowGeometry ArrowGeometry(double theta) {
    if (!std::isfinite(theta)) theta = 0;
    const int x0 = 137;
    const int y0 = 200;
    // Gives the point at a distance from the tip, leftwards and up for a positive angle, since
    // screen y grows downwards. At theta 0 the tail is (17, 200), the end of the normal.
    auto at = [&](double length, double angle) {
        return QPoint(x0 - RoundInt(length * std::cos(angle)),
                      y0 - RoundInt(length * std::sin(angle)));
    };
    TArrowGeometry a;
    a.Tip = {x0, y0};
    a.NormalEnd = {17, y0};
    a.Tail = at(120, theta);
    // The tip, one barb, a notch nearer the tip than the barbs, and the other barb; the barbs lie
    // 0.15 radians either side of the shaft.
    a.Head = {a.Tip, at(20, theta + 0.15), at(16, theta), at(20, theta - 0.15)};
    return a;
}

// Follows the height of the arrow's tail in ArrowGeometry and sits 35 above it: theta 0 gives 165.
// The constants 200 and 120 must change together with that function.
int SourcesBoxTop(double theta) {
    if (!std::isfinite(theta)) theta = 0;
    return 200 - RoundInt(120 * std::sin(theta)) - 35;
}

namespace {

// Wraps the pane as a panel whose second lining has no sheets, so that PanelThickness can be used
// for a lone pane.
double PaneThickness(const TLayerRecord& pane) {
    TPanelRecord panel;
    panel.Lining1 = pane;
    panel.Lining2.NumberOfLinings = 0;
    return PanelThickness(panel);
}

} // namespace

// Reads records the last calculation built, so they must match the layout. Double glazing and the
// double wall share DoublePanels[0], whereas the triple wall and triple glazing have separate
// entries.
double PartitionDepth(const TDrawingInput& in, std::uint8_t layout) {
    switch (layout) {
    case LayoutSingleWall:
    case LayoutSingleCeiling:
    case LayoutSingleFloor:
    case LayoutSingleRoof:
        return PanelThickness(in.PanelRecords[0]);
    case LayoutDoubleWall:
        return DoublePanelThickness(in.DoublePanels[0]);
    case LayoutDoubleCeiling:
    case LayoutDoubleFloor:
    case LayoutDoubleRoof:
        return DoublePanelThickness(in.DoublePanels[1]);
    case LayoutGlazing:
        // What is glazed: one pane, two panes and a gap, or all three.
        if (in.GlazingType == 0) return PaneThickness(in.LayerRecords[GlazingPane1]);
        if (in.GlazingType == 1) return DoublePanelThickness(in.DoublePanels[0]);
        return TriplePanelThickness(in.TriplePanels[0]);
    case LayoutTripleWall:
        return TriplePanelThickness(in.TriplePanels[1]);
    case LayoutFacing:
        return in.FacingRecord.Absorber.Thickness;
    case LayoutTripleCeiling:
    case LayoutTripleFloor:
    case LayoutTripleRoof:
        return TriplePanelThickness(in.TriplePanels[2]);
    default:
        return 0.0;
    }
}

TArcAngles ArcAngles(const QRect& bounds, QPoint start, QPoint end) {
    // Angles of the rays through the two points, in the ellipse's own parameter: the ray
    // meets the ellipse where the circle of the normalised ellipse has that angle.
    const double cx = bounds.x() + bounds.width() / 2.0;
    const double cy = bounds.y() + bounds.height() / 2.0;
    // The lower limit of half a unit keeps the divisions in the angle defined for an empty
    // rectangle.
    const double rx = std::max(bounds.width() / 2.0, 0.5);
    const double ry = std::max(bounds.height() / 2.0, 0.5);
    auto angle = [&](QPoint p) {
        const double deg =
            std::atan2(-(p.y() - cy) / ry, (p.x() - cx) / rx) * 180.0 / std::numbers::pi;
        return deg < 0 ? deg + 360.0 : deg;
    };
    const double a0 = angle(start);
    double span = angle(end) - a0;
    // Makes the sweep run counter-clockwise: from 90 to 0 degrees the difference is -90, so the
    // span becomes 270. Equal angles give 360, the whole ellipse.
    if (span <= 0) span += 360.0;
    return {a0, span};
}

// Boundaries that a layout repeats form empty zones, since no p is both at least b and below b, so
// unused entries never match.
int HitZone(const std::array<int, kBoundsCount>& bounds, int p) {
    int zone = 0;
    for (int i = 1; i < kBoundsCount; ++i)
        if (bounds[i - 1] <= p && p < bounds[i]) zone = i;
    return zone;
}

TPropertiesSelection HitTestDrawing(const TDrawingState& state, std::uint8_t partitionType, int x,
                                    int y, const TPropertiesSelection& current) {
    const bool across =
        partitionType == PtWall || partitionType == PtGlazing || partitionType == PtFacingOnly;
    const int hitA = HitZone(state.LayerBounds, across ? x : y);
    TPropertiesSelection s = current;
    s.PropertiesPartKind = PartLayer;
    // A miss resets the part kind to a layer but leaves both indexes as they were.
    if (hitA == 0) return s;

    if (partitionType == PtGlazing) {
        switch (hitA) {
        case 1:
            // Layer indexes count from 1, so 7, 8 and 9 stand for the pane records 6, 7 and 8.
            s.CurrentLayerIndex = 7;
            break;
        case 2:
            s.PropertiesPartKind = PartCavity;
            s.CurrentCavityIndex = 4;
            break;
        case 3:
            s.CurrentLayerIndex = 8;
            break;
        case 4:
            s.PropertiesPartKind = PartCavity;
            s.CurrentCavityIndex = 5;
            break;
        default:
            s.CurrentLayerIndex = 9;
            break;
        }
        return s;
    }
    if (partitionType == PtFacingOnly) {
        if (hitA == 1) s.PropertiesPartKind = PartFacingAbsorber;
        return s;
    }
    if (partitionType > PtRoof) return s;

    // Along the section: y of a wall, x of a ceiling, floor or roof (the joists' positions).
    const int hitB = HitZone(state.FrameBounds, across ? y : x);
    // Zones 1, 2, 4, 5, 7 and 8 are the linings of the three panels. The zeros are never selected:
    // zone 0 has returned already and the cavity zones 3 and 6 take the other branch.
    static constexpr int layerOfZone[9] = {0, 1, 2, 0, 3, 4, 0, 5, 6};
    if (hitA == 3 || hitA == 6) {
        s.CurrentCavityIndex = hitA == 3 ? 0 : 1;
        // The frame bounds begin with the start and then the first stud's edges, so odd zones are
        // bays and even ones studs. Without a frame all bounds are 0, the zone is 0 and the cavity
        // itself is selected.
        s.PropertiesPartKind = (hitB % 2 == 1) ? PartCavityAbsorber : PartCavity;
    } else {
        s.CurrentLayerIndex = layerOfZone[hitA];
    }
    return s;
}

std::optional<TPropertiesSelection> PictureMouseDown(const TDrawingState& state,
                                                     std::uint8_t partitionType, bool expertMode,
                                                     bool rightButton, int x, int y,
                                                     const TPropertiesSelection& current) {
    if (!expertMode || !rightButton) return std::nullopt;
    return HitTestDrawing(state, partitionType, x, y, current);
}

QString PointerStatusText(int x, int y) {
    return QString::fromStdString(FormatInt(x) + "," + FormatInt(y));
}

TDrawingCopyGeometry DrawingCopyGeometry(const TDrawingState& state) {
    // A negative size counts as 0, so the bitmap is never smaller than its 20 pixel allowance.
    const int w = std::max(0, state.DrawingWidth) + 20;
    const int h = std::max(0, state.DrawingHeight) + 20;
    TDrawingCopyGeometry g;
    g.BitmapSize = QSize(w, h);
    g.Source = QRect(state.DrawingLeft - 10, state.DrawingTop - 1, w, h);
    g.Target = QPoint(0, 0);
    return g;
}

QPoint ListenBoxPosition(const TDrawingState& state, std::uint8_t partitionType,
                         int leakPanelLeft) {
    const QPoint away(1050, 1010);
    if (partitionType == PtWall || partitionType == PtGlazing || partitionType == PtFacingOnly) {
        const int x = state.ReceivingFaceX;
        if (x < 200) return {250, 165};
        // Whole-number division makes the steps: a face at 437 puts the box at 100 * 4 + 150 =
        // 550. The box therefore stands 51 to 150 pixels right of the face.
        if (x < 1000) return {100 * (x / 100) + 150, 165};
        return away;
    }
    const int y = state.ReceivingFaceY;
    if (y < 150) return {leakPanelLeft - 50, 160};
    if (y < 200) return {leakPanelLeft - 50, 210};
    // A face at 437 gives 510, so the box starts 11 to 110 pixels below the face.
    if (y < 1000) return {leakPanelLeft - 50, 100 * (y / 100) + 110};
    return away;
}

} // namespace sorvo
