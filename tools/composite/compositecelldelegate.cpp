#include "compositecelldelegate.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPersistentModelIndex>

namespace sorvo {

QWidget* TCompositeCellDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&,
                                              const QModelIndex& index) const {
    auto* editor = new QLineEdit(parent);
    editor->setFrame(false);
    const QPersistentModelIndex cell(index);
    auto* self = const_cast<TCompositeCellDelegate*>(this);
    connect(editor, &QLineEdit::textEdited, self, [self, editor, cell](const QString& text) {
        emit self->cellTextEdited(editor, cell, text);
    });
    connect(editor, &QObject::destroyed, self, [self] { emit self->editorGone(); });
    return editor;
}

void TCompositeCellDelegate::setModelData(QWidget*, QAbstractItemModel*, const QModelIndex&) const {
}

bool TCompositeCellDelegate::eventFilter(QObject* object, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            auto* editor = qobject_cast<QWidget*>(object);
            emit closeEditor(editor, QAbstractItemDelegate::NoHint);
            emit enterPressed();
            return true;
        }
    }
    return QStyledItemDelegate::eventFilter(object, event);
}

} // namespace sorvo
