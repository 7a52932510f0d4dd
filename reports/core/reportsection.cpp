// The section's context, its model-to-page helpers and the layouts by construction kind.
#include "reportsection.h"

#include "doublepanel.h"
#include "drawinggeometry.h"
#include "drawinginput.h"
#include "numeric.h"
#include "numformat.h"
#include "pagesetup.h"
#include "panelprops.h"
#include "panelrecord.h"
#include "reportfonts.h"
#include "triplepanel.h"

#include <algorithm>

namespace sorvo {

namespace {

bool Installed(const TCavityRecord& cavity) {
    return cavity.Absorber.Installed;
}

} // namespace

int PageRound(double v) {
    return RoundWithin(v, 1e7);
}

int SectionMm(double metres) {
    return PageRound(1000.0 * metres);
}

// Both corners belong to the box, hence the final -1 on each side. A letterLift of 50 moves the
// bottom edge from 1254 up to 1204.
TPageBox SectionClipBox(int x, int letterLift) {
    // Left of the notes (with a gap), above the construction text's heading.
    return {0, 0, x + kNotesColumn - 10 - 1, 1235 - letterLift + 20 - 1};
}

TReportSection::TReportSection(TReportCanvas& canvas, const TReportConstruction& construction,
                               const TLeakReportInput& leak, const TUnitSystem& units,
                               char decimalSeparator, int pageDepthUnit)
    : c_(canvas), in_(construction), leak_(leak), units_(units), sep_(decimalSeparator) {
    // FillContext sets the context field by field and leaves this one alone, so it holds for each
    // later drawing.
    x_.PageDepthUnit = pageDepthUnit;
}

// The texts over the pieces stand where the breaks put them; a piece moves back by the breaks
// before it.
int TReportSection::PX(double x) const {
    // Breaks and shifts apply only along the depth of the construction; across it a coordinate
    // just gets scale and origin. PY does the same with the axes exchanged.
    if (!alongX_) return PageRound(x_.OriginX + x_.ScaleX * x);
    if (pass_ == TPass::Texts) x = BrokenCoordinate(breaks_, x);
    // The shift is added after rounding, so a piece moved along the page keeps exactly the size
    // and shape it had.
    return PageRound(x_.OriginX + x_.ScaleX * x) + pageShift_;
}
int TReportSection::PY(double y) const {
    if (alongX_) return PageRound(x_.OriginY + x_.ScaleY * y);
    if (pass_ == TPass::Texts) y = BrokenCoordinate(breaks_, y);
    return PageRound(x_.OriginY + x_.ScaleY * y) + pageShift_;
}
// Scales a length without origin, breaks or shift, so it serves for sizes and not for positions.
// KY is its counterpart for y.
int TReportSection::KX(double a) const {
    return PageRound(x_.ScaleX * a);
}
int TReportSection::KY(double a) const {
    return PageRound(x_.ScaleY * a);
}

// Counts layers from 1 and pulls a number outside 1 to 9 to the nearest end, so 0 gives the first
// layer. T counts from 0: T(0) is the thickness of Layer(1).
const TLayerRecord& TReportSection::Layer(int n) const {
    return in_.LayerRecords[static_cast<size_t>(std::clamp(n, 1, 9) - 1)];
}

// Thickness of all sheets of a layer in model millimetres. A sheet is rounded before it is
// multiplied, so two sheets of 12.4 mm give 24 and not 25. The index isn't clamped and has to be 0
// to 8.
int TReportSection::T(int i) const {
    return x_.SheetCount[static_cast<size_t>(i)] * x_.LayerMM[static_cast<size_t>(i)];
}

void TReportSection::Rect(double x1, double y1, double x2, double y2) {
    c_.Rectangle(PX(x1), PY(y1), PX(x2), PY(y2));
}

void TReportSection::Line(double x1, double y1, double x2, double y2) {
    c_.MoveTo(PX(x1), PY(y1));
    c_.LineTo(PX(x2), PY(y2));
}

// Joins the points with single lines and does not close the figure. One point alone only moves the
// pen.
void TReportSection::Chain(const std::vector<QPointF>& model) {
    if (model.empty()) return;
    c_.MoveTo(PX(model.front().x()), PY(model.front().y()));
    for (size_t i = 1; i < model.size(); ++i) c_.LineTo(PX(model[i].x()), PY(model[i].y()));
}

void TReportSection::Polygon(const std::vector<QPointF>& model) {
    std::vector<QPoint> page;
    page.reserve(model.size());
    for (const QPointF& p : model) page.emplace_back(PX(p.x()), PY(p.y()));
    c_.Polygon(page);
}

// The first four values are the box of the ellipse, the other four a point on the starting ray and
// one on the ending ray. They pass through the same mapping as the box, so the arc keeps its
// angles when a piece is shifted.
void TReportSection::ArcModel(double x1, double y1, double x2, double y2, double sx, double sy,
                              double ex, double ey) {
    c_.Arc({PX(x1), PY(y1), PX(x2), PY(y2)}, QPoint(PX(sx), PY(sy)), QPoint(PX(ex), PY(ey)));
}

// Paints twice, since a brush has one colour: first the solid fill, then the hatch over it. The
// brush is left solid but in the hatch's colour, so the next filled shape needs a colour of its
// own.
void TReportSection::PageHatchedRect(const TPageBox& box, TColour fill, std::int32_t texture,
                                     TColour hatch) {
    c_.Brush = {fill, TBrushStyle::Solid};
    c_.Rectangle(box.Left, box.Top, box.Right, box.Bottom);
    // Texture 0 stands for Solid in the brush styles and would cover the fill with the hatch's
    // colour, so here it becomes Clear.
    c_.Brush = {hatch, texture == 0 ? TBrushStyle::Clear : BrushStyleOfTexture(texture)};
    c_.Rectangle(box.Left, box.Top, box.Right, box.Bottom);
    c_.Brush.Style = TBrushStyle::Solid;
}

void TReportSection::HatchedRect(double x1, double y1, double x2, double y2, TColour fill,
                                 std::int32_t texture, TColour hatch) {
    PageHatchedRect({PX(x1), PY(y1), PX(x2), PY(y2)}, fill, texture, hatch);
}

QString TReportSection::LengthText(double metres, int decimals) const {
    return FixedText(metres * units_.LengthFactor, decimals, sep_) +
           QString::fromStdString(units_.ThicknessUnitText);
}

// --- Context ---------------------------------------------------------------------------

void TReportSection::FillContext() {
    // Derives the drawing's measures from the construction, lengths as whole millimetres. The
    // layouts change some of them while drawing, so they are filled in again for each drawing.
    const TReportConstruction& r = in_;
    TSectionContext& x = x_;
    x.ScaleX = kSectionScale;
    x.ScaleY = kSectionScale;
    x.OriginX = kSectionOriginX;
    x.OriginY = kSectionOriginY;
    x.HorizontalStart = 1;
    for (size_t i = 0; i < 9; ++i) {
        x.LayerMM[i] = SectionMm(LayerThickness(r.LayerRecords[i]));
        x.SheetCount[i] = r.LayerRecords[i].NumberOfLinings;
    }
    x.CavityMM = SectionMm(r.DoublePanels[0].Cavity.D);
    // Drawn and labelled at its depth; a gap too deep for the page is broken.
    x.AirgapMM = SectionMm(r.FrameAirgap);
    x.TripleGap1MM = SectionMm(r.TriplePanels[0].Cavity0.D);
    x.TripleGap2MM = SectionMm(r.TriplePanels[0].Cavity1.D);
    x.Cavity2MM = SectionMm(r.CavityRecords[1].D);
    // The exact gap is taken out and the rounded one put back, so the total agrees with the gap as
    // drawn. A depth of 250.6 mm with a gap of 100.3 gives 150.3 + 100, rounded to 250, where
    // rounding the depth alone would give 251.
    x.HorizontalDepthMM = PageRound(1000.0 * DoublePanelThickness(r.DoublePanels[1]) -
                                    1000.0 * r.FrameAirgap + x.AirgapMM);
    x.JoistDepthMM = SectionMm(r.FloorJoistDepth - r.FrameAirgap) + x.AirgapMM;
    x.JoistDepth2MM = SectionMm(r.FloorJoistDepth2);
    x.JoistWidthMM = SectionMm(r.Joists[0].Width);
    x.CoverMM = SectionMm(r.FloorCovering.Thickness);
    x.UnderlayMM = SectionMm(r.FloorCovering.UnderLayThickness);
    x.AbsorberMM = {SectionMm(r.CavityRecords[0].Absorber.Thickness),
                    SectionMm(r.CavityRecords[1].Absorber.Thickness)};
    x.FacingMM = SectionMm(r.FacingRecord.Absorber.Thickness);
    // The rib fields hold one layer's profile at a time. They must be set before ProfileDepth is
    // worked out, and again for the layer concerned before each ProfileCallV or ProfileCallH.
    ProfileHalfDimensions(r.LayerRecords[0]);
    const MatType first = LayerKind(r.LayerRecords[0]);
    // The full rib depth of layer 1, built from a half or a quarter of it; a flat layer has 0. The
    // layouts start lower or further right by this much.
    x.ProfileDepth = first == MatType::Trapezoidal  ? 2 * x.HalfRibH
                     : first == MatType::Corrugated ? 4 * x.QuarterRibH
                                                    : 0;
}

// --- Layouts ---------------------------------------------------------------------------

void TReportSection::DrawConstruction() {
    c_.Brush = {kPageWhite, TBrushStyle::Solid};
    c_.Pen.Width = 2;
    // Emptied first, so that drawing the same section again doesn't add to the bays and labels of
    // the last time.
    bays_.clear();
    innerLabels_.clear();
    FillContext();
    switch (in_.Layout) {
    case LayoutSingleWall:
        SingleWall();
        break;
    case LayoutSingleCeiling:
    case LayoutSingleFloor:
    case LayoutSingleRoof:
        SingleHorizontal();
        break;
    case LayoutDoubleWall:
        DoubleWall();
        break;
    case LayoutDoubleCeiling:
    case LayoutDoubleFloor:
    case LayoutDoubleRoof:
        DoubleHorizontal();
        break;
    case LayoutGlazing:
        Glazing();
        break;
    case LayoutTripleWall:
        TripleWall();
        break;
    case LayoutFacing:
        Facing();
        break;
    case LayoutTripleCeiling:
    case LayoutTripleFloor:
        TripleHorizontal();
        break;
    default: // 11, 14 and codes without a layout draw nothing
        break;
    }
    c_.Font.Colour = kPageBlack;
}

// Draws layer n at x, ribbed if its kind is trapezoidal or corrugated and flat otherwise. The rib
// fields must already belong to layer n. The layouts pass 1 as s for the first layer and -1 for
// the third.
void TReportSection::ProfileCallV(int n, int x, int s) {
    const TSectionContext& k = x_;
    switch (LayerKind(Layer(n))) {
    case MatType::Trapezoidal:
        DrawTrapezoidalV(n, x, 2 * k.HalfRibL, 2 * k.HalfRibH, 2 * k.HalfRibW, 2 * k.HalfRibV, s);
        break;
    case MatType::Corrugated:
        DrawCorrugatedV(n, x, 2 * k.HalfRibL, 2 * k.QuarterRibH, s);
        break;
    default:
        DrawLayerV(n, x);
        break;
    }
}

// Horizontal constructions are drawn at half the depth scale of walls, one model unit for two
// millimetres, so the half dimensions go in undoubled here and the layouts advance YPos by T(i) /
// 2.
void TReportSection::ProfileCallH(int n, int y, int s) {
    const TSectionContext& k = x_;
    switch (LayerKind(Layer(n))) {
    case MatType::Trapezoidal:
        DrawTrapezoidalH(n, y, k.HalfRibL, k.HalfRibH, k.HalfRibW, k.HalfRibV, s);
        break;
    case MatType::Corrugated:
        DrawCorrugatedH(n, y, k.HalfRibL, k.QuarterRibH, s);
        break;
    default:
        DrawLayerH(n, y);
        break;
    }
}

void TReportSection::SingleWall() {
    TSectionContext& k = x_;
    const TLayerRecord& first = Layer(1);
    k.XPos = 10 + k.ProfileDepth;
    ProfileHalfDimensions(first);
    ProfileCallV(1, k.XPos, 1);
    const MatType kind = LayerKind(first);
    if (kind == MatType::ElasticCore || kind == MatType::InElasticCore)
        DimensionCoreV(k.XPos + 1000.0 * first.Core.SkinT1, first.Core.T,
                       1000.0 * first.Core.SkinT2);
    DimensionLayerV(k.XPos, LayerThickness(first));
    k.XPos += T(0);
    DrawLayerV(2, k.XPos);
    k.XPos += T(1);
    if (in_.FacingRecord.Applied) DrawFacingAbsorberV(k.XPos, 1, k.FacingMM);
    if (in_.LeakApplies) DrawLeakSymbolV(T(0) + T(1) + T(2) + T(3), 0);
}

void TReportSection::SingleHorizontal() {
    TSectionContext& k = x_;
    if (in_.Layout == LayoutSingleRoof) {
        k.YPos = 150;
        DrawRainDrops();
    } else {
        k.YPos = k.ProfileDepth + 20;
        if (in_.Layout == LayoutSingleFloor) DrawFloorCovering(k.CoverMM, k.UnderlayMM, k.YPos);
        // A ceiling moves down by the covering too, although it draws none.
        k.YPos += (k.CoverMM + k.UnderlayMM) / 2;
    }
    // Placed while YPos is still at the panel's start; DrawSinglePanelH then moves it to the
    // underside, where the facing is attached.
    DimensionOverallH(k.YPos - k.ProfileDepth / 2, SectionMm(PanelThickness(in_.PanelRecords[0])));
    DrawSinglePanelH();
    if (in_.FacingRecord.Applied) DrawFacingAbsorberH(1, k.YPos, k.FacingMM);
    if (in_.LeakApplies) DrawLeakSymbolH(0, (T(0) + T(1) + T(2) + T(3) + k.AirgapMM) / 2 + 1);
}

// Expects YPos at the top of layer 1 and leaves it below layer 2. Each step is halved by integer
// division, so a layer of 13 mm advances it by 6.
void TReportSection::DrawSinglePanelH() {
    TSectionContext& k = x_;
    ProfileHalfDimensions(Layer(1));
    ProfileCallH(1, k.YPos, 1);
    k.YPos += T(0) / 2;
    DrawLayerH(2, k.YPos);
    k.YPos += T(1) / 2;
}

void TReportSection::DoubleWall() {
    TSectionContext& k = x_;
    DrawDoubleWallV();
    DimensionLayerV(1.0, DoublePanelThickness(in_.DoublePanels[0]));
    // DrawDoubleWallV has left XPos on the far face of layer 4, which is where the facing begins.
    if (in_.FacingRecord.Applied) DrawFacingAbsorberV(k.XPos, 1, k.FacingMM);
    k.XPos += T(3);
    if (in_.LeakApplies) DrawLeakSymbolV(k.XPos, 0);
}

// Draws layers 1 to 4 with the cavity between them, for the double wall and as the first part of
// the triple wall. XPos walks through the layers from left to right, while the cavity's bay,
// dimension and frame are placed from c0.
void TReportSection::DrawDoubleWallV() {
    TSectionContext& k = x_;
    const int C = k.CavityMM;
    // The cavity's left face, counted from the drawing's start at 1. Flat layers of 13 mm each
    // give 27, so a cavity of 100 runs from 27 to 127.
    const int c0 = T(0) + 1 + T(1) + k.ProfileDepth;
    const TDoublePanelRecord& wall = in_.DoublePanels[0];
    k.XPos = k.ProfileDepth + 1;
    ProfileHalfDimensions(Layer(1));
    ProfileCallV(1, k.XPos, 1);
    k.XPos += T(0);
    DrawLayerV(2, k.XPos);
    if (wall.LiningKind1 == kMembraneLiningKind) DrawMembraneTriangle(2, k.XPos, 26);
    Bay(c0, c0 + C);
    k.XPos += T(1) + C / 2;
    if (Installed(in_.CavityRecords[0])) DrawCavityAbsorberV(0, k.XPos, 5, k.AbsorberMM[0]);
    DimensionCavityV(c0, wall.Cavity.D);
    // Replaces the ribs of layer 1 with those of layer 3, which the next profile call draws.
    ProfileHalfDimensions(Layer(3));
    k.XPos += C / 2;
    ProfileCallV(3, k.XPos, -1);
    k.XPos += T(2);
    if (wall.LiningKind2 == kMembraneLiningKind) DrawMembraneTriangle(3, k.XPos, 26);
    DrawLayerV(4, k.XPos);
    WallFrame(in_.CavityRecords[0].Connection, c0, C, false);
    // Set afresh from c0 with the whole cavity: the walk above hasn't passed layer 4 yet, and it
    // crossed the cavity in two halves rounded down.
    k.XPos = c0 + T(2) + C + T(3);
}

// Draws the frame that a connection code asks for into a cavity that starts at c0 and is C
// millimetres deep. A code without a case leaves the cavity empty.
void TReportSection::WallFrame(std::uint8_t code, int c0, int C, bool secondCavity) {
    switch (code) {
    case 1:
        DrawTimberStud(c0, 50, C);
        break;
    case 2:
        // Staggered studs, each 50 mm short of the cavity. At a depth of 150 the first covers 0 to
        // 100 and the second 50 to 150, so neither touches both sides. Code 12 does the same in
        // steel.
        DrawTimberStud(c0, 30, C - 50);
        DrawTimberStud(c0 + 50, 170, C - 50);
        break;
    case 3:
        DrawTimberWithRail(c0, 50, C);
        break;
    case 4:
        DrawSteelStud(c0, 25, C, 2);
        break;
    case 5:
        DrawPointConnection(c0, 25, C);
        break;
    case 6:
        DrawSteelStudStrips(c0, 25, C);
        break;
    case 7:
        // Two separate rows with 25 mm between them: a cavity of 225 gives studs of 100, the
        // second starting at 125 and ending at the far face. Code 8 does the same in steel.
        DrawTimberStud(c0, 50, (C - 25) / 2);
        DrawTimberStud(c0 + (C + 25) / 2, 50, (C - 25) / 2);
        break;
    case 8:
        DrawSteelStud(c0, 50, (C - 25) / 2, 2);
        DrawSteelStud(c0 + (C + 25) / 2, 50, (C - 25) / 2, 2);
        break;
    case 10:
        DrawRubberClipTimber(c0, 25, C);
        break;
    case 11:
        DrawRubberClipSteel(c0, 25, C);
        break;
    case 12:
        DrawSteelStud(c0, 30, C - 50, 2);
        DrawSteelStud(c0 + 50, 170, C - 50, 2);
        break;
    case 13:
        if (secondCavity)
            DrawCHStud(c0 - T(0) - T(1), 25, T(0) + C + T(1));
        else
            DrawCHStud(x_.ProfileDepth + 1, 25, T(0) + C + T(1));
        break;
    case 15:
        DrawSteelWithRail(c0, 50, C);
        break;
    case 16:
        DrawFoldedWebStud(c0, 25, C);
        break;
    case 17:
        DrawZGirtV(c0, 50, C);
        break;
    case 18:
        DrawButterflyTie(c0, 25, C);
        break;
    case 19:
        DrawSteelStud(c0, 25, C, 4);
        break;
    default: // 0, 9, 14 and others: no frame
        break;
    }
}

void TReportSection::TripleWall() {
    TSectionContext& k = x_;
    const int C2 = k.Cavity2MM;
    DrawDoubleWallV();
    // Kept as the second cavity's left face, since XPos moves on through layers 5 and 6 while the
    // cavity's parts are all placed from here.
    const int c1 = k.XPos;
    Bay(c1, c1 + C2);
    if (Installed(in_.CavityRecords[1])) DrawCavityAbsorberV(1, c1 + C2 / 2, 5, k.AbsorberMM[1]);
    WallFrame(in_.CavityRecords[1].Connection, c1, C2, true);
    DimensionCavityV(c1 + 1, in_.CavityRecords[1].D);
    k.XPos = c1 + C2;
    DrawLayerV(5, k.XPos);
    k.XPos += T(4);
    DrawLayerV(6, k.XPos);
    k.XPos += T(5);
    DimensionLayerV(1.0, TriplePanelThickness(in_.TriplePanels[1]));
    if (in_.FacingRecord.Applied) DrawFacingAbsorberV(k.XPos, 1, k.FacingMM);
}

// Draws the panes from layers 7 to 9, whose thicknesses are LayerMM[6] to LayerMM[8]. GlazingType
// 1 adds a second pane, 2 a second and a third, and another value leaves a single pane.
void TReportSection::Glazing() {
    const TSectionContext& k = x_;
    const int g1 = k.LayerMM[6];
    const int g2 = k.LayerMM[7];
    const int g3 = k.LayerMM[8];
    DrawLayerV(7, 1);
    int far = 1 + g1;
    if (in_.GlazingType == 1) {
        Bay(1 + g1, 1 + g1 + k.CavityMM);
        DrawLayerV(8, 1 + g1 + k.CavityMM);
        DimensionCavityV(1 + g1, in_.DoublePanels[0].Cavity.D);
        // The outer face of the last pane, where the leak symbol goes. Panes of 4 and 6 with a gap
        // of 16 put the second pane at 21 and this face at 27.
        far = 1 + g1 + k.CavityMM + g2;
    } else if (in_.GlazingType == 2) {
        Bay(1 + g1, 1 + g1 + k.TripleGap1MM);
        Bay(1 + g1 + k.TripleGap1MM + g2, 1 + g1 + k.TripleGap1MM + g2 + k.TripleGap2MM);
        DrawLayerV(8, 1 + g1 + k.TripleGap1MM);
        DrawLayerV(9, 1 + g1 + k.TripleGap1MM + g2 + k.TripleGap2MM);
        DimensionCavityV(1 + g1, in_.TriplePanels[0].Cavity0.D);
        DimensionCavityV(1 + g1 + k.TripleGap1MM + g2, in_.TriplePanels[0].Cavity1.D);
        far = 1 + g1 + k.TripleGap1MM + g2 + k.TripleGap2MM + g3;
    }
    if (in_.LeakApplies) DrawLeakSymbolV(far, 0);
}

void TReportSection::Facing() {
    x_.XPos = 10;
    DrawFacingAbsorberV(10, 1, x_.FacingMM);
}

void TReportSection::DoubleHorizontal() {
    TSectionContext& k = x_;
    switch (in_.Layout) {
    case LayoutDoubleCeiling:
        // DrawDoublePanelH places its dimension lines below the covering, so a ceiling clears the
        // values to have them start at the panel itself.
        k.CoverMM = 0;
        k.UnderlayMM = 0;
        k.YPos = k.ProfileDepth + 1;
        break;
    case LayoutDoubleFloor:
        k.YPos = k.ProfileDepth + 1;
        DrawFloorCovering(k.CoverMM, k.UnderlayMM, k.YPos);
        k.YPos += (k.CoverMM + k.UnderlayMM) / 2;
        break;
    default: // the double roof, under its rain
        // No covering is drawn. The 100 makes DrawDoublePanelH lower its dimension lines by 50,
        // the same distance by which the roof is moved down for the rain.
        k.CoverMM = 100;
        k.UnderlayMM = 0;
        k.YPos = k.ProfileDepth + 1 + 50;
        DrawRainDrops();
        break;
    }
    DrawDoublePanelH();
    if (in_.Layout == LayoutDoubleCeiling && in_.LeakApplies)
        DrawLeakSymbolH(0, (T(0) + T(1) + T(2) + T(3) + k.AirgapMM) / 2 + 1);
    if (in_.FacingRecord.Applied) DrawFacingAbsorberH(1, k.YPos, k.FacingMM);
}

// Draws the upper layers, the gap with its frame and the lower layers, for double and triple
// constructions alike. It starts from the caller's YPos and moves it down as it goes; the depths
// are halved to suit the horizontal scale.
void TReportSection::DrawDoublePanelH() {
    TSectionContext& k = x_;
    const std::uint8_t code = in_.CavityRecords[0].Connection;
    const double sp = in_.DoublePanels[1].Cavity.StudSpacing;
    const int h0 = k.HorizontalStart;
    const int J = k.JoistDepthMM / 2;
    const int Wj = k.JoistWidthMM / 2;
    const int G = k.AirgapMM / 2;
    ProfileHalfDimensions(Layer(1));
    ProfileCallH(1, k.YPos, 1);
    k.YPos += T(0) / 2;
    DrawLayerH(2, k.YPos);
    k.YPos += T(1) / 2;
    // Code 0 stands for bare joists: it gets no bay, and layers 3 and 4 are left out further down.
    if (code != 0) Bay(k.YPos, k.YPos + G);
    if (Installed(in_.CavityRecords[0]))
        DrawCavityAbsorberH(0, 10, k.YPos + k.AirgapMM / 4, k.AbsorberMM[0]);
    for (int r = 0; r <= 1; ++r) {
        // Two frame members one spacing apart, at the halved scale: 0.6 m puts the second 300
        // units to the right of the first.
        const int xr = PageRound(500.0 * sp * r);
        switch (code) {
        case 0:
        case 1:
            DrawJoistH(xr + 12, k.YPos, J, Wj);
            break;
        case 2:
            // The channel belongs to the gap and not to a single member, so it is drawn in the
            // first round only.
            if (r == 0) DrawGridChannelH(h0, k.YPos, G);
            DrawSuspendedGridH(xr + h0 + 12, k.YPos, G, Wj);
            break;
        case 3:
        case 4:
            DrawJoistWithRailH(xr + 10, k.YPos, Wj, J);
            break;
        case 7: {
            // Depth of the lower joist, 20 mm less than the frame element and halved. An element
            // of 120 mm gives 50, and starting at G - 50 it ends exactly at the bottom of the gap.
            const int j = (PageRound(1000.0 * FrameElementDepth(7)) - 20) / 2;
            DrawJoistH(xr + 12, k.YPos, J, Wj);
            DrawJoistH(xr + 12, k.YPos + G - j, j, Wj);
            break;
        }
        case 10:
            DrawRubberClipJoistH(xr + 12, k.YPos, G, Wj, J);
            break;
        case 17:
            DrawZGirtH(r * PageRound(500.0 * sp) + 12, k.YPos, G);
            break;
        default:
            break;
        }
    }
    const int top = (k.CoverMM + k.UnderlayMM + k.ProfileDepth) / 2;
    if (code != 0) {
        ProfileHalfDimensions(Layer(3));
        k.YPos += G;
        ProfileCallH(3, k.YPos, -1);
        k.YPos += T(2) / 2;
        DrawLayerH(4, k.YPos);
        k.YPos += T(3) / 2;
        // Half the ribs are counted here and half in top, because the panel began a whole
        // ProfileDepth down. Ribs of 40, layers of 10 and 20 and no covering give 35 + 20 = 55.
        DimensionInnerH((T(0) + k.ProfileDepth + T(1)) / 2 + top, k.AirgapMM);
        DimensionOverallH(top, k.HorizontalDepthMM);
    } else {
        DimensionOverallH(top, T(0));
    }
}

void TReportSection::TripleHorizontal() {
    TSectionContext& k = x_;
    k.CoverMM = 0;
    k.UnderlayMM = 0;
    k.YPos = k.ProfileDepth + 1;
    if (in_.Layout == LayoutTripleFloor) DrawFloorCovering(0, 0, k.YPos);
    // Has to be replaced before DrawDoublePanelH, which labels this depth as the overall one; it
    // now spans the whole triple construction.
    k.HorizontalDepthMM = PageRound(1000.0 * TriplePanelThickness(in_.TriplePanels[1]) -
                                    1000.0 * in_.FrameAirgap + k.AirgapMM);
    DrawDoublePanelH();
    // The second cavity's top, computed anew from one sum that is halved once. Four layers of 13
    // mm count 26 units this way, where halving them one by one would give 24.
    k.YPos = (T(0) + T(1) + T(2) + T(3) + SectionMm(in_.TriplePanels[1].Cavity0.D)) / 2 +
             k.ProfileDepth + 1;
    DrawThirdPanelH();
    if (in_.LeakApplies) DrawLeakSymbolH(0, (T(0) + T(1) + T(2) + T(3) + k.AirgapMM) / 2 + 1);
    if (in_.FacingRecord.Applied) DrawFacingAbsorberH(1, k.YPos, k.FacingMM);
}

// Expects YPos at the top of the second cavity and leaves it below layer 6, where the facing goes.
// The member spacing is the one used for the first gap.
void TReportSection::DrawThirdPanelH() {
    TSectionContext& k = x_;
    const std::uint8_t code = in_.CavityRecords[1].Connection;
    const double sp = in_.DoublePanels[1].Cavity.StudSpacing;
    const int h0 = k.HorizontalStart;
    const int J2 = k.JoistDepth2MM / 2;
    const int Wj = k.JoistWidthMM / 2;
    const int G2 = k.Cavity2MM / 2;
    Bay(k.YPos, k.YPos + G2);
    if (Installed(in_.CavityRecords[1]))
        DrawCavityAbsorberH(1, h0 + 10, k.YPos + k.Cavity2MM / 4, k.AbsorberMM[1]);
    DimensionInnerH(k.YPos, k.Cavity2MM);
    const bool heavyBase = IsHeavyBasePanel(in_.LayerRecords[0], in_.LayerRecords[1]);
    for (int r = 0; r <= 1; ++r) {
        const int xr = PageRound(500.0 * sp * r);
        switch (code) {
        case 0:
            // Without a connection code the joists are still drawn, unless layers 1 and 2 form a
            // heavy base.
            if (!heavyBase) DrawJoistH(xr + h0 + 12, k.YPos, J2, Wj);
            break;
        case 1:
            DrawJoistH(xr + h0 + 12, k.YPos, J2, Wj);
            break;
        case 2:
            if (r == 0) DrawGridChannelH(h0, k.YPos, G2);
            DrawSuspendedGridH(xr + h0 + 12, k.YPos, G2, Wj);
            break;
        case 3:
        case 4:
            DrawJoistWithRailH(xr + h0 + 10, k.YPos, Wj, J2);
            break;
        case 7:
            DrawJoistH(xr + h0 + 12, k.YPos, J2, Wj);
            // The lower joist is always 25 units deep, 50 mm at this scale, and ends at the
            // cavity's bottom: a cavity of 200 mm puts its top 75 units down.
            DrawJoistH(xr + h0 + 12, k.YPos + G2 - 25, 25, Wj);
            break;
        case 10:
            DrawRubberClipJoistH(xr + h0 + 12, k.YPos, G2, Wj, J2);
            break;
        case 17:
            DrawZGirtH(r * PageRound(500.0 * sp) + h0 + 12, k.YPos, G2);
            break;
        default:
            break;
        }
    }
    k.YPos += G2;
    DrawLayerH(5, k.YPos);
    k.YPos += T(4) / 2;
    DrawLayerH(6, k.YPos);
    k.YPos += T(5) / 2;
}

} // namespace sorvo
