// The cells of the grids: a text wider than its cell is drawn smaller rather than shortened
// (an area of 16.815 m2 in the area column); and the editor of an element grid's cell: its
// opening is reported, every keystroke reports the cell's text (the calculator stores a valid
// text at once), Enter and Escape report themselves, and closing the editor (however it
// closes) is reported once it has gone. A name's editor takes no more characters than a name
// holds, and no character the file cannot keep (outside Windows-1252), however it comes
// (typed, pasted, dropped or from an input method); it stays open with what it had, and each
// keystroke or paste it refuses is reported.
#pragma once

#include <QStyledItemDelegate>

namespace sorvo {

class TFitTextDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // The font a cell's text is drawn in: the view's, half a point smaller at a time, down to
    // 5 points, until the text and the style's margins fit the cell.
    QFont ShownFont(const QStyleOptionViewItem& option, const QModelIndex& index) const;
    // The room a cell's text has: its width without the style's margins on either side.
    static int TextRoom(const QStyleOptionViewItem& option);

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;
};

class TCompositeCellDelegate : public TFitTextDelegate {
    Q_OBJECT
public:
    using TFitTextDelegate::TFitTextDelegate;

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    // The texts were stored keystroke by keystroke: nothing is written on closing.
    void setModelData(QWidget* editor, QAbstractItemModel* model,
                      const QModelIndex& index) const override;

signals:
    void editorOpened(const QModelIndex& index);
    void cellTextEdited(const QModelIndex& index, const QString& text);
    void enterPressed();
    // Escape: the editor closes without keeping what was typed into it.
    void editCancelled();
    // A name's editor refused characters beyond the name's length and keeps the focus: what
    // tells the user so must not take it.
    void nameTooLong(QWidget* editor);
    // The same for a character the file cannot keep, named as a message names it.
    void nameNotKept(QWidget* editor, const QString& character);
    // The editor has gone (Enter, leaving the cell, the view moving on).
    void editorGone();

protected:
    bool eventFilter(QObject* object, QEvent* event) override;
};

} // namespace sorvo
