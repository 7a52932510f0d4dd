// The input checks and their corrections, the reads of typed numbers, and a calculation that
// stops leaving the previous results.
#include "appstatefixture.h"
#include "inputcheck.h"
#include "numformat.h"

#include <functional>

using namespace sorvo;
using namespace sorvo::testing;

namespace {

// Switches the inputs to a tab and page and runs the window's own tab handler, so that the page
// state follows the inputs. The handler's effects go into a local object and do not mix with
// f.Effects, which the tests read after Calc().
void ShowTab(TCoreFixture& f, int tab, int page) {
    f.Inputs.TsPartitionType = tab;
    f.Inputs.PcConstruction = page;
    TCalcEffects fx;
    TsPartitionTypeClick(f.Inputs, f.S().Settings, f.S().Project, f.S().Page, fx);
}

// Gives the text of the last rewrite of the field, or an empty string if it was not rewritten. The
// tests use the empty string as the sign that nothing was corrected.
QString Rewrite(const TCalcEffects& fx, TControl control) {
    QString text;
    for (const TFieldRewrite& r : fx.FieldRewrites)
        if (r.Control == control) text = r.Text;
    return text;
}

// Keeps the messages in the order they were given, so a comparison checks their number and order
// too. Converting to std::string lets a failed test print them readably.
std::vector<std::string> Texts(const TCalcEffects& fx) {
    std::vector<std::string> t;
    for (const QString& s : fx.MessageTexts()) t.push_back(s.toStdString());
    return t;
}

} // namespace

// The first calculation makes 90 mm the last valid gap. The second frame's field holds 250 mm, so
// a correction that took the wrong frame's gap would be seen in the message, the field and the
// record.
TEST(Checks, ZeroAirGapOfAWallTakesTheLastValidGapNeverTheSecondFramesGap) {
    TCoreFixture f;
    ShowTab(f, PtWall, PageFrame1);
    f.Inputs.Panel2InnerLayer = 1;
    f.Inputs.EdFrame1Airgap = "90";
    f.Inputs.EdFrame2Airgap = "250";
    ASSERT_TRUE(f.Calc());
    const spectrum valid = f.S().Results.ResultSpectrum;
    f.Inputs.EdFrame1Airgap = "0";
    ASSERT_TRUE(f.Calc());
    EXPECT_EQ(Texts(f.Effects),
              std::vector<std::string>{"Air gap (first Frame page): 0 mm is not greater than 0 mm. "
                                       "It has been set back to 90 mm."});
    EXPECT_EQ(Rewrite(f.Effects, TControl::EdFrame1Airgap).toStdString(), "90");
    // The correction goes out as a rewrite for the window and also into the inputs themselves, so
    // a further calculation would read 90 and not 0 again.
    EXPECT_EQ(f.Inputs.EdFrame1Airgap.toStdString(), "90");
    // The corrected gap is used at once: the result is the 90 mm wall's.
    EXPECT_DOUBLE_EQ(f.S().Project.CavityRecords[0].D, 0.09);
    EXPECT_EQ(f.S().Results.ResultSpectrum, valid);
}

// With no valid gap to return to, the unit's default of 100 mm is used and the message says "set
// to" and not "set back to". The typed -5 shows that negative values are handled like 0.
TEST(Checks, ZeroAirGapOfTheFirstCalculationTakesTheUnitsDefault) {
    TCoreFixture f;
    ShowTab(f, PtCeiling, PageFrame1);
    f.S().Project.CavityRecords[0].D = 0; // as if nothing valid was ever entered
    f.Inputs.EdFrame1Airgap = "-5";
    ASSERT_TRUE(f.Calc());
    EXPECT_EQ(Texts(f.Effects), std::vector<std::string>{
                                    "Air gap (first Frame page): -5 mm is not greater than 0 mm. "
                                    "It has been set to 100 mm."});
    EXPECT_EQ(Rewrite(f.Effects, TControl::EdFrame1Airgap).toStdString(), "100");
}

TEST(Checks, SpacingsOfEachPartitionTypeTakeTheValidStudSpacing) {
    for (int tab : {PtWall, PtCeiling, PtFloor, PtRoof}) {
        TCoreFixture f;
        ShowTab(f, tab, PageFrame1);
        f.Inputs.EdStudToStud = "0";
        ASSERT_TRUE(f.Calc()) << tab << ": " << Texts(f.Effects).back();
        EXPECT_EQ(Texts(f.Effects),
                  std::vector<std::string>{"Stud or joist spacing (first Frame page): 0 mm is not "
                                           "greater than 0 mm. It has been set to 450 mm."})
            << tab;
        EXPECT_EQ(Rewrite(f.Effects, TControl::EdStudToStud).toStdString(), "450") << tab;
        // One corrected spacing has to reach two places, the calculation's joist spacing and the
        // first cavity's stud spacing, both in metres.
        EXPECT_DOUBLE_EQ(f.S().Calc.JoistSpacing, 0.45);
        EXPECT_DOUBLE_EQ(f.S().Project.CavityRecords[0].StudSpacing, 0.45);
    }
}

