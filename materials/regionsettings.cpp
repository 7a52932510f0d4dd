#include "regionsettings.h"
#include "uitexts_materials.h"

#include "settingsstore.h"
#include "ui_regionsettings.h"

#include <QListWidgetItem>
#include <QMessageBox>
#include <QSignalBlocker>
#include <algorithm>

namespace sorvo {

TFMRegionSettings::TFMRegionSettings(TRegionState& state, const TUiTexts& texts, QWidget* parent)
    : QDialog(parent), ui_(std::make_unique<Ui::TFMRegionSettings>()), state_(state),
      texts_(texts) {
    ui_->setupUi(this);
    connect(ui_->RBViewAll, &QRadioButton::toggled, this, [this] { UpdateListEnabled(); });
    connect(ui_->CLBRegions, &QListWidget::itemChanged, this, [this] { UpdateListEnabled(); });
    connect(ui_->BTOk, &QPushButton::clicked, this, [this] { OkClicked(); });
    connect(ui_->BTCancel, &QPushButton::clicked, this, &QDialog::reject);
}

TFMRegionSettings::~TFMRegionSettings() = default;

bool TFMRegionSettings::Execute() {
    return exec() == QDialog::Accepted;
}

TRegionChoice TFMRegionSettings::Choice() const {
    TRegionChoice c;
    c.ViewAll = ui_->RBViewAll->isChecked();
    const int n = std::min(ui_->CLBRegions->count(), kRegionCount);
    for (int r = 0; r < n; ++r) {
        c.Ticks[static_cast<std::size_t>(r)] =
            ui_->CLBRegions->item(r)->checkState() == Qt::Checked;
    }
    return c;
}

void TFMRegionSettings::showEvent(QShowEvent* event) {
    Prepare();
    QDialog::showEvent(event);
}

// Every showing starts from the stored choice, so a cancelled edit never lingers.
void TFMRegionSettings::Prepare() {
    FillRegionNames(texts_, state_.RegionNames);
    const TRegionChoice choice = RegionChoiceFromState(state_);

    QSignalBlocker blockList(ui_->CLBRegions);
    ui_->CLBRegions->clear();
    for (std::size_t r = 0; r < state_.RegionNames.size(); ++r) {
        auto* item = new QListWidgetItem(state_.RegionNames[r], ui_->CLBRegions);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        item->setCheckState(choice.Ticks[r] ? Qt::Checked : Qt::Unchecked);
    }

    ui_->LBSelectRegionSettings->setVisible(state_.FirstRun);
    ui_->LBSelectRegionSettings->setText(state_.FirstRun ? texts_.Materials->TxtWelcomeSelectRegions
                                                         : QString());

    {
        QSignalBlocker blockAll(ui_->RBViewAll);
        QSignalBlocker blockByRegion(ui_->RBViewByRegion);
        ui_->RBViewAll->setChecked(choice.ViewAll);
        ui_->RBViewByRegion->setChecked(!choice.ViewAll);
    }
    UpdateListEnabled();
    ui_->BTOk->setFocus();
}

void TFMRegionSettings::UpdateListEnabled() {
    ui_->CLBRegions->setEnabled(RegionListEnabled(ui_->RBViewAll->isChecked()));
    // On the first start a choice of no region at all would offer an empty library: OK waits
    // for a tick.
    const TRegionChoice c = Choice();
    ui_->BTOk->setEnabled(!state_.FirstRun || c.ViewAll ||
                          std::any_of(c.Ticks.begin(), c.Ticks.end(), [](bool t) { return t; }));
}

void TFMRegionSettings::OkClicked() {
    if (MayApply && !MayApply()) return;
    const TRegionChoice choice = Choice();
    if (!AcceptRegionChoice(choice, state_, Store)) {
        // The choice holds for this run even so; say that it will not be remembered.
        QMessageBox::warning(
            this, windowTitle(),
            tr("The region settings could not be stored in %1.").arg(Store.Location()));
    }
    accept();
}

} // namespace sorvo
