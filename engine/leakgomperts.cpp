// Gomperts' models of a leak through a rigid element: a circular aperture and a slit, each
// with end corrections that depend on ka (kh for the slit) and a position factor for a leak
// at the middle, the edge or the corner of the element. They hold for leaks whose radius or
// height is small beside the element; the aperture's transmission coefficient refers to the
// aperture area and may exceed 1 near its resonances.
#include "leaks.h"

#include <cmath>

namespace sorvo {

namespace {

// End-correction coefficient of the aperture by ranges of y = ka.
double ApertureEndCoefficient(double y) {
    if (y < 0.125) return 0.8217;
    if (y < 0.375) return 0.798;
    if (y < 0.75) return 0.739;
    if (y < 1.25) return 0.606;
    if (y < 1.75) return 0.503;
    return 0.428;
}

double Sqr(double v) {
    return v * v;
}

} // namespace

void GompertsApertureEndCorrection(const TLeakageParameters& leak, TLeakModelState& state,
                                   spectrum& endCorrections) {
    switch (leak.APosition) {
    case 0:
        state.GompertsAperturePositionFactor = 2.0;
        break;
    case 1:
        state.GompertsAperturePositionFactor = 1.0;
        break;
    case 2:
        state.GompertsAperturePositionFactor = 0.5;
        break;
    default:
        break; // unknown position: the previous factor
    }
    state.GompertsApertureShape = 16;
    const double a = leak.radius;
    for (int i = 0; i < kBandCount; ++i)
        endCorrections[i] = a * ApertureEndCoefficient(state.LeakBandWavenumbers[i] * a);
}

void GompertsApertureTL(const TLeakageParameters& leak, TLeakModelState& state) {
    CheckLeakDimensions(leak, LeakAperture);
    spectrum e{};
    GompertsApertureEndCorrection(leak, state, e);
    const double a = leak.radius;
    const double d = leak.aperturedepth;
    const double p2 = Sqr(state.GompertsAperturePositionFactor);
    const double n = state.GompertsApertureShape;
    spectrum tl{};
    for (int i = 0; i < kBandCount; ++i) {
        const double k = state.LeakBandWavenumbers[i];
        const double K = k * a;
        const double sinKd2 = Sqr(std::sin(k * d));
        const double N = n * K * K * sinKd2;
        const double A = CheckedDiv(Sqr(std::cos(k * (d + e[i]))), Sqr(std::cos(k * e[i])));
        const double B = CheckedDiv(Sqr(K * K) * sinKd2, p2);
        double den = Sqr(A + B) - 2.0 * (A - B) + 1.0;
        // A hole small and shallow against the wavelength has A within rounding of 1 and B
        // far below it, and the sum above cancels to nothing; the same quantity as a sum of
        // terms that are never negative keeps its digits.
        if (!(den > 0)) den = Sqr(A - 1.0) + B * (B + 2.0 * A + 2.0);
        const double tau = CheckedDiv(N, p2 * den);
        tl[i] = PowerToDb(CheckedDiv(1.0, tau));
    }
    state.ApertureEndCorrections = e;
    state.ApertureGompertsTL = tl;
}

void GompertsSlitTL(const TLeakageParameters& leak, TLeakModelState& state) {
    CheckLeakDimensions(leak, LeakSlit);
    const double h = leak.height;
    const double d = leak.slitdepth;
    const double l = leak.length;
    switch (leak.SPosition) {
    case 0:
        state.GompertsSlitPositionFactor = 1.0;
        break;
    case 1:
        state.GompertsSlitPositionFactor = 0.5;
        break;
    default:
        break; // unknown position: the previous factor
    }
    state.GompertsSlitShape = 8;
    const double p2 = Sqr(state.GompertsSlitPositionFactor);
    const double n = state.GompertsSlitShape;
    const double r = CheckedDiv(d, h);

    LeakFineArray eps{};
    LeakFineArray D{}; // reciprocal transmission coefficient
    for (int j = 0; j < kLeakFineCount; ++j) {
        const double K = state.LeakFineWavenumbers[j] * h;
        // The common logarithm is this model's definition of the slit's end correction.
        eps[j] = (CheckedLog10(CheckedDiv(8.0, K)) - 0.57722) / kPi;
        const double A =
            CheckedDiv(Sqr(std::sin(K * (2.0 * eps[j] + r))), Sqr(std::cos(K * eps[j])));
        const double B = CheckedDiv(K * K, 2.0 * p2) *
                         (std::cos(K * (2.0 * eps[j] + r)) * std::cos(K * r) + 1.0);
        const double C = n * K * Sqr(std::cos(K * eps[j]));
        D[j] = CheckedDiv(2.0 * p2 * (A + B), C);
    }

    // The first group of three (the 16 Hz band) is not used.
    const double lengthLimit = CheckedDiv(kSpeedOfSound, l);
    spectrum tl{};
    for (int b = 0; b < kBandCount; ++b) {
        const int g = 3 * (b + 1);
        const double mean = (D[g] + D[g + 1] + D[g + 2]) / 3.0;
        tl[b] = PowerToDb(mean);
        // Below the first length mode of the slit and below 1 kHz.
        if (BandCentres[b] < lengthLimit && BandCentres[b] < 1000.0) tl[b] += 3.0;
    }
    state.SlitEndCorrections = eps;
    state.SlitGompertsTL = tl;
}

} // namespace sorvo
