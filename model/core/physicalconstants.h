// The physical constants the models share, each named once: a change here reaches every model
// that uses it, walls, floors and roofs alike. A model's own fitted constants stay beside it.
#pragma once

#include <numbers>

namespace sorvo {

inline constexpr double kPi = std::numbers::pi;

// Speed of sound of the stiffness conversions and the models, m/s.
inline constexpr double kSpeedOfSound = 343.0;
// Density of air, kg/m³, and its characteristic impedance rho*c = 1.2 * 343 rayl.
inline constexpr double kAirDensity = 1.2;
inline constexpr double kRhoC = 411.6;
// Air as the leak and rain models take it (about 25 °C): 1.18 kg/m³, rho*c = 1.18 * 343.
inline constexpr double kWarmAirDensity = 1.18;
inline constexpr double kWarmAirRhoC = 404.74;

// Above f = 55 / d (about c / (2 pi d)) a cavity of depth d no longer acts as a spring
// between its leaves: the limit of the double-leaf, floor and roof models.
inline constexpr double kCavityLimitConstant = 55.0;

} // namespace sorvo
