/*
 * Checks the sound reduction of ribbed and direction-dependent sheets, from their two critical
 * frequencies up to whole spectra. CalcProfiledSheetTL works out the crown-to-web ratio, stores it
 * in the layer and then follows either the crown-mode model or the orthotropic plate of
 * CalcOrthotropicTL. Results come back in the caller's spectrum, in ctx.AngleResult and in
 * ProfileRatio, so the tests look at all three. Expected values are stored spectra or closed
 * formulas rebuilt from the engine's own helpers. The orthotropic model leaves some bands to the
 * caller, which is why spectra are cleared or filled with a marker before a call.
 */
#include "leaf_layers.h"
#include "numeric.h"
#include "panelprops.h"
#include "profiled.h"
#include "singlepanel.h"

#include <cmath>
#include <gtest/gtest.h>
#include <numbers>

using namespace sorvo;
using namespace sorvo::testing;

namespace {

// The trapezoidal sheet on the 2.7 m x 4.0 m wall with the finite-size correction: by the
// orthotropic plate, and by the crown-mode model.
const spectrum kTrapOrthotropic = {0.0,
                                   1.7208682102223207,
                                   2.355571006574678,
                                   3.2369650159982726,
                                   8.86019888113001,
                                   9.333501836877574,
                                   10.165313967315754,
                                   11.1842974607629,
                                   12.3791123582574,
                                   13.851786292953216,
                                   15.956737661147699,
                                   16.2643868615047,
                                   16.780962132000287,
                                   17.480087323135603,
                                   18.254598751744975,
                                   19.15778618620527,
                                   20.18072957642764,
                                   21.20431400380262,
                                   22.282091567902125,
                                   23.524699350395384,
                                   24.681152381027466,
                                   25.85542992748702,
                                   27.071687053005572,
                                   28.299075049428044,
                                   29.375117805214234,
                                   0.0,
                                   0.0,
                                   0.0};
// The crown-mode values start at band 4, whereas the orthotropic ones start at band 1. The zeros
// at both ends match the cleared spectrum that the test passes in.
const spectrum kTrapLamWindle = {0.0,
                                 0.0,
                                 0.0,
                                 0.0,
                                 12.06857867236139,
                                 13.402302475883564,
                                 14.780925001893317,
                                 16.06866525474437,
                                 17.356405507595426,
                                 18.7810115842763,
                                 19.916756257260566,
                                 20.598005677705565,
                                 20.953268063923947,
                                 21.475495125781126,
                                 21.511743113804314,
                                 21.669051025509688,
                                 24.010133704803565,
                                 24.75917264591366,
                                 25.037496545403148,
                                 23.940940447785984,
                                 28.469530667746294,
                                 30.3065777219502,
                                 31.30210501490205,
                                 32.449771731087715,
                                 36.48844661955775,
                                 0.0,
                                 0.0,
                                 0.0};
// The orthotropic board without the finite-size correction.
const spectrum kOrthoNoSewell = {0.0,
                                 3.5094402069905897,
                                 4.657542515179621,
                                 6.0702551849784285,
                                 7.566174068987017,
                                 9.255892939531215,
                                 11.11241331579815,
                                 12.91688453761396,
                                 14.767285330167311,
                                 16.84960763830719,
                                 18.752522088508528,
                                 20.66798803909927,
                                 22.660374852756846,
                                 24.72562381211317,
                                 26.658089221938965,
                                 22.52049204832676,
                                 23.11345907036806,
                                 23.86402051252037,
                                 24.757609542894727,
                                 21.446004902525168,
                                 24.33734367265609,
                                 27.23031768471787,
                                 30.228146301753593,
                                 33.328380618666266,
                                 36.22546214944199,
                                 0.0,
                                 0.0,
                                 0.0};

// The layer is taken by value, so the caller's record keeps its own profile and one base can serve
// for several variants.
TLayerRecord WithProfile(TLayerRecord l, double ribL, double ribH, double ribW, double ribV) {
    l.Profile.RibL = ribL;
    l.Profile.RibH = ribH;
    l.Profile.RibW = ribW;
    l.Profile.RibV = ribV;
    return l;
}

// Only the kind and the profile differ from the trapezoidal sheet; thickness, density and FcM
// carry over. The shape is given by a period of 76 mm and a height of 18 mm, with the two rib
// widths left at 0.
TLayerRecord Corrugated() {
    TLayerRecord l = WithProfile(TrapezoidalSheet(), 0.076, 0.018, 0, 0);
    l.Sort = static_cast<std::uint8_t>(MatType::Corrugated);
    return l;
}

} // namespace

