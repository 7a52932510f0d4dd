// The unit switch and the evaluation standard without a window.
#include "appstatefixture.h"
#include "numformat.h"
#include "uitexts_calculation.h"
#include "uitexts_shared.h"
#include "unitsandstandard.h"

#include <cmath>

using namespace sorvo;
using namespace sorvo::testing;

namespace {

// The length fields a user types, by name.
const char* const kLengthFields[] = {
    "EdThickness1",           "EdThickness2",       "EdThickness3",      "EdThickness4",
    "EdThickness7",           "EdThickness8",       "EdThickness9",      "EdFrame1Airgap",
    "EdFrame2Airgap",         "EdCavity2Airgap",    "EdCavity3Airgap",   "EdAbsorptionThickness0",
    "EdAbsorptionThickness1", "EdStudToStud",       "EdStudToStud2",     "EdFloorJoistDepth",
    "EdFloorJoistDepth2",     "apertureradiusedit", "aperturedepthedit", "LeLeakDepth",
    "LeLeakHeight",           "LeLeakLength",
};

// The number in a field in the unit it is showing, millimetres or inches. The name must be one
// that FieldByName knows, because the result is dereferenced. LengthRead also has to take a
// fraction, such as the 3/4 that Build types.
double Read(const TMainInputs& in, const char* name) {
    return LengthRead(*FieldByName(in, QString::fromLatin1(name)), '.');
}

struct TUnitCase {
    const char* name;
    int tab;
    int page;
    // Decides only whether the calculation counts the leak; Build fills the slit's fields either
    // way.
    bool leaks;
};

// A construction with typed values of every kind of length.
void Build(TCoreFixture& f, const TUnitCase& c) {
    // Fills the inputs directly, without the click handlers, so a calculation has to follow before
    // the records hold these values.
    TMainInputs& in = f.Inputs;
    in.TsPartitionType = c.tab;
    in.PcConstruction = c.page;
    in.Panel2InnerLayer = 1;
    in.Panel3InnerLayer = 1;
    // Four digits on purpose: the field shows three after a unit change, so this text tells the
    // rounded display from the exact length behind it.
    in.EdThickness[0] = QStringLiteral("12.75");
    in.EdThickness[2] = QStringLiteral("3/4");
    in.EdFrame1Airgap = QStringLiteral("92");
    in.EdStudToStud = QStringLiteral("406.4");
    in.EdFrame2Airgap = QStringLiteral("25");
    in.EdCavity2Airgap = QStringLiteral("12.5");
    in.LeLeakHeight = QStringLiteral("0.1");
    in.LeLeakLength = QStringLiteral("4700");
    in.apertureradiusedit = QStringLiteral("2.5");
    in.RainRateEdit = QStringLiteral("47.5");
    f.S().Project.PartitionHasLeaks = c.leaks;
    // The page and the record's leak type are both set to the slit by hand, as
    // LeakpagecontrolChange is not called here.
    in.Leakpagecontrol = 1;
    f.S().Project.LeakInputs.LeakType = 1;
}

} // namespace

