// The rating state and the rating panel's texts for every rating kind.
#include "appstatefixture.h"
#include "noisecriteria.h"
#include "numeric.h"
#include "ratings.h"
#include "resultsview.h"

using namespace sorvo;
using namespace sorvo::testing;

namespace {

// A transmission loss rising 1.5 dB a band from 20 dB at 50 Hz.
spectrum Airborne() {
    spectrum r{};
    // Index 4 is the 50 Hz band: 14 + 1.5 * 4 = 20 dB.
    for (int b = 0; b < kBandCount; ++b) r[static_cast<size_t>(b)] = 14 + 1.5 * b;
    return r;
}
// A level falling 1 dB a band from 75 dB at 50 Hz.
spectrum Level(double top = 75) {
    spectrum r{};
    // The 4 cancels the index of the 50 Hz band, so `top` is the level there: 75 + 4 - 4 = 75 dB,
    // and 79 dB at index 0.
    for (int b = 0; b < kBandCount; ++b) r[static_cast<size_t>(b)] = top + 4 - b;
    return r;
}

// Runs the rating step alone on a given spectrum, without a calculation before it. Whatever the
// rating reads from the settings, the project or the engine has to be set before Rate; Cap and R
// then show the outcome.
struct TRated : TCoreFixture {
    explicit TRated(int locale = 3081) : TCoreFixture(locale) {}
    TCalcEffects Fx;
    void Rate(int kind, const spectrum& r) {
        S().Results.Rating.RatingKind = kind;
        S().Results.ResultSpectrum = r;
        // Fresh effects for each call, so that Cap cannot show a caption left by an earlier
        // rating.
        Fx = TCalcEffects{};
        SetEvaluationCriteria(S().Session, S().Project, S().Output, Fx);
    }
    std::string Cap(TControl control) { return Fx.Presentation.Caption(control).toStdString(); }
    const TRatingState& R() { return S().Results.Rating; }
};

} // namespace

TEST(RatingState, STCWithOITC) {
    TRated f;
    f.Rate(RatingSTC, Airborne());
    EXPECT_EQ(f.R().RatingName.toStdString(), "STC");
    // The expected numbers come from the rating functions themselves: these tests check which
    // function, spectrum and label are used, not the arithmetic of the ratings.
    EXPECT_EQ(f.R().RatingValue, RateSTC(Airborne()));
    EXPECT_EQ(f.R().RatingOITC, RateOITC(Airborne()));
    EXPECT_EQ(f.Cap(TControl::LbCp), "OITC");
    EXPECT_EQ(f.Cap(TControl::LbCtr), std::to_string(f.R().RatingOITC));
    EXPECT_EQ(f.Cap(TControl::LbFreqRange), "");
    EXPECT_EQ(f.Cap(TControl::LbDntw), "");
    // Sixteen bands, one band higher than for Rw below: the STC contour runs from 125 to 4000 Hz,
    // that of Rw from 100 to 3150 Hz.
    EXPECT_EQ(f.R().ContourFirstBand, 5);
    EXPECT_EQ(f.R().ContourLastBand, 20);
    EXPECT_EQ(f.S().Results.Chart.SeriesTitles[1].toStdString(), "     STC");
    EXPECT_TRUE(f.S().Results.Chart.InLegend[1]);
}

TEST(RatingState, SingleAngleRatesSTCOnTheAngleResultButOITCOnTheResult) {
    TRated f;
    spectrum angle = Airborne();
    // The 10 dB between the two spectra make a rating taken from the wrong one show up.
    for (double& v : angle) v += 10;
    f.S().Engine.AngleResult.Assign(angle);
    // With this type the STC comes from the engine's angle result, while OITC stays with the
    // ResultSpectrum that Rate fills in.
    f.S().Project.SoundFieldSettings.TypeOfSoundField = 1;
    f.Rate(RatingSTC, Airborne());
    EXPECT_EQ(f.R().RatingValue, RateSTC(angle));
    EXPECT_EQ(f.R().RatingOITC, RateOITC(Airborne()));
}

