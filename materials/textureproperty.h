// The layer properties' texture picker: one side of a layer, seven swatches in its colour
// with a silver hatch each.
#pragma once

#include "entries.h"

#include <QDialog>
#include <memory>
#include <optional>

class QButtonGroup;

namespace sorvo {

namespace Ui {
class TFmTextureProperty;
}

class TFmTextureProperty : public QDialog {
    Q_OBJECT
public:
    explicit TFmTextureProperty(QWidget* parent = nullptr);
    ~TFmTextureProperty() override;

    // Shows the picker modally for a side drawn in `colour` with `texture`. On Close the
    // texture of the selected item (1..7; 0 when none is selected, as for a side whose
    // texture is 0 and nothing chosen); nothing on Cancel or the close box.
    static std::optional<int> Pick(QWidget* parent, TColour colour, int texture);

    // What showing does: the swatches in `colour`, the item of `texture` selected (none for
    // 0 or a code outside 1..7).
    void Prepare(TColour colour, int texture);
    // The texture Close gives back.
    int ChosenTexture() const;

private:
    std::unique_ptr<Ui::TFmTextureProperty> ui_;
    QButtonGroup* group_;
};

} // namespace sorvo
