// Whole calculations: the kinds' particular rules and what the refresh presents.
#include "appstatefixture.h"
#include "chartdata.h"
#include "inputcheck.h"
#include "leaks.h"
#include "numformat.h"
#include "panelprops.h"
#include "porous.h"
#include "projectinputs.h"
#include "ratings.h"
#include "resultsview.h"
#include "uitexts_calculation.h"
#include "uitexts_shared.h"

#include <bit>
#include <cstdint>
#include <functional>

using namespace sorvo;
using namespace sorvo::testing;

namespace {

void ShowTab(TCoreFixture& f, int tab, int page) {
    f.Inputs.TsPartitionType = tab;
    f.Inputs.PcConstruction = page;
    TCalcEffects fx;
    TsPartitionTypeClick(f.Inputs, f.S().Settings, f.S().Project, f.S().Page, fx);
}

QString Cap(const TCoreFixture& f, TControl control) {
    return f.Effects.Presentation.Caption(control);
}

} // namespace

TEST(Calculation, ASinglePanelOnThePanel2PageIsPanel1) {
    TCoreFixture f;
    ASSERT_TRUE(f.Calc());
    const spectrum panel1 = f.S().Results.ResultSpectrum;
    ShowTab(f, PtWall, PagePanel2);
    f.Inputs.Panel2InnerLayer = 0;
    ASSERT_TRUE(f.Calc());
    EXPECT_EQ(f.S().Results.ConstructionKind, KindSinglePanel);
    EXPECT_EQ(f.S().Results.ResultSpectrum, panel1);
    EXPECT_FALSE(f.Effects.Presentation.TabVisible[TControl::PcConstruction][PageFrame2]);
    EXPECT_FALSE(f.Effects.Presentation.TabVisible[TControl::PcConstruction][PagePanel3]);
}

TEST(Calculation, FloorsAndRoofsWithoutACeilingPanel) {
    for (int tab : {PtFloor, PtRoof}) {
        TCoreFixture f;
        ShowTab(f, tab, PagePanel2);
        f.Inputs.Panel2InnerLayer = 0;
        ASSERT_TRUE(f.Calc()) << tab << ": " << f.Effects.MessageTexts().back().toStdString();
        EXPECT_EQ(f.S().Results.ConstructionKind,
                  tab == PtFloor ? KindSingleFloor : KindSingleRoof);
        for (int b = kFirstShownBand; b <= kLastShownBand; ++b)
            EXPECT_TRUE(std::isfinite(f.S().Results.ResultSpectrum[static_cast<size_t>(b)]));
    }
}

TEST(Calculation, AWallNeverReadsTheRoofsJoistDepth) {
    TCoreFixture f;
    ShowTab(f, PtWall, PageFrame1);
    f.S().Project.Joists[0].LinkToAirgap = false;
    f.S().Project.Joists[1].LinkToAirgap = false;
    f.Inputs.EdFloorJoistDepth = "0";
    EXPECT_TRUE(f.Calc()) << f.Effects.MessageTexts().back().toStdString();
    EXPECT_TRUE(f.Effects.Messages.empty());
}

TEST(Calculation, AFloorRatesImpactWithItsOctavesAsLevels) {
    TCoreFixture f;
    ShowTab(f, PtFloor, PagePanel1);
    ASSERT_TRUE(f.Calc());
    EXPECT_EQ(f.S().Results.Rating.RatingKind, RatingLnw);
    OctSpectrum oct = f.S().Results.ResultOctaves;
    ThirdsToOctavesLevel(f.S().Results.ResultSpectrum, oct);
    EXPECT_EQ(oct, f.S().Results.ResultOctaves);
    EXPECT_EQ(f.S().Calc.ResultSymbol.toStdString(), "Ln");
    EXPECT_EQ(f.S().ReportTexts.ReportTitle, f.S().Texts.Calculation->TxtImpactSoundPrediction);
    EXPECT_TRUE(Cap(f, TControl::FloordeltaLn).startsWith("Lw"));
    // The non-isotropic warning goes with a floor of orthotropic boards.
    f.S().Project.LayerRecords[0].Sort = static_cast<std::uint8_t>(MatType::Orthotropic);
    ASSERT_TRUE(f.Calc());
    EXPECT_EQ(f.Effects.MessageTexts(),
              std::vector<QString>{"Impact prediction not accurate for non-isotropic floors"});
}

TEST(Calculation, AnOrthotropicLiningShowsItsTwoCriticalFrequencies) {
    TCoreFixture f;
    f.S().Project.LayerRecords[0].Sort = static_cast<std::uint8_t>(MatType::Orthotropic);
    f.S().Project.LayerRecords[0].OrthoRatio = 4;
    f.Inputs.Panel1InnerLayer = 1;
    ASSERT_TRUE(f.Calc());
    const QString text = Cap(f, TControl::Lbfc1);
    EXPECT_TRUE(text.startsWith("Critical Freq ")) << text.toStdString();
    EXPECT_EQ(text.count(" Hz"), 2) << text.toStdString();
    EXPECT_TRUE(text.contains(" Hz ,")) << text.toStdString();
    EXPECT_EQ(Cap(f, TControl::Lbfc2).count(" Hz"), 1);
}

