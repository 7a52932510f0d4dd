// The main result as an element's R, the facade shape choice and the settings choice.
#include "outdoorcommands.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace sorvo;

namespace {

// Checks the commands that change a calculator from outside its input fields: taking a main result
// as R, storing a facade shape choice and applying the settings choice. The first two act on the
// element that CurrentElement points to, and Bandwidth decides which of the result's two tables is
// read. A refused main result comes back as a text with the reason, while an empty optional means
// it was taken. The refusal tests therefore copy the model first and expect it to be equal
// afterwards.
TMainResult Wall() {
    TMainResult main;
    main.HasResult = true;
    main.ConstructionKind = 1;
    // The values carry their slot number, and the two tables start from different bases, so a test
    // can tell both the table and the slot a number came from: 104 is spectrum slot 4, 202 is
    // octave slot 2.
    for (int k = 0; k < kBandCount; ++k) main.ResultSpectrum[static_cast<size_t>(k)] = 100 + k;
    for (int k = 0; k < kOctaveCount; ++k) main.ResultOctaves[static_cast<size_t>(k)] = 200 + k;
    return main;
}

} // namespace

TEST(OutdoorCommands, TheMainResultBecomesTheCurrentElementsR) {
    TOutdoorIndoorCalculator oct;
    oct.CurrentElement = 2;
    ASSERT_FALSE(TakeMainResultAsR(oct, Wall(), '.'));
    const spectrum& r = oct.Model.Facade[2].R;
    // Octaves fill slots 2 to 8, 63 Hz to 4000 Hz. The neighbours 1 and 9 stay 0 although the
    // result holds 201 and 209 there.
    EXPECT_EQ(r[1], 0);
    EXPECT_EQ(r[2], 202) << "octaves from the octave result";
    EXPECT_EQ(r[8], 208);
    EXPECT_EQ(r[9], 0);

    TOutdoorIndoorCalculator third;
    // Bandwidth 1 switches the source to the spectrum, and the slots taken become 4 to 24, 50 Hz
    // to 5000 Hz.
    third.Model.Bandwidth = 1;
    ASSERT_FALSE(TakeMainResultAsR(third, Wall(), '.'));
    EXPECT_EQ(third.Model.Facade[0].R[3], 0);
    EXPECT_EQ(third.Model.Facade[0].R[4], 104);
    EXPECT_EQ(third.Model.Facade[0].R[24], 124);
    EXPECT_EQ(third.Model.Facade[0].R[25], 0);

    // Kinds other than the 1 that Wall() sets are accepted too; this loop checks the absence of a
    // refusal, not the values.
    for (int kind : {0, 2, 4, 5, 6}) {
        TMainResult main = Wall();
        main.ConstructionKind = kind;
        TOutdoorIndoorCalculator c;
        EXPECT_FALSE(TakeMainResultAsR(c, main, '.')) << kind;
    }
}

TEST(OutdoorCommands, FloorsRoofsAndNoResultAreRefusedWithTheReason) {
    const struct {
        int Kind;
        bool HasResult;
        const char* Reason;
    } cases[] = {{7, true, "impact sound level of a floor"},
                 {9, true, "impact sound level of a floor"},
                 {10, true, "rain noise level of a roof"},
                 {12, true, "rain noise level of a roof"},
                 {1, false, "no result"}};
    for (const auto& t : cases) {
        TMainResult main = Wall();
        main.ConstructionKind = t.Kind;
        main.HasResult = t.HasResult;
        TOutdoorIndoorCalculator c;
        // Taken before the call, so that a refusal which had already written some bands would show
        // up in the comparison.
        const TOutdoorIndoorCalc before = c.Model;
        const std::optional<QString> reason = TakeMainResultAsR(c, main, '.');
        ASSERT_TRUE(reason) << t.Kind;
        EXPECT_TRUE(reason->contains(QString::fromUtf8(t.Reason))) << reason->toStdString();
        EXPECT_EQ(c.Model, before);
    }
}