// The switch has to lose nothing although the fields show rounded texts. Each construction is
// calculated in millimetres, in inches and in millimetres again, and compared with the first run.
TEST(UnitSwitch, BackAndForthKeepsEveryValueAndTheResults) {
    const TUnitCase cases[] = {{"wall with a slit", PtWall, PageFrame1, true},
                               {"triple ceiling", PtCeiling, PageFrame2, false},
                               {"floor", PtFloor, PagePanel2, false},
                               {"roof", PtRoof, PagePanel2, false},
                               {"glazing", PtGlazing, PageGlazing, false}};
    for (const TUnitCase& c : cases) {
        TCoreFixture f;
        Build(f, c);
        ASSERT_TRUE(f.Calc()) << c.name << ": " << f.Effects.MessageTexts().back().toStdString();
        // These are copies, because the switch rewrites the inputs and the next calculation the
        // project and results.
        const TMainInputs metric = f.Inputs;
        const TProjectData project = f.S().Project;
        const spectrum result = f.S().Results.ResultSpectrum;
        const int rating = f.S().Results.Rating.RatingValue;

        TCalcEffects fx;
        ChangeUnits(f.S().Settings, f.S().Texts, f.Inputs, 1, fx);
        EXPECT_EQ(f.S().Settings.UnitsOfMeasurement, 1);
        EXPECT_EQ(f.S().Settings.Units.LengthFactor, 39.37);
        for (const char* name : kLengthFields) {
            // Despite the names, both sides are in metres. 12.75 mm is 0.01275 m and about 0.50197
            // in; a text of 0.502 read back would give 0.012751 m, far outside the tolerance. So
            // the length kept beside the text is asked first, and the text is read only where none
            // is kept.
            const double mm = Read(metric, name) / 1000.0;
            // A field shows its length rounded and stands for the length itself.
            const double in = RecordValueOf(f.Inputs, QString::fromLatin1(name))
                                  .value_or(Read(f.Inputs, name) / 39.37);
            EXPECT_NEAR(in, mm, 1e-12 * std::max(1.0, mm)) << c.name << " " << name;
        }
        // The length kept for the rain rate stays in the metric unit, 47.5, while the field shows
        // inches per hour. The 0 makes a missing one fail.
        EXPECT_NEAR(RecordValueOf(f.Inputs, QStringLiteral("RainRateEdit")).value_or(0), 47.5, 1e-9)
            << c.name;
        // The inches calculate the same construction.
        ASSERT_TRUE(f.Calc()) << c.name << ": " << f.Effects.MessageTexts().back().toStdString();
        EXPECT_EQ(f.S().Results.Rating.RatingValue, rating) << c.name;
        // The inch run may differ in the last digits from the conversion, so the bands are
        // compared with a small tolerance here and exactly after the switch back.
        for (size_t b = 4; b <= 24; ++b)
            EXPECT_NEAR(f.S().Results.ResultSpectrum[b], result[b], 1e-9) << c.name << " " << b;
        EXPECT_NEAR(f.S().Project.LayerRecords[0].thickness, 0.01275, 1e-15) << c.name;

        ChangeUnits(f.S().Settings, f.S().Texts, f.Inputs, 0, fx);
        // Back in millimetres every field stands for the value it held; a thickness shows
        // three significant digits.
        for (const char* name : kLengthFields)
            EXPECT_NEAR(RecordValueOf(f.Inputs, QString::fromLatin1(name))
                            .value_or(Read(f.Inputs, name) / 1000.0),
                        Read(metric, name) / 1000.0, 1e-15)
                << c.name << " " << name;
        // The text is not the typed 12.75 any more, but the field still stands for it, as the loop
        // above has checked. The other texts come back as typed.
        EXPECT_EQ(f.Inputs.EdThickness[0].toStdString(), "12.8");
        EXPECT_EQ(f.Inputs.EdStudToStud.toStdString(), "406.4");
        EXPECT_EQ(f.Inputs.LeLeakLength.toStdString(), "4700");
        EXPECT_EQ(f.Inputs.RainRateEdit.toStdString(), "47.5");
        ASSERT_TRUE(f.Calc()) << c.name;
        for (size_t b = 4; b <= 24; ++b)
            EXPECT_EQ(f.S().Results.ResultSpectrum[b], result[b]) << c.name << " " << b;
        // Whole records are compared, exactly: converting there and back must leave no rounding
        // error in the project.
        EXPECT_EQ(f.S().Project.LayerRecords, project.LayerRecords) << c.name;
        EXPECT_EQ(f.S().Project.CavityRecords, project.CavityRecords) << c.name;
        EXPECT_EQ(f.S().Project.LeakInputs, project.LeakInputs) << c.name;
        EXPECT_EQ(f.S().Project.RainParameters, project.RainParameters) << c.name;
    }
}

