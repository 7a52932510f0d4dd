#include "ranges.h"

#include "numtext.h"

#include <array>
#include <cmath>

namespace sorvo {

namespace {

using L = TRange::TLength;

// By TQuantity, in its order.
constexpr std::array<TRange, kQuantityCount> kRanges = {{
    {1, 25000, "kg/m³", L::None},   // Density: aerogel boards to tungsten
    {1e3, 1e15, "Pa", L::None},     // YoungsModulus: foam to a deck's or a skin's equivalent
    {10, 20000, "m/s", L::None},    // WaveSpeed: rubber to beryllium
    {0, 2, "", L::None},            // LossFactor
    {1e-5, 2, "m", L::Thickness},   // SheetThickness: foils to slabs
    {0, 2, "m", L::Thickness},      // CoreThickness
    {0.01, 1000, "", L::None},      // OrthoRatio
    {0, 60, "dB", L::None},         // Plateau
    {0, 5, "m", L::Thickness},      // ProfileDimension
    {0.01, 100, "m", L::Size},      // ElementSize
    {0, 10, "m", L::Thickness},     // CavityDepth
    {0, 1, "m", L::Thickness},      // GlazingGap
    {0, 20, "m", L::Thickness},     // StudSpacing
    {0, 1e7, "", L::None},          // CavityResistance
    {0, 2, "m", L::Thickness},      // AbsorberThickness
    {0, 1e7, "rayl/m", L::None},    // FlowResistivity
    {0, 2000, "kg/m³", L::None},    // AbsorberDensity
    {1e-3, 2, "m", L::Thickness},   // JoistWidth
    {0, 5, "m", L::Thickness},      // JoistDepth
    {0, 90, "°", L::None},          // IncidentAngle
    {0, 1000, "mm/h", L::None},     // RainfallRate
    {1, 100000, "m³", L::None},     // RoomVolume
    {0.01, 100, "s", L::None},      // ReverberationTime
    {1e-6, 100, "m", L::Thickness}, // LeakSize
    {0, 1000, "kg/m²", L::None},    // SealMass
    {-50, 100, "dB", L::None},      // ImpactImprovement
    {0, 1, "m", L::Thickness},      // CoverThickness
    {0, 0.5, "", L::None},          // PoissonsRatio
    {1, 1e9, "Hz·kg/m²", L::None},  // FcM: about 65000 ρ/c of the density and wave speed above
    {1e-4, 1e6, "m²", L::None},     // ElementArea: a vent to a whole facade
    {-50, 300, "dB", L::None},      // TransmissionLoss
    {-50, 200, "dB", L::None},      // SoundLevel
    {-50, 100, "dB", L::None},      // LevelDifference
    {-50, 300, "dB", L::None},      // ReferenceLevel
}};

std::string WithUnit(double v, const char* unit, char sep) {
    std::string s = FormatGeneral(v, 15, sep);
    if (*unit != '\0') {
        s += ' ';
        s += unit;
    }
    return s;
}

} // namespace

const TRange& RangeOf(TQuantity q) {
    return kRanges[static_cast<std::size_t>(q)];
}

bool InRange(TQuantity q, double value) {
    const TRange& r = RangeOf(q);
    return std::isfinite(value) && value >= r.Min && value <= r.Max;
}

std::string RangeText(TQuantity q, char sep) {
    const TRange& r = RangeOf(q);
    return FormatGeneral(r.Min, 15, sep) + " to " + WithUnit(r.Max, r.Unit, sep);
}

std::string OutOfRangeText(TQuantity q, double value, char sep) {
    // A thickness or size of 0 or less is no small value but no value at all: said plainly.
    const TRange& r = RangeOf(q);
    if (r.Length != TRange::TLength::None && r.Min > 0 && value <= 0)
        return "must be greater than 0, not " + WithUnit(value, r.Unit, sep);
    return WithUnit(value, r.Unit, sep) + " is outside " + RangeText(q, sep);
}

bool ElementAreaAllowed(double area) {
    return area == 0 || InRange(TQuantity::ElementArea, area);
}

double MaterialWaveSpeed(double youngsModulus, double density) {
    if (!(youngsModulus > 0) || !(density > 0)) return 0;
    return std::sqrt(youngsModulus / density);
}

} // namespace sorvo