TEST(CriticalFrequencyStiffSoft, WorkedValuesByKind) {
    const TLayerRecord trap = TrapezoidalSheet();
    // The result is about 2.5e-7, so the tolerance has to be far smaller still: with 1e-6 even a
    // result of 0 would pass.
    EXPECT_NEAR(ProfileSecondMoment(0.2, 0.035, 0.06, 0.0007), 2.5025825681818183e-07, 1e-20);
    EXPECT_NEAR(CriticalFrequencyStiff(trap), 190.85381174889125, 1e-10);
    EXPECT_NEAR(CriticalFrequencySoft(trap), 17795.624989684555, 1e-8);
    EXPECT_NEAR(CriticalFrequencyStiff(Corrugated()), 1277.4497023373992, 1e-9);
    EXPECT_NEAR(CriticalFrequencySoft(Corrugated()), 19054.052546831477, 1e-8);
    // Orthotropic: the stiffer direction is sqrt(r) lower.
    const TLayerRecord ortho = OrthotropicBoard();
    const double flat = ortho.FcM / (ortho.Density * ortho.thickness);
    EXPECT_DOUBLE_EQ(CriticalFrequencySoft(ortho), flat);
    // Half the flat value means that the fixture's stiffness ratio is 4, as sqrt(4) = 2.
    EXPECT_DOUBLE_EQ(CriticalFrequencyStiff(ortho), flat / 2);
    const TLayerRecord board = Board();
    // A plain board has no preferred direction, so both functions must agree.
    EXPECT_DOUBLE_EQ(CriticalFrequencyStiff(board), CriticalFrequencySoft(board));
}

// Both functions must return exactly what CriticalFrequency gives for a sandwich, hence EXPECT_EQ
// without a tolerance.
TEST(CriticalFrequencyStiffSoft, SandwichLayersGiveTheirCriticalFrequency) {
    TLayerRecord s = ElasticSandwich();
    EXPECT_EQ(CriticalFrequencyStiff(s), CriticalFrequency(s));
    EXPECT_EQ(CriticalFrequencySoft(s), CriticalFrequency(s));
    // Only the kind is switched, so the same core data go through the second sandwich kind.
    s.Sort = static_cast<std::uint8_t>(MatType::InElasticCore);
    EXPECT_EQ(CriticalFrequencyStiff(s), CriticalFrequency(s));
    EXPECT_EQ(CriticalFrequencySoft(s), CriticalFrequency(s));
}

// A period of 0 is calculated as 1.0, so the results must be identical to those of a record that
// holds 1.0, for both rib shapes.
TEST(CriticalFrequencyStiffSoft, ZeroPeriodCountsAsOneMetre) {
    for (const TLayerRecord& base : {TrapezoidalSheet(), Corrugated()}) {
        const TLayerRecord zero =
            WithProfile(base, 0.0, base.Profile.RibH, base.Profile.RibW, base.Profile.RibV);
        const TLayerRecord one =
            WithProfile(base, 1.0, base.Profile.RibH, base.Profile.RibW, base.Profile.RibV);
        EXPECT_EQ(CriticalFrequencyStiff(zero), CriticalFrequencyStiff(one));
        EXPECT_EQ(CriticalFrequencySoft(zero), CriticalFrequencySoft(one));
        EXPECT_EQ(zero.Profile.RibL, 0.0);
    }
}

// Without height the soft direction falls back to the plain plate value FcM / (density *
// thickness). The stiff direction has no usable result and must raise CalcError instead of
// returning a number.
TEST(CriticalFrequencyStiffSoft, CorrugationWithoutHeight) {
    const TLayerRecord flat = WithProfile(Corrugated(), 0.076, 0.0, 0, 0);
    EXPECT_DOUBLE_EQ(CriticalFrequencySoft(flat), flat.FcM / (flat.Density * flat.thickness));
    EXPECT_THROW(CriticalFrequencyStiff(flat), CalcError);
}

