// Porous layers: the fibrous fill of a cavity between two leaves and the facing laid over a
// construction.
//
// - Allard-Champoux model of a fibrous absorber of porosity near 1 (a fit for glass and
//   mineral wool that keeps the isothermal and adiabatic limits of the bulk modulus, so it
//   holds at small as well as large X = rho0 f / sigma): complex effective density and bulk
//   modulus, and from them the normalised characteristic impedance and the propagation
//   constant of the layer per band.
// - Mass-air-mass transfer of two leaves through the porous cavity (normal incidence, the
//   attenuation of the fill entering the cavity terms).
// - Insertion loss of a facing: a limp porous mass layer where the layer is thin against the
//   wavelength, attenuation plus reflection at both faces where it is thick; the construction
//   with its facing is bounded at kFacingBandBound.
// - The depth of the fixing element that each frame code adds to a cavity.
//
// The porous models work with the plain procedural complex arithmetic (Cset, Cmul, ...):
// their results keep tiny parts that the snapping ComplexZ operators would set to zero.
//
// Shared state lives in a TPorousState that the caller owns and passes in. Every routine
// throws CalcError ("Division by zero" or "Invalid floating point operation") rather than let
// inf or NaN through; on a throw its outputs are left as they were.
#pragma once

#include "bands.h"
#include "complexz.h"
#include "records.h"

#include <array>
#include <cstdint>
#include <vector>

namespace sorvo {

// Porous-layer model of one absorber.
struct TPorousMaterial {
    double FlowResistivity = 0; // sigma, rayl/m
    double Factor1 = 0;         // 1.0 as set by the callers; not read by the models
    double Porosity = 0;        // phi
    double Factor2 = 0;         // 1.0 as set by the callers; not read by the models
    double Factor3 = 0;         // 1.0 as set by the callers; not read by the models
    double Thickness = 0;       // m
    std::int16_t Kind = 0;      // model kind, 1 as set by the callers
    friend bool operator==(const TPorousMaterial&, const TPorousMaterial&) = default;
};

// The values SetPorousMaterial stores, given by name so that flow resistivity and thickness
// cannot change places:
//     SetPorousMaterial(p, {.FlowResistivity = 10000, .Thickness = 0.05});
// The fields the callers always set alike default to those values.
struct TPorousValues {
    double FlowResistivity = 0;
    double Factor1 = 1.0;
    double Porosity = 0.95;
    double Factor2 = 1.0;
    double Factor3 = 1.0;
    double Thickness = 0;
    std::int16_t Kind = 1;
};

// Cavity records 0 to 3, then the two glazing gaps.
inline constexpr int kPorousMaterialCount = 6;

// The porous state the models share.
struct TPorousState {
    // The porous models of the cavity absorbers, one per cavity record.
    std::array<TPorousMaterial, kPorousMaterialCount> PorousMaterials{};
    // The porous model of the facing absorber.
    TPorousMaterial FacingPorousMaterial{};
    // The tables of the last porous layer computed, whichever it was (a cavity fill or the
    // facing): normalised characteristic impedance and propagation constant (1/m), elements
    // 1 to 27 written. A user of a layer computes it again before reading them.
    ComplexSpectrum CavityPorousImpedance{};
    ComplexSpectrum CavityPorousTerms{};
};

void SetPorousMaterial(TPorousMaterial& record, const TPorousValues& values);
// The model every caller builds from an absorber: its flow resistivity and thickness,
// porosity 0.95, the factors 1.0, kind 1.
void SetPorousMaterialFromAbsorber(TPorousMaterial& record, const TAbsorptionEntry& absorber);

// Allard-Champoux effective density (kg/m3) and bulk modulus (Pa) at X = 1.2 f / sigma,
// time dependence exp(j omega t). X must be positive.
ComplexZ AllardChampouxDensity(double X);
ComplexZ AllardChampouxBulkModulus(double X);

// Normalised characteristic impedance Zc = sqrt(rho K) / (411.6 phi) and propagation constant
// gamma = j omega sqrt(rho / K) (real part: attenuation, Np/m) of the layer, bands 1 to 27.
// Element 0 keeps what the caller had. Flow resistivity and porosity must be positive.
void CalcPorousLayer(const TPorousMaterial& layer, ComplexSpectrum& impedance,
                     ComplexSpectrum& propagation);
// The same into the state's two tables.
void CalcPorousLayer(const TPorousMaterial& layer, TPorousState& state);

// Transmission loss (dB) of two leaves of surface masses m1, m2 (kg/m2) at normal incidence
// through a cavity of depth d (m) filled with a layer of propagation constant gamma, at f
// (Hz); only the attenuation Re gamma enters the hyperbolic terms. Masses, depth and f must
// be positive.
double CavityTransferLoss(const ComplexZ& gamma, double f, double m1, double m2, double d);
// The same less the normal-incidence mass law of leaf 1, 20 log10(2 pi f m1 / 823.2).
double CavityTransferImprovement(const ComplexZ& gamma, double f, double m1, double m2, double d);

// Loss (dB) of one reflection at a face of normalised impedance Zc:
// -10 log10(1 - |(Zc - 1)/(Zc + 1)|^2).
double ReflectionLoss(const ComplexZ& zc);

// Insertion loss of the facing (its absorber's thickness, flow resistivity and density)
// from the tables of its porous layer, bands 1 to 27 of il; element 0 keeps what the caller
// had. Below the band where the layer reaches a tenth of the wavelength it acts as a limp
// porous mass (only when the construction is the facing alone, else 0); from the band where
// it attenuates 1 Np it adds attenuation and two reflections; between, a straight line.
void FacingInsertionLoss(const ComplexSpectrum& impedance, const ComplexSpectrum& propagation,
                         const TFacingRecord& facing, spectrum& il);

// The highest a porous facing takes a band, dB. Its law (the attenuation through a layer on a
// rigid frame, a reflection at each face) holds for the facings buildings have, which stay far
// below it; a layer dense or thick enough to add more (hundreds of dB, up to the limit of a
// double) is beyond where the law was fitted.
inline constexpr double kFacingBandBound = 150.0;

// Computes the facing's porous layer (which leaves its tables in the state) and adds its
// insertion loss to bands 4 to 24 (50 Hz to 5 kHz) of r. A band the facing would take above
// kFacingBandBound is given the bound (or kept, when it stood above it already); those bands
// are returned.
std::vector<int> ApplyFacing(TPorousState& state, const TFacingRecord& facing, spectrum& r);

// Depth (m) that the fixing element of a frame code adds to a cavity; the low 7 bits of the
// code count, codes without a fixing element give 0.
double FrameElementDepth(std::uint8_t code);

} // namespace sorvo
