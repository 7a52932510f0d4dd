/*
 * Lets the user pick bandwidth, standard and noise criterion through three button groups whose ids
 * are the values handed in and out. Choose calls Start to check the buttons, runs the dialog
 * modally and, after OK, has Current read the groups back. Start also keeps the bandwidth and
 * criterion it was given, as the answer for a group with nothing checked.
 */
#include "fmsettings.h"

#include "ui_fmsettings.h"

#include <QButtonGroup>
#include <QEvent>

namespace sorvo {

TFmSettings::TFmSettings(QWidget* parent)
    : QDialog(parent), ui_(std::make_unique<Ui::TFmSettings>()) {
    ui_->setupUi(this);
    bandwidth_ = new QButtonGroup(this);
    bandwidth_->addButton(ui_->RbOctave, 0);
    bandwidth_->addButton(ui_->RbThirdOctave, 1);
    standard_ = new QButtonGroup(this);
    standard_->addButton(ui_->RbStandard0, 0);
    criteria_ = new QButtonGroup(this);
    criteria_->addButton(ui_->RbDBA, 4);
    criteria_->addButton(ui_->RbNC, 5);
    criteria_->addButton(ui_->RbPNC, 6);
    criteria_->addButton(ui_->RbNR, 7);
    // idClicked comes from a user's click and not from the setChecked calls in Check, so filling
    // the dialog does not count as picking a standard.
    connect(standard_, &QButtonGroup::idClicked, this, [this] { standardPicked_ = true; });
    connect(ui_->BitBtn1, &QPushButton::clicked, this, &QDialog::accept);
    connect(ui_->BbCancel, &QPushButton::clicked, this, &QDialog::reject);
}

TFmSettings::~TFmSettings() = default;

void TFmSettings::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        ui_->retranslateUi(this);
    }
    QDialog::changeEvent(event);
}

namespace {

void Check(QButtonGroup* group, int id) {
    if (QAbstractButton* b = group->button(id)) {
        b->setChecked(true);
        return;
    }
    // An exclusive group does not let its checked button be unchecked, so exclusivity is lifted
    // while all are cleared. Standard 1, for example, has no button, and without this step the
    // button of an earlier showing would stay checked.
    group->setExclusive(false);
    for (QAbstractButton* b : group->buttons()) b->setChecked(false);
    group->setExclusive(true);
}

} // namespace

void TFmSettings::Start(int bandwidth, int standard, int noiseCriteria) {
    shownBandwidth_ = bandwidth;
    shownCriteria_ = noiseCriteria;
    Check(bandwidth_, bandwidth);
    Check(standard_, standard);
    Check(criteria_, noiseCriteria);
    // Drops a click left from an earlier showing.
    standardPicked_ = false;
}

TOutdoorSettingsChoice TFmSettings::Current() const {
    TOutdoorSettingsChoice choice;
    choice.Bandwidth = bandwidth_->checkedId() >= 0 ? bandwidth_->checkedId() : shownBandwidth_;
    // Without a click the standard stays unset, so a model with standard 1 is not switched to 0 by
    // OK.
    if (standardPicked_ && standard_->checkedId() >= 0) choice.Standard = standard_->checkedId();
    choice.NoiseCriteria = criteria_->checkedId() >= 0 ? criteria_->checkedId() : shownCriteria_;
    return choice;
}

std::optional<TOutdoorSettingsChoice> TFmSettings::Choose(int bandwidth, int standard,
                                                          int noiseCriteria) {
    Start(bandwidth, standard, noiseCriteria);
    if (exec() != QDialog::Accepted) return std::nullopt;
    return Current();
}

} // namespace sorvo
