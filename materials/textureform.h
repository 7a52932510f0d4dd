// The materials editor's texture picker: seven swatches in the entry's colour, one per hatch.
#pragma once

#include "entries.h"

#include <QDialog>
#include <memory>
#include <optional>

class QButtonGroup;

namespace sorvo {

namespace Ui {
class TTextureForm;
}

class TTextureForm : public QDialog {
    Q_OBJECT
public:
    explicit TTextureForm(QWidget* parent = nullptr);
    ~TTextureForm() override;

    // Shows the picker modally for a side drawn in `colour` with texture `code`. The chosen
    // code on OK (`code` itself when no swatch is checked); nothing on Cancel or the close box.
    static std::optional<int> Pick(QWidget* parent, TColour colour, int code);

    // What showing does: the swatches in `colour`, the swatch of `code` checked (solid, 0,
    // checks the diagonal cross; a code outside 0..7 checks none).
    void Prepare(TColour colour, int code);
    // The code OK gives back.
    int ChosenCode() const;

private:
    std::unique_ptr<Ui::TTextureForm> ui_;
    QButtonGroup* group_;
    int shown_ = 0;
};

} // namespace sorvo
