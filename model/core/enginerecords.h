// Plain records of the engine that the project files also carry: the leak, its fills, the
// joists of floors and roofs, and the rain. The models that work on them live beside this
// header; the records themselves hold data only.
#pragma once

#include "bands.h"
#include "entries.h"

#include <cstdint>
#include <string>

namespace sorvo {

// What closes or fills a leak: two seals of given surface mass and a porous absorber.
struct TLeakFill {
    double Mass1 = 0; // kg/m2, seal at one end (0 when not sealed)
    double Mass2 = 0; // kg/m2, seal at the other end
    bool Sealed = false;
    TAbsorptionEntry Absorber; // its flow resistivity governs the fill
    friend bool operator==(const TLeakFill&, const TLeakFill&) = default;
};

enum LeakKind : std::uint8_t { LeakAperture = 0, LeakSlit = 1 };
enum LeakModel : std::uint8_t { LeakModelGomperts = 0, LeakModelMechel = 1 };

// The one leak of the construction.
struct TLeakageParameters {
    double aperturedepth = 0; // m
    double slitdepth = 0;     // m
    double height = 0;        // slit height, m
    double length = 0;        // slit length, m
    double radius = 0;        // aperture radius, m
    double mass1 = 0;         // copies of the current fill's seal masses, kg/m2
    double mass2 = 0;
    std::uint8_t LeakType = LeakAperture;
    std::uint8_t ApertureModel = LeakModelGomperts;
    std::uint8_t SlitModel = LeakModelGomperts;
    std::uint8_t APosition = 0; // 0 middle, 1 edge, 2 corner
    std::uint8_t SPosition = 0; // 0 middle, 1 edge
    int AperturePositionItem = 0;
    int SlitPositionItem = 0;
    double AperturePositionFactor = 1; // Mechel aperture model
    double SlitPositionFactor = 1;     // Mechel slit model
    double LeakArea = 0;               // m2
    double PartitionArea = 0;          // m2
    spectrum LeakTL{};
    bool LeakSealed = false;
    // The fills of the two leak kinds (also saved with a project).
    TLeakFill ApertureFill;
    TLeakFill SlitFill;
    friend bool operator==(const TLeakageParameters&, const TLeakageParameters&) = default;
};

enum BeamKind : std::uint8_t { BeamTimber = 0, BeamZGirt = 1, BeamCustom = 2 };

// A joist of a floor or roof cavity.
struct TJoist {
    std::string JoistName;
    double Density = 0; // kg/m3
    double Modulus = 0; // Pa
    double Eta = 0;     // loss factor
    double Span = 0;    // m, copy of the floor length (not stored)
    double Width = 0;   // m, width of a rectangular joist; web thickness of a Z girt
    double Depth = 0;   // m
    double Flange = 0;  // m, flange width of a Z girt
    double Spacing = 0; // m
    std::uint8_t Beam = BeamTimber;
    double BendingStiffness = 0;   // N m2
    spectrum BendingWaveSpeeds{};  // m/s
    bool LinkToAirgap = false;     // the joist depth follows the cavity depth
    double SecondMomentOfArea = 0; // m4
    friend bool operator==(const TJoist&, const TJoist&) = default;
};

enum RainKind : std::uint8_t { RainNatural = 0, RainLaboratory = 1, RainFixedDrop = 2 };

struct TRainParameters {
    bool RainHasCeiling = false;
    bool ISORainHasCeiling = false;
    double RainfallRate = 40; // mm/h, natural rain
    int ISORainIntensity = 2; // laboratory intensity 0..3
    std::uint8_t TypeOfRain = RainNatural;
    std::uint8_t RainOutPut = 0;   // result quantity 0..3
    double RainArea = 0;           // m2, the user's laboratory rain area (not stored)
    std::uint8_t RainAreaKind = 0; // 0 fixed 1.625 m2, 1 the roof size, 2 RainArea
    friend bool operator==(const TRainParameters&, const TRainParameters&) = default;
};

} // namespace sorvo
