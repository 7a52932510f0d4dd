/*
 * Carries text between line edits and form fields: typing goes into the form at once, and leaving
 * a field or pressing Enter has it accepted or reverted. The edit's modified flag marks a field
 * that still awaits its check; Left and Refill clear it.
 */
#include "fieldbinder.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QSignalBlocker>

namespace sorvo {

TFieldBinder::TFieldBinder(TFieldForm& form, TCheck check, TMessage message, QObject* parent)
    : QObject(parent), form_(form), check_(std::move(check)), message_(std::move(message)) {}

void TFieldBinder::Bind(int field, QLineEdit* edit) {
    bindings_.push_back({field, edit});
    connect(edit, &QLineEdit::textEdited, this, [this, field](const QString& text) {
        form_.Type(field, text);
        emit fieldsChanged();
    });
    connect(edit, &QLineEdit::editingFinished, this, [this, field, edit] {
        if (edit->isModified()) Left(field);
    });
    edit->installEventFilter(this);
    Refill(field);
}

QLineEdit* TFieldBinder::Edit(int field) const {
    for (const TBinding& b : bindings_)
        if (b.Field == field) return b.Edit;
    return nullptr;
}

void TFieldBinder::Refill() {
    for (const TBinding& b : bindings_) Refill(b.Field);
}

void TFieldBinder::Refill(int field) {
    for (const TBinding& b : bindings_) {
        if (b.Field != field) continue;
        const QSignalBlocker block(b.Edit);
        // Equal text is not set again, since setText would move the cursor to the end.
        if (b.Edit->text() != form_.Text(field)) b.Edit->setText(form_.Text(field));
        b.Edit->setModified(false);
    }
}

bool TFieldBinder::Left(int field) {
    QLineEdit* edit = Edit(field);
    // Cleared before the check, because a message box opened from it takes the focus and can raise
    // editingFinished again.
    if (edit != nullptr) edit->setModified(false);
    if (const std::optional<QString> refused = check_ ? check_(field) : std::nullopt) {
        form_.Revert(field);
        Refill(field);
        emit fieldsChanged();
        if (message_) message_(*refused);
        return false;
    }
    form_.Accept(field);
    emit fieldsChanged();
    return true;
}

bool TFieldBinder::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            // Swallowing the key after a refusal keeps it from the default button. After an
            // accepted value the flag is clear, so the editingFinished that follows does not check
            // again.
            for (const TBinding& b : bindings_)
                if (b.Edit == watched && b.Edit->isModified() && !Left(b.Field)) return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

bool TFieldBinder::CommitPending() {
    bool ok = true;
    // Left stands before ok so that a refusal does not skip the remaining fields.
    for (const TBinding& b : bindings_)
        if (b.Edit->isModified()) ok = Left(b.Field) && ok;
    return ok;
}

} // namespace sorvo
