/*
 * Runs a modal edit of a partition's sizes and its receiving room on copies of both, handing back
 * a new value and leaving what the caller holds untouched. The constructor ties six line edits to
 * the form's fields through a binder, whose refusals reach the user as messages. OK commits the
 * edit still pending, has the form build the value from the copies and only then closes. After
 * Cancel, Edit returns nothing.
 */
#include "paneldimensions.h"
#include "uitexts_shared.h"

#include "fieldbinder.h"
#include "ui_paneldimensions.h"

namespace sorvo {

TFmPanelDimensions::TFmPanelDimensions(const TPartitionRecord& partition, const TSimpleRoom& room,
                                       const TDialogEnv& env, QWidget* parent)
    : QDialog(parent), ui_(std::make_unique<Ui::TFmPanelDimensions>()), partition_(partition),
      room_(room), form_(partition, room, env.Units, env.Sep) {
    ui_->setupUi(this);
    const TUiTexts& T = env.Texts;
    const QString metre = QString::fromStdString(env.Units.MetreLabel);
    for (QLabel* l : {ui_->Label3, ui_->Label4, ui_->Label7, ui_->Label10}) l->setText(metre);
    ui_->Label6->setText(QString::fromStdString(env.Units.VolumeLabel));
    ui_->Label5->setText(T.Shared->TxtRoomVolume);
    ui_->UseCorrectionlabel->setText(
        TPanelDimensionsForm::SewellText(partition.SewellsCorrection, T));
    ui_->Edgedampinglabel->setText(TPanelDimensionsForm::EdgeDampingText(partition.EdgeDamping, T));
    ui_->OKBtn->setText(T.Shared->TxtOK);
    ui_->BitBtn2->setText(T.Shared->TxtCancel);

    // The callbacks look up form_ and Prompts when they run, so Prompts may still be replaced
    // after construction.
    binder_ = new TFieldBinder(
        form_.Fields(), [this](int field) { return form_.Refusal(field); },
        [this](const QString& text) { Prompts.Message(this, text); }, this);
    binder_->Bind(PdHeight, ui_->TxtHeight);
    binder_->Bind(PdLength, ui_->TxtLength);
    binder_->Bind(PdVolume, ui_->EdRoomVolume);
    binder_->Bind(PdReverberationTime, ui_->RoomRTEdit);
    binder_->Bind(PdFloorWidth, ui_->FloorwidthEdit);
    binder_->Bind(PdFloorLength, ui_->FloorlengthEdit);
    connect(ui_->OKBtn, &QPushButton::clicked, this, [this] { OkClicked(); });
    connect(ui_->BitBtn2, &QPushButton::clicked, this, &QDialog::reject);
}

TFmPanelDimensions::~TFmPanelDimensions() = default;

std::optional<TPanelDimensionsValue> TFmPanelDimensions::Edit(QWidget* parent,
                                                              const TPartitionRecord& partition,
                                                              const TSimpleRoom& room,
                                                              const TDialogEnv& env) {
    TFmPanelDimensions dialog(partition, room, env, parent);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return dialog.Result();
}

void TFmPanelDimensions::OkClicked() {
    // The field still being edited has to reach the form before Write reads it. When the commit
    // fails, the dialog stays open.
    if (!binder_->CommitPending()) return;
    QStringList notices;
    const TPanelDimensionsForm::TResult r = form_.Write(partition_, room_, &notices);
    if (!r.Value) {
        Prompts.Message(this, r.Error);
        return;
    }
    // Notices do not stop the close: they are shown one after another while the dialog is still
    // up. The value is stored before accept(), because Edit reads Result() as soon as exec()
    // returns.
    for (const QString& notice : notices) Prompts.Message(this, notice);
    result_ = r.Value;
    accept();
}

} // namespace sorvo
