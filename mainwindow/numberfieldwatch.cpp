/*
 * Signal handlers and an event filter on each watched field feed two paths: an edit hides the
 * results through the services, and a departure may start a calculation. Both share
 * resultsHidden_, which an edit sets and only ResultsShown() clears, so until that call every
 * counted departure calculates again.
 */
#include "numberfieldwatch.h"

#include "appstate.h"
#include "inputcheck.h"
#include "maininputs.h"
#include "numformat.h"

#include <QFocusEvent>
#include <QLineEdit>
#include <QWidget>

namespace sorvo {

TNumberFieldWatch::TNumberFieldWatch(const TAppState& state, const TMainInputs& inputs,
                                     TMainServices& services, QWidget* window)
    : QObject(window), state_(state), inputs_(inputs), services_(services), window_(window) {}

void TNumberFieldWatch::Watch(QLineEdit* edit) {
    // textEdited fires for the user's edits but not for setText, so writing the trimmed text back
    // does not re-enter this handler.
    connect(edit, &QLineEdit::textEdited, this, [this, edit] {
        // A spreadsheet's cell pasted brings its line end, which is no part of the number.
        if (const QString kept = WithoutTrailingLineEnds(edit->text()); kept != edit->text())
            edit->setText(kept);
        Edited();
    });
    connect(edit, &QLineEdit::returnPressed, this, [this] { services_.Calculate(); });
    edit->installEventFilter(this);
}

void TNumberFieldWatch::Edited() {
    if (services_.Busy()) return;
    resultsHidden_ = true;
    TCalcEffects fx;
    InputParameterChange(state_.Results, fx);
    services_.ApplyEffects(fx);
}

bool TNumberFieldWatch::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::FocusOut) return false;
    switch (static_cast<QFocusEvent*>(event)->reason()) {
    case Qt::MouseFocusReason:
    case Qt::TabFocusReason:
    case Qt::BacktabFocusReason:
    case Qt::ShortcutFocusReason:
    case Qt::OtherFocusReason:
        Left(qobject_cast<QLineEdit*>(watched));
        break;
    default:
        break;
    }
    // Returning false lets the field still process its own focus loss.
    return false;
}

void TNumberFieldWatch::Left(QLineEdit* edit) {
    if (edit == nullptr || services_.Busy() || !window_->isVisible()) return;
    // The comparison is by text, not value: with "12.5" read, leaving "12.50" calculates.
    const QString* read = FieldByName(inputs_, edit->objectName());
    if (read == nullptr) return;
    // Only what changed since the last calculation, or results hidden by an edit.
    if (resultsHidden_ || edit->text() != *read) services_.Calculate();
}

} // namespace sorvo
