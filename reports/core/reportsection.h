// The cross-section of the construction on the main report, to scale: model millimetres
// become page units by round(origin + 1.666 x model), halves to even, and every offset
// stated in millimetres is rounded on its own. Walls, glazing and facings are a plan section
// (leaves side by side along x), ceilings, floors and roofs a vertical section at half scale
// in depth. Everything is drawn through the report canvas and clipped to the section's
// rectangle, left of the notes and above the construction text; a cavity too wide or too
// deep for it is broken.
#pragma once

#include "mainreportinput.h"
#include "reportcanvas.h"
#include "sectionbreak.h"

#include <array>
#include <climits>
#include <vector>

namespace sorvo {

inline constexpr double kSectionScale = 1.666;
inline constexpr double kSectionOriginX = 400.0;
inline constexpr double kSectionOriginY = 625.0;

// Colours of the section, 0x00BBGGRR.
inline constexpr TColour kSectionGrey = 0x808080;
inline constexpr TColour kSectionSilver = 0xC0C0C0;
inline constexpr TColour kSectionLightGrey = 0xEEEEEE;
inline constexpr TColour kSectionCream = 0xB7F0FF;
inline constexpr TColour kSectionNavy = 0x800000;
inline constexpr TColour kSectionAqua = 0xFFFF00;
inline constexpr TColour kSectionYellow = 0x00FFFF;

// The state the drawing and its primitives share, filled at the start of every drawing.
struct TSectionContext {
    double ScaleX = kSectionScale;
    double ScaleY = kSectionScale;
    double OriginX = kSectionOriginX;
    double OriginY = kSectionOriginY;
    int PageDepthUnit = 300;
    int HorizontalStart = 1;
    int XPos = 0;
    int YPos = 0;
    std::array<int, 9> LayerMM{};
    std::array<int, 9> SheetCount{};
    int ProfileDepth = 0;
    int CavityMM = 0;
    int AirgapMM = 0;
    int Cavity2MM = 0;
    int TripleGap1MM = 0;
    int TripleGap2MM = 0;
    int FacingMM = 0;
    std::array<int, 2> AbsorberMM{};
    int JoistDepthMM = 0;
    int JoistDepth2MM = 0;
    int JoistWidthMM = 0;
    int HorizontalDepthMM = 0;
    int CoverMM = 0;
    int UnderlayMM = 0;
    int HalfRibW = 0;
    int HalfRibH = 0;
    int HalfRibL = 0;
    int HalfRibV = 0;
    int QuarterRibH = 0;
};

// The section's rectangle on the page: left of the notes column, above the construction text.
TPageBox SectionClipBox(int x, int letterLift);

// A cavity of the section that may be broken: its span along the section, model millimetres,
// what in it stays whole (its absorber) when there is room around it, and how much of it its
// dimension's label needs once broken.
struct TBreakBay {
    double From = 0;
    double To = 0;
    double KeepFrom = 0;
    double KeepTo = 0;
    double Label = 0;
};
// Rows kept at each end of a bay and beside what it keeps (more where its label needs them),
// model millimetres.
inline constexpr double kBreakMargin = 15;

// A coordinate or length of the section rounded to whole page units. A record the
// construction does not use may hold any finite value: beyond ten million units (far outside
// every page) a value is held there rather than overflow; a value that is not a number is 0.
int PageRound(double v);
// A model length in metres as whole millimetres of the section, held as PageRound holds it.
int SectionMm(double metres);
// Breaks that take `removal` millimetres out of the bays, shared among their open parts as
// evenly as those allow (what a bay keeps whole stays, unless there is no other way), each
// from the middle of its part; in order along the section. None when nothing has to go;
// fewer than asked when the bays cannot give it.
std::vector<TSectionBreak> PlanBreaks(const std::vector<TBreakBay>& bays, double removal);

class TReportSection {
public:
    TReportSection(TReportCanvas& canvas, const TReportConstruction& construction,
                   const TLeakReportInput& leak, const TUnitSystem& units, char decimalSeparator,
                   int pageDepthUnit);

    // Fills the context and draws the construction of its layout code.
    void DrawConstruction();
    // Draws the construction inside `box`, the section's rectangle on the page. A wall cavity
    // too wide for it (a ceiling, floor or roof cavity too deep) is broken as the picture
    // window breaks a bay: columns (rows) in its open part are left out and a band with two
    // break marks stands in for them; the labels keep their values and stand where the broken
    // drawing puts them, and the leak's text wraps to the box.
    void DrawInside(const TPageBox& box);
    // The breaks of the last DrawInside along the section, model millimetres.
    const std::vector<TSectionBreak>& Breaks() const { return breaks_; }
    // Fills the context only.
    void FillContext();
    TSectionContext& Context() { return x_; }
    const TSectionContext& Context() const { return x_; }

    // Model millimetres to page units, and offsets of k millimetres.
    int PX(double x) const;
    int PY(double y) const;
    int KX(double a) const;
    int KY(double a) const;

    // Leaf primitives.
    void DrawLayerV(int n, int x);
    void DrawLayerH(int n, int y);
    void DrawFloorCovering(int a, int u, int y);
    void DrawCavityAbsorberV(int k, int x, int y, int T);
    void DrawFacingAbsorberV(int x, int y, int T);
    void DrawCavityAbsorberH(int k, int x, int y, int T);
    void DrawFacingAbsorberH(int x, int y, int T);
    void DrawRainDrops();
    void DrawLeakSymbolV(int x, int y);
    void DrawLeakSymbolH(int x, int y);
    void DimensionLayerV(double x0, double T);
    void DimensionCoreV(double c, double T, double a);
    void DimensionCavityV(double x0, double D);
    void DimensionInnerH(double y0, double T);
    void DimensionOverallH(double y0, double T);