TEST(UnitSwitch, LabelsFollowTheUnitAndTheRecordsAreNotTouched) {
    TCoreFixture f;
    ASSERT_TRUE(f.Calc());
    const TProjectData before = f.S().Project;
    TCalcEffects fx;
    ChangeUnits(f.S().Settings, f.S().Texts, f.Inputs, 1, fx);
    // Checked before any calculation: the switch changes settings, texts and inputs, but the
    // project stays in its own units.
    EXPECT_EQ(f.S().Project, before);
    const TPresentation& P = fx.Presentation;
    using enum TControl;
    for (const TControl label : {LBThicknessUnitsP1, LbThicknessUnitsW, Label5, Label27,
                                 Apertureradiusunitlabel, Slitlengthunitlabel, Label45})
        EXPECT_EQ(P.Caption(label).toStdString(), "(in)") << ControlName(label).toStdString();
    EXPECT_EQ(P.Caption(TControl::Rainratelabel).toStdString(), "in/hr");
    EXPECT_EQ(P.Caption(TControl::LbAbsorberThickness), f.S().Texts.Shared->TxtThickness + " in ");
    // Every field that changed is among the rewrites the window shows.
    bool thickness = false;
    // If the field was rewritten more than once, the last rewrite decides, and it has to match the
    // text now in the inputs.
    for (const TFieldRewrite& r : fx.FieldRewrites)
        if (r.Control == TControl::EdThickness1) thickness = r.Text == f.Inputs.EdThickness[0];
    EXPECT_TRUE(thickness);
}

// Three fields that plain rounding or conversion would spoil: two lengths too small for the usual
// decimals and a text that is no number, which has to survive the switch unchanged.
TEST(UnitSwitch, ATinyLengthNeverShowsAsZeroAndATextThatIsNotANumberStays) {
    TCoreFixture f;
    f.Inputs.LeLeakHeight = QStringLiteral("0.1");          // 0.1 mm: 0.003937 in
    f.Inputs.apertureradiusedit = QStringLiteral("0.0001"); // 1e-7 m
    f.Inputs.EdThickness[1] = QStringLiteral("abc");
    TCalcEffects fx;
    ChangeUnits(f.S().Settings, f.S().Texts, f.Inputs, 1, fx);
    EXPECT_EQ(f.Inputs.LeLeakHeight.toStdString(), "0.003937");
    double radius = 0;
    ASSERT_TRUE(TryPlainRead(f.Inputs.apertureradiusedit, '.', radius))
        << f.Inputs.apertureradiusedit.toStdString();
    // 1e-7 m is 3.937e-6 in. The tolerance is a millionth of a millionth of the value, so the text
    // has to carry all its digits and not a shortened form.
    EXPECT_NEAR(radius / 39.37, 1e-7, 1e-19);
    EXPECT_EQ(f.Inputs.EdThickness[1].toStdString(), "abc");
    // An unknown unit system changes nothing.
    const TMainInputs before = f.Inputs;
    // Only 0 and 1 are used as unit systems in these tests; 2 is refused, and both the setting and
    // the texts stay in inches.
    ChangeUnits(f.S().Settings, f.S().Texts, f.Inputs, 2, fx);
    EXPECT_EQ(f.S().Settings.UnitsOfMeasurement, 1);
    EXPECT_EQ(f.Inputs.LeLeakHeight, before.LeLeakHeight);
}

