// What is being predicted: the construction pages of the main window and the construction
// kind that the page, the partition type and the sheet counts select.
#pragma once

#include "records.h"

#include <array>
#include <cstdint>

namespace sorvo {

// Pages of the construction page control, by index.
enum ConstructionPage : int {
    PagePanel1 = 0,
    PageFrame1 = 1,
    PagePanel2 = 2,
    PageFrame2 = 3,
    PagePanel3 = 4,
    PageGlazing = 5,
    PageFacing = 6,
};

// Construction kinds (what the calculation controller computes).
enum ConstructionKindValue : std::uint8_t {
    KindSinglePanel = 0,
    KindDoubleWall = 1,
    KindDoubleCeiling = 2,
    KindTripleWall = 3,
    KindTripleCeiling = 4,
    KindGlazing = 5,
    KindFacingOnly = 6,
    KindSingleFloor = 7,
    KindDoubleFloor = 8,
    KindTripleFloor = 9,
    KindSingleRoof = 10,
    KindDoubleRoof = 11,
    KindTripleRoof = 12,
};
inline constexpr int kConstructionKindCount = 13;

// ConstructionKind of the active construction page and the partition type; the sheet counts
// of panels 2 and 3 turn a construction without that panel into the kind with one panel
// fewer. A page above 6 keeps `previousKind`.
int ClassifyConstruction(int page, int partitionType, const std::array<int, kLayerCount>& sheets,
                         int previousKind);

constexpr bool IsFloorKind(int kind) {
    return kind >= KindSingleFloor && kind <= KindTripleFloor;
}
constexpr bool IsRoofKind(int kind) {
    return kind >= KindSingleRoof && kind <= KindTripleRoof;
}

// The panels of a construction kind: 1 to 3, none for the glazing and the facing alone.
constexpr int PanelCount(int kind) {
    switch (kind) {
    case KindSinglePanel:
    case KindSingleFloor:
    case KindSingleRoof:
        return 1;
    case KindDoubleWall:
    case KindDoubleCeiling:
    case KindDoubleFloor:
    case KindDoubleRoof:
        return 2;
    case KindTripleWall:
    case KindTripleCeiling:
    case KindTripleFloor:
    case KindTripleRoof:
        return 3;
    default:
        return 0;
    }
}

// The frames between the panels of a construction kind.
constexpr int FrameCount(int kind) {
    return PanelCount(kind) > 1 ? PanelCount(kind) - 1 : 0;
}

// Whether the kind's model reads the thickness of an absorber installed in the first frame
// cavity: only the double-leaf models of walls and ceilings do.
constexpr bool ReadsFrameAbsorberThickness(int kind) {
    return kind == KindDoubleWall || kind == KindDoubleCeiling;
}

} // namespace sorvo