TEST(RatingState, RwWithItsTermsRangeAndDnTw) {
    // Indexed by ISOcorrectionsFreqRange. A two-digit lower limit is padded with a space, which is
    // part of the caption.
    const char* ranges[] = {"100-3150", " 50-5000", " 50-3150", "100-5000", " 50-2500"};
    for (int range = 0; range < 5; ++range) {
        TRated f;
        f.S().Settings.ISOcorrectionsFreqRange = range;
        f.Rate(RatingRw, Airborne());
        const TRwRating rw = RateRwCCtr(Airborne(), range);
        EXPECT_EQ(f.R().RatingValue, rw.Rw);
        EXPECT_EQ(f.Cap(TControl::LbCp), "C " + std::to_string(rw.C));
        EXPECT_EQ(f.Cap(TControl::LbCtr), "Ctr " + std::to_string(rw.Ctr));
        EXPECT_EQ(f.Cap(TControl::LbFreqRange), ranges[range]);
        // 50 m3 behind 2.7 m x 4.0 m: 10 log10(0.32 * 50 / 10.8) = 1.71 dB.
        EXPECT_NEAR(f.R().DnTCorrection, 1.7070, 1e-4);
        // Rw is whole, so adding 1.707 dB and rounding gives Rw + 2.
        EXPECT_EQ(f.Cap(TControl::LbDntw), "DnTw " + std::to_string(rw.Rw + 2));
        EXPECT_EQ(f.Cap(TControl::LbDnTAtr), "");
        EXPECT_EQ(f.R().ContourFirstBand, 4);
        EXPECT_EQ(f.R().ContourLastBand, 19);
        EXPECT_EQ(f.S().Results.Chart.SeriesTitles[1].toStdString(), "Reference curve");
    }
}

TEST(RatingState, ChileShowsTheTwoALevelDifferences) {
    TRated f(13322); // Spanish (Chile)
    // Stops here if the locale did not give Chile, since the captions below depend on the region.
    ASSERT_EQ(f.S().Regions.CurrentRegion, CountrySetting::Chile);
    f.Rate(RatingRw, Airborne());
    // The correction is read from the state, so this has to come after Rate, which works it out.
    const TDnTARating a = RateAWeightedReductions(Airborne(), f.R().DnTCorrection);
    // Both captions have 13 characters before the number: "pink" is filled up to the length of
    // "traffic".
    EXPECT_EQ(f.Cap(TControl::LbDntw), "DnTA pink    " + std::to_string(a.DnTAPink));
    EXPECT_EQ(f.Cap(TControl::LbDnTAtr), "DnTA traffic " + std::to_string(a.DnTATraffic));
}

TEST(RatingState, NoRoomVolumeLeavesTheDnTTextsEmpty) {
    TRated f;
    // The volume stands inside the logarithm of the DnT correction, and log10(0) has no finite
    // value. DnTDefined therefore turns false, while Rw, which needs no room, is still rated.
    f.S().Project.ReceivingRoom.Volume = 0;
    f.Rate(RatingRw, Airborne());
    EXPECT_FALSE(f.R().DnTDefined);
    EXPECT_EQ(f.Cap(TControl::LbDntw), "");
    EXPECT_EQ(f.R().RatingValue, RateRwCCtr(Airborne(), 0).Rw);
}

TEST(RatingState, SwedensShortRangeRevertsAfterOneCalculation) {
    TRated f(1053); // Swedish (Sweden)
    ASSERT_EQ(f.S().Regions.CurrentRegion, CountrySetting::Sweden);
    f.S().Settings.ISOcorrectionsFreqRange = 4;
    f.Rate(RatingRw, Airborne());
    EXPECT_EQ(f.Cap(TControl::LbFreqRange), " 50-2500");
    // The rating itself changes the setting: the first call still uses range 4 for its caption and
    // leaves 2 behind for the next one.
    EXPECT_EQ(f.S().Settings.ISOcorrectionsFreqRange, 2);
    f.Rate(RatingRw, Airborne());
    EXPECT_EQ(f.Cap(TControl::LbFreqRange), " 50-3150");
}

TEST(RatingState, ImpactRatings) {
    TRated f;
    f.Rate(RatingIIC, Level());
    EXPECT_EQ(f.R().RatingName.toStdString(), "IIC");
    EXPECT_EQ(f.R().RatingValue, RateIIC(Level()));
    EXPECT_EQ(f.Cap(TControl::LbCtr), "");
    EXPECT_EQ(f.S().Results.Chart.SeriesTitles[1].toStdString(), "     IIC");
    // One fixture serves IIC and both ranges, so each rating also has to replace the name, value
    // and captions of the one before.
    for (int ci : {0, 1}) {
        f.S().Settings.CiRange = ci;
        f.Rate(RatingLnw, Level());
        const int lnw = RateLnw(Level());
        EXPECT_EQ(f.R().RatingName.toStdString(), "Ln,w");
        EXPECT_EQ(f.R().RatingValue, lnw);
        // The state keeps CI unrounded; only the caption rounds it.
        EXPECT_DOUBLE_EQ(f.R().RatingCI, ImpactCI(Level(), lnw, ci));
        EXPECT_EQ(f.Cap(TControl::LbCtr), "CI " + std::to_string(RoundInt(f.R().RatingCI)));
        EXPECT_EQ(f.Cap(TControl::LbFreqRange), ci == 0 ? "100-2500" : "50-2500");
        EXPECT_EQ(f.Cap(TControl::LbCp), "");
    }
}

