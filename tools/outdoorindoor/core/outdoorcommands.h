// The calculator's commands that change the model from outside its grids: taking the main
// result as an element's R, the facade shape dialog's choice and the settings dialog's.
#pragma once

#include "outdoorindoorcalculator.h"

#include <QString>

#include <optional>

namespace sorvo {

// What the main window's last calculation left: whether it has a result, its construction
// kind (0..12) and the result in bands and octaves.
struct TMainResult {
    bool HasResult = false;
    int ConstructionKind = 0;
    spectrum ResultSpectrum{};
    OctSpectrum ResultOctaves{};
};

// Copies the main result into R of the current element for the band window (octaves 63 Hz to
// 4 kHz, or bands 50 Hz to 5 kHz), each band to the decimal the file keeps. Only a sound
// reduction index the file takes back is taken: for a floor or a roof (an impact or rain
// level), without a result, or with a band outside 0 to 300 dB, nothing changes and the
// reason comes back (numbers with the separator `sep`).
std::optional<QString> TakeMainResultAsR(TOutdoorIndoorCalculator& calc, const TMainResult& main,
                                         char sep);

// The facade shape dialog's choice for the current element.
struct TFacadeShapeChoice {
    int DesignType = 1;
    int LineOfSightHeight = 0;
    int AbsorptionType = 0;
    int Level = 0; // the looked-up level difference, dB, with the table's sign
};
void ApplyFacadeShapeChoice(TOutdoorIndoorCalculator& calc, const TFacadeShapeChoice& choice);
// The text of every band cell of the -ΔLfs row after the dialog: the negated look-up.
QString FacadeShapeCellText(const TFacadeShapeChoice& choice);

// The settings dialog's choice.
struct TOutdoorSettingsChoice {
    int Bandwidth = 0;
    std::optional<int> Standard; // only when the user picked a standard
    int NoiseCriteria = 4;       // 4..7
};

// Whether the choice changes the bandwidth (which clears the calculation when confirmed).
bool ChangesBandwidth(const TOutdoorIndoorCalculator& calc, const TOutdoorSettingsChoice& choice);
// Applies the choice: with a confirmed bandwidth change a new calculation in the new
// bandwidth; then the standard when one was picked. The criterion is the program's and is the
// caller's to store.
void ApplyOutdoorSettings(TOutdoorIndoorCalculator& calc, const TOutdoorSettingsChoice& choice,
                          bool bandwidthChangeConfirmed);

} // namespace sorvo
