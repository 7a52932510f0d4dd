#include "ranges.h"

#include "numtext.h"

#include <array>
#include <cmath>

namespace sorvo {

namespace {

using L = TRange::TLength;
using Q = TQuantity;

// Each row names its quantity; RangeOf looks a quantity up by it, and the table is checked
// at compile time to hold every quantity once, so a row cannot stand for another.
struct TRangeRow {
    TQuantity Quantity;
    TRange Range;
};

constexpr TRangeRow kRangeRows[] = {
    {Q::Density, {1, 25000, "kg/m³", L::None}},        // aerogel boards to tungsten
    {Q::YoungsModulus, {1e3, 1e15, "Pa", L::None}},    // foam to a deck's or a skin's equivalent
    {Q::WaveSpeed, {10, 20000, "m/s", L::None}},       // rubber to beryllium
    {Q::LossFactor, {1e-5, 2, "", L::None}},           // the models divide by it
    {Q::SheetThickness, {1e-5, 2, "m", L::Thickness}}, // foils to slabs
    {Q::CoreThickness, {0, 2, "m", L::Thickness}},
    {Q::OrthoRatio, {0.01, 1000, "", L::None}},
    {Q::Plateau, {0, 60, "dB", L::None}},
    {Q::ProfileDimension, {1e-3, 5, "m", L::Thickness}},
    // The soft direction's critical frequency takes the root of L - 2t (1 - (t/H)^3): a
    // period of at least two sheet thicknesses keeps it real whatever the height.
    {Q::ProfilePeriod, {2, 1e6, "sheet thicknesses", L::None}},
    // The webs run from the crown down to the valley: in a shorter period they would lean back
    // under the crown, and the sheet would have more steel than its period can hold.
    {Q::ProfileSpan, {1, 1e6, "crown and valley widths", L::None}},
    {Q::ElementSize, {0.01, 100, "m", L::Size}},
    {Q::CavityDepth, {1e-3, 10, "m", L::Thickness}},
    {Q::GlazingGap, {0, 1, "m", L::Thickness}},
    {Q::StudSpacing, {1e-3, 20, "m", L::Thickness}},
    {Q::CavityResistance, {0, 1e7, "", L::None}},
    {Q::AbsorberThickness, {0, 2, "m", L::Thickness}},
    {Q::FlowResistivity, {1, 1e7, "rayl/m", L::None}}, // an empty cavity holds 100
    {Q::AbsorberDensity, {0, 2000, "kg/m³", L::None}},
    {Q::JoistWidth, {1e-3, 2, "m", L::Thickness}},
    {Q::JoistDepth, {1e-4, 5, "m", L::Thickness}},
    {Q::IncidentAngle, {0, 90, "°", L::None}},
    // Natural rain at no rate has no largest drop; the rain panel shows a rate to 0.1 mm/h.
    {Q::RainfallRate, {0.1, 1000, "mm/h", L::None}},
    {Q::RoomVolume, {1, 100000, "m³", L::None}},
    {Q::ReverberationTime, {0.01, 100, "s", L::None}},
    {Q::LeakSize, {1e-5, 100, "m", L::Thickness}}, // a narrower aperture radiates nothing
    {Q::SealMass, {0, 1000, "kg/m²", L::None}},
    {Q::ImpactImprovement, {-50, 100, "dB", L::None}},
    {Q::CoverThickness, {0, 1, "m", L::Thickness}},
    {Q::PoissonsRatio, {0, 0.5, "", L::None}},
    {Q::FcM, {1, 1e9, "Hz·kg/m²", L::None}}, // about 65000 ρ/c of the density and wave speed above
    {Q::ElementArea, {1e-4, 1e6, "m²", L::None}}, // a vent to a whole facade
    {Q::TransmissionLoss, {-50, 300, "dB", L::None}},
    {Q::SoundLevel, {-50, 200, "dB", L::None}},
    {Q::LevelDifference, {-50, 100, "dB", L::None}},
    {Q::ReferenceLevel, {-50, 300, "dB", L::None}},
};

// The rows by quantity. A quantity without a row, or with two, is no constant expression: the
// build stops here.
constexpr std::array<TRange, kQuantityCount> RangesByQuantity() {
    std::array<TRange, kQuantityCount> ranges{};
    std::array<bool, kQuantityCount> held{};
    for (const TRangeRow& row : kRangeRows) {
        const auto q = static_cast<std::size_t>(row.Quantity);
        if (q >= ranges.size() || held[q]) throw "a quantity has two rows";
        held[q] = true;
        ranges[q] = row.Range;
    }
    for (bool h : held)
        if (!h) throw "a quantity has no row";
    return ranges;
}
constexpr std::array<TRange, kQuantityCount> kRanges = RangesByQuantity();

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

std::optional<double> ShortProfilePeriodRatio(double period, double thickness, int sheets) {
    if (!InRange(TQuantity::SheetThickness, thickness)) return std::nullopt;
    const double ratio = period / (sheets * thickness);
    if (InRange(TQuantity::ProfilePeriod, ratio)) return std::nullopt;
    return ratio;
}

std::optional<double> ShortProfileSpanRatio(double period, double crown, double valley) {
    if (!InRange(TQuantity::ProfileDimension, crown) ||
        !InRange(TQuantity::ProfileDimension, valley))
        return std::nullopt;
    const double ratio = period / (crown + valley);
    if (InRange(TQuantity::ProfileSpan, ratio)) return std::nullopt;
    return ratio;
}

} // namespace sorvo
