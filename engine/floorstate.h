// What the impact and rain models of floors and roofs share with the rest of the program: the
// joists, the rain inputs, the receiving room of the rain level, the states of the three rain
// models and the texts the impact models leave for the main window. One instance lives in the
// engine context; the floor and roof systems themselves are records the caller owns.
#pragma once

#include "bands.h"
#include "enginerecords.h"

#include <array>
#include <string>
#include <vector>

namespace sorvo {

// Messages of the inputs that the floor and roof models cannot work with.
inline constexpr const char* kCavityDepthNotPositive = "The cavity depth must be greater than zero";
inline constexpr const char* kJoistSpacingNotPositive =
    "The joist spacing must be greater than zero";
inline constexpr const char* kRainfallRateNotPositive =
    "The rainfall rate must be greater than zero";
inline constexpr const char* kRoomVolumeNotPositive = "The room volume must be greater than zero";
inline constexpr const char* kReverberationTimeNotPositive =
    "The reverberation time must be greater than zero";
inline constexpr const char* kUnknownRainType = "Unknown rain type";

// Throws CalcError(message) unless value > 0 (a NaN fails too).
void RequirePositive(double value, const char* message);

// Natural rain: a continuous spread of drop sizes at a rainfall rate.
struct TNaturalRainState {
    double Velocity = 0;          // m/s, fall speed of the current drop size
    double MaxDiameter = 0;       // m, largest drop
    double RainfallRate = 40;     // mm/h, set by the rain panel and the controller (<= 120)
    double DropsPerSecond = 0;    // of the current drop size
    double DiameterStep = 0.0001; // m, between drop classes
    double RoofArea = 0;          // m2
    friend bool operator==(const TNaturalRainState&, const TNaturalRainState&) = default;
};

// Laboratory rain: one drop size, speed and rate (the intensity of the rain panel).
struct TISORainState {
    double Velocity = 7;       // m/s
    double Diameter = 0.005;   // m
    double RainfallRate = 40;  // mm/h
    double DropsPerSecond = 0; // over the rain area
    double RainArea = 1.625;   // m2
    friend bool operator==(const TISORainState&, const TISORainState&) = default;
};

// Fixed-drop rain: 5.8 mm drops at 7.5 m/s.
struct TFixedDropState {
    double DropRate = 0; // drops per second
    friend bool operator==(const TFixedDropState&, const TFixedDropState&) = default;
};

// The laboratory rain area of the fixed kind (RainAreaKind 0), m2.
inline constexpr double kLaboratoryRainArea = 1.625;
// Laboratory intensities: 0 moderate, 1 intense, 2 heavy, 3 cloudburst.
inline constexpr int kISORainIntensityCount = 4;

// Fall speed, drop diameter and rate of a laboratory intensity 0..3; another value leaves
// the state as it was.
void SetISORainIntensity(TISORainState& state, int intensity);

// The floors' and roofs' share of the engine context.
struct TFloorRoofState {
    // Joists of the first and second floor or roof cavity; the models read [0] and write its
    // beam properties (SecondMomentOfArea, BendingStiffness, BendingWaveSpeeds).
    std::array<TJoist, 2> Joists{};
    // The absorber of the first cavity is installed: selects the resonance constant and the
    // empty-cavity ceiling term (read).
    bool CavityAbsorberInstalled = true;
    // The user's rain inputs (read).
    TRainParameters RainParameters;
    // Receiving room of the rain level in a room: volume (m3) and reverberation times (s) per
    // band (read).
    double RoomVolume = 50;
    spectrum RoomReverberationTimes = [] {
        spectrum t{};
        t.fill(0.5);
        return t;
    }();
    // States of the three rain models (rates set by the rain panel, the rest written).
    TNaturalRainState NaturalRainState;
    // Fall speed and force spectrum of natural rain's drop classes by class (diameter
    // k x 0.1 mm at k - 1), kept once computed: each depends on its diameter alone.
    struct TDropClass {
        double Velocity = 0; // m/s
        spectrum Force{};    // |F|^2
    };
    std::vector<TDropClass> DropClasses;
    TISORainState ISORainState;
    TFixedDropState FixedDropState;
    // The user's decimal separator for the texts below (read).
    char DecimalSeparator = '.';
    // Characteristic frequency of the hammer contact of the last impact calculation, Hz, and
    // its text: "OC" or "UC" followed by the frequency (written).
    double HammerFrequency = 0;
    std::string HammerDampingText;
    // The rated improvement of the last floor covering rated, such as "Lw  22" (written).
    std::string ImpactImprovementText;
};

} // namespace sorvo
