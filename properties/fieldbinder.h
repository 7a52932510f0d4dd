// The line edits of a property dialog bound to the fields of its view-model by a table:
// what the user types goes into the field, leaving a field (or Enter in it) runs the
// dialog's check, and a refill shows the fields again without running any handler.
#pragma once

#include "fieldform.h"

#include <QObject>

#include <functional>
#include <vector>

class QLineEdit;

namespace sorvo {

class TFieldBinder : public QObject {
    Q_OBJECT
public:
    // `left` runs when the user leaves a field he changed: it gives the message of a refused
    // value, after which the field shows its previous value again.
    using TCheck = std::function<std::optional<QString>(int field)>;
    using TMessage = std::function<void(const QString&)>;

    TFieldBinder(TFieldForm& form, TCheck check, TMessage message, QObject* parent = nullptr);

    void Bind(int field, QLineEdit* edit);
    QLineEdit* Edit(int field) const;
    // Shows every bound field (or one) as the form holds it.
    void Refill();
    void Refill(int field);
    // Runs the check of every field the user is still typing in (before OK, a tab change).
    bool CommitPending();

signals:
    // A field was typed into or left: derived texts may follow.
    void fieldsChanged();

protected:
    // Enter in a field checks it first; a refused value keeps the dialog's default button
    // from running.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool Left(int field);

    TFieldForm& form_;
    TCheck check_;
    TMessage message_;
    struct TBinding {
        int Field;
        QLineEdit* Edit;
    };
    std::vector<TBinding> bindings_;
};

} // namespace sorvo
