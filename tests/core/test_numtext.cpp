/*
 * Defines how numbers become text and are read back, with either a point or a comma as decimal
 * separator. The fixed, general and exponent forms round to a requested precision, while the
 * shortest and exact forms must read back as the identical double. Parsing is strict about
 * everything but surrounding blanks and trailing line ends. The parameterised tests run once per
 * separator, and their tables are written with a point and translated by the fixture.
 */
#include "numeric.h"
#include "numtext.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace sorvo;

class NumText : public ::testing::TestWithParam<char> {
protected:
    // Replaces each point in an expected text by the separator under test, so one table serves
    // both runs.
    std::string S(std::string t) const {
        for (char& c : t)
            if (c == '.') c = GetParam();
        return t;
    }
};

TEST_P(NumText, FixedRoundsHalvesAwayFromZero) {
    const char sep = GetParam();
    // p is the number of significant digits and d the number of decimals, applied in that order:
    // 1234.5678 at 4 digits is 1235, then padded to 1235.00. The first step also settles 1.005,
    // whose double lies just below it: 15 digits restore 1.005, which then rounds to 1.01. A
    // negative value that rounds to zero loses its sign.
    struct Case {
        double v;
        int p, d;
        const char* out;
    } cases[] = {
        {1.625, 15, 2, "1.63"},  {-1.625, 15, 2, "-1.63"}, {1.005, 15, 2, "1.01"},
        {12.5, 15, 0, "13"},     {0.0, 15, 1, "0.0"},      {-0.04, 15, 1, "0.0"},
        {2.25, 15, 1, "2.3"},    {47.0, 15, 1, "47.0"},    {1234.5678, 4, 2, "1235.00"},
        {0.05, 15, 1, "0.1"},    {99.96, 15, 1, "100.0"},  {0.1016, 7, 2, "0.10"},
        {39.999, 7, 2, "40.00"}, {3, 15, 3, "3.000"},      {0.000004, 15, 2, "0.00"},
    };
    for (const auto& c : cases) EXPECT_EQ(FormatFixed(c.v, c.p, c.d, sep), S(c.out)) << c.v;
}

TEST_P(NumText, GeneralForm) {
    const char sep = GetParam();
    // Trailing zeros are dropped. The exponent form takes over when the whole part needs more than
    // p digits, as 123456 at 3 does, or below 0.00001, which itself is still written out.
    struct Case {
        double v;
        int p;
        const char* out;
    } cases[] = {
        {12.5, 2, "13"},       {0.1, 15, "0.1"},
        {100.0, 15, "100"},    {1.5e20, 15, "1.5E20"},
        {1e-6, 15, "1E-6"},    {0.00001, 15, "0.00001"},
        {123456, 3, "1.23E5"}, {-2.5, 15, "-2.5"},
        {0.0, 15, "0"},        {1.0 / 3.0, 15, "0.333333333333333"},
        {2700, 4, "2700"},
    };
    for (const auto& c : cases) EXPECT_EQ(FormatGeneral(c.v, c.p, sep), S(c.out)) << c.v;
}

TEST_P(NumText, ExponentForm) {
    const char sep = GetParam();
    // p counts significant digits and e is the least number of exponent digits, so 7E-12 keeps
    // both although e is 1. Rounding may carry into the exponent: 0.0999 at two digits becomes
    // 1.0E-1. Positive exponents carry a plus sign here, unlike in the general form.
    struct Case {
        double v;
        int p, e;
        const char* out;
    } cases[] = {
        {0.05, 2, 1, "5.0E-2"},   {0.0999, 2, 1, "1.0E-1"},   {0.0125, 2, 1, "1.3E-2"},
        {-0.05, 2, 1, "-5.0E-2"}, {1234.5, 3, 2, "1.23E+03"}, {0.0, 2, 1, "0.0E+0"},
        {7e-12, 1, 1, "7E-12"},
    };
    for (const auto& c : cases) EXPECT_EQ(FormatExponent(c.v, c.p, c.e, sep), S(c.out)) << c.v;
}

