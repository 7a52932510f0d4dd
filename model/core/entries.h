// Library entry records: materials (also glazing and laminated-glass cores), profiles,
// floor coverings and porous absorbers, and the templates a new entry starts from.
#pragma once

#include "bands.h"
#include "boundedtext.h"

#include <array>
#include <cstdint>

namespace sorvo {

// Kind of material. Stored in one byte; a list reader stores 255 for an unknown name.
enum class MatType : std::uint8_t {
    Isotropic = 0,
    Orthotropic = 1,
    ElasticCore = 2,
    InElasticCore = 3,
    Trapezoidal = 4,
    Corrugated = 5,
};
inline constexpr std::uint8_t kUnknownEnum = 255;

// Kind of base floor a floor covering applies to.
enum class BaseFloor : std::uint8_t { HeavyWeight = 0, LightWeight = 1, All = 2 };

enum class CountrySetting : std::uint8_t {
    Australia,
    Belgium,
    Chile,
    China,
    France,
    Germany,
    HongKong,
    India,
    Italy,
    Korea,
    TheNetherlands,
    NewZealand,
    Poland,
    Spain,
    Sweden,
    UK,
    USA,
};
inline constexpr int kRegionCount = 17;
using RegionFlags = std::array<bool, kRegionCount>;

// 0x00BBGGRR, red in the lowest byte.
using TColour = std::int32_t;

// Region attributes and protection, present in every library entry.
struct TRegionAttributes {
    bool Custom = false;
    bool AllRegions = false;
    RegionFlags Region{};
};

enum SecurityLevel : std::uint8_t { SecurityOpen = 0, SecurityLocked = 1, SecurityProtected = 2 };

struct TCoreRecord {
    BoundedText<45> Name;
    double SkinT1 = 0;         // m, side A
    double SkinT2 = 0;         // m, side B
    double Density2 = 0;       // kg/m3, side B
    double YoungsModulus2 = 0; // Pa, side B
    double eta2 = 0;           // loss factor, side B
    double E = 0;              // Pa, core
    double eta = 0;            // loss factor, core
    double Plateau = 0;        // dB
    double Density = 0;        // kg/m3, core
    double T = 0;              // m, core
    double PoissonsRatio = 0;
    double PoissonsRatio2 = 0;
    TColour colour = 0;
    std::int32_t Texture = 0;
    TColour SkinT2Colour = 0;
    std::int32_t SkinT2Texture = 0;
    friend bool operator==(const TCoreRecord&, const TCoreRecord&) = default;
};

struct TProfileEntry {
    BoundedText<45> Name;
    BoundedText<255> Notes;
    double RibW = 0;       // crown width, m
    double RibL = 0;       // period, m
    double RibH = 0;       // height, m
    double RibV = 0;       // valley width, m
    std::uint8_t Type = 0; // MatType value, 255 when unknown
    bool Custom = false;
    bool AllRegions = false;
    RegionFlags Region{};
    std::uint8_t SecuritySetting = 0;
    friend bool operator==(const TProfileEntry&, const TProfileEntry&) = default;
};

struct TMaterialEntry {
    BoundedText<45> Name;
    BoundedText<255> Notes;
    double Density = 0;       // kg/m3, side A
    double eta = 0;           // loss factor, side A
    double thickness = 0;     // m, one sheet of side A
    double FcM = 0;           // Hz kg/m2
    double YoungsModulus = 0; // Pa
    std::uint8_t Sort = 0;    // MatType value, 255 when unknown
    TProfileEntry Profile;
    TCoreRecord Core;
    double OrthoRatio = 0;
    double PoissonsRatio = 0;
    TColour colour = 0;
    std::int32_t Texture = 0;
    bool Custom = false;
    bool AllRegions = false;
    RegionFlags Region{};
    std::uint8_t SecuritySetting = 0;

    MatType Kind() const { return static_cast<MatType>(Sort); }
    friend bool operator==(const TMaterialEntry&, const TMaterialEntry&) = default;
};

struct TFloorCoverEntry {
    BoundedText<80> Description;
    BoundedText<255> Notes;
    std::uint8_t CoverType = 0; // BaseFloor value, 255 when unknown
    double Thickness = 0;
    double UnderLayThickness = 0;
    double Density = 0;
    double UnderlayDensity = 0;
    double ElasticModulus = 0;
    double UnderlayElasticModulus = 0;
    spectrum ImpactSoundReduction{};
    bool Custom = false;
    bool AllRegions = false;
    RegionFlags Region{};
    TColour Colour = 0;
    std::int32_t Texture = 0;
    TColour UnderlayColour = 0;
    std::int32_t UnderlayTexture = 0;
    std::uint8_t SecuritySetting = 0;
    friend bool operator==(const TFloorCoverEntry&, const TFloorCoverEntry&) = default;
};

struct TAbsorptionEntry {
    BoundedText<41> Description;
    BoundedText<255> Notes;
    double Thickness = 0;       // m
    double FlowResistivity = 0; // rayl/m
    double Density = 0;         // kg/m3
    bool Installed = false;     // present in a cavity or facing (construction records only)
    TColour colour = 0;
    std::int32_t Texture = 0;
    bool Custom = false;
    bool AllRegions = false;
    RegionFlags Region{};
    std::uint8_t SecuritySetting = 0;
    friend bool operator==(const TAbsorptionEntry&, const TAbsorptionEntry&) = default;
};

// Sets the nine physical fields of a core; name, Poisson's ratios, side-B modulus and loss
// factor, textures and the side-B colour are kept.
void InitCoreRecord(TCoreRecord& core, TColour coreColour, double E, double eta, double plateau,
                    double density, double T, double skinT1, double skinT2, double density2);

// Sets the name, the four dimensions and Type := Trapezoidal; notes, region attributes and
// protection are kept.
void InitProfileRecord(TProfileEntry& profile, std::string_view name, double ribW, double ribL,
                       double ribH, double ribV);

// The values a new entry starts from, and the defaults the list readers use for elements a
// file lacks. Constant data, built once before any library file is read.
struct TTemplateEntries {
    TMaterialEntry MaterialTemplate;
    TMaterialEntry GlazingTemplate;
    TAbsorptionEntry AbsorptionTemplate;
    TProfileEntry ProfileTemplate;
    TFloorCoverEntry FloorCoverTemplate;
};
void InitDefaultEntries(TTemplateEntries& t);
const TTemplateEntries& DefaultEntries();

} // namespace sorvo