TEST(CalcOrthotropicTL, WorkedSpectrumAndSingleAngleCopy) {
    TEngineContext ctx = WallContext(false);
    // 99 marks the bands that the copy does not reach. Bands 0 and 25 must still hold it
    // afterwards, so the copy runs from band 1 to kLastShownBand and no further.
    ctx.AngleResult.Assign(Filled(99.0));
    spectrum R{};
    CalcOrthotropicTL(OrthotropicBoard(), R, ctx);
    ExpectSpectrumNear(R, kOrthoNoSewell, 1e-9);
    // The single-angle result shows this leaf, not an earlier one.
    for (int i = 1; i <= kLastShownBand; ++i) EXPECT_EQ(ctx.AngleResult[i], R[i]) << i;
    EXPECT_EQ(ctx.AngleResult[0], 99.0);
    EXPECT_EQ(ctx.AngleResult[25], 99.0);
}

// With a ratio of 1 both critical frequencies coincide, and the region between them shrinks to the
// single band i1. That leaves three cases to check: mass law below i1, the in-between formula at
// i1 and the resonant curve above it.
TEST(CalcOrthotropicTL, EqualStiffnessGivesMassLawThenResonantCurve) {
    TLayerRecord l = OrthotropicBoard();
    l.OrthoRatio = 1.0;
    const double fc = l.FcM / (l.Density * l.thickness);
    ASSERT_EQ(CriticalFrequencyStiff(l), fc);
    ASSERT_EQ(CriticalFrequencySoft(l), fc);
    TEngineContext ctx = WallContext(false);
    spectrum R{};
    CalcOrthotropicTL(l, R, ctx);
    const int i1 = FreqToBandIndex(fc);
    const double m = SurfaceMass(l);
    for (int i = 1; i < i1; ++i) EXPECT_DOUBLE_EQ(R[i], MassLawTL(m, BandCentres[i])) << i;
    const double f1 = BandCentres[i1];
    // The in-between formula depends on the band centre through ln(4 f / fc). If the centre fell
    // exactly on fc, this would be ln 4 = 1.39, so the logarithm stays well away from 0 here.
    const double ln = std::log(4 * f1 / fc);
    EXPECT_NEAR(R[i1],
                -10 * std::log10(411.6 * fc * ln * ln /
                                 (2 * std::numbers::pi * std::numbers::pi * f1 * f1 * m)),
                1e-12);
    // The resonant curve takes its critical frequency from CriticalFrequency, not from the fc used
    // above, and its loss factor is worked out anew for each band. As an example, eta = 0.02 at
    // twice the critical frequency gives 10 log10(0.08 / pi) = -15.9 dB on top of the first term.
    const double fcPlate = CriticalFrequency(l);
    for (int i = i1 + 1; i <= kLastShownBand; ++i) {
        const double f = BandCentres[i];
        const double eta = TotalLossFactor(l, f, ctx.PartitionDimensions);
        EXPECT_NEAR(R[i],
                    20 * std::log10(std::numbers::pi * m * f / 411.6) +
                        10 * std::log10(2 * eta * f / (std::numbers::pi * fcPlate)),
                    1e-12)
            << i;
    }
}