TEST(Checks, ImperialSpacingRewriteIsEighteenInches) {
    TCoreFixture f;
    // Stored before Start() so that the start picks up inch units; the texts in the length fields
    // are then inches.
    f.Env.Store(keys::UnitsOfMeasurement, 1);
    f.Start();
    ShowTab(f, PtWall, PageFrame1);
    f.Inputs.EdStudToStud = "0";
    ASSERT_TRUE(f.Calc());
    // 450 mm would be about 17.7 in; the field gets the round 18 instead.
    EXPECT_EQ(Rewrite(f.Effects, TControl::EdStudToStud).toStdString(), "18");
}

TEST(Checks, AbsorberThicknessIsClampedWithOneMessage) {
    const struct {
        const char* typed;
        const char* message; // empty: none
        const char* field;
        // The thickness in metres that the model gets. It equals the typed value unless a message
        // says otherwise: 20 mm becomes 25, 500 becomes 400, and 401 goes through as typed.
        double used;
    } cases[] = {
        {"20",
         "Absorber thickness (first Frame page): 20 mm is less than the smallest 25 mm. It has "
         "been set to 25 mm.",
         "25", 0.025},
        {"25", "", "", 0.025},
        {"400", "", "", 0.4},
        {"401", "", "", 0.401},
        {"500",
         "Absorber thickness (first Frame page): 500 mm is more than the largest 400 mm. It has "
         "been set to 400 mm.",
         "400", 0.4},
    };
    for (const auto& c : cases) {
        TCoreFixture f;
        ShowTab(f, PtWall, PageFrame1);
        // An installed absorber (the library's first one is the empty cavity).
        f.S().Project.CavityRecords[0].Absorber.FlowResistivity = 10000;
        f.Inputs.EdAbsorptionThickness0 = c.typed;
        ASSERT_TRUE(f.Calc());
        const auto messages = Texts(f.Effects);
        if (*c.message) {
            EXPECT_EQ(messages, std::vector<std::string>{c.message}) << c.typed;
            EXPECT_EQ(f.Effects.Messages.front().Kind, TMessageKind::Warning);
        } else {
            EXPECT_TRUE(messages.empty()) << c.typed;
        }
        EXPECT_EQ(Rewrite(f.Effects, TControl::EdAbsorptionThickness0).toStdString(), c.field)
            << c.typed;
        EXPECT_DOUBLE_EQ(f.S().Project.CavityRecords[0].Absorber.Thickness, c.used) << c.typed;
        // The porous material the engine computes with must carry the same thickness as the
        // project record, or the warning would name a value that the model did not use.
        EXPECT_DOUBLE_EQ(f.S().Engine.Porous.PorousMaterials[0].Thickness, c.used) << c.typed;
    }
}

// An empty cavity's absorber field is hidden: a thin thickness it holds (read from a file) is
// no fault the user could see or mend, and is not warned about.
TEST(Checks, AHiddenAbsorberThicknessIsNotWarnedAbout) {
    for (int type : {PtWall, PtCeiling, PtFloor}) {
        TCoreFixture f;
        ShowTab(f, type, PageFrame1);
        // Not above the 150 that an installed absorber must exceed, so the cavity counts as empty
        // and its field is hidden.
        f.S().Project.CavityRecords[0].Absorber.FlowResistivity = 100;
        // With an installed absorber in a double wall, 10 mm would be raised to 25 mm with a
        // warning.
        f.Inputs.EdAbsorptionThickness0 = "10";
        ASSERT_TRUE(f.Calc()) << type;
        // The streamed front() is evaluated only if the check fails, and the list then holds at
        // least one text.
        EXPECT_TRUE(Texts(f.Effects).empty()) << type << ": " << Texts(f.Effects).front();
        EXPECT_EQ(Rewrite(f.Effects, TControl::EdAbsorptionThickness0), "") << type;
        EXPECT_FALSE(f.Effects.Presentation.Visible.value(TControl::EdAbsorptionThickness0))
            << type;
    }
}

