/*
 * Builds the built-in library of building materials in code: sheet materials, glazing panes,
 * interlayers, rib profiles, floor coverings and cavity absorbers. Tables of physical constants
 * are turned into entries by small helpers, which copy a constant, adjust its thickness or
 * stiffness and hand it to one common entry builder that also sets regions and protection. Derived
 * values, such as the impact curves of floor coverings and the flow resistivities of absorbers,
 * are computed while the entries are built. FactoryLists runs the list builders and copies each
 * result into its place in a TMaterialLists. The order of entries carries meaning, because the
 * first one offered in a region serves as the default there.
 */
#include "factorytables.h"

#include "bands.h"
#include "numeric.h"
#include "numtext.h"
#include "records.h"

#include <cmath>
#include <stdexcept>
#include <string>

namespace sorvo::factory {

namespace {

// Regions, one bit per CountrySetting.
constexpr unsigned Bit(CountrySetting c) {
    // The enumerator's value is the bit position, and SetRegions reads the same position back as
    // an index into the region flags. A country with value 3 becomes 1u << 3 = 8 and sets
    // flags[3]. The values must therefore stay below the width of unsigned.
    return 1u << static_cast<unsigned>(c);
}
constexpr unsigned AU = Bit(CountrySetting::Australia);
constexpr unsigned BE = Bit(CountrySetting::Belgium);
constexpr unsigned CL = Bit(CountrySetting::Chile);
constexpr unsigned CN = Bit(CountrySetting::China);
constexpr unsigned FR = Bit(CountrySetting::France);
constexpr unsigned DE = Bit(CountrySetting::Germany);
constexpr unsigned HK = Bit(CountrySetting::HongKong);
constexpr unsigned IN = Bit(CountrySetting::India);
constexpr unsigned IT = Bit(CountrySetting::Italy);
constexpr unsigned KR = Bit(CountrySetting::Korea);
constexpr unsigned NL = Bit(CountrySetting::TheNetherlands);
constexpr unsigned NZ = Bit(CountrySetting::NewZealand);
constexpr unsigned PL = Bit(CountrySetting::Poland);
constexpr unsigned ES = Bit(CountrySetting::Spain);
constexpr unsigned SE = Bit(CountrySetting::Sweden);
constexpr unsigned UK = Bit(CountrySetting::UK);
constexpr unsigned US = Bit(CountrySetting::USA);

// Products that differ between the UK and the continent use this mask and name the UK separately:
// the 115 mm solid clay brick is offered in EUC and India, while the 102.5 mm brick goes to the UK
// and Hong Kong.
constexpr unsigned EUC = BE | FR | DE | IT | NL | PL | ES | SE; // continental Europe
constexpr unsigned EU = EUC | UK;
constexpr unsigned ANZ = AU | NZ;
constexpr unsigned ASIA = CN | HK | IN | KR;
constexpr unsigned METRIC = EU | ANZ | ASIA | CL; // everywhere sizes are metric
// SetRegions compares a mask with exactly this value to decide whether an entry counts as offered
// in all regions. A country added to CountrySetting has to reach this mask through one of the
// groups, or entries marked ALL would keep AllRegions set while the flag of the new country stayed
// false.
constexpr unsigned ALL = METRIC | US;
// Where boards come in the 12.5 mm series.
constexpr unsigned GYP125 = EU | HK | IN | KR | CL;

// Colours, 0x00BBGGRR.
constexpr TColour colWhite = 0xF5F5F5;
// With blue in the high byte and red in the low one, this value reads as red 0xFF, green 0xC0,
// blue 0xCB. A colour copied from the usual RRGGBB notation needs its first and last bytes
// swapped.
constexpr TColour colFirePink = 0xCBC0FF;
constexpr TColour colAcousticBlue = 0xF0C890;
constexpr TColour colMoistureGreen = 0x9CD89C;
constexpr TColour colImpactYellow = 0xA0E0F0;
constexpr TColour colGypsumFibre = 0xC8DCE6;
constexpr TColour colCementGrey = 0xB9B9B9;
constexpr TColour colPlywood = 0x80C0E0;
constexpr TColour colOsb = 0x6EAAD2;
constexpr TColour colParticle = 0xA0C8DE;
constexpr TColour colMdf = 0x78A0C8;
constexpr TColour colHardboard = 0x4F6F8F;
constexpr TColour colSoftwood = 0x7FB4DC;
constexpr TColour colHardwood = 0x3C6EA0;
constexpr TColour colConcrete = 0xA0A0A0;
constexpr TColour colLightConcrete = 0xC3C3C3;
constexpr TColour colBlock = 0x8C8C8C;
constexpr TColour colBrick = 0x3250B4;
constexpr TColour colCalciumSilicate = 0xD7E1E6;
constexpr TColour colAerated = 0xE6E6E6;
constexpr TColour colSteel = 0xA8A8A8;
constexpr TColour colAluminium = 0xD2D2D2;
constexpr TColour colLead = 0x847870;
constexpr TColour colBarrier = 0x303030;
constexpr TColour colClt = 0x60A0D0;
constexpr TColour colFoamCore = 0xD8E9FC;
constexpr TColour colMineralCore = 0x50A0B4;
constexpr TColour colHoneycomb = 0x9BC8D7;
constexpr TColour colGlass = 0xFFFF00;
constexpr TColour colLaminatedGlass = 0xFFE6A0;
constexpr TColour colInterlayer = 0xD8E9FC;

// Hatch styles.
constexpr int kSolid = 0;
// These numbers are what ends up in the Texture fields of the entries. Several floor layers
// further down write the hatch as a plain 4, which equals kForward, so renumbering the styles
// means changing those literals as well.
constexpr int kClear = 1;
constexpr int kHorizontal = 2;
constexpr int kVertical = 3;
constexpr int kForward = 4;
constexpr int kBackward = 5;
constexpr int kCross = 6;
constexpr int kDiagCross = 7;

// A table text must fit its field: a cut name would be a fault of the table.
template <std::size_t N> void SetText(BoundedText<N>& field, std::string_view text) {
    // N is deduced from the field, so each field is checked against its own limit, and a text of
    // exactly N characters still fits. The exception is not caught here: one name that is too long
    // stops FactoryLists as a whole instead of giving a list with a shortened name.
    if (CharCount(text) > N)
        throw std::length_error("Too long for its field: " + std::string(text));
    field = text;
}

// Spreads a region mask over the entry's flags, bit r going to flags[r]. US alone sets one flag,
// METRIC sets the flag of every country in it and leaves the USA's false, and a mask of 0 would
// leave the entry offered nowhere.
void SetRegions(unsigned mask, bool& allRegions, RegionFlags& flags) {
    for (int r = 0; r < kRegionCount; ++r) flags[r] = (mask >> r) & 1u;
    // Only the full mask counts. An entry for METRIC has AllRegions false even though just the USA
    // is absent, whereas METRIC | US equals ALL and gives true.
    allRegions = mask == ALL;
}

// One sheet material: side A, and side B too for sandwich kinds.
struct Sheet {
    // The sheet constants below hold 0 here. A thickness has to be put in by Thick, With or Bonded
    // before the sheet reaches Entry, which copies the value as it is into both the sheet
    // thickness and the skin thicknesses.
    double t;       // m
    double density; // kg/m3
    double E;       // Pa, a whole number (the lists store side A's modulus rounded)
    double eta;
    double poisson;
    TColour colour;
    int texture;
};

// Properties of a core without its thickness, which Sandwich takes as a separate argument so that
// one core can serve panels of several depths. Sandwich does not read `name` either: Laminated
// builds its label from it, while the foam, wool and honeycomb panels pass their core name
// explicitly.
struct Core {
    const char* name;
    double density;
    double E;
    double eta;
    // Nonzero for the foam and stone wool cores (8 or 10) and 0 for the honeycombs and the glass
    // interlayers. Sandwich copies it unchanged to Core.Plateau.
    double plateau; // dB
    double poisson;
    TColour colour;
    int texture;
};

// One rib shape, used both by the profiled sheets in Materials and by the entries of Profiles, so
// names and sizes agree between the two lists. Its `kind` also decides the material kind of a
// sheet made with it.
struct Rib {
    const char* name;
    MatType kind;
    // For a trapezoid, crown and valley together are shorter than the period and the two sloping
    // webs take the rest: 35/207 has 207 - 40 - 112 = 55 mm left for both webs. The corrugated
    // shapes have no flats and carry 0.001 in W and V; their notes leave these two out.
    double L, H, W, V; // period, height, crown, valley (m)
};

// A material as a factory entry: protected, offered in `regions`. The core and side B of a
// plain sheet are those a new entry starts with (a soft core, side B a copy of side A), so
// that changing the entry's kind in the editor starts from sensible values.
TMaterialEntry Entry(std::string_view name, MatType kind, const Sheet& a, unsigned regions,
                     const TMaterialEntry& tmpl = DefaultEntries().MaterialTemplate) {
    TMaterialEntry m;
    SetText(m.Name, name);
    // The kind is stored as a byte, so the numeric values of MatType are part of the stored data
    // and must fit in eight bits.
    m.Sort = static_cast<std::uint8_t>(kind);
    m.Density = a.density;
    m.YoungsModulus = a.E;
    // Depends on side A's density and modulus but not on its thickness. Both must be final in the
    // Sheet before it is passed in, which is why With changes a copy of the sheet and not the
    // finished entry. Sandwich need not recompute it, since it alters only the core and side B.
    m.FcM = CalcFcM(a.density, a.E);
    m.eta = a.eta;
    m.thickness = a.t;
    // A ratio of 1 means equal stiffness in both directions. Orthotropic replaces it after this
    // function returns; the other builders leave it alone.
    m.OrthoRatio = 1.0;
    m.PoissonsRatio = a.poisson;
    m.colour = a.colour;
    m.Texture = a.texture;
    // The whole core, its name included, comes from the template first, and side A's values are
    // then written over the parts that describe the skins. The order matters: copying the core
    // after those lines would bring the template's skins back.
    m.Core = tmpl.Core;
    m.Core.SkinT1 = a.t;
    m.Core.SkinT2 = a.t;
    m.Core.Density2 = a.density;
    m.Core.YoungsModulus2 = a.E;
    m.Core.eta2 = a.eta;
    m.Core.PoissonsRatio2 = a.poisson;
    m.Core.SkinT2Colour = a.colour;
    m.Core.SkinT2Texture = a.texture;
    // Only the four dimensions are taken over from the template. Profile.Name keeps what a newly
    // made entry has until Profiled sets it.
    m.Profile.RibL = tmpl.Profile.RibL;
    m.Profile.RibH = tmpl.Profile.RibH;
    m.Profile.RibW = tmpl.Profile.RibW;
    m.Profile.RibV = tmpl.Profile.RibV;
    SetRegions(regions, m.AllRegions, m.Region);
    // Every entry built here is marked as protected, whichever helper asked for it. The builders
    // of profiles, floor coverings and absorbers set the same mark themselves, since they do not
    // pass through this function.
    m.SecuritySetting = SecurityProtected;
    return m;
}

TMaterialEntry Plain(std::string_view name, const Sheet& a, unsigned regions) {
    return Entry(name, MatType::Isotropic, a, regions);
}

// A single pane: its core is the glazing template's interlayer, ready for a laminate.
TMaterialEntry Pane(std::string_view name, const Sheet& a, unsigned regions) {
    return Entry(name, MatType::Isotropic, a, regions, DefaultEntries().GlazingTemplate);
}

// The sheet's E must be the modulus of the weak direction, because the ratio multiplies upwards
// from it. A sheet of 1.0e9 Pa with a ratio of 10 stands for 1.0e10 Pa in the strong direction.
// FcM is computed in Entry and therefore follows the weak direction.
TMaterialEntry Orthotropic(std::string_view name, const Sheet& a, double ratio, unsigned regions) {
    TMaterialEntry m = Entry(name, MatType::Orthotropic, a, regions);
    m.OrthoRatio = ratio;
    return m;
}

// Entry first fills both sides from side A; this then replaces the core and each side B field,
// leaving SkinT1 as side A's. T is the core alone, so a panel's overall depth is a.t + T + b.t: a
// 40 mm panel with 0.5 mm skins needs T = 0.039. The entry's `thickness` stays that of side A,
// here 0.0005, and not the overall depth.
TMaterialEntry Sandwich(std::string_view name, MatType kind, const Sheet& a, const Core& c,
                        double T, std::string_view coreName, const Sheet& b, unsigned regions) {
    TMaterialEntry m = Entry(name, kind, a, regions);
    SetText(m.Core.Name, coreName);
    m.Core.T = T;
    m.Core.Density = c.density;
    m.Core.E = c.E;
    m.Core.eta = c.eta;
    m.Core.Plateau = c.plateau;
    m.Core.PoissonsRatio = c.poisson;
    m.Core.colour = c.colour;
    m.Core.Texture = c.texture;
    m.Core.SkinT2 = b.t;
    m.Core.Density2 = b.density;
    m.Core.YoungsModulus2 = b.E;
    m.Core.eta2 = b.eta;
    m.Core.PoissonsRatio2 = b.poisson;
    m.Core.SkinT2Colour = b.colour;
    m.Core.SkinT2Texture = b.texture;
    return m;
}

// The entry's thickness is that of the sheet itself, for example 0.5 mm of steel, while the height
// of the formed shape goes to RibH. Taking the kind from the rib keeps a corrugated shape from
// being stored under the trapezoidal kind and the other way round.
TMaterialEntry Profiled(std::string_view name, const Sheet& a, const Rib& rib, unsigned regions) {
    TMaterialEntry m = Entry(name, rib.kind, a, regions);
    SetText(m.Profile.Name, rib.name);
    m.Profile.RibL = rib.L;
    m.Profile.RibH = rib.H;
    m.Profile.RibW = rib.W;
    m.Profile.RibV = rib.V;
    return m;
}

// --- Sheets. Handbook values: density, dynamic Young's modulus, loss factor in the panel,
// Poisson's ratio. A board's thickness is set per entry with Thick().
Sheet Thick(Sheet s, double t) {
    // The sheet arrives by value, so a table constant can be passed again and again and only the
    // returned copy carries the thickness.
    s.t = t;
    return s;
}

// The leading 0 in each row is the thickness still to be set. The other figures belong together:
// 680 kg/m3 at 12.5 mm gives 680 * 0.0125 = 8.5 kg/m2, so a board whose weight differs from that
// is made with With and its own density.
constexpr Sheet kGypsumStd{0, 680, 2.0e9, 0.015, 0.25, colWhite, kClear};
constexpr Sheet kGypsumFire{0, 800, 2.6e9, 0.015, 0.25, colFirePink, kClear};
constexpr Sheet kGypsumDense{0, 960, 3.5e9, 0.02, 0.25, colAcousticBlue, kClear};
constexpr Sheet kGypsumMoisture{0, 720, 2.2e9, 0.015, 0.25, colMoistureGreen, kClear};
constexpr Sheet kGypsumImpact{0, 880, 3.2e9, 0.02, 0.25, colImpactYellow, kClear};
constexpr Sheet kGypsumFibre{0, 1150, 3.8e9, 0.015, 0.25, colGypsumFibre, kClear};
constexpr Sheet kFibreCement{0, 1350, 6.0e9, 0.015, 0.2, colCementGrey, kSolid};
constexpr Sheet kFibreCementDense{0, 1700, 1.2e10, 0.015, 0.2, colCementGrey, kSolid};
constexpr Sheet kCementBoard{0, 1150, 4.0e9, 0.02, 0.2, colCementGrey, kSolid};
constexpr Sheet kCementParticle{0, 1350, 4.5e9, 0.02, 0.2, colCementGrey, kHorizontal};
constexpr Sheet kCalciumSilicateBoard{0, 1000, 4.0e9, 0.015, 0.2, colCalciumSilicate, kSolid};
constexpr Sheet kMagnesiumBoard{0, 1050, 5.0e9, 0.015, 0.2, colCalciumSilicate, kSolid};
constexpr Sheet kPlywood{0, 550, 8.0e9, 0.025, 0.3, colPlywood, kHorizontal};
constexpr Sheet kOsb{0, 640, 5.0e9, 0.025, 0.3, colOsb, kHorizontal};
constexpr Sheet kParticleboard{0, 680, 3.0e9, 0.03, 0.3, colParticle, kHorizontal};
constexpr Sheet kParticleFloor{0, 720, 3.2e9, 0.03, 0.3, colParticle, kHorizontal};
constexpr Sheet kMdf{0, 750, 3.8e9, 0.025, 0.3, colMdf, kHorizontal};
constexpr Sheet kHardboard{0, 950, 4.5e9, 0.025, 0.3, colHardboard, kHorizontal};
constexpr Sheet kSoftwood{0, 480, 9.0e9, 0.02, 0.3, colSoftwood, kHorizontal};
constexpr Sheet kHardwood{0, 850, 1.5e10, 0.015, 0.3, colHardwood, kHorizontal};
constexpr Sheet kOak{0, 700, 1.2e10, 0.015, 0.3, colHardwood, kHorizontal};
constexpr Sheet kConcrete{0, 2400, 3.0e10, 0.01, 0.2, colConcrete, kDiagCross};
constexpr Sheet kConcreteUS{0, 2320, 2.8e10, 0.01, 0.2, colConcrete, kDiagCross};
constexpr Sheet kLightConcrete1800{0, 1800, 1.8e10, 0.012, 0.2, colLightConcrete, kDiagCross};
constexpr Sheet kLightConcrete1500{0, 1500, 1.2e10, 0.012, 0.2, colLightConcrete, kDiagCross};
// The 110 pcf in the name of the US entry corresponds to this density: 110 * 16.02 is about 1762
// kg/m3, held here as 1760. A change of one calls for a change of the other.
constexpr Sheet kLightConcreteUS{0, 1760, 1.7e10, 0.012, 0.2, colLightConcrete, kDiagCross};
constexpr Sheet kLightConcretePanel{0, 1300, 8.0e9, 0.015, 0.2, colLightConcrete, kDiagCross};
constexpr Sheet kDenseBlock{0, 2000, 1.5e10, 0.015, 0.2, colBlock, kCross};
constexpr Sheet kMediumBlock{0, 1400, 7.0e9, 0.015, 0.2, colBlock, kCross};
constexpr Sheet kLightBlock{0, 1100, 4.0e9, 0.015, 0.2, colBlock, kCross};
constexpr Sheet kHollowBlock{0, 1200, 8.0e9, 0.015, 0.2, colBlock, kCross};
constexpr Sheet kFilledBlock{0, 2200, 1.5e10, 0.015, 0.2, colBlock, kCross};
constexpr Sheet kClayBrick{0, 1800, 1.2e10, 0.015, 0.2, colBrick, kCross};
constexpr Sheet kPerforatedBrick{0, 1200, 6.0e9, 0.015, 0.2, colBrick, kCross};
constexpr Sheet kCalciumSilicate{0, 1800, 1.2e10, 0.015, 0.2, colCalciumSilicate, kCross};
constexpr Sheet kAerated{0, 500, 1.75e9, 0.012, 0.2, colAerated, kBackward};
// The loss factor of 0.001 is that of bare metal. Where metal sheets are glued to a honeycomb,
// Bonded replaces it by a larger value; the foam and stone wool panels use the bare value for
// their skins.
constexpr Sheet kSteel{0, 7850, 2.1e11, 0.001, 0.3, colSteel, kSolid};
constexpr Sheet kAluminium{0, 2700, 7.0e10, 0.001, 0.33, colAluminium, kSolid};
constexpr Sheet kLead{0, 11340, 1.6e10, 0.02, 0.44, colLead, kSolid};
// The density is chosen with the entry names in mind: at 2000 kg/m3 the thicknesses 2.5, 4 and 5
// mm weigh 5, 8 and 10 kg/m2, just as the names say. The low modulus and high loss factor describe
// a limp sheet.
constexpr Sheet kBarrier{0, 2000, 5.0e7, 0.25, 0.45, colBarrier, kSolid};
constexpr Sheet kBarrierUS{0, 1530, 5.0e7, 0.25, 0.45, colBarrier, kSolid};
constexpr Sheet kBitumenMat{0, 1500, 1.0e8, 0.2, 0.45, colBarrier, kSolid};
// This modulus is for the weak direction, across the outer layers, and suits the 100 mm panel with
// its ratio of 10. Most other lay-ups bring their own modulus through With, because it changes
// with the number and thickness of the plies.
constexpr Sheet kClt{0, 480, 1.0e9, 0.02, 0.3, colClt, kHorizontal};
constexpr Sheet kLvl{0, 600, 2.0e9, 0.02, 0.3, colClt, kHorizontal};
// The density is averaged over the full depth including the voids, so that density times depth
// gives the weight: 1450 * 0.2 = 290 kg/m2 for the 200 mm plank.
constexpr Sheet kHollowCore{0, 1450, 1.3e10, 0.012, 0.2, colConcrete, kDiagCross};
constexpr Sheet kFibreCementCorrugated{0, 1500, 1.0e10, 0.015, 0.2, colCementGrey, kSolid};
constexpr Sheet kGlass{0, 2500, 7.0e10, 0.01, 0.22, colGlass, kClear};
constexpr Sheet kGlassLaminated{0, 2500, 7.0e10, 0.01, 0.22, colLaminatedGlass, kClear};

// The loss factor of a bonded panel: the adhesive and the core damp it well above the metal.
Sheet Bonded(Sheet s, double t, double eta) {
    // Unlike Thick, this also replaces the loss factor. Steel and aluminium skins go from 0.001 to
    // 0.01, ten times the bare value, and hardboard from 0.025 to 0.03. Density and modulus stay
    // those of the constant.
    s.t = t;
    s.eta = eta;
    return s;
}

// For a product that differs from its family in weight or stiffness. Loss factor, Poisson's ratio,
// colour and hatch are kept from the constant, so the 13 mm board with 655 kg/m3 is still drawn
// and damped like standard plasterboard.
Sheet With(Sheet s, double t, double density, double E) {
    s.t = t;
    s.density = density;
    s.E = E;
    return s;
}

// --- Profiles of profiled sheets (and entries of the profiles list).
constexpr Rib kTr20_125{"Trapezoidal 20/125", MatType::Trapezoidal, 0.125, 0.02, 0.025, 0.07};
constexpr Rib kTr35_207{"Trapezoidal 35/207", MatType::Trapezoidal, 0.207, 0.035, 0.04, 0.112};
constexpr Rib kTr40_183{"Trapezoidal 40/183", MatType::Trapezoidal, 0.183, 0.04, 0.035, 0.1};
constexpr Rib kTr45_333{"Trapezoidal 45/333", MatType::Trapezoidal, 0.333, 0.045, 0.12, 0.135};
constexpr Rib kTr85_280{"Trapezoidal 85/280", MatType::Trapezoidal, 0.28, 0.085, 0.12, 0.09};
constexpr Rib kTr135_310{"Trapezoidal 135/310", MatType::Trapezoidal, 0.31, 0.135, 0.12, 0.1};
constexpr Rib kTr160_250{"Trapezoidal 160/250", MatType::Trapezoidal, 0.25, 0.16, 0.09, 0.12};
constexpr Rib kTr190_29{"Trapezoidal 190 x 29 mm", MatType::Trapezoidal, 0.19, 0.029, 0.025, 0.135};
constexpr Rib kTr200_41{"Trapezoidal 200 x 41 mm", MatType::Trapezoidal, 0.2, 0.041, 0.03, 0.14};
constexpr Rib kTr300_66{"Trapezoidal 300 x 66 mm", MatType::Trapezoidal, 0.3, 0.066, 0.12, 0.12};
constexpr Rib kCor76_16{"Corrugated 76 x 16 mm", MatType::Corrugated, 0.076, 0.016, 0.001, 0.001};
constexpr Rib kCor76_18{"Corrugated 76 x 18 mm", MatType::Corrugated, 0.076, 0.018, 0.001, 0.001};
constexpr Rib kCor130_30{"Corrugated 130 x 30 mm", MatType::Corrugated, 0.13, 0.03, 0.001, 0.001};
constexpr Rib kCor146_48{"Corrugated 146 x 48 mm", MatType::Corrugated, 0.146, 0.048, 0.001, 0.001};
constexpr Rib kCor17_5{
    "Mini-corrugated 17 x 5 mm", MatType::Corrugated, 0.017, 0.005, 0.001, 0.001};
// The US shapes are inches turned into metres: 6 * 0.0254 = 0.1524 and 1.5 * 0.0254 = 0.0381.
// Where the result is not a round figure it is rounded to 0.1 mm, as with the 1.25 inch height
// below, 31.75 mm, held as 0.0318.
constexpr Rib kDeckB{
    "1.5\" Steel deck, 6\" ribs", MatType::Trapezoidal, 0.1524, 0.0381, 0.085, 0.03};
constexpr Rib kDeck3{"3\" Steel deck, 8\" ribs", MatType::Trapezoidal, 0.2032, 0.0762, 0.12, 0.04};
constexpr Rib kRPanel{
    "R-panel, 12\" ribs, 1.25\" high", MatType::Trapezoidal, 0.3048, 0.0318, 0.025, 0.24};
constexpr Rib kCorUS{
    "Corrugated 2.67\" x 7/8\"", MatType::Corrugated, 0.0678, 0.0222, 0.001, 0.001};
constexpr Rib kCorUSMini{
    "Corrugated 1.25\" x 1/4\"", MatType::Corrugated, 0.0318, 0.0064, 0.001, 0.001};

// --- Sandwich cores and laminated-glass interlayers.
constexpr Core kPirCore{"PIR foam", 40, 5.0e6, 0.05, 8, 0.3, colFoamCore, kDiagCross};
constexpr Core kEpsCore{"EPS foam", 15, 3.5e6, 0.04, 8, 0.3, colFoamCore, kDiagCross};
constexpr Core kPuCore{"PU foam", 40, 5.0e6, 0.05, 8, 0.3, colFoamCore, kDiagCross};
constexpr Core kMineralCore{"Stone wool lamella", 110,     1.5e7, 0.1, 10, 0.3,
                            colMineralCore,       kForward};
constexpr Core kAluHoneycomb{"Aluminium honeycomb", 50, 1.0e7, 0.02, 0, 0.3, colHoneycomb, kCross};
// Has the same name as the core above but is heavier and stiffer, for the steel-faced panel. The
// name alone does not tell the two apart in a finished entry; the density and modulus do.
constexpr Core kAluHoneycombDense{"Aluminium honeycomb", 80,    1.5e7, 0.02, 0, 0.3,
                                  colHoneycomb,          kCross};
constexpr Core kPaperHoneycomb{"Paper honeycomb", 25, 1.0e6, 0.05, 0, 0.3, colHoneycomb, kCross};
// Interlayers at room temperature in the kilohertz range.
constexpr Core kPvb{"PVB", 1070, 2.0e7, 0.3, 0, 0.49, colInterlayer, kDiagCross};
// The acoustic interlayer differs from plain PVB in two figures only: its modulus is about 13
// times lower (1.5e6 against 2.0e7 Pa) and its loss factor rises from 0.3 to 0.8.
constexpr Core kPvbAcoustic{"Acoustic PVB", 1070, 1.5e6, 0.8, 0, 0.49, colInterlayer, kDiagCross};
constexpr Core kEva{"EVA", 950, 1.2e7, 0.2, 0, 0.49, colInterlayer, kDiagCross};
// The stiff end of the interlayers: 3.0e8 Pa is 15 times the modulus of PVB, with little damping
// and a Poisson's ratio of 0.45 where the softer ones have 0.49.
constexpr Core kIonoplast{"Ionoplast", 950, 3.0e8, 0.05, 0, 0.45, colInterlayer, kDiagCross};
constexpr Core kCastResin{"Cast acoustic resin", 1100,      2.0e6, 0.6, 0, 0.49,
                          colInterlayer,         kDiagCross};

// A core named after its thickness: "0.76 mm PVB".
std::string InterlayerName(double T, const char* kind) {
    // The comparisons with == work because callers pass the same decimal literals that stand here,
    // without any arithmetic on the way; a computed 0.00076 might differ in its last bit and match
    // nothing. The text starts empty, so a new interlayer thickness needs a branch of its own.
    std::string mm;
    if (T == 0.00038)
        mm = "0.38";
    else if (T == 0.00076)
        mm = "0.76";
    else if (T == 0.00089)
        mm = "0.89";
    else if (T == 0.00114)
        mm = "1.14";
    else if (T == 0.00152)
        mm = "1.52";
    else if (T == 0.001)
        mm = "1";
    else if (T == 0.002)
        mm = "2";
    return mm + " mm " + kind;
}

// T is the interlayer only, and the overall thickness in a glass name is the sum of all three:
// 0.003 + 0.00076 + 0.003 gives 6.76 mm. The name is passed in and not derived, so it has to be
// kept in step with the numbers. Side A, the pane t1, gives the entry its thickness.
TMaterialEntry Laminated(std::string_view name, double t1, double t2, const Core& layer, double T,
                         unsigned regions) {
    return Sandwich(name, MatType::ElasticCore, Thick(kGlassLaminated, t1), layer, T,
                    InterlayerName(T, layer.name), Thick(kGlassLaminated, t2), regions);
}

} // namespace

// Position decides the default, so the first four boards serve separate groups of regions: 12.5 mm
// for GYP125, 13 mm for Australia and New Zealand, 1/2 inch for the USA and 12 mm for China. An
// entry with a broader mask placed above them would take over as the default in all of its
// regions.
std::vector<TMaterialEntry> Materials() {
    std::vector<TMaterialEntry> v;
    // Each entry is passed by value as a temporary and moved into the list, so no builder result
    // is copied.
    auto add = [&](TMaterialEntry m) { v.push_back(std::move(m)); };

    // Plasterboard: the usual board of each region first, as it becomes the default layer.
    add(Plain("Standard plasterboard 12.5 mm", Thick(kGypsumStd, 0.0125), GYP125));
    add(Plain("Standard plasterboard 13 mm", With(kGypsumStd, 0.013, 655, 2.0e9), ANZ));
    add(Plain("1/2\" Gypsum board", With(kGypsumStd, 0.0127, 640, 2.0e9), US));
    add(Plain("Standard plasterboard 12 mm", With(kGypsumStd, 0.012, 700, 2.0e9), CN));
    add(Plain("Standard plasterboard 9.5 mm", With(kGypsumStd, 0.0095, 700, 2.0e9),
              EU | ASIA | CL));
    add(Plain("Standard plasterboard 15 mm", With(kGypsumStd, 0.015, 700, 2.1e9), EU | ASIA | CL));
    add(Plain("Standard plasterboard 25 mm", With(kGypsumStd, 0.025, 800, 2.5e9), EU));
    add(Plain("Standard plasterboard 10 mm", With(kGypsumStd, 0.01, 650, 2.0e9), ANZ | CL));
    add(Plain("Standard plasterboard 16 mm", With(kGypsumStd, 0.016, 690, 2.1e9), ANZ));
    add(Plain("Flexible plasterboard 6.5 mm", With(kGypsumStd, 0.0065, 650, 1.9e9), ANZ | EU));
    add(Plain("Fire-rated plasterboard 12.5 mm", Thick(kGypsumFire, 0.0125), GYP125));
    // GYP125 lacks China, and adding CN here makes the mask the same as EU | ASIA | CL. The 12.5
    // mm fire-rated board above does not reach China, which has the 12 mm one below.
    add(Plain("Fire-rated plasterboard 15 mm", With(kGypsumFire, 0.015, 830, 2.7e9), GYP125 | CN));
    add(Plain("Fire-rated plasterboard 12 mm", With(kGypsumFire, 0.012, 820, 2.6e9), CN));
    add(Plain("Fire-rated plasterboard 13 mm", With(kGypsumFire, 0.013, 810, 2.6e9), ANZ));
    add(Plain("Fire-rated plasterboard 16 mm", With(kGypsumFire, 0.016, 820, 2.7e9), ANZ));
    add(Plain("Fire-rated shaft liner 25 mm", With(kGypsumFire, 0.025, 800, 2.6e9), ANZ));
    add(Plain("High-density plasterboard 12.5 mm", Thick(kGypsumDense, 0.0125), GYP125));
    add(Plain("High-density plasterboard 15 mm", With(kGypsumDense, 0.015, 970, 3.6e9),
              EU | HK | KR | CL));
    add(Plain("High-density plasterboard 10 mm", With(kGypsumDense, 0.01, 950, 3.4e9), ANZ));
    add(Plain("High-density plasterboard 13 mm", Thick(kGypsumDense, 0.013), ANZ));
    add(Plain("Moisture-resistant plasterboard 12.5 mm", Thick(kGypsumMoisture, 0.0125),
              EU | ASIA | CL));
    add(Plain("Moisture-resistant plasterboard 13 mm", Thick(kGypsumMoisture, 0.013), ANZ));
    add(Plain("Impact-resistant plasterboard 12.5 mm", Thick(kGypsumImpact, 0.0125), EU | HK | CL));
    add(Plain("Impact-resistant plasterboard 13 mm", With(kGypsumImpact, 0.013, 890, 3.2e9), ANZ));
    add(Plain("Glass-mat gypsum board 12.5 mm", With(kGypsumMoisture, 0.0125, 700, 2.4e9), EU));
    // Inch sizes are stored in metres rounded to 0.1 mm: 1/4 inch is 6.35 mm and becomes 0.0064,
    // 3/8 inch is 9.525 mm and becomes 0.0095, 5/8 inch is 15.875 mm and becomes 0.0159. The later
    // US boards follow the same rounding.
    add(Plain("1/4\" Gypsum board", With(kGypsumStd, 0.0064, 650, 2.0e9), US));
    add(Plain("3/8\" Gypsum board", With(kGypsumStd, 0.0095, 680, 2.0e9), US));
    add(Plain("5/8\" Gypsum board", With(kGypsumStd, 0.0159, 660, 2.1e9), US));
    add(Plain("1/2\" Type C gypsum board", With(kGypsumFire, 0.0127, 800, 2.6e9), US));
    // The two 5/8 inch fire-rated boards share a thickness and differ in weight: 720 * 0.0159 is
    // about 11.4 kg/m2 for Type X and 780 * 0.0159 about 12.4 kg/m2 for Type C.
    add(Plain("5/8\" Type X gypsum board", With(kGypsumFire, 0.0159, 720, 2.5e9), US));
    add(Plain("5/8\" Type C gypsum board", With(kGypsumFire, 0.0159, 780, 2.6e9), US));
    add(Plain("1/2\" Mold-resistant gypsum board", With(kGypsumMoisture, 0.0127, 680, 2.2e9), US));
    add(Plain("5/8\" Abuse-resistant gypsum board", With(kGypsumImpact, 0.0159, 860, 3.0e9), US));
    add(Plain("1/2\" Glass-mat gypsum sheathing", With(kGypsumMoisture, 0.0127, 690, 2.4e9), US));
    add(Plain("1\" Shaftliner gypsum panel", With(kGypsumFire, 0.0254, 800, 2.6e9), US));
    // Fibre-reinforced gypsum.
    add(Plain("Gypsum fibreboard 10 mm", Thick(kGypsumFibre, 0.01), EU));
    add(Plain("Gypsum fibreboard 12.5 mm", Thick(kGypsumFibre, 0.0125), EU | KR));
    add(Plain("Gypsum fibreboard 15 mm", Thick(kGypsumFibre, 0.015), EU));
    add(Plain("Gypsum fibreboard 18 mm", Thick(kGypsumFibre, 0.018), EU));

    // Cement-based and mineral boards.
    add(Plain("Fibre cement sheet 4.5 mm", Thick(kFibreCement, 0.0045), ANZ));
    add(Plain("Fibre cement sheet 6 mm", Thick(kFibreCement, 0.006), ANZ | ASIA | CL));
    add(Plain("Fibre cement sheet 9 mm", Thick(kFibreCement, 0.009), ANZ | ASIA | CL));
    add(Plain("Compressed fibre cement sheet 18 mm", Thick(kFibreCementDense, 0.018), ANZ));
    add(Plain("Fibre cement board 8 mm", Thick(kFibreCementDense, 0.008), EU));
    add(Plain("Fibre cement board 12 mm", With(kFibreCement, 0.012, 1400, 6.5e9), EU | ASIA | CL));
    add(Plain("1/4\" Fiber cement board", Thick(kFibreCement, 0.0064), US));
    add(Plain("1/2\" Cement backer board", With(kCementBoard, 0.0127, 1200, 4.0e9), US));
    add(Plain("Cement board 12.5 mm", Thick(kCementBoard, 0.0125), EU | ANZ));
    add(Plain("Cement-bonded particleboard 12 mm", Thick(kCementParticle, 0.012), EU | ASIA));
    add(Plain("Cement-bonded particleboard 18 mm", Thick(kCementParticle, 0.018), EU | ASIA));
    add(Plain("Calcium silicate board 9 mm", Thick(kCalciumSilicateBoard, 0.009), ASIA));
    add(Plain("Calcium silicate board 12 mm", Thick(kCalciumSilicateBoard, 0.012), ASIA));
    add(Plain("Magnesium oxide board 12 mm", Thick(kMagnesiumBoard, 0.012), CN | HK | KR));

    // Wood-based boards and timber.
    add(Plain("Plywood 9 mm", Thick(kPlywood, 0.009), METRIC));
    add(Plain("Plywood 12 mm", Thick(kPlywood, 0.012), METRIC));
    add(Plain("Plywood 15 mm", Thick(kPlywood, 0.015), EU | ASIA | CL));
    add(Plain("Plywood 17 mm", Thick(kPlywood, 0.017), ANZ));
    add(Plain("Plywood 18 mm", Thick(kPlywood, 0.018), METRIC));
    add(Plain("Plywood 21 mm", Thick(kPlywood, 0.021), EU | NZ));
    add(Plain("Plywood 25 mm", Thick(kPlywood, 0.025), EU | ASIA | ANZ));
    add(Plain("1/2\" Plywood", With(kPlywood, 0.0127, 500, 8.0e9), US));
    add(Plain("5/8\" Plywood", With(kPlywood, 0.0159, 500, 8.0e9), US));
    add(Plain("3/4\" Plywood", With(kPlywood, 0.0191, 500, 8.0e9), US));
    add(Plain("OSB 9 mm", Thick(kOsb, 0.009), EU | CL | CN));
    add(Plain("OSB 12 mm", Thick(kOsb, 0.012), EU | CL | ASIA | ANZ));
    add(Plain("OSB 15 mm", Thick(kOsb, 0.015), EU | CL | CN));
    add(Plain("OSB 18 mm", Thick(kOsb, 0.018), EU | CL | ASIA | ANZ));
    add(Plain("OSB 22 mm", Thick(kOsb, 0.022), EU));
    // Converted in the same way from the fraction in the name: 7/16 inch is 11.11 mm and 23/32
    // inch is 18.26 mm, held as 0.0111 and 0.0183.
    add(Plain("7/16\" OSB", Thick(kOsb, 0.0111), US));
    add(Plain("23/32\" OSB", Thick(kOsb, 0.0183), US));
    add(Plain("Particleboard 16 mm", Thick(kParticleboard, 0.016), METRIC));
    add(Plain("Particleboard 18 mm", Thick(kParticleboard, 0.018), EU | ASIA | CL));
    add(Plain("Particleboard flooring 19 mm", Thick(kParticleFloor, 0.019), ANZ));
    add(Plain("Particleboard flooring 22 mm", With(kParticleFloor, 0.022, 700, 3.1e9), EU | ANZ));
    add(Plain("Particleboard 25 mm", Thick(kParticleboard, 0.025), EU));
    add(Plain("5/8\" Particleboard", Thick(kParticleboard, 0.0159), US));
    add(Plain("3/4\" Particleboard", Thick(kParticleboard, 0.0191), US));
    add(Plain("MDF 6 mm", With(kMdf, 0.006, 800, 3.8e9), METRIC));
    add(Plain("MDF 9 mm", Thick(kMdf, 0.009), METRIC));
    add(Plain("MDF 12 mm", Thick(kMdf, 0.012), METRIC));
    add(Plain("MDF 16 mm", Thick(kMdf, 0.016), METRIC));
    add(Plain("MDF 18 mm", Thick(kMdf, 0.018), METRIC));
    add(Plain("MDF 25 mm", Thick(kMdf, 0.025), METRIC));
    add(Plain("1/2\" MDF", Thick(kMdf, 0.0127), US));
    add(Plain("3/4\" MDF", Thick(kMdf, 0.0191), US));
    add(Plain("Hardboard 3 mm", Thick(kHardboard, 0.003), METRIC));
    add(Plain("Hardboard 6 mm", Thick(kHardboard, 0.006), METRIC));
    add(Plain("1/4\" Hardboard", Thick(kHardboard, 0.0064), US));
    add(Plain("Softwood boards 19 mm", Thick(kSoftwood, 0.019), METRIC));
    add(Plain("Softwood floorboards 22 mm", With(kSoftwood, 0.022, 500, 9.0e9), EU | NZ | CL));
    add(Plain("Hardwood floorboards 19 mm", Thick(kHardwood, 0.019), ANZ));
    add(Plain("Oak floorboards 22 mm", Thick(kOak, 0.022), EU));
    add(Plain("3/4\" Pine boards", Thick(kSoftwood, 0.0191), US));
    add(Plain("3/4\" Oak flooring", Thick(kOak, 0.0191), US));

    // Concrete, masonry and aerated concrete.
    add(Plain("Concrete 100 mm", Thick(kConcrete, 0.1), METRIC));
    add(Plain("Concrete 120 mm", Thick(kConcrete, 0.12), EU | ASIA | CL));
    add(Plain("Concrete 150 mm", Thick(kConcrete, 0.15), METRIC));
    add(Plain("Concrete 180 mm", Thick(kConcrete, 0.18), EU | ASIA | CL));
    add(Plain("Concrete 200 mm", Thick(kConcrete, 0.2), METRIC));
    add(Plain("Concrete 210 mm", Thick(kConcrete, 0.21), KR));
    add(Plain("Concrete 250 mm", Thick(kConcrete, 0.25), METRIC));
    add(Plain("Concrete 300 mm", Thick(kConcrete, 0.3), METRIC));
    add(Plain("4\" Concrete", Thick(kConcreteUS, 0.1016), US));
    add(Plain("6\" Concrete", Thick(kConcreteUS, 0.1524), US));
    add(Plain("8\" Concrete", Thick(kConcreteUS, 0.2032), US));
    // The density is part of the name here, so kLightConcrete1800 and the text have to change
    // together. At 100 mm it gives 180 kg/m2, against 240 kg/m2 for ordinary concrete of the same
    // depth.
    add(Plain("Lightweight concrete, 1800 kg/m3 100 mm", Thick(kLightConcrete1800, 0.1), METRIC));
    add(Plain("Lightweight concrete, 1800 kg/m3 150 mm", Thick(kLightConcrete1800, 0.15), METRIC));
    add(Plain("Lightweight concrete, 1800 kg/m3 200 mm", Thick(kLightConcrete1800, 0.2), METRIC));
    add(Plain("Lightweight concrete, 1500 kg/m3 150 mm", Thick(kLightConcrete1500, 0.15),
              EU | ASIA));
    add(Plain("Lightweight concrete, 1500 kg/m3 200 mm", Thick(kLightConcrete1500, 0.2),
              EU | ASIA));
    add(Plain("4\" Lightweight concrete, 110 pcf", Thick(kLightConcreteUS, 0.1016), US));
    add(Plain("Precast lightweight concrete panel 75 mm", Thick(kLightConcretePanel, 0.075),
              HK | CN));
    add(Plain("Precast lightweight concrete panel 100 mm", Thick(kLightConcretePanel, 0.1),
              HK | CN));
    add(Plain("Dense concrete block 100 mm", Thick(kDenseBlock, 0.1), EU | ASIA | CL));
    add(Plain("Dense concrete block 140 mm", Thick(kDenseBlock, 0.14), EU | CL));
    add(Plain("Dense concrete block 215 mm", Thick(kDenseBlock, 0.215), UK));
    add(Plain("Medium-density concrete block 100 mm", Thick(kMediumBlock, 0.1), EU));
    add(Plain("Lightweight aggregate block 100 mm", Thick(kLightBlock, 0.1), EU));
    add(Plain("Hollow concrete block 90 mm", With(kHollowBlock, 0.09, 1280, 8.0e9), ANZ));
    add(Plain("Hollow concrete block 140 mm", Thick(kHollowBlock, 0.14), ANZ | CL | ASIA));
    add(Plain("Hollow concrete block 190 mm", With(kHollowBlock, 0.19, 1100, 8.0e9), ANZ | CL));
    add(Plain("Core-filled concrete block 190 mm", Thick(kFilledBlock, 0.19), ANZ));
    // US block sizes are nominal and include a 3/8 inch mortar joint. The real depths are 5 5/8
    // and 7 5/8 inches, stored as 0.143 and 0.194, so multiplying the inches in the name by 0.0254
    // would make the wall too thick.
    add(Plain("6\" Concrete block, hollow", With(kHollowBlock, 0.143, 1340, 8.0e9), US));
    add(Plain("8\" Concrete block, hollow", With(kHollowBlock, 0.194, 1380, 8.0e9), US));
    // Grouting fills the voids, so the density rises from the 1380 of the hollow 8 inch block to
    // 2010 while the depth stays 0.194. That is roughly 390 kg/m2 instead of 268.
    add(Plain("8\" Concrete block, grouted", With(kFilledBlock, 0.194, 2010, 1.5e10), US));
    add(Plain("Clay brick 110 mm", With(kClayBrick, 0.11, 1700, 1.2e10), ANZ));
    add(Plain("Clay brick 102.5 mm", Thick(kClayBrick, 0.1025), UK | HK));
    // EUC leaves out the UK, which has the 102.5 mm brick above; India shares this thickness and
    // also has a 230 mm brick of its own.
    add(Plain("Solid clay brick 115 mm", Thick(kClayBrick, 0.115), EUC | IN));
    add(Plain("Perforated clay brick 240 mm", Thick(kPerforatedBrick, 0.24), EUC));
    add(Plain("Solid clay brick 120 mm", Thick(kClayBrick, 0.12), CN | KR));
    add(Plain("Solid clay brick 240 mm", Thick(kClayBrick, 0.24), CN));
    add(Plain("Solid clay brick 230 mm", Thick(kClayBrick, 0.23), IN));
    add(Plain("3 5/8\" Brick veneer", With(kClayBrick, 0.0921, 1900, 1.2e10), US));
    add(Plain("Calcium silicate block 100 mm", Thick(kCalciumSilicate, 0.1), NL | BE | DE));
    add(Plain("Calcium silicate block 150 mm", Thick(kCalciumSilicate, 0.15), NL | BE | DE));
    add(Plain("Calcium silicate block 214 mm", With(kCalciumSilicate, 0.214, 1900, 1.3e10),
              NL | BE));
    add(Plain("Aerated concrete panel 75 mm", With(kAerated, 0.075, 520, 1.8e9), ANZ));
    add(Plain("Aerated concrete block 100 mm", Thick(kAerated, 0.1), EU | ASIA | CL));
    add(Plain("Aerated concrete block 150 mm", With(kAerated, 0.15, 550, 2.0e9), METRIC));
    add(Plain("Aerated concrete block 200 mm", With(kAerated, 0.2, 600, 2.2e9), EU | ASIA | CL));

    // Metals and limp barriers.
    add(Plain("Steel sheet 0.5 mm", Thick(kSteel, 0.0005), METRIC));
    add(Plain("Steel sheet 0.75 mm", Thick(kSteel, 0.00075), METRIC));
    // ALL offers this sheet in the USA as well and sets AllRegions. The 1.5 mm sheet below is
    // METRIC only; in the USA the same 0.0015 m appears under its gauge name, 16 ga.
    add(Plain("Steel sheet 1 mm", Thick(kSteel, 0.001), ALL));
    add(Plain("Steel sheet 1.5 mm", Thick(kSteel, 0.0015), METRIC));
    add(Plain("Steel sheet 2 mm", Thick(kSteel, 0.002), ALL));
    add(Plain("Steel plate 3 mm", Thick(kSteel, 0.003), ALL));
    add(Plain("Steel plate 6 mm", Thick(kSteel, 0.006), ALL));
    add(Plain("Steel plate 10 mm", Thick(kSteel, 0.01), ALL));
    add(Plain("24 ga Steel sheet", Thick(kSteel, 0.0006), US));
    add(Plain("20 ga Steel sheet", Thick(kSteel, 0.0009), US));
    add(Plain("16 ga Steel sheet", Thick(kSteel, 0.0015), US));
    add(Plain("Aluminium sheet 1 mm", Thick(kAluminium, 0.001), METRIC));
    add(Plain("Aluminium sheet 2 mm", Thick(kAluminium, 0.002), METRIC));
    add(Plain("Aluminium sheet 3 mm", Thick(kAluminium, 0.003), METRIC));
    add(Plain("Aluminium plate 6 mm", Thick(kAluminium, 0.006), METRIC));
    add(Plain("0.040\" Aluminum sheet", Thick(kAluminium, 0.001), US));
    add(Plain("1/8\" Aluminum plate", Thick(kAluminium, 0.0032), US));
    add(Plain("Lead sheet 1.32 mm", Thick(kLead, 0.00132), METRIC));
    add(Plain("Lead sheet 1.8 mm", Thick(kLead, 0.0018), METRIC));
    add(Plain("Lead sheet 2.24 mm", Thick(kLead, 0.00224), METRIC));
    add(Plain("1/64\" Lead sheet, 1 lb/ft2", Thick(kLead, 0.0004), US));
    add(Plain("1/16\" Lead sheet, 4 lb/ft2", Thick(kLead, 0.0016), US));
    add(Plain("Mass-loaded vinyl, 5 kg/m2 2.5 mm", Thick(kBarrier, 0.0025), METRIC));
    add(Plain("Mass-loaded vinyl, 8 kg/m2 4 mm", Thick(kBarrier, 0.004), METRIC));
    add(Plain("Mass-loaded vinyl, 10 kg/m2 5 mm", Thick(kBarrier, 0.005), METRIC));
    add(Plain("Bituminous barrier mat, 6 kg/m2 4 mm", Thick(kBitumenMat, 0.004), EU));
    add(Plain("1/8\" Mass-loaded vinyl, 1 lb/ft2", Thick(kBarrierUS, 0.0032), US));
    add(Plain("1/4\" Mass-loaded vinyl, 2 lb/ft2", Thick(kBarrierUS, 0.0064), US));

    // Orthotropic panels. E is the modulus of the weak direction; the ratio is that of the
    // bending stiffnesses (strong over weak), from the lay-up of the layers.
    add(Orthotropic("CLT panel, 3-ply 100 mm", Thick(kClt, 0.1), 10, METRIC));
    // Modulus times ratio gives the strong direction, a useful check on a new row: 8.0e8 * 13 =
    // 1.04e10 Pa here and 2.6e9 * 3.4 = 8.8e9 Pa for the 140 mm panel. With more plies the two
    // directions come closer, from 10 or 13 for three plies down to 2.3 for seven.
    add(Orthotropic("CLT panel, 3-ply 120 mm", With(kClt, 0.12, 480, 8.0e8), 13, METRIC));
    add(Orthotropic("CLT panel, 5-ply 140 mm", With(kClt, 0.14, 480, 2.6e9), 3.4, METRIC));
    add(Orthotropic("CLT panel, 5-ply 160 mm", With(kClt, 0.16, 480, 1.5e9), 6.4, METRIC));
    add(Orthotropic("CLT panel, 5-ply 200 mm", With(kClt, 0.2, 480, 2.6e9), 3.4, METRIC));
    add(Orthotropic("CLT panel, 7-ply 240 mm", With(kClt, 0.24, 480, 3.4e9), 2.3, EU | ANZ));
    add(Orthotropic("4 1/8\" CLT panel, 3-ply", With(kClt, 0.105, 480, 8.0e8), 13, US));
    add(Orthotropic("6 7/8\" CLT panel, 5-ply", With(kClt, 0.175, 480, 2.6e9), 3.4, US));
    add(Orthotropic("LVL panel, cross-banded 45 mm", Thick(kLvl, 0.045), 5.5, METRIC));
    add(Orthotropic("LVL panel, cross-banded 63 mm", Thick(kLvl, 0.063), 5.5, METRIC));
    // The voids run along the plank and weaken it mostly across, hence a ratio of 2, far below
    // that of a three-ply timber panel.
    add(Orthotropic("Hollow-core concrete plank 200 mm", Thick(kHollowCore, 0.2), 2, METRIC));
    add(Orthotropic("Hollow-core concrete plank 265 mm", With(kHollowCore, 0.265, 1400, 1.3e10), 2,
                    EU | ANZ));
    add(Orthotropic("8\" Hollow-core concrete plank", With(kHollowCore, 0.2032, 1400, 1.3e10), 2,
                    US));

    // Sandwich panels: soft cores (a dilatational resonance in the audible range) and stiff
    // cores that bend with the skins.
    const Sheet steel05 = Thick(kSteel, 0.0005);
    // Shared by both faces of the stone wool panels. The core depths must allow for two skins: 0.6
    // + 98.8 + 0.6 = 100 mm, where the 0.5 mm skins above leave 39 mm of core in a 40 mm panel.
    const Sheet steel06 = Thick(kSteel, 0.0006);
    add(Sandwich("Steel sandwich panel, PIR core 40 mm", MatType::ElasticCore, steel05, kPirCore,
                 0.039, "PIR foam", steel05, METRIC));
    add(Sandwich("Steel sandwich panel, PIR core 80 mm", MatType::ElasticCore, steel05, kPirCore,
                 0.079, "PIR foam", steel05, METRIC));
    add(Sandwich("Steel sandwich panel, EPS core 100 mm", MatType::ElasticCore, steel05, kEpsCore,
                 0.099, "EPS foam", steel05, METRIC));
    add(Sandwich("Steel sandwich panel, stone wool core 100 mm", MatType::ElasticCore, steel06,
                 kMineralCore, 0.0988, "Stone wool lamella", steel06, METRIC));
    add(Sandwich("Steel sandwich panel, stone wool core 150 mm", MatType::ElasticCore, steel06,
                 kMineralCore, 0.1488, "Stone wool lamella", steel06, METRIC));
    add(Sandwich("Aluminium sandwich panel, PU core 60 mm", MatType::ElasticCore,
                 Thick(kAluminium, 0.0007), kPuCore, 0.0586, "PU foam", Thick(kAluminium, 0.0007),
                 METRIC));
    // Each face is a full 12.5 mm board and the core takes what is left: 12.5 + 50 + 12.5 = 75 mm.
    // The skin is the thickness that Entry stores for the panel, here 0.0125.
    add(Sandwich("Plasterboard/EPS sandwich panel 75 mm", MatType::ElasticCore,
                 Thick(kGypsumStd, 0.0125), kEpsCore, 0.05, "EPS foam", Thick(kGypsumStd, 0.0125),
                 EU | ASIA));
    add(Sandwich("Structural insulated panel, OSB/EPS 162 mm", MatType::ElasticCore,
                 Thick(kOsb, 0.011), kEpsCore, 0.14, "EPS foam", Thick(kOsb, 0.011), EU | ANZ));
    // The core depth is worked back from the inch size: 4 inches are 101.6 mm, less two skins of
    // 0.46 mm leaves about 100.7 mm. The 6 1/2 inch panel below works out the same way, 165.1 - 2
    // * 11.1 = 142.9 mm.
    add(Sandwich("4\" Insulated metal panel, PIR core", MatType::ElasticCore,
                 Thick(kSteel, 0.00046), kPirCore, 0.1007, "PIR foam", Thick(kSteel, 0.00046), US));
    add(Sandwich("6 1/2\" SIP, OSB/EPS", MatType::ElasticCore, Thick(kOsb, 0.0111), kEpsCore,
                 0.1429, "EPS foam", Thick(kOsb, 0.0111), US));
    // The honeycomb panels use the InElasticCore kind, cores with a plateau of 0 and skins from
    // Bonded. All three belong together when another panel of this sort is added. The depth adds
    // up as before: 0.5 + 9 + 0.5 = 10 mm.
    add(Sandwich("Aluminium honeycomb panel 10 mm", MatType::InElasticCore,
                 Bonded(kAluminium, 0.0005, 0.01), kAluHoneycomb, 0.009, "Aluminium honeycomb",
                 Bonded(kAluminium, 0.0005, 0.01), METRIC));
    add(Sandwich("Aluminium honeycomb panel 20 mm", MatType::InElasticCore,
                 Bonded(kAluminium, 0.001, 0.01), kAluHoneycomb, 0.018, "Aluminium honeycomb",
                 Bonded(kAluminium, 0.001, 0.01), METRIC));
    add(Sandwich("Steel-faced honeycomb panel 25 mm", MatType::InElasticCore,
                 Bonded(kSteel, 0.0006, 0.01), kAluHoneycombDense, 0.0238, "Aluminium honeycomb",
                 Bonded(kSteel, 0.0006, 0.01), METRIC));
    add(Sandwich("Paper honeycomb panel, 3 mm hardboard 40 mm", MatType::InElasticCore,
                 Bonded(kHardboard, 0.003, 0.03), kPaperHoneycomb, 0.034, "Paper honeycomb",
                 Bonded(kHardboard, 0.003, 0.03), METRIC));
    add(Sandwich("1\" Aluminum honeycomb panel", MatType::InElasticCore,
                 Bonded(kAluminium, 0.001, 0.01), kAluHoneycomb, 0.0234, "Aluminium honeycomb",
                 Bonded(kAluminium, 0.001, 0.01), US));

    // Profiled sheets.
    add(Profiled("Steel trapezoidal sheet 20/125 0.5 mm", steel05, kTr20_125, EU | ASIA | CL));
    add(Profiled("Steel trapezoidal sheet 35/207 0.63 mm", Thick(kSteel, 0.00063), kTr35_207, EU));
    add(Profiled("Steel trapezoidal sheet 40/183 0.75 mm", Thick(kSteel, 0.00075), kTr40_183,
                 EU | ASIA | CL));
    add(Profiled("Steel trapezoidal deck 85/280 0.88 mm", Thick(kSteel, 0.00088), kTr85_280, EU));
    add(Profiled("Steel trapezoidal deck 135/310 1 mm", Thick(kSteel, 0.001), kTr135_310, EU));
    add(Profiled("Steel trapezoidal deck 160/250 1.25 mm", Thick(kSteel, 0.00125), kTr160_250, EU));
    // The rib shape is independent of the metal: this uses the same 35/207 profile as the steel
    // sheet above, with aluminium's density and modulus. The corrugated US shape further down is
    // shared by steel and aluminium in the same way.
    add(Profiled("Aluminium trapezoidal sheet 35/207 0.7 mm", Thick(kAluminium, 0.0007), kTr35_207,
                 EU));
    add(Profiled("Aluminium trapezoidal sheet 45/333 0.9 mm", Thick(kAluminium, 0.0009), kTr45_333,
                 EU));
    add(Profiled("Steel trapezoidal roofing 190 x 29 0.42 mm", Thick(kSteel, 0.00042), kTr190_29,
                 ANZ));
    add(Profiled("Steel trapezoidal roofing 200 x 41 0.48 mm", Thick(kSteel, 0.00048), kTr200_41,
                 ANZ));
    add(Profiled("Steel trapezoidal roofing 300 x 66 0.6 mm", Thick(kSteel, 0.0006), kTr300_66,
                 ANZ));
    add(Profiled("Steel corrugated roofing 76 x 16 0.42 mm", Thick(kSteel, 0.00042), kCor76_16,
                 ANZ));
    add(Profiled("Steel corrugated roofing 76 x 16 0.48 mm", Thick(kSteel, 0.00048), kCor76_16,
                 ANZ));
    add(Profiled("Aluminium corrugated sheet 76 x 16 0.9 mm", Thick(kAluminium, 0.0009), kCor76_16,
                 ANZ));
    add(Profiled("Steel corrugated sheet 76 x 18 0.5 mm", steel05, kCor76_18, EU | ASIA | CL));
    add(Profiled("Steel corrugated sheet 130 x 30 0.7 mm", Thick(kSteel, 0.0007), kCor130_30,
                 EU | ASIA | CL));
    add(Profiled("Steel mini-corrugated sheet 17 x 5 0.4 mm", Thick(kSteel, 0.0004), kCor17_5,
                 ANZ | EU));
    // The only profiled sheet that is not metal, so its 6 mm thickness is many times that of the
    // others and its loss factor is 0.015 instead of 0.001.
    add(Profiled("Fibre cement corrugated sheet 146 x 48 6 mm",
                 Thick(kFibreCementCorrugated, 0.006), kCor146_48, EU | ASIA | CL));
    add(Profiled("1.5\" Steel roof deck, 22 ga", Thick(kSteel, 0.00076), kDeckB, US));
    add(Profiled("3\" Steel floor deck, 20 ga", Thick(kSteel, 0.00091), kDeck3, US));
    add(Profiled("26 ga Steel R-panel roofing", Thick(kSteel, 0.00046), kRPanel, US));
    add(Profiled("29 ga Corrugated steel roofing", Thick(kSteel, 0.00036), kCorUS, US));
    add(Profiled("0.032\" Corrugated aluminum sheet", Thick(kAluminium, 0.0008), kCorUS, US));
    add(Profiled("30 ga Mini-corrugated steel sheet", Thick(kSteel, 0.0003), kCorUSMini, US));
    return v;
}

// Lists single panes first and laminates after them, with separate entries for metric countries
// and the USA; no entry here is offered in both. Single panes go through Pane, so that their
// unused core already holds an interlayer, while laminates bring a core of their own.
std::vector<TMaterialEntry> Glazing() {
    std::vector<TMaterialEntry> v;
    auto add = [&](TMaterialEntry m) { v.push_back(std::move(m)); };
    constexpr unsigned G = METRIC;
    auto flt = [&](const char* name, double t, unsigned regions) {
        add(Pane(name, Thick(kGlass, t), regions));
    };
    // The usual pane first, as it becomes the default pane.
    flt("Float glass 6 mm", 0.006, G);
    // US glass sizes are nominal as well. This pane is stored as 0.006 like the metric 6 mm one,
    // not as 6.35 mm, and 1/8, 3/16, 3/8 and 1/2 inch become 3, 5, 10 and 12 mm. It stands second
    // so that it is the first pane the USA finds.
    flt("1/4\" Float glass", 0.006, US);
    flt("Float glass 3 mm", 0.003, G);
    flt("Float glass 4 mm", 0.004, G);
    flt("Float glass 5 mm", 0.005, G);
    flt("Float glass 8 mm", 0.008, G);
    flt("Float glass 10 mm", 0.01, G);
    flt("Float glass 12 mm", 0.012, G);
    flt("Float glass 15 mm", 0.015, G);
    flt("Float glass 19 mm", 0.019, G);
    // Has the same figures as float glass of this thickness, since both come from kGlass. Only the
    // name differs.
    flt("Toughened glass 6 mm", 0.006, G);
    flt("Toughened glass 10 mm", 0.01, G);
    flt("1/8\" Float glass", 0.003, US);
    flt("3/16\" Float glass", 0.005, US);
    flt("3/8\" Float glass", 0.01, US);
    flt("1/2\" Float glass", 0.012, US);
    add(Laminated("Laminated glass, 0.38 PVB 6.38 mm", 0.003, 0.003, kPvb, 0.00038, G));
    add(Laminated("Laminated glass, 0.76 PVB 6.76 mm", 0.003, 0.003, kPvb, 0.00076, G));
    add(Laminated("Laminated glass, 0.38 PVB 8.38 mm", 0.004, 0.004, kPvb, 0.00038, G));
    add(Laminated("Laminated glass, 0.76 PVB 8.76 mm", 0.004, 0.004, kPvb, 0.00076, G));
    add(Laminated("Laminated glass, 0.38 PVB 10.38 mm", 0.005, 0.005, kPvb, 0.00038, G));
    add(Laminated("Laminated glass, 0.76 PVB 10.76 mm", 0.005, 0.005, kPvb, 0.00076, G));
    // The one laminate with unequal panes: 6 + 0.76 + 4 gives the same 10.76 mm as the 5 + 5 pane
    // above. The 6 mm pane is side A, so the entry's thickness is 0.006.
    add(Laminated("Laminated glass (6+4), 0.76 PVB 10.76 mm", 0.006, 0.004, kPvb, 0.00076, G));
    add(Laminated("Laminated glass, 0.38 PVB 12.38 mm", 0.006, 0.006, kPvb, 0.00038, G));
    add(Laminated("Laminated glass, 0.76 PVB 12.76 mm", 0.006, 0.006, kPvb, 0.00076, G));
    add(Laminated("Laminated glass, 0.76 PVB 16.76 mm", 0.008, 0.008, kPvb, 0.00076, G));
    add(Laminated("Acoustic laminated glass 6.76 mm", 0.003, 0.003, kPvbAcoustic, 0.00076, G));
    add(Laminated("Acoustic laminated glass 8.76 mm", 0.004, 0.004, kPvbAcoustic, 0.00076, G));
    add(Laminated("Acoustic laminated glass 10.76 mm", 0.005, 0.005, kPvbAcoustic, 0.00076, G));
    add(Laminated("Acoustic laminated glass 12.76 mm", 0.006, 0.006, kPvbAcoustic, 0.00076, G));
    // Two layers' worth of the 0.76 mm film, 1.52 mm, between 4 mm panes, hence 9.52 mm in all.
    // InterlayerName knows this thickness; another one would have to be added there first.
    add(Laminated("Acoustic laminated glass, 1.52 PVB 9.52 mm", 0.004, 0.004, kPvbAcoustic, 0.00152,
                  G));
    add(Laminated("Laminated glass, 0.76 EVA 8.76 mm", 0.004, 0.004, kEva, 0.00076, G));
    add(Laminated("Laminated glass, 1.52 ionoplast 13.52 mm", 0.006, 0.006, kIonoplast, 0.00152,
                  G));
    // 0.030 inch is 0.762 mm and is passed as exactly 0.00076, the literal that InterlayerName
    // compares with, so the core is labelled \"0.76 mm PVB\" in the USA too.
    add(Laminated("1/4\" Laminated glass, 0.030\" PVB", 0.003, 0.003, kPvb, 0.00076, US));
    add(Laminated("3/8\" Laminated glass, 0.030\" PVB", 0.004, 0.004, kPvb, 0.00076, US));
    add(Laminated("1/2\" Laminated glass, 0.030\" PVB", 0.006, 0.006, kPvb, 0.00076, US));
    add(Laminated("1/4\" Acoustic laminated glass", 0.003, 0.003, kPvbAcoustic, 0.00076, US));
    add(Laminated("1/2\" Acoustic laminated glass", 0.006, 0.006, kPvbAcoustic, 0.00076, US));
    return v;
}

std::vector<TMaterialEntry> Cores() {
    // Each interlayer as it sits between two 3 mm panes; the editor and the material dialog
    // take only its core part.
    std::vector<TMaterialEntry> v;
    // The same text serves as the name of the entry and, through Laminated, as the name of its
    // core. It therefore has to fit both fields, and a list entry can be matched to the core of a
    // laminate by name.
    auto add = [&](const Core& layer, double T) {
        const std::string name = InterlayerName(T, layer.name);
        TMaterialEntry m = Laminated(name, 0.003, 0.003, layer, T, ALL);
        v.push_back(std::move(m));
    };
    add(kPvb, 0.00038);
    add(kPvb, 0.00076);
    add(kPvb, 0.00114);
    add(kPvb, 0.00152);
    add(kPvbAcoustic, 0.00076);
    add(kPvbAcoustic, 0.00114);
    add(kPvbAcoustic, 0.00152);
    add(kEva, 0.00038);
    add(kEva, 0.00076);
    add(kIonoplast, 0.00089);
    add(kIonoplast, 0.00152);
    add(kCastResin, 0.001);
    add(kCastResin, 0.002);
    return v;
}

namespace {
// A length in whole millimetres, for notes.
std::string Mm(double metres) {
    // Rounding comes before the conversion because metres * 1000 need not be a whole number in
    // binary. For US shapes it also drops the fraction: a height of 0.0381 m is written as 38 and
    // a period of 0.1524 m as 152.
    return FormatInt(RoundInt(metres * 1000));
}
} // namespace

// Turns the shared rib constants into list entries and writes their notes from the same numbers.
// The first three rows serve separate regions, so Europe, Asia and Chile start with 35/207,
// Australia and New Zealand with 190 x 29, and the USA with the 1.5 inch deck.
std::vector<TProfileEntry> Profiles() {
    std::vector<TProfileEntry> v;
    auto add = [&](const Rib& rib, unsigned regions) {
        TProfileEntry p;
        SetText(p.Name, rib.name);
        p.Type = static_cast<std::uint8_t>(rib.kind);
        p.RibL = rib.L;
        p.RibH = rib.H;
        p.RibW = rib.W;
        p.RibV = rib.V;
        // A corrugated shape gets period and depth only, since its W and V are not real flats. For
        // 35/207 the other branch gives \"Trapezoidal: period 207 mm, height 35 mm, crown 40 mm,
        // valley 112 mm.\"
        if (rib.kind == MatType::Corrugated)
            p.Notes = "Corrugated: period " + Mm(rib.L) + " mm, depth " + Mm(rib.H) + " mm.";
        else
            p.Notes = "Trapezoidal: period " + Mm(rib.L) + " mm, height " + Mm(rib.H) +
                      " mm, crown " + Mm(rib.W) + " mm, valley " + Mm(rib.V) + " mm.";
        SetRegions(regions, p.AllRegions, p.Region);
        p.SecuritySetting = SecurityProtected;
        v.push_back(std::move(p));
    };
    add(kTr35_207, EU | ASIA | CL);
    add(kTr190_29, ANZ);
    add(kDeckB, US);
    add(kTr20_125, EU | ASIA | CL);
    add(kTr40_183, EU | ASIA | CL);
    add(kTr45_333, EU);
    // The regions of a profile are set apart from those of the sheets that use it: this shape is
    // also offered in Asia, while the ready-made steel deck in Materials is for Europe only.
    add(kTr85_280, EU | ASIA);
    add(kTr135_310, EU);
    add(kTr160_250, EU);
    add(kTr200_41, ANZ);
    add(kTr300_66, ANZ);
    add(kCor76_16, ANZ);
    add(kCor76_18, EU | ASIA | CL);
    add(kCor130_30, EU | ASIA | CL);
    add(kCor146_48, EU | ASIA | CL);
    add(kCor17_5, ANZ | EU);
    add(kDeck3, US);
    add(kRPanel, US);
    add(kCorUS, US);
    add(kCorUSMini, US);
    return v;
}

namespace {

// Improvement of the impact sound level by a covering, from the resonance of the covering
// (or floating layer) on its resilient layer: a mass-spring isolator with a hysteretic
// spring, 10 lg(((1 - r^2)^2 + eta^2) / (1 + eta^2)) with r = f/f0, which rises by 40 dB a
// decade well above f0 and dips by about 10 lg(1/eta^2) at f0. Measured curves rise more
// slowly (30 dB a decade for floating screeds, less on lightweight floors) and level off
// where flanking and the covering's own stiffness take over, so the curve is scaled to
// `slope` dB a decade and held below `cap`. Soft coverings show no dip: `noDip` clips at 0.
// Values to 0.1 dB.
spectrum Improvement(double f0, double slope, double eta, double cap, bool noDip) {
    spectrum d{};
    for (int i = 0; i < kBandCount; ++i) {
        // The squared frequency ratio is all the formula needs. Well below f0 it is near 0, the
        // fraction becomes 1 and the improvement 0; at sqrt(2) * f0 it is 2 and the curve crosses
        // zero again before it rises.
        const double r2 = (BandCentres[i] / f0) * (BandCentres[i] / f0);
        // eta must be above 0, or the logarithm would meet a zero at f = f0. With eta = 0.6 the
        // value there is 10 lg(0.36 / 1.36) = -5.8 dB, and ten times higher it is 10 lg(9801.36 /
        // 1.36) = 38.6 dB.
        const double x = 10.0 * std::log10(((1 - r2) * (1 - r2) + eta * eta) / (1 + eta * eta));
        // Scales the whole curve, the dip included. With a slope of 30 the two values above become
        // -4.3 dB and 28.9 dB.
        double value = slope / 40.0 * x;
        // Clipped before rounding, so a soft covering shows exactly 0 up to about 1.4 times f0 and
        // never a negative improvement. Without the flag the dip is kept, as for floating screeds.
        if (noDip && value < 0) value = 0;
        if (value > cap) value = cap;
        d[i] = static_cast<double>(RoundHalfEven(value * 10.0)) / 10.0;
    }
    return d;
}

struct Layer {
    double t;       // m
    double density; // kg/m3
    // Dividing by the thickness gives the dynamic stiffness back: the 25 mm mineral wool has 2.5e5
    // / 0.025 = 1.0e7 N/m3, or 10 MN/m3. Changing only the thickness of an underlay therefore
    // changes the stiffness it stands for.
    double E;       // Pa (an underlay's dynamic modulus: its dynamic stiffness times its thickness)
    TColour colour;
    int texture;
};

// The parameters of Improvement, written as bare numbers in each row below in the order f0, slope,
// eta, cap, noDip. The first four are all doubles, so two values in the wrong order would compile
// without complaint.
struct Curve {
    double f0, slope, eta, cap;
    bool noDip;
};

constexpr TColour colCarpet = 0x3C3CA0;
constexpr TColour colVinyl = 0x8CA08C;
constexpr TColour colLinoleum = 0x5A8CB4;
constexpr TColour colCork = 0x5A96C8;
constexpr TColour colRubber = 0x505050;
constexpr TColour colLaminate = 0x6496C8;
constexpr TColour colScreed = 0xB4B4B4;
constexpr TColour colTile = 0xE6E6E6;
constexpr TColour colStone = 0xC8D2DC;
constexpr TColour colFoam = 0xF0F0F0;
constexpr TColour colMineralWool = 0x50A0B4;
constexpr TColour colFelt = 0x8C8C8C;

// Fills a covering from two layers and a curve. The curve is not derived from the layers: changing
// a screed's thickness or an underlay's modulus leaves the impact improvement as it was until the
// f0 in the same row is changed too.
TFloorCoverEntry Covering(std::string_view name, BaseFloor base, const Layer& top,
                          const Layer& under, const Curve& c, unsigned regions) {
    TFloorCoverEntry f;
    SetText(f.Description, name);
    f.CoverType = static_cast<std::uint8_t>(base);
    f.Thickness = top.t;
    f.Density = top.density;
    f.ElasticModulus = top.E;
    f.Colour = top.colour;
    f.Texture = top.texture;
    f.UnderLayThickness = under.t;
    f.UnderlayDensity = under.density;
    f.UnderlayElasticModulus = under.E;
    f.UnderlayColour = under.colour;
    f.UnderlayTexture = under.texture;
    // The five parameters are used up here and only the finished band values are kept in the
    // entry, so the curve cannot be rebuilt from the entry with another f0 or cap.
    f.ImpactSoundReduction = Improvement(c.f0, c.slope, c.eta, c.cap, c.noDip);
    f.Notes = base == BaseFloor::HeavyWeight
                  ? "On a heavyweight (concrete) floor. Curve typical of this kind of covering; "
                    "use the test data of the product where it is known."
                  : "On a lightweight (timber or steel joist) floor. Curve typical of this kind "
                    "of covering; use the test data of the product where it is known.";
    SetRegions(regions, f.AllRegions, f.Region);
    f.SecuritySetting = SecurityProtected;
    return f;
}

// Stands for a covering without an underlay: thickness, density and modulus are 0. The white
// colour and hatch 4 are the same as those the bare floor sets by hand below.
constexpr Layer kNone{0, 0, 0, 0xFFFFFF, 4};

} // namespace

// Lists the bare floor, then coverings on heavy floors, then on light ones, then those for the
// USA. Layers are named once and shared, so a change to one layer reaches each covering that uses
// it.
std::vector<TFloorCoverEntry> FloorCovers() {
    constexpr BaseFloor HW = BaseFloor::HeavyWeight;
    constexpr BaseFloor LW = BaseFloor::LightWeight;
    std::vector<TFloorCoverEntry> v;
    auto add = [&](TFloorCoverEntry f) { v.push_back(std::move(f)); };

    // A bare floor first: the default of a new floor.
    {
        TFloorCoverEntry bare;
        bare.Description = "No floor covering";
        bare.Notes = "The bare structural floor.";
        // All makes this entry fit heavy and light floors alike, whereas the coverings below
        // belong to one of the two. It is built by hand since Covering would add a curve and a
        // note that do not apply; its layer sizes and curve stay as in a newly made entry.
        bare.CoverType = static_cast<std::uint8_t>(BaseFloor::All);
        bare.Colour = 128;
        bare.Texture = kClear;
        bare.UnderlayColour = 0xFFFFFF;
        bare.UnderlayTexture = 4;
        SetRegions(ALL, bare.AllRegions, bare.Region);
        bare.SecuritySetting = SecurityProtected;
        add(bare);
    }

    const Layer vinyl2{0.002, 1400, 3.0e8, colVinyl, kSolid};
    // The wear layer and the foam below make up the product in the name, 1.5 + 2 = 3.5 mm. The
    // linoleum on cork adds up in the same way, 2.5 + 2 = 4.5 mm.
    const Layer vinylWear{0.0015, 1400, 3.0e8, colVinyl, kSolid};
    const Layer vinylFoam{0.002, 400, 1.0e6, colFoam, 4};
    const Layer lino{0.0025, 1200, 5.0e8, colLinoleum, kSolid};
    const Layer cork2{0.002, 250, 1.5e7, colCork, kForward};
    const Layer corkTile{0.006, 450, 2.0e7, colCork, kForward};
    const Layer rubber5{0.005, 1400, 4.0e6, colRubber, kSolid};
    const Layer rubber10{0.01, 1100, 3.0e6, colRubber, kSolid};
    const Layer needlePunch{0.006, 300, 1.5e5, colCarpet, kCross};
    const Layer tufted{0.008, 275, 1.5e5, colCarpet, kCross};
    const Layer carpet10{0.01, 250, 1.5e5, colCarpet, kCross};
    const Layer carpet12{0.012, 250, 1.5e5, colCarpet, kCross};
    const Layer pu8{0.008, 100, 8.0e4, colFoam, 4};
    const Layer felt8{0.008, 200, 2.0e5, colFelt, 4};
    const Layer laminate7{0.007, 850, 4.0e9, colLaminate, kHorizontal};
    const Layer laminate8{0.008, 850, 4.0e9, colLaminate, kHorizontal};
    const Layer pe2{0.002, 30, 2.0e5, colFoam, 4};
    const Layer corkUnder3{0.003, 200, 1.8e5, colCork, kForward};
    const Layer engineered14{0.014, 650, 1.0e10, colLaminate, kHorizontal};
    const Layer acousticUnder3{0.003, 600, 1.5e5, colRubber, 4};
    const Layer screed50{0.05, 2000, 2.0e10, colScreed, kDiagCross};
    const Layer screed65{0.065, 2000, 2.0e10, colScreed, kDiagCross};
    const Layer screed40{0.04, 2000, 2.0e10, colScreed, kDiagCross};
    const Layer mw25{0.025, 100, 2.5e5, colMineralWool, kBackward};
    const Layer mw30{0.03, 100, 2.4e5, colMineralWool, kBackward};
    const Layer mw20{0.02, 100, 2.4e5, colMineralWool, kBackward};
    const Layer eps20{0.02, 15, 4.0e5, colFoam, kBackward};
    const Layer eps30{0.03, 15, 4.5e5, colFoam, kBackward};
    const Layer crumb5{0.005, 700, 2.0e5, colRubber, 4};
    const Layer gypsumFibre25{0.025, 1150, 3.8e9, colGypsumFibre, kClear};
    const Layer woodFibre20{0.02, 160, 8.0e5, colParticle, kBackward};
    const Layer chipboard22{0.022, 680, 3.0e9, colParticle, kHorizontal};
    const Layer tile10{0.01, 2300, 5.0e10, colTile, kCross};
    const Layer mat5{0.005, 800, 2.5e5, colRubber, 4};
    const Layer stone20{0.02, 2700, 5.0e10, colStone, kCross};
    const Layer rubber3{0.003, 900, 2.4e5, colRubber, 4};

    // Heavyweight base floors.
    add(Covering("2 mm Vinyl sheet", HW, vinyl2, kNone, {800, 30, 1.0, 15, true}, METRIC));
    add(Covering("3.5 mm Cushioned vinyl", HW, vinylWear, vinylFoam, {350, 35, 1.0, 35, true},
                 METRIC));
    add(Covering("2.5 mm Linoleum", HW, lino, kNone, {900, 30, 1.0, 14, true}, EU | ANZ));
    add(Covering("4.5 mm Linoleum on 2 mm cork backing", HW, lino, cork2, {400, 30, 1.0, 30, true},
                 EU | ANZ));
    add(Covering("6 mm Cork tiles", HW, corkTile, kNone, {350, 30, 1.0, 30, true}, EU | ANZ | CL));
    add(Covering("5 mm Rubber sheet", HW, rubber5, kNone, {300, 35, 1.0, 38, true}, METRIC));
    add(Covering("10 mm Rubber sports floor", HW, rubber10, kNone, {150, 35, 1.0, 40, true},
                 METRIC));
    // A slope of 40 keeps the full rise of the mass-spring formula, which the carpets are given on
    // heavy floors. The hard coverings without an underlay above have 30 or 35.
    add(Covering("6 mm Needle-punch carpet", HW, needlePunch, kNone, {250, 40, 1.0, 40, true},
                 METRIC));
    add(Covering("8 mm Tufted carpet", HW, tufted, kNone, {180, 40, 1.0, 45, true}, METRIC));
    add(Covering("10 mm Carpet on 8 mm foam underlay", HW, carpet10, pu8, {120, 40, 1.0, 50, true},
                 METRIC));
    add(Covering("12 mm Carpet on 8 mm felt underlay", HW, carpet12, felt8,
                 {110, 40, 1.0, 50, true}, EU | ANZ | CL));
    // From here on the coverings are stiff plates on a resilient layer, so noDip is false and the
    // curve goes negative around f0. With eta 0.8 and slope 35 it reaches 10 lg(0.64 / 1.64) * 35
    // / 40 = -3.6 dB there.
    add(Covering("7 mm Laminate on 2 mm foam underlay", HW, laminate7, pe2,
                 {250, 35, 0.8, 32, false}, METRIC));
    add(Covering("8 mm Laminate on 3 mm cork underlay", HW, laminate8, corkUnder3,
                 {220, 35, 0.8, 33, false}, EU | ANZ | CL));
    add(Covering("14 mm Engineered timber on 3 mm acoustic underlay", HW, engineered14,
                 acousticUnder3, {200, 35, 0.8, 35, false}, METRIC));
    // The f0 agrees with the usual estimate for floating floors, 160 * sqrt(s / m) with s in MN/m3
    // and m in kg/m2: the wool gives s = 10, the screed 2000 * 0.05 = 100 kg/m2, so f0 is about 50
    // Hz.
    add(Covering("50 mm Screed on 25 mm mineral wool board", HW, screed50, mw25,
                 {50, 30, 0.6, 48, false}, EU | ASIA | CL));
    add(Covering("65 mm Screed on 30 mm mineral wool board", HW, screed65, mw30,
                 {40, 30, 0.6, 50, false}, EU));
    // The EPS board is stiffer than the wool, 4.0e5 / 0.02 = 20 MN/m3. Under the same 100 kg/m2 of
    // screed the estimate gives 160 * sqrt(0.2), about 72 Hz, and the improvement starts higher
    // up.
    add(Covering("50 mm Screed on 20 mm EPS impact board", HW, screed50, eps20,
                 {72, 30, 0.6, 45, false}, EU | ASIA | CL));
    add(Covering("50 mm Screed on 5 mm rubber crumb mat", HW, screed50, crumb5,
                 {100, 30, 0.6, 40, false}, EU | ANZ | ASIA | CL));
    add(Covering("40 mm Ondol mortar on 30 mm resilient EPS", HW, screed40, eps30,
                 {60, 30, 0.6, 42, false}, KR | CN));
    add(Covering("25 mm Gypsum fibre dry screed on 20 mm wood-fibre board", HW, gypsumFibre25,
                 woodFibre20, {160, 40, 0.6, 40, false}, EU));
    add(Covering("22 mm Chipboard floating floor on 25 mm mineral wool", HW, chipboard22, mw25,
                 {130, 40, 0.6, 40, false}, EU | ANZ));
    add(Covering("10 mm Ceramic tiles on 5 mm acoustic mat", HW, tile10, mat5,
                 {250, 30, 0.6, 30, false}, METRIC));
    add(Covering("20 mm Stone tiles on 3 mm rubber underlay", HW, stone20, rubber3,
                 {195, 30, 0.6, 32, false}, EU | ASIA | CL));

    // Lightweight base floors: the same kinds of covering improve a joist floor less.
    add(Covering("2 mm Vinyl sheet, lightweight floor", LW, vinyl2, kNone, {800, 20, 1.0, 8, true},
                 METRIC));
    // The counterpart of the heavyweight row has the same layers and the same f0; only the slope
    // and the cap are lower, here 25 instead of 35 dB a decade and 22 instead of 35 dB. The other
    // pairs in this block are made alike.
    add(Covering("3.5 mm Cushioned vinyl, lightweight floor", LW, vinylWear, vinylFoam,
                 {350, 25, 1.0, 22, true}, METRIC));
    add(Covering("6 mm Cork tiles, lightweight floor", LW, corkTile, kNone,
                 {350, 22, 1.0, 20, true}, EU | ANZ));
    add(Covering("8 mm Tufted carpet, lightweight floor", LW, tufted, kNone,
                 {180, 28, 1.0, 32, true}, METRIC));
    add(Covering("10 mm Carpet on foam underlay, lightweight floor", LW, carpet10, pu8,
                 {120, 28, 1.0, 36, true}, METRIC));
    add(Covering("8 mm Laminate on cork underlay, lightweight floor", LW, laminate8, corkUnder3,
                 {220, 25, 0.8, 22, false}, METRIC));
    add(Covering("14 mm Engineered timber on acoustic underlay, lightweight floor", LW,
                 engineered14, acousticUnder3, {200, 25, 0.8, 24, false}, METRIC));
    add(Covering("22 mm Chipboard floating floor on mineral wool, lightweight floor", LW,
                 chipboard22, mw25, {130, 30, 0.6, 30, false}, EU | ANZ | CL));
    add(Covering("40 mm Screed on 20 mm mineral wool, lightweight floor", LW, screed40, mw20,
                 {65, 25, 0.6, 35, false}, EU));
    add(Covering("25 mm Dry screed on wood-fibre board, lightweight floor", LW, gypsumFibre25,
                 woodFibre20, {160, 30, 0.6, 30, false}, EU | ASIA));

    // North American coverings.
    const Layer carpetUS{0.0095, 260, 1.5e5, colCarpet, kCross};
    // The US layers are rounded to 0.1 mm like the boards: 7/16 inch is 11.11 mm, held as 0.0111,
    // and the 5/16 inch tile below is 7.94 mm, held as 0.0079.
    const Layer rebondUS{0.0111, 100, 8.0e4, colFoam, 4};
    const Layer vct{0.0032, 2000, 1.0e9, colVinyl, kSolid};
    const Layer lvp{0.0064, 1600, 1.5e9, colLaminate, kHorizontal};
    const Layer padUS{0.0016, 40, 2.0e5, colFoam, 4};
    const Layer hardwoodUS{0.0191, 700, 1.2e10, colHardwood, kHorizontal};
    const Layer corkUS{0.0064, 200, 3.0e5, colCork, kForward};
    const Layer tileUS{0.0079, 2300, 5.0e10, colTile, kCross};
    const Layer rubberUS{0.0064, 800, 3.0e5, colRubber, 4};
    const Layer gypcrete{0.0381, 1800, 1.0e10, colScreed, kDiagCross};
    const Layer matUS{0.0064, 200, 3.0e5, colRubber, 4};
    add(Covering("3/8\" Carpet on 7/16\" rebond pad", HW, carpetUS, rebondUS,
                 {110, 40, 1.0, 50, true}, US));
    // Has the highest f0 of the list, 1000 Hz, and a cap of 12 dB, so this thin hard tile improves
    // the impact sound only at high frequencies and by little.
    add(Covering("1/8\" Vinyl composition tile", HW, vct, kNone, {1000, 30, 1.0, 12, true}, US));
    add(Covering("1/4\" Vinyl plank on 1/16\" foam pad", HW, lvp, padUS, {300, 35, 0.8, 30, false},
                 US));
    add(Covering("3/4\" Hardwood on 1/4\" cork underlayment", HW, hardwoodUS, corkUS,
                 {180, 35, 0.8, 35, false}, US));
    add(Covering("5/16\" Ceramic tile on 1/4\" rubber underlayment", HW, tileUS, rubberUS,
                 {220, 30, 0.6, 30, false}, US));
    add(Covering("1.5\" Gypsum concrete on 1/4\" sound mat", HW, gypcrete, matUS,
                 {90, 30, 0.6, 42, false}, US));
    add(Covering("3/8\" Carpet on 7/16\" rebond pad, wood-frame floor", LW, carpetUS, rebondUS,
                 {110, 28, 1.0, 36, true}, US));
    add(Covering("1/4\" Vinyl plank on 1/16\" foam pad, wood-frame floor", LW, lvp, padUS,
                 {300, 25, 0.8, 20, false}, US));
    add(Covering("3/4\" Hardwood on 1/4\" cork, wood-frame floor", LW, hardwoodUS, corkUS,
                 {180, 25, 0.8, 24, false}, US));
    add(Covering("1.5\" Gypsum concrete on 1/4\" sound mat, wood-frame floor", LW, gypcrete, matUS,
                 {90, 25, 0.6, 32, false}, US));
    return v;
}

namespace {

// Air-flow resistivity of a fibrous absorber from its bulk density (rayl/m), to the nearest
// 100. Glass and stone wool: the fibre model of Bies and Hansen, 3.18e-9 rho^1.53 / d^2,
// with fibre diameters of 6 um (glass) and 8 um (stone). Polyester: the model of Garai and
// Pompoli, 25.989e-9 rho^1.404 / d^2, with 18 um fibres. Both hold for the usual densities
// of these products (about 8 to 150 kg/m3).
enum class Fibre { Glass, Stone, Polyester };

// For 12 kg/m3 glass wool, 12^1.53 is about 44.8 and the formula gives 3956, stored as 4000
// rayl/m. Stone wool of 40 kg/m3 gives 14041, stored as 14000, and polyester of 12 kg/m3 gives
// 2627, stored as 2600.
double FlowResistivity(Fibre fibre, double density) {
    // A fibre kind without a case below would keep this 0 and so count as no absorber. A new kind
    // needs a case here and another in the switch of Absorber, which sets its colour, hatch and
    // note.
    double r = 0;
    switch (fibre) {
    case Fibre::Glass:
        r = 3.18e-9 * std::pow(density, 1.53) / (6e-6 * 6e-6);
        break;
    // Glass and stone share the formula and differ only in the fibre diameter. As it enters
    // squared, stone wool gets (6 / 8)^2 = 0.56 of the resistivity of glass wool at equal density.
    case Fibre::Stone:
        r = 3.18e-9 * std::pow(density, 1.53) / (8e-6 * 8e-6);
        break;
    case Fibre::Polyester:
        r = 25.989e-9 * std::pow(density, 1.404) / (18e-6 * 18e-6);
        break;
    }
    return static_cast<double>(RoundHalfEven(r / 100.0)) * 100.0;
}

// The flow resistivity comes from the density argument and not from the name, so the figures in
// the name have to be kept equal to the arguments by hand. Thickness has no influence on it, and
// wools of one kind and density get the same value at any depth.
TAbsorptionEntry Absorber(std::string_view name, Fibre fibre, double thickness, double density,
                          unsigned regions) {
    TAbsorptionEntry a;
    SetText(a.Description, name);
    a.Thickness = thickness;
    a.Density = density;
    a.FlowResistivity = FlowResistivity(fibre, density);
    switch (fibre) {
    case Fibre::Glass:
        a.colour = 0x64E6FF;
        a.Texture = kBackward;
        a.Notes = "Glass wool. Flow resistivity estimated from the density.";
        break;
    case Fibre::Stone:
        a.colour = 0x50A0B4;
        a.Texture = kForward;
        a.Notes = "Stone wool. Flow resistivity estimated from the density.";
        break;
    case Fibre::Polyester:
        a.colour = 0xF0F0F0;
        a.Texture = kVertical;
        a.Notes = "Polyester fibre. Flow resistivity estimated from the density.";
        break;
    }
    SetRegions(regions, a.AllRegions, a.Region);
    a.SecuritySetting = SecurityProtected;
    return a;
}

} // namespace

std::vector<TAbsorptionEntry> Absorbers() {
    using F = Fibre;
    std::vector<TAbsorptionEntry> v;
    auto add = [&](TAbsorptionEntry a) { v.push_back(std::move(a)); };
    // An empty cavity first, for every region: the stud wall or joist floor without
    // insulation. A flow resistivity of 150 rayl/m or less counts as no absorber installed.
    {
        TAbsorptionEntry empty;
        SetText(empty.Description, "Empty cavity (no absorber)");
        empty.Thickness = 0.025;
        empty.Density = 1.2;
        // Set directly and kept under the limit of 150, so the entry is treated as an empty
        // cavity. The real absorbers stay far above it: the lowest value comes from the 9 kg/m3
        // fiberglass batt and is 2500.
        empty.FlowResistivity = 100;
        empty.colour = 0xFFFFFF;
        empty.Texture = kClear;
        empty.Notes = "No absorber: the cavity holds only air.";
        SetRegions(ALL, empty.AllRegions, empty.Region);
        empty.SecuritySetting = SecurityProtected;
        add(empty);
    }
    // Then the usual cavity insulation of each region.
    add(Absorber("50 mm Glass wool, 12 kg/m3", F::Glass, 0.05, 12, METRIC));
    // Stands this high because the rows around it are for metric countries, which makes it the
    // first absorber after the empty cavity for the USA. 3.5 inches are 88.9 mm.
    add(Absorber("3.5\" Fiberglass batt, R-13", F::Glass, 0.0889, 10, US));
    add(Absorber("75 mm Glass wool, 12 kg/m3", F::Glass, 0.075, 12, METRIC));
    add(Absorber("90 mm Glass wool, 11 kg/m3", F::Glass, 0.09, 11, ANZ));
    add(Absorber("100 mm Glass wool, 12 kg/m3", F::Glass, 0.1, 12, EU | ASIA | CL));
    add(Absorber("140 mm Glass wool, 10 kg/m3", F::Glass, 0.14, 10, ANZ | EU));
    add(Absorber("50 mm Glass wool, 16 kg/m3", F::Glass, 0.05, 16, METRIC));
    add(Absorber("75 mm Glass wool, 16 kg/m3", F::Glass, 0.075, 16, EU | ASIA));
    add(Absorber("25 mm Glass wool board, 32 kg/m3", F::Glass, 0.025, 32, METRIC));
    add(Absorber("50 mm Glass wool board, 48 kg/m3", F::Glass, 0.05, 48, METRIC));
    add(Absorber("50 mm Stone wool, 40 kg/m3", F::Stone, 0.05, 40, METRIC));
    add(Absorber("75 mm Stone wool, 45 kg/m3", F::Stone, 0.075, 45, EU | ASIA | CL));
    add(Absorber("100 mm Stone wool, 60 kg/m3", F::Stone, 0.1, 60, METRIC));
    add(Absorber("50 mm Stone wool slab, 100 kg/m3", F::Stone, 0.05, 100, METRIC));
    // The densest absorber of the list and still inside the range given for the model above; the
    // lightest is the R-19 batt with 9 kg/m3.
    add(Absorber("30 mm Stone wool slab, 140 kg/m3", F::Stone, 0.03, 140, EU));
    add(Absorber("50 mm Polyester, 12 kg/m3", F::Polyester, 0.05, 12, METRIC));
    add(Absorber("75 mm Polyester, 16 kg/m3", F::Polyester, 0.075, 16, ANZ | EU));
    add(Absorber("100 mm Polyester, 20 kg/m3", F::Polyester, 0.1, 20, ANZ));
    add(Absorber("25 mm Polyester board, 32 kg/m3", F::Polyester, 0.025, 32, METRIC));
    add(Absorber("50 mm Polyester board, 40 kg/m3", F::Polyester, 0.05, 40, ANZ | EU | ASIA));
    add(Absorber("5.5\" Fiberglass batt, R-19", F::Glass, 0.1397, 9, US));
    // Densities in pcf are turned into whole kg/m3: 3 * 16.02 is about 48, and in the rows below 6
    // pcf becomes 96, 2.5 becomes 40, 4 becomes 64 and 8 becomes 128.
    add(Absorber("2\" Fiberglass board, 3 pcf", F::Glass, 0.0508, 48, US));
    add(Absorber("1\" Fiberglass board, 6 pcf", F::Glass, 0.0254, 96, US));
    add(Absorber("3.5\" Mineral wool batt, 2.5 pcf", F::Stone, 0.0889, 40, US));
    add(Absorber("2\" Mineral wool board, 4 pcf", F::Stone, 0.0508, 64, US));
    add(Absorber("1.5\" Mineral wool board, 8 pcf", F::Stone, 0.0381, 128, US));
    add(Absorber("2\" Polyester batt, 1 pcf", F::Polyester, 0.0508, 16, US));
    return v;
}

namespace {
// Writes entries over the front of a list that already has its size: indexing does not make a
// vector grow, so `list` must hold at least as many elements as `entries`. Elements after the last
// one written keep what they had.
template <class Entry>
void Fill(std::vector<Entry>& list, int& last, const std::vector<Entry>& entries) {
    // The index of the last used entry and not a count. The 20 profiles give 19, and an empty set
    // of entries would give -1.
    last = static_cast<int>(entries.size()) - 1;
    for (std::size_t i = 0; i < entries.size(); ++i) list[i] = entries[i];
}
} // namespace

// Builds a complete new set on each call and returns it by value. The six lists do not depend on
// one another, but each must be filled together with its own `last` index, since the vector's size
// does not tell how many entries are in use. A length_error from SetText passes through to the
// caller.
TMaterialLists FactoryLists() {
    TMaterialLists l;
    Fill(l.Materials, l.MaterialsLast, Materials());
    Fill(l.Glazing, l.GlazingLast, Glazing());
    Fill(l.Cores, l.CoresLast, Cores());
    Fill(l.Profiles, l.ProfilesLast, Profiles());
    Fill(l.FloorCovers, l.FloorCoverLast, FloorCovers());
    Fill(l.Absorption, l.AbsorptionLast, Absorbers());
    return l;
}

} // namespace sorvo::factory
