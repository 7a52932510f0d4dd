/*
 * Serves a picker's rows from two sources: the shared library list in rows 0 to n-1 and, when set,
 * the own text in row n. A list not set yet counts as empty. SetItems drops the own item, so a
 * caller that wants one calls SetOwnItem afterwards.
 */
#include "pickermodel.h"

#include <QBrush>

namespace sorvo {

// --- Model --------------------------------------------------------------------------------

void TPickerModel::SetItems(std::shared_ptr<const std::vector<TPickerItem>> items) {
    beginResetModel();
    items_ = std::move(items);
    own_.reset();
    endResetModel();
}

void TPickerModel::SetOwnItem(const std::optional<QString>& text) {
    // The own item's row in all three cases: with three library items it is row 3.
    const int row = LibraryRows();
    if (own_ && text) {
        own_ = text;
        const QModelIndex i = index(row);
        emit dataChanged(i, i);
    } else if (own_ && !text) {
        // Announced before own_ changes, because rowCount() counts own_ and views must still see
        // the old count here.
        beginRemoveRows(QModelIndex(), row, row);
        own_.reset();
        endRemoveRows();
    } else if (!own_ && text) {
        beginInsertRows(QModelIndex(), row, row);
        own_ = text;
        endInsertRows();
    }
}

std::optional<int> TPickerModel::SlotAt(int row) const {
    if (row >= 0 && row < LibraryRows()) return (*items_)[static_cast<size_t>(row)].Slot;
    if (own_ && row == LibraryRows()) return kOwnEntry;
    return std::nullopt;
}

int TPickerModel::RowOfSlot(int slot) const {
    // Rows are slots in order; look the slot up rather than assume it.
    const int n = LibraryRows();
    // Slot 2 in row 2 is found at once; a list with gaps or another order falls through to the
    // search.
    if (slot >= 0 && slot < n && (*items_)[static_cast<size_t>(slot)].Slot == slot) return slot;
    for (int r = 0; r < n; ++r)
        if ((*items_)[static_cast<size_t>(r)].Slot == slot) return r;
    return -1;
}

bool TPickerModel::CustomAt(int row) const {
    return row >= 0 && row < LibraryRows() && (*items_)[static_cast<size_t>(row)].Custom;
}

int TPickerModel::rowCount(const QModelIndex& parent) const {
    if (parent.isValid()) return 0;
    return LibraryRows() + (own_ ? 1 : 0);
}

QVariant TPickerModel::data(const QModelIndex& index, int role) const {
    const int row = index.row();
    const std::optional<int> slot = SlotAt(row);
    // A slot found means the row is in range, so items_ or own_ can be read below.
    if (!index.isValid() || !slot) return {};
    const bool own = *slot == kOwnEntry;
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        return own ? *own_ : (*items_)[static_cast<size_t>(row)].Text;
    case Qt::ForegroundRole:
        return CustomAt(row) ? QVariant(QBrush(Qt::blue)) : QVariant(QBrush(Qt::black));
    case SlotRole:
        return *slot;
    case CustomRole:
        return CustomAt(row);
    default:
        return {};
    }
}

} // namespace sorvo
