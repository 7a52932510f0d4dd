// The presentation of a calculation's results: the leak, the ratings with their panel texts,
// the layer and resonance labels, the status bar, the octaves, the result tables with the
// reference columns, and the comparison spectra. Called by the controller at the end of
// every calculation; none of it computes the construction again.
#pragma once

#include "appstate.h"
#include "calceffects.h"
#include "maininputs.h"

namespace sorvo {

// The rating contours of the table's deviations and the chart, bands 0 to 27.
extern const spectrum AirborneContourCurve;
extern const spectrum ImpactContourCurve;
extern const spectrum LnwReferenceCurve;

// The steps after the prediction, in order: leak, ratings, rating text, layer labels,
// resonance labels, expert data labels, status bar, octaves, result tables and references.
void RefreshResults(TMainInputs& inputs, TAppState& state, TCalcEffects& effects);
// A construction without any material (an empty library): no result and no figures, rather
// than the ratings of nothing.
void PresentNoMaterial(TCalcResults& results, TCalcEffects& effects);

// Rates ResultSpectrum by RatingKind into the rating state and writes the rating panel.
// In the Swedish region a C and Ctr range of 50-2500 Hz serves one rating, then the settings go
// back to 50-3150 Hz.
void SetEvaluationCriteria(TSession& session, const TProjectData& project, TCalcOutput& output,
                           TCalcEffects& effects);

// Every result number of the window hidden at once (the rating, its terms, the octave and
// third-octave values, the chart, the resonances, the layers' critical frequencies and surface
// masses) while they may not belong to what the window shows: a number being edited, a
// calculation that stopped. The next calculation shows them all again.
void HideResultNumbers(const TCalcResults& results, TCalcEffects& effects);

// The mass-air-mass resonance of a double roof as calculated (Hz); 0 for a roof without a
// cavity.
double RoofResonance(const TCalcRecords& calc, const TEngineContext& engine);

// The octave table and the two third-octave tables from the results and the rating state.
void WriteToStringGrid(const TAppSettings& settings, const TProjectData& project,
                       const TCalcOutput& output, TCalcEffects& effects);
// The reference columns as spectra, rated with the current rating kind; their chart titles.
void SetUpReferenceSpectra(const TMainInputs& inputs, const TAppSettings& settings,
                           TProjectData& project, TCalcResults& results, TCalcEffects& effects);

// The deviation shown in the table for band b (4..24) by rating kind; empty for the noise
// criteria.
QString DeviationText(const TCalcResults& results, int band);

// The single-number rating of a spectrum by a rating kind, as the reference columns and the
// comparisons rate it (never the rating state). `c`, `ctr` and `ci` receive the adaptation
// terms of the kinds that have them.
struct TSpectrumRating {
    int Value = 0;
    int C = 0;
    int Ctr = 0;
    int CI = 0;
};
TSpectrumRating RateSpectrum(const spectrum& s, int ratingKind, int freqRange, int ciRange);

// Freezes the current result as comparison 1 or 2 (which = 1 or 2) under `name` (empty gives
// "comparison 1" / "comparison 2"); its chart title carries the rating of the frozen copy.
// The rating state is not changed. The caller recalculates.
void SetComparison(const TAppSettings& settings, TCalcResults& results, int which,
                   const QString& name);
// Both comparisons back to "no value" and out of the chart legend.
void ClearComparisons(TCalcResults& results);

} // namespace sorvo