TEST(Calculation, StatusBarAndElementSize) {
    TCoreFixture f;
    ASSERT_TRUE(f.Calc());
    EXPECT_EQ(f.Effects.Presentation.StatusPanels.value(3).toStdString(), "Panel Size 2.7x4 m");
    EXPECT_TRUE(f.Effects.Presentation.StatusPanels.value(2).startsWith("Mass "));
    f.S().Project.PartitionDimensions.SewellsCorrection = false;
    ASSERT_TRUE(f.Calc());
    EXPECT_EQ(f.Effects.Presentation.StatusPanels.value(3).toStdString(), "Panel Size infinite");
}

// Each label shows only what the construction calculated has: the mass-air-mass resonance
// of two leaves, the two of three leaves, the frequency and mass of a lining with sheets.
TEST(Calculation, WhatIsNotThereShowsNothing) {
    const struct {
        const char* Name;
        int Tab, Page, Kind;
        bool Pair, Triple;
    } cases[] = {
        {"single wall", PtWall, PagePanel1, KindSinglePanel, false, false},
        {"double wall", PtWall, PagePanel2, KindDoubleWall, true, false},
        {"triple wall", PtWall, PagePanel3, KindTripleWall, false, true},
        {"double ceiling", PtCeiling, PagePanel2, KindDoubleCeiling, true, false},
        {"triple ceiling", PtCeiling, PagePanel3, KindTripleCeiling, false, true},
        {"double floor", PtFloor, PagePanel2, KindDoubleFloor, true, false},
        {"triple floor", PtFloor, PagePanel3, KindTripleFloor, false, true},
        {"double roof", PtRoof, PagePanel2, KindDoubleRoof, true, false},
        {"triple roof", PtRoof, PagePanel3, KindTripleRoof, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        TCoreFixture f;
        ShowTab(f, c.Tab, c.Page);
        ASSERT_TRUE(f.Calc());
        ASSERT_EQ(f.S().Results.ConstructionKind, c.Kind);
        const QString pair = Cap(f, TControl::Lbfo);
        EXPECT_EQ(pair.startsWith("Mass-air-mass "), c.Pair) << pair.toStdString();
        EXPECT_EQ(pair.isEmpty(), !c.Pair) << pair.toStdString();
        for (const TControl n :
             {TControl::LbfoA, TControl::LbfoB, TControl::LbfoAA, TControl::LbfoBB}) {
            const QString text = Cap(f, n);
            EXPECT_EQ(text.isEmpty(), !c.Triple) << text.toStdString();
            EXPECT_FALSE(text.contains(" 0Hz")) << text.toStdString();
        }
        if (c.Kind == KindDoubleRoof) {
            EXPECT_EQ(pair.toStdString(),
                      "Mass-air-mass " +
                          FixedText(RoofResonance(f.S().Calc, f.S().Engine), 0, '.').toStdString() +
                          "Hz");
        }
        if (c.Kind == KindTripleRoof) {
            // No result, but the mass of the three leaves in the status bar.
            const auto& panels = f.S().Project.LayerRecords;
            double mass = 0;
            for (size_t k = 0; k < 6; ++k) mass += SurfaceMass(panels[k]);
            ASSERT_GT(mass, 0);
            EXPECT_NEAR(f.S().Project.PartitionDimensions.TotalSurfaceMass, mass, 1e-9);
            EXPECT_EQ(f.Effects.Presentation.StatusPanels.value(2).toStdString(),
                      "Mass " + FixedText(mass, 1, '.').toStdString() + "kg/m2");
            EXPECT_TRUE(f.S().Results.NoResultReasonShown);
        }
    }

    // A calculation that stops leaves no resonance of the construction before it on screen.
    TCoreFixture f;
    ShowTab(f, PtWall, PageFrame1);
    ASSERT_TRUE(f.Calc());
    ASSERT_FALSE(Cap(f, TControl::Lbfo).isEmpty());
    f.Inputs.EdFrame1Airgap.clear();
    ASSERT_FALSE(f.Calc());
    ASSERT_TRUE(f.Effects.Presentation.Captions.contains(TControl::Lbfo));
    EXPECT_EQ(Cap(f, TControl::Lbfo).toStdString(), "");

    // A lining without sheets has neither frequency nor mass; with a sheet it has both.
    TCoreFixture g;
    g.Inputs.Panel1InnerLayer = 0;
    ASSERT_TRUE(g.Calc());
    for (const TControl n : {TControl::Lbfc2, TControl::LbSurfaceMass2}) {
        ASSERT_TRUE(g.Effects.Presentation.Captions.contains(n)) << ControlName(n).toStdString();
        EXPECT_EQ(Cap(g, n).toStdString(), "") << ControlName(n).toStdString();
    }
    g.Inputs.Panel1InnerLayer = 1;
    ASSERT_TRUE(g.Calc());
    EXPECT_TRUE(Cap(g, TControl::Lbfc2).startsWith("Critical Freq "));
    EXPECT_TRUE(Cap(g, TControl::LbSurfaceMass2).startsWith("Surface Mass "));
}

// The leak's area shows the digits it has, not zeros: a pinhole's area is far below the five
// decimals the label keeps for an ordinary leak.
TEST(Calculation, TheLeakAreaShowsItsSignificantDigits) {
    const struct {
        const char* Radius; // mm
        const char* Area;   // m2
    } rows[] = {
        {"0.1", "3.14E-8"},                     // 0.2 mm across: 0.00000 before
        {"1", "3.14E-6"},   {"5", "0.0000785"}, // 0.00008 to five decimals, one digit
        {"20", "0.00126"},                      // five decimals keep three digits
        {"100", "0.03142"},
    };
    for (const auto& r : rows) {
        TCoreFixture f;
        f.S().Project.PartitionHasLeaks = true;
        f.Inputs.apertureradiusedit = r.Radius;
        ASSERT_TRUE(f.Calc()) << r.Radius;
        EXPECT_EQ(Cap(f, TControl::Apertureleakarealabel),
                  QStringLiteral("Leak area  %1 m2").arg(QLatin1String(r.Area)))
            << r.Radius;
    }
}

TEST(Calculation, LeaksOfWallsButNotOfFloors) {
    TCoreFixture f;
    ASSERT_TRUE(f.Calc());
    const int rwWithout = f.S().Results.Rating.RatingValue;
    f.S().Project.PartitionHasLeaks = true;
    f.Inputs.apertureradiusedit = "20";
    ASSERT_TRUE(f.Calc());
    EXPECT_LE(f.S().Results.Rating.RatingValue, rwWithout);
    EXPECT_TRUE(Cap(f, TControl::Apertureleakarealabel).startsWith("Leak area  "));
    EXPECT_TRUE(Cap(f, TControl::Aperturepanelarealabel).endsWith(" m2"));
    EXPECT_TRUE(f.Effects.Presentation.Visible.value(TControl::PnLeak));
    // Leak only: the result is the leak's own transmission loss, bounded at 0 dB, rated.
    f.Inputs.CBApertureleakonly = true;
    ASSERT_TRUE(f.Calc());
    spectrum leak = f.S().Project.LeakInputs.LeakTL;
    BoundTransmissionLoss(leak);
    EXPECT_EQ(f.S().Results.ResultSpectrum, leak);
    EXPECT_EQ(f.S().Results.Rating.RatingValue, RateRwCCtr(leak, 0).Rw);
    // A floor computes no leak and leaves the leak labels alone.
    ShowTab(f, PtFloor, PagePanel1);
    ASSERT_TRUE(f.Calc());
    EXPECT_FALSE(f.Effects.Presentation.Captions.contains(TControl::Apertureleakarealabel));
    EXPECT_FALSE(f.Effects.Presentation.Visible.value(TControl::PnLeak, true));
}

// The bounded-band warning is told once for each construction: a calculation that changes
// nothing (a language switch, a report) keeps it for the reports without telling it again,
// and any change of the construction tells it anew, also back to one told before.
TEST(Calculation, TheBoundedBandWarningIsToldOncePerConstruction) {
    TCoreFixture f;
    ASSERT_EQ(OpenProjectFile(SORVO_TEST_DATA_DIR "/projects/light_pane.sxl", f.S(), f.Inputs)
                  .toStdString(),
              "");
    const auto warnings = [&f] {
        int n = 0;
        for (const TUserMessage& m : f.Effects.Messages)
            n += m.Kind == TMessageKind::Warning &&
                 m.Text.contains(QStringLiteral("bounded at 0 dB"));
        return n;
    };
    ASSERT_TRUE(f.Calc());
    EXPECT_EQ(warnings(), 1);
    const QString kept = f.S().Results.BoundedBandsWarning;
    ASSERT_FALSE(kept.isEmpty());
    for (int again = 0; again < 3; ++again) {
        ASSERT_TRUE(f.Calc());
        EXPECT_EQ(warnings(), 0) << again;
        EXPECT_EQ(f.S().Results.BoundedBandsWarning, kept) << again;
    }
    f.S().Settings.LanguageIndex = 1;
    ApplyLanguage(f.S().Session, f.S().Project, f.S().Results);
    ASSERT_TRUE(f.Calc());
    EXPECT_EQ(warnings(), 0) << "language switch";
    f.S().Settings.LanguageIndex = 0;
    ApplyLanguage(f.S().Session, f.S().Project, f.S().Results);
    ASSERT_TRUE(f.Calc());
    EXPECT_EQ(warnings(), 0) << "back to English";

    TLayerRecord& pane = f.S().Project.LayerRecords[GlazingPane1];
    const double density = pane.Density;
    pane.Density = density * 0.9;
    ASSERT_TRUE(f.Calc());
    ASSERT_FALSE(f.S().Results.BoundedBandsWarning.isEmpty());
    EXPECT_EQ(warnings(), 1) << "another construction";
    ASSERT_TRUE(f.Calc());
    EXPECT_EQ(warnings(), 0);
    pane.Density = density;
    ASSERT_TRUE(f.Calc());
    EXPECT_EQ(warnings(), 1) << "back to the first construction";

    // A result of another kind in between: the glazing's warning is told again after it.
    ShowTab(f, PtFloor, PagePanel1);
    ASSERT_TRUE(f.Calc());
    EXPECT_EQ(warnings(), 0);
    ShowTab(f, PtGlazing, PageGlazing);
    ASSERT_TRUE(f.Calc());
    EXPECT_EQ(warnings(), 1) << "after a floor";
}

// The shortest periods the ranges take, two sheet thicknesses or the crown and valley
// together, are ones the profiled sheet's models calculate with (a period just under either is
// refused by name when the file is read).
TEST(Calculation, TheShortestAcceptedProfilePeriodPredicts) {
    TCoreFixture f;
    ASSERT_EQ(
        OpenProjectFile(SORVO_TEST_DATA_DIR "/predict/profiled-steel/project.sxl", f.S(), f.Inputs)
            .toStdString(),
        "");
    TLayerRecord& deck = f.S().Project.LayerRecords[0];
    ASSERT_EQ(deck.Kind(), MatType::Trapezoidal);
    const double crownAndValley = deck.Profile.RibW + deck.Profile.RibV;
    for (bool upright : {true, false}) {
        // Upright webs in the deck as it is; a crown and valley of 1 mm each, where two
        // thicknesses of a 1.5 mm sheet decide.
        if (!upright) {
            deck.thickness = 0.0015;
            f.Inputs.EdThickness[0] = "1.5";
            deck.Profile.RibW = deck.Profile.RibV = 0.001;
        }
        deck.Profile.RibL = upright ? crownAndValley : 2 * deck.thickness;
        for (bool lamWindle : {false, true}) {
            f.S().Settings.UseLamWindle = lamWindle;
            ASSERT_TRUE(f.Calc()) << f.Effects.MessageTexts().back().toStdString();
            EXPECT_TRUE(f.S().Results.HasResult);
        }
    }
}

// A period shorter than two thicknesses of the sheets it folds stops the calculation by name,
// however the two came apart: the period set short in a dialog, a thicker sheet typed in the
// window, or sheets stacked with no second lining to fold together. The previous result and
// the figures of its layers stay hidden rather than shown for a construction they are not.
TEST(Calculation, AProfilePeriodShorterThanTwoSheetThicknessesStopsByName) {
    const struct {
        const char* name;
        std::function<void(TCoreFixture&)> change;
        const char* message;
    } cases[] = {
        {"period", [](TCoreFixture& f) { f.S().Project.LayerRecords[0].Profile.RibL = 0.00105; },
         "Panel 1 (0.7 mm Trapezoidal steel): profile period: 1.05 mm is less than 2 times the "
         "thickness of its sheets, 0.7 mm"},
        {"thickness", [](TCoreFixture& f) { f.Inputs.EdThickness[0] = "150"; },
         "Panel 1 (0.7 mm Trapezoidal steel): profile period: 200 mm is less than 2 times the "
         "thickness of its sheets, 150 mm"},
        {"stacked",
         [](TCoreFixture& f) {
             f.S().Project.LayerRecords[0].Profile.RibL = 0.0021;
             f.Inputs.Panel1Outerlayer = 2;
         },
         "Panel 1 (0.7 mm Trapezoidal steel): profile period: 2.1 mm is less than 2 times the "
         "thickness of its sheets, 1.4 mm"},
        {"inner lining",
         [](TCoreFixture& f) {
             TLayerRecord& inner = f.S().Project.LayerRecords[1];
             inner = f.S().Project.LayerRecords[0];
             inner.Name = "Inner deck";
             inner.Profile.RibL = 0.00105;
             f.Inputs.Panel1InnerLayer = 1;
             f.Inputs.EdThickness[1] = "0.7";
         },
         "Panel 1 (Inner deck): profile period: 1.05 mm is less than 2 times the thickness of "
         "its sheets, 0.7 mm"},
        // Not from a dialog or a file, which refuse it: the calculation still names it.
        {"crown and valley",
         [](TCoreFixture& f) { f.S().Project.LayerRecords[0].Profile.RibL = 0.015; },
         "Panel 1 (0.7 mm Trapezoidal steel): profile period: 15 mm is less than its crown and "
         "valley widths together, 140 mm"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TCoreFixture f;
        ASSERT_EQ(OpenProjectFile(SORVO_TEST_DATA_DIR "/predict/profiled-steel/project.sxl", f.S(),
                                  f.Inputs)
                      .toStdString(),
                  "");
        ASSERT_EQ(f.S().Project.LayerRecords[1].NumberOfLinings, 0);
        ASSERT_TRUE(f.Calc());
        c.change(f);
        EXPECT_FALSE(f.Calc());
        ASSERT_FALSE(f.Effects.MessageTexts().empty());
        EXPECT_EQ(f.Effects.MessageTexts().back().toStdString(), c.message);
        EXPECT_TRUE(f.Effects.Presentation.BlankPicture);
        // The layer's critical frequencies and surface mass were those of the thinner sheet.
        const auto& captions = f.Effects.Presentation.Captions;
        for (const TControl label : {TControl::Lbfc1, TControl::LbSurfaceMass1})
            EXPECT_TRUE(captions.contains(label) && captions.value(label).isEmpty())
                << ControlName(label).toStdString();
        EXPECT_TRUE(f.Effects.Presentation.StatusPanels.value(2, QStringLiteral("?")).isEmpty());
    }
}

// The leak shown alone is the result: the chart's leak series draws it bounded as the result
// and the warning have it, and the axis no longer reaches below 0 dB for it.
TEST(Calculation, TheLeakShownAloneIsDrawnAsBounded) {
    TCoreFixture f;
    f.S().Project.PartitionHasLeaks = true;
    f.Inputs.apertureradiusedit = "20";
    f.Inputs.CBApertureleakonly = true;
    ASSERT_TRUE(f.Calc());
    ASSERT_FALSE(f.S().Results.BoundedBandsWarning.isEmpty())
        << "the aperture's own loss is below 0 dB in some band";
    const TChartData d = PlotResults(f.S().Session, f.S().Project, f.S().Output, f.Inputs);
    const TChartSeriesData& leak = d.Series[SeriesLeak];
    ASSERT_FALSE(leak.Points.empty());
    for (const TPlotPoint& p : leak.Points) EXPECT_GE(p.Y, 0.0) << p.X;
    for (int b = kFirstShownBand; b <= kLastShownBand; ++b)
        EXPECT_EQ(f.S().Project.LeakInputs.LeakTL[static_cast<size_t>(b)],
                  f.S().Results.ResultSpectrum[static_cast<size_t>(b)])
            << b;
    EXPECT_EQ(d.LeftAxisMin, 0.0);
}

// Calculating the same input again gives the same bits in every band, shown or not: no
// band keeps what the last calculation and its leak left.
TEST(Calculation, TheSameInputGivesTheSameBitsWithALeak) {
    const struct {
        const char* Name;
        int Tab;
        int Page;
    } kinds[] = {
        {"single wall", PtWall, PagePanel1},       {"double wall", PtWall, PageFrame1},
        {"facing only", PtWall, PageFacing},       {"glazing", PtGlazing, PagePanel1},
        {"double ceiling", PtCeiling, PageFrame1},
    };
    for (const auto& k : kinds) {
        TCoreFixture f;
        ShowTab(f, k.Tab, k.Page);
        f.S().Project.PartitionHasLeaks = true;
        f.Inputs.apertureradiusedit = "20";
        ASSERT_TRUE(f.Calc()) << k.Name;
        const spectrum first = f.S().Results.ResultSpectrum;
        for (int n = 0; n < 3; ++n) ASSERT_TRUE(f.Calc()) << k.Name;
        const spectrum& again = f.S().Results.ResultSpectrum;
        for (size_t b = 0; b < first.size(); ++b)
            EXPECT_EQ(std::bit_cast<std::uint64_t>(again[b]),
                      std::bit_cast<std::uint64_t>(first[b]))
                << k.Name << ", band " << b << ": " << first[b] << " then " << again[b];
    }
}

TEST(Calculation, SoundFieldOnlyForSinglePanelsAndSinglePanes) {
    TCoreFixture f;
    f.Inputs.RgSoundField = 1;
    TCalcEffects fx;
    RgSoundFieldClick(f.Inputs, f.S().Project, fx);
    EXPECT_EQ(fx.Presentation.Colours.value(TControl::STCPanel), kColourTeal);
    ASSERT_TRUE(f.Calc());
    EXPECT_TRUE(f.Effects.Presentation.Enabled.value(TControl::RgSoundField));
    EXPECT_EQ(f.S().Results.Chart.SeriesTitles[0],
              f.S().Texts.Calculation->TxtTransmissionLossDB + QStringLiteral(" @45°"));
    EXPECT_TRUE(f.Effects.Presentation.Visible.value(TControl::PnIncAngle));
    // A double wall rates the diffuse field: the group goes back to Random and is disabled.
    ShowTab(f, PtWall, PageFrame1);
    ASSERT_TRUE(f.Calc());
    EXPECT_FALSE(f.Effects.Presentation.Enabled.value(TControl::RgSoundField, true));
    EXPECT_EQ(f.Effects.Presentation.Indices.value(TControl::RgSoundField), 0);
    EXPECT_EQ(f.Inputs.RgSoundField, 0);
    EXPECT_EQ(f.S().Project.SoundFieldSettings.TypeOfSoundField, 0);
    EXPECT_EQ(f.Effects.Presentation.Colours.value(TControl::STCPanel), kColourMaroon);
}

TEST(Calculation, TripleWallsAndCeilingsAreAirborne) {
    for (int tab : {PtWall, PtCeiling}) {
        TCoreFixture f;
        f.S().Settings.Criteria = true;
        ShowTab(f, tab, PagePanel3);
        ASSERT_TRUE(f.Calc());
        EXPECT_EQ(f.S().Results.ConstructionKind,
                  tab == PtWall ? KindTripleWall : KindTripleCeiling);
        EXPECT_EQ(f.S().Calc.ResultSymbol.toStdString(), "TL");
        EXPECT_EQ(f.S().ReportTexts.ReportTitle, f.S().Texts.Shared->TxtSoundInsulationPrediction);
        EXPECT_EQ(f.S().Results.Chart.LeftAxisTitle,
                  f.S().Texts.Calculation->TxtTransmissionLossDB);
    }
}

TEST(Calculation, FacingOnly) {
    TCoreFixture f;
    ShowTab(f, PtWall, PageFacing);
    ASSERT_TRUE(f.Calc());
    EXPECT_EQ(f.S().Results.ConstructionKind, KindFacingOnly);
    const TAbsorptionEntry& a = f.S().Project.FacingRecord.Absorber;
    TPorousState porous = f.S().Engine.Porous;
    spectrum expected{};
    ApplyFacing(porous, f.S().Engine.FacingRecord, expected);
    for (int b = kFirstShownBand; b <= kLastShownBand; ++b)
        EXPECT_DOUBLE_EQ(f.S().Results.ResultSpectrum[static_cast<size_t>(b)],
                         expected[static_cast<size_t>(b)]);
    EXPECT_EQ(Cap(f, TControl::LbAbsorberThickness).toStdString(),
              "Thickness   " + std::to_string(static_cast<int>(a.Thickness * 1000 + 0.5)) + " mm ");
    EXPECT_TRUE(Cap(f, TControl::LbFlowResistivity).endsWith(" Rayl/m"));
    EXPECT_DOUBLE_EQ(f.S().Project.PartitionDimensions.TotalSurfaceMass, AbsorberSurfaceMass(a));
}

TEST(Calculation, ExpertModeShowsTheDeveloperPanels) {
    TCoreFixture f;
    ASSERT_TRUE(f.Calc());
    EXPECT_FALSE(f.Effects.Presentation.Visible.value(TControl::PnData, true));
    f.S().Settings.Flags.ExpertMode = true;
    ASSERT_TRUE(f.Calc());
    for (const TControl n : {TControl::PnData, TControl::PnEmpiricalFactors, TControl::LeResistance,
                             TControl::LeResistance2, TControl::SpeedButton6})
        EXPECT_TRUE(f.Effects.Presentation.Visible.value(n)) << ControlName(n).toStdString();
    EXPECT_TRUE(Cap(f, TControl::Lbfc1Data).startsWith("Critical Freq  1 ="));
}

TEST(Calculation, EditingAFieldHidesTheResults) {
    TCoreFixture f;
    ASSERT_TRUE(f.Calc());
    TCalcEffects fx;
    InputParameterChange(f.S().Results, fx);
    EXPECT_EQ(fx.Presentation.Caption(TControl::TxtSTC).toStdString(), "Rw ");
    // Every result number goes: the octave values (the band labels stay), the third-octave
    // values and the rating's terms.
    for (int c = 0; c < 7; ++c) {
        EXPECT_TRUE(fx.Presentation.OctTable.Written(c, 1));
        EXPECT_FALSE(fx.Presentation.OctTable.Written(c, 0));
    }
    EXPECT_TRUE(fx.Presentation.SgThirdOctTable.Written(1, 5));
    EXPECT_EQ(fx.Presentation.Caption(TControl::LbCp).toStdString(), "");
    EXPECT_TRUE(fx.Presentation.HideChart);
}

TEST(Calculation, TheDescriptionAndTheDrawingFollow) {
    TCoreFixture f;
    ShowTab(f, PtWall, PageFrame1);
    ASSERT_TRUE(f.Calc());
    EXPECT_EQ(f.S().Results.Drawing.ConstructionLayout, LayoutDoubleWall);
    EXPECT_GT(f.S().Project.PartitionDimensions.ElementThickness, 0.1);
    EXPECT_TRUE(Cap(f, TControl::MmDescription).contains("Wall"))
        << Cap(f, TControl::MmDescription).toStdString();
    EXPECT_TRUE(f.Effects.Presentation.RedrawPicture);
}

TEST(Calculation, ALightFloorTakesNoCoveringButKeepsIt) {
    TCoreFixture f;
    ShowTab(f, PtFloor, PagePanel1);
    f.S().Project.FloorCovering.ImpactSoundReduction.fill(9);
    f.Inputs.flooringlist = static_cast<int>(f.S().Lists.FloorCoverings.size()); // its own
    ASSERT_TRUE(f.Calc());
    EXPECT_FALSE(f.Effects.Presentation.Visible.value(TControl::flooringlist, true));
    EXPECT_TRUE(f.Effects.Presentation.Visible.value(TControl::LBFloorCoverWarning));
    EXPECT_EQ(f.S().Calc.FloorCoverImprovement, spectrum{});
    EXPECT_EQ(f.S().Project.FloorCovering.ImpactSoundReduction[12], 9);
    EXPECT_TRUE(Cap(f, TControl::FloordeltaLn).startsWith("Lw  0"));
}

// A model that gives less than 0 dB (a pane of 234 kg/m3 at 630 Hz) would let more sound
// through than falls on the element: the band is bounded at 0 dB before the rating, in the
// single-angle result as well, and a warning names the construction and the band; it goes
// with the result that had it.
TEST(Calculation, ABandBelow0dBIsBoundedAndTheWarningNamesTheConstruction) {
    TCoreFixture f;
    ASSERT_EQ(OpenProjectFile(SORVO_TEST_DATA_DIR "/projects/light_pane.sxl", f.S(), f.Inputs)
                  .toStdString(),
              "");
    for (int field : {0, 1}) {
        SCOPED_TRACE(field == 0 ? "random incidence" : "a single angle");
        f.Inputs.RgSoundField = field;
        RgSoundFieldClick(f.Inputs, f.S().Project, f.Effects);
        ASSERT_TRUE(f.Calc());
        const TCalcResults& r = f.S().Results;
        EXPECT_EQ(r.ConstructionKind, KindGlazing);
        for (int b = kFirstShownBand; b <= kLastShownBand; ++b) {
            EXPECT_GE(r.ResultSpectrum[static_cast<size_t>(b)], 0.0) << b;
            if (field == 1) {
                EXPECT_GE(f.S().Engine.AngleResult[b], 0.0) << b;
            }
        }
        EXPECT_EQ(r.ResultSpectrum[15], 0.0) << "630 Hz";
        // At the file's angle (0.75 rad) the pane gives less than 0 dB below 125 Hz too.
        const QString warning =
            QStringLiteral("The glazing: the sound reduction index is bounded at 0 dB at %1 Hz, "
                           "where the model gives less: no construction lets through more "
                           "sound than falls on it.")
                .arg(field == 0 ? "630" : "50, 63, 80, 100, 630");
        EXPECT_EQ(r.BoundedBandsWarning.toStdString(), warning.toStdString());
        ASSERT_FALSE(f.Effects.Messages.empty());
        EXPECT_EQ(f.Effects.Messages.back().Kind, TMessageKind::Warning);
        EXPECT_EQ(f.Effects.Messages.back().Text.toStdString(), warning.toStdString());
    }
    // The rating is the bounded spectrum's.
    f.Inputs.RgSoundField = 0;
    RgSoundFieldClick(f.Inputs, f.S().Project, f.Effects);
    ASSERT_TRUE(f.Calc());
    EXPECT_EQ(f.S().Results.Rating.RatingValue,
              RateRwCCtr(f.S().Results.ResultSpectrum, f.S().Settings.ISOcorrectionsFreqRange).Rw);
    // A pane of glass: nothing is bounded and nothing is said.
    f.S().Project.LayerRecords[GlazingPane1].Density = 2500;
    ASSERT_TRUE(f.Calc());
    EXPECT_TRUE(f.S().Results.BoundedBandsWarning.isEmpty());
    EXPECT_TRUE(f.Effects.Messages.empty());
}

// A porous facing dense or thick enough to add hundreds of decibels (100 mm at 10^6 rayl/m
// gave bands up to 345 dB, 2 m at 10^7 rayl/m ended in an overflow): the construction with it
// shows no band above the bound and is rated as shown, a floor or roof is lowered by at most
// the bound, and a warning names the construction and the bands. A facing as buildings have
// them is added as it was and says nothing.
TEST(Calculation, ADenseOrThickFacingIsBoundedAndTheWarningNamesTheBands) {
    const struct {
        const char* What;
        int Tab, Page;
        double Thickness, FlowResistivity;
        bool Bounded;
        const char* Warning; // the whole warning, where it is given here
    } cases[] = {
        {"a double wall, 100 mm at 10^6", PtWall, PageFrame1, 0.1, 1e6, true,
         "The double wall: the sound reduction index with the porous facing is bounded at 150 "
         "dB at 500-5000 Hz, where the facing's model gives more: the model holds for facings "
         "far less dense or thick."},
        {"a double wall, 130 mm at 10^5 (two bands in a row)", PtWall, PageFrame1, 0.13, 1e5, true,
         "The double wall: the sound reduction index with the porous facing is bounded at 150 "
         "dB at 4000, 5000 Hz, where the facing's model gives more: the model holds for facings "
         "far less dense or thick."},
        {"a single wall, 2 m at 10^7", PtWall, PagePanel1, 2, 1e7, true, nullptr},
        {"a double ceiling, 400 mm at 10^5", PtCeiling, PageFrame1, 0.4, 1e5, true, nullptr},
        {"the facing alone, 2 m at 10^5", PtWall, PageFacing, 2, 1e5, true, nullptr},
        {"a floor, 2 m at 10^7", PtFloor, PageFrame1, 2, 1e7, true, nullptr},
        {"a roof, 100 mm at 10^6", PtRoof, PageFrame1, 0.1, 1e6, true, nullptr},
        {"a double wall, 100 mm at 20000", PtWall, PageFrame1, 0.1, 20000, false, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.What);
        TCoreFixture f;
        ShowTab(f, c.Tab, c.Page);
        ASSERT_TRUE(f.Calc()) << f.Effects.MessageTexts().back().toStdString();
        const spectrum without = f.S().Results.ResultSpectrum;
        TAbsorptionEntry& a = f.S().Project.FacingRecord.Absorber;
        a.Thickness = c.Thickness;
        a.FlowResistivity = c.FlowResistivity;
        f.Inputs.CbFacingMaterial = true;
        ASSERT_TRUE(f.Calc()) << f.Effects.MessageTexts().back().toStdString();
        const TCalcResults& r = f.S().Results;
        const bool level = r.ConstructionKind >= KindSingleFloor;
        for (int b = kFirstShownBand; b <= kLastShownBand; ++b) {
            const double v = r.ResultSpectrum[static_cast<size_t>(b)];
            if (level)
                EXPECT_GE(v, without[static_cast<size_t>(b)] - kFacingBandBound - 1e-9) << b;
            else
                EXPECT_LE(v, kFacingBandBound) << b;
        }
        EXPECT_EQ(!r.FacingBoundedBands.empty(), c.Bounded);
        if (!c.Bounded) {
            EXPECT_TRUE(r.BoundedBandsWarning.isEmpty()) << r.BoundedBandsWarning.toStdString();
            continue;
        }
        const QString bounded = level ? QStringLiteral("the insertion loss of the porous facing "
                                                       "is bounded at 150 dB at ")
                                      : QStringLiteral("the sound reduction index with the "
                                                       "porous facing is bounded at 150 dB at ");
        EXPECT_TRUE(r.BoundedBandsWarning.startsWith(ConstructionKindName(r.ConstructionKind) +
                                                     QStringLiteral(": ") + bounded))
            << r.BoundedBandsWarning.toStdString();
        if (c.Warning) {
            EXPECT_EQ(r.BoundedBandsWarning.toStdString(), c.Warning);
        }
        ASSERT_FALSE(f.Effects.Messages.empty());
        EXPECT_EQ(f.Effects.Messages.back().Kind, TMessageKind::Warning);
        EXPECT_EQ(f.Effects.Messages.back().Text, r.BoundedBandsWarning);
        if (!level) {
            EXPECT_EQ(r.Rating.RatingValue,
                      RateRwCCtr(r.ResultSpectrum, f.S().Settings.ISOcorrectionsFreqRange).Rw);
        }
    }
}

// A Mechel leak whose fill attenuates beyond the range of a double (an aperture 0.3 m deep at
// 10^7 rayl/m stopped with "The leak: Division by zero", one 8 m deep or a slit 25 m deep with
// "Invalid floating point operation"): the wall with it is calculated and keeps its own result
// but for the leak's area, and the leak shown alone is bounded at the most a composite line
// takes, with a warning naming the bands.
TEST(Calculation, ALeakWhoseFillAttenuatesBeyondADoubleIsCalculated) {
    const struct {
        const char* What;
        std::uint8_t Type;
        const char* Depth; // mm
        double FlowResistivity;
    } cases[] = {
        {"aperture, dense fill", LeakAperture, "300", 1e7},
        {"aperture, deep", LeakAperture, "8000", 10000},
        {"slit, deep", LeakSlit, "25000", 10000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.What);
        TCoreFixture f;
        ASSERT_TRUE(f.Calc());
        const spectrum without = f.S().Results.ResultSpectrum;
        TLeakageParameters& leak = f.S().Project.LeakInputs;
        f.S().Project.PartitionHasLeaks = true;
        leak.LeakType = c.Type;
        leak.ApertureModel = LeakModelMechel;
        leak.SlitModel = LeakModelMechel;
        leak.ApertureFill.Absorber.FlowResistivity = c.FlowResistivity;
        leak.SlitFill.Absorber.FlowResistivity = c.FlowResistivity;
        (c.Type == LeakSlit ? f.Inputs.LeLeakDepth : f.Inputs.aperturedepthedit) =
            QString::fromLatin1(c.Depth);
        ASSERT_TRUE(f.Calc()) << f.Effects.MessageTexts().back().toStdString();
        const double area = f.S().Project.LeakInputs.LeakArea;
        const double element = f.S().Project.LeakInputs.PartitionArea;
        for (int b = kFirstShownBand; b <= kLastShownBand; ++b)
            EXPECT_NEAR(
                f.S().Results.ResultSpectrum[static_cast<size_t>(b)],
                without[static_cast<size_t>(b)] + 10 * std::log10((element + area) / element), 1e-9)
                << b;
        EXPECT_TRUE(f.S().Results.BoundedBandsWarning.isEmpty());

        (c.Type == LeakSlit ? f.Inputs.CBSlitleakonly : f.Inputs.CBApertureleakonly) = true;
        ASSERT_TRUE(f.Calc()) << f.Effects.MessageTexts().back().toStdString();
        const TCalcResults& r = f.S().Results;
        for (int b = kFirstShownBand; b <= kLastShownBand; ++b)
            EXPECT_LE(r.ResultSpectrum[static_cast<size_t>(b)], 300.0) << b;
        EXPECT_TRUE(r.BoundedBandsWarning.startsWith(
            QStringLiteral("The leak: the sound reduction index is bounded at 300 dB at ")))
            << r.BoundedBandsWarning.toStdString();
        EXPECT_TRUE(r.BoundedBandsWarning.endsWith(
            QStringLiteral("Hz, where the model gives more: no sound reduction index above it "
                           "is taken anywhere in the program.")))
            << r.BoundedBandsWarning.toStdString();
        EXPECT_EQ(r.Rating.RatingValue,
                  RateRwCCtr(r.ResultSpectrum, f.S().Settings.ISOcorrectionsFreqRange).Rw);
    }
}
