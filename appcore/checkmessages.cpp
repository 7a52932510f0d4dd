/*
 * Builds the translated sentences that tell the user what is wrong with an entered value and what
 * was done about it. A problem text is made first, without a final full stop, and CorrectedText or
 * EmptiedText then closes it and adds the outcome. RangeRefusalText and WaveSpeedRefusalText do
 * both steps in one call. No value is tested against its limits here, so the caller must already
 * have found the problem. Factors convert stored values to shown ones, and FieldUnit supplies such
 * a factor together with the unit's texts.
 */
#include "checkmessages.h"

#include "constructionranges.h"
#include "fieldtable.h"
#include "numformat.h"
#include "units.h"

#include <QCoreApplication>

namespace sorvo {

// A unit that is empty or only blanks gives the number alone, without a trailing space.
QString ValueWithUnit(const QString& number, const QString& unit) {
    const QString u = unit.trimmed();
    return u.isEmpty() ? number : number + QLatin1Char(' ') + u;
}

QString MeasureText(double shown, const QString& unit, char sep) {
    return ValueWithUnit(GeneralText(shown, 7, sep), unit);
}

QString NotGreaterText(const QString& field, const QString& entered, const QString& limit) {
    // Translations are looked up by the context and this exact text, so changing either loses the
    // existing translation. All arguments go into one arg call, so a "%2" inside a field name is
    // not replaced in turn.
    return QCoreApplication::translate("TForm1", "%1: %2 is not greater than %3")
        .arg(field, entered, limit);
}

QString BelowSmallestText(const QString& field, const QString& entered, const QString& smallest) {
    return QCoreApplication::translate("TForm1", "%1: %2 is less than the smallest %3")
        .arg(field, entered, smallest);
}

QString AboveLargestText(const QString& field, const QString& entered, const QString& largest) {
    return QCoreApplication::translate("TForm1", "%1: %2 is more than the largest %3")
        .arg(field, entered, largest);
}

// The limits are inserted as they come. OutsideQuantityRangeText puts the unit on the high one
// only.
QString OutsideRangeText(const QString& field, const QString& entered, const QString& low,
                         const QString& high) {
    return QCoreApplication::translate("TForm1", "%1: %2 is outside %3 to %4")
        .arg(field, entered, low, high);
}

QString NotDeeperThanFrameText(const QString& field, const QString& entered,
                               const QString& frameDepth, const QString& frame) {
    return QCoreApplication::translate("TForm1", "%1: %2 is not greater than %3, the depth of %4")
        .arg(field, entered, frameDepth, frame);
}

QString ShortProfilePeriodText(const QString& field, const TShortProfilePeriod& period,
                               double factor, const QString& unit, char sep) {
    // A positive CrownAndValley selects this message, otherwise the sheet thickness is the reason
    // given. With a factor of 1000 and the unit mm, a Period of 0.05 and a CrownAndValley of 0.06
    // read as 50 mm and 60 mm.
    if (period.CrownAndValley > 0)
        return QCoreApplication::translate("TForm1",
                                           "%1: %2 is less than its crown and valley widths "
                                           "together, %3")
            .arg(field, MeasureText(period.Period * factor, unit, sep),
                 MeasureText(period.CrownAndValley * factor, unit, sep));
    // The minimum is used here as a multiple of the thickness, so it is shown without factor or
    // unit, unlike the two lengths.
    return QCoreApplication::translate(
               "TForm1", "%1: %2 is less than %3 times the thickness of its sheets, %4")
        .arg(field, MeasureText(period.Period * factor, unit, sep),
             GeneralText(RangeOf(TQuantity::ProfilePeriod).Min, 7, sep),
             MeasureText(period.Folded * factor, unit, sep));
}

// The problem must come without its final full stop, since both sentences add one after it.
QString CorrectedText(const QString& problem, TCorrection how, const QString& value) {
    return how == TCorrection::SetBack
               ? QCoreApplication::translate("TForm1", "%1. It has been set back to %2.")
                     .arg(problem, value)
               : QCoreApplication::translate("TForm1", "%1. It has been set to %2.")
                     .arg(problem, value);
}

// Removes every parenthesis, not just an outer pair, so "(MPa)" becomes "MPa" and can follow a
// number.
QString UnitLabelText(const std::string& label) {
    QString u = QString::fromStdString(label);
    u.remove(QLatin1Char('(')).remove(QLatin1Char(')'));
    return u.trimmed();
}

// The factor multiplies a stored value to give the shown one. The label is for display beside a
// field, and the last text is the bare unit for messages.
TFieldUnit FieldUnit(TUnitKind unit, const TUnitSystem& u) {
    switch (unit) {
    case TUnitKind::None:
        break;
    case TUnitKind::Density:
        return {u.DensityFactor, QString::fromStdString(u.DensityLabel),
                UnitLabelText(u.DensityLabel)};
    // The label and the bare unit come from two different strings here, as they do for FcM.
    case TUnitKind::Length:
        return {u.LengthFactor, QString::fromStdString(u.ThicknessLabel),
                UnitLabelText(u.ThicknessUnitText)};
    // Both modulus cases share ModulusFactor and differ in scale: with a factor of 1, a stored 2e9
    // shows as 2 here and as 2000 in the MPa case.
    case TUnitKind::ModulusGPa:
        return {u.ModulusFactor / 1e9, QString::fromStdString(u.ModulusLabel),
                UnitLabelText(u.ModulusLabel)};
    case TUnitKind::ModulusMPa:
        return {u.ModulusFactor / 1e6, QString::fromStdString(u.StressLabel),
                UnitLabelText(u.StressLabel)};
    // The parentheses are added here for the label only.
    case TUnitKind::FlowResistivity:
        return {1, "(" + QString::fromStdString(u.FlowResistivityLabel) + ")",
                UnitLabelText(u.FlowResistivityLabel)};
    case TUnitKind::Decibel:
        return {1, QString::fromStdString(u.DecibelLabel), UnitLabelText(u.DecibelLabel)};
    // This unit is fixed and does not depend on the chosen unit system.
    case TUnitKind::MegaPascal:
        return {1e-6, QStringLiteral("(MPa)"), QStringLiteral("MPa")};
    case TUnitKind::FcM:
        return {u.SurfaceMassFactor, QString::fromStdString(u.FcMLabel),
                UnitLabelText(u.FcMUnitLabel)};
    }
    return {};
}

QString EmptiedText(const QString& problem) {
    return QCoreApplication::translate("TForm1", "%1. The band has been emptied.").arg(problem);
}

QString OutsideQuantityRangeText(const QString& field, TQuantity quantity, double value,
                                 double factor, const QString& unit, char sep) {
    // The range is held in the same unit as the value, so one factor converts all three numbers. A
    // range of 0.001 to 0.5 with a factor of 1000 and a value of 0.7 reads "700 mm is outside 1 to
    // 500 mm".
    const TRange& r = RangeOf(quantity);
    return OutsideRangeText(field, MeasureText(value * factor, unit, sep),
                            GeneralText(r.Min * factor, 7, sep),
                            MeasureText(r.Max * factor, unit, sep));
}

// The value is a stored one and gets the factor, but the corrected text must already be in shown
// units, because only the unit is added to it.
QString RangeRefusalText(const QString& field, TQuantity quantity, double value, double factor,
                         const QString& unit, char sep, TCorrection how, const QString& corrected) {
    return CorrectedText(OutsideQuantityRangeText(field, quantity, value, factor, unit, sep), how,
                         ValueWithUnit(corrected, unit));
}

QString WaveSpeedRefusalText(const QString& field, const QString& entered,
                             const QString& partnerField, const QString& partner, double speed,
                             double speedFactor, const QString& speedUnit, char sep,
                             const QString& previous) {
    // Only the speed and its range are converted. The entered, partner and previous texts are
    // inserted unchanged, so they must already carry their units.
    const TRange& r = RangeOf(TQuantity::WaveSpeed);
    return CorrectedText(
        QCoreApplication::translate("TForm1",
                                    "%1: %2 with %3 %4 gives a wave speed of %5, outside %6 to %7")
            .arg(field, entered, partnerField, partner,
                 MeasureText(speed * speedFactor, speedUnit, sep),
                 GeneralText(r.Min * speedFactor, 7, sep),
                 MeasureText(r.Max * speedFactor, speedUnit, sep)),
        TCorrection::SetBack, previous);
}

} // namespace sorvo