    // Frame elements.
    void DrawTimberStud(int x, int y, int w);
    void DrawSteelStud(int x, int y, int w, int penWidth);
    void DrawFoldedWebStud(int x, int y, int w);
    void DrawCHStud(int x, int y, int w);
    void DrawZGirtV(int x, int y, int w);
    void DrawResilientRail(int x, int y, int w);
    void DrawTimberWithRail(int x, int y, int w);
    void DrawSteelWithRail(int x, int y, int w);
    void DrawRubberClip(int x, int y, int w);
    void DrawRubberClipTimber(int x, int y, int w);
    void DrawRubberClipSteel(int x, int y, int w);
    void DrawPointConnection(int x, int y, int w);
    void DrawButterflyTie(int x, int y, int w);
    void DrawSteelStudStrips(int x, int y, int w);
    void DrawMembraneTriangle(int type, int x, int y);
    void DrawJoistH(int x, int y, int D, int W);
    void DrawRailH(int x, int y, int D);
    void DrawJoistWithRailH(int x, int y, int W, int D);
    void DrawSuspendedGridH(int x, int y, int D, int W);
    void DrawGridChannelH(int x, int y, int D);
    void DrawZGirtH(int x, int y, int D);
    void DrawRubberClipJoistH(int x, int y, int D, int W, int Dj);

    // Profiled sheets.
    void ProfileHalfDimensions(const TLayerRecord& layer);
    void DrawTrapezoidalV(int n, int x, int L, int H, int W, int V, int s);
    void DrawTrapezoidalH(int n, int y, int L, int H, int W, int V, int s);
    void DrawCorrugatedV(int n, int x, int L, int A, int s);
    void DrawCorrugatedH(int n, int y, int L, int A, int s);

private:
    // How the drawing is being made: whole (as it stands), measured (nothing drawn, the bays
    // and the leak text's place noted), one piece between breaks (shapes only, moved back by
    // the breaks before it), or the texts over the pieces (where the breaks put them).
    enum class TPass : std::uint8_t { Whole, Measure, Piece, Texts };
    const TLayerRecord& Layer(int n) const;
    // A cavity that may be broken, and the part of the last one that stays whole.
    void Bay(double from, double to);
    void KeepInBay(double from, double to);
    // The label of a dimension, `length` long (model millimetres) about `middle`.
    void LabelInBay(double middle, double length);
    // The leak text's lines within the room right of `px`: its parts (each with what joins it
    // to the one before), as many on a line as fit.
    QStringList LeakTextLines(const std::vector<std::pair<QString, QString>>& parts, int px) const;
    int T(int i) const; // sheets times sheet thickness of lining i + 1
    // Model shapes converted to the page.
    void Rect(double x1, double y1, double x2, double y2);
    void Line(double x1, double y1, double x2, double y2);
    void Chain(const std::vector<QPointF>& model);
    void Polygon(const std::vector<QPointF>& model);
    void ArcModel(double x1, double y1, double x2, double y2, double sx, double sy, double ex,
                  double ey);
    // Fill in one colour, then the texture's hatch (or the outline alone) over it.
    void HatchedRect(double x1, double y1, double x2, double y2, TColour fill, std::int32_t texture,
                     TColour hatch);
    void PageHatchedRect(const TPageBox& box, TColour fill, std::int32_t texture, TColour hatch);
    // The absorber loops of a wall or of a horizontal element.
    void AbsorberLoopsV(int x, int y, int T, TColour colour);
    void AbsorberLoopsH(int x, int y, int T, TColour colour);
    void LeakText(int px, int py);
    void WallDimensionLines(double x0, double x1, int lineY, int tickBottom);
    void WallThicknessLabel(double x0, double T, int lineY, double gap);
    void HorizontalDimension(double y0, double T, int lineX, int tickEnd, int labelX,
                             double labelSize = 8);
    QString LengthText(double metres, int decimals) const;
    // A profiled lining of the layouts: its strip or its profile.
    void ProfileCallV(int n, int x, int s);
    void ProfileCallH(int n, int y, int s);
    void WallFrame(std::uint8_t code, int c0, int C, bool secondCavity);

    // Layouts.
    void SingleWall();
    void SingleHorizontal();
    void DrawSinglePanelH();
    void DoubleWall();
    void DrawDoubleWallV();
    void TripleWall();
    void Glazing();
    void Facing();
    void DoubleHorizontal();
    void DrawDoublePanelH();
    void TripleHorizontal();
    void DrawThirdPanelH();

    TReportCanvas& c_;
    const TReportConstruction& in_;
    const TLeakReportInput& leak_;
    const TUnitSystem& units_;
    char sep_;
    TSectionContext x_;
    TPass pass_ = TPass::Whole;
    bool alongX_ = true; // breaks across a wall's columns, else across rows
    std::vector<TSectionBreak> breaks_;
    int pageShift_ = 0;       // a piece: how far it moves back along the section, page units
    int textRight_ = INT_MAX; // the leak text wraps left of this
    std::vector<TBreakBay> bays_;
    // Measured: where the leak text begins, its widest part and the bottom of its lines.
    QPoint leakAt_{-1, -1};
    int leakWidth_ = 0;
    int leakBottom_ = INT_MIN;
    // The page rows of the cavity labels left of a horizontal element, top to bottom; with
    // `fitInnerLabels_` (two of them run into each other) each is no longer than its cavity,
    // and one that still meets the one above stands further left.
    std::vector<std::pair<int, int>> innerLabels_;
    bool fitInnerLabels_ = false;
};

} // namespace sorvo
