// What the cross-section drawing, the description and the construction totals read, and the
// drawing state the drawing leaves. The caller copies these out of the program state after a
// calculation; the drawing never changes them.
#pragma once

#include "constructionkind.h"
#include "doublepanel.h"
#include "enginerecords.h"
#include "panelrecord.h"
#include "records.h"
#include "triplepanel.h"
#include "units.h"

#include <array>
#include <cstdint>

namespace sorvo {

// Drawing and report layout codes.
enum SectionLayout : std::uint8_t {
    LayoutSingleWall = 0,
    LayoutSingleCeiling = 1,
    LayoutSingleFloor = 2,
    LayoutSingleRoof = 3,
    LayoutDoubleWall = 4,
    LayoutDoubleCeiling = 5,
    LayoutDoubleFloor = 6,
    LayoutGlazing = 7,
    LayoutDoubleRoof = 8,
    LayoutTripleWall = 9,
    LayoutFacing = 10,
    LayoutTripleCeiling = 12,
    LayoutTripleFloor = 13,
    LayoutTripleRoof = 14,
};

// Where the section stands on its canvas, in the canvas's pixels. The drawing's own scale
// stays (1 pixel per mm through a vertical section, 0.5 through a horizontal one); a surface
// that needs another size scales its painter. The defaults are the screen's, which the
// picture window, its copy and the drawing state use.
struct TSectionMetrics {
    // Vertical sections (walls, glazing, facings): the first lining's left edge, the top and
    // bottom of the linings, and the line nothing is drawn below.
    int WallLeft = 150;
    int WallTop = 50;
    int WallBottom = 800;
    int WallClipBottom = 805;
    // Horizontal sections (ceilings, floors, roofs): their left and right ends, the column
    // nothing is drawn right of, and the top of a ceiling or triple floor and of the others.
    int SlabLeft = 50;
    int SlabRight = 1600;
    int SlabClipRight = 1601;
    int CeilingTop = 120;
    int FloorTop = 150;
    friend bool operator==(const TSectionMetrics&, const TSectionMetrics&) = default;
};

struct TDrawingInput {
    // Where the section stands on its canvas.
    TSectionMetrics Metrics;
    // Linings 0 to 5 (panel k: 2k - 2 and 2k - 1), glazing panes 6 to 8.
    std::array<TLayerRecord, kLayerCount> LayerRecords{};
    // Cavities 0 and 1 of walls, ceilings, floors and roofs; 4 and 5 the glazing gaps.
    std::array<TCavityRecord, kCavityCount> CavityRecords{};
    TFacingRecord FacingRecord;
    // Panels 1 to 3 as the last calculation built them (thickness and mass).
    std::array<TPanelRecord, 3> PanelRecords{};
    // The double-leaf records: [0] the wall (or double glazing), [1] the ceiling, floor and
    // roof.
    std::array<TDoublePanelRecord, 2> DoublePanels{};
    // The triple-leaf records: [0] triple glazing, [1] triple wall, [2] triple ceiling, floor
    // and roof.
    std::array<TTriplePanelRecord, 3> TriplePanels{};
    std::array<TJoist, 2> Joists{};
    TFloorCoverEntry FloorCovering;
    // Rain on roofs: the kind, the natural and the laboratory rainfall rates (mm/h), and the
    // seed of the drop positions (the same seed draws the same drops).
    std::uint8_t TypeOfRain = RainNatural;
    double NaturalRainRate = 0;
    double LaboratoryRainRate = 0;
    std::uint32_t RainSeed = 1;
    TSoundFieldRecord SoundFieldSettings;
    bool PartitionHasLeaks = false;
    std::uint8_t GlazingType = 0; // 0 single, 1 double, 2 triple
    int ConstructionPage = PagePanel1;
    std::uint8_t PartitionType = PtWall;
    // The layout code of the last drawing: kept when the page and partition type name none.
    std::uint8_t PreviousLayout = LayoutSingleWall;
    TUnitSystem Units;
    char DecimalSeparator = '.';
    TColour BackgroundColour = 8421440;
    // Fill the whole surface with the background first (the window and the copy do; a report
    // page does not).
    bool PaintBackground = true;

    // The same input draws the same picture.
    friend bool operator==(const TDrawingInput&, const TDrawingInput&) = default;
};

// Number of entries of each bounds table.
inline constexpr int kBoundsCount = 9;

// Where the last drawing put things. Pixels of the drawing surface.
struct TDrawingState {
    std::uint8_t ConstructionLayout = LayoutSingleWall;
    // The area the bitmap copy takes.
    int DrawingLeft = 150;
    int DrawingTop = 1;
    int DrawingWidth = 0;
    int DrawingHeight = 413;
    // Boundaries across the section in drawing order: x for vertical sections, y for
    // horizontal ones. Entries a layout does not reach repeat its last boundary.
    std::array<int, kBoundsCount> LayerBounds{};
    // Along the section: the start, then both edges of each of the first four studs or
    // joists (y for vertical sections, x for horizontal ones); zeros without a frame.
    std::array<int, kBoundsCount> FrameBounds{};
    // Receiving face of the drawn element.
    int ReceivingFaceX = 0;
    int ReceivingFaceY = 0;
    // Overall thickness of the drawn construction, m.
    double ElementThickness = 0;
    friend bool operator==(const TDrawingState&, const TDrawingState&) = default;
};

// Walls, glazing and facings are drawn as vertical sections (thickness across the screen).
bool IsVerticalLayout(std::uint8_t layout);

} // namespace sorvo
