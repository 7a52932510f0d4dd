// The texts the result copies put on the clipboard, from the state of the last calculation:
// the third-octave copy (description, bands, rating, adaptation terms), the octave copy, the
// one-line layout read by the outside program Bastian, and a rectangle of table cells.
// Numbers carry the user's decimal separator: the programs that paste them run on the same
// machine. Lines end in CR LF, fields are separated by TAB.
#pragma once

#include "appstate.h"

#include <QString>

#include <functional>

namespace sorvo {

// Whether the last calculation left a result to copy (a triple roof presents none).
bool HasResultToCopy(const TCalcResults& results);
// The message of a copy that has no result to take.
QString NoResultToCopyMessage();

// The description line, then 21 lines "frequency TAB level" (50 Hz to 5 kHz, one decimal),
// the rating line and the adaptation terms of the rating.
QString ThirdOctaveCopyText(const TAppSettings& settings, const TCalcOutput& output,
                            const QString& description);
// 7 lines "frequency TAB level" (63 Hz to 4 kHz, no decimals), the rating line and the
// adaptation terms.
QString OctaveCopyText(const TAppSettings& settings, const TCalcOutput& output);
// 21 levels (50 Hz to 5 kHz, one decimal), each followed by a TAB; no line end.
QString BastianCopyText(const TAppSettings& settings, const TCalcResults& results);

// The rows top to bottom of the cells from column `left` to `right`: cells joined by TAB,
// each row ending in CR LF. Empty for an empty rectangle.
QString GridRangeText(int top, int left, int bottom, int right,
                      const std::function<QString(int row, int column)>& cell);

} // namespace sorvo
