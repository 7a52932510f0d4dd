#include "facingabsorberform.h"

#include "checkmessages.h"
#include "numeric.h"
#include "numformat.h"

#include <QCoreApplication>

#include <cmath>

namespace sorvo {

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
    const double estimate =
        EstimateFlowResistivity(estimator.Fibre, shown / units.DensityFactor, sigma);
    if (!std::isfinite(estimate)) return estimator.FlowResistivity;
    return FixedText(estimate, 0, sep, 6);
}

TFacingAbsorberForm::TFacingAbsorberForm(const TAbsorptionEntry& absorber, const TUnitSystem& units,
                                         char sep)
    : units_(units), form_({{TFieldKind::Text},
                            {TFieldKind::Fixed, units.DensityFactor, 5, 2},
                            {TFieldKind::Fixed, 1, 5, 0},
                            {TFieldKind::Fixed, units.LengthFactor, 5, 1},
                            {TFieldKind::Integer}},
                           sep) {
    form_.ShowText(FaName, QString::fromStdString(absorber.Description.str()));
    form_.Show(FaDensity, absorber.Density);
    form_.Show(FaFlowResistivity, absorber.FlowResistivity);
    form_.Show(FaThickness, absorber.Thickness);
    form_.Show(FaColour, absorber.colour);
}

TColour TFacingAbsorberForm::Colour() const {
    return static_cast<TColour>(form_.TryRead(FaColour).value_or(0));
}

void TFacingAbsorberForm::PickColour(TColour colour) {
    form_.Put(FaColour, colour);
}

std::optional<QString> TFacingAbsorberForm::Refusal(int field) const {
    switch (field) {
    case FaDensity:
        return RefuseOutOfRange(
            form_, field, TQuantity::AbsorberDensity,
            QCoreApplication::translate("sorvo::TFacingAbsorberForm", "Density"),
            UnitLabelText(units_.DensityLabel));
    case FaFlowResistivity:
        return RefuseOutOfRange(
            form_, field, TQuantity::FlowResistivity,
            QCoreApplication::translate("sorvo::TFacingAbsorberForm", "Flow resistivity"),
            UnitLabelText(units_.FlowResistivityLabel));
    case FaThickness:
        return RefuseOutOfRange(
            form_, field, TQuantity::AbsorberThickness,
            QCoreApplication::translate("sorvo::TFacingAbsorberForm", "Thickness"),
            UnitLabelText(units_.ThicknessUnitText));
    default:
        return std::nullopt;
    }
}

TFacingAbsorberForm::TResult TFacingAbsorberForm::Write(const TAbsorptionEntry& absorber) const {
    for (int f = 0; f < kFacingFieldCount; ++f)
        if (auto refused = Refusal(f)) return {std::nullopt, *refused, f};
    TAbsorptionEntry a = absorber;
    int field = -1;
    auto changed = [&](int f) {
        field = f;
        return form_.Changed(f);
    };
    const auto error = ReadError([&] {
        if (changed(FaName)) a.Description = form_.Text(FaName).toStdString();
        if (changed(FaDensity)) a.Density = form_.Read(FaDensity);
        if (changed(FaFlowResistivity)) a.FlowResistivity = form_.Read(FaFlowResistivity);
        if (changed(FaThickness)) a.Thickness = form_.Read(FaThickness);
        if (changed(FaColour)) a.colour = form_.ReadInt(FaColour);
    });
    if (error) return {std::nullopt, *error, field};
    return {a, QString(), -1};
}

} // namespace sorvo
