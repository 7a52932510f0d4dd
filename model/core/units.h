// Program-wide definitions that need no platform: the unit system with its display factors,
// labels and unit-dependent defaults, the reading of typed lengths, the trimming of a
// dimension from a material name, the window state a project carries, and the version.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace sorvo {

enum class Units : std::uint8_t { mm = 0, inches = 1 };

// Display factors and labels of one unit system. Every quantity stays in SI units in the
// model; a window multiplies by a factor to show a value and divides to read one.
struct TUnitSystem {
    Units System = Units::mm;
    double LengthFactor = 1000;
    double SurfaceMassFactor = 1;
    double DensityFactor = 1;
    double ModulusFactor = 1;
    double MetreFactor = 1;
    double VolumeFactor = 1;
    double RainRateFactor = 1;
    double SpeedFactor = 1;
    int DisplayDecimals = 1;
    std::string DecibelLabel = "(dB)";
    std::string ThicknessLabel = "(mm)";
    std::string ThicknessUnitText = " mm ";
    std::string SurfaceMassLabel = " kg/m2";
    std::string DensityLabel = " (kg/m3)";
    std::string VolumeLabel = " m3";
    std::string AreaLabel = " m2";
    std::string FcMLabel = "fc.m (Hz.kg/m2)";
    std::string FcMUnitLabel = "(Hz.kg/m2)";
    std::string ModulusLabel = "(GPa)";
    std::string MetreLabel = " m";
    std::string RainRateLabel = "mm/hr";
    std::string SpeedLabel = "m/s";
    std::string StressLabel = "(MPa)";
    std::string FlowResistivityLabel = " Rayl/m";
    friend bool operator==(const TUnitSystem&, const TUnitSystem&) = default;
};

// Construction defaults that depend on the unit system (SI values). Start-up and the reset
// to initial conditions apply them; a unit switch does not touch the user's values.
struct TUnitDefaults {
    double CavityDepth = 0.1;        // cavities 0 and 1
    double GlazingGap1 = 0.05;       // cavity 4
    double GlazingGap2 = 0.012;      // cavity 5
    double DefaultStudSpacing = 0.6; // shown in both stud-spacing fields at start-up
    double ValidStudSpacing = 0.45;  // put back when a stud-spacing check fails
};

// The factors and labels of a unit system. An unknown value keeps `current`.
TUnitSystem SetUnitSystem(std::uint8_t unitsOfMeasurement, const TUnitSystem& current = {});
TUnitDefaults UnitDefaults(Units units);

// A typed length: "12.5", "3/4", "1 1/2" (whole, blank, fraction). Blanks around the text
// are ignored; the sign applies to the whole number with its fraction ("-1 1/2" is -1.5).
// A text that is not such a number throws ConvertError; a zero denominator throws
// CalcError "Division by zero".
double ParseLengthText(std::string_view text, char sep);

// The text without its leading characters from the set blank, '"', '.', '/', '0'..'9'.
std::string TrimLeadingNumber(std::string_view text);

// The window state saved with a project.
struct TProgramState {
    int ConstructionTab = 0;
    int ResultsTab = 0;
    std::uint8_t ConstructionType = 0; // PartitionType
    std::uint8_t GlazingType = 0;      // 0 single, 1 double, 2 triple
    bool EvaluationASTM_or_ISO = false;
    std::uint8_t Units = 0;
    int ISOcorrectionsFreqRange = 0;
    friend bool operator==(const TProgramState&, const TProgramState&) = default;
};

// The kind of element being predicted.
enum PartitionType : std::uint8_t {
    PtWall = 0,
    PtCeiling = 1,
    PtFloor = 2,
    PtRoof = 3,
    PtGlazing = 4,
    PtFacingOnly = 5,
};

inline constexpr const char* VersionText = "7.0";
inline constexpr int ReleaseNumber = 13;
inline constexpr int VersionNumber = 7013;

} // namespace sorvo
