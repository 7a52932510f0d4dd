/*
 * Checks the sound transmission loss of a single leaf, band by band, against stored tables and
 * against formulas written out again in the tests. CalcSinglePanelTL fills its spectrum argument
 * and leaves a single-angle result in the context's AngleResult, which is worked out when
 * Spectrum() is read, so the order of call, context change and read matters. Band indices follow
 * the one-third-octave series, with band 4 at 50 Hz, 17 at 1 kHz and 24 at 5 kHz. The tables pin
 * whole results, while the formula tests pin one frequency region at a time. The correction, dip
 * and angle functions are also called directly at their limits.
 */
#include "leaf_layers.h"
#include "numeric.h"
#include "panelprops.h"
#include "singlepanel.h"

#include <cmath>
#include <gtest/gtest.h>
#include <numbers>

using namespace sorvo;
using namespace sorvo::testing;

namespace {

// Worked spectra of the board and the sandwich on a 2.7 m x 4.0 m wall with edge damping.
const spectrum kBoardNoSewell = {0.0,
                                 2.6637323851616515,
                                 3.602591988337572,
                                 4.813995890768062,
                                 6.150858824749207,
                                 7.711702202161504,
                                 9.471484554772864,
                                 11.213150235016755,
                                 13.020734254736823,
                                 15.072095080180318,
                                 16.95705417048184,
                                 18.860834324099528,
                                 20.845447480431616,
                                 22.905635085223665,
                                 24.835112255820206,
                                 26.836773895373483,
                                 28.908042081381254,
                                 30.84405406119538,
                                 32.78085324306345,
                                 34.924081832345294,
                                 30.89526569028052,
                                 29.19833802211235,
                                 23.980110429359605,
                                 27.84155858861208,
                                 30.736496408549307,
                                 0.0,
                                 0.0,
                                 0.0};
// Differs from the table without the correction in bands 4 to 22 only. Bands 4 to 19 take the
// correction itself: band 4 gains 4.58 dB and band 19 loses 4.35 dB. Bands 20 to 22 move because
// the plateau starts from the corrected level of band 19, an effect that fades from -2.68 dB in
// band 20 to +0.18 dB in band 22.
const spectrum kBoardSewell = {0.0,
                               2.6637323851616515,
                               3.602591988337572,
                               4.813995890768062,
                               10.726964292701465,
                               11.459564615354289,
                               12.501206844058462,
                               13.663066826796781,
                               14.956607505358493,
                               16.49760727194185,
                               17.9611919892831,
                               19.471134191300436,
                               21.066358056634094,
                               22.730742927834495,
                               24.28101844505592,
                               25.857234716953226,
                               27.415006853262923,
                               28.744366097959883,
                               29.850638487060493,
                               30.574046482740947,
                               28.211813501681817,
                               27.92007838916644,
                               24.15722097363458,
                               27.84155858861208,
                               30.736496408549307,
                               0.0,
                               0.0,
                               0.0};
// Single angle of 0.5 rad.
const spectrum kBoardAngle05 = {0.0,
                                6.326977792820018,
                                6.973714901537504,
                                8.040574006404853,
                                9.507785300061546,
                                11.042117926926338,
                                12.534090870946478,
                                14.044372514698173,
                                15.54637845871232,
                                17.032101851434444,
                                18.61635836291118,
                                20.48139383499865,
                                22.443967457285986,
                                24.418967822270062,
                                26.434633913498455,
                                28.45297880727825,
                                30.498635503481477,
                                32.4852936296374,
                                34.43700196409341,
                                36.4434576760473,
                                38.205203200817486,
                                39.50237382456492,
                                40.47090428629659,
                                42.4783239071974,
                                41.93295437230594,
                                0.0,
                                0.0,
                                0.0};
// Unlike the board's tables, this one has values in bands 25 to 27 as well, so the comparison also
// covers the top of the array.
const spectrum kSandwichSewell = {0.0,
                                  2.360742170810333,
                                  3.211168874782217,
                                  4.331513365762071,
                                  10.167995324291562,
                                  10.835490969746722,
                                  11.82628730933516,
                                  12.954168845938431,
                                  14.224064820785696,
                                  15.74766299123586,
                                  17.200956710403954,
                                  18.70400122870452,
                                  20.29435923614667,
                                  21.955157258615404,
                                  23.502781803122883,
                                  25.076586124307614,
                                  26.63224203034629,
                                  27.960951530434077,
                                  29.071547825213834,
                                  29.82121653459273,
                                  29.604070226692198,
                                  27.128594789530464,
                                  20.086347152729463,
                                  31.926335548045294,
                                  41.40332354109175,
                                  36.03690609367147,
                                  35.1940878496707,
                                  31.118898596118164};
// Normal incidence.
const spectrum kSandwichAngle0 = {0.0,
                                  5.3701523030331435,
                                  6.045115816732976,
                                  7.109513469410994,
                                  8.584828297184961,
                                  10.115425581707624,
                                  11.62133698992541,
                                  13.116376280563113,
                                  14.62337110154801,
                                  16.273016431643356,
                                  18.118046049792824,
                                  20.095799219041524,
                                  22.07516596426308,
                                  24.09072420015027,
                                  26.097897437824034,
                                  28.169838252548928,
                                  30.162179431500785,
                                  32.120186849947416,
                                  34.314757791511326,
                                  36.32549566381506,
                                  38.11043888720343,
                                  40.18427184729858,
                                  42.05135663259843,
                                  43.918774962892826,
                                  46.01650433936294,
                                  0.0,
                                  0.0,
                                  0.0};

// Starts from Board(), so fields not set here keep the board's values. FcM has to be recomputed
// after density and modulus change, or the layer would still carry the board's figure. Thickness
// is the one free parameter and moves the critical frequency: a thinner sheet has a higher one.
TLayerRecord Steel(double t) {
    TLayerRecord l = Board();
    l.Density = 7800;
    l.YoungsModulus = 2.1e11;
    l.thickness = t;
    l.eta = 0.001;
    l.FcM = CalcFcM(l.Density, l.YoungsModulus);
    return l;
}

// Expected level above the critical frequency, restated here so that the tests do not compare the
// engine with itself. With a constant loss factor it rises by 30 dB per decade, 20 from the mass
// term and 10 from the f in the loss term. At f = fc the loss term reduces to 2 * eta / pi, the
// form used for the lower end of the plateau.
double CoincidenceFormula(const TLayerRecord& l, double f, const TPartitionRecord& p) {
    const double m = SurfaceMass(l);
    return 20 * std::log10(std::numbers::pi * m * f / 411.6) +
           10 * std::log10(2 * TotalLossFactor(l, f, p) * f /
                           (std::numbers::pi * CriticalFrequency(l)));
}

} // namespace

