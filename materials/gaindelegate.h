// The editor of a gain-table cell: every keystroke is handed on as it is typed, Enter is
// reported, and the text left in the cell when editing ends is handed on for its check.
#pragma once

#include <QStyledItemDelegate>

namespace sorvo {

class TGainDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model,
                      const QModelIndex& index) const override;

signals:
    void textEdited(int row, const QString& text) const;
    void editingDone(int row, const QString& text) const;
    void enterPressed(int row) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace sorvo
