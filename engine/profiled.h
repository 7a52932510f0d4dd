// Layers whose bending stiffness differs between the two directions: orthotropic boards and
// trapezoidal or corrugated profiled sheets. Their two critical frequencies, the orthotropic
// plate transmission loss, and the empirical crown-mode model of trapezoidal sheets.
#pragma once

#include "bands.h"
#include "context.h"
#include "records.h"

namespace sorvo {

// Neutral axis height and second moment per unit width of one trapezoidal period of sheet
// thickness t (L period, H height, W crown width), m and m^3.
double ProfileNeutralAxis(double L, double H, double W, double t);
double ProfileSecondMoment(double L, double H, double W, double t);

// Critical frequency across the ribs (stiff direction) and along them (soft direction), Hz,
// from the layer's fc*m. A sandwich layer returns its ordinary CriticalFrequency. A period
// of 0 is taken as 1 m; the layer itself is never changed.
double CriticalFrequencyStiff(const TLayerRecord& layer);
double CriticalFrequencySoft(const TLayerRecord& layer);

// Orthotropic plate: mass law up to the stiff-direction coincidence, the resonant band
// between the two critical frequencies, coincidence above the soft one, then the finite-size
// correction. Writes bands 1 to 24 of R (above 24 only the mass law when fc1 lies there) and
// copies bands 1 to 24 into ctx.AngleResult.
void CalcOrthotropicTL(const TLayerRecord& layer, spectrum& R, TEngineContext& ctx);

// Mode factor k (0 to 4) of a trapezoidal crown of crown-to-web ratio x; 0 for another k.
double ProfileRegression(int k, double x);
// Centre frequency of a crown mode of factor rk: (pi t/2) sqrt(E/(12 rho)) (rk/RibW)^2, Hz.
double CrownModeFrequency(const TLayerRecord& layer, double rk);
// Share of crown-mode correction k (0 to 4) that falls on the band e bands from its centre.
double CrownModeShare(int k, int e);
// Base curve of the empirical trapezoidal model from band 4: a rising line up to the band of
// fc1, the resonant curve from there to band 24.
void LamWindleBaseTL(const TLayerRecord& layer, spectrum& R);

// Profiled sheet: the empirical crown-mode model for trapezoidal sheets of crown-to-web
// ratio strictly between 0.5 and 3 when ctx.UseLamWindle is on, else the orthotropic plate.
// Stores the crown-to-web ratio in layer.ProfileRatio; copies bands 1 to 24 of R into
// ctx.AngleResult.
void CalcProfiledSheetTL(TLayerRecord& layer, spectrum& R, TEngineContext& ctx);

} // namespace sorvo
