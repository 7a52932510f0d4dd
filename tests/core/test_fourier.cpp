/*
 * Fixes the conventions of the Fourier transform: a positive exponent, no scaling in the forward
 * direction, and an inverse that restores the input. The bit helpers and AllocVector are checked
 * first, then FFT against known results and a directly computed sum, and last the errors for
 * unusable lengths.
 */
#include "fourier.h"

#include <cmath>
#include <complex>
#include <gtest/gtest.h>
#include <numbers>

using namespace sorvo;

TEST(Fourier, Helpers) {
    // Accepted lengths start at 2 and include 2^19 = 524288; 1 and 2^20 = 1048576 are refused
    // though both are powers of two.
    const std::pair<int, bool> pow2[] = {{1, false},       {2, true},  {4096, true}, {524288, true},
                                         {1048576, false}, {6, false}, {0, false},   {-4, false}};
    for (auto [n, r] : pow2) EXPECT_EQ(IsPowerOfTwo(n), r) << n;
    // Within three bits, 001 reversed is 100 = 4, and 110 becomes 011 = 3.
    EXPECT_EQ(ReverseBits(1, 3), 4);
    EXPECT_EQ(ReverseBits(6, 3), 3);
    EXPECT_EQ(CountBitsNeeded(4096), 12);
    TVector v{1, 2};
    // The second argument is the highest index, not the size: -1 empties the vector and 0 leaves
    // one zeroed element.
    AllocVector(v, -1);
    EXPECT_TRUE(v.empty());
    AllocVector(v, 0);
    ASSERT_EQ(v.size(), 1u);
    EXPECT_EQ(v[0], 0);
}

TEST(Fourier, PositiveExponentForward) {
    // A unit sample at index 1 gives e^(+2 pi i k / 4) = 1, i, -1, -i. A negative exponent would
    // swap the signs of ei.
    TVector re{0, 1, 0, 0}, im(4, 0), ro, io;
    FFT(4, re, im, ro, io);
    const double er[] = {1, 0, -1, 0}, ei[] = {0, 1, 0, -1};
    for (int k = 0; k < 4; ++k) {
        EXPECT_NEAR(ro[k], er[k], 1e-15);
        EXPECT_NEAR(io[k], ei[k], 1e-15);
    }
    TVector imp{1, 0, 0, 0};
    FFT(4, imp, im, ro, io);
    for (int k = 0; k < 4; ++k) {
        EXPECT_NEAR(ro[k], 1, 1e-15);
        EXPECT_NEAR(io[k], 0, 1e-15);
    }
}

TEST(Fourier, MatchesDirectTransformAndInverts) {
    for (int n : {8, 64, 4096}) {
        TVector re(n), im(n), ro, io, rb, ib;
        for (int i = 0; i < n; ++i) {
            re[i] = std::sin(0.3 * i) + 0.01 * i;
            im[i] = std::cos(0.7 * i);
        }
        FFT(n, re, im, ro, io);
        // The direct sum costs n * n steps, so 4096 is checked by the round trip alone.
        if (n <= 64) {
            for (int k = 0; k < n; ++k) {
                std::complex<double> s;
                for (int m = 0; m < n; ++m)
                    s += std::complex<double>(re[m], im[m]) *
                         std::polar(1.0, 2.0 * std::numbers::pi * m * k / n);
                EXPECT_NEAR(ro[k], s.real(), 1e-9);
                EXPECT_NEAR(io[k], s.imag(), 1e-9);
            }
        }
        IFFT(n, ro, io, rb, ib);
        for (int i = 0; i < n; ++i) {
            EXPECT_NEAR(rb[i], re[i], 1e-9);
            EXPECT_NEAR(ib[i], im[i], 1e-9);
        }
    }
}

TEST(Fourier, BadLengthIsAnErrorForTheCaller) {
    TVector re(6), im(6), ro, io;
    try {
        FFT(6, re, im, ro, io);
        FAIL();
    } catch (const FourierLengthError& e) {
        EXPECT_NE(std::string(e.what()).find("NumSamples=6"), std::string::npos);
    }
    TVector small(4);
    // Eight is a valid length, but the input vectors hold four samples, which must raise an error
    // before anything is read past their end.
    EXPECT_THROW(FFT(8, small, small, ro, io), FourierLengthError);
}