TEST(CalcSinglePanelTL, WorkedSpectraOfABoard) {
    for (bool sewell : {false, true}) {
        // A new context for each pass keeps the single-angle result of the first pass out of the
        // second.
        TEngineContext ctx = WallContext(sewell);
        ctx.SoundFieldSettings.IncidentAngle = 0.5;
        spectrum R{};
        CalcSinglePanelTL(Board(), R, ctx);
        ExpectSpectrumNear(R, sewell ? kBoardSewell : kBoardNoSewell, 1e-9);
        // The same table serves both passes: the Sewell switch must change the main spectrum only,
        // not the single-angle one.
        ExpectSpectrumNear(ctx.AngleResult.Spectrum(), kBoardAngle05, 1e-9);
    }
}

TEST(CalcSinglePanelTL, WorkedSpectraOfAnElasticSandwich) {
    TEngineContext ctx = WallContext(true);
    spectrum R{};
    CalcSinglePanelTL(ElasticSandwich(), R, ctx);
    ExpectSpectrumNear(R, kSandwichSewell, 1e-9);
    ExpectSpectrumNear(ctx.AngleResult.Spectrum(), kSandwichAngle0, 1e-9);
}

TEST(CalcSinglePanelTL, WithoutSewellTheBandsUpToHalfFcArePureMassLaw) {
    TEngineContext ctx = WallContext(false);
    spectrum R{};
    const TLayerRecord b = Board();
    CalcSinglePanelTL(b, R, ctx);
    // The board's fc is about 3070 Hz, so fc/2 is about 1535 Hz and falls in the 1600 Hz band,
    // number 19. The assertion stops the test if the board's data move this limit, because the
    // loop would then cover other bands.
    const int ih = FreqToBandIndex(CriticalFrequency(b) / 2);
    ASSERT_EQ(ih, 19);
    for (int i = 1; i <= ih; ++i) {
        const double mf = SurfaceMass(b) * BandCentres[i];
        // The constant added to the squared product keeps the level above about 0.37 dB however
        // small mass times frequency gets, so the logarithm never sees zero.
        EXPECT_DOUBLE_EQ(R[i], 10 * std::log10(mf * mf + 68661.13) - 48) << i;
    }
}

