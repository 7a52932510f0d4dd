// The panel dimensions dialog: the element's size, a floor's or roof's size and the receiving
// room, with the state of Sewell's correction and edge damping.
#pragma once

#include "dialogenv.h"
#include "dialogprompts.h"
#include "paneldimensionsform.h"

#include <QDialog>

#include <memory>
#include <optional>

namespace sorvo {

namespace Ui {
class TFmPanelDimensions;
}
class TFieldBinder;

class TFmPanelDimensions : public QDialog {
    Q_OBJECT
public:
    TFmPanelDimensions(const TPartitionRecord& partition, const TSimpleRoom& room,
                       const TDialogEnv& env, QWidget* parent = nullptr);
    ~TFmPanelDimensions() override;

    // Shows the dialog modally: the sizes and room on OK, nothing on Cancel or the close box.
    static std::optional<TPanelDimensionsValue> Edit(QWidget* parent,
                                                     const TPartitionRecord& partition,
                                                     const TSimpleRoom& room,
                                                     const TDialogEnv& env);

    const std::optional<TPanelDimensionsValue>& Result() const { return result_; }
    TDialogPrompts Prompts = TDialogPrompts::Standard();

private:
    void OkClicked();

    std::unique_ptr<Ui::TFmPanelDimensions> ui_;
    TPartitionRecord partition_;
    TSimpleRoom room_;
    TPanelDimensionsForm form_;
    TFieldBinder* binder_;
    std::optional<TPanelDimensionsValue> result_;
};

} // namespace sorvo
