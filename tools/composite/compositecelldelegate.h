// The editor of an element grid's cell: every keystroke reports the cell's text (the
// calculator stores a valid text at once), Enter reports itself, and closing the editor
// (however it closes) is reported once it has gone.
#pragma once

#include <QStyledItemDelegate>

class QLineEdit;

namespace sorvo {

class TCompositeCellDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    // The texts were stored keystroke by keystroke: nothing is written on closing.
    void setModelData(QWidget* editor, QAbstractItemModel* model,
                      const QModelIndex& index) const override;

signals:
    void cellTextEdited(QLineEdit* editor, const QModelIndex& index, const QString& text);
    void enterPressed();
    // The editor has gone (Enter, leaving the cell, the view moving on).
    void editorGone();

protected:
    bool eventFilter(QObject* object, QEvent* event) override;
};

} // namespace sorvo
