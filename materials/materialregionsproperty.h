// The regions of one factory entry of the materials editor: a check list of the 17 regions
// with "Select all".
#pragma once

#include "materialregionslogic.h"
#include "uitexts.h"

#include <QDialog>
#include <memory>
#include <optional>

namespace sorvo {

namespace Ui {
class TFMMaterialRegionsProperty;
}

class TFMMaterialRegionsProperty : public QDialog {
    Q_OBJECT
public:
    explicit TFMMaterialRegionsProperty(const TUiTexts& texts, QWidget* parent = nullptr);
    ~TFMMaterialRegionsProperty() override;

    // Shows the dialog modally on an entry's flags; the flags with the ticked regions on OK
    // (Custom and AllRegions as they were), nothing on Cancel or the close box.
    static std::optional<TRegionDialogFlags> Edit(QWidget* parent, const TUiTexts& texts,
                                                  const TRegionDialogFlags& flags);

    // What showing does: the region names in the interface language, ticked by `flags`.
    void Prepare(const TRegionDialogFlags& flags);
    // The flags OK gives back.
    TRegionDialogFlags Result() const;

private:
    RegionFlags Ticks() const;
    void SetTicks(const RegionFlags& ticks);
    void ItemTicked();
    void SelectAllClicked(bool checked);

    std::unique_ptr<Ui::TFMMaterialRegionsProperty> ui_;
    const TUiTexts& texts_;
    TRegionDialogFlags opened_;
};

} // namespace sorvo
