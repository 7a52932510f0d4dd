// The values a project's construction uses, checked against the plausible ranges
// (ranges.h). What the construction does not use keeps what it holds, 0 included, and is not
// looked at: a layer slot without sheets, the core of a material that has none, side B of a
// one-sided sandwich, the profile of a flat sheet, a ceiling's joists and a floor's second
// joist, the cavities, joists, rain, room bands, leak and covering of other kinds, the facing
// of kinds whose models take none, the rate of laboratory rain.
//
// A problem says which record and field hold the value; the project reader and the legacy
// reader name it in their own terms (an element, a line).
#pragma once

#include "fieldtable.h"
#include "project.h"
#include "ranges.h"

#include <optional>
#include <string>

namespace sorvo {

// The record a checked value belongs to.
enum class TRecordPart : std::uint8_t {
    Partition,      // the element size
    Layer,          // layer Index (0..8): its own fields
    Core,           // layer Index: its core and side B
    Profile,        // layer Index: its profile
    Cavity,         // cavity Index (0, 1, 4, 5): depth, spacing, resistance
    CavityAbsorber, // cavity Index (0, 1, and the first glazing gap, 4): its absorber
    Facing,         // the facing's absorber
    Joist,          // joist Index (0, 1)
    SoundField,     // the incidence angle
    Rain,           // the rainfall rate
    Room,           // the receiving room's volume
    RoomBand,       // reverberation time of band Index (4..24)
    Leak,           // the leak's dimensions and seals
    Cover,          // the floor covering's thicknesses
    CoverBand,      // the covering's improvement in band Index (4..24)
};

struct TRangeProblem {
    TRecordPart Part = TRecordPart::Partition;
    int Index = 0;
    const char* Field = ""; // as the project file names it: "Density", "D", "radius"
    double Value = 0;       // in the quantity's unit (an angle in degrees)
    TQuantity Quantity = TQuantity::Density;
    // The leak is not smaller than the element: Value is the leak's area and ElementArea
    // the element's, m².
    bool LeakArea = false;
    double ElementArea = 0;
};

// The construction kind that the project's saved window state selects: its construction
// page, partition type and sheet counts (as the window shows them after opening it).
int ProjectConstructionKind(const TProjectData& project);

// The first value of `kind`'s construction outside its range, in the order the project file
// holds them; none when all are within.
std::optional<TRangeProblem> CheckConstructionRanges(const TProjectData& project, int kind);

// A trapezoidal lining whose period is shorter than its range allows (ProfilePeriod) in
// thicknesses of the sheets it folds together, or shorter than its crown and valley together
// (ProfileSpan).
struct TShortProfilePeriod {
    int Layer = 0;     // the lining's slot (CheckProfilePeriods)
    double Period = 0; // m
    double Folded = 0; // the thickness of the sheets it folds, m
    double Ratio = 0;  // Period / Folded, or Period / CrownAndValley when that is not 0
    // The crown and valley widths together, m, when the period is shorter than they are;
    // 0 when it is short of its sheets' thickness.
    double CrownAndValley = 0;
};

// The layer's period against `sheets` of its sheets folded together, then against its crown
// and valley; none for a sheet of another kind, of a thickness or profile outside its own
// range, or whose period holds.
std::optional<TShortProfilePeriod> ShortProfilePeriod(const TMaterialEntry& layer, int sheets = 1);

// The first lining of `kind`'s construction whose profile period is short, with the sheets a
// panel's first lining folds when no second lining stands beside them, as
// CheckConstructionRanges finds it; none when every period holds. The window's thickness and
// sheet fields and its dialogs change the two apart, so the calculation looks at them together.
std::optional<TShortProfilePeriod> CheckProfilePeriods(const TProjectData& project, int kind);

// The values a library material uses by its kind, as those of a layer (part Layer, Core or
// Profile, index 0), and its core's Poisson's ratio.
std::optional<TRangeProblem> CheckMaterialRanges(const TMaterialEntry& material);

// Whether a layer's problem (part Layer, Core or Profile) names a row of the material field
// table: its part, and its project element (or list element) as the field.
bool ProblemNames(const TRangeProblem& problem, const TMaterialField& row);

// "-1000 kg/m³ is outside 1 to 25000 kg/m³", or for the leak "its area, 314 m², is not
// smaller than the element's, 8.64 m²".
std::string RangeProblemText(const TRangeProblem& problem, char sep = '.');

} // namespace sorvo
