#include "outdoorforminput.h"

#include "areaexpression.h"
#include "numeric.h"
#include "numtext.h"

#include <QCoreApplication>

namespace sorvo {

namespace {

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

bool Negated(TOutdoorInputRow row) {
    return row == TOutdoorInputRow::MinusR || row == TOutdoorInputRow::MinusShape;
}

} // namespace

std::optional<TOutdoorInputError> ApplyFormInput(TOutdoorIndoorCalculator& calc,
                                                 const TOutdoorFormInput& input,
                                                 const TUnitSystem& units, char sep) {
    TOutdoorIndoorCalc m = calc.Model;
    TFacadeElement& e = m.Facade[static_cast<size_t>(calc.CurrentElement)];
    m.Title = input.Title;
    m.Comment = input.Comment;
    e.Description = input.Description;
    if (input.AreaText) {
        const TExpressionValue v = EvaluateFieldExpression(*input.AreaText);
        if (!v.Value) return TOutdoorInputError{TOutdoorInputError::AreaField, {}, 0, v.Error};
        e.Area = *v.Value / (units.MetreFactor * units.MetreFactor);
    }
    if (input.VolumeText) {
        const TExpressionValue v = EvaluateFieldExpression(*input.VolumeText);
        if (!v.Value) return TOutdoorInputError{TOutdoorInputError::VolumeField, {}, 0, v.Error};
        m.TheRoom.Volume = *v.Value / units.VolumeFactor;
    }
    const TBandWindow w = calc.Window();
    for (const auto& [row, cells] : input.Cells) {
        spectrum& field = RowField(m, e, row);
        for (const auto& [column, text] : cells) {
            if (column < w.First || column > w.Last) continue;
            const std::optional<double> v = TryParseFloat(text.toStdString(), sep);
            if (!v) {
                const QString message =
                    QCoreApplication::translate("TFmIndoorOutDoorCalc",
                                                "'%1' is not a valid floating point value")
                        .arg(text);
                return TOutdoorInputError{TOutdoorInputError::Cell, row, column, message};
            }
            field[static_cast<size_t>(w.Slot(column))] = Negated(row) ? -*v : *v;
        }
    }
    calc.Model = std::move(m);
    return std::nullopt;
}

} // namespace sorvo
