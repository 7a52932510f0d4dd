// Rain on a roof as a stream of independent drop impacts. Each drop strikes as a short force
// pulse whose spectrum follows from its diameter and fall speed (a sphere of water
// decelerating on a rigid plane); the roof takes power from it through its drive-point
// mobility in series with the drop's own impedance, loses it through its loss factors and
// radiates it with its radiation efficiency, and a near field is added at the impact points.
// Energy estimates per one-third-octave band (0.23 f wide), for roofs much larger than the
// drop spacing.
//
// Three rain types differ only in the drops: natural rain (the exponential spread of drop
// sizes at a rainfall rate), laboratory rain (one drop size, speed and rate of four
// intensities over a rain area) and a fixed-drop rain of 5.8 mm drops at 7.5 m/s. Each model
// works on one leaf, reads the roof size from ctx.PartitionDimensions and the joist from
// ctx.FloorRoof.Joists[0], and leaves its intermediate spectra in the leaf.
#pragma once

#include "bands.h"
#include "context.h"
#include "enginerecords.h"
#include "floorrecords.h"
#include "floorstate.h"

namespace sorvo {

// Terminal fall speed of a drop of diameter D (m), m/s.
double RainDropVelocity(double D);
// Number of drops per cubic metre and millimetre of diameter at diameter D (m) and rainfall
// rate R (mm/h).
double RainDropSizeDensity(double D, double R);
// Largest natural drop at rainfall rate R (mm/h), m; R must be positive.
double RainDropMaxDiameter(double R);

// The user's rain inputs at start-up: no ceiling, 40 mm/h, heavy laboratory rain, natural rain.
// The other fields keep their values.
void InitRainParameters(TRainParameters& rain);

// Drops per second of the laboratory state at rate R (mm/h) over its rain area.
void RainDropRate(TISORainState& state, double R);

// |F|^2 of one drop of diameter D (m) and speed v (m/s) per band: natural drops, and the
// laboratory and fixed drops.
void RainDropForceSpectrum(spectrum& F2, double D, double v);
void RainDropForceSpectrumFixed(spectrum& F2, double D, double v);

// Near-field power 1.2 * 0.4 |F|^2 / (2 pi 343 m^2) of force power F2 on the leaf.
void RainNearFieldPower(const TFloorLeaf& leaf, const spectrum& F2, spectrum& W);

// Radiated power W of the leaf under each rain type; S and U are the area and perimeter the
// radiation efficiency uses.
void CalcRainNatural(TRainLeaf& leaf, spectrum& W, double S, double U, TEngineContext& ctx);
void CalcRainISO(TRainLeaf& leaf, spectrum& W, double S, double U, TEngineContext& ctx);
void CalcRainFixedDrop(TRainLeaf& leaf, spectrum& W, double S, double U, TEngineContext& ctx);

} // namespace sorvo