// A value shown, copied and read again is the value that was used: the fewest digits that
// read back exactly, never fewer decimals than asked, however small or long the value.
TEST_P(NumText, ShortestFormReadsBackAsTheValue) {
    const char sep = GetParam();
    // d is a minimum, not a limit: 10 is padded to 10.0, while 0.1 * 0.2 shows all the digits that
    // tell it from 0.02.
    struct Case {
        double v;
        int d;
        const char* out;
    } cases[] = {
        {0.02, 1, "0.02"},
        {0.04, 1, "0.04"},
        {10, 1, "10.0"},
        {9.5, 0, "9.5"},
        {10, 0, "10"},
        {0.0, 1, "0.0"},
        {1e-4, 1, "0.0001"},
        {1e6, 1, "1000000.0"},
        {-2.25, 1, "-2.25"},
        {3, 3, "3.000"},
        {0.00001, 1, "0.00001"},
        {1.5e-7, 1, "1.5E-7"},
        {1.5e20, 1, "1.5E20"},
        {0.1 * 0.2, 1, "0.020000000000000004"},
        {1.0 / 3.0, 1, "0.3333333333333333"},
    };
    for (const auto& c : cases) EXPECT_EQ(FormatShortest(c.v, c.d, sep), S(c.out)) << c.v;
    // Areas as the program makes them: typed, multiplied out, and rescaled to square feet and
    // back.
    const double feet = 1 / 0.3048;
    // The list ends with the smallest and the largest positive double, the extremes for exponent
    // length and digits.
    for (double v : {0.02, 0.015, 7.35, 2.4 * 3.1, 10 * feet * feet, 10 * feet * feet / feet / feet,
                     123456.789, 0.000123, 5e-324, 1.7976931348623157e308}) {
        const std::string text = FormatShortest(v, 1, sep);
        // Exact equality is intended; a tolerance would hide a lost last bit.
        EXPECT_EQ(TryParseFloat(text, sep), v) << text;
        EXPECT_LE(text.size(), 24u) << text;
    }
}

// A file's forms keep their text for a value they hold, and take the digits the value needs
// where they would not read back as it.
TEST_P(NumText, ExactFormsKeepTheirTextOrTheValue) {
    const char sep = GetParam();
    // 0.01 fits three decimals and keeps its padding as 0.010. 0.0001 would turn into 0.000, and
    // 123456 at five digits into 123460, so both take the digits they need instead.
    struct Fixed {
        double v;
        int p, d;
        const char* out;
    } fixed[] = {
        {0.01, 7, 3, "0.010"},
        {0.0001, 7, 3, "0.0001"},
        {0.00001, 7, 3, "0.00001"},
        {0.0005, 7, 3, "0.0005"},
        {2700, 8, 1, "2700.0"},
        {0.012345, 8, 5, "0.012345"},
        {1e11, 8, 1, "1E11"},
        {123456, 5, 1, "123456.0"},
        {1.0 / 3.0, 7, 3, "0.3333333333333333"},
        {2e-7, 8, 5, "2E-7"},
    };
    for (const auto& c : fixed) {
        EXPECT_EQ(FormatFixedExact(c.v, c.p, c.d, sep), S(c.out)) << c.v;
        EXPECT_EQ(TryParseFloat(FormatFixedExact(c.v, c.p, c.d, sep), sep), c.v) << c.v;
    }
    // At 15 digits 0.1 + 0.2 would be written 0.3, which is a different double, so 17 digits
    // appear.
    struct General {
        double v;
        const char* out;
    } general[] = {
        {0.1, "0.1"},   {2.1e11, "210000000000"},           {1e15, "1E15"},
        {1e-6, "1E-6"}, {0.1 + 0.2, "0.30000000000000004"}, {1.0 / 3.0, "0.3333333333333333"},
    };
    for (const auto& c : general) EXPECT_EQ(FormatGeneralExact(c.v, 15, sep), S(c.out)) << c.v;
}

