// The profiled sheet dialog: the outer layer of a panel as a flat, corrugated or trapezoidal
// sheet, its ribs typed or taken from a standard profile, its two critical frequencies and
// the model the engine takes for a trapezoidal sheet.
#pragma once

#include "dialogenv.h"
#include "dialogprompts.h"
#include "profileform.h"

#include <QDialog>

#include <memory>
#include <optional>
#include <vector>

namespace sorvo {

namespace Ui {
class TFmProfile;
}
class TFieldBinder;

class TFmProfile : public QDialog {
    Q_OBJECT
public:
    // `profiles` is the profiles list the standard profiles come from; `useLamWindle` the
    // run's choice of the Lam and Windle model.
    TFmProfile(const TLayerRecord& layer, bool useLamWindle,
               const std::vector<TProfileEntry>& profiles, const TDialogEnv& env,
               QWidget* parent = nullptr);
    ~TFmProfile() override;

    // Shows the dialog modally: the value on OK, nothing on Cancel or the close box.
    static std::optional<TProfileValue> Edit(QWidget* parent, const TLayerRecord& layer,
                                             bool useLamWindle,
                                             const std::vector<TProfileEntry>& profiles,
                                             const TDialogEnv& env);

    const std::optional<TProfileValue>& Result() const { return result_; }
    TDialogPrompts Prompts = TDialogPrompts::Standard();

private:
    void ShowShape();
    void ShowResults();
    void ShapeClicked(TProfileShape shape);
    void ProfilePicked(int index);
    void CalculateClicked();
    void OkClicked();

    std::unique_ptr<Ui::TFmProfile> ui_;
    const std::vector<TProfileEntry>& profiles_;
    TDialogEnv env_;
    TProfileForm form_;
    TFieldBinder* binder_;
    std::optional<TProfileValue> result_;
};

} // namespace sorvo
