// The rules of the cross-section drawing that need no surface: the layout code, the drawn
// depth of deep cavities, the absorber batt, the rain drops and the incidence arrow, the
// overall thickness, and the picture window's use of the drawing state (the properties hit
// test, the bitmap copy, the listening boxes beside the drawing).
#pragma once

#include "drawinginput.h"

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

#include <array>
#include <cstdint>
#include <optional>

namespace sorvo {

// A coordinate rounded to whole units and held within `reach` either way, so positions stay
// far inside the integer range whatever a record holds; a value that is not a number is 0.
int RoundWithin(double v, double reach);

// Layout code of the active construction page and partition type; `previous` where they
// name none (a glazing or facing partition type on the panel and frame pages, or an unknown
// page).
std::uint8_t LayoutCode(int constructionPage, std::uint8_t partitionType, std::uint8_t previous);

// Drawn depth (mm) of a double wall's cavity or absorber of `mm` millimetres: to scale up to
// 720 mm, a tenth of the rest beyond.
int DrawnWallDepthMm(int mm);
// The same for a ceiling, floor or roof cavity, to scale up to 800 mm.
int DrawnHorizontalDepthMm(int mm);

// An absorber batt: a chain of loop pairs, each loop 6 units across and 5 along, advancing by
// 7 units. The unit is a tenth (vertical) or a twentieth (horizontal) of the thickness in mm,
// and at least 1 so that a thin batt still draws; no loops for a thickness of 0 or less.
struct TBattPlan {
    int Unit = 0;
    int Loops = 0;
};
TBattPlan BattPlan(int thicknessMm, bool vertical);

// Rain drops above a roof: how many and by how much the drop outline is divided. Natural rain
// counts 4 x its rate, laboratory rain its rate (mm/h, rounded); the fixed-drop kind and a
// count above 500 draw none.
struct TRainPlan {
    int Drops = 0;
    int Divisor = 1;
};
TRainPlan RainDropPlan(std::uint8_t typeOfRain, double naturalRate, double laboratoryRate);

// The incidence arrow of the single-angle sound field (theta in radians): its tip stays at
// (137, 200), the dotted normal runs to (17, 200).
struct TArrowGeometry {
    QPoint Tip;
    QPoint NormalEnd;
    QPoint Tail;
    std::array<QPoint, 4> Head;
};
TArrowGeometry ArrowGeometry(double theta);
// Top of the listening source box beside the arrow.
int SourcesBoxTop(double theta);

// Overall thickness (m) of the construction a layout draws: the panel, double or triple
// record of the layout; glazing by its glazing type; the facing absorber for layout 10.
double PartitionDepth(const TDrawingInput& in, std::uint8_t layout);

// Angles (Qt convention: degrees, counter-clockwise on screen, 0 at three o'clock) of the arc
// of the ellipse inscribed in `bounds` that runs counter-clockwise from the ray through
// `start` to the ray through `end`.
struct TArcAngles {
    double StartDeg = 0;
    double SpanDeg = 0;
};
TArcAngles ArcAngles(const QRect& bounds, QPoint start, QPoint end);

// --- The picture window ---

// Zone i (1 to 8) with bounds[i - 1] <= p < bounds[i]; the last match wins; 0 for none.
int HitZone(const std::array<int, kBoundsCount>& bounds, int p);

// What the properties dialog edits.
enum PropertiesPartKind : std::uint8_t {
    PartLayer = 0,
    PartCavityAbsorber = 1,
    PartCavity = 2,
    PartFacingAbsorber = 3,
};
struct TPropertiesSelection {
    int CurrentLayerIndex = 1; // 1 to 9
    std::uint8_t PropertiesPartKind = PartLayer;
    int CurrentCavityIndex = 0; // 0, 1, 4 or 5
    friend bool operator==(const TPropertiesSelection&, const TPropertiesSelection&) = default;
};

// The part under (x, y) of the last drawing: across the section by the layer bounds, along it
// (for walls, ceilings, floors and roofs) by the frame bounds: a bay between studs selects the
// cavity's absorber, a stud the cavity. A click outside every zone keeps the previous layer.
TPropertiesSelection HitTestDrawing(const TDrawingState& state, std::uint8_t partitionType, int x,
                                    int y, const TPropertiesSelection& current);

// A button press on the picture: only a right click in expert mode opens the properties
// dialog, with the selection returned; any other press does nothing.
std::optional<TPropertiesSelection> PictureMouseDown(const TDrawingState& state,
                                                     std::uint8_t partitionType, bool expertMode,
                                                     bool rightButton, int x, int y,
                                                     const TPropertiesSelection& current);

// Status bar text of the pointer position.
QString PointerStatusText(int x, int y);

// The bitmap copy: the drawing area plus a margin of 10 pixels left and right, 1 above and
// 19 below, copied 1:1 (the drawing's top-left corner lands at (10, 1) of the bitmap).
struct TDrawingCopyGeometry {
    QSize BitmapSize; // (W + 20) x (H + 20)
    QRect Source;     // the area of the drawing surface copied
    QPoint Target;    // where Source's top-left lands in the bitmap
};
TDrawingCopyGeometry DrawingCopyGeometry(const TDrawingState& state);

// Where the listening box goes beside the drawing: right of a wall's receiving face in steps
// of 100 pixels, under a horizontal element beside the leak panel (whose left edge is
// `leakPanelLeft`); far away (1050, 1010) when the face is at 1000 or beyond.
QPoint ListenBoxPosition(const TDrawingState& state, std::uint8_t partitionType, int leakPanelLeft);

} // namespace sorvo
