// Construction records: layers, cavities, the facing, the element size and the sound field,
// with the conversions between density, Young's modulus and the fc*m stiffness product.
#pragma once

#include "entries.h"
#include "physicalconstants.h"

#include <string>
#include <string_view>

namespace sorvo {

// A library material as built into the construction.
struct TLayerRecord : TMaterialEntry {
    double ProfileRatio = 0; // 1.0 after EntryToLayer; rib-geometry ratio of a profiled sheet
    int NumberOfLinings = 0; // identical sheets in the layer
    friend bool operator==(const TLayerRecord&, const TLayerRecord&) = default;
};

struct TCavityRecord {
    double D = 0;           // depth, m
    double StudSpacing = 0; // m
    double Resistance = 0;
    TAbsorptionEntry Absorber;
    std::uint8_t Connection = 0; // frame code 0..19
    friend bool operator==(const TCavityRecord&, const TCavityRecord&) = default;
};

struct TFacingRecord {
    TAbsorptionEntry Absorber;
    bool Applied = false; // the facing is applied to the construction
    bool Alone = false;   // the construction is the facing only
    friend bool operator==(const TFacingRecord&, const TFacingRecord&) = default;
};

struct TPartitionRecord {
    double Height = 0;
    double Length = 0;
    double ElementThickness = 0; // overall drawn thickness, m (written by the drawing)
    double TotalSurfaceMass = 0; // kg/m2 (written by the calculation)
    double FloorWidth = 0;
    double FloorLength = 0;
    bool SewellsCorrection = false;
    bool EdgeDamping = false;
    friend bool operator==(const TPartitionRecord&, const TPartitionRecord&) = default;
};

struct TSoundFieldRecord {
    std::uint8_t TypeOfSoundField = 0; // 0 random incidence, 1 free field at one angle
    double IncidentAngle = 0;          // radians
    friend bool operator==(const TSoundFieldRecord&, const TSoundFieldRecord&) = default;
};

// Roles of the ten construction layers.
enum LayerRole : int {
    Panel1Outer = 0,
    Panel1Inner = 1,
    Panel2Inner = 2,
    Panel2Outer = 3,
    Panel3Inner = 4,
    Panel3Outer = 5,
    GlazingPane1 = 6,
    GlazingPane2 = 7,
    GlazingPane3 = 8,
    kLayerCount = 10,
    kStoredLayerCount = 9,
};
inline constexpr int kCavityCount = 6;

// The groups of a material's fields that the copies of an entry into a layer carry; each row
// of the material field table (fieldtable.h) names its group, and the copies walk the table.
enum TMaterialFields : unsigned {
    FieldsName = 1u << 0,         // the name
    FieldsSheet = 1u << 1,        // the sheet's physical fields (side A) and its kind
    FieldsFcM = 1u << 2,          // fc*m as the entry holds it
    FieldsLook = 1u << 3,         // side A's colour and texture
    FieldsCoreName = 1u << 4,     // the core's name
    FieldsCore = 1u << 5,         // the core and the skins, side B's colour
    FieldsSkinBTexture = 1u << 6, // side B's texture
    FieldsProfile = 1u << 7,      // the profile's name and dimensions
};
// The rows of no group are never carried by any copy (the Poisson's ratios, EntryToLayer
// setting the core's to 0.4; the protection and the region attributes), nor are the notes,
// the profile's notes and type, ProfileRatio and NumberOfLinings, which have no row.

// The one copy of a material's fields into a layer: the rows of the groups named, nothing
// else.
void CopyMaterialFields(TLayerRecord& layer, const TMaterialEntry& entry, unsigned groups);

// What each copy carries.
inline constexpr unsigned kEntryToLayerFields = FieldsName | FieldsSheet | FieldsFcM | FieldsLook |
                                                FieldsCoreName | FieldsCore | FieldsSkinBTexture |
                                                FieldsProfile;
// A library entry applied to a construction layer (a picker, a property dialog): its
// physical fields, the layer keeps its profile; fc*m is recomputed by the caller.
inline constexpr unsigned kLibraryMaterialFields =
    FieldsName | FieldsSheet | FieldsLook | FieldsCoreName | FieldsCore;
// One construction layer copied onto another (the panel copy commands).
inline constexpr unsigned kLayerCopyFields = FieldsName | FieldsSheet | FieldsFcM | FieldsLook |
                                             FieldsCore | FieldsSkinBTexture | FieldsProfile;

// The library entry as a new layer of `linings` sheets: kEntryToLayerFields, the core's
// Poisson's ratio 0.4 and ProfileRatio 1.
void EntryToLayer(TLayerRecord& layer, const TMaterialEntry& entry, int linings);
void MakeLayerRecord(TLayerRecord& layer, std::string_view name, MatType kind, double density,
                     double fcm, double lossFactor, double thickness, double orthoRatio,
                     const TCoreRecord& core, TColour colour, const TProfileEntry& profile);
void InitCavityRecord(TCavityRecord& cavity);
void SetAbsorberRecord(TAbsorptionEntry& absorber, double thickness, double density,
                       double flowResistivity);
double AbsorberSurfaceMass(const TAbsorptionEntry& absorber);

// fc*m = sqrt(3 rho^3 c^4 / E) / pi (thin plate, Poisson's ratio taken as zero).
// A zero modulus or density raises CalcError.
double CalcFcM(double density, double E);
// E = 3 rho^3 c^4 / (pi fc*m)^2; a zero fc*m raises CalcError.
double CalcYoungsModulus(double density, double fcm);
// Dilatational resonance of a sandwich layer, Hz; zero core or skin thickness, or zero
// density, raises CalcError.
double CalcDilatationalResonance(const TMaterialEntry& layer);
// Total thickness of one sheet: skins + core for sandwich kinds, `thickness` otherwise.
double LayerThickness(const TMaterialEntry& layer);
// Display text of a kind; any other value leaves `text` unchanged.
void MatTypeName(std::uint8_t kind, std::string& text);

// The lining kind of a double leaf's lining: the membrane material ("Acoustiblok 16", by its
// name exactly) has kMembraneLiningKind, with which the point model follows a line frame;
// every other material 1.
inline constexpr std::uint8_t kMembraneLiningKind = 3;
std::uint8_t LiningKindOf(std::string_view materialName);

} // namespace sorvo
