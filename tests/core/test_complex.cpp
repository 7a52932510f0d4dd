/*
 * Checks complex arithmetic against hand-worked values and real-valued identities. Operators and
 * value-returning functions are run beside the forms that write into an argument, and both must
 * agree. Much of the rest concerns the thresholds near zero, where parts are snapped, a division
 * is refused or a root is skipped.
 */
#include "complexz.h"
#include "numeric.h"

#include <cmath>
#include <gtest/gtest.h>
#include <numbers>

using namespace sorvo;

TEST(ComplexZ, SnapsPartsWithinTolerance) {
    const ComplexZ a = ComplexMake(1e-13, 2);
    EXPECT_EQ(a.re, 0.0);
    EXPECT_EQ(a.im, 2.0);
    // The tolerance is inclusive: a part of size 1e-12 becomes zero, 2e-12 survives. Cset below
    // stores its parts without snapping.
    const ComplexZ b = ComplexMake(-1e-12, 5);
    EXPECT_EQ(b.re, 0.0);
    const ComplexZ c = ComplexMake(2e-12, 5);
    EXPECT_EQ(c.re, 2e-12);
    ComplexZ z;
    Cset(z, 1e-13, 0);
    EXPECT_EQ(z.re, 1e-13);
}

TEST(ComplexZ, Division) {
    // (1 + 2i)(3 - 4i) / 25 = (11 + 2i) / 25, hence 0.44 and 0.08.
    const ComplexZ q = ComplexZ(1, 2) / ComplexZ(3, 4);
    EXPECT_NEAR(q.re, 0.44, 1e-15);
    EXPECT_NEAR(q.im, 0.08, 1e-15);
    ComplexZ z;
    Cdiv(z, ComplexZ(1, 2), ComplexZ(3, 4));
    EXPECT_NEAR(z.re, 0.44, 1e-15);
    EXPECT_NEAR(z.im, 0.08, 1e-15);
    try {
        (void)(ComplexZ(1, 1) / ComplexZ(1e-6, 0));
        FAIL();
    } catch (const CalcError& e) {
        EXPECT_STREQ(e.what(), "Division by zero");
    }
    // The squared size of the divisor fits as the measure: 1e-6 squares to 1e-12 and is refused,
    // 2e-6 squares to 4e-12 and passes.
    const ComplexZ ok = ComplexZ(1, 0) / ComplexZ(2e-6, 0);
    EXPECT_NEAR(ok.re, 5e5, 1e-6);
    EXPECT_THROW((void)(ComplexZ(1, 0) / 1e-13), CalcError);
}

TEST(ComplexZ, SquareRoots) {
    const std::tuple<ComplexZ, double, double> cases[] = {{ComplexZ(-4, 0), 0, 2},
                                                          {ComplexZ(3, -4), 2, -1},
                                                          {ComplexZ(3, 4), 2, 1},
                                                          {ComplexZ(-3, -4), 1, -2},
                                                          {ComplexZ(4, 0), 2, 0}};
    for (const auto& [a, re, im] : cases) {
        const ComplexZ r = SqrtOfComplex(a);
        EXPECT_NEAR(r.re, re, 1e-12);
        EXPECT_NEAR(r.im, im, 1e-12);
        ComplexZ z;
        // Csqrt takes its argument first and the result second, the reverse of Cdiv and Ccosh.
        Csqrt(a, z);
        EXPECT_NEAR(z.re, re, 1e-12);
        EXPECT_NEAR(z.im, im, 1e-12);
    }
    // A value this close to zero comes back unchanged; its true root would be about 3.2e-7.
    const ComplexZ tiny = SqrtOfComplex(ComplexZ(1e-13, 0));
    EXPECT_EQ(tiny.re, 1e-13);
    EXPECT_EQ(tiny.im, 0);
}

TEST(ComplexZ, Functions) {
    const ComplexZ e = ExpOfComplex(ComplexZ(0, std::numbers::pi));
    EXPECT_DOUBLE_EQ(e.re, -1);
    // Exact zero is expected although sin(pi) in doubles is about 1.2e-16, so the result has to be
    // snapped.
    EXPECT_EQ(e.im, 0.0);
    const ComplexZ p = ComplexZ(1, 2) * ComplexZ(3, 4);
    EXPECT_EQ(p.re, -5);
    EXPECT_EQ(p.im, 10);
    const ComplexZ s = SqrOfComplex(ComplexZ(1, 2));
    EXPECT_EQ(s.re, -3);
    EXPECT_EQ(s.im, 4);
    EXPECT_DOUBLE_EQ(AbsOfComplex(ComplexZ(3, 4)), 5);
    const ComplexZ ch = CoshOfComplex(ComplexZ(0.5, 0.25));
    ComplexZ ch2;
    Ccosh(ch2, ComplexZ(0.5, 0.25));
    EXPECT_DOUBLE_EQ(ch.re, ch2.re);
    EXPECT_DOUBLE_EQ(ch.im, ch2.im);
    const ComplexZ sh = SinhOfComplex(ComplexZ(0.5, 0.25));
    EXPECT_NEAR(sh.re, std::sinh(0.5) * std::cos(0.25), 1e-15);
    const ComplexZ c = CosOfComplex(ComplexZ(0.5, 0.25));
    EXPECT_NEAR(c.im, -std::sin(0.5) * std::sinh(0.25), 1e-15);
    EXPECT_TRUE(ComplexIsZero(ComplexZ(1e-13, -1e-13)));
    EXPECT_EQ((2.0 - ComplexZ(1, 1)).im, -1);
}
