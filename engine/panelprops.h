// Physical properties of one layer from which every transmission-loss model starts: critical
// frequency, surface mass, loss factor with edge losses, shear and bending waves, radiation
// efficiencies, two dB terms of the triple-leaf model and the resonance dip shapes. Plain
// functions of a layer (and, where stated, of the element size); they keep no state.
#pragma once

#include "bands.h"
#include "physicalconstants.h"
#include "records.h"

#include <vector>

namespace sorvo {

// The critical frequency taken when a layer has no stiffness or no thickness to divide by.
inline constexpr double kFallbackCriticalFrequency = 10000.0;

// The kind of a layer; a value outside the enumeration counts as Isotropic.
MatType LayerKind(const TMaterialEntry& layer);

// Web length and developed-length factor of one trapezoidal period:
// w = sqrt(((RibL - RibW - RibV)/2)^2 + RibH^2), S = (2w + RibW + RibV)/RibL.
double ProfileWebLength(const TProfileEntry& profile);
double DevelopedLengthFactor(const TProfileEntry& profile);

// Bending stiffness of a sandwich with rigid skins on an inelastic core, N m:
// E t (t + T)^2 / 2 + Ec T^3 / 12.
double SandwichBendingStiffness(const TLayerRecord& layer);

// Critical (coincidence) frequency, Hz. Thin plate for the single-sheet kinds; rigid-skin
// sandwich for InElasticCore; a three-layer beam with a shear-coupled core, evaluated at
// 1 kHz, for ElasticCore (thin cores only: above 10 mm the skins' own plate formula is used).
// A zero divisor anywhere (no modulus, no thickness, no stiffness) gives 10000 Hz.
double CriticalFrequency(const TLayerRecord& layer);

// Surface mass of all the layer's sheets, kg/m2 (a profiled sheet over its developed length).
double SurfaceMass(const TLayerRecord& layer);

// Loss factor at f: material loss plus edge losses (stronger with EdgeDamping); for an
// ElasticCore layer the loss of a shear-damped core at the layer's critical frequency.
double TotalLossFactor(const TLayerRecord& layer, double f, const TPartitionRecord& partition);

// Shear wave speed with a Poisson's ratio of 0.3, m/s, and the frequency above which shear
// governs the bending of a thick plate, Hz.
double ShearWaveSpeed(const TLayerRecord& layer);
double ShearFrequency(const TLayerRecord& layer);

// Bending wave speed of a thick plate: thin-plate speed well below the shear frequency,
// shear speed well above it.
double EffectiveBendingWaveSpeed(const TLayerRecord& layer, double f);
// The same from the shear wave speed cs and the shear frequency fs.
double BendingWaveSpeed(double cs, double fs, double f);

// Radiation efficiency of a baffled a x b plate (corner and edge modes below fc), at most 2.
double RadiationEfficiency(const TLayerRecord& layer, double f, double a, double b);
// The same for a plate of critical frequency fc.
double PlateRadiationEfficiency(double fc, double f, double a, double b);

// Radiation efficiency of the forced wave on the element held in `partition`.
double ForcedRadiationEfficiency(double f, const TPartitionRecord& partition);

// Coincidence and shear terms of the triple-leaf model, dB.
double CoincidenceCorrection(const TLayerRecord& layer, double f,
                             const TPartitionRecord& partition);
double ShearCorrection(const TLayerRecord& layer, double f);

// Resonance shapes of a damped single-degree-of-freedom system, r = f/f0:
// 5 log10((1 + X)/(Y + X)) with X = (2 zeta r)^2, Y = (1 - r^2)^2.
double ResonanceDipShape(double f, double f0, double zeta);
// Lowers the five bands around f0 of R (bands 0 to 24 only); zeta = 1.55 sqrt(a/b).
void ApplyResonanceDip(spectrum& R, double a, double b, double f0);
// The shape averaged over seven frequencies across the band at f, as 20 log10 of the mean.
double BandAveragedDip(double f, double f0, double zeta);

// Field-incidence mass law: 10 log10((m f)^2 + (2 rho c / pi)^2) - 48.
double MassLawTL(double m, double f);

// Throws CalcError when a band of R is not finite; every model checks its output with it.
void CheckSpectrumFinite(const spectrum& R);

// -10 log10(10^(-a/10) + 10^(-b/10)): two transmission paths in parallel.
double CombineTL(double a, double b);

// A sound reduction index below 0 dB means a transmission coefficient above 1, more sound
// passing than falls on the element, which no construction does: each band from 50 Hz to
// 5 kHz below 0 dB is set to 0 dB. The bands set, in order.
std::vector<int> BoundTransmissionLoss(spectrum& R);

} // namespace sorvo
