// The standard tapping machine on a floor: 0.5 kg steel hammers falling at 0.886 m/s, ten
// impacts a second. The contact of hammer and floor is a spring (the local stiffness of the
// floor surface) in parallel with a damper (the point impedance of the plate); a soft or thin
// top layer lowers the force at high frequencies. The flat force limit of four times the
// band width, attenuated above the resonance of the top layer, caps it. The hammer is taken
// on the floor panel passed in: the first lining is its surface, the equivalent layer its
// plate.
#pragma once

#include "bands.h"
#include "context.h"
#include "floorrecords.h"
#include "panelrecord.h"

namespace sorvo {

// Surface stiffness (N/m) and damping (N s/m) of the contact, on the plate (floor) and on the
// top lining (top layer).
double ContactStiffnessFloor(const TPanelRecord& floor);
double ContactStiffnessTopLayer(const TPanelRecord& floor);
double ContactDampingFloor(const TPanelRecord& floor);
double ContactDampingTopLayer(const TPanelRecord& floor);

// 343^2 / (1.8 a b), divided by 0.7 when b > 0.1. The thin-plate relation between a plate's
// thickness and critical frequency and its quasi-longitudinal speed (either order); the
// thick-plate factor goes by the second argument, so callers choose which one it tests.
double QuasiLongitudinalSpeed(double a, double b);

// The band of f: the nearest integer to 10 log10 f - 13, limited to 1..27.
int ImpactBandIndex(double f);

// Force power delivered by the hammers in each of the 28 bands (0.23 f wide). Writes
// ctx.FloorRoof.HammerFrequency and HammerDampingText.
void CalcHammerForceSpectrum(const TPanelRecord& floor, spectrum& P, TEngineContext& ctx);
void GetHammerForceSpectrum(const TPanelRecord& floor, spectrum& P, TEngineContext& ctx);

// The flat force limit: four times the exact one-third-octave band width, per band.
void IdealHammerForcePower(spectrum& P);

// Resonance of the first lining of a leaf on the layer below, Hz.
double TopLayerResonance(const TFloorLeaf& leaf);
// 1 up to the band of the resonance, then 10^(-2k/15) k bands above it.
void TopLayerAttenuation(const TFloorLeaf& leaf, spectrum& A);

// Force power on the leaf: the smaller of the attenuated flat limit (top layer of `leaf`)
// and the hammer force on `floor`, per band.
void FloorForcePower(const TFloorLeaf& leaf, const TPanelRecord& floor, spectrum& F2,
                     TEngineContext& ctx);

} // namespace sorvo
