#include "qteditorprompter.h"
#include "uitexts_shared.h"

#include "materialregionsproperty.h"
#include "regionsettings.h"
#include "textureform.h"

#include <QColorDialog>
#include <QFileDialog>
#include <QMessageBox>

namespace sorvo {

TQtEditorPrompter::TQtEditorPrompter(QWidget* parent, TRegionState& regions, const TUiTexts& texts,
                                     TSettingsStore store)
    : parent_(parent), regions_(regions), texts_(texts), store_(std::move(store)) {}

QString TQtEditorPrompter::Title() const {
    return texts_.Shared->TxtSorvoMaterialsEditor;
}

bool TQtEditorPrompter::Confirm(const QString& text, TAnswer byDefault) {
    return QMessageBox::question(parent_, Title(), text, QMessageBox::Yes | QMessageBox::No,
                                 byDefault == TAnswer::Yes ? QMessageBox::Yes : QMessageBox::No) ==
           QMessageBox::Yes;
}

bool TQtEditorPrompter::ConfirmWarning(const QString& caption, const QString& text) {
    return QMessageBox::warning(parent_, caption, text, QMessageBox::Ok | QMessageBox::Cancel,
                                QMessageBox::Cancel) == QMessageBox::Ok;
}

void TQtEditorPrompter::Inform(const QString& text) {
    QMessageBox::information(parent_, Title(), text);
}

void TQtEditorPrompter::Warn(const QString& text) {
    QMessageBox::warning(parent_, Title(), text);
}

void TQtEditorPrompter::Message(const QString& text) {
    QMessageBox box(QMessageBox::NoIcon, Title(), text, QMessageBox::Ok, parent_);
    box.exec();
}

QString TQtEditorPrompter::OpenFileName(const QString& proposal, const QString& filter) {
    return QFileDialog::getOpenFileName(parent_, QString(), proposal, filter);
}

QString TQtEditorPrompter::SaveFileName(const QString& proposal, const QString& filter) {
    return QFileDialog::getSaveFileName(parent_, QString(), proposal, filter, nullptr,
                                        QFileDialog::DontConfirmOverwrite);
}

std::optional<TColour> TQtEditorPrompter::PickColour() {
    const QColor c = QColorDialog::getColor(lastColour_, parent_);
    if (!c.isValid()) return std::nullopt;
    lastColour_ = c;
    return static_cast<TColour>(c.red() | (c.green() << 8) | (c.blue() << 16));
}

std::optional<int> TQtEditorPrompter::PickTexture(TColour colour, int code) {
    return TTextureForm::Pick(parent_, colour, code);
}

std::optional<TRegionDialogFlags>
TQtEditorPrompter::EditEntryRegions(const TRegionDialogFlags& flags) {
    return TFMMaterialRegionsProperty::Edit(parent_, texts_, flags);
}

bool TQtEditorPrompter::ChooseProgramRegions() {
    TFMRegionSettings dialog(regions_, texts_, parent_);
    dialog.Store = store_;
    dialog.MayApply = MayChangeRegions;
    return dialog.Execute();
}

} // namespace sorvo
