/*
 * Hands a page its context, and on a language change redoes the form's texts before the context's,
 * which may overwrite them.
 */
#include "settingsdialogpage.h"

#include <QEvent>

namespace sorvo {

void TSettingsDialogPage::Prepare(const TSettingsContext& context) {
    context_ = context;
    ShowContext();
}

void TSettingsDialogPage::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        RetranslateForm();
        ShowContext();
    }
    QWidget::changeEvent(event);
}

} // namespace sorvo
