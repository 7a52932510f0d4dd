// The leak and rain panels without a window: depth proposals, the leak switch, the leak page,
// and the rain-type switch with its prompt's setting and texts.
#include "appstatefixture.h"
#include "inputcheck.h"
#include "numeric.h"
#include "sidepanelcore.h"
#include "uitexts_calculation.h"

using namespace sorvo;
using namespace sorvo::testing;

namespace {

// Selects a partition tab and a construction page, then runs the tab's click handler on them. Both
// indices have to be set before the call, because the handler works from the inputs it is given.
// Its effects go into a local that is dropped, so a test that counts messages or rewrites starts
// with none of these.
void ShowTab(TCoreFixture& f, int tab, int page) {
    f.Inputs.TsPartitionType = tab;
    f.Inputs.PcConstruction = page;
    TCalcEffects fx;
    TsPartitionTypeClick(f.Inputs, f.S().Settings, f.S().Project, f.S().Page, fx);
}

std::string Str(const QString& s) {
    return s.toStdString();
}

} // namespace

// For the start-up wall 125.00 is 12.5 + 100 + 12.5 mm: sheet, cavity, sheet. On the single-panel
// page the aperture goes through one sheet only, 12.50, while the slit still gets the whole
// build-up.
TEST(LeakDepth, ProposalsOfEachConstructionAsLastCalculated) {
    // The start-up wall: one 12.5 mm sheet in panels 1 and 2, a 100 mm cavity.
    struct Case {
        int tab, page;
        const char* aperture; // after the aperture's Depth button
        const char* slit;     // after the slit's Depth button
        const char* onSwitch; // after switching leaks on
    };
    const Case cases[] = {
        // A single panel: the aperture through panel 1, the slit through the wall's two
        // panels and cavity as the slit button has it, and the switch panel 1's thickness.
        {PtWall, PagePanel1, "12.50", "125.00", "12.50"},
        {PtWall, PageFrame1, "125.00", "125.00", "125.00"},
        {PtCeiling, PageFrame1, "125.00", "125.00", "125.00"},
        // Floors and roofs have no proposal: the fields keep their text.
        {PtFloor, PageFrame1, "50.00", "50.00", "50.00"},
        {PtRoof, PageFrame1, "50.00", "50.00", "50.00"},
    };
    for (const Case& c : cases) {
        TCoreFixture f;
        ShowTab(f, c.tab, c.page);
        // 50.00 matches none of the wall's or ceiling's proposals, so a field that still shows it
        // afterwards was left alone. The floor and roof rows rest on that.
        f.Inputs.aperturedepthedit = "50.00";
        f.Inputs.LeLeakDepth = "50.00";
        // The proposals are taken from what the last calculation left in the state, so it has to
        // run before any button is tried.
        ASSERT_TRUE(f.Calc()) << c.tab;
        // The buttons write into a copy, so the switch further down starts from the same typed
        // 50.00 texts and not from what the buttons put there.
        TMainInputs in = f.Inputs;
        TCalcEffects fx;
        AperturedepthbuttonClick(in, f.S().Settings, f.S().Project, f.S().Output, fx);
        EXPECT_EQ(Str(in.aperturedepthedit), c.aperture) << c.tab << "/" << c.page;
        SlitdepthbuttonClick(in, f.S().Settings, f.S().Doc, f.S().Calc, fx);
        EXPECT_EQ(Str(in.LeLeakDepth), c.slit) << c.tab << "/" << c.page;
        // Both clicks added to the same effects, so this one check covers the two of them.
        EXPECT_TRUE(fx.Messages.empty());

        in = f.Inputs;
        fx = TCalcEffects{};
        // A fresh fixture has no leak, so a single click switches it on; a second click would
        // switch it off again.
        SbSetLeakage1Click(in, f.S().Settings, f.S().Project, f.S().Output, fx);
        EXPECT_EQ(Str(in.aperturedepthedit), c.onSwitch) << c.tab << "/" << c.page;
        // The switch proposes one depth and writes it to the aperture and the slit alike, unlike
        // the two buttons, which can differ.
        EXPECT_EQ(in.LeLeakDepth, in.aperturedepthedit);
    }
}

