/*
 * Proposes an area for a result being added, turns the typed text back into a number or a cell
 * problem, and looks for a band the file cannot hold. The functions keep no state and hand
 * failures back as return values, so telling the user is left to the caller.
 */
#include "compositeaddresult.h"

#include "numtext.h"
#include "ranges.h"
#include "units.h"

namespace sorvo {

bool CanAddResult(int partitionType) {
    return partitionType != PtFloor && partitionType != PtRoof;
}

std::string AddResultProposal(const TAddResultInput& in, char sep) {
    // The factor scales a length, so an area takes its square: with a factor of 2, a 3 m by 1 m
    // element gives 4 x 3 = 12.
    const double squareFactor = in.MetreFactor * in.MetreFactor;
    const double area = squareFactor * (in.LeakOnly ? in.LeakArea : in.Height * in.Length);
    // Every digit the area has, so that a small element is never proposed as 0; to fifteen
    // digits, which drop the noise of the multiplication (2.4 x 3.1 is 7.4399999999999995).
    return FormatShortest15(area, 1, sep);
}

std::variant<double, TCellProblem> ParseAddResultArea(const std::string& text, char sep, int line) {
    const std::optional<double> v = TryParseFloat(text, sep);
    if (!v) return TCellProblem{TCellProblem::NotANumber, text, GridThirdOctave, line};
    // Tested before the range so that a negative area gets its own problem kind, not OutOfRange.
    if (*v < 0) return TCellProblem{TCellProblem::NegativeArea, text, GridThirdOctave, line};
    if (!ElementAreaAllowed(*v))
        return TCellProblem{TCellProblem::OutOfRange, text, GridThirdOctave, line, kAreaColumn};
    return *v;
}

std::optional<TResultBandProblem> ResultBandOutsideRange(const spectrum& thirds,
                                                         const OctSpectrum& octaves) {
    for (size_t b = 0; b < thirds.size(); ++b)
        if (!InRange(TQuantity::TransmissionLoss, thirds[b]))
            return TResultBandProblem{BandCentres[b], thirds[b]};
    for (size_t j = 0; j < static_cast<size_t>(kCompositeStoredOctaves); ++j)
        if (!InRange(TQuantity::TransmissionLoss, octaves[j]))
            return TResultBandProblem{OctaveCentres[j], octaves[j]};
    return std::nullopt;
}

} // namespace sorvo
