// The main window's command that adds its current result to the composite calculator, as far
// as it decides anything: whether the construction has a transmission loss to add, the area
// it proposes and the area typed back.
#pragma once

#include "compositecalculator.h"

#include <optional>
#include <string>
#include <variant>

namespace sorvo {

// What the proposal is made of, from the main window's construction.
struct TAddResultInput {
    double Height = 0;     // element size, m
    double Length = 0;     // m
    bool LeakOnly = false; // a leak, with the aperture page's leak-only box ticked
    double LeakArea = 0;   // m2
    double MetreFactor = 1;
};

// Floors and roofs are rated by an impact or rain level, not a transmission loss.
bool CanAddResult(int partitionType);

// The area proposed, in the user's area unit: the element's height times its length, or the
// leak's area when only the leak is predicted, to fifteen significant digits and with every
// one of them it needs (at least one decimal).
std::string AddResultProposal(const TAddResultInput& input, char sep);

// The area typed into the box for `line` (0..13): a number, 0 or within the range a
// composite file holds; or what is wrong with it.
std::variant<double, TCellProblem> ParseAddResultArea(const std::string& text, char sep, int line);

// A band of the main window's result that no composite file holds.
struct TResultBandProblem {
    double Hz = 0;    // nominal centre frequency
    double Value = 0; // dB
};

// The first band of the result (the one-third octaves 20 Hz to 10 kHz, then the octaves
// 16 Hz to 8 kHz, as the file stores them) outside the range of a transmission loss.
std::optional<TResultBandProblem> ResultBandOutsideRange(const spectrum& thirds,
                                                         const OctSpectrum& octaves);

} // namespace sorvo
