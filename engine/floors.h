// Normalised impact sound level of a floor under the tapping machine: a single floor, or a
// floor with a ceiling below that is independent of it or fixed to it by its framing.
//
// The radiated power of the floor leaf is lowered by the floor covering's improvement, by
// what the ceiling adds (a mass-air-mass system: the ceiling's own transmission loss above
// the resonance, the porous cavity transfer when the cavity is empty), for a fixed ceiling by
// the structural path through its fixings, and by the finite-size correction. Energy
// estimates in one-third-octave bands, 20 Hz to 5 kHz.
//
// The controller builds the system with MakeFloorSystem and runs one entry; the roof models
// reuse the ceiling, bridge and size terms on the roof's own leaf system.
#pragma once

#include "bands.h"
#include "context.h"
#include "floorrecords.h"
#include "panelrecord.h"

#include <cstdint>
#include <string>

namespace sorvo {

// Rating kinds RateImpactImprovement knows.
inline constexpr int kRatingIIC = 2;
inline constexpr int kRatingLnw = 3;

// The heavyweight reference floor of the impact improvement rating: bands 7 to 22 (100 Hz to
// 3150 Hz), 0 elsewhere.
const spectrum& HeavyweightReferenceFloor();

// Fills the system: the element size from `partition`, the cavity depth D and 55/D (0 when
// there is no cavity), and each leaf with the element's area, perimeter and a copy of its
// panel. The ImpactLevel is kept; `spacing` is not used.
void MakeFloorSystem(TFloorSystem& floor, const TPanelRecord& floorPanel,
                     const TPanelRecord& middlePanel, const TPanelRecord& ceilingPanel, double D,
                     double spacing, const TPartitionRecord& partition);

// Floor and ceiling as one isotropic layer, which rates the floor by the single-leaf model:
// their mass, mean stiffness and damping over their thickness together, with the ceiling's
// first lining's core, and every other field as the floor's equivalent layer holds it.
TLayerRecord AveragedFloorLayer(const TPanelRecord& floor, const TPanelRecord& ceiling);

// 2 m1 m3 / (m1 + m3) of the floor and ceiling panels.
double FloorEffectiveMass(const TLeafSystem& leaves);
// Mass-air-mass resonance of floor and ceiling, Hz: 85 / sqrt(m' D) with an absorber in the
// cavity (ctx.FloorRoof.CavityAbsorberInstalled), 100.555 / sqrt(m' D) without.
double FloorResonance(const TLeafSystem& leaves, const TEngineContext& ctx);

// Ratio of the power radiated by the floor leaf to that of the middle leaf (floor and
// ceiling as one panel), up to the band above the resonance; 0 above. A plain power ratio.
void LeafPowerRatio(const TLeafSystem& leaves, spectrum& ratio, TEngineContext& ctx);

// What the ceiling adds, dB: its transmission loss above the resonance (with the cavity-depth
// term below 55/D) and the resonance dip; for an empty cavity the porous cavity transfer of
// CeilingImprovementNoAbsorber takes over.
void CeilingImprovement(const TLeafSystem& leaves, spectrum& T, TEngineContext& ctx);
// Rewrites T for a cavity without absorber: the transfer through the cavity's porous model
// (ctx.Porous.PorousMaterials[0]), the coincidence of both leaves and the resonance dip.
void CeilingImprovementNoAbsorber(const TLeafSystem& leaves, spectrum& T, TEngineContext& ctx);

// Line impedance of bending waves 2 * 343 m sqrt(f/fc), per band.
void BendingLineImpedance(spectrum& Z, double m, double fc);

// Transmission through the fixings of a ceiling fixed every e metres, dB.
void BridgeTransmissionTerm(const TLeafSystem& leaves, spectrum& B, double e, TEngineContext& ctx);

// Finite-size correction of the floor (area FloorWidth x FloorLength of `partition`) added to
// Z from 50 Hz to the band of fc/2, when the partition's SewellsCorrection is on. Holds where
// the floor is larger than the wavelength: a band where k sqrt(S) <= 1 is left alone.
void FloorSizeCorrection(const TFloorSystem& floor, const TPartitionRecord& partition, spectrum& Z);

// The impact level entries: each writes bands 0 to 24 of floor.ImpactLevel, less the floor
// covering's improvement `coveringImprovement` and the size correction.
void CalcImpactSingleFloor(TFloorSystem& floor, const spectrum& coveringImprovement,
                           TEngineContext& ctx);
void CalcImpactFloorCeilingIndependent(TFloorSystem& floor, const spectrum& coveringImprovement,
                                       TEngineContext& ctx);
// A ceiling fixed to the floor every `fixingSpacing` metres.
void CalcImpactFloorCeilingConnected(TFloorSystem& floor, double fixingSpacing,
                                     const spectrum& coveringImprovement, TEngineContext& ctx);

// How a floor's or roof's ceiling frame code joins the ceiling: codes 0 and 7 hold it
// independently, codes 1, 2, 4, 10 and 17 fix it every 1, 6, 20, 30 and 2 joist spacings;
// other codes have no model.
enum class CeilingJoin : std::uint8_t { None, Independent, Connected };
struct TCeilingFrame {
    CeilingJoin Join = CeilingJoin::None;
    double SpacingMultiplier = 0; // of the joist spacing, for a connected ceiling
};
TCeilingFrame CeilingFrameOf(std::uint8_t frameCode);

// The floor-ceiling entry of the frame code (fixing spacing = multiplier x joistSpacing).
// False, with the ImpactLevel unchanged, for a code without a model.
bool CalcImpactFloorCeiling(TFloorSystem& floor, std::uint8_t frameCode, double joistSpacing,
                            const spectrum& coveringImprovement, TEngineContext& ctx);

// The single-number improvement of a floor covering with improvement dL on the heavyweight
// reference floor: the IIC gain (kind 2, text "IIC  " + d) or the Ln,w reduction (kind 3,
// text "Lw  " + d). Any other kind returns 0 and leaves `text` unchanged.
int RateImpactImprovement(int ratingKind, const spectrum& dL, std::string& text);

} // namespace sorvo
