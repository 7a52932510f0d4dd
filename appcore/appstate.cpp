#include "appstate.h"

namespace sorvo {

TCalcSnapshot TakeSnapshot(const TAppState& state) {
    return {state.Project, state.Page,    state.Engine,
            state.Calc,    state.Results, state.Settings};
}

void RestoreSnapshot(TAppState& state, const TCalcSnapshot& snapshot) {
    state.Project = snapshot.Project;
    state.Page = snapshot.Page;
    state.Engine = snapshot.Engine;
    state.Calc = snapshot.Calc;
    state.Results = snapshot.Results;
    state.Settings = snapshot.Settings;
}

void ClearShownBands(spectrum& s) {
    for (int b = kFirstShownBand; b <= kLastShownBand; ++b)
        s[static_cast<size_t>(b)] = kNoSpectrumValue;
}

} // namespace sorvo
