/*
 * Stores the context before ShowContext runs, and on a language change calls RetranslateForm
 * first, then ShowContext again.
 */
#include "settingspage.h"

#include <QEvent>

namespace sorvo {

void TSettingsPage::Prepare(const TSettingsContext& context) {
    context_ = context;
    ShowContext();
}

void TSettingsPage::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        RetranslateForm();
        ShowContext();
    }
    QWidget::changeEvent(event);
}

} // namespace sorvo
