// Outdoor-to-indoor calculations (.soz): any bytes are read into a calculation or refused with
// a message, never anything else; a calculation that reads calculates to finite levels or
// fails with a message, and is written and reads back.
#include "numeric.h"
#include "outdoorindoorcalculator.h"
#include "outdoorindoorfile.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string_view>

using namespace sorvo;

namespace {

void RequireFinite(const spectrum& s, const TBandWindow& w) {
    for (int b = w.FirstSlot(); b <= w.LastSlot(); ++b)
        if (!std::isfinite(s[static_cast<size_t>(b)])) std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const TFileRead<TOutdoorIndoorCalc> read = ParseOutdoorIndoorFile(bytes, "fuzz.soz");
    if (!read) {
        if (read.Error.empty()) std::abort(); // a refusal always says why
        return 0;
    }
    TOutdoorIndoorCalculator calc;
    calc.Model = *read.Value;
    for (int criterion = CriterionALevel; criterion <= CriterionNR; ++criterion) {
        try {
            calc.Recalculate(criterion);
        } catch (const CalcError& e) {
            if (std::string_view(e.what()).empty()) std::abort();
            continue;
        }
        const TBandWindow w = calc.Window();
        RequireFinite(calc.Model.Lprev, w);
        RequireFinite(calc.Results.D2mnT, w);
        if (!std::isfinite(calc.Results.LpincOverall) || !std::isfinite(calc.Results.LprevOverall))
            std::abort();
        for (const TFacadeElement& element : calc.Model.Facade)
            if (element.Area > 0) RequireFinite(element.LprevElement, w);
    }
    // What is written reads back; from then on it writes the same bytes (the first reading
    // may differ: an empty comment line reads back as a blank, as in older files).
    const std::string written = OutdoorIndoorFileBytes(*read.Value);
    const TFileRead<TOutdoorIndoorCalc> again = ParseOutdoorIndoorFile(written, "again.soz");
    if (!again) std::abort();
    const std::string rewritten = OutdoorIndoorFileBytes(*again.Value);
    const TFileRead<TOutdoorIndoorCalc> third = ParseOutdoorIndoorFile(rewritten, "third.soz");
    if (!third || OutdoorIndoorFileBytes(*third.Value) != rewritten) std::abort();
    return 0;
}
