// One page of the settings dialog. It shows the values it owns (Refresh) and writes back what
// its controls hold (Sync); a radio group that cannot show a stored value writes nothing
// back unless the user picked an item. Prepare gives it what it shows besides the values
// (the interface texts, the unit system, the construction).
#pragma once

#include "settingsvalues.h"

#include <QString>
#include <QWidget>

namespace sorvo {

class TSettingsDialogPage : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;

    void Prepare(const TSettingsContext& context);
    virtual void Refresh(const TSettingsValues& values) = 0;
    virtual void Sync(TSettingsValues& values) const = 0;
    // Why a value on the page cannot be taken, or empty. The page then shows the value it
    // keeps instead.
    virtual QString Check() { return {}; }

signals:
    // The user changed a value of the page.
    void changed();

protected:
    const TSettingsContext& Context() const { return context_; }
    // The texts and states that the context decides.
    virtual void ShowContext() {}
    // The form's own texts in the language installed.
    virtual void RetranslateForm() = 0;
    void changeEvent(QEvent* event) override;

private:
    TSettingsContext context_;
};

} // namespace sorvo
