// Airborne transmission loss of one leaf reduced to a single layer: the diffuse-field curve
// (mass law, plateau, coincidence, the thick-plate shear region, the dilatational dip of
// sandwich layers and the finite-size correction) and the transmission loss at one angle of
// incidence. The double-leaf, impact and rain models reuse the single-leaf curve.
#pragma once

#include "bands.h"
#include "context.h"
#include "records.h"

namespace sorvo {

// Diffuse-field transmission loss of the layer into R (bands 1 to 24, and the mass law above
// 24 for very stiff layers; other bands keep their values). The single-angle result at
// ctx.SoundFieldSettings.IncidentAngle becomes ctx.AngleResult, computed when it is read.
void CalcSinglePanelTL(const TLayerRecord& layer, spectrum& R, TEngineContext& ctx);

// Finite-size correction of a baffled element of the partition's Height x Length, added from
// band 4 to the band of fc/2 (and not beyond lastBand) when the partition's
// SewellsCorrection is on. Holds where the element is larger than the wavelength: a band
// where k sqrt(S) <= 1 is left alone.
void ApplySewellCorrection(const TLayerRecord& layer, const TPartitionRecord& partition,
                           spectrum& R, int lastBand = kBandCount - 1);

// Dilatational (mass-spring-mass) dip of an ElasticCore layer, bands 4 to 24: lowers R by at
// most 20 dB near the resonance and raises it by at most the core's Plateau above it.
void SandwichDip(const TLayerRecord& layer, spectrum& R);

// Single-angle transmission loss at incidence theta (radians) into bands 1 to 24 of R, each
// the energetic mean of four points of the fine grid: forced and resonant transmission of a
// finite plate of the partition's size.
void CalcAngleIncidenceTL(const TLayerRecord& layer, spectrum& R, double theta,
                          const TPartitionRecord& partition);

// Radiation efficiency of the forced wave at incidence theta for kD = k * D.
double AngleRadiationEfficiency(double theta, double kD);
// Coupling of the incident wave to the plate's free bending waves of speed wB.
double AngleCouplingFactor(double theta, double kD, double wB);
// Resonant transmission at f for kD = k * D on a D x D plate, dB.
double AngleResonantTL(const TLayerRecord& layer, double f, double theta, double kD, double D);

} // namespace sorvo
