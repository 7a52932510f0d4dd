// The main window's command that adds its current result to the composite calculator, as far
// as it decides anything: whether the construction has a transmission loss to add, the area
// it proposes and the area typed back.
#pragma once

#include "compositecalculator.h"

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

// The area typed into the box: a number, not negative; or what is wrong with it.
std::variant<double, TCellProblem> ParseAddResultArea(const std::string& text, char sep);

} // namespace sorvo
