// Vibration of one leaf of a floor or roof carried by joists, driven by the tapping machine.
//
// The drive-point mobility is that of the infinite plate, of the joist (an Euler beam) where
// half a bending wavelength is longer than the joist spacing, and of the low clamped modes of
// one bay between joists. With the material, edge and radiation losses and the radiation
// efficiency of a finite baffled plate (corner and edge modes below coincidence) it gives the
// mean square velocity, the resonant radiated power and the near-field power at the driving
// point. Statistical energy estimates in one-third-octave bands; they hold where a band holds
// several modes of the element.
//
// The leaf's panel gives fc (CriticalFreq), m (Mass), eta (LossFactor), tp (Thickness) and the
// equivalent layer's density, thickness and Young's modulus. The element size comes from
// ctx.PartitionDimensions (FloorLength, FloorWidth), the joist from ctx.FloorRoof.Joists[0].
#pragma once

#include "bands.h"
#include "context.h"
#include "enginerecords.h"
#include "floorrecords.h"

#include <string_view>

namespace sorvo {

// Section of a Z girt used by the calculation: web thickness and flange width, m. The joist
// record keeps the width the user gave.
inline constexpr double kZGirtWeb = 0.019;
inline constexpr double kZGirtFlange = 0.0889;

// Fills the joist: name, kind, density, modulus, loss factor, span (the floor length of
// `partition`), depth and spacing; a timber joist also takes `width`. A Z girt and a custom
// joist keep their Width and Flange.
void SetJoistRecord(TJoist& joist, std::string_view name, std::uint8_t beam, double density,
                    double modulus, double lossFactor, double width, double depth, double spacing,
                    const TPartitionRecord& partition);

// The joist a floor, roof or ceiling frame code stands for. A timber or Z-girt joist becomes
// timber (490 kg/m3, 4.95 GPa, loss factor 0.035) for codes 0, 1, 2, 4, 7 and 10 and a Z girt
// (7800 kg/m3, 210 GPa, 0.01) for code 17, other codes leave it unchanged; a custom joist keeps
// its own material. Each takes the depth and spacing given and keeps its own Width.
void ApplyJoistRule(TJoist& joist, std::uint8_t frameCode, double depth, double spacing,
                    const TPartitionRecord& partition);

// Web width and flange width the calculation uses for the joist's section, m.
double JoistSectionWidth(const TJoist& joist);
double JoistSectionFlange(const TJoist& joist);

// Second moment of area (a rectangle D^3 W / 12, or the web and two flanges of a Z girt),
// bending stiffness and bending wave speeds of the joist; Y its point mobility per band, the
// reciprocal of the real part of the beam impedance 2 (1 + j) rho W D cB.
void CalcJoistBeamProperties(TJoist& joist, spectrum& Y, double unused = 0.0);

// Bending wave speed 343 sqrt(f/fc) (over 0.7 when t > 0.1 m) combined with the shear speed
// sqrt(E / (2.6 rho)) as (cB^-3 + cS^-3)^(-1/3), per band.
void BendingShearWaveSpeeds(spectrum& c, double fc, double t, double E, double rho);

// Loss factor with the edge losses m / (485 sqrt f), tapered over the three bands from the
// band of fStar.
void EdgeLossFactors(const TFloorLeaf& leaf, spectrum& eta, double fStar);
// Radiation loss factor 809.48 sigma / (2 pi f m).
void RadiationLossFactors(const TFloorLeaf& leaf, spectrum& eta, double fc, double S, double U);
// The two together (edge losses from fc).
void TotalFloorLossFactors(const TFloorLeaf& leaf, spectrum& eta, double fc, double S, double U);

// Radiation efficiency of a baffled plate of area S and perimeter U with critical frequency
// fc: corner and edge modes below fc, 1 from fc up, the low-frequency and doubling limits, and
// the cap of a long perimeter. A band whose centre equals fc counts as above it.
void FloorRadiationEfficiency(const TFloorLeaf& leaf, spectrum& sigma, double fc, double S,
                              double U);

// Drive-point mobility of the infinite plate, the same in every band.
void PlatePointMobility(const TFloorLeaf& leaf, spectrum& Y, double fc);
// Resonant mobility of one bay between joists.
void BayResonantMobility(const TFloorLeaf& leaf, spectrum& B, double fc, const TEngineContext& ctx);
// Mode parameter lambda^2 of a clamped s x L plate for the mode (p, q).
double ClampedPlateModeParameter(double s, double L, int p, int q);

// Drive-point mobility of a floor on joists (bay modes 2, 3 and 4) and of a roof (modes 2 and
// 3, weighted lower). A bay mode below fc sets its band and averages into its neighbours (a mode
// in the top band has only the one below). Both compute the beam properties of
// ctx.FloorRoof.Joists[0].
void JoistFloorMobility(const TFloorLeaf& leaf, spectrum& Y, double fc, TEngineContext& ctx);
void RoofPointMobility(const TFloorLeaf& leaf, spectrum& Y, double fc, TEngineContext& ctx);

// Mean square velocity of the leaf under the tapping machine standing on `floor` (radiation
// losses over area S and perimeter U).
void FloorVelocitySquared(const TFloorLeaf& leaf, const TPanelRecord& floor, spectrum& v2, double S,
                          double U, TEngineContext& ctx);
// Near-field power at the driving point.
void NearFieldPower(const TFloorLeaf& leaf, const TPanelRecord& floor, spectrum& W,
                    TEngineContext& ctx);
// Radiated power: the resonant field radiating from area S and perimeter U plus the near
// field.
void FloorRadiatedPower(const TFloorLeaf& leaf, const TPanelRecord& floor, spectrum& W, double S,
                        double U, TEngineContext& ctx);

} // namespace sorvo
