// What the facing absorber dialog shows and writes back: the facing's porous absorber (name,
// density, flow resistivity, thickness, colour), and the estimate of a fibrous absorber's
// flow resistivity from its density and fibre kind.
//
// The fields are the rows of the absorber field table that name an edit of the dialog
// (fieldtable.h): each is shown in its row's format, checked against its row's range and named
// by its row's caption.
#pragma once

#include "entries.h"
#include "fieldform.h"
#include "fieldrows.h"
#include "units.h"

#include <QString>

#include <optional>
#include <span>
#include <vector>

namespace sorvo {

enum TFibreKind : int { FibreGlass = 0, FibreMineralWool = 1, FibrePolyester = 2 };

// The estimator's fields, which keep what the user last entered between showings.
struct TFlowEstimator {
    int Fibre = FibreGlass; // -1: no kind chosen
    QString Density = QStringLiteral("10");
    QString FlowResistivity = QStringLiteral("100");
};

// Flow resistivity of a fibrous absorber of density rho (kg/m3), Rayl/m: fibreglass
// 210 rho^1.33, mineral wool 70 rho^1.44, polyester 25 rho^1.44; `otherwise` with no kind.
double EstimateFlowResistivity(int fibre, double density, double otherwise);
// The estimate from the estimator's texts (density in display units): a density that is not
// a positive number counts as 10 kg/m3, a flow resistivity that is not a number as 1000.
// Gives the text the estimate field shows.
QString EstimateFlowResistivityText(const TFlowEstimator& estimator, const TUnitSystem& units,
                                    char sep);

class TFacingAbsorberForm {
public:
    TFacingAbsorberForm(const TAbsorptionEntry& absorber, const TUnitSystem& units, char sep,
                        std::span<const TAbsorberField> table = AbsorberFields());

    const TFieldForm& Fields() const { return form_; }
    TFieldForm& Fields() { return form_; }
    // The row of a field, in the table's order, and the field of a member
    // (Of<&TAbsorptionEntry::Thickness>()); -1 when the dialog has none.
    const TAbsorberField& Row(int field) const { return *rows_.at(static_cast<size_t>(field)); }
    template <auto... P> int Of() const {
        for (int f = 0; f < Fields().Count(); ++f)
            if (fields::RowHolds<P...>(Row(f))) return f;
        return -1;
    }
    // The line edit of a field, by object name.
    const char* Edit(int field) const { return Row(field).Dialog.Edits[0]; }
    int ColourField() const { return Of<&TAbsorptionEntry::colour>(); }
    TColour Colour() const;
    void PickColour(TColour colour);
    // The field as messages name it ("Flow resistivity").
    QString Caption(int field) const;

    // The check of a field the user changed: a number outside the range of its row's quantity
    // (the one the project reader checks) gives the message refusing it.
    std::optional<QString> Refusal(int field) const;

    struct TResult {
        std::optional<TAbsorptionEntry> Absorber;
        QString Error;
        int Field = -1;
    };
    // The absorber with the changed fields, or the message of the first field refused.
    TResult Write(const TAbsorptionEntry& absorber) const;

private:
    std::vector<const TAbsorberField*> rows_;
    TUnitSystem units_;
    TFieldForm form_;
};

} // namespace sorvo