TEST(CalcSinglePanelTL, BandTwoAboveHalfFcIsRaisedBy1_7dB) {
    TEngineContext ctx = WallContext(false);
    spectrum R{};
    const TLayerRecord b = Board();
    CalcSinglePanelTL(b, R, ctx);
    const double fc = CriticalFrequency(b);
    const int ih = FreqToBandIndex(fc / 2);
    const double m = SurfaceMass(b);
    // The plateau starts from the level already calculated for the fc/2 band, so an error there
    // carries on into the bands above it.
    const double P1 = R[ih];
    const double fb = BandCentres[FreqToBandIndex(fc)];
    // Lower end of the plateau, the coincidence formula at fc. The mass term uses the exact fc,
    // but the loss factor is taken at the centre of the band that holds fc; using fc for both
    // would miss the 1e-12 tolerance if the loss varies with frequency.
    const double P2 =
        20 * std::log10(std::numbers::pi * m * fc / 411.6) +
        10 * std::log10(2 * TotalLossFactor(b, fb, ctx.PartitionDimensions) / std::numbers::pi);
    // Straight line over log frequency from P1 at fc/2 to P2 at fc. At fc the factor is 3.3333 *
    // log10(2) = 1.003, so the line ends a hair beyond P2.
    auto plateau = [&](int i) {
        return P1 - 3.3333 * std::log10(2 * BandCentres[i] / fc) * (P1 - P2);
    };
    EXPECT_NEAR(R[ih + 1], plateau(ih + 1), 1e-12);
    // Only the second band above fc/2 gets the step. For the board P1 is 34.92 and P2 about 24.41,
    // so the line gives about 27.50 in band 21 and the step lifts it to 29.20, as in
    // kBoardNoSewell. The neighbouring checks make sure the step does not spread.
    EXPECT_NEAR(R[ih + 2], plateau(ih + 2) + 1.7, 1e-12);
    EXPECT_NEAR(R[ih + 3], plateau(ih + 3), 1e-12);
}

TEST(CalcSinglePanelTL, CriticalFrequencyNearTenKilohertzLeavesNoCoincidenceBand) {
    const TLayerRecord steel = Steel(0.00125); // fc close to 10 kHz
    // Half of 10 kHz is the centre of the 5 kHz band, number 24, so the mass law is expected up to
    // there and a plateau could begin no lower than band 25.
    ASSERT_NEAR(CriticalFrequency(steel), 10000, 20);
    TEngineContext ctx = WallContext(false);
    spectrum R{};
    CalcSinglePanelTL(steel, R, ctx);
    for (int i = 1; i <= kLastShownBand; ++i)
        EXPECT_DOUBLE_EQ(R[i], MassLawTL(SurfaceMass(steel), BandCentres[i])) << i;
}

TEST(CalcSinglePanelTL, AVeryThinSheetStaysWithinTheBands) {
    // fc/2 lies above the top band: the 1.7 dB step has no band to go to.
    const TLayerRecord foil = Steel(0.0002);
    TEngineContext ctx = WallContext(false);
    spectrum R{};
    // A frequency beyond the top band is given index 27, the last of the 28 entries in the tables.
    // Two bands further would be index 29, outside the array.
    ASSERT_EQ(FreqToBandIndex(CriticalFrequency(foil) / 2), 27);
    CalcSinglePanelTL(foil, R, ctx);
    for (int i = 1; i <= kLastShownBand; ++i)
        EXPECT_DOUBLE_EQ(R[i], MassLawTL(SurfaceMass(foil), BandCentres[i])) << i;
}

