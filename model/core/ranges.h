// The plausible range of every quantity a construction holds, in one table: generous enough
// for any real building product, narrow enough that the models stay where they hold. The
// window's fields, the property dialogs, the project and legacy readers, the list readers
// and the command line all check through it. Ranges are closed and in SI units (lengths in
// metres); the window shows them in its own units.
//
// Where a model cannot take 0 (a loss factor, profile, air gap, stud spacing, flow resistivity,
// joist depth or rainfall rate), the lower end is a small positive value; an elastic core takes the
// range of a sheet (fieldtable.h). The calculation still puts back a valid first air gap, stud
// spacing or joist depth for 0 or less in the window's fields, so a project holding 0 there reads
// as before (constructionranges.cpp); a positive value below the range is refused. A glazing gap
// under 3 mm and an absorber under 25 mm are corrected by the window: their lower ends are
// left at 0.
#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>

namespace sorvo {

enum class TQuantity : std::uint8_t {
    Density,           // of a sheet, skin, core or joist
    YoungsModulus,     // of a sheet, skin, core or joist
    WaveSpeed,         // sqrt(E / density) of a plain sheet: the two must go together
    LossFactor,        // of a sheet, skin, core or joist
    SheetThickness,    // of one sheet or a skin
    CoreThickness,     // of a sandwich's core (none in a laminate whose skins touch)
    OrthoRatio,        // stiffness ratio of an orthotropic sheet
    Plateau,           // the core's plateau of a sandwich
    ProfileDimension,  // period, crown, height and valley of a profiled sheet
    ProfilePeriod,     // a trapezoidal sheet's period in sheet thicknesses
    ProfileSpan,       // a trapezoidal sheet's period in its crown and valley widths together
    ElementSize,       // height, length, floor width and length
    CavityDepth,       // the air gap of a frame cavity
    GlazingGap,        // the gap between two panes
    StudSpacing,       // studs and joists
    CavityResistance,  // the flow resistance of a triple leaf's cavity
    AbsorberThickness, // of a cavity absorber, the facing or a leak's fill
    FlowResistivity,   // of an absorber
    AbsorberDensity,   // of the facing
    JoistWidth,        // of a timber or custom joist
    JoistDepth,        // of a joist
    IncidentAngle,     // of a single-angle sound field, degrees
    RainfallRate,      // of natural rain
    RoomVolume,        // of the receiving room
    ReverberationTime, // of the receiving room, per band
    LeakSize,          // aperture radius and depth, slit height, length and depth
    SealMass,          // of a leak's seals
    ImpactImprovement, // of a floor covering, per band
    CoverThickness,    // of a floor covering or its underlay
    PoissonsRatio,     // of a library material's sheet or core
    FcM,               // a sheet's critical frequency times its surface mass, as a dialog takes it
    ElementArea,       // of a composite line or a facade element (0 leaves it out)
    TransmissionLoss,  // a band of a composite line's or a facade element's R
    SoundLevel,        // a band of the incident level in front of a facade
    LevelDifference,   // a band of a facade shape level difference or of the shielding
    ReferenceLevel,    // a band of a reference spectrum beside the result (R, Ln or a level)
    Count,             // no quantity: how many there are (a new one goes above)
};
inline constexpr int kQuantityCount = static_cast<int>(TQuantity::Count);

struct TRange {
    double Min = 0;
    double Max = 0;
    const char* Unit = ""; // SI unit as the message shows it ("kg/m³"), "" when none
    // The kind of length a window field shows it in (thicknesses in mm or inches, sizes in
    // m or feet), or none.
    enum class TLength : std::uint8_t { None, Thickness, Size } Length = TLength::None;
};

// A value outside its range; the message names it and the range.
class TRangeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

const TRange& RangeOf(TQuantity q);

// A finite value within the quantity's range.
bool InRange(TQuantity q, double value);

// "1 to 25000 kg/m³": the range with its unit, numbers in the general form with `sep`.
std::string RangeText(TQuantity q, char sep = '.');
// "-1000 kg/m³ is outside 1 to 25000 kg/m³"; a thickness or size of 0 or less "must be
// greater than 0, not 0 m".
std::string OutOfRangeText(TQuantity q, double value, char sep = '.');

// An area of a composite line or a facade element: 0 (the element is left out of the sums)
// or within ElementArea. The composite calculator's areas are in the unit the user works in
// (m2 or ft2), which its files do not record: the range bounds the number in either unit.
bool ElementAreaAllowed(double area);

// The wave speed of a material from its modulus and density; 0 when either is not positive
// (the two are checked on their own first).
double MaterialWaveSpeed(double youngsModulus, double density);

// A trapezoidal sheet's period holds its two webs: `period` over the thickness of `sheets` of
// its sheets folded together is within ProfilePeriod. That ratio when it is not; none when it
// is, or when the thickness is itself outside a sheet's range (which is reported as such).
std::optional<double> ShortProfilePeriodRatio(double period, double thickness, int sheets);

// A trapezoidal sheet's period holds its crown and its valley: `period` over `crown` and
// `valley` together is within ProfileSpan. That ratio when it is not; none when it is, or when
// the crown or the valley is itself outside a profile dimension's range (which is reported as
// such).
std::optional<double> ShortProfileSpanRatio(double period, double crown, double valley);

} // namespace sorvo
