// Growable real vectors and the radix-2 FFT used by the listening filter.
// The forward transform uses the positive exponent: X[k] = sum x[m] e^(+2 pi i mk/n);
// IFFT uses the negative exponent and divides by n, so IFFT(FFT(x)) == x.
#pragma once

#include <stdexcept>
#include <vector>

namespace sorvo {

using TVector = std::vector<double>;

// Lengths 2 .. 2^(MaxPower-1) are accepted.
inline constexpr int MaxPower = 20;

// A transform length that is not a power of two from 2 to 524288.
class FourierLengthError : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

// ub < 0: empty; otherwise ub + 1 zeros.
void AllocVector(TVector& v, int ub);
bool IsPowerOfTwo(int n);
int CountBitsNeeded(int n);
int ReverseBits(int index, int bitCount);

// Inputs and outputs must be distinct and hold at least n elements.
void FourierCore(int n, const TVector& reIn, const TVector& imIn, double angleNumerator,
                 TVector& reOut, TVector& imOut);
void FFT(int n, const TVector& reIn, const TVector& imIn, TVector& reOut, TVector& imOut);
void IFFT(int n, const TVector& reIn, const TVector& imIn, TVector& reOut, TVector& imOut);

} // namespace sorvo