TEST(RatingState, ALevelHasNoContour) {
    TRated f;
    // Rated first to leave a contour range of 4 to 19, which the A level must not touch.
    f.Rate(RatingLnw, Level());
    f.Rate(RatingALevel, Level());
    EXPECT_EQ(f.R().RatingName.toStdString(), "A");
    EXPECT_EQ(f.R().RatingValue, RoundInt(ThirdOctaveALevel(Level())));
    EXPECT_FALSE(f.S().Results.Chart.InLegend[1]);
    EXPECT_EQ(f.R().ContourFirstBand, 4) << "the contour range stays as it was";
    EXPECT_EQ(f.R().ContourLastBand, 19);
    for (const TControl n : {TControl::LbCp, TControl::LbCtr, TControl::LbFreqRange,
                             TControl::LbDntw, TControl::LbDnTAtr})
        EXPECT_EQ(f.Cap(n), "");
}

TEST(RatingState, NoiseCriteriaWithTheirRange) {
    for (int kind : {RatingNC, RatingPNC, RatingNR}) {
        TRated f;
        f.Rate(kind, Level(40));
        OctSpectrum oct{};
        ThirdsToOctavesLevel(Level(40), oct);
        // The criteria work on octaves, so the expected value is taken from the same level after
        // its conversion from third octaves.
        const TCriterionRating c = kind == RatingNC    ? RateNC(oct)
                                   : kind == RatingPNC ? RatePNC(oct)
                                                       : RateNR(oct);
        EXPECT_EQ(f.R().RatingValue, RoundInt(c.Value)) << kind;
        // Rating by a noise criterion also leaves the octave levels in the results.
        EXPECT_EQ(f.S().Results.ResultOctaves, oct);
        // The label that shows DnTw for Rw carries the range warning here.
        EXPECT_EQ(f.Cap(TControl::LbDntw), c.InRange ? "" : "Out of range") << kind;
        EXPECT_FALSE(f.S().Results.Chart.InLegend[1]);
    }
    TRated loud;
    loud.Rate(RatingNC, Level(130));
    EXPECT_FALSE(loud.R().NCInRange);
    EXPECT_EQ(loud.Cap(TControl::LbDntw), "Out of range");
    // A level beyond the curves still gets a number, here 65, so NCInRange has to be looked at
    // together with the value.
    EXPECT_EQ(loud.R().RatingValue, 65);
}

TEST(RatingState, RatingTextWithAndWithoutTheRainPrefix) {
    TCoreFixture f;
    TRatingState& r = f.S().Results.Rating;
    // Sets the fields by hand and skips the rating step, so only the composition of the text is
    // tested.
    auto text = [&](int kind, const char* name, int value, const char* prefix) {
        r.RatingKind = kind;
        r.RatingName = name;
        r.RatingValue = value;
        f.S().Results.RainLevelPrefix = prefix;
        return RatingText(f.S().Results).toStdString();
    };
    // An empty prefix still leaves the space that would follow it. The A level is the exception:
    // its name joins the prefix directly and the value gets the unit dB.
    EXPECT_EQ(text(RatingRw, "Rw", 45, ""), " Rw 45");
    EXPECT_EQ(text(RatingNC, "NC", 30, "Lp"), "Lp NC 30");
    EXPECT_EQ(text(RatingALevel, "A", 41, "Lp"), "LpA 41 dB");
    EXPECT_EQ(text(RatingALevel, "A", 41, ""), "A 41 dB");
    EXPECT_EQ(text(RatingSTC, "STC", -3, ""), " STC -3");
}

TEST(RatingState, RoofsAreRatedByTheRainCriterionWithThePrefixOfTheRainLevel) {
    TCoreFixture f(3081, true);
    // Both choices are stored before Start, so that the start-up reads them: 6 leads to PNC and 2
    // to the prefix "Lw".
    f.Env.Store(keys::NoiseCriteria, 6);
    f.Env.Store(keys::RainLevelType, 2);
    f.Start();
    f.Inputs.TsPartitionType = PtRoof;
    f.S().Page.PartitionType = PtRoof;
    ASSERT_TRUE(f.Calc());
    EXPECT_EQ(f.S().Results.Rating.RatingKind, RatingPNC);
    EXPECT_EQ(f.S().Results.RainLevelPrefix.toStdString(), "Lw");
    // Only the start is compared, as the number depends on the calculated roof.
    EXPECT_TRUE(f.Effects.Presentation.Caption(TControl::TxtSTC).startsWith("Lw PNC "));
    // Back on the glazing tab the standard rates again.
    f.Inputs.TsPartitionType = PtGlazing;
    ASSERT_TRUE(f.Calc());
    EXPECT_EQ(f.S().Results.Rating.RatingKind, RatingRw);
    EXPECT_TRUE(f.S().Results.RainLevelPrefix.isEmpty());
}
