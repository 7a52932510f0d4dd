/*
 * Turns an output gain into one of five radio buttons and back again. Edit selects the button
 * before the modal dialog runs and writes the gain to the caller's settings when it is accepted,
 * so a cancelled dialog leaves them as they were.
 */
#include "receiverdialog.h"

#include "ui_receiverdialog.h"

#include <QSignalBlocker>

#include <array>

namespace sorvo {

int ReceiverGainItem(const TAudioSettings& s, int current) {
    const int item = GainItemFromFactor(s.OutputGain);
    return item >= 0 ? item : current;
}

void ApplyReceiverGain(int item, TAudioSettings& s) {
    s.OutputGain = GainFactorFromItem(item, s.OutputGain);
}

TFmreceiverProperties::TFmreceiverProperties(QWidget* parent)
    : QDialog(parent), ui_(std::make_unique<Ui::TFmreceiverProperties>()) {
    ui_->setupUi(this);
    connect(ui_->BbClose, &QPushButton::clicked, this, &QDialog::accept);
    connect(ui_->BbCancel, &QPushButton::clicked, this, &QDialog::reject);
}

TFmreceiverProperties::~TFmreceiverProperties() = default;

void TFmreceiverProperties::SetGainItem(int item) {
    const std::array<QRadioButton*, 5> gains = {ui_->RbGain0, ui_->RbGain10, ui_->RbGain20,
                                                ui_->RbGain30, ui_->RbGain40};
    if (item < 0 || item >= static_cast<int>(gains.size())) return;
    QRadioButton* b = gains[static_cast<size_t>(item)];
    // The button sends no signals of its own while it is set from code.
    const QSignalBlocker block(b);
    b->setChecked(true);
}

int TFmreceiverProperties::GainItem() const {
    const std::array<const QRadioButton*, 5> gains = {ui_->RbGain0, ui_->RbGain10, ui_->RbGain20,
                                                      ui_->RbGain30, ui_->RbGain40};
    for (size_t i = 0; i < gains.size(); ++i)
        if (gains[i]->isChecked()) return static_cast<int>(i);
    // No button is checked, a state SetGainItem leaves alone when it is given -1.
    return -1;
}

int TFmreceiverProperties::Edit(TAudioSettings& s) {
    // The present selection is the fallback: a gain without a button leaves the buttons as they
    // stand.
    SetGainItem(ReceiverGainItem(s, GainItem()));
    const int result = exec();
    if (result == QDialog::Accepted) ApplyReceiverGain(GainItem(), s);
    return result;
}

} // namespace sorvo
