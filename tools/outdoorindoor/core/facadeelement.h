// One element of a facade (a window, a wall, a vent, a door) in the outdoor-to-indoor
// calculation.
#pragma once

#include "bands.h"

#include <string>

namespace sorvo {

struct TFacadeElement {
    std::string Description; // the user's name, UTF-8
    double Area = 0;         // m2
    spectrum R{};            // sound reduction index, dB
    // Facade shape level difference, dB; positive lowers the room level. Under standard 1
    // the same field holds the shielding.
    spectrum FacadeShapeLevelDifference{};
    // The element's share of the room level per band; slot 0 (20 Hz, never a calculation
    // band) holds its single-number value.
    spectrum LprevElement{};
    OctSpectrum Roct{};                          // carried by the file, never computed
    OctSpectrum FacadeShapeLevelDifferenceOct{}; // carried by the file, never computed
    int DesignType = 1;                          // facade shape code 1..10
    int AbsorptionType = 0;                      // 0 "< 0.3", 1 "0.3 to 0.9", 2 "> 0.9"
    int LineOfSightHeight = 0;                   // 0 "< 1.5m", 1 "1.5 to 2.5 m", 2 "> 2.5m"

    friend bool operator==(const TFacadeElement&, const TFacadeElement&) = default;
};

} // namespace sorvo
