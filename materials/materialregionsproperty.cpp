/*
 * Lets the user tick regions in a modal check list and hands the ticks back merged into the flags
 * it was opened with. Edit drives the whole round: it calls Prepare, runs the dialog and asks for
 * Result on OK. Prepare has to come first, since it fills the rows and keeps the incoming flags in
 * opened_, which Result and SelectAllClicked read.
 */
#include "materialregionsproperty.h"

#include "regions.h"
#include "ui_materialregionsproperty.h"

#include <QSignalBlocker>

namespace sorvo {

TFMMaterialRegionsProperty::TFMMaterialRegionsProperty(const TUiTexts& texts, QWidget* parent)
    : QDialog(parent), ui_(std::make_unique<Ui::TFMMaterialRegionsProperty>()), texts_(texts) {
    ui_->setupUi(this);
    ui_->CLBSetRegions->setFlow(QListView::TopToBottom);
    ui_->CLBSetRegions->setWrapping(true);
    ui_->CLBSetRegions->setResizeMode(QListView::Adjust);
    connect(ui_->CLBSetRegions, &QListWidget::itemChanged, this, [this] { ItemTicked(); });
    // clicked comes from the user alone, so the setChecked calls in SetTicks and ItemTicked do not
    // lead back into SelectAllClicked.
    connect(ui_->CHBSelectAll, &QCheckBox::clicked, this,
            [this](bool checked) { SelectAllClicked(checked); });
    connect(ui_->BTOk, &QPushButton::clicked, this, &QDialog::accept);
    connect(ui_->BTCancel, &QPushButton::clicked, this, &QDialog::reject);
}

TFMMaterialRegionsProperty::~TFMMaterialRegionsProperty() = default;

std::optional<TRegionDialogFlags>
TFMMaterialRegionsProperty::Edit(QWidget* parent, const TUiTexts& texts,
                                 const TRegionDialogFlags& flags) {
    TFMMaterialRegionsProperty dialog(texts, parent);
    dialog.Prepare(flags);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return dialog.Result();
}

void TFMMaterialRegionsProperty::Prepare(const TRegionDialogFlags& flags) {
    opened_ = flags;
    std::array<QString, kRegionCount> names;
    FillRegionNames(texts_, names);
    {
        // setFlags raises itemChanged for its row; unblocked, ItemTicked would run on a
        // half-filled list.
        QSignalBlocker block(ui_->CLBSetRegions);
        ui_->CLBSetRegions->clear();
        for (const QString& name : names) {
            auto* item = new QListWidgetItem(name, ui_->CLBSetRegions);
            item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        }
    }
    ui_->RBCountryList->setChecked(true);
    ui_->CLBSetRegions->setEnabled(true);
    SetTicks(flags.Region);
}

TRegionDialogFlags TFMMaterialRegionsProperty::Result() const {
    return AcceptRegionTicks(opened_, Ticks());
}

RegionFlags TFMMaterialRegionsProperty::Ticks() const {
    RegionFlags ticks{};
    // The second bound keeps item(r) from being null while the list is still empty; regions
    // without a row count as not ticked.
    for (int r = 0; r < kRegionCount && r < ui_->CLBSetRegions->count(); ++r)
        ticks[static_cast<std::size_t>(r)] =
            ui_->CLBSetRegions->item(r)->checkState() == Qt::Checked;
    return ticks;
}

void TFMMaterialRegionsProperty::SetTicks(const RegionFlags& ticks) {
    {
        QSignalBlocker block(ui_->CLBSetRegions);
        for (int r = 0; r < kRegionCount && r < ui_->CLBSetRegions->count(); ++r)
            ui_->CLBSetRegions->item(r)->setCheckState(
                ticks[static_cast<std::size_t>(r)] ? Qt::Checked : Qt::Unchecked);
    }
    ui_->CHBSelectAll->setChecked(AllTicked(ticks));
}

void TFMMaterialRegionsProperty::ItemTicked() {
    // A region ticked or cleared only updates "Select all"; the other ticks stay.
    QSignalBlocker block(ui_->CHBSelectAll);
    ui_->CHBSelectAll->setChecked(AllTicked(Ticks()));
}

void TFMMaterialRegionsProperty::SelectAllClicked(bool checked) {
    // Hands over the ticks the dialog was opened with, not the present ones, so ticks made since
    // then have no say in the outcome.
    SetTicks(SelectAllTicks(checked, opened_.Region));
}

} // namespace sorvo