TEST(LeakDepth, GlazingAndFacingProposals) {
    TCoreFixture f;
    ShowTab(f, PtGlazing, PageGlazing);
    ASSERT_TRUE(f.Calc());
    const auto& t = f.S().Calc.LayerThicknesses;
    // The layer thicknesses are in millimetres and the cavity's D is in metres, so only the panes
    // are divided by 1000. The proposals are compared in metres, before any formatting for a
    // field.
    const double glazing =
        (t[GlazingPane1] + t[GlazingPane2]) / 1000.0 + f.S().Project.CavityRecords[4].D;
    EXPECT_DOUBLE_EQ(*ApertureDepthProposal(f.S().Settings, f.S().Project, f.S().Output), glazing);
    EXPECT_DOUBLE_EQ(*SlitDepthProposal(f.S().Settings, f.S().Doc, f.S().Calc), glazing);

    // A second fixture keeps the glazing's state out of the facing-only case.
    TCoreFixture g;
    ShowTab(g, PtWall, PageFacing);
    ASSERT_TRUE(g.Calc());
    EXPECT_EQ(g.S().Results.ConstructionKind, KindFacingOnly);
    EXPECT_DOUBLE_EQ(*ApertureDepthProposal(g.S().Settings, g.S().Project, g.S().Output),
                     g.S().Project.FacingRecord.Absorber.Thickness);
    // With a facing alone there is no panel to measure, so the switch proposes the absorber's
    // thickness just as the aperture button does.
    EXPECT_DOUBLE_EQ(*LeakSwitchDepthProposal(g.S().Settings, g.S().Project, g.S().Output),
                     g.S().Project.FacingRecord.Absorber.Thickness);
}

TEST(LeakDepth, NothingToProposeGivesTheSmallestDepthWithTheMessage) {
    TCoreFixture f;
    ShowTab(f, PtWall, PageFacing);
    // Set after the tab is chosen and before the calculation, so that the proposal becomes 0 mm. A
    // depth must be greater than 0, so the button puts 0.10 mm in the field and reports the
    // replacement.
    f.S().Project.FacingRecord.Absorber.Thickness = 0;
    ASSERT_TRUE(f.Calc());
    TCalcEffects fx;
    AperturedepthbuttonClick(f.Inputs, f.S().Settings, f.S().Project, f.S().Output, fx);
    EXPECT_EQ(Str(f.Inputs.aperturedepthedit), "0.10");
    ASSERT_EQ(fx.Messages.size(), 1u);
    EXPECT_EQ(Str(fx.Messages[0].Text), "Aperture depth (leak panel): 0 mm is not greater than 0 "
                                        "mm. It has been set to 0.10 mm.");
    // The field is rewritten twice (proposal, then the fallback); the last one stands.
    EXPECT_EQ(Str(fx.FieldRewrites.back().Text), "0.10");
}

// A floor has no proposal, so the handlers are left with the field's own text, and "deep" cannot
// be read as a number. The buttons let the ConvertError out to the caller; the switch handles it
// by taking 0.10 mm and adding a message.
TEST(LeakDepth, AnUnreadableDepthStopsTheButtonButTheSwitchTakesTheFallback) {
    TCoreFixture f;
    ShowTab(f, PtFloor, PageFrame1);
    ASSERT_TRUE(f.Calc());
    f.Inputs.aperturedepthedit = "deep";
    f.Inputs.LeLeakDepth = "deep";
    TCalcEffects fx;
    EXPECT_THROW(
        AperturedepthbuttonClick(f.Inputs, f.S().Settings, f.S().Project, f.S().Output, fx),
        ConvertError);
    EXPECT_THROW(SlitdepthbuttonClick(f.Inputs, f.S().Settings, f.S().Doc, f.S().Calc, fx),
                 ConvertError);
    // The same effects went through the two throwing calls, so the exact one-message list below
    // also shows that neither button left a message behind before it threw.
    SbSetLeakage1Click(f.Inputs, f.S().Settings, f.S().Project, f.S().Output, fx);
    EXPECT_EQ(Str(f.Inputs.aperturedepthedit), "0.10");
    EXPECT_EQ(fx.MessageTexts(),
              std::vector<QString>{"Aperture depth (leak panel): 'deep' is not a valid floating "
                                   "point value. It has been set to 0.10 mm."});
}

// 0.0001 m is 0.003937 in, which two decimals would show as 0.00. The text then goes to three
// significant digits, 0.00394. A length of 0.0254 m keeps the two decimals, and a true zero still
// reads 0.00.
TEST(LeakDepth, AnImperialDepthNeverShowsAsZero) {
    TCoreFixture f;
    f.S().Settings.Units = SetUnitSystem(1);
    EXPECT_EQ(Str(LeakLengthText(f.S().Settings, 0.0001)), "0.00394");
    EXPECT_EQ(Str(LeakLengthText(f.S().Settings, 0.0254)), "1.00");
    EXPECT_EQ(Str(LeakLengthText(f.S().Settings, 0)), "0.00");
    f.S().Settings.DecimalSeparator = ',';
    EXPECT_EQ(Str(LeakLengthText(f.S().Settings, 0.0001)), "0,00394");
}

