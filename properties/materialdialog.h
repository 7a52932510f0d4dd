// The material properties dialog: one layer's name, density, stiffness, loss factor, skins,
// side B, core and colour; in a glazing construction the reduced view of a pane, where a
// laminated pane's interlayer is picked from the cores list or stepped in 0.38 mm.
#pragma once

#include "dialogenv.h"
#include "dialogprompts.h"
#include "materialform.h"

#include <QDialog>

#include <memory>
#include <optional>
#include <vector>

namespace sorvo {

namespace Ui {
class TFmMaterial;
}
class TFieldBinder;

class TFmMaterial : public QDialog {
    Q_OBJECT
public:
    // `stiffness` is the stiffness entry the dialog last closed with; it keeps the one it
    // closes with. `cores` is the cores list the interlayer is picked from.
    TFmMaterial(const TLayerRecord& layer, bool glazing, const std::vector<TLayerRecord>& cores,
                const TDialogEnv& env, int stiffness, QWidget* parent = nullptr);
    ~TFmMaterial() override;

    // Shows the dialog modally: the layer as edited on OK, nothing on Cancel or the close box.
    static std::optional<TLayerRecord> Edit(QWidget* parent, const TLayerRecord& layer,
                                            bool glazing, const std::vector<TLayerRecord>& cores,
                                            const TDialogEnv& env, int& stiffness);

    // The layer OK gave (empty until then).
    const std::optional<TLayerRecord>& Result() const { return result_; }
    int Stiffness() const { return form_.Stiffness(); }
    TDialogPrompts Prompts = TDialogPrompts::Standard();

private:
    void ApplyTexts();
    void ApplyLayout();
    void ShowDerived();
    void StiffnessChosen(int entry);
    void ConvertClicked();
    void CorePicked(int index);
    void StepChanged(int step);
    void ColourClicked();
    void OkClicked();

    std::unique_ptr<Ui::TFmMaterial> ui_;
    TLayerRecord layer_;
    const std::vector<TLayerRecord>& cores_;
    TDialogEnv env_;
    TMaterialForm form_;
    TFieldBinder* binder_;
    std::optional<TLayerRecord> result_;
};

} // namespace sorvo