TEST(CalcSinglePanelTL, ShearRegionOnlyAboveTheSpeedOfSound) {
    TEngineContext ctx = WallContext(false);
    // A reference, so the expected values use the same wall size as the calls, which matters
    // because the total loss factor takes the partition as input.
    const TPartitionRecord& p = ctx.PartitionDimensions;

    // Thick concrete: cs > 343 m/s, shear governs from fs/2 up.
    TLayerRecord concrete = Board();
    concrete.Density = 2300;
    concrete.YoungsModulus = 3e10;
    concrete.thickness = 0.2;
    concrete.FcM = CalcFcM(2300, 3e10);
    spectrum R{};
    CalcSinglePanelTL(concrete, R, ctx);
    // With cs * cs = E / (2.6 * density), the relation used for the soft layer below, this
    // concrete has a shear wave speed of about 2240 m/s, far above 343 m/s.
    const double cs = ShearWaveSpeed(concrete);
    const int is = FreqToBandIndex(ShearFrequency(concrete) / 2);
    ASSERT_EQ(is, 20);
    for (int i = is; i <= kLastShownBand; ++i) {
        const double f = BandCentres[i];
        // The loss term has no f of its own here, so at constant loss the shear curve rises by 20
        // dB per decade against 30 for the coincidence curve. That difference lets the loop tell
        // the two apart.
        const double expected =
            20 * std::log10(std::numbers::pi * SurfaceMass(concrete) * f / 411.6) +
            10 * std::log10(cs * cs * TotalLossFactor(concrete, f, p) / 369605.23);
        EXPECT_NEAR(R[i], expected, 1e-12) << i;
    }
    // The band just below the limit must still follow the coincidence curve, which fixes the
    // change-over to exactly this band.
    EXPECT_NEAR(R[is - 1], CoincidenceFormula(concrete, BandCentres[is - 1], p), 1e-12);

    // A soft layer with cs = 300 m/s keeps the coincidence curve.
    TLayerRecord soft = Board();
    soft.Density = 1000;
    // Solves cs * cs = E / (2.6 * density) for E with cs = 300 m/s. The assertion below confirms
    // that ShearWaveSpeed uses the same relation.
    soft.YoungsModulus = 300.0 * 300.0 * 2.6 * 1000;
    soft.thickness = 0.05;
    soft.FcM = CalcFcM(soft.Density, soft.YoungsModulus);
    ASSERT_NEAR(ShearWaveSpeed(soft), 300, 1e-9);
    spectrum S{};
    CalcSinglePanelTL(soft, S, ctx);
    // A factor of 1.25 is about one third of an octave, so the loop starts roughly one band above
    // fc, past the plateau. For the board it would turn 3070 Hz into 3838 Hz, which is band 23.
    for (int i = FreqToBandIndex(1.25 * CriticalFrequency(soft)); i <= kLastShownBand; ++i)
        EXPECT_NEAR(S[i], CoincidenceFormula(soft, BandCentres[i], p), 1e-12) << i;
}

TEST(CalcSinglePanelTL, EachCallReplacesTheSingleAngleResult) {
    TEngineContext ctx = WallContext(true);
    spectrum R{};
    ctx.SoundFieldSettings.IncidentAngle = 0.5;
    CalcSinglePanelTL(Board(), R, ctx);
    ctx.SoundFieldSettings.IncidentAngle = 0.0;
    // The board's single-angle result is still unread at this point. The second call must drop it
    // and put the sandwich at normal incidence in its place.
    CalcSinglePanelTL(ElasticSandwich(), R, ctx);
    ExpectSpectrumNear(ctx.AngleResult.Spectrum(), kSandwichAngle0, 1e-9);
}

// The single-angle result is computed when it is read, as the last leaf was calculated: a
// change of the angle or of the element size afterwards does not reach it, and the bands
// outside 1..24 keep what they held.
TEST(CalcSinglePanelTL, TheSingleAngleResultIsComputedWhenReadForTheLastLeaf) {
    TEngineContext ctx = WallContext(true);
    // Seeds every band with a recognisable value, so that bands the calculation leaves alone can
    // be told from bands it sets to zero.
    ctx.AngleResult.Assign(Filled(7.0));
    ctx.SoundFieldSettings.IncidentAngle = 0.5;
    spectrum R{};
    CalcSinglePanelTL(Board(), R, ctx);
    EXPECT_TRUE(ctx.AngleResult.Pending());
    // Copied before the height is changed, since the expected spectrum needs the size that was in
    // force during the call.
    const TPartitionRecord size = ctx.PartitionDimensions;
    ctx.SoundFieldSettings.IncidentAngle = 1.2;
    ctx.PartitionDimensions.Height *= 3;
    // Begins from the same fill of 7.0, because CalcAngleIncidenceTL leaves entry 0 and the bands
    // from 25 up as they were. Both sides run the same calculation on the same inputs, so exact
    // equality can be asked for.
    spectrum expected = Filled(7.0);
    CalcAngleIncidenceTL(Board(), expected, 0.5, size);
    EXPECT_EQ(ctx.AngleResult.Spectrum(), expected);
    // Reading the spectrum is what clears the pending state; the call to CalcSinglePanelTL alone
    // leaves it set.
    EXPECT_FALSE(ctx.AngleResult.Pending());
}

