/*
 * Saves, restores and resets the program's state by value, and blanks and formats reference
 * values; assigning in place keeps the references in TAppState bound to the same objects.
 */
#include "appstate.h"

#include "numformat.h"

namespace sorvo {

TCalcSnapshot TakeSnapshot(const TAppState& state) {
    // Filled by position, so the order must follow the members of TCalcSnapshot.
    return {state.Project, state.Page, state.Engine, state.Calc, state.Results, state.Settings};
}

void RestoreSnapshot(TAppState& state, const TCalcSnapshot& snapshot) {
    state.Project = snapshot.Project;
    state.Page = snapshot.Page;
    state.Engine = snapshot.Engine;
    state.Calc = snapshot.Calc;
    state.Results = snapshot.Results;
    state.Settings = snapshot.Settings;
}

void TAppCore::Reset() {
    session_.Settings = {};
    session_.Regions = {};
    session_.Lists = {};
    session_.Texts = {};
    session_.ReportTexts = {};
    session_.Files = {};
    doc_.Restore({});
    output_ = {};
}

void ClearShownBands(spectrum& s) {
    for (int b = kFirstShownBand; b <= kLastShownBand; ++b)
        s[static_cast<size_t>(b)] = kNoSpectrumValue;
}

QString ReferenceCellText(double value, int precision, char sep) {
    // The marker, -50.0, is matched exactly: -49.9 is shown as a number.
    if (value == kNoSpectrumValue) return QString();
    return FaithfulGeneralText(value, precision, sep);
}

} // namespace sorvo
