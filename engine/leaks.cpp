// The leak record, the wavenumber tables, the choice of the leak model and the combination
// of the leak with the element by area.
#include "leaks.h"

#include "numtext.h"

#include <cmath>

namespace sorvo {

// Each triple has its group's nominal centre in the middle: entries 3 to 5 are 18.6, 20 and 21.6.
// CalcLeakWavenumbers fills the fine tables index for index from here, so order and count must
// stay as they are.
const LeakFineArray LeakFineFrequencies = {
    14.8,  16,    17.3,  18.6,  20,    21.6,  23.3,  25,    27,    29.3,  31.5,  34.3,  37,
    40,    43.3,  46.6,  50,    54.3,  58.6,  63,    68.6,  74.3,  80,    86.6,  93.3,  100,
    108.3, 116.6, 125,   136.6, 148.3, 160,   173.3, 186.6, 200,   216.6, 233.3, 250,   271.6,
    293.3, 315,   343.3, 371.6, 400,   433.3, 466.6, 500,   543.3, 586.6, 630,   686.6, 743.3,
    800,   866.6, 933.3, 1000,  1083,  1166,  1250,  1366,  1483,  1600,  1733,  1866,  2000,
    2166,  2333,  2500,  2716,  2933,  3150,  3433,  3716,  4000,  4333,  4666,  5000,  5433,
    5866,  6300,  6866,  7433,  8000,  8666,  9333,  10000, 10833};

std::string LeakDimensionMessage(LeakDimension which) {
    switch (which) {
    case LeakDimension::ApertureRadius:
        return "Aperture radius must be greater than zero";
    case LeakDimension::SlitHeight:
        return "Slit height must be greater than zero";
    case LeakDimension::SlitLength:
        return "Slit length must be greater than zero";
    case LeakDimension::FlowResistivity:
        return "Flow resistivity must be greater than zero";
    case LeakDimension::ApertureDepth:
    case LeakDimension::SlitDepth:
        break;
    }
    // Both depths break out of the switch to share this text, which also gives a value outside the
    // enum a defined return.
    return "Leak depth must be greater than zero";
}

// The five lengths are plain doubles in a row, so swapped arguments compile silently. They are
// stored unchecked; CheckLeakDimensions rejects unusable ones when a calculation starts.
void InitLeakageParameters(TLeakageParameters& leak, double slitDepth, double slitHeight,
                           double slitLength, double apertureDepth, double apertureRadius,
                           const TAbsorptionEntry& firstAbsorber) {
    leak.slitdepth = slitDepth;
    leak.height = slitHeight;
    leak.length = slitLength;
    leak.aperturedepth = apertureDepth;
    leak.radius = apertureRadius;
    leak.LeakType = LeakAperture;
    leak.ApertureModel = LeakModelGomperts;
    leak.SlitModel = LeakModelGomperts;
    // A calculation copies the item of the current leak kind into APosition or SPosition, so
    // resetting the items is enough to choose the position.
    leak.AperturePositionItem = 0;
    leak.SlitPositionItem = 0;
    for (TLeakFill* fill : {&leak.ApertureFill, &leak.SlitFill}) {
        fill->Sealed = false;
        fill->Mass1 = 0;
        fill->Mass2 = 0;
        // Only what the models and the dialogs use; the rest of the entry stays.
        fill->Absorber.Description = firstAbsorber.Description;
        fill->Absorber.Thickness = firstAbsorber.Thickness;
        fill->Absorber.FlowResistivity = firstAbsorber.FlowResistivity;
    }
}

// The tests rely on LeakSlit and LeakModelMechel being the highest valid values. The items can
// also be negative, so they are tested at both ends.
void NormaliseLeakageParameters(TLeakageParameters& leak) {
    if (leak.LeakType > LeakSlit) leak.LeakType = LeakAperture;
    if (leak.ApertureModel > LeakModelMechel) leak.ApertureModel = LeakModelGomperts;
    if (leak.SlitModel > LeakModelMechel) leak.SlitModel = LeakModelGomperts;
    if (leak.APosition > 2) leak.APosition = 0;
    if (leak.SPosition > 1) leak.SPosition = 0;
    if (leak.AperturePositionItem < 0 || leak.AperturePositionItem > 2)
        leak.AperturePositionItem = 0;
    if (leak.SlitPositionItem < 0 || leak.SlitPositionItem > 1) leak.SlitPositionItem = 0;
}

namespace {

void RequirePositive(double value, LeakDimension which) {
    // Zero, negative values, NaN and infinity all throw; the comparison alone would let infinity
    // through.
    if (!(std::isfinite(value) && value > 0.0))
        throw LeakInputError(which, LeakDimensionMessage(which));
}

} // namespace

// Only the dimensions of the given kind are tested, so a zero slit height does not stop an
// aperture calculation. Any kind other than LeakSlit counts as an aperture.
void CheckLeakDimensions(const TLeakageParameters& leak, std::uint8_t leakType) {
    if (leakType == LeakSlit) {
        RequirePositive(leak.height, LeakDimension::SlitHeight);
        RequirePositive(leak.length, LeakDimension::SlitLength);
        RequirePositive(leak.slitdepth, LeakDimension::SlitDepth);
    } else {
        RequirePositive(leak.radius, LeakDimension::ApertureRadius);
        RequirePositive(leak.aperturedepth, LeakDimension::ApertureDepth);
    }
}

void CalcLeakWavenumbers(TLeakageParameters& leak, TLeakModelState& state) {
    const double twoPi = 2.0 * kPi;
    for (int i = 0; i < kBandCount; ++i) {
        state.LeakBandWavelengths[i] = kSpeedOfSound / BandCentres[i];
        state.LeakBandWavenumbers[i] = twoPi / state.LeakBandWavelengths[i];
    }
    for (int j = 0; j < kLeakFineCount; ++j) {
        // At 1000 Hz the wavelength is 343 / 1000 = 0.343 m and the wavenumber 2 pi / 0.343, about
        // 18.3 per metre.
        state.LeakFineWavelengths[j] = kSpeedOfSound / LeakFineFrequencies[j];
        state.LeakFineWavenumbers[j] = twoPi / state.LeakFineWavelengths[j];
    }
    // The item overrides the stored position, but only for the current kind; the other kind keeps
    // its own.
    if (leak.LeakType == LeakAperture) {
        if (leak.AperturePositionItem >= 0 && leak.AperturePositionItem <= 2)
            leak.APosition = static_cast<std::uint8_t>(leak.AperturePositionItem);
    } else if (leak.LeakType == LeakSlit) {
        if (leak.SlitPositionItem >= 0 && leak.SlitPositionItem <= 1)
            leak.SPosition = static_cast<std::uint8_t>(leak.SlitPositionItem);
    }
}

TLeakCalcOutcome CalcLeakTL(TLeakageParameters& leak, TLeakModelState& state,
                            const TPartitionRecord& partition) {
    // Normalising comes first because LeakType decides which dimensions are checked and which
    // model runs. The tables must be filled before either model reads them.
    NormaliseLeakageParameters(leak);
    CheckLeakDimensions(leak, leak.LeakType);
    CalcLeakWavenumbers(leak, state);

    TLeakCalcOutcome outcome;
    // The spectrum is held locally so that leak.LeakTL keeps its earlier values if a later check
    // throws.
    spectrum tl{};
    if (leak.LeakType == LeakAperture) {
        if (leak.ApertureModel == LeakModelMechel) {
            MechelApertureTL(leak, state);
            tl = state.ApertureModelState.TL;
        } else {
            GompertsApertureTL(leak, state);
            tl = state.ApertureGompertsTL;
        }
    } else {
        if (leak.SlitModel == LeakModelMechel) {
            outcome.SlitHeightCapped = MechelSlitTL(leak, state);
            tl = state.SlitModelState.TL;
        } else {
            GompertsSlitTL(leak, state);
            tl = state.SlitGompertsTL;
        }
    }
    for (double v : tl) CheckFinite(v);

    // The area after the model, so that a capped slit height holds for the whole result.
    const double leakArea =
        leak.LeakType == LeakAperture ? kPi * leak.radius * leak.radius : leak.height * leak.length;
    const double partitionArea = partition.Height * partition.Length;
    // A NaN area would compare false in the size test below and pass it, so both areas are checked
    // beforehand.
    CheckFinite(leakArea);
    CheckFinite(partitionArea);
    // A leak as large as the element leaves no element to predict.
    if (leakArea >= partitionArea)
        throw CalcError("its area, " + FormatGeneral(leakArea, 6, '.') +
                        " m², is not smaller than the element's, " +
                        FormatGeneral(partitionArea, 6, '.') + " m²");

    // The results are written together once nothing more can throw. Normalised indexes, a capped
    // slit height and the tables in state may already have changed before a throw.
    leak.LeakArea = leakArea;
    leak.PartitionArea = partitionArea;
    leak.LeakTL = tl;
    return outcome;
}

void CombineLeakWithPartition(const TLeakageParameters& leak, spectrum& R,
                              const TLeakPictureCallback& drawLeakPicture) {
    const double sl = leak.LeakArea;
    const double sp = leak.PartitionArea;
    // No leak: the formula would give R back up to rounding.
    if (sl != 0.0) {
        // R is replaced only after every band has succeeded, so a throw midway cannot leave it
        // half combined.
        spectrum combined{};
        for (int i = 0; i < kBandCount; ++i) {
            // A leak that insulates beyond the range of a double (a deep, dense fill) lets
            // nothing through beside the element.
            const double power = std::pow(10.0, CheckFinite(leak.LeakTL[i]) / 10.0);
            // The power overflows above roughly 3080 dB, and the leak's share then becomes zero.
            // For example, a 0.02 m² leak at 0 dB in a 10 m² element at 50 dB gives shares of 0.02
            // and 0.0001, and 10.02 / 0.0201 is about 27 dB.
            const double tl = std::isfinite(power) ? CheckedDiv(sl, power) : 0.0;
            const double tp = CheckedDiv(sp, DbToPower(R[i]));
            combined[i] = PowerToDb(CheckedDiv(sl + sp, tl + tp));
        }
        R = combined;
    }
    // This stands outside the area test, so a leak of zero area is still drawn.
    DrawLeakPicture(leak, drawLeakPicture);
}

// The text comes from the constant and not from leak.height, so it matches the record only after a
// cap. A factor of 1000 turns 0.02 m into 20.000.
std::string SlitHeightFieldText(const TUnitSystem& units, char sep) {
    return FormatFixed(kSlitHeightCapped * units.LengthFactor, 5, 3, sep);
}

} // namespace sorvo
