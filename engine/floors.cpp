/*
 * Works out, band by band, the impact sound level of a floor, alone or with a ceiling below, and
 * rates floor coverings. MakeFloorSystem has to fill the leaf system first; an entry then turns
 * the floor leaf's radiated power into a level and takes off the ceiling, covering and size terms,
 * with the fixings as a second sound path when the ceiling is connected. The ceiling terms share
 * the resonance from FloorResonance, which throws when the cavity depth is not positive. The
 * context supplies the joist, partition and porous data.
 */
#include "floors.h"

#include "joists.h"
#include "numeric.h"
#include "numtext.h"
#include "panelprops.h"
#include "physicalconstants.h"
#include "porous.h"
#include "profiled.h"
#include "ratings.h"
#include "singlepanel.h"
#include "tapping.h"

#include <algorithm>
#include <cmath>

namespace sorvo {

// Density is total mass over total thickness, so density times thickness gives back the mass of
// both panels: 20 kg/m2 at 0.020 m with 10 kg/m2 at 0.013 m gives 30 / 0.033 = 909 kg/m3.
TLayerRecord AveragedFloorLayer(const TPanelRecord& floor, const TPanelRecord& ceiling) {
    TLayerRecord layer = DerivedLayer(
        floor.EquivalentLayer,
        {.Name = "Averaged layer",
         .Kind = MatType::Isotropic,
         .Density = CheckedDiv(floor.Mass + ceiling.Mass, floor.Thickness + ceiling.Thickness),
         .FcM = (floor.FcM + ceiling.FcM) / 2.0,
         .LossFactor = (floor.LossFactor + ceiling.LossFactor) / 2.0,
         .Thickness = floor.Thickness + ceiling.Thickness,
         .OrthoRatio = 1.0});
    // Runs after DerivedLayer, because the layer starts with the floor's fields and the ceiling's
    // core has to replace them.
    CopyMaterialFields(layer, ceiling.Lining1, FieldsCoreName | FieldsCore | FieldsSkinBTexture);
    return layer;
}

namespace {

// The one gate for the depth: the ceiling terms divide by D or take the root of m' D, so they
// fetch it here and a zero, negative or NaN depth ends in CalcError.
double CavityDepthOf(const TLeafSystem& leaves) {
    RequirePositive(leaves.CavityDepth, kCavityDepthNotPositive);
    return leaves.CavityDepth;
}

// Adds `amount` to band i when it is a band of the spectrum.
void AddToBand(spectrum& s, int i, double amount) {
    // Callers pass offsets such as b - 2 or n + 2 that can fall off either end of the spectrum;
    // those shares are dropped.
    if (i >= 0 && i < kBandCount) s[i] += amount;
}

// Floor and ceiling as one averaged single layer, rated by the single-leaf model. Only the
// single-angle result it leaves in the context is kept.
void RateAveragedLayer(const TLeafSystem& leaves, TEngineContext& ctx) {
    spectrum scratch{};
    CalcSinglePanelTL(AveragedFloorLayer(leaves.FloorLeaf.Panel, leaves.CeilingLeaf.Panel), scratch,
                      ctx);
}

// The resonance dip of the cavity as a spectrum of its own.
void ResonanceDip(spectrum& dip, double D, double mEff, double f0) {
    dip.fill(0.0);
    ApplyResonanceDip(dip, D, mEff, f0);
}

// L = 10 log10(W / 1e-12).
double PowerLevel(double W) {
    // A power of 1e-4 W gives 10 log10(1e8) = 80 dB.
    return 10.0 * CheckedLog10(W / 1e-12);
}

} // namespace

const spectrum& HeavyweightReferenceFloor() {
    // Built on the first call and shared afterwards, so the returned reference stays valid for the
    // whole run.
    static const spectrum reference = [] {
        spectrum r{};
        // The curve climbs 0.5 dB per band from 67 at band 7 to 72 at band 17, then stays flat to
        // band 22.
        const double values[] = {67, 67.5, 68, 68.5, 69, 69.5, 70, 70.5,
                                 71, 71.5, 72, 72,   72, 72,   72, 72};
        for (int k = 0; k < 16; ++k) r[7 + k] = values[k];
        return r;
    }();
    return reference;
}

void MakeFloorSystem(TFloorSystem& floor, const TPanelRecord& floorPanel,
                     const TPanelRecord& middlePanel, const TPanelRecord& ceilingPanel, double D,
                     double /*spacing*/, const TPartitionRecord& partition) {
    floor.FloorLength = partition.FloorLength;
    floor.FloorWidth = partition.FloorWidth;
    floor.CavityDepth = D;
    // A floor without a cavity keeps 0; the ceiling terms refuse such a depth.
    floor.LimitFreq = D > 0.0 ? kCavityLimitConstant / D : 0.0;
    // The three leaves get the same area and perimeter, as they cover one element: 4 m by 3 m
    // gives 12 m2 and 14 m.
    const double area = floor.FloorLength * floor.FloorWidth;
    const double perimeter = 2.0 * (floor.FloorLength + floor.FloorWidth);
    auto setLeaf = [&](TFloorLeaf& leaf, const TPanelRecord& panel) {
        leaf.Area = area;
        leaf.Perimeter = perimeter;
        leaf.Panel = panel;
    };
    setLeaf(floor.FloorLeaf, floorPanel);
    setLeaf(floor.MiddleLeaf, middlePanel);
    setLeaf(floor.CeilingLeaf, ceilingPanel);
}

// Two equal leaves of 20 kg/m2 give 20, not 10, because of the factor 2. The constants in
// FloorResonance are applied to this form, so changing the factor here would shift the resonance.
double FloorEffectiveMass(const TLeafSystem& leaves) {
    const double m1 = leaves.FloorLeaf.Panel.Mass;
    const double m3 = leaves.CeilingLeaf.Panel.Mass;
    return CheckedDiv(2.0 * m1 * m3, m1 + m3);
}

// With m' = 20 kg/m2 and D = 0.2 m the root is 2, so the resonance is 42.5 Hz with an absorber and
// 50.3 Hz without.
double FloorResonance(const TLeafSystem& leaves, const TEngineContext& ctx) {
    const double D = CavityDepthOf(leaves);
    const double k = ctx.FloorRoof.CavityAbsorberInstalled ? 85.0 : 100.555;
    return CheckedDiv(k, CheckedSqrt(FloorEffectiveMass(leaves) * D));
}

void LeafPowerRatio(const TLeafSystem& leaves, spectrum& ratio, TEngineContext& ctx) {
    const double f0 = FloorResonance(leaves, ctx);
    const TFloorLeaf& floorLeaf = leaves.FloorLeaf;
    const double S = floorLeaf.Area;
    const double U = floorLeaf.Perimeter;
    spectrum W1{};
    spectrum W2{};
    // Both powers use the floor leaf's area and perimeter, so the ratio does not reflect a
    // difference in size.
    FloorRadiatedPower(floorLeaf, floorLeaf.Panel, W1, S, U, ctx);
    FloorRadiatedPower(leaves.MiddleLeaf, floorLeaf.Panel, W2, S, U, ctx);
    // One band beyond that of the resonance is still included. The division is evaluated only up
    // to here, so W2 has to be nonzero only in these bands.
    const int last = ImpactBandIndex(f0) + 1;
    for (int i = 0; i < kBandCount; ++i) ratio[i] = i <= last ? CheckedDiv(W1[i], W2[i]) : 0.0;
}

// Builds T in three steps: the ceiling's own transmission loss, the resonance dip, then for an
// empty cavity a rewrite by CeilingImprovementNoAbsorber. Bands below both the resonance and the
// cavity limit start from 0 and get the dip alone.
void CeilingImprovement(const TLeafSystem& leaves, spectrum& T, TEngineContext& ctx) {
    const double D = CavityDepthOf(leaves);
    const double f0 = FloorResonance(leaves, ctx);
    const double mEff = FloorEffectiveMass(leaves);
    const double limit = kCavityLimitConstant / D;

    // A local copy, so that anything the rating writes into the panel record stays out of the
    // caller's system.
    TPanelRecord ceiling = leaves.CeilingLeaf.Panel;
    spectrum TL3{};
    CalcPanelTL(ceiling, TL3, ctx);

    T.fill(0.0);
    for (int i = 0; i < kBandCount; ++i) {
        const double f = BandCentres[i];
        // The two branches nearly meet at the limit: there f D = 55 and 20 log10(55) - 29 = 5.8
        // dB, against the fixed 6 dB above it. With D = 0.2 m the limit is 275 Hz, and the 250 Hz
        // band gets 34.0 - 29 = 5.0 dB.
        if (f0 <= f && f < limit) {
            T[i] = 20.0 * CheckedLog10(f * D) + TL3[i] - 29.0;
        } else if (f >= limit) {
            T[i] = TL3[i] + 6.0;
        }
    }
    spectrum dip{};
    ResonanceDip(dip, D, mEff, f0);
    for (int i = 0; i < kBandCount; ++i) T[i] += dip[i];

    // Has to come last, since it replaces bands of T rather than adding to them.
    if (!ctx.FloorRoof.CavityAbsorberInstalled) CeilingImprovementNoAbsorber(leaves, T, ctx);
    CheckSpectrumFinite(T);
}

// T must arrive as CeilingImprovement has left it: the transfer loops assign bands above the
// resonance or the cavity limit, while the lower bands are only added to and so build on the
// incoming values.
void CeilingImprovementNoAbsorber(const TLeafSystem& leaves, spectrum& T, TEngineContext& ctx) {
    const double D = CavityDepthOf(leaves);
    const double f0 = FloorResonance(leaves, ctx);
    const double mEff = FloorEffectiveMass(leaves);
    const TPanelRecord& floorPanel = leaves.FloorLeaf.Panel;
    const TPanelRecord& ceilingPanel = leaves.CeilingLeaf.Panel;
    const double m1 = floorPanel.Mass;
    const double m3 = ceilingPanel.Mass;
    const double fc1 = floorPanel.CriticalFreq;
    const double fq3 = CriticalFrequency(ceilingPanel.EquivalentLayer);
    const TPartitionRecord& part = ctx.PartitionDimensions;

    // Comes before the loops, which read the cavity's porous terms out of ctx.Porous through the
    // reference gamma.
    CalcPorousLayer(ctx.Porous.PorousMaterials[0], ctx.Porous);
    RateAveragedLayer(leaves, ctx);

    // Transfer through the cavity above the resonance.
    const ComplexSpectrum& gamma = ctx.Porous.CavityPorousTerms;
    const int bLimit = ImpactBandIndex(kCavityLimitConstant / D);
    // This loop and the next apply the same formula on either side of the band of 55/D, so a
    // change to one belongs in both.
    for (int i = ImpactBandIndex(f0) + 1; i <= bLimit; ++i) {
        T[i] = CavityTransferImprovement(gamma[i], BandCentres[i], m1, m3, D);
    }
    for (int i = bLimit + 1; i < kBandCount; ++i) {
        T[i] = CavityTransferImprovement(gamma[i], BandCentres[i], m1, m3, D);
    }

    // Coincidence of the floor lowers the improvement, that of the ceiling raises it.
    auto coincidence = [&](const TPanelRecord& panel, double f, double fc) {
        return 10.0 * CheckedLog10(PanelLossFactor(panel, f, part) * f / fc) + 3.7;
    };
    const int b1 = ImpactBandIndex(fc1);
    const int b3 = ImpactBandIndex(fq3);
    // The term is negative while loss factor times f / fc is below about 0.43. A loss factor of
    // 0.01 at f = fc gives -20 + 3.7 = -16.3 dB, so subtracting it for the floor raises T there,
    // and adding it for the ceiling lowers T.
    for (int i = b1; i < kBandCount; ++i) T[i] -= coincidence(floorPanel, BandCentres[i], fc1);
    for (int i = b3; i < kBandCount; ++i) T[i] += coincidence(ceilingPanel, BandCentres[i], fq3);

    // Shape around the two coincidences.
    const int h1 = ImpactBandIndex(fc1 / 2.0);
    const int h3 = ImpactBandIndex(fq3 / 2.0);
    // K1 and K3 are the coincidence term at f = fc. The two bands below each coincidence get about
    // two thirds and one third of it, so the step is reached gradually: K1 = -16.3 adds 10.9 dB at
    // b1 - 1 and 5.4 dB at b1 - 2.
    const double K1 = 10.0 * CheckedLog10(PanelLossFactor(floorPanel, fc1, part)) + 3.7;
    const double K3 = 10.0 * CheckedLog10(PanelLossFactor(ceilingPanel, fq3, part)) + 3.7;
    AddToBand(T, h1, 2.0);
    AddToBand(T, b1 - 1, -0.667 * K1);
    AddToBand(T, b1 - 2, -0.333 * K1);
    AddToBand(T, h3, -2.0);
    AddToBand(T, b3 - 1, 2.0 + 0.667 * K3);
    AddToBand(T, b3 - 2, 4.0 + 0.333 * K3);

    spectrum dip{};
    ResonanceDip(dip, D, mEff, f0);
    for (int i = 0; i < kBandCount; ++i) T[i] += dip[i];
    CheckSpectrumFinite(T);
}

// At f = fc a leaf of 10 kg/m2 gives 2 x 343 x 10 = 6860; at a quarter of fc it gives half of
// that.
void BendingLineImpedance(spectrum& Z, double m, double fc) {
    for (int i = 0; i < kBandCount; ++i) {
        Z[i] = 2.0 * kSpeedOfSound * m * CheckedSqrt(CheckedDiv(BandCentres[i], fc));
    }
}

// Sums a fixings term, a mass term and an impedance term C for the bands above the resonance, then
// shapes the result around the ceiling's coincidence. The caller sets this loss against the cavity
// path, so a smaller B means more sound through the fixings.
void BridgeTransmissionTerm(const TLeafSystem& leaves, spectrum& B, double e, TEngineContext& ctx) {
    const double f0 = FloorResonance(leaves, ctx);
    const TPanelRecord& floorPanel = leaves.FloorLeaf.Panel;
    const TPanelRecord& ceilingPanel = leaves.CeilingLeaf.Panel;
    const double m1 = floorPanel.Mass;
    const double m3 = ceilingPanel.Mass;
    const double fc1 = floorPanel.CriticalFreq;
    const double fc3 = ceilingPanel.CriticalFreq;
    const double mq1 = SurfaceMass(floorPanel.EquivalentLayer);
    const double mq3 = SurfaceMass(ceilingPanel.EquivalentLayer);
    const double fq3 = CriticalFrequency(ceilingPanel.EquivalentLayer);

    // Called for what it leaves in ctx; nothing further down in this method reads the context.
    RateAveragedLayer(leaves, ctx);

    // The lowest coincidence of the two leaves (both directions of a profiled floor).
    double fx = std::min(fc1, fc3);
    // For these lining kinds the two directional critical frequencies of the first lining take the
    // place of the panel's fc1. A lower fx starts the mass term earlier and raises Z1.
    switch (LayerKind(floorPanel.Lining1)) {
    case MatType::Orthotropic:
    case MatType::Trapezoidal:
    case MatType::Corrugated:
        fx = std::min({CriticalFrequencyStiff(floorPanel.Lining1),
                       CriticalFrequencySoft(floorPanel.Lining1), fc3});
        break;
    default:
        break;
    }

    B.fill(0.0);
    // The ratio is below 1 and its logarithm negative, hence the absolute value: equal leaves give
    // 10 x 0.301 = 3.0 dB.
    const double massTerm = 10.0 * std::abs(CheckedLog10(CheckedDiv(m1, m1 + m3)));
    for (int i = ImpactBandIndex(fx) - 1; i < kBandCount; ++i) B[i] = massTerm;

    spectrum Z1{};
    spectrum Z3{};
    BendingLineImpedance(Z1, mq1, fx);
    BendingLineImpedance(Z3, mq3, fq3);
    // With fq3 = 2500 Hz and fixings every 0.6 m this is 10 log10(1500) = 31.8 dB; halving the
    // spacing costs 3 dB. The spacing has to be positive for the logarithm.
    const double fixings = 10.0 * CheckedLog10(fq3 * e);
    for (int i = 0; i < kBandCount; ++i) {
        if (i > 0 && !(BandCentres[i - 1] > f0)) continue;
        // Both impedances grow with sqrt(f), so C is the same in each band. Equal masses and
        // impedances give a ratio of 1 and C = 0; with the 31.8 dB and 3.0 dB of the examples
        // above, B is 31.8 + 3.0 - 18 = 16.8 dB.
        const double C =
            20.0 * CheckedLog10(CheckedDiv(mq1 * (Z1[i] + Z3[i]), (mq1 + mq3) * Z1[i]));
        B[i] = fixings + B[i] + C - 18.0;
    }

    // Shape around the ceiling's coincidence.
    const int n = ImpactBandIndex(fq3);
    // This reads and writes the spectrum directly, so the lower index is tested first; the steps
    // after it leave the range check to AddToBand.
    if (n - 3 >= 0) B[n - 2] = B[n - 3];
    AddToBand(B, n - 1, -2.5);
    AddToBand(B, n, -5.0);
    AddToBand(B, n + 1, -2.5);
    AddToBand(B, n + 2, -1.0);
    CheckSpectrumFinite(B);
}

// Adds to Z instead of assigning it, so callers pass a zeroed spectrum; with the correction
// switched off Z stays as it came.
void FloorSizeCorrection(const TFloorSystem& floor, const TPartitionRecord& partition,
                         spectrum& Z) {
    if (!partition.SewellsCorrection) return;
    const double fc1 = floor.FloorLeaf.Panel.CriticalFreq;
    // Stopping at the band of fc/2 keeps f / fc1 near 0.5 or below, and so 1 - ratio^2 well above
    // 0 for the logarithm.
    const int last = FreqToBandIndex(fc1 / 2.0);
    const double rootS = CheckedSqrt(partition.FloorWidth * partition.FloorLength);
    for (int i = kFirstShownBand; i <= last; ++i) {
        const double f = BandCentres[i];
        // For 12 m2 at 100 Hz this is 1.83 x 3.46 = 6.35. With fc1 = 400 Hz the correction is 5 -
        // 2.67 - 0.56 = 1.8 dB. Above 1 the inner logarithm is positive, which the outer one
        // needs.
        const double kRootS = 2.0 * kPi * f / kSpeedOfSound * rootS;
        if (kRootS <= 1.0) continue; // floor smaller than the wavelength: no correction
        const double ratio = f / fc1;
        Z[i] +=
            5.0 - 10.0 * CheckedLog10(CheckedLn(kRootS)) + 20.0 * CheckedLog10(1.0 - ratio * ratio);
    }
    CheckSpectrumFinite(Z);
}

void CalcImpactSingleFloor(TFloorSystem& floor, const spectrum& coveringImprovement,
                           TEngineContext& ctx) {
    // Only the first joist record counts here. The check comes before the level is touched, so a
    // bad spacing leaves ImpactLevel as it was.
    const double s = ctx.FloorRoof.Joists[0].Spacing;
    RequirePositive(s, kJoistSpacingNotPositive);
    const double L = floor.FloorLength;
    const TFloorLeaf& leaf = floor.FloorLeaf;
    const TPanelRecord& panel = leaf.Panel;

    spectrum c{};
    BendingShearWaveSpeeds(c, panel.CriticalFreq, panel.Thickness,
                           panel.EquivalentLayer.YoungsModulus, panel.EquivalentLayer.Density);
    spectrum W1{};
    spectrum W2{};
    FloorRadiatedPower(leaf, panel, W1, leaf.Area, leaf.Perimeter, ctx);
    // Where the bending wavelength is shorter than the joist spacing, a strip of four bays
    // radiates.
    FloorRadiatedPower(leaf, panel, W2, 4.0 * s * L, 2.0 * (4.0 * s + L), ctx);
    spectrum Z{};
    FloorSizeCorrection(floor, ctx.PartitionDimensions, Z);

    for (int i = 0; i <= kLastShownBand; ++i) {
        // c / f is the wavelength. With joists every 0.45 m and c = 300 m/s, 1000 Hz gives 0.3 m
        // and takes the strip W2, while 500 Hz gives 0.6 m and takes the whole floor W1.
        const double W = c[i] / BandCentres[i] < s ? W2[i] : W1[i];
        floor.ImpactLevel[i] = PowerLevel(W) - coveringImprovement[i] - Z[i];
    }
    CheckSpectrumFinite(floor.ImpactLevel);
}

// The terms are all computed before the level is written, so a cavity depth that is not positive
// throws from LeafPowerRatio with ImpactLevel unchanged.
void CalcImpactFloorCeilingIndependent(TFloorSystem& floor, const spectrum& coveringImprovement,
                                       TEngineContext& ctx) {
    const TFloorLeaf& leaf = floor.FloorLeaf;
    spectrum W{};
    spectrum ratio{};
    spectrum T{};
    spectrum Z{};
    FloorRadiatedPower(leaf, leaf.Panel, W, leaf.Area, leaf.Perimeter, ctx);
    LeafPowerRatio(floor, ratio, ctx);
    CeilingImprovement(floor, T, ctx);
    FloorSizeCorrection(floor, ctx.PartitionDimensions, Z);
    for (int i = 0; i <= kLastShownBand; ++i) {
        // The power ratio is added to the ceiling's improvement as it stands.
        const double R = ratio[i] + T[i];
        // A level of 80 dB with R = 15, a covering of 10 and a size correction of 2 leaves 53 dB.
        floor.ImpactLevel[i] = PowerLevel(W[i]) - R - coveringImprovement[i] - Z[i];
    }
    CheckSpectrumFinite(floor.ImpactLevel);
}

// Differs from the independent ceiling by the extra path B. The two paths are added as powers,
// while covering and size correction come off the sum because they act on both.
void CalcImpactFloorCeilingConnected(TFloorSystem& floor, double fixingSpacing,
                                     const spectrum& coveringImprovement, TEngineContext& ctx) {
    const TFloorLeaf& leaf = floor.FloorLeaf;
    spectrum W{};
    spectrum ratio{};
    spectrum T{};
    spectrum B{};
    spectrum Z{};
    FloorRadiatedPower(leaf, leaf.Panel, W, leaf.Area, leaf.Perimeter, ctx);
    LeafPowerRatio(floor, ratio, ctx);
    CeilingImprovement(floor, T, ctx);
    BridgeTransmissionTerm(floor, B, fixingSpacing, ctx);
    FloorSizeCorrection(floor, ctx.PartitionDimensions, Z);
    for (int i = 0; i <= kLastShownBand; ++i) {
        const double L = PowerLevel(W[i]);
        const double R = ratio[i] + T[i];
        // The airborne path through the cavity and the path through the fixings add.
        const double sum = DbToPower(L - R) + DbToPower(L - B[i]);
        floor.ImpactLevel[i] = PowerToDb(sum) - coveringImprovement[i] - Z[i];
    }
    CheckSpectrumFinite(floor.ImpactLevel);
}

// CeilingFrameModel in framemodels.cpp gives some of these codes other spacings, code 2 for
// instance 10 instead of 6, so the two tables cannot stand in for each other.
TCeilingFrame CeilingFrameOf(std::uint8_t frameCode) {
    switch (frameCode) {
    case 0:
    case 7:
        return {CeilingJoin::Independent, 0.0};
    case 1:
        return {CeilingJoin::Connected, 1.0};
    case 2:
        return {CeilingJoin::Connected, 6.0};
    case 4:
        return {CeilingJoin::Connected, 20.0};
    case 10:
        return {CeilingJoin::Connected, 30.0};
    case 17:
        return {CeilingJoin::Connected, 2.0};
    default:
        return {};
    }
}

bool CalcImpactFloorCeiling(TFloorSystem& floor, std::uint8_t frameCode, double joistSpacing,
                            const spectrum& coveringImprovement, TEngineContext& ctx) {
    const TCeilingFrame frame = CeilingFrameOf(frameCode);
    switch (frame.Join) {
    case CeilingJoin::Independent:
        CalcImpactFloorCeilingIndependent(floor, coveringImprovement, ctx);
        return true;
    case CeilingJoin::Connected:
        // Code 2 with joists every 0.45 m gives fixings every 2.7 m.
        CalcImpactFloorCeilingConnected(floor, frame.SpacingMultiplier * joistSpacing,
                                        coveringImprovement, ctx);
        return true;
    case CeilingJoin::None:
        break;
    }
    return false;
}

int RateImpactImprovement(int ratingKind, const spectrum& dL, std::string& text) {
    if (ratingKind != kRatingIIC && ratingKind != kRatingLnw) return 0;
    const spectrum& reference = HeavyweightReferenceFloor();
    spectrum covered{};
    // The covering's improvement lowers the reference floor's level band by band; both floors are
    // then rated the same way.
    for (int i = 0; i < kBandCount; ++i) covered[i] = reference[i] - dL[i];
    if (ratingKind == kRatingIIC) {
        const int d = RateIIC(covered) - RateIIC(reference);
        text = "IIC  " + FormatInt(d);
        return d;
    }
    // The operands are swapped compared with IIC: a better floor has a higher IIC but a lower
    // Ln,w, and either way an improvement comes out positive.
    const int d = RateLnw(reference) - RateLnw(covered);
    text = "Lw  " + FormatInt(d);
    return d;
}

} // namespace sorvo