TEST(UnitSwitch, StoredLengthsShowWithoutRoundingInTheirFieldsFormats) {
    struct Case {
        double value;
        int precision;
        const char* text;
    };
    const Case cases[] = {
        {12.5, 3, "12.5"},         {12.75, 3, "12.75"}, {600, 4, "600"}, {406.4, 3, "406.4"},
        {0.492125, 3, "0.492125"}, {1e-7, 3, "1E-7"},   {-50, 4, "-50"}, {0, 3, "0"},
    };
    // The precision is what the field normally shows, not a limit: 12.75 with three digits would
    // become 12.8, and the faithful text adds the digit it needs. 0.492125 is 12.5 mm in inches.
    for (const Case& c : cases)
        EXPECT_EQ(FaithfulGeneralText(c.value, c.precision, '.').toStdString(), c.text) << c.value;
    // The fixed form pads to its decimals, 50 to 50,00, and goes beyond them if the value needs
    // it, 12.5 with none asked.
    EXPECT_EQ(FaithfulFixedText(100, 0, '.', 5).toStdString(), "100");
    EXPECT_EQ(FaithfulFixedText(12.5, 0, '.', 5).toStdString(), "12.5");
    EXPECT_EQ(FaithfulFixedText(50, 2, ',', 5).toStdString(), "50,00");
    // This form does round, 9.84 to 10, but a length above zero must not turn into zero, so
    // 0.003937 gets three significant digits.
    EXPECT_EQ(LengthFixedText(0.003937, 2, '.', 5).toStdString(), "0.00394");
    EXPECT_EQ(LengthFixedText(0, 2, '.', 5).toStdString(), "0.00");
    EXPECT_EQ(LengthFixedText(9.84, 0, '.', 5).toStdString(), "10");
}

// --- Evaluation standard ------------------------------------------------------------------

TEST(EvaluationStandard, TheStandardDecidesTheRatingByPartitionType) {
    struct Case {
        std::uint8_t type;
        bool astm;
        int kind;
        const char* name;
        const char* series;
    };
    const Case cases[] = {
        {PtWall, true, RatingSTC, "STC", "     STC"},
        {PtWall, false, RatingRw, "Rw", "     Rw"},
        {PtCeiling, true, RatingSTC, "STC", "     STC"},
        {PtGlazing, false, RatingRw, "Rw", "     Rw"},
        {PtFloor, true, RatingIIC, "IIC", "     IIC"},
        {PtFloor, false, RatingLnw, "Ln", "     Ln"},
    };
    for (const Case& c : cases) {
        TCoreFixture f;
        // The page's partition type and the standard are set directly. The rating's name, the
        // series title and the axis title have to follow from them without a calculation.
        f.S().Page.PartitionType = c.type;
        f.S().Settings.Criteria = c.astm;
        ChangeEvaluationCriteria(f.S().Session, f.S().Page, f.S().Results);
        const TAppState& s = f.S();
        EXPECT_EQ(s.Results.Rating.RatingKind, c.kind) << int(c.type) << c.astm;
        EXPECT_EQ(s.Results.Rating.RatingName.toStdString(), c.name);
        EXPECT_EQ(s.Results.Chart.SeriesTitles[1].toStdString(), c.series);
        // The wording of the loss text depends on the standard, and the start language has both
        // forms; it is looked at for walls only.
        if (c.type == PtWall) {
            EXPECT_EQ(s.Texts.Calculation->TxtTransmissionLossDB.toStdString(),
                      c.astm ? "Transmission Loss (dB)" : "Sound Reduction Index(dB)");
        }
        // The ASTM standard fixes the English axis title, except on floors, where the language's
        // own text is used under both standards.
        const QString bottom = c.type != PtFloor && c.astm ? QStringLiteral("Frequency (Hz)")
                                                           : s.Texts.Shared->TxtFrequencyHz;
        EXPECT_EQ(s.Results.Chart.BottomAxisTitle, bottom);
    }
}