TEST(CalcOrthotropicTL, BandsAboveFiveKilohertzKeepTheCallersValues) {
    // fc2 in band 27: no resonant region; the finite-size correction reaches fc/2 in band 27
    // but corrects only the bands the model wrote.
    TEngineContext ctx = WallContext(true);
    spectrum R{};
    // The marker shows which bands are written: a band that still holds exactly -5 was neither
    // calculated nor corrected.
    R.fill(-5.0);
    TLayerRecord trap = TrapezoidalSheet();
    CalcOrthotropicTL(trap, R, ctx);
    // These two conditions make the case what it is meant to be. The soft critical frequency is
    // about 17796 Hz, which FreqToBandIndex reports as the last band, 27. If the fixture changed,
    // the test should stop here and not pass for another reason.
    ASSERT_EQ(FreqToBandIndex(CriticalFrequencySoft(trap)), 27);
    ASSERT_EQ(FreqToBandIndex(CriticalFrequency(trap) / 2), 27);
    EXPECT_EQ(R[0], -5.0);
    for (int i = 25; i < kBandCount; ++i) EXPECT_EQ(R[i], -5.0) << i;
    for (int i = 1; i <= kLastShownBand; ++i) EXPECT_NEAR(R[i], kTrapOrthotropic[i], 1e-9) << i;

    // fc1 above 5 kHz: the mass law runs on to the band of fc1.
    TLayerRecord thin = OrthotropicBoard();
    thin.OrthoRatio = 1.0;
    // The critical frequency goes with 1 / thickness, so thinning the board to 4 mm lifts it to
    // band 25, just past the last shown band.
    thin.thickness = 0.004;
    ASSERT_EQ(FreqToBandIndex(CriticalFrequencyStiff(thin)), 25);
    TEngineContext plain = WallContext(false);
    spectrum T{};
    T.fill(-5.0);
    CalcOrthotropicTL(thin, T, plain);
    // Band 25 is written here although it lies above kLastShownBand, because the mass law includes
    // the band of fc1. Callers must therefore not rely on band 25 staying untouched; only 26 and
    // 27 do in this case.
    for (int i = 1; i <= 25; ++i)
        EXPECT_DOUBLE_EQ(T[i], MassLawTL(SurfaceMass(thin), BandCentres[i]));
    EXPECT_EQ(T[26], -5.0);
    EXPECT_EQ(T[27], -5.0);
}

TEST(CalcProfiledSheetTL, ChoosesTheModelAndStoresTheCrownRatio) {
    // The web is the sloping side of the rib: 30 mm of run and 35 mm of height give 46.1 mm. With
    // a crown of 60 mm the stored ratio is 1.30, between the limits of 0.5 and 3, so the flag
    // alone decides which model runs.
    const double web = std::sqrt(0.03 * 0.03 + 0.035 * 0.035);
    for (bool lamWindle : {false, true}) {
        TEngineContext ctx = WallContext(true);
        ctx.UseLamWindle = lamWindle;
        ctx.AngleResult.Assign(Filled(99.0));
        TLayerRecord trap = TrapezoidalSheet();
        spectrum R{};
        CalcProfiledSheetTL(trap, R, ctx);
        // The ratio is written to the layer whichever model is used, so the layer has to be passed
        // as a modifiable record.
        EXPECT_DOUBLE_EQ(trap.ProfileRatio, 0.06 / web);
        ExpectSpectrumNear(R, lamWindle ? kTrapLamWindle : kTrapOrthotropic, 1e-9);
        for (int i = 1; i <= kLastShownBand; ++i) EXPECT_EQ(ctx.AngleResult[i], R[i]);
    }
}

// The crown-mode model applies only strictly between the two limits. On a limit the result must
// equal the orthotropic one, even though UseLamWindle is set.
TEST(CalcProfiledSheetTL, CrownRatioLimitsAreExclusive) {
    // Web of 62.5 mm (no run, all height): crowns of half and three times the web.
    for (double crown : {0.03125, 0.1875}) {
        // RibL less RibW and RibV leaves no run, so the web equals the height. Lengths such as
        // 0.03125 and 0.0625 are exact in binary, which puts the ratios exactly on 0.5 and 3;
        // rounded values could fall on either side of the limit.
        TLayerRecord trap = WithProfile(TrapezoidalSheet(), crown + 0.05, 0.0625, crown, 0.05);
        TEngineContext ctx = WallContext(true);
        ctx.UseLamWindle = true;
        spectrum R{};
        CalcProfiledSheetTL(trap, R, ctx);
        EXPECT_EQ(trap.ProfileRatio, crown / 0.0625);
        spectrum O{};
        CalcOrthotropicTL(trap, O, ctx);
        EXPECT_EQ(R, O) << "crown " << crown;
    }
}

