/*
 * Reports what happens in a gain cell as signals that carry its row, and leaves the model
 * unwritten. The row is also stored on the line edit, because the event filter gets the widget but
 * no index.
 */
#include "gaindelegate.h"

#include <QKeyEvent>
#include <QLineEdit>

namespace sorvo {

QWidget* TGainDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&,
                                     const QModelIndex& index) const {
    auto* edit = new QLineEdit(parent);
    edit->setFrame(false);
    edit->setProperty("gainRow", index.row());
    const int row = index.row();
    connect(edit, &QLineEdit::textEdited, this,
            [this, row](const QString& text) { emit textEdited(row, text); });
    return edit;
}

void TGainDelegate::setModelData(QWidget* editor, QAbstractItemModel*,
                                 const QModelIndex& index) const {
    // The table shows what the entry holds; the form refreshes it from the editor.
    if (auto* edit = qobject_cast<QLineEdit*>(editor)) emit editingDone(index.row(), edit->text());
}

bool TGainDelegate::eventFilter(QObject* watched, QEvent* event) {
    auto* edit = qobject_cast<QLineEdit*>(watched);
    if (edit != nullptr && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            const int row = edit->property("gainRow").toInt();
            // Committing makes the view call setModelData, so editingDone goes out before
            // enterPressed. NoHint leaves the choice of the next cell to the receiver, and
            // returning true keeps the base class from handling Enter again.
            emit commitData(edit);
            emit closeEditor(edit, QAbstractItemDelegate::NoHint);
            emit enterPressed(row);
            return true;
        }
    }
    return QStyledItemDelegate::eventFilter(watched, event);
}

} // namespace sorvo