// The click changes the flag, the fields and the panel's visibility; the typed lengths reach the
// leak record at the next calculation. That is why the record is checked only after Calc.
TEST(LeakSwitch, TogglesTheLeakAndSetsTheSlitToTheElement) {
    TCoreFixture f;
    ASSERT_TRUE(f.Calc());
    const int rwWithout = f.S().Results.Rating.RatingValue;
    // Typed in millimetres; the record holds 0.04 m, as the last check of this test shows.
    f.Inputs.apertureradiusedit = "40";
    TCalcEffects fx;
    SbSetLeakage1Click(f.Inputs, f.S().Settings, f.S().Project, f.S().Output, fx);
    EXPECT_TRUE(f.S().Project.PartitionHasLeaks);
    EXPECT_TRUE(fx.Presentation.Visible.value(TControl::PnLeak));
    EXPECT_TRUE(fx.Presentation.Visible.value(TControl::Leakpagecontrol));
    // The element's length in the slit's unit: 4 m is 4000 mm.
    EXPECT_EQ(Str(f.Inputs.LeLeakLength), "4000.00");
    ASSERT_TRUE(f.Calc());
    // The fields 4000.00 and 12.50, both written by the switch, come back from the calculation as
    // 4.0 m and 0.0125 m.
    EXPECT_DOUBLE_EQ(f.S().Project.LeakInputs.length, 4.0);
    EXPECT_DOUBLE_EQ(f.S().Project.LeakInputs.aperturedepth, 0.0125);
    // Sound through the opening has to lower the rating, or the leak did not enter the
    // calculation.
    EXPECT_LT(f.S().Results.Rating.RatingValue, rwWithout);

    // Off again: the leak's record stays, the panel goes.
    fx = TCalcEffects{};
    SbSetLeakage1Click(f.Inputs, f.S().Settings, f.S().Project, f.S().Output, fx);
    EXPECT_FALSE(f.S().Project.PartitionHasLeaks);
    // The default of true makes the check fail if the click sets no visibility at all for the
    // panel.
    EXPECT_FALSE(fx.Presentation.Visible.value(TControl::PnLeak, true));
    ASSERT_TRUE(f.Calc());
    EXPECT_EQ(f.S().Results.Rating.RatingValue, rwWithout);
    EXPECT_DOUBLE_EQ(f.S().Project.LeakInputs.radius, 0.04);
}

TEST(LeakSwitch, ImperialLengthIsInInches) {
    TCoreFixture f;
    f.S().Settings.Units = SetUnitSystem(1);
    // The inputs are rebuilt after the unit change so that their texts are in inches. Otherwise
    // the metric texts would be read as inches, 100 mm as 100 in.
    f.Inputs = StartInputs(f.S().Settings, f.S().Texts, f.S().Project, f.S().Output);
    ASSERT_TRUE(f.Calc());
    TCalcEffects fx;
    SbSetLeakage1Click(f.Inputs, f.S().Settings, f.S().Project, f.S().Output, fx);
    ASSERT_TRUE(f.Calc());
    // 4 m is 157.48 in at 39.37 in to the metre; the tolerance leaves room for the rounding of the
    // field's text.
    EXPECT_NEAR(f.S().Project.LeakInputs.length, 4.0, 0.0001);
}

// Page 1 is the slit and page 0 the aperture. The kind starts from a known value at each step, so
// the last one shows that -1 leaves the aperture in place.
TEST(LeakPage, TheLeakKindFollowsThePageShown) {
    TCoreFixture f;
    f.Inputs.Leakpagecontrol = 1;
    LeakpagecontrolChange(f.Inputs, f.S().Project);
    EXPECT_EQ(f.S().Project.LeakInputs.LeakType, LeakSlit);
    f.Inputs.Leakpagecontrol = 0;
    LeakpagecontrolChange(f.Inputs, f.S().Project);
    EXPECT_EQ(f.S().Project.LeakInputs.LeakType, LeakAperture);
    f.Inputs.Leakpagecontrol = -1; // no page: the kind stays
    LeakpagecontrolChange(f.Inputs, f.S().Project);
    EXPECT_EQ(f.S().Project.LeakInputs.LeakType, LeakAperture);
}

