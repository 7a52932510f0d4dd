/*
 * Checks how typed lengths are read, how a leading number is taken off a material name, and what
 * switching between millimetres and inches changes. The length cases run once with a point and
 * once with a comma as decimal separator, so a case written with a point is rewritten first. The
 * unit settings are plain returned values: the inch settings from the first call are handed to the
 * later calls as their starting point.
 */
#include "numeric.h"
#include "units.h"

#include <gtest/gtest.h>

using namespace sorvo;

class LengthText : public ::testing::TestWithParam<char> {};

TEST_P(LengthText, ParsesDecimalsAndFractions) {
    const char sep = GetParam();
    // Takes its text by value, so the table keeps the point: "12.5" is parsed as "12,5" in the
    // comma run, while "3/4" passes unchanged.
    auto S = [sep](std::string t) {
        for (char& c : t)
            if (c == '.') c = sep;
        return t;
    };
    const std::pair<std::string, double> cases[] = {
        {"12.5", 12.5},
        {"3/4", 0.75},
        {"1 1/2", 1.5},
        {"   1 1/2", 1.5},
        {"12 ", 12},
        {"3/4 ", 0.75},
        {"-1 1/2", -1.5},
        {"-3/4", -0.75},
        {"2  1/4", 2.25},
        {" 0.5 ", 0.5},
        // One spreadsheet cell pasted: its line end is not part of the length.
        {"92\r\n", 92},
        {"1 1/2\r\n", 1.5},
        {"3/4\n", 0.75}};
    for (const auto& [t, v] : cases) EXPECT_DOUBLE_EQ(ParseLengthText(S(t), sep), v) << t;
    // These go in without S because none holds a decimal point. They must fail under either
    // separator.
    for (const char* bad : {"12 5", "1/", "abc", "", "1 x/2", "3/4 5"})
        EXPECT_THROW(ParseLengthText(bad, sep), ConvertError) << bad;
    // A zero denominator is well-formed text, so the expected error is CalcError and not the
    // ConvertError of malformed text.
    EXPECT_THROW(ParseLengthText("3/0", sep), CalcError);
}

INSTANTIATE_TEST_SUITE_P(BothSeparators, LengthText, ::testing::Values('.', ','));

TEST(Units, TrimLeadingNumber) {
    EXPECT_EQ(TrimLeadingNumber("13mm Board"), "mm Board");
    // An inch mark after the number goes with it, but unit letters such as "mm" stay.
    EXPECT_EQ(TrimLeadingNumber("12.5 \" Sheet"), "Sheet");
    EXPECT_EQ(TrimLeadingNumber("Board"), "Board");
    EXPECT_EQ(TrimLeadingNumber("1234"), "");
    // A fraction counts as a number, and the two-byte UTF-8 letter must come through whole.
    EXPECT_EQ(TrimLeadingNumber("1/2 in \xC3\xA9"), "in \xC3\xA9");
}

TEST(Units, SwitchingSystems) {
    const TUnitSystem in = SetUnitSystem(1);
    EXPECT_EQ(in.LengthFactor, 39.37);
    EXPECT_EQ(in.DisplayDecimals, 2);
    EXPECT_EQ(in.FlowResistivityLabel, "Rayl/m");
    EXPECT_EQ(in.ThicknessUnitText, " in ");
    EXPECT_DOUBLE_EQ(in.SpeedFactor, 39.37 / 12);
    // The inch defaults are round in inches: 0.1016 m is 4 in and 0.4572 m is 18 in.
    EXPECT_EQ(UnitDefaults(Units::inches).CavityDepth, 0.1016);
    EXPECT_EQ(UnitDefaults(Units::inches).ValidStudSpacing, 0.4572);
    const TUnitSystem mm = SetUnitSystem(0, in);
    EXPECT_EQ(mm.LengthFactor, 1000);
    EXPECT_EQ(mm.DisplayDecimals, 1);
    EXPECT_EQ(mm.FlowResistivityLabel, " Rayl/m");
    EXPECT_EQ(UnitDefaults(Units::mm).CavityDepth, 0.1);
    EXPECT_EQ(UnitDefaults(Units::mm).GlazingGap2, 0.012);
    // An unknown value changes nothing but the decibel label.
    const TUnitSystem same = SetUnitSystem(7, in);
    EXPECT_EQ(same.LengthFactor, 39.37);
    EXPECT_EQ(VersionNumber, 7013);
}
