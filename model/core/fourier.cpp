/*
 * Computes complex Fourier transforms of power-of-two length with an iterative radix-2 scheme.
 * Samples are first stored in bit-reversed order, then blocks of 2, 4, 8 and so on are combined
 * until one spans all n. Both directions share this core and differ in the sign of the angle; only
 * the inverse divides by n, so a round trip restores the input up to rounding.
 */
#include "fourier.h"

#include "numtext.h"

#include <cmath>
#include <numbers>

namespace sorvo {

// The bound is inclusive: 3 gives four zeros, and a negative bound empties the vector.
void AllocVector(TVector& v, int ub) {
    if (ub < 0) {
        v.clear();
        return;
    }
    v.assign(static_cast<size_t>(ub) + 1, 0.0);
}

bool IsPowerOfTwo(int n) {
    if (n < 2) return false;
    // Clearing the lowest set bit leaves 0 only for a power of two: 8 & 7 is 0, but 12 & 11 is 8.
    if ((n & (n - 1)) != 0) return false;
    return n <= (1 << (MaxPower - 1));
}

// Returns the position of the lowest set bit, which is the exponent for a power of two: 8 gives 3.
int CountBitsNeeded(int n) {
    for (int i = 0; i <= MaxPower; ++i)
        if ((n & (1 << i)) != 0) return i;
    return 0;
}

// With 3 bits, index 3 (011) becomes 6 (110).
int ReverseBits(int index, int bitCount) {
    int rev = 0;
    for (int i = 0; i < bitCount; ++i) {
        rev = (rev << 1) | (index & 1);
        index >>= 1;
    }
    return rev;
}

void FourierCore(int n, const TVector& reIn, const TVector& imIn, double angleNumerator,
                 TVector& reOut, TVector& imOut) {
    if (!IsPowerOfTwo(n))
        throw FourierLengthError("Error in procedure Fourier:  NumSamples=" + FormatInt(n) +
                                 " is not a positive integer power of 2.");
    if (reIn.size() < static_cast<size_t>(n) || imIn.size() < static_cast<size_t>(n))
        throw FourierLengthError("Error in procedure Fourier: input shorter than NumSamples");
    if (reOut.size() < static_cast<size_t>(n)) reOut.resize(static_cast<size_t>(n));
    if (imOut.size() < static_cast<size_t>(n)) imOut.resize(static_cast<size_t>(n));

    const int bits = CountBitsNeeded(n);
    // The outputs must not be the input vectors: with n = 8, i = 1 writes slot 4 before i = 4
    // reads it.
    for (int i = 0; i < n; ++i) {
        const auto j = static_cast<size_t>(ReverseBits(i, bits));
        reOut[j] = reIn[static_cast<size_t>(i)];
        imOut[j] = imIn[static_cast<size_t>(i)];
    }

    int blockEnd = 1;
    for (int blockSize = 2; blockSize <= n; blockSize <<= 1) {
        const double delta = angleNumerator / blockSize;
        const double sh = std::sin(delta / 2.0);
        // Equals 1 - cos(delta), without the loss of digits that subtraction suffers at small
        // angles.
        const double alpha = 2.0 * sh * sh;
        const double beta = std::sin(delta);
        for (int s = 0; s < n; s += blockSize) {
            double wr = 1.0, wi = 0.0;
            for (int m = 0; m < blockEnd; ++m) {
                const auto j = static_cast<size_t>(s + m);
                const auto k = j + static_cast<size_t>(blockEnd);
                const double tr = wr * reOut[k] - wi * imOut[k];
                const double ti = wr * imOut[k] + wi * reOut[k];
                reOut[k] = reOut[j] - tr;
                imOut[k] = imOut[j] - ti;
                reOut[j] += tr;
                imOut[j] += ti;
                // Turns the factor by delta: at a quarter turn alpha and beta are 1, so (1, 0)
                // becomes (0, 1). Both parts need the old values, hence the temporaries.
                const double nwr = wr - (alpha * wr + beta * wi);
                const double nwi = wi - (alpha * wi - beta * wr);
                wr = nwr;
                wi = nwi;
            }
        }
        blockEnd = blockSize;
    }
}

void FFT(int n, const TVector& reIn, const TVector& imIn, TVector& reOut, TVector& imOut) {
    FourierCore(n, reIn, imIn, 2.0 * std::numbers::pi, reOut, imOut);
}

void IFFT(int n, const TVector& reIn, const TVector& imIn, TVector& reOut, TVector& imOut) {
    FourierCore(n, reIn, imIn, -2.0 * std::numbers::pi, reOut, imOut);
    for (int i = 0; i < n; ++i) {
        reOut[static_cast<size_t>(i)] /= n;
        imOut[static_cast<size_t>(i)] /= n;
    }
}

} // namespace sorvo
