// The joist dialog: the joist of floors and ceilings, built-in or custom with its own
// material, its depth and width, and its beam bending stiffness.
#pragma once

#include "dialogenv.h"
#include "dialogprompts.h"
#include "joistform.h"

#include <QDialog>

#include <memory>
#include <optional>

namespace sorvo {

namespace Ui {
class TFmJoistDialog;
}
class TFieldBinder;

class TFmJoistDialog : public QDialog {
    Q_OBJECT
public:
    TFmJoistDialog(const TJoist& joist, const TJoistContext& context, const TDialogEnv& env,
                   QWidget* parent = nullptr);
    ~TFmJoistDialog() override;

    // Shows the dialog modally: the joist (and the depth text the main window's joist depth
    // field takes) on OK, nothing on Cancel or the close box.
    static std::optional<TJoistValue> Edit(QWidget* parent, const TJoist& joist,
                                           const TJoistContext& context, const TDialogEnv& env);

    const std::optional<TJoistValue>& Result() const { return result_; }
    TDialogPrompts Prompts = TDialogPrompts::Standard();

private:
    std::optional<QString> FieldLeft(int field);
    void ShowType();
    void ShowStiffness();
    void OkClicked();

    std::unique_ptr<Ui::TFmJoistDialog> ui_;
    TDialogEnv env_;
    TJoistForm form_;
    TFieldBinder* binder_;
    bool stiffnessShown_ = false;
    std::optional<TJoistValue> result_;
};

} // namespace sorvo
