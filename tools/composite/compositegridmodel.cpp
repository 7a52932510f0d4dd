/*
 * Keeps a fixed table of texts for a table view and signals the view when they change. SetTexts
 * compares a whole refresh with what is stored and SetText writes one cell; both are silent when
 * nothing differs, so a refresh with equal texts repaints nothing. There is no setData here: what
 * is typed reaches the model through SetText.
 */
#include "compositegridmodel.h"

#include <algorithm>

namespace sorvo {

TCompositeGridModel::TCompositeGridModel(int rows, int columns, QObject* parent)
    : QAbstractTableModel(parent), rows_(rows), columns_(columns),
      texts_(static_cast<size_t>(rows), QStringList(columns, QString())) {}

// The table is flat, so a valid parent has no rows below it; columnCount follows the same rule.
int TCompositeGridModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : rows_;
}

int TCompositeGridModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : columns_;
}

QVariant TCompositeGridModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) return {};
    if (role == Qt::DisplayRole || role == Qt::EditRole)
        return texts_[static_cast<size_t>(index.row())][index.column()];
    if (role == Qt::TextAlignmentRole && index.column() > 0)
        return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
    return {};
}

QVariant TCompositeGridModel::headerData(int section, Qt::Orientation orientation, int role) const {
    // A section without a heading falls through to the base class, which gives its number.
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section < headings_.size())
        return headings_[section];
    return QAbstractTableModel::headerData(section, orientation, role);
}

Qt::ItemFlags TCompositeGridModel::flags(const QModelIndex& index) const {
    Qt::ItemFlags f = QAbstractTableModel::flags(index);
    if (editable_ && index.column() >= firstEditable_) f |= Qt::ItemIsEditable;
    return f;
}

void TCompositeGridModel::SetTexts(const std::vector<QStringList>& rows) {
    // An empty range to begin with: the first changed cell pulls both ends to its row.
    int first = rows_;
    int last = -1;
    for (int r = 0; r < rows_ && r < static_cast<int>(rows.size()); ++r) {
        QStringList& row = texts_[static_cast<size_t>(r)];
        const QStringList& next = rows[static_cast<size_t>(r)];
        // Cells beyond the end of a shorter list keep their former text.
        for (int c = 0; c < columns_ && c < next.size(); ++c) {
            if (row[c] == next[c]) continue;
            row[c] = next[c];
            first = std::min(first, r);
            last = std::max(last, r);
        }
    }
    // Changes in rows 2 and 5 give one signal for rows 2 to 5 at full width; without a change
    // `last` stays -1 and none is sent.
    if (last >= first)
        emit dataChanged(index(first, 0), index(last, columns_ - 1), {Qt::DisplayRole});
}

void TCompositeGridModel::SetHeadings(const QStringList& headings) {
    // The form measures its columns and fits the window on this signal, so equal headings must not
    // send it at every refresh.
    if (headings == headings_) return;
    headings_ = headings;
    emit headerDataChanged(Qt::Horizontal, 0, columns_ - 1);
}

void TCompositeGridModel::SetText(int row, int column, const QString& text) {
    if (row < 0 || row >= rows_ || column < 0 || column >= columns_) return;
    QString& cell = texts_[static_cast<size_t>(row)][column];
    if (cell == text) return;
    cell = text;
    emit dataChanged(index(row, column), index(row, column), {Qt::DisplayRole});
}

QString TCompositeGridModel::Text(int row, int column) const {
    if (row < 0 || row >= rows_ || column < 0 || column >= columns_) return {};
    return texts_[static_cast<size_t>(row)][column];
}

void TCompositeGridModel::SetEditable(bool editable, int firstEditable) {
    editable_ = editable;
    firstEditable_ = firstEditable;
}

} // namespace sorvo
