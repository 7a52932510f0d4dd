// The facing absorber dialog: the facing's porous absorber, and an estimate of a fibrous
// absorber's flow resistivity from its density and fibre kind.
#pragma once

#include "dialogenv.h"
#include "dialogprompts.h"
#include "facingabsorberform.h"

#include <QDialog>

#include <memory>
#include <optional>

namespace sorvo {

namespace Ui {
class TFmAbsorberProperties;
}
class TFieldBinder;

class TFmAbsorberProperties : public QDialog {
    Q_OBJECT
public:
    // `estimator` holds the estimator's fields between showings.
    TFmAbsorberProperties(const TAbsorptionEntry& absorber, const TFlowEstimator& estimator,
                          const TDialogEnv& env, QWidget* parent = nullptr);
    ~TFmAbsorberProperties() override;

    // Shows the dialog modally: the absorber as edited on Close, nothing on Cancel or the
    // close box. The estimator keeps what the user entered either way.
    static std::optional<TAbsorptionEntry> Edit(QWidget* parent, const TAbsorptionEntry& absorber,
                                                TFlowEstimator& estimator, const TDialogEnv& env);

    const std::optional<TAbsorptionEntry>& Result() const { return result_; }
    TFlowEstimator Estimator() const;
    TDialogPrompts Prompts = TDialogPrompts::Standard();

private:
    void ShowColour();
    void ColourClicked();
    void CalculateClicked();
    void CloseClicked();

    std::unique_ptr<Ui::TFmAbsorberProperties> ui_;
    TAbsorptionEntry absorber_;
    TDialogEnv env_;
    TFacingAbsorberForm form_;
    TFieldBinder* binder_;
    std::optional<TAbsorptionEntry> result_;
};

} // namespace sorvo
