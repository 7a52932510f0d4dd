/*
 * Holds the input check that the floor and roof models share, and the table behind the laboratory
 * rain intensities.
 */
#include "floorstate.h"

#include "numeric.h"

namespace sorvo {

void RequirePositive(double value, const char* message) {
    // Negated on purpose: a NaN compares false and so throws, where value <= 0.0 would let it
    // through.
    if (!(value > 0.0)) throw CalcError(message);
}

void SetISORainIntensity(TISORainState& state, int intensity) {
    struct TIntensity {
        double velocity; // m/s
        double diameter; // m
        double rate;     // mm/h
    };
    static constexpr TIntensity kIntensities[kISORainIntensityCount] = {
        {2.0, 0.001, 4.0}, {4.0, 0.002, 15.0}, {7.0, 0.005, 40.0}, {7.0, 0.007, 120.0}};
    if (intensity < 0 || intensity >= kISORainIntensityCount) return;
    state.Velocity = kIntensities[intensity].velocity;
    state.Diameter = kIntensities[intensity].diameter;
    state.RainfallRate = kIntensities[intensity].rate;
}

} // namespace sorvo