// In a language other than the first the loss text is left as translated, whatever the standard.
// The axis title still turns English under ASTM and returns to the translation afterwards.
TEST(EvaluationStandard, AnotherLanguageKeepsItsTransmissionLossText) {
    TCoreFixture f;
    f.S().Settings.LanguageIndex = 1;
    f.S().Texts.Calculation->TxtTransmissionLossDB = QStringLiteral("Isolement (dB)");
    f.S().Texts.Shared->TxtFrequencyHz = QStringLiteral("Fréquence (Hz)");
    f.S().Settings.Criteria = true;
    ChangeEvaluationCriteria(f.S().Session, f.S().Page, f.S().Results);
    EXPECT_EQ(f.S().Texts.Calculation->TxtTransmissionLossDB.toStdString(), "Isolement (dB)");
    EXPECT_EQ(f.S().Results.Chart.BottomAxisTitle.toStdString(), "Frequency (Hz)");
    f.S().Settings.Criteria = false;
    ChangeEvaluationCriteria(f.S().Session, f.S().Page, f.S().Results);
    EXPECT_EQ(f.S().Results.Chart.BottomAxisTitle.toStdString(), "Fréquence (Hz)");
}

TEST(EvaluationStandard, OnARoofTheRainRatingStepsRound) {
    TCoreFixture f;
    f.Inputs.TsPartitionType = PtRoof;
    ASSERT_TRUE(f.Calc());
    // The stepping below applies to roofs, so the test stops here if the calculation did not take
    // the tab.
    ASSERT_EQ(f.S().Calc.PartitionType, PtRoof);
    std::vector<std::string> names;
    // The start value is the A level, so four steps go once round the rain ratings and end where
    // they began.
    for (int i = 0; i < 4; ++i) {
        ChangeEvaluationCriteria(f.S().Session, f.S().Page, f.S().Results);
        ASSERT_TRUE(f.Calc());
        names.push_back(f.S().Results.Rating.RatingName.toStdString());
    }
    EXPECT_EQ(names, (std::vector<std::string>{"NC", "PNC", "NR", "A"}));
    EXPECT_EQ(f.S().Settings.NoiseCriteria, RatingALevel);
    // The standard's radio group steps it too, and sets the standard.
    RgEvaluationStandardClick(1, f.S().Session, f.S().Page, f.S().Results);
    EXPECT_TRUE(f.S().Settings.Criteria);
    EXPECT_EQ(f.S().Settings.NoiseCriteria, RatingNC);
    // A value outside the rain ratings stays.
    f.S().Settings.NoiseCriteria = 9;
    ChangeEvaluationCriteria(f.S().Session, f.S().Page, f.S().Results);
    EXPECT_EQ(f.S().Settings.NoiseCriteria, 9);
}

TEST(EvaluationStandard, TheRadioGroupSetsTheStandardAndTheCalculationRatesWithIt) {
    TCoreFixture f;
    ASSERT_TRUE(f.Calc());
    EXPECT_EQ(f.S().Results.Rating.RatingKind, RatingRw);
    // Item 1 is the ASTM standard with STC, item 0 the other one with Rw, and -1 means that no
    // item is chosen.
    RgEvaluationStandardClick(1, f.S().Session, f.S().Page, f.S().Results);
    ASSERT_TRUE(f.Calc());
    EXPECT_EQ(f.S().Results.Rating.RatingKind, RatingSTC);
    RgEvaluationStandardClick(-1, f.S().Session, f.S().Page, f.S().Results);
    EXPECT_TRUE(f.S().Settings.Criteria) << "no item leaves the standard";
    RgEvaluationStandardClick(0, f.S().Session, f.S().Page, f.S().Results);
    ASSERT_TRUE(f.Calc());
    EXPECT_EQ(f.S().Results.Rating.RatingKind, RatingRw);
    // On the porous material page nothing changes.
    f.S().Page.PartitionType = PtFacingOnly;
    const TRatingState before = f.S().Results.Rating;
    // The standard now asks for STC while the rating is still Rw, so a change made on this page
    // would show in the kind of rating.
    f.S().Settings.Criteria = true;
    ChangeEvaluationCriteria(f.S().Session, f.S().Page, f.S().Results);
    EXPECT_EQ(f.S().Results.Rating.RatingKind, before.RatingKind);
}