TEST(CalcSinglePanelTL, LayersWithoutMassOrStiffnessFail) {
    TEngineContext ctx = WallContext(true);
    TLayerRecord noThickness = Board();
    noThickness.thickness = 0;
    spectrum R{};
    EXPECT_THROW(CalcSinglePanelTL(noThickness, R, ctx), CalcError);
    // Without a modulus there is no shear wave: the single-angle result fails when it is read.
    TLayerRecord noModulus = Board();
    // Only the modulus is cleared; FcM keeps the board's value. The main calculation therefore
    // gets through, and the missing stiffness shows up only in the deferred part.
    noModulus.YoungsModulus = 0;
    CalcSinglePanelTL(noModulus, R, ctx);
    EXPECT_THROW(ctx.AngleResult.Spectrum(), CalcError);
    // A read that throws leaves the result pending; it is not marked as done with a half-filled
    // spectrum.
    EXPECT_TRUE(ctx.AngleResult.Pending());
}

TEST(ApplySewellCorrection, FormulaAndWhereItApplies) {
    const TLayerRecord b = Board();
    const double fc = CriticalFrequency(b);
    // The inner logarithm must be positive, so k * rootS has to exceed 1, and f must stay below fc
    // for the last term. For this wall the result is about +4.58 dB at 50 Hz and -4.35 dB at 1600
    // Hz, so the correction can also lower a band.
    auto correction = [&](double f, double rootS) {
        const double k = 2 * std::numbers::pi * f / 343;
        return 5 - 10 * std::log10(std::log(k * rootS)) + 20 * std::log10(1 - (f / fc) * (f / fc));
    };

    TPartitionRecord wall;
    wall.Height = 2.7;
    wall.Length = 4.0;
    wall.SewellsCorrection = true;
    // Starts at zero, so that after the call R holds the correction alone.
    spectrum R{};
    ApplySewellCorrection(b, wall, R);
    for (int i = 0; i < kBandCount; ++i) {
        // Band 4 is the fixed lower limit and band 19, which holds the board's fc/2, the upper
        // one. The square root of 10.8 comes from the area of 2.7 m by 4.0 m.
        const double expected =
            (i >= 4 && i <= 19) ? correction(BandCentres[i], std::sqrt(10.8)) : 0;
        EXPECT_NEAR(R[i], expected, 1e-12) << i;
    }

    // A 0.5 m x 0.5 m element: k sqrt(S) <= 1 up to 100 Hz, where the correction is skipped.
    TPartitionRecord small = wall;
    small.Height = 0.5;
    small.Length = 0.5;
    spectrum S{};
    ApplySewellCorrection(b, small, S);
    for (int i = 4; i <= 7; ++i) EXPECT_EQ(S[i], 0.0) << i;
    // At 125 Hz k * rootS is about 1.145, its logarithm about 0.135, and the correction about 13.7
    // dB. At 100 Hz the product is 0.916, whose logarithm is negative, so no correction can be
    // formed.
    EXPECT_NEAR(S[8], correction(125, 0.5), 1e-12);

    // Just above k sqrt(S) = 1 the correction is large and not capped.
    TPartitionRecord edge = wall;
    // Chosen so that k * sqrt(S) is 1.0001 at 50 Hz. Its logarithm is close to 0.0001, which gives
    // about 5 + 40 = 45 dB.
    edge.Height = 343 / (2 * std::numbers::pi * 50) * 1.0001;
    edge.Length = edge.Height;
    spectrum E{};
    ApplySewellCorrection(b, edge, E);
    EXPECT_GT(E[4], 40.0);
    // The tolerance is wider than elsewhere because a logarithm this close to zero magnifies
    // rounding errors in its argument.
    EXPECT_NEAR(E[4], correction(50, edge.Height), 1e-6);

    // Switched off, or fc/2 below band 4: nothing.
    TPartitionRecord off = wall;
    off.SewellsCorrection = false;
    spectrum O{};
    ApplySewellCorrection(b, off, O);
    EXPECT_EQ(O, spectrum{});
    TLayerRecord heavy = Board();
    heavy.Density = 2300;
    heavy.YoungsModulus = 3e10;
    heavy.thickness = 0.3;
    ApplySewellCorrection(heavy, wall, O);
    EXPECT_EQ(O, spectrum{});

    // lastBand bounds the correction.
    spectrum L{};
    // The board's fc/2 would allow the correction up to band 19, so the stop after band 10 can
    // only come from the last argument.
    ApplySewellCorrection(b, wall, L, 10);
    EXPECT_NE(L[10], 0.0);
    EXPECT_EQ(L[11], 0.0);
}

