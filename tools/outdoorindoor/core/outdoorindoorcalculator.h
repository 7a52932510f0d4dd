// The outdoor-to-indoor calculation (EN 12354-3, simplified model): the composite sound
// reduction index R' of up to eight facade elements with their facade shape level
// differences, the level in the receiving room, each element's share of it, the
// standardised level difference D2m,nT and the single-number values by the noise criterion.
//
// Only the slots of the band window are read, checked and written (and slot 0 of an
// element's LprevElement, which holds its single-number value). What the calculation takes a
// logarithm of is checked first: a failure throws CalcError naming the field and changes
// nothing.
#pragma once

#include "bandwindow.h"
#include "outdoorindoorcalc.h"

namespace sorvo {

// The noise criteria of the single-number values (the program-wide setting).
enum OutdoorCriterion : int {
    CriterionALevel = 4,
    CriterionNC = 5,
    CriterionPNC = 6,
    CriterionNR = 7,
};

// The constant both level formulas add to the level terms (7.93 + 3.0 dB): the window's
// room row shows it with the volume term, so that the rows add up to the room level.
inline constexpr double kOutdoorLevelConstant = 7.93 + 3.0;

// Results of the last calculation.
struct TOutdoorIndoorResults {
    double FacadeArea = 0; // S, m2: the sum of the eight areas
    spectrum D2mnT{};      // dB
    double LpincOverall = 0;
    double LprevOverall = 0;
    double LprevElementOverall = 0; // of the last element calculated
    friend bool operator==(const TOutdoorIndoorResults&, const TOutdoorIndoorResults&) = default;
};

class TOutdoorIndoorCalculator {
public:
    TOutdoorIndoorCalculator() { Initialise(); }

    // A new calculation: a new model with element 0 of 10 m2, the first element current, the
    // next save asking for a name, and no results.
    void Initialise();

    TBandWindow Window() const { return BandWindowFor(Model.Bandwidth); }

    // FacadeArea and Rcombined.
    void CompositeCalc();
    // Lprev, D2mnT and the two overall values from Rcombined and FacadeArea.
    void Calculate(int noiseCriteria);
    // The share of element e in the room level and its single number; an element whose area
    // is not above 0 keeps what it had, and so does LprevElementOverall.
    void CalculateElement(int e, int noiseCriteria);

    // CompositeCalc, Calculate and CalculateElement of every element, the current one last
    // (LprevElementOverall is then its value), as one step: when any of them fails nothing
    // changes. Every share the window, its chart and its report show belongs to the input
    // of this calculation, whichever tab the user edited.
    void Recalculate(int noiseCriteria);

    TOutdoorIndoorCalc Model;
    TOutdoorIndoorResults Results;
    int CurrentElement = 0; // 0..4, the element on the window's tab
    bool SaveAsPending = true;
};

// The single-number value of a level by the criterion: the band window's slots of `level`
// only. Octave mode rates the octaves; third-octave mode A-weights the bands or rates their
// octaves 63 Hz to 4 kHz. A criterion outside 4..7 gives nothing.
bool RateOutdoorLevel(const spectrum& level, const TBandWindow& window, int bandwidth,
                      int noiseCriteria, double& value);

} // namespace sorvo
