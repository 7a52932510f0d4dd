// What the material properties dialog shows and writes back: one layer's name, density,
// stiffness (as Young's modulus or as fc.m), loss factor, skins, side B, core and colour; in
// a glazing construction the reduced view where only the thicknesses and the interlayer of a
// laminated pane change, the interlayer picked from the cores list or stepped in 0.38 mm.
#pragma once

#include "constructionranges.h"
#include "fieldform.h"
#include "records.h"
#include "units.h"

#include <QString>

#include <optional>
#include <string>

namespace sorvo {

enum TMaterialField : int {
    MfName,
    MfDensity,
    MfModulus, // GPa
    MfFcm,
    MfDamping,
    MfThickness, // side A skin
    MfOrthoRatio,
    MfDensity2,
    MfFcm2,
    MfEta2,
    MfSkinT2,
    MfColour,
    MfCoreThickness,
    MfCoreDensity,
    MfCoreModulus, // MPa in every unit system
    MfEtaCore,
    MfPlateau,
    kMaterialFieldCount,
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
    // `stiffness` is the entry the dialog last closed with.
    TMaterialForm(const TLayerRecord& layer, bool glazing, const TUnitSystem& units, char sep,
                  int stiffness = StiffnessByModulus);

    const TFieldForm& Fields() const { return form_; }
    TFieldForm& Fields() { return form_; }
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
    // number field is checked against the range of its quantity (the one the project and list
    // readers check), a plain sheet's density and modulus and a sandwich's core also by the
    // wave speed they give; side B's density and thickness may be 0 (a one-sided sandwich),
    // never the skins and core of an elastic core.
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
    // The field of a range problem of the whole layer, and its name; -1 and the record's
    // name where the dialog has none.
    static int ProblemField(const TRangeProblem& problem);
    QString ProblemFieldName(const TRangeProblem& problem) const;

    TFieldForm form_;
    TUnitSystem units_;
    MatType kind_;
    TMaterialLayout layout_;
    int stiffness_;
    int step_;
    std::string coreName_;
    std::optional<std::string> pickedCore_;
};

} // namespace sorvo
