/*
 * Checks the rounding and the guarded arithmetic that turn undefined results into CalcError. Ties
 * go to the even neighbour, and the error texts are compared literally, so rewording them breaks
 * these tests.
 */
#include "numeric.h"

#include <gtest/gtest.h>
#include <limits>

using namespace sorvo;

TEST(Numeric, RoundHalfEven) {
    // The last case is a real tie: doubles near 1e15 are 0.125 apart, so the half is stored
    // exactly and goes to the even 10^15.
    const std::pair<double, long long> cases[] = {
        {2.5, 2}, {3.5, 4}, {-0.5, 0}, {-1.5, -2}, {-2.5, -2}, {0.49999999, 0},
        {0.5, 0}, {1.5, 2}, {2.4, 2},  {2.6, 3},   {-2.6, -3}, {1e15 + 0.5, 1000000000000000LL}};
    for (auto [x, r] : cases) EXPECT_EQ(RoundHalfEven(x), r) << x;
    EXPECT_THROW(RoundHalfEven(std::numeric_limits<double>::quiet_NaN()), CalcError);
    EXPECT_THROW(RoundHalfEven(std::numeric_limits<double>::infinity()), CalcError);
}

TEST(Numeric, CheckedOperationsFailWithPlainMessages) {
    EXPECT_DOUBLE_EQ(CheckedDiv(1, 4), 0.25);
    try {
        CheckedDiv(1, 0);
        FAIL();
    } catch (const CalcError& e) {
        EXPECT_STREQ(e.what(), "Division by zero");
    }
    try {
        CheckedLog10(0);
        FAIL();
    } catch (const CalcError& e) {
        EXPECT_STREQ(e.what(), "Invalid floating point operation");
    }
    EXPECT_THROW(CheckedLog10(-1), CalcError);
    EXPECT_THROW(CheckedLn(0), CalcError);
    // Even a tiny negative argument fails; it is not taken as rounding noise around zero.
    EXPECT_THROW(CheckedSqrt(-1e-300), CalcError);
    EXPECT_DOUBLE_EQ(CheckedSqrt(0), 0);
    EXPECT_THROW(CheckedPow(0, -1), CalcError);
    EXPECT_THROW(CheckFinite(std::numeric_limits<double>::infinity()), CalcError);
    EXPECT_DOUBLE_EQ(PowerToDb(DbToPower(37.5)), 37.5);
}