TEST(SandwichDip, BoundedByTwentyDownAndThePlateauUp) {
    TLayerRecord s = ElasticSandwich();
    s.Core.eta = 0.001;           // a sharp resonance
    // This modulus fits the other values of ElasticSandwich(). If those change, the assertion
    // below fails first and the number has to be worked out again.
    s.Core.E = 384914.5716424849; // fd = 1000 Hz
    ASSERT_NEAR(CalcDilatationalResonance(s), 1000, 1e-9);
    spectrum R{};
    SandwichDip(s, R);
    // Band 17 is centred on 1 kHz, right at the resonance, where such low damping would give a far
    // deeper dip. The exact comparison works because the limit itself is returned.
    EXPECT_EQ(R[17], -20.0);          // at the resonance
    EXPECT_EQ(R[24], s.Core.Plateau); // well above it
    for (int i = 4; i <= 24; ++i) {
        EXPECT_GE(R[i], -20.0) << i;
        EXPECT_LE(R[i], s.Core.Plateau) << i;
    }
    // Bands 3 and 25 are the neighbours of the range that is written, and keep their initial zero.
    EXPECT_EQ(R[3], 0.0);
    EXPECT_EQ(R[25], 0.0);
}

TEST(CalcAngleIncidenceTL, WritesBandsOneToTwentyFourOnly) {
    TPartitionRecord p;
    p.Height = 2.7;
    p.Length = 4.0;
    spectrum R{};
    // A fill other than zero is needed here: with zeros, a stray write of 0 outside bands 1 to 24
    // would go unnoticed.
    R.fill(-7.0);
    CalcAngleIncidenceTL(Board(), R, 0.5, p);
    EXPECT_EQ(R[0], -7.0);
    for (int i = 25; i < kBandCount; ++i) EXPECT_EQ(R[i], -7.0);
    for (int i = 1; i <= 24; ++i) EXPECT_NEAR(R[i], kBoardAngle05[i], 1e-9);
}

TEST(CalcAngleIncidenceTL, CouplingAtZeroArgumentAndRadiationLimit) {
    // sin(theta) = c / wB makes a2 = 0, where sin(a)/a is 1.
    const double kD = 3.0;
    const double theta = std::numbers::pi / 2;
    // The third argument below equals the speed of sound, so c / wB is 1, as is sin(theta). This
    // gives a1 = (1 + 1) * 3 / 2 = 3 and a2 = (1 - 1) * 3 / 2 = 0, where a plain sin(a2) / a2
    // would be 0 / 0, a NaN.
    const double a1 = (1.0 + 1.0) * kD / 2;
    // The 1.0 inside the square stands for the a2 term. The first value is about 0.159 and the
    // limit sqrt(3 / 8) about 0.612, so the coupling expression decides the result and not the
    // limit.
    const double expected =
        std::min(kD * kD / (2 * std::numbers::pi * std::numbers::pi * std::numbers::pi) *
                     std::pow(std::sin(a1) / a1 + 1.0, 2),
                 std::sqrt(kD / 8));
    EXPECT_DOUBLE_EQ(AngleCouplingFactor(theta, kD, 343.0), expected);
    // Small plates: the forced radiation is limited by sqrt(kD/8).
    EXPECT_DOUBLE_EQ(AngleRadiationEfficiency(0.0, 4.0), std::sqrt(4.0 / 8));
    const double d = 3.7699 / 20.0;
    const double q = 2 * std::numbers::pi / 400.0;
    const double X = (1 - d) * (1 - d) + std::numbers::pi * d * d + q * q * q * q;
    // With kD = 20 the limit sqrt(20 / 8) is about 1.58, while X is about 0.770 and gives about
    // 1.07. The limit therefore stays out of play and the formula itself is tested.
    EXPECT_DOUBLE_EQ(AngleRadiationEfficiency(0.0, 20.0), std::pow(X, -0.25));
}
