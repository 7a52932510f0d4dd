// What the material properties dialog shows and writes back: one layer's name, density,
// stiffness (as Young's modulus or as fc.m), loss factor, skins, side B, core and colour; in
// a glazing construction the reduced view where only the thicknesses and the interlayer of a
// laminated pane change, the interlayer picked from the cores list or stepped in 0.38 mm.
//
// The fields are the rows of the material field table (fieldtable.h) that name a field of the
// dialog: each is shown in its row's format, checked against its row's range and named by its
// row's caption, and a problem of the whole layer highlights the field of the row it names.
#pragma once

#include "checkmessages.h"
#include "constructionranges.h"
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

// The dialog's fields of a material field table, numbered in the table's order; a row that
// mirrors another's field (the same edit) joins it.
class TLayerFields {
public:
    explicit TLayerFields(std::span<const TMaterialField> table = MaterialFields());

    int Count() const { return static_cast<int>(rows_.size()); }
    const TMaterialField& Row(int field) const { return *rows_.at(static_cast<size_t>(field)); }
    // The row whose member the field shows and also writes; null when none.
    const TMaterialField* Mirror(int field) const {
        return mirrors_.at(static_cast<size_t>(field));
    }
    // The field of a row (its own or the one it mirrors); -1 when the dialog has none.
    int Of(const TMaterialField& row) const;
    // The field that edits a member of the layer (Of<&TMaterialEntry::Density>(),
    // Of<&TMaterialEntry::Core, &TCoreRecord::T>()); -1 when the dialog has none. The name is
    // field 0: the table's first row.
    template <auto... P> int Of() const {
        for (int f = 0; f < Count(); ++f)
            if (fields::RowHolds<P...>(Row(f)) || (Mirror(f) && fields::RowHolds<P...>(*Mirror(f))))
                return f;
        return -1;
    }
    // The density field of a field's part (the density that goes with a modulus); -1 if none.
    int DensityOf(int field) const;

private:
    std::vector<const TMaterialField*> rows_;
    std::vector<const TMaterialField*> mirrors_;
};

enum TStiffnessEntry : int { StiffnessByModulus = 0, StiffnessByFcm = 1 };

// Which controls the dialog shows for the layer's kind and construction.
struct TMaterialLayout {
    bool Glazing = false; // the reduced view of a glazing construction
    bool Skins = false;   // side A and side B skin thicknesses, side B properties
    bool Ortho = false;   // the orthotropic ratio
    bool Core = false;    // the core group
    bool Plateau = false; // plateau height and dilatational resonance (elastic cores)
    bool SkinsEditable = true;
};
TMaterialLayout MaterialLayout(MatType kind, bool glazing);

// The 0.38 mm interlayer steps of laminated glass.
inline constexpr double kInterlayerStep = 0.00038;
inline constexpr int kInterlayerStepMin = 1;
inline constexpr int kInterlayerStepMax = 6;
// The step of a stored interlayer: its thickness in steps, halves to even, within 1 to 6.
int InterlayerStepOf(double coreThickness);

class TMaterialForm {
public:
    // `stiffness` is the entry the dialog last closed with; `table` the rows it edits.
    TMaterialForm(const TLayerRecord& layer, bool glazing, const TUnitSystem& units, char sep,
                  int stiffness = StiffnessByModulus,
                  std::span<const TMaterialField> table = MaterialFields());

    const TFieldForm& Fields() const { return form_; }
    TFieldForm& Fields() { return form_; }
    const TLayerFields& LayerFields() const { return fields_; }
    int ColourField() const { return colour_; }
    int CoreThicknessField() const { return coreThickness_; }
    // The field as messages name it ("Core density", "Density (Side B)").
    QString Caption(int field) const;
    // The field a problem of the whole layer names, and its name; -1 and the record's name
    // where the dialog has none.
    int ProblemField(const TRangeProblem& problem) const;
    QString ProblemFieldName(const TRangeProblem& problem) const;
    MatType Kind() const { return kind_; }
    const TMaterialLayout& Layout() const { return layout_; }
    int Stiffness() const { return stiffness_; }
    int InterlayerStep() const { return step_; }
    // The core name the dialog shows (the picked core's once one is picked).
    QString CoreName() const;
    // "dilitational resonance = f Hz" for an elastic core whose inputs are all positive;
    // empty otherwise.
    QString DilatationText() const;

    // The stiffness entry the user chose: modulus or fc.m.
    void ChooseStiffness(int entry);
    // Converts between the two stiffness entries (the calculate button). Empty when done,
    // else the message to show.
    std::optional<QString> ConvertStiffness();
    // A laminated pane's interlayer from the cores list: its name, density, thickness,
    // modulus, loss factor and plateau, and the pane's name "Laminated Glass (<core>)".
    void PickCore(const TLayerRecord& core);
    // The up-down moved to step n (1 to 6): the interlayer is n x 0.38 mm.
    void StepInterlayer(int n);

    // The check of a field the user has just left: a message when its value is refused. Each
    // number field is checked against the range of its row's quantity (the one the project
    // and list readers check; fc.m as fc.m), a plain sheet's density and modulus and a
    // sandwich's core also by the wave speed they give; side B's density and thickness may be
    // 0 (a one-sided sandwich), never the skins and core of an elastic core.
    std::optional<QString> Refusal(int field) const;

    // The layer with the changed fields written into `layer`, or the message that stops
    // the write (a field that is not a number, or a refused value).
    struct TResult {
        std::optional<TLayerRecord> Layer;
        QString Error;
        int Field = -1;
    };
    TResult Write(const TLayerRecord& layer) const;

private:
    // The display factor of a field's number and the unit its messages name.
    TFieldUnit UnitOf(int field) const;
    void WriteStiffness(TLayerRecord& L, int& field) const;

    TLayerFields fields_;
    TUnitSystem units_;
    TFieldForm form_;
    MatType kind_;
    bool sideB_;
    // The fields the dialog's own logic reads: side A's stiffness and thickness, side B's
    // thickness, the core's modulus and thickness, the colour.
    int density_, modulus_, fcm_, thickness_, skinT2_, coreModulus_, coreThickness_, colour_;
    TMaterialLayout layout_;
    int stiffness_;
    int step_;
    std::string coreName_;
    std::optional<std::string> pickedCore_;
};

} // namespace sorvo