// The main result is taken to the decimal the file keeps, so that the calculation saved and
// opened again calculates as the window did; a band the file could not take back (a gain, or
// beyond the range of a loss) takes nothing and says which.
TEST(OutdoorCommands, TheMainResultIsTakenAsTheFileKeepsItOrNotAtAll) {
    TMainResult main = Wall();
    // The rounding comes before the check for a gain: -0.04 becomes 0 and is taken, whereas -0.3
    // in the table below stays negative and is refused.
    main.ResultOctaves[2] = 31.44;
    main.ResultOctaves[3] = 31.45;
    main.ResultOctaves[4] = -0.04; // a loss of 0 as the file keeps it
    TOutdoorIndoorCalculator c;
    ASSERT_FALSE(TakeMainResultAsR(c, main, '.'));
    EXPECT_EQ(c.Model.Facade[0].R[2], 31.4);
    EXPECT_EQ(c.Model.Facade[0].R[3], 31.5);
    EXPECT_EQ(c.Model.Facade[0].R[4], 0);

    const struct {
        int Bandwidth;
        int Slot;
        double Value;
        const char* Reason;
    } cases[] = {
        {0, 3, 1768.4,
         "The main result is not taken: at 125 Hz its sound reduction index of 1768,4 dB is "
         "outside 0 to 300 dB."},
        {0, 8, -0.3, "at 4000 Hz its sound reduction index of -0,3 dB"},
        {1, 4, 300.06, "at 50 Hz its sound reduction index of 300,06 dB"},
        {1, 24, NAN, "at 5000 Hz"},
    };
    for (const auto& t : cases) {
        TMainResult bad = Wall();
        // A plain loss of 40 dB in all slots of both tables leaves the one spoiled slot as the
        // sole cause of the refusal.
        bad.ResultOctaves.fill(40);
        bad.ResultSpectrum.fill(40);
        (t.Bandwidth == 1 ? bad.ResultSpectrum[static_cast<size_t>(t.Slot)]
                          : bad.ResultOctaves[static_cast<size_t>(t.Slot)]) = t.Value;
        TOutdoorIndoorCalculator calc;
        calc.Model.Bandwidth = t.Bandwidth;
        const TOutdoorIndoorCalc before = calc.Model;
        // The separator passed here shapes the numbers in the reason, hence 1768,4 and not 1768.4
        // in the expected texts.
        const std::optional<QString> reason = TakeMainResultAsR(calc, bad, ',');
        ASSERT_TRUE(reason) << t.Reason;
        EXPECT_TRUE(reason->contains(QString::fromUtf8(t.Reason))) << reason->toStdString();
        EXPECT_EQ(calc.Model, before) << t.Reason;
    }
}

TEST(OutdoorCommands, TheFacadeShapeChoiceGoesToTheCurrentElement) {
    TOutdoorIndoorCalculator c;
    c.CurrentElement = 4;
    const TFacadeShapeChoice choice{10, 1, 2, 7};
    ApplyFacadeShapeChoice(c, choice);
    EXPECT_EQ(c.Model.Facade[4].DesignType, 10);
    EXPECT_EQ(c.Model.Facade[4].LineOfSightHeight, 1);
    EXPECT_EQ(c.Model.Facade[4].AbsorptionType, 2);
    EXPECT_EQ(c.Model.Facade[0].DesignType, 1);
    // The cell shows the level difference with its sign turned: 7 gives -7 and -1 gives 1. Zero
    // must come out as 0, without a minus sign.
    EXPECT_EQ(FacadeShapeCellText(choice), "-7");
    EXPECT_EQ(FacadeShapeCellText({2, 0, 0, -1}), "1");
    EXPECT_EQ(FacadeShapeCellText({1, 0, 0, 0}), "0");
}

TEST(OutdoorCommands, ABandwidthChangeClearsTheCalculationOnlyWhenConfirmed) {
    TOutdoorIndoorCalculator c;
    c.Model.Facade[1].Area = 4;
    c.Model.Standard = 1;
    c.CurrentElement = 1;
    const TOutdoorSettingsChoice third{1, std::nullopt, 6};
    ASSERT_TRUE(ChangesBandwidth(c, third));
    // Without the confirmation the new bandwidth is not applied, and the areas stay as they were.
    ApplyOutdoorSettings(c, third, false);
    EXPECT_EQ(c.Model.Bandwidth, 0);
    EXPECT_EQ(c.Model.Facade[1].Area, 4);
    EXPECT_EQ(c.Model.Standard, 1) << "no standard picked: the file's stays";

    ApplyOutdoorSettings(c, third, true);
    EXPECT_EQ(c.Model.Bandwidth, 1);
    EXPECT_EQ(c.Model.Facade[1].Area, 0);
    // Clearing brings back the defaults, not zeros throughout: the first element has 10 m² again,
    // and the selection returns to it.
    EXPECT_EQ(c.Model.Facade[0].Area, 10);
    EXPECT_EQ(c.CurrentElement, 0);
    EXPECT_EQ(c.Model.Standard, 0);

    c.Model.Standard = 1;
    // The bandwidth is already 1, so nothing needs confirming and the picked standard is applied
    // even with false.
    ApplyOutdoorSettings(c, {1, 0, 4}, false);
    EXPECT_EQ(c.Model.Standard, 0) << "the standard the user picked";
    EXPECT_FALSE(ChangesBandwidth(c, {1, 0, 4}));
}
