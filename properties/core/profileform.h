// What the profiled sheet dialog shows and writes back: the outer layer of a panel as a flat,
// corrugated or trapezoidal sheet, its rib geometry typed or taken from a standard profile,
// the two critical frequencies, the crown-to-web ratio Lc/Lw and the trapezoidal model the
// engine will use with it.
#pragma once

#include "fieldform.h"
#include "records.h"
#include "units.h"

#include <QString>

#include <optional>
#include <string>

namespace sorvo {

enum TProfileFormField : int {
    PrCorrPeriod, // the corrugation drawing's period and height
    PrCorrHeight,
    PrRibWidth, // the trapezoid drawing's crown, period, height and valley
    PrRibPeriod,
    PrRibHeight,
    PrRibValley,
    kProfileFieldCount,
};

enum class TProfileShape : std::uint8_t { None, Flat, Corrugations, Trapezoidal };

// The dialog's value: the layer, the model choice and, when the user picked a standard
// profile or a flat sheet, the panel's profile label.
struct TProfileValue {
    TLayerRecord Layer;
    bool UseLamWindle = false;
    std::optional<QString> PanelProfileLabel;
};

// Crown-to-web ratio RibW / sqrt(((RibL - RibW - RibV) / 2)^2 + RibH^2); 0 when the web has
// no length.
double CrownToWebRatio(const TProfileEntry& profile);
// The model the engine takes for a trapezoidal sheet of that ratio.
bool UsesLamWindle(double ratio, bool useLamWindle);

class TProfileForm {
public:
    TProfileForm(const TLayerRecord& layer, bool useLamWindle, const TUnitSystem& units, char sep);

    const TFieldForm& Fields() const { return form_; }
    TFieldForm& Fields() { return form_; }
    TProfileShape Shape() const { return shape_; }
    bool UseLamWindle() const { return useLamWindle_; }

    // User actions.
    void ChooseShape(TProfileShape shape);
    void SetUseLamWindle(bool on);
    // A standard profile from the profiles list: its rib geometry and its shape.
    void PickProfile(const TProfileEntry& entry);

    // A dimension the user changed to a value outside the range a project can hold: its
    // message (the field then goes back to what it held).
    std::optional<QString> Refusal(int field) const;

    // The calculation: the layer as the fields stand, its critical frequencies and ratio.
    // Empty when done, else the message of a field that is not a number.
    std::optional<QString> Calculate();
    QString Fc1Text() const { return fc1_; }
    QString Fc2Text() const { return fc2_; }
    QString RatioText() const { return ratio_; }
    QString ModelText() const { return model_; }

    struct TResult {
        std::optional<TProfileValue> Value;
        QString Error;
        int Field = -1;
    };
    TResult Write() const;

private:
    // The layer with the changed fields and the chosen shape; throws ConvertError.
    TLayerRecord Working(int* field) const;

    TLayerRecord layer_;
    TFieldForm form_;
    TUnitSystem units_;
    TProfileShape shape_;
    bool shapeChosen_ = false;
    bool useLamWindle_;
    std::optional<std::string> pickedName_;
    std::optional<QString> label_;
    QString fc1_, fc2_, ratio_, model_;
};

} // namespace sorvo
