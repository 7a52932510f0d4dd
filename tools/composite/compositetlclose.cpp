/*
 * Asks whether the calculator's data is kept or cleared and gathers the reply in one result. Ask
 * resets the result, runs the dialog modally and returns it; a button sets the answer and accepts,
 * so leaving in another way returns the default, Dismissed.
 */
#include "compositetlclose.h"

#include "ui_compositetlclose.h"

#include <QEvent>

namespace sorvo {

TFmCompositeTLClose::TFmCompositeTLClose(QWidget* parent)
    : QDialog(parent), ui_(std::make_unique<Ui::TFmCompositeTLClose>()) {
    ui_->setupUi(this);
    // `clicked` is not sent by setChecked, so FormActivate has to call the handler itself after
    // ticking the box.
    connect(ui_->AlwaysShowCheckBox, &QCheckBox::clicked, this,
            [this] { AlwaysShowCheckBoxClick(); });
    connect(ui_->KeepTLDataButton, &QPushButton::clicked, this, [this] {
        result_.Answer = TClosePromptAnswer::Keep;
        accept();
    });
    connect(ui_->ClearTLDataButton, &QPushButton::clicked, this, [this] {
        result_.Answer = TClosePromptAnswer::Clear;
        accept();
    });
}

TFmCompositeTLClose::~TFmCompositeTLClose() = default;

TCompositeCloseResult TFmCompositeTLClose::Ask(const QString& caption) {
    FormActivate(caption);
    exec();
    return result_;
}

void TFmCompositeTLClose::FormActivate(const QString& caption) {
    result_ = {};
    setWindowTitle(caption);
    // Ticked again at every showing, as a click on it would.
    if (!ui_->AlwaysShowCheckBox->isChecked()) {
        ui_->AlwaysShowCheckBox->setChecked(true);
        AlwaysShowCheckBoxClick();
    }
    result_.AlwaysShowCleared = false;
}

void TFmCompositeTLClose::AlwaysShowCheckBoxClick() {
    const bool show = ui_->AlwaysShowCheckBox->isChecked();
    // Stored at the click and not when the prompt ends, so the choice holds even if the prompt is
    // then dismissed.
    if (StoreShowMessage) StoreShowMessage(show);
    // Without the prompt next time, the data cannot be kept.
    ui_->KeepTLDataButton->setEnabled(show);
    result_.AlwaysShowCleared = !show;
}

void TFmCompositeTLClose::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) ui_->retranslateUi(this);
    QDialog::changeEvent(event);
}

} // namespace sorvo