// Each kind's checks look at the values its model reads and at no others: a single panel
// spans no frame, only the double wall and ceiling read the first frame's absorber thickness,
// and neither a ceiling's joists nor the second frame's take part in any model (a floor of one
// panel still reads the gap, for its ceiling's resonance). A value not read keeps what was typed.
TEST(Checks, EachKindChecksOnlyTheFieldsItsModelReads) {
    const struct {
        const char* name;
        int tab;
        int page;
        TControl field;
        const char* typed;
        // True if the typed value must bring exactly one message and a corrected field, false if
        // it must pass unnoticed and stay as typed.
        bool told;
    } cases[] = {
        {"single wall gap", PtWall, PagePanel1, TControl::EdFrame1Airgap, "0", false},
        {"double wall gap", PtWall, PageFrame1, TControl::EdFrame1Airgap, "0", true},
        {"single ceiling spacing", PtCeiling, PagePanel1, TControl::EdStudToStud, "0", false},
        {"double ceiling spacing", PtCeiling, PageFrame1, TControl::EdStudToStud, "0", true},
        {"single floor spacing", PtFloor, PagePanel1, TControl::EdStudToStud, "0", true},
        {"single wall fill", PtWall, PagePanel1, TControl::EdAbsorptionThickness0, "10", false},
        {"double wall fill", PtWall, PageFrame1, TControl::EdAbsorptionThickness0, "10", true},
        {"triple wall fill", PtWall, PageFrame2, TControl::EdAbsorptionThickness0, "10", false},
        {"double floor fill", PtFloor, PageFrame1, TControl::EdAbsorptionThickness0, "10", false},
        {"double ceiling joist", PtCeiling, PageFrame1, TControl::EdFloorJoistDepth, "-5", false},
        {"double floor joist", PtFloor, PageFrame1, TControl::EdFloorJoistDepth, "0", true},
        {"triple floor second joist", PtFloor, PageFrame2, TControl::EdFloorJoistDepth2, "-5",
         false},
        {"single floor gap", PtFloor, PagePanel1, TControl::EdFrame1Airgap, "0", true},
        {"single floor long gap", PtFloor, PagePanel1, TControl::EdFrame1Airgap, "20000", true},
        {"single wall long gap", PtWall, PagePanel1, TControl::EdFrame1Airgap, "20000", false},
        {"double floor gap", PtFloor, PageFrame1, TControl::EdFrame1Airgap, "0", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TCoreFixture f;
        ShowTab(f, c.tab, c.page);
        // A linked joist takes its depth from the air gap and the frame, which would replace the
        // typed depth; unlinked, the typed depth is what the checks see.
        f.S().Project.Joists[0].LinkToAirgap = false;
        f.S().Project.Joists[1].LinkToAirgap = false;
        f.S().Project.CavityRecords[0].Absorber.FlowResistivity = 10000; // installed
        // The starting values must pass first. The second calculation then differs from this one
        // in a single field, so a message can be put down to that field.
        ASSERT_TRUE(f.Calc()) << Texts(f.Effects).back();
        *FieldOf(f.Inputs, c.field) = QString::fromLatin1(c.typed);
        ASSERT_TRUE(f.Calc()) << Texts(f.Effects).back();
        EXPECT_EQ(Texts(f.Effects).size(), c.told ? 1U : 0U)
            << (Texts(f.Effects).empty() ? "" : Texts(f.Effects).front());
        EXPECT_EQ(Rewrite(f.Effects, c.field).isEmpty(), !c.told);
        if (!c.told) {
            EXPECT_EQ(FieldOf(f.Inputs, c.field)->toStdString(), c.typed);
        }
    }
}

// The first calculation after the facing page is left checks the construction now shown: the
// page change alone leaves the facing's partition type in force until the calculation sets it.
TEST(Checks, TheCalculationAfterTheFacingPageChecksTheConstructionShown) {
    const struct {
        const char* name;
        TControl field;
        const char* typed;
        const char* corrected;
    } cases[] = {
        {"gap", TControl::EdFrame1Airgap, "0", "90"},
        {"fill", TControl::EdAbsorptionThickness0, "10", "25"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TCoreFixture f;
        ShowTab(f, PtWall, PageFrame1);
        f.Inputs.Panel2InnerLayer = 1;
        f.Inputs.EdFrame1Airgap = "90";
        f.S().Project.CavityRecords[0].Absorber.FlowResistivity = 10000; // installed
        ASSERT_TRUE(f.Calc()) << Texts(f.Effects).back();
        // The calculation on the facing's page sets the partition type to PtFacingOnly, which the
        // check below confirms, and so creates the stale type that this test is about.
        f.Inputs.PcConstruction = PageFacing;
        ASSERT_TRUE(f.Calc()) << Texts(f.Effects).back();
        ASSERT_EQ(f.S().Page.PartitionType, PtFacingOnly);
        // Back on the frame's page, as the window changes it: the tab set is untouched.
        PcConstructionChanging(f.Inputs, f.S().Page);
        // The page is changed between the two handlers: PcConstructionChanging runs while the
        // inputs still name the facing's page, PcConstructionChange once they name the new one.
        f.Inputs.PcConstruction = PageFrame1;
        TCalcEffects change;
        PcConstructionChange(f.Inputs, f.S().Settings, f.S().Project, f.S().Page, change);
        *FieldOf(f.Inputs, c.field) = QString::fromLatin1(c.typed);
        ASSERT_TRUE(f.Calc()) << Texts(f.Effects).back();
        EXPECT_EQ(f.S().Results.ConstructionKind, KindDoubleWall);
        EXPECT_EQ(Texts(f.Effects).size(), 1U);
        // The gap returns to the 90 mm of the first calculation, while the thin fill is raised to
        // the smallest thickness, 25 mm.
        EXPECT_EQ(Rewrite(f.Effects, c.field).toStdString(), c.corrected);
    }
}

TEST(Checks, InstalledAbsorberNeedsMoreThan150RaylPerMetre) {
    // The two values stand on either side of the limit, which itself does not count: at 150 the
    // cavity is empty, at 151 the absorber is installed and its thickness field appears.
    for (double sigma : {150.0, 151.0}) {
        TCoreFixture f;
        f.S().Project.CavityRecords[0].Absorber.FlowResistivity = sigma;
        ASSERT_TRUE(f.Calc());
        EXPECT_EQ(f.S().Project.CavityRecords[0].Absorber.Installed, sigma > 150);
        EXPECT_EQ(f.Effects.Presentation.Visible.value(TControl::EdAbsorptionThickness0),
                  sigma > 150);
    }
}

TEST(Checks, LinkedFloorJoistNeedsAnAirGapDeeperThanItsFrame) {
    // Separate joists stand 70 mm: a 60 mm gap is raised to 71 mm.
    TCoreFixture f;
    ShowTab(f, PtFloor, PageFrame1);
    // Code 4 is the frame that the message calls Separate joists. The joist is left linked, so its
    // depth is the gap minus the frame's 70 mm, and a gap of 70 mm or less leaves no joist.
    f.Inputs.RgCeilingFrame = 4;
    f.Inputs.EdFrame1Airgap = "60";
    ASSERT_TRUE(f.Calc());
    EXPECT_EQ(Texts(f.Effects),
              std::vector<std::string>{"Air gap (first Frame page): 60 mm is not greater than 70 "
                                       "mm, the depth of Separate joists. It has been set to 71 "
                                       "mm."});
    EXPECT_EQ(Rewrite(f.Effects, TControl::EdFrame1Airgap).toStdString(), "71");
    EXPECT_NEAR(f.S().Calc.FloorAirGap, 0.071, 1e-12);
    // 71 mm less 70 mm leaves 1 mm. Taken from the typed 60 mm it would be -10 mm.
    EXPECT_NEAR(f.S().Calc.JoistDepths[0], 0.001, 1e-9)
        << "the joist depth follows the corrected gap";
}

TEST(Checks, LinkedGapEqualToTheFrameDepthFailsToo) {
    // A resilient channel stands 12 mm; a 12 mm gap would leave a joist of no depth.
    TCoreFixture f;
    ShowTab(f, PtRoof, PageFrame1);
    f.Inputs.RgCeilingFrame = 2;
    f.Inputs.EdFrame1Airgap = "12";
    ASSERT_TRUE(f.Calc()) << Texts(f.Effects).back();
    // The correction is the frame's depth plus 1 mm, 13 mm here as it was 71 mm for separate
    // joists, which is enough to leave a joist above zero depth.
    EXPECT_EQ(Rewrite(f.Effects, TControl::EdFrame1Airgap).toStdString(), "13");
    EXPECT_GT(f.S().Calc.RoofJoistDepth, 0);
}

TEST(Checks, JoistDepthFollowsTheAirGap) {
    TCoreFixture f;
    ShowTab(f, PtFloor, PageFrame1);
    f.Inputs.RgCeilingFrame = 2; // resilient channel, 12 mm
    f.Inputs.EdFrame1Airgap = "200";
    ASSERT_TRUE(f.Calc());
    // 200 mm less the channel's 12 mm. The depth is written back into the joist field as well as
    // used, in metres, by the calculation.
    EXPECT_EQ(f.Inputs.EdFloorJoistDepth.toStdString(), "188");
    EXPECT_NEAR(f.S().Calc.JoistDepths[0], 0.188, 1e-12);
}

TEST(Checks, UnlinkedFloorChecksGapAndJoistDepth) {
    TCoreFixture f;
    ShowTab(f, PtFloor, PageFrame1);
    // With the link off, gap and joist depth are two independent inputs, so each is checked for
    // itself and both can be wrong in one calculation.
    f.S().Project.Joists[0].LinkToAirgap = false;
    f.Inputs.EdFrame1Airgap = "0";
    f.Inputs.EdFloorJoistDepth = "0";
    ASSERT_TRUE(f.Calc()) << Texts(f.Effects).back();
    // The list is compared whole, so the gap's message has to come before the joist's. One
    // calculation corrects both fields; it does not stop at the first.
    EXPECT_EQ(Texts(f.Effects),
              (std::vector<std::string>{
                  "Air gap (first Frame page): 0 mm is not greater than 0 mm. It has been set to "
                  "100 mm.",
                  "Joist depth (first Frame page): 0 mm is not greater than 0 mm. It has been set "
                  "to 100 mm."}));
    EXPECT_EQ(Rewrite(f.Effects, TControl::EdFrame1Airgap).toStdString(), "100");
    EXPECT_EQ(Rewrite(f.Effects, TControl::EdFloorJoistDepth).toStdString(), "100");
}

TEST(Checks, ATextThatIsNotANumberStopsAndKeepsEverything) {
    TCoreFixture f;
    ASSERT_TRUE(f.Calc());
    const TCalcSnapshot before = TakeSnapshot(f.S());
    const auto resultBefore = f.S().Results.ResultSpectrum;
    // A valid new thickness, typed along with the bad leak length. It must not reach the layer
    // record: as the leak length is read last, the records may be written only once that last
    // field has been read.
    f.Inputs.EdThickness[0] = "25";
    f.Inputs.LeLeakLength = "4.7m"; // read last of all
    EXPECT_FALSE(f.Calc());
    EXPECT_TRUE(f.Effects.Stopped);
    EXPECT_EQ(f.Effects.Messages.back().Kind, TMessageKind::Error);
    // Unlike a number out of range, a text that cannot be read as a number has no correction: the
    // calculation stops with an error that names the field and quotes the text.
    EXPECT_EQ(Texts(f.Effects).back(),
              "Slit length (leak panel): '4.7m' is not a valid floating point value");
    EXPECT_EQ(f.S().Project, before.Project) << "no record changed";
    EXPECT_EQ(f.S().Results.ResultSpectrum, resultBefore);
    // The previous result belongs to another construction: its numbers are hidden.
    EXPECT_EQ(f.Effects.Presentation.Caption(TControl::TxtSTC).toStdString(), "Rw ");
    EXPECT_TRUE(f.Effects.Presentation.HideChart);
}

TEST(Checks, ImperialFractionsAreLengthsButTheWallGapIsAPlainNumber) {
    TCoreFixture f;
    f.Env.Store(keys::UnitsOfMeasurement, 1);
    f.Start();
    f.Inputs.EdThickness[0] = "3 1/2";
    ASSERT_TRUE(f.Calc());
    // 3 1/2 in is 3.5 / 39.37, about 0.0889 m. Lengths are converted with 39.37 inches to the
    // metre; with 25.4 mm to the inch the expected value would miss the tolerance of 1e-12.
    EXPECT_NEAR(f.S().Project.LayerRecords[0].thickness, 3.5 / 39.37, 1e-12);
    ShowTab(f, PtWall, PageFrame1);
    // This field is read as a plain number, so the same text that was a valid thickness above
    // stops the calculation here.
    f.Inputs.EdFrame1Airgap = "3 1/2";
    EXPECT_FALSE(f.Calc());
    EXPECT_EQ(Texts(f.Effects).back(),
              "Air gap (first Frame page): '3 1/2' is not a valid floating point value");
}

TEST(Checks, AFailingModelKeepsThePreviousResults) {
    TCoreFixture f;
    ShowTab(f, PtWall, PageFrame2);
    f.Inputs.Panel2InnerLayer = 1;
    f.Inputs.Panel3InnerLayer = 1;
    ASSERT_TRUE(f.Calc());
    const auto result = f.S().Results.ResultSpectrum;
    const int rating = f.S().Results.Rating.RatingValue;
    // An elastic core with one skin, which no file or dialog lets through, fails its model.
    TLayerRecord& layer = f.S().Project.LayerRecords[Panel2Inner];
    // Changed in the record directly, past the input fields, so that the inputs read well and the
    // failure comes from the model itself.
    layer.Sort = static_cast<std::uint8_t>(MatType::ElasticCore);
    layer.Core.T = 0.02;
    layer.Core.SkinT2 = 0;
    EXPECT_FALSE(f.Calc());
    EXPECT_TRUE(f.Effects.Stopped);
    // Spectrum and rating must both stay from the last good calculation, so that the two still
    // belong together after the failure.
    EXPECT_EQ(f.S().Results.ResultSpectrum, result);
    EXPECT_EQ(f.S().Results.Rating.RatingValue, rating);
    EXPECT_GT(f.S().Project.CavityRecords[1].D, 0) << "the records stay as they were";
}

TEST(Checks, GlazingGapsAndTripleGlazingWarnings) {
    TCoreFixture f;
    ShowTab(f, PtGlazing, PagePanel1);
    f.Inputs.TsGlazing = 1;
    // 2 mm lies below the smallest gap for glazing. It is raised to 3 mm in the field and in the
    // record, and the user is told by a caption.
    f.Inputs.EdCavity2Airgap = "2";
    ASSERT_TRUE(f.Calc());
    EXPECT_EQ(f.Effects.Presentation.Caption(TControl::LbGlazingGap1).toStdString(),
              "Minimum air gap is 3mm");
    EXPECT_EQ(f.Inputs.EdCavity2Airgap.toStdString(), "3");
    // The gap between the first two panes is kept in cavity record 4, apart from record 0, which
    // the first frame uses.
    EXPECT_DOUBLE_EQ(f.S().Project.CavityRecords[4].D, 0.003);

    const struct {
        int type;
        const char* g1;
        const char* g2;
        bool warned;
    } cases[] = {{2, "80", "80", true}, {2, "70", "70", false}, {1, "80", "80", false}};
    for (const auto& c : cases) {
        // Type 2 is triple glazing, type 1 double. The pair of 80 mm gaps is tried with both,
        // which shows that the warning depends on the type as well as on the gaps.
        f.Inputs.TsGlazing = c.type;
        f.Inputs.EdCavity2Airgap = c.g1;
        f.Inputs.EdCavity3Airgap = c.g2;
        for (auto* t :
             {&f.Inputs.EdThickness[6], &f.Inputs.EdThickness[7], &f.Inputs.EdThickness[8]})
            *t = "6";
        ASSERT_TRUE(f.Calc());
        // Only the start of the caption is compared. The same fixture serves all the cases, so the
        // one after the warned case also shows that the warning is taken away again.
        EXPECT_EQ(f.Effects.Presentation.Caption(TControl::LbGlazingWarning)
                      .startsWith("Triple glazing has not"),
                  c.warned)
            << c.type << " " << c.g1;
    }
}

TEST(Checks, RainfallRateIsCappedAt120) {
    for (int units : {0, 1}) {
        TCoreFixture f;
        f.Env.Store(keys::UnitsOfMeasurement, units);
        f.Start();
        ShowTab(f, PtRoof, PagePanel1);
        // Both rates are above the cap but inside the wider range of 0.1 to 1000 mm/hr that typed
        // rates are held to: 6 in/hr is about 152 mm/hr.
        f.Inputs.RainRateEdit = units == 0 ? "150" : "6";
        ASSERT_TRUE(f.Calc());
        const std::string cap = units == 0 ? "120" : "4.7";
        EXPECT_EQ(Texts(f.Effects),
                  std::vector<std::string>{
                      units == 0 ? "Rainfall rate (rain panel): 150 mm/hr is more than the largest "
                                   "120 mm/hr. It has been set to 120 mm/hr."
                                 : "Rainfall rate (rain panel): 6 in/hr is more than the largest "
                                   "4.724409 in/hr. It has been set to 4.7 in/hr."});
        EXPECT_EQ(f.Inputs.RainRateEdit.toStdString(), cap);
        // The model takes the cap itself, in mm/hr for both units, and not the field's shortened
        // text: 4.7 in/hr would give about 119.4 mm/hr.
        EXPECT_DOUBLE_EQ(f.S().Engine.FloorRoof.NaturalRainState.RainfallRate, 120);
    }
}

// A typed value outside its plausible range: a message naming the field and the range, the
// value of the last calculation back in the field and used at once. Only what the
// construction uses is checked.
TEST(Checks, TypedValuesOutsideTheirRangeTakeTheLastValue) {
    struct TCase {
        int tab;
        int page;
        // Runs after the tab is shown and before the first calculation, to build a construction
        // that really uses the field, such as a slit leak for the slit's height.
        std::function<void(TCoreFixture&)> setup;
        QString TMainInputs::*field;
        const char* typed;
        const char* message; // empty: nothing to say, the value is used
    };
    auto triple = [](TCoreFixture& f) {
        f.Inputs.Panel2InnerLayer = 1;
        f.Inputs.Panel3InnerLayer = 1;
    };
    auto twoPanels = [](TCoreFixture& f) { f.Inputs.Panel2InnerLayer = 1; };
    auto slit = [](TCoreFixture& f) {
        f.S().Project.PartitionHasLeaks = true;
        f.S().Project.LeakInputs.LeakType = LeakSlit;
    };
    // Switches leaks on but leaves the leak type as the fixture starts it, which the aperture case
    // relies on being the aperture.
    auto aperture = [](TCoreFixture& f) { f.S().Project.PartitionHasLeaks = true; };
    auto doubleGlazing = [](TCoreFixture& f) { f.Inputs.TsGlazing = 1; };
    auto none = [](TCoreFixture&) {};
    // Without the link the typed joist depth counts; linked, it would be derived from the gap and
    // the typed 1e-300 never judged.
    auto unlinkedFloor = [](TCoreFixture& f) {
        f.Inputs.Panel2InnerLayer = 1;
        f.S().Project.Joists[0].LinkToAirgap = false;
    };
    const TCase cases[] = {
        {PtWall, PageFrame1, twoPanels, &TMainInputs::EdFrame1Airgap, "20000",
         "Air gap (first Frame page): 20000 mm is outside 1 to 10000 mm. It has been set back "
         "to 100 mm."},
        {PtWall, PageFrame1, twoPanels, &TMainInputs::EdStudToStud, "25000",
         "Stud or joist spacing (first Frame page): 25000 mm is outside 1 to 20000 mm. It has "
         "been set back to 600 mm."},
        {PtCeiling, PageFrame2, triple, &TMainInputs::EdFrame2Airgap, "-5",
         "Air gap (second Frame page): -5 mm is outside 1 to 10000 mm. It has been set back to "
         "100 mm."},
        {PtWall, PageFrame2, triple, &TMainInputs::LeResistance2, "-1",
         "Cavity flow resistance (second Frame page): -1 is outside 0 to 1E7. It has been set "
         "back to 2000."},
        {PtGlazing, PagePanel1, doubleGlazing, &TMainInputs::EdCavity2Airgap, "1500",
         "Gap between the first two panes (Glazing page): 1500 mm is outside 0 to 1000 mm. It "
         "has been set back to 50 mm."},
        {PtWall, PagePanel1, aperture, &TMainInputs::apertureradiusedit, "-3",
         "Aperture radius (leak panel): -3 mm is outside 0.01 to 100000 mm. It has been set "
         "back to 0.1 mm."},
        {PtWall, PagePanel1, slit, &TMainInputs::LeLeakHeight, "0",
         "Slit height (leak panel): 0 mm is outside 0.01 to 100000 mm. It has been set back to "
         "0.1 mm."},
        {PtRoof, PagePanel1, none, &TMainInputs::RainRateEdit, "-10",
         "Rainfall rate (rain panel): -10 mm/hr is outside 0.1 to 1000 mm/hr. It has been set "
         "back to 40 mm/hr."},
        // Natural rain at no rate has no drops for its model to take.
        {PtRoof, PagePanel1, none, &TMainInputs::RainRateEdit, "0",
         "Rainfall rate (rain panel): 0 mm/hr is outside 0.1 to 1000 mm/hr. It has been set "
         "back to 40 mm/hr."},
        // Above 0 but below what a model can take: the window corrects only 0 or less itself.
        {PtWall, PageFrame1, twoPanels, &TMainInputs::EdFrame1Airgap, "0.5",
         "Air gap (first Frame page): 0.5 mm is outside 1 to 10000 mm. It has been set back to "
         "100 mm."},
        {PtWall, PageFrame1, twoPanels, &TMainInputs::EdStudToStud, "1e-300",
         "Stud or joist spacing (first Frame page): 1E-300 mm is outside 1 to 20000 mm. It has "
         "been set back to 600 mm."},
        {PtCeiling, PageFrame2, triple, &TMainInputs::EdFrame2Airgap, "0",
         "Air gap (second Frame page): 0 mm is outside 1 to 10000 mm. It has been set back to "
         "100 mm."},
        {PtFloor, PageFrame1, unlinkedFloor, &TMainInputs::EdFloorJoistDepth, "1e-300",
         "Joist depth (first Frame page): 1E-300 mm is outside 0.1 to 5000 mm. It has been set "
         "back to 250 mm."},
        // Not used by the construction shown: left as typed.
        {PtWall, PagePanel1, none, &TMainInputs::EdFrame1Airgap, "20000", ""},
        {PtWall, PageFrame1, twoPanels, &TMainInputs::EdFrame2Airgap, "-5", ""},
        {PtWall, PagePanel1, none, &TMainInputs::apertureradiusedit, "-3", ""},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.typed);
        TCoreFixture f;
        ShowTab(f, c.tab, c.page);
        c.setup(f);
        ASSERT_TRUE(f.Calc()) << Texts(f.Effects).back();
        const spectrum valid = f.S().Results.ResultSpectrum;
        const QString before = f.Inputs.*c.field;
        f.Inputs.*c.field = QString::fromLatin1(c.typed);
        ASSERT_TRUE(f.Calc()) << Texts(f.Effects).back();
        // Cases of fields the construction does not use end here: no message, and the odd text
        // stays in the field.
        if (*c.message == '\0') {
            EXPECT_TRUE(Texts(f.Effects).empty());
            EXPECT_EQ((f.Inputs.*c.field).toStdString(), c.typed);
            continue;
        }
        EXPECT_EQ(Texts(f.Effects), std::vector<std::string>{c.message});
        // Compared as numbers, since the rewritten text may be formatted differently from the text
        // that stood there before.
        EXPECT_EQ(PlainRead(f.Inputs.*c.field, '.'), PlainRead(before, '.'));
        for (int b = kFirstShownBand; b <= kLastShownBand; ++b)
            EXPECT_EQ(f.S().Results.ResultSpectrum[static_cast<size_t>(b)],
                      valid[static_cast<size_t>(b)])
                << "the last value is used at once, band " << b;
    }
}

TEST(Checks, AThicknessAboveItsRangeKeepsTheLayersThickness) {
    TCoreFixture f;
    ASSERT_TRUE(f.Calc());
    const double thickness = f.S().Project.LayerRecords[0].thickness;
    const spectrum valid = f.S().Results.ResultSpectrum;
    f.Inputs.EdThickness[0] = "2500";
    ASSERT_TRUE(f.Calc()) << Texts(f.Effects).back();
    EXPECT_EQ(Texts(f.Effects),
              std::vector<std::string>{"Thickness of the outer layer (Panel 1 page): 2500 mm is "
                                       "outside 0.01 to 2000 mm. It has been set back to 12.5 "
                                       "mm."});
    // Compared exactly: the stored thickness must not drift through the conversion to millimetres
    // and back that the field's text brings.
    EXPECT_EQ(f.S().Project.LayerRecords[0].thickness, thickness);
    EXPECT_EQ(f.S().Results.ResultSpectrum, valid);
}

// A last value that was never valid gives way to the range's nearest end: "set to", not
// "set back to".
TEST(Checks, AValueOutsideItsRangeWithoutAValidLastValueTakesTheNearestEnd) {
    TCoreFixture f;
    ShowTab(f, PtWall, PageFrame1);
    f.Inputs.Panel2InnerLayer = 1;
    ASSERT_TRUE(f.Calc());
    // 50 m, that is 50000 mm, is itself above the largest gap of 10000 mm, so it cannot serve as
    // the value to go back to.
    f.S().Project.CavityRecords[0].D = 50; // as an old project might hold
    f.Inputs.EdFrame1Airgap = "20000";
    ASSERT_TRUE(f.Calc()) << Texts(f.Effects).back();
    EXPECT_EQ(Texts(f.Effects),
              std::vector<std::string>{"Air gap (first Frame page): 20000 mm is outside 1 to "
                                       "10000 mm. It has been set to 10000 mm."});
    EXPECT_EQ(f.Inputs.EdFrame1Airgap.toStdString(), "10000");
}

TEST(Checks, ACorrectionWritesItsNumbersWithTheUsersSeparator) {
    TCoreFixture f;
    f.Env.Store(keys::UnitsOfMeasurement, 1);
    f.Start();
    f.S().Settings.DecimalSeparator = ',';
    // The inputs have to be made anew after the separator changes, so that their numbers are
    // written with the comma that the reads then expect.
    f.Inputs = StartInputs(f.S().Settings, f.S().Texts, f.S().Project, f.S().Output);
    ShowTab(f, PtWall, PageFrame1);
    f.S().Project.CavityRecords[0].Absorber.FlowResistivity = 10000;
    // 0,5 in is about 12.7 mm, under the smallest 25 mm. That limit is 0.025 * 39.37 = 0.98425 in,
    // which the message and the field both show with a comma.
    f.Inputs.EdAbsorptionThickness0 = "0,5";
    ASSERT_TRUE(f.Calc()) << Texts(f.Effects).back();
    EXPECT_EQ(Texts(f.Effects),
              std::vector<std::string>{"Absorber thickness (first Frame page): 0,5 in is less than "
                                       "the smallest 0,98425 in. It has been set to 0,98425 in."});
    EXPECT_EQ(f.Inputs.EdAbsorptionThickness0.toStdString(), "0,98425");
}
