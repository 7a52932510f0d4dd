// The physical constants the models share, each named once: a change here reaches every model
// that uses it, walls, floors and roofs alike. A model's own fitted constants stay beside it.
#pragma once

#include <numbers>

namespace sorvo {

inline constexpr double kPi = std::numbers::pi;

// Speed of sound of the stiffness conversions and the models, m/s.
inline constexpr double kSpeedOfSound = 343.0;
// Density of air, kg/m³, and its characteristic impedance rho*c = 1.2 * 343 rayl. The derived
// values below are written out as the models state them: each product or quotient worked out
// in doubles differs from it in the last bits, and the results would move.
inline constexpr double kAirDensity = 1.2;
inline constexpr double kRhoC = 411.6; // 1.2 * 343
// rho*c / pi to three decimals, as the trapezoidal sheet's base curve takes it (411.6 / pi is
// 131.0163...).
inline constexpr double kRhoCOverPi = 131.016;
// c^2 / (2 pi), as the thin-plate critical frequency takes it (343^2 / (2 pi) is 18724.4199...).
inline constexpr double kCSquaredOver2Pi = 18724.42;
// (2 rho c / pi)^2, the normal-incidence term of the field-incidence mass law
// ((2 * 411.6 / pi)^2 is 68661.135...).
inline constexpr double kMassLawConstant = 68661.13;
// Air as the leak and rain models take it (about 25 °C): 1.18 kg/m³ and its rho*c.
inline constexpr double kWarmAirDensity = 1.18;
inline constexpr double kWarmAirRhoC = 404.74; // 1.18 * 343
// The speed of sound of the joist floor's radiation efficiency, m/s, and the rho*c of its
// radiated power.
inline constexpr double kRadiationSpeedOfSound = 344.4;
inline constexpr double kRadiationRhoC = 406.392; // 1.18 * 344.4
// Atmospheric pressure, Pa.
inline constexpr double kAtmosphericPressure = 101325.0;

// Above f = 55 / d (about c / (2 pi d)) a cavity of depth d no longer acts as a spring
// between its leaves: the limit of the double-leaf, floor and roof models.
inline constexpr double kCavityLimitConstant = 55.0;

// A cavity absorber of this flow resistivity (rayl/m) or less stands for an empty cavity: the
// models take the cavity as holding an absorber only above it.
inline constexpr double kInstalledAbsorberFlowResistivity = 150.0;

} // namespace sorvo
