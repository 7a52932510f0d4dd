// The messages of the checks that correct or refuse a typed value. Each says what was wrong
// and what was set: the field as the window names it, the value entered, the rule it broke
// and the value now in the field, every number with its unit in the user's unit system:
//     "Absorber thickness (first Frame page): 10 mm is less than the smallest 25 mm. It has
//      been set to 25 mm."
#pragma once

#include <QString>

#include <cstdint>

namespace sorvo {

// Where the field went: back to the value it had before, or to a default or a limit.
enum class TCorrection : std::uint8_t { SetTo, SetBack };

// A number and its unit as a message shows them ("25 mm", "4.7 in/hr"); no unit, the number.
QString ValueWithUnit(const QString& number, const QString& unit);
// A value in display units, with up to seven significant digits, and its unit.
QString MeasureText(double shown, const QString& unit, char sep);

// What was wrong, each "<field>: <entered> ...".
QString NotGreaterText(const QString& field, const QString& entered, const QString& limit);
QString BelowSmallestText(const QString& field, const QString& entered, const QString& smallest);
QString AboveLargestText(const QString& field, const QString& entered, const QString& largest);
QString OutsideRangeText(const QString& field, const QString& entered, const QString& low,
                         const QString& high);
// A gap that leaves no room for the frame that hangs in it.
QString NotDeeperThanFrameText(const QString& field, const QString& entered,
                               const QString& frameDepth, const QString& frame);

// "<problem>. It has been set to <value>." or "... set back to <value>."
QString CorrectedText(const QString& problem, TCorrection how, const QString& value);

} // namespace sorvo
