#include "compositeaddresult.h"

#include "numtext.h"
#include "units.h"

namespace sorvo {

bool CanAddResult(int partitionType) {
    return partitionType != PtFloor && partitionType != PtRoof;
}

std::string AddResultProposal(const TAddResultInput& in, char sep) {
    const double squareFactor = in.MetreFactor * in.MetreFactor;
    if (in.LeakOnly) return FormatFixed(squareFactor * in.LeakArea, 14, 8, sep);
    return FormatFixed(squareFactor * in.Height * in.Length, 14, 1, sep);
}

std::variant<double, TCellProblem> ParseAddResultArea(const std::string& text, char sep) {
    const std::optional<double> v = TryParseFloat(text, sep);
    if (!v) return TCellProblem{TCellProblem::NotANumber, text};
    if (*v < 0) return TCellProblem{TCellProblem::NegativeArea, text};
    return *v;
}

} // namespace sorvo
