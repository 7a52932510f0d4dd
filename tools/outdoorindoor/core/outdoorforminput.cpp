/*
 * Reads the window's edited texts into the model, or reports the first one that cannot be used.
 * ApplyFormInput checks the three texts first, then fills a copy of the model with the area, the
 * volume and the band cells, and puts the copy in place only when nothing was refused. The helpers
 * above it tie each grid row to its model field, its sign, its permitted range and its name in
 * messages. Values are converted to SI units and to the field's own sign before they are checked.
 */
#include "outdoorforminput.h"

#include "areaexpression.h"
#include "boundedtext.h"
#include "legacytext.h"
#include "numeric.h"
#include "numtext.h"
#include "outdoorindoorfile.h"
#include "ranges.h"

#include <QCoreApplication>

namespace sorvo {

namespace {

// The reference points into the `m` and `e` passed in, so `e` has to be an element of that same
// `m`; otherwise a cell would be written past the copy being filled. The reverberation times leave
// the switch and are returned after it, which gives every path a return value.
spectrum& RowField(TOutdoorIndoorCalc& m, TFacadeElement& e, TOutdoorInputRow row) {
    switch (row) {
    case TOutdoorInputRow::Incident:
        return m.Lpinc;
    case TOutdoorInputRow::MinusR:
        return e.R;
    case TOutdoorInputRow::MinusShape:
        return e.FacadeShapeLevelDifference;
    case TOutdoorInputRow::ReverberationTimes:
        break;
    }
    return m.TheRoom.ReverberationTimes;
}

// These rows show the negative of what the model holds: a loss of 31.4 dB stands in its cell as
// -31.4. OutdoorFormTexts applies the same sign with a factor of -1, and the two have to agree or
// a value would flip each time it is edited.
bool Negated(TOutdoorInputRow row) {
    return row == TOutdoorInputRow::MinusR || row == TOutdoorInputRow::MinusShape;
}

// The quantity picks the range and the unit for a cell, and it describes the stored value, after
// the sign is turned, not the text in the cell.
TQuantity RowQuantity(TOutdoorInputRow row) {
    switch (row) {
    case TOutdoorInputRow::Incident:
        return TQuantity::SoundLevel;
    case TOutdoorInputRow::MinusR:
        return TQuantity::TransmissionLoss;
    case TOutdoorInputRow::MinusShape:
        return TQuantity::LevelDifference;
    case TOutdoorInputRow::ReverberationTimes:
        break;
    }
    return TQuantity::ReverberationTime;
}

// The shape row holds shielding under StandardShielding, so its name follows the standard, by the
// same test as its title in OutdoorRowTitles.
QString RowName(TOutdoorInputRow row, int standard) {
    switch (row) {
    case TOutdoorInputRow::Incident:
        return QCoreApplication::translate("TFmIndoorOutDoorCalc", "The incident sound level");
    case TOutdoorInputRow::MinusR:
        return QCoreApplication::translate("TFmIndoorOutDoorCalc", "The sound reduction index");
    case TOutdoorInputRow::MinusShape:
        return standard == StandardShielding
                   ? QCoreApplication::translate("TFmIndoorOutDoorCalc", "The shielding")
                   : QCoreApplication::translate("TFmIndoorOutDoorCalc",
                                                 "The facade shape level difference");
    case TOutdoorInputRow::ReverberationTimes:
        break;
    }
    return QCoreApplication::translate("TFmIndoorOutDoorCalc", "The reverberation time");
}

// Six digits suit a value quoted back to the user; OutsideText asks for fifteen so that a range
// limit is not shown rounded.
QString Number(double v, char sep, int digits = 6) {
    return QString::fromStdString(FormatGeneral(v, digits, sep));
}

// "<value> <unit> is outside <low> to <high> <unit>", the range shown in the unit the value
// is shown in (`factor` times SI).
QString OutsideText(double shown, TQuantity q, double factor, const QString& unit, char sep) {
    // The limits are held in SI units and multiplied by `factor` to match `shown`. With a volume
    // factor of 35.3, a limit of 10 m3 is shown as 353.
    const TRange& r = RangeOf(q);
    // The space belongs to the unit, so a quantity without one leaves no gap before the next word
    // or the full stop.
    const QString u = unit.isEmpty() ? QString() : QStringLiteral(" ") + unit;
    return QCoreApplication::translate("TFmIndoorOutDoorCalc", "%1 is outside %2 to %3.")
        .arg(Number(shown, sep) + u, Number(r.Min * factor, sep, 15),
             Number(r.Max * factor, sep, 15) + u);
}

// A text field the file cannot keep: its name, the character and what the file keeps.
std::optional<TOutdoorInputError> TextNotKept(TOutdoorInputError::Where field, const QString& name,
                                              const std::string& text) {
    // Only the first such character is reported; after it is corrected, the next read finds the
    // next one. Row and column are fillers here, as they have a meaning for the Cell kind only.
    const std::optional<char32_t> c = FirstCharNotKeptByCp1252(text);
    if (!c) return std::nullopt;
    return TOutdoorInputError{
        field,
        {},
        0,
        QCoreApplication::translate("TFmIndoorOutDoorCalc",
                                    "%1: the outdoor-to-indoor file cannot keep %2. Its texts "
                                    "keep Western European letters only.")
            .arg(name, QString::fromStdString(CharacterLabel(*c)))};
}

} // namespace

// Errors are looked for in a fixed order: title, comment, description, area, volume, then the
// cells. The caller gets one error at a time, with the field, or the row and column, where it can
// put the cursor.
std::optional<TOutdoorInputError> ApplyFormInput(TOutdoorIndoorCalculator& calc,
                                                 const TOutdoorFormInput& input,
                                                 const TUnitSystem& units, char sep) {
    // The texts go into a Windows-1252 file: what it cannot keep is refused here, where the
    // user can still change it, not turned into '?' by the save.
    if (auto error = TextNotKept(TOutdoorInputError::TitleField,
                                 QCoreApplication::translate("TFmIndoorOutDoorCalc", "The title"),
                                 input.Title))
        return error;
    if (auto error = TextNotKept(TOutdoorInputError::CommentField,
                                 QCoreApplication::translate("TFmIndoorOutDoorCalc", "The comment"),
                                 input.Comment))
        return error;
    if (auto error = TextNotKept(
            TOutdoorInputError::DescriptionField,
            QCoreApplication::translate("TFmIndoorOutDoorCalc", "The description of element %1")
                .arg(QString::fromStdString(FormatInt(calc.CurrentElement + 1))),
            input.Description))
        return error;
    // All writes from here on go to this copy, and `e` refers to the element inside it. Any return
    // before the last lines therefore leaves calc.Model untouched, even when some fields have
    // already been filled.
    TOutdoorIndoorCalc m = calc.Model;
    TFacadeElement& e = m.Facade[static_cast<size_t>(calc.CurrentElement)];
    m.Title = input.Title;
    m.Comment = input.Comment;
    e.Description = input.Description;
    // MetreFactor is the number of length units in a metre, so an area takes its square: at 3.28
    // the factor is about 10.76, and a typed 100 becomes about 9.3 m2.
    const double areaFactor = units.MetreFactor * units.MetreFactor;
    // Every message names the field it is about.
    const QString areaName =
        QCoreApplication::translate("TFmIndoorOutDoorCalc", "The area of element %1: %2")
            .arg(QString::fromStdString(FormatInt(calc.CurrentElement + 1)));
    // The placeholder is left open on purpose and filled with the reason at the point of refusal.
    // In areaName the element number has already taken %1, so the reason goes into %2.
    const QString volumeName =
        QCoreApplication::translate("TFmIndoorOutDoorCalc", "The room volume: %1");
    if (input.AreaText) {
        const TExpressionValue v = EvaluateFieldExpression(*input.AreaText, sep);
        if (!v.Value)
            return TOutdoorInputError{TOutdoorInputError::AreaField, {}, 0, areaName.arg(v.Error)};
        const double area = *v.Value / areaFactor;
        // 0 leaves the element out; any other area lies in the range.
        if (!ElementAreaAllowed(area))
            return TOutdoorInputError{
                TOutdoorInputError::AreaField,
                {},
                0,
                areaName.arg(OutsideText(*v.Value, TQuantity::ElementArea, areaFactor,
                                         QString::fromStdString(units.AreaLabel).trimmed(), sep))};
        e.Area = area;
    }
    if (input.VolumeText) {
        const TExpressionValue v = EvaluateFieldExpression(*input.VolumeText, sep);
        if (!v.Value)
            return TOutdoorInputError{
                TOutdoorInputError::VolumeField, {}, 0, volumeName.arg(v.Error)};
        // VolumeFactor already converts a volume, so unlike MetreFactor it is applied once. The
        // check is made in m3, while the message shows the typed value and the limits in the
        // user's unit.
        const double volume = *v.Value / units.VolumeFactor;
        if (!InRange(TQuantity::RoomVolume, volume))
            return TOutdoorInputError{
                TOutdoorInputError::VolumeField,
                {},
                0,
                volumeName.arg(OutsideText(*v.Value, TQuantity::RoomVolume, units.VolumeFactor,
                                           QString::fromStdString(units.VolumeLabel).trimmed(),
                                           sep))};
        m.TheRoom.Volume = volume;
    }
    const TBandWindow w = calc.Window();
    // Both maps are sorted by key, so cells are read row by row in the order of the enum and from
    // the lowest column up, which decides the error reported when several cells are wrong.
    for (const auto& [row, cells] : input.Cells) {
        spectrum& field = RowField(m, e, row);
        for (const auto& [column, text] : cells) {
            // A column outside the band window has no slot to go to, so its text is passed over
            // without an error.
            if (column < w.First || column > w.Last) continue;
            const int slot = w.Slot(column);
            const QString band =
                QString::fromStdString(FormatGeneral(SlotCentre(m.Bandwidth, slot), 5, sep));
            const std::optional<double> v = TryParseFloat(text.toStdString(), sep);
            if (!v) {
                const QString message =
                    QCoreApplication::translate("TFmIndoorOutDoorCalc", "%1 at %2 Hz: %3")
                        .arg(RowName(row, m.Standard), band,
                             QCoreApplication::translate("TFmIndoorOutDoorCalc",
                                                         "'%1' is not a valid floating point value")
                                 .arg(QString::fromStdString(ShortValue(text.toStdString()))));
                return TOutdoorInputError{TOutdoorInputError::Cell, row, column, message};
            }
            // Levels and losses as the file keeps them; a time keeps its digits, as the file
            // does.
            const double signedValue = Negated(row) ? -*v : *v;
            const double stored = row == TOutdoorInputRow::ReverberationTimes
                                      ? signedValue
                                      : KeptBandValue(signedValue);
            // The row shows the loss with a minus sign: a positive cell would be a gain.
            if (row == TOutdoorInputRow::MinusR && stored < 0) {
                // The text offers the likely correction: 31.4 typed in the cell is answered with
                // "-31.4 for a loss of 31.4 dB".
                const QString message =
                    QCoreApplication::translate(
                        "TFmIndoorOutDoorCalc",
                        "Element %1 at %2 Hz: %3 would be a negative sound transmission loss. "
                        "The row takes the loss with a minus sign: %4 for a loss of %3 dB.")
                        .arg(QString::fromStdString(FormatInt(calc.CurrentElement + 1)), band,
                             Number(*v, sep), Number(-*v, sep));
                return TOutdoorInputError{TOutdoorInputError::Cell, row, column, message};
            }
            const TQuantity q = RowQuantity(row);
            // The check is on the value as it will be stored, the message on the same value before
            // rounding. For a negated row the message shows the field's sign: a cell of -400 is
            // reported as 400.
            if (!InRange(q, stored)) {
                const QString message =
                    QCoreApplication::translate("TFmIndoorOutDoorCalc", "%1 at %2 Hz: %3")
                        .arg(RowName(row, m.Standard), band,
                             OutsideText(signedValue, q, 1, QString::fromUtf8(RangeOf(q).Unit),
                                         sep));
                return TOutdoorInputError{TOutdoorInputError::Cell, row, column, message};
            }
            field[static_cast<size_t>(slot)] = stored;
        }
    }
    // The only write to the calculator, reached when every field and cell has passed. No
    // calculation is run here, so calc.Results still belongs to the earlier input.
    calc.Model = std::move(m);
    return std::nullopt;
}

} // namespace sorvo
