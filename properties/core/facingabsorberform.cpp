/*
 * Holds the facing absorber dialog's values and rules without any widgets. The absorber table is
 * filtered to the rows that name a line edit, and a row's place in that list is its field number
 * in rows_, form_ and the messages alike. Write() checks each field and then applies the changed
 * ones to a copy of the entry. The flow resistivity estimate is independent of the form and works
 * from the estimator's texts.
 */
#include "facingabsorberform.h"

#include "checkmessages.h"
#include "numeric.h"
#include "numformat.h"

#include <QCoreApplication>

#include <cmath>

namespace sorvo {

// For a density of 10 kg/m3, fibreglass gives 210 * 10^1.33, about 4490, and polyester 25 *
// 10^1.44, about 689.
double EstimateFlowResistivity(int fibre, double density, double otherwise) {
    switch (fibre) {
    case FibreGlass:
        return 210.0 * std::pow(density, 1.33);
    case FibreMineralWool:
        return 70.0 * std::pow(density, 1.44);
    case FibrePolyester:
        return 25.0 * std::pow(density, 1.44);
    default:
        return otherwise;
    }
}

QString EstimateFlowResistivityText(const TFlowEstimator& estimator, const TUnitSystem& units,
                                    char sep) {
    double sigma = 1000;
    if (double v = 0; TryPlainRead(estimator.FlowResistivity, sep, v) && std::isfinite(v))
        sigma = v;
    double shown = 10;
    if (double v = 0; TryPlainRead(estimator.Density, sep, v) && std::isfinite(v) && v > 0)
        shown = v;
    // The formulas need kg/m3, so the displayed density is divided by the unit system's factor
    // first.
    const double estimate =
        EstimateFlowResistivity(estimator.Fibre, shown / units.DensityFactor, sigma);
    // A very large density can overflow pow to infinity; the field then keeps its text.
    if (!std::isfinite(estimate)) return estimator.FlowResistivity;
    return FixedText(estimate, 0, sep, 6);
}

namespace {

// Stores pointers into the table, so the table must outlive the form.
std::vector<const TAbsorberField*> DialogRows(std::span<const TAbsorberField> table) {
    std::vector<const TAbsorberField*> rows;
    for (const TAbsorberField& row : table)
        if (row.Dialog.Edits[0] != nullptr) rows.push_back(&row);
    return rows;
}

std::vector<TFieldStyle> DialogStyles(const std::vector<const TAbsorberField*>& rows,
                                      const TUnitSystem& units) {
    std::vector<TFieldStyle> styles;
    for (const TAbsorberField* row : rows)
        styles.push_back(RowStyle(row->Member.Type, row->Dialog.Display, units));
    return styles;
}

} // namespace

// rows_ must stay declared before form_ in the class, because members are initialised in
// declaration order and the styles are built from rows_.
TFacingAbsorberForm::TFacingAbsorberForm(const TAbsorptionEntry& absorber, const TUnitSystem& units,
                                         char sep, std::span<const TAbsorberField> table)
    : rows_(DialogRows(table)), units_(units), form_(DialogStyles(rows_, units), sep) {
    for (int f = 0; f < form_.Count(); ++f) ShowMember(form_, f, Row(f).Member, absorber);
}

TColour TFacingAbsorberForm::Colour() const {
    const int f = ColourField();
    return f < 0 ? 0 : static_cast<TColour>(form_.TryRead(f).value_or(0));
}

void TFacingAbsorberForm::PickColour(TColour colour) {
    if (const int f = ColourField(); f >= 0) form_.Put(f, colour);
}

QString TFacingAbsorberForm::Caption(int field) const {
    const char* caption = Row(field).Dialog.Caption;
    return caption ? QCoreApplication::translate("sorvo::TFacingAbsorberForm", caption) : QString();
}

std::optional<QString> TFacingAbsorberForm::Refusal(int field) const {
    const TAbsorberField& row = Row(field);
    // Fields that are not real numbers, or whose row has no checked range, are never refused here.
    if (row.Member.Type != TValueType::Real || !row.Range.Checked) return std::nullopt;
    return RefuseOutOfRange(form_, field, row.Range.Quantity, Caption(field),
                            FieldUnit(row.Dialog.Display.Unit, units_).MessageUnit);
}

TFacingAbsorberForm::TResult TFacingAbsorberForm::Write(const TAbsorptionEntry& absorber) const {
    for (int f = 0; f < form_.Count(); ++f)
        if (auto refused = Refusal(f)) return {std::nullopt, *refused, f};
    // Changes go into a copy, so an error halfway through returns no partly edited absorber.
    TAbsorptionEntry a = absorber;
    // Declared outside the lambda so that, after an error, it still names the field being written.
    int field = -1;
    const auto error = ReadError([&] {
        for (int f = 0; f < form_.Count(); ++f) {
            field = f;
            // Unchanged fields keep the entry's stored value and are not read back from their
            // displayed form.
            if (form_.Changed(f)) WriteMember(form_, f, Row(f).Member, a);
        }
    });
    if (error) return {std::nullopt, *error, field};
    return {a, QString(), -1};
}

} // namespace sorvo