TEST(NumTextRounding, RoundToDigitsDropsTheNoiseOfArithmetic) {
    EXPECT_EQ(RoundToDigits(2.4 * 3.1, 15), 7.44);
    EXPECT_EQ(RoundToDigits(20.5 + 3.25 + 13.4, 15), 37.15);
    EXPECT_EQ(RoundToDigits(0.1 * 0.2, 15), 0.02);
    EXPECT_EQ(RoundToDigits(1.25, 2), 1.3); // halves away from zero, as the texts
    EXPECT_EQ(RoundToDigits(-1.25, 2), -1.3);
    // A very small value must survive the rounding, which a careless power-of-ten scaling could
    // overflow. Zero and infinity below pass through unchanged.
    EXPECT_EQ(RoundToDigits(1.5e-300, 15), 1.5e-300);
    EXPECT_EQ(RoundToDigits(0, 15), 0);
    EXPECT_TRUE(std::isinf(RoundToDigits(HUGE_VAL, 15)));
    // Shown with the fewest digits that keep it, without the noise.
    EXPECT_EQ(FormatShortest15(2.4 * 3.1, 1, ','), "7,44");
    EXPECT_EQ(FormatShortest15(0.45, 1, '.'), "0.45");
    EXPECT_EQ(FormatShortest15(10, 1, '.'), "10.0");
}

TEST_P(NumText, StrictParse) {
    const char sep = GetParam();
    const std::pair<std::string, double> good[] = {
        {"12.5", 12.5}, {"  12.5  ", 12.5}, {"-3", -3},     {"+4.", 4},
        {".5", 0.5},    {"1.5E3", 1500},    {"2e-2", 0.02},
    };
    for (const auto& [t, v] : good) EXPECT_DOUBLE_EQ(ParseFloat(S(t), sep), v) << t;
    // The words inf and nan are listed because the standard C conversion functions accept them,
    // and strict parsing must not.
    const char* bad[] = {"", " ", "abc", "1.2.3", "12 5", "1e", "--1", "1,000.5x", "inf", "nan"};
    for (const char* t : bad) EXPECT_THROW(ParseFloat(S(t), sep), ConvertError) << t;
    try {
        ParseFloat("x1", sep);
        FAIL();
    } catch (const ConvertError& e) {
        EXPECT_STREQ(e.what(), "'x1' is not a valid floating point value");
    }
}

// One cell pasted from a spreadsheet brings its line end ("30\r\n", "30\n"), which is no part
// of the number; a line end before it or between two numbers is.
TEST_P(NumText, ALineEndAfterTheNumberIsNotPartOfIt) {
    const char sep = GetParam();
    const std::pair<std::string, double> good[] = {
        {"30\r\n", 30}, {"30\n", 30}, {"30\r", 30}, {"12.5 \r\n", 12.5}, {" -2e-2\r\n\r\n", -0.02},
    };
    for (const auto& [t, v] : good) {
        EXPECT_EQ(TryParseFloat(S(t), sep), v) << t;
        EXPECT_EQ(ParseFloat(S(t), sep), v) << t;
    }
    // Removing line ends wherever they stand would turn "3\n0" into 30 and "30\r\n.5" into 30.5,
    // silently joining two cells.
    for (const char* t : {"\r\n30", "30\r\n40", "30\r\n.5", "\r\n", "3\n0"})
        EXPECT_THROW(ParseFloat(S(t), sep), ConvertError) << t;
}

// Without this line the TEST_P cases above have no parameters and do not run.
INSTANTIATE_TEST_SUITE_P(BothSeparators, NumText, ::testing::Values('.', ','));

TEST(NumTextMixed, OtherSeparatorIsRejectedUnlessAnySep) {
    EXPECT_THROW(ParseFloat("1.5", ','), ConvertError);
    EXPECT_THROW(ParseFloat("1,5", '.'), ConvertError);
    EXPECT_DOUBLE_EQ(ParseFloatAnySep("1,5"), 1.5);
    EXPECT_DOUBLE_EQ(ParseFloatAnySep("1.5"), 1.5);
    EXPECT_EQ(PadLeft("12", 5), "   12");
    // Padding only adds: a text longer than the width comes back whole.
    EXPECT_EQ(PadLeft("123456", 5), "123456");
    EXPECT_EQ(FormatInt(-42), "-42");
}
