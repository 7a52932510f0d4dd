// Records of the impact and rain models: a leaf of a floor or roof, the floor system of
// floor, middle panel and ceiling, and the roof system under rain. The caller owns them (one
// floor system and one roof system beside the construction records) and passes them in.
#pragma once

#include "bands.h"
#include "panelrecord.h"

namespace sorvo {

// One leaf of a floor or roof: its panel and the area and perimeter of the element.
struct TFloorLeaf {
    double Area = 0;      // m2
    double Perimeter = 0; // m
    TPanelRecord Panel;
    friend bool operator==(const TFloorLeaf&, const TFloorLeaf&) = default;
};

// Floor, middle panel (the equivalent layers of floor and ceiling as one panel) and ceiling
// with the cavity between floor and ceiling; the ceiling and resonance terms take it.
struct TLeafSystem {
    double CavityDepth = 0; // m
    double LimitFreq = 0;   // 55 / CavityDepth, Hz (0 without a cavity)
    TFloorLeaf FloorLeaf;
    TFloorLeaf MiddleLeaf;
    TFloorLeaf CeilingLeaf;
    friend bool operator==(const TLeafSystem&, const TLeafSystem&) = default;
};

// A floor with its optional ceiling, and its impact level.
struct TFloorSystem : TLeafSystem {
    double FloorLength = 0; // m
    double FloorWidth = 0;  // m
    spectrum ImpactLevel{}; // bands 0 to 24 written by the impact entries
    friend bool operator==(const TFloorSystem&, const TFloorSystem&) = default;
};

// A leaf of a roof under rain, with the spectra the rain models leave in it.
struct TRainLeaf : TFloorLeaf {
    spectrum VelocitySquared{};   // m2/s2
    spectrum InjectedPowerCopy{}; // W
    spectrum InjectedPower{};     // W
    spectrum DampingTerm{};
    spectrum RadiationTerm{};
    friend bool operator==(const TRainLeaf&, const TRainLeaf&) = default;
};

// A roof with its optional ceiling under rain.
struct TRainRoofSystem {
    TRainLeaf RoofLeaf; // the rain models run on it
    TRainLeaf MiddleRainLeaf;
    TRainLeaf CeilingRainLeaf;
    TFloorSystem RoofFloorView; // the same panels and cavity for the ceiling terms
    double RoofArea = 0;        // m2
    double RoofPerimeter = 0;   // m
    friend bool operator==(const TRainRoofSystem&, const TRainRoofSystem&) = default;
};

} // namespace sorvo
