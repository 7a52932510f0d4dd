// The results of the main report: the rating box with the adaptation terms, the incidence
// angle and the band table; and the leak block that takes the construction text's place
// when the report shows a leak alone.
#pragma once

#include "mainreportinput.h"
#include "reportcanvas.h"

namespace sorvo {

// The rating line of the box.
QString RatingLineText(const TMainResultsInput& results);

// The box at the right-hand column rx, the band table at the left column x.
void DrawResults(TReportCanvas& canvas, int rx, int x, int letterLift,
                 const TMainResultsInput& results, const TUiTexts& texts, char decimalSeparator);

// The top of what the results box draws: the box itself, or the angle line above it.
int ResultsTop(const TMainResultsInput& results, int letterLift);

// "Middle", "Edge" or "Corner" of the leak's position; empty outside its kind's positions.
QString LeakPositionWord(const TLeakReportInput& leak);

// The red "Leak only" in the section and the leak block under the section: its heading,
// and its lines under the heading.
void DrawLeakText(TReportCanvas& canvas, int x, int pageDepthUnit, int letterLift,
                  const TLeakReportInput& leak, const TUiTexts& texts, const TUnitSystem& units);

} // namespace sorvo