TEST(RainPrompt, TheSettingIsWrittenWhenMissingOrUnreadable) {
    TTempEnvironment env;
    TSettingsStore store;
    const QString key = QString::fromLatin1(keys::ShowMessageChangeRainType);
    // Reading has a side effect: a missing key answers true and is stored as "true". The next line
    // opens the settings anew to see the stored text itself.
    EXPECT_TRUE(store.ShowMessageChangeRainType());
    EXPECT_EQ(OpenSettings()->value(key).toString().toStdString(), "true");
    store.WriteShowMessageChangeRainType(false);
    EXPECT_FALSE(store.ShowMessageChangeRainType());
    // A text that is neither true nor false counts as missing. The earlier false is gone by now,
    // so the answer is the default true, and the bad text is overwritten.
    OpenSettings()->setValue(key, QStringLiteral("sometimes"));
    EXPECT_TRUE(store.ShowMessageChangeRainType());
    EXPECT_EQ(OpenSettings()->value(key).toString().toStdString(), "true");
}

TEST(RainPrompt, TextsOfTheRainTypeBeingLeft) {
    TCoreFixture f;
    f.S().Project.RainParameters.TypeOfRain = RainNatural;
    TRainPromptTexts t = RainPromptTexts(f.S().Session, f.S().Project);
    EXPECT_EQ(t.Question, f.S().Texts.Calculation->TxtChangeToLaboratoryRainQuestion);
    EXPECT_TRUE(t.Explanation.endsWith("1.63 m2.")) << Str(t.Explanation);
    EXPECT_EQ(t.AlwaysShow, f.S().Texts.Calculation->TxtAlwaysShowThisMessage);
    EXPECT_EQ(t.AdditionalNote, f.S().Texts.Calculation->TxtUncheckHideMessageChangeRainType);

    // The two figures fit an area near 1.625 m2 that is rounded once in each unit. Converting the
    // rounded 1.63 m2 would give 17.55 ft2.
    f.S().Settings.Units = SetUnitSystem(1);
    EXPECT_TRUE(RainPromptTexts(f.S().Session, f.S().Project).Explanation.endsWith("17.49 ft2."));

    // Both kinds other than natural rain lead to natural rain, so they share the question and the
    // note.
    for (std::uint8_t type : {RainLaboratory, RainFixedDrop}) {
        f.S().Project.RainParameters.TypeOfRain = type;
        t = RainPromptTexts(f.S().Session, f.S().Project);
        EXPECT_EQ(t.Question, f.S().Texts.Calculation->TxtChangeToNaturalRainQuestion);
        EXPECT_EQ(t.Explanation, f.S().Texts.Calculation->TxtNaturalRainDropsNote);
    }
}

TEST(RainType, SwitchesAndPushesTheRainIntoThePanel) {
    TCoreFixture f;
    ShowTab(f, PtRoof, PageFrame1);
    ASSERT_TRUE(f.Calc());
    // A copy, because the next calculation overwrites the results.
    const spectrum natural = f.S().Results.ResultSpectrum;
    TRainParameters& rain = f.S().Project.RainParameters;
    // Both values differ from the start values, 40.0 and 2, so seeing them in the panel proves
    // that the switch copies the record into the inputs.
    rain.RainfallRate = 25;
    rain.ISORainIntensity = 3;

    TCalcEffects fx;
    ChangeRainType(f.Inputs, f.S().Settings, f.S().Texts, f.S().Project, f.S().Engine, fx);
    EXPECT_EQ(rain.TypeOfRain, RainLaboratory);
    EXPECT_EQ(Str(f.Inputs.RainRateEdit), "25.0");
    EXPECT_EQ(f.Inputs.ISORainRateRadioGroup, 3);
    EXPECT_EQ(fx.Presentation.Indices.value(TControl::ISORainRateRadioGroup), 3);
    EXPECT_TRUE(fx.Presentation.Visible.value(TControl::ISORainRateRadioGroup));
    // The rate field must be hidden explicitly: the default of true turns a missing entry into a
    // failure.
    EXPECT_FALSE(fx.Presentation.Visible.value(TControl::RainRateEdit, true));
    ASSERT_EQ(fx.FieldRewrites.size(), 1u);
    EXPECT_EQ(fx.FieldRewrites[0].Control, TControl::RainRateEdit);
    ASSERT_TRUE(f.Calc());
    EXPECT_NE(f.S().Results.ResultSpectrum, natural);

    fx = TCalcEffects{};
    ChangeRainType(f.Inputs, f.S().Settings, f.S().Texts, f.S().Project, f.S().Engine, fx);
    EXPECT_EQ(rain.TypeOfRain, RainNatural);
    EXPECT_TRUE(fx.Presentation.Visible.value(TControl::RainRateEdit));

    // A project's third rain kind goes to natural rain.
    rain.TypeOfRain = RainFixedDrop;
    ChangeRainType(f.Inputs, f.S().Settings, f.S().Texts, f.S().Project, f.S().Engine, fx);
    EXPECT_EQ(rain.TypeOfRain, RainNatural);
}
