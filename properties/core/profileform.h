// What the profiled sheet dialog shows and writes back: the outer layer of a panel as a flat,
// corrugated or trapezoidal sheet, its rib geometry typed or taken from a standard profile,
// the two critical frequencies, the crown-to-web ratio Lc/Lw and the trapezoidal model the
// engine will use with it.
//
// The dimensions are the rows of the material field table's profile that name an edit of the
// dialog (fieldtable.h): each is typed as a length in its row's format, checked against its
// row's range and named by its row's caption. A row may name an edit on each of the dialog's
// two pages: the trapezoid's (page 0) and the corrugations' (page 1), which stands for the
// sheet when it is corrugated.
#pragma once

#include "fieldform.h"
#include "fieldrows.h"
#include "records.h"
#include "units.h"

#include <QString>

#include <optional>
#include <span>
#include <string>
#include <vector>

namespace sorvo {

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
    TProfileForm(const TLayerRecord& layer, bool useLamWindle, const TUnitSystem& units, char sep,
                 std::span<const TMaterialField> table = MaterialFields());

    const TFieldForm& Fields() const { return form_; }
    TFieldForm& Fields() { return form_; }
    // A field's row and page, its line edit by object name, and the field of a dimension on a
    // page (FieldOf<&TMaterialEntry::Profile, &TProfileEntry::RibL>(1)); -1 when none.
    const TMaterialField& Row(int field) const { return *At(field).Row; }
    int Page(int field) const { return At(field).Page; }
    const char* Edit(int field) const { return Row(field).Dialog.Edits[Page(field)]; }
    template <auto... P> int FieldOf(int page) const {
        for (int f = 0; f < Fields().Count(); ++f)
            if (Page(f) == page && fields::RowHolds<P...>(Row(f))) return f;
        return -1;
    }
    // The field as messages name it ("Period").
    QString Caption(int field) const;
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

    struct TField {
        const TMaterialField* Row;
        int Page;
    };
    const TField& At(int field) const { return fields_.at(static_cast<size_t>(field)); }

    std::vector<TField> fields_;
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
