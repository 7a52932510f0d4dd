// The messages of the checks that correct or refuse a typed value. Each says what was wrong
// and what was set: the field as the window names it, the value entered, the rule it broke
// and the value now in the field, every number with its unit in the user's unit system:
//     "Absorber thickness (first Frame page): 10 mm is less than the smallest 25 mm. It has
//      been set to 25 mm."
#pragma once

#include "ranges.h"

#include <QString>

#include <cstdint>
#include <string>

namespace sorvo {

struct TShortProfilePeriod;
struct TUnitSystem;
enum class TUnitKind : std::uint8_t;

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

// A trapezoidal sheet's period shorter than its range allows in thicknesses of the sheets it
// folds, both lengths in display units (metres times `factor`, `unit`): "Period: 1 mm is less
// than 2 times the thickness of its sheets, 0.8 mm"; or shorter than its crown and valley:
// "Period: 15 mm is less than its crown and valley widths together, 140 mm".
QString ShortProfilePeriodText(const QString& field, const TShortProfilePeriod& period,
                               double factor, const QString& unit, char sep);

// "<problem>. It has been set to <value>." or "... set back to <value>."
QString CorrectedText(const QString& problem, TCorrection how, const QString& value);

// A unit label of the unit system as a message shows it: blanks and brackets dropped
// (" (kg/m3)" gives "kg/m3", "(psi)*10^6" gives "psi*10^6").
QString UnitLabelText(const std::string& label);

// The display unit of a number field: the factor from SI, the label beside the field and the
// unit its messages name.
struct TFieldUnit {
    double Factor = 1;
    QString Label;
    QString MessageUnit;
};
TFieldUnit FieldUnit(TUnitKind unit, const TUnitSystem& units);

// "<problem>. The band has been emptied.": a band left without a value.
QString EmptiedText(const QString& problem);

// "<field>: <entered> is outside <low> to <high>": a value outside the range of its quantity,
// in the field's display units (the SI value times `factor`, `unit`, the separator `sep`).
QString OutsideQuantityRangeText(const QString& field, TQuantity quantity, double value,
                                 double factor, const QString& unit, char sep);

// A value refused by the range of its quantity, in the field's display units (the SI value
// times `factor`, `unit`, the separator `sep`), with what the field holds now:
//     "Density (Side A): 1E+30 kg/m3 is outside 1 to 25000 kg/m3. It has been set back to
//      1200 kg/m3."
// `corrected` is the number the field shows again, without its unit.
QString RangeRefusalText(const QString& field, TQuantity quantity, double value, double factor,
                         const QString& unit, char sep, TCorrection how, const QString& corrected);
// A density and a Young's modulus that go together badly: the wave speed they give lies
// outside its range. `entered` and `partner` are the two values as the messages show them.
QString WaveSpeedRefusalText(const QString& field, const QString& entered,
                             const QString& partnerField, const QString& partner, double speed,
                             double speedFactor, const QString& speedUnit, char sep,
                             const QString& previous);

} // namespace sorvo