TEST(CalcProfiledSheetTL, CrownModeSharesSpreadOverNeighbouringBands) {
    // Each row holds the shares of one crown mode, by distance in bands from the mode's centre.
    // The spread is not symmetric for the rows 2, 3 and 4, so the sign of e matters.
    const struct {
        int k;
        double shares[7]; // e = -3..3
    } rows[] = {{0, {1.0 / 6, 1.0 / 3, 2.0 / 3, 1, 2.0 / 3, 1.0 / 3, 1.0 / 6}},
                {1, {0, 0.25, 0.5, 1, 0.5, 0.25, 0}},
                {2, {0, 0, 0.25, 1, 0, 0.5, 0}},
                {3, {0, 0, 0.5, 1, 0, 0.5, 0}},
                {4, {0, 0, 0.5, 1, 0.5, 0.5, 0}}};
    for (const auto& row : rows) {
        for (int e = -3; e <= 3; ++e)
            EXPECT_DOUBLE_EQ(CrownModeShare(row.k, e), row.shares[e + 3]) << row.k << " " << e;
        EXPECT_EQ(CrownModeShare(row.k, 4), 0.0);
        EXPECT_EQ(CrownModeShare(row.k, -4), 0.0);
    }
    // The modes are numbered 0 to 4; a number past the end contributes nothing.
    EXPECT_EQ(CrownModeShare(5, 0), 0.0);

    // With every centre well inside the bands, the corrections add up to the amplitudes
    // times the row sums.
    TEngineContext ctx = WallContext(false);
    // The context leaves out the finite-size correction, so the result differs from the base curve
    // by the crown corrections alone.
    ctx.UseLamWindle = true;
    // This shape puts the mode centres far enough apart from the ends that no share is cut off.
    // The lowest spread reaches from 10 - 3 = 7, the highest ends at 22 + 2 = 24, the last band in
    // the sum.
    TLayerRecord trap = WithProfile(TrapezoidalSheet(), 0.3, 0.045, 0.1, 0.12);
    trap.thickness = 0.0005;
    spectrum R{};
    CalcProfiledSheetTL(trap, R, ctx);
    spectrum base{};
    LamWindleBaseTL(trap, base);
    // The ratio can only be read after CalcProfiledSheetTL, which is what fills it in.
    const double x = trap.ProfileRatio;
    const int centres[5] = {10, 14, 18, 20, 22};
    for (int k = 0; k < 5; ++k)
        ASSERT_EQ(FreqToBandIndexRaw(CrownModeFrequency(trap, ProfileRegression(k, x))),
                  centres[k]);
    const double S = DevelopedLengthFactor(trap.Profile);
    const double t = trap.thickness;
    // Each bracket is the amplitude of one mode, linear in S and t, and the factor behind it is
    // the sum of that mode's row above. For mode 0 this is 1 + 2 * (2/3 + 1/3 + 1/6) = 10/3, for
    // mode 2 it is 0.25 + 1 + 0.5 = 1.75.
    const double total = (0.9 - 3.45 * S) * (10.0 / 3) + (30.5 - 29.4 * S - 3740 * t) * 2.5 +
                         (6150 * t - 2.81 * S - 4.73) * 1.75 + (27.4 - 21.3 * S - 7130 * t) * 2 +
                         (0.864 * S - 5.09) * 2.5;
    double sum = 0;
    // Neighbouring modes overlap in some bands, so single bands are awkward to predict; the sum
    // over the bands does not depend on the overlap.
    for (int i = 4; i <= 24; ++i) sum += R[i] - base[i];
    EXPECT_NEAR(sum, total, 1e-9);
}

TEST(CalcProfiledSheetTL, ProfileWithoutWebFails) {
    // Neither run nor height is left, so the web length is 0 and the crown ratio would be 0 / 0.
    // The call must raise CalcError before such a value gets into the layer's spectrum.
    TLayerRecord trap = WithProfile(TrapezoidalSheet(), 0.2, 0.0, 0.0, 0.2);
    TEngineContext ctx = WallContext(false);
    spectrum R{};
    EXPECT_THROW(CalcProfiledSheetTL(trap, R, ctx), CalcError);
}
