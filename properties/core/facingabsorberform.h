// What the facing absorber dialog shows and writes back: the facing's porous absorber (name,
// density, flow resistivity, thickness, colour), and the estimate of a fibrous absorber's
// flow resistivity from its density and fibre kind.
#pragma once

#include "entries.h"
#include "fieldform.h"
#include "units.h"

#include <QString>

#include <optional>

namespace sorvo {

enum TFacingField : int {
    FaName,
    FaDensity,
    FaFlowResistivity,
    FaThickness,
    FaColour,
    kFacingFieldCount,
};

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
    TFacingAbsorberForm(const TAbsorptionEntry& absorber, const TUnitSystem& units, char sep);

    const TFieldForm& Fields() const { return form_; }
    TFieldForm& Fields() { return form_; }
    TColour Colour() const;
    void PickColour(TColour colour);

    // The check of a field the user changed: its density, flow resistivity or thickness
    // outside the range the project reader checks gives the message refusing it.
    std::optional<QString> Refusal(int field) const;

    struct TResult {
        std::optional<TAbsorptionEntry> Absorber;
        QString Error;
        int Field = -1;
    };
    // The absorber with the changed fields, or the message of the first field refused.
    TResult Write(const TAbsorptionEntry& absorber) const;

private:
    TUnitSystem units_;
    TFieldForm form_;
};

} // namespace sorvo
