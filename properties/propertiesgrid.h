// The construction part properties grid: the part clicked in the cross-section (a layer with
// its tabs, a cavity's absorber, a cavity, the facing absorber) as rows of a label and a
// value, with the material picker of a layer and the colour and texture cells.
#pragma once

#include "dialogenv.h"
#include "dialogprompts.h"
#include "partgridform.h"

#include <QDialog>

#include <memory>
#include <optional>
#include <vector>

class QTableWidgetItem;

namespace sorvo {

namespace Ui {
class TFmProperties;
}

class TFmProperties : public QDialog {
    Q_OBJECT
public:
    // `materials` is the working materials list the picker offers.
    TFmProperties(const TPartValue& part, const TPartContext& context,
                  const std::vector<TLayerRecord>& materials, const TDialogEnv& env,
                  QWidget* parent = nullptr);
    ~TFmProperties() override;

    // Shows the grid modally: the part as edited on Close, nothing on Cancel or the close box.
    // `pickTexture` is the texture cell's picker.
    static std::optional<TPartValue> Edit(QWidget* parent, const TPartValue& part,
                                          const TPartContext& context,
                                          const std::vector<TLayerRecord>& materials,
                                          const TDialogEnv& env,
                                          const TDialogPrompts::TTexturePicker& pickTexture);

    const std::optional<TPartValue>& Result() const { return result_; }
    TDialogPrompts Prompts = TDialogPrompts::Standard();

private:
    void ShowTabs();
    void ShowGrid();
    void FitLabelColumn();
    void CommitEditor();
    void CellChanged(QTableWidgetItem* item);
    void CellClicked(int row, int column);
    void TabChanged(int tab);
    void MaterialPicked(int index);
    void CloseClicked();

    std::unique_ptr<Ui::TFmProperties> ui_;
    const std::vector<TLayerRecord>& materials_;
    TDialogEnv env_;
    TPartGridForm form_;
    std::optional<TPartValue> result_;
};

} // namespace sorvo
