// The items of a library picker's combo box: each item knows the list slot it stands for (and
// whether it is a user entry, drawn blue), plus at most one item for the construction's own
// entry when the library has none of that name.
#pragma once

#include "librarypickers.h"

#include <QAbstractListModel>

#include <memory>
#include <optional>
#include <vector>

namespace sorvo {

// The items of one picker: the list's items (shared by the pickers of one list) and the
// construction's own item, always last.
class TPickerModel : public QAbstractListModel {
    Q_OBJECT
public:
    static constexpr int SlotRole = Qt::UserRole + 1;   // int: the list slot, kOwnEntry
    static constexpr int CustomRole = Qt::UserRole + 2; // bool: a user entry

    using QAbstractListModel::QAbstractListModel;

    void SetItems(std::shared_ptr<const std::vector<TPickerItem>> items);
    // The construction's own item with this text; none removes it.
    void SetOwnItem(const std::optional<QString>& text);
    bool HasOwnItem() const { return own_.has_value(); }
    // The slot of a row: a list slot, kOwnEntry for the own item; nothing for no row.
    std::optional<int> SlotAt(int row) const;
    // The row of a list slot; -1 when the picker has no such item.
    int RowOfSlot(int slot) const;
    bool CustomAt(int row) const;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

private:
    int LibraryRows() const { return items_ ? static_cast<int>(items_->size()) : 0; }
    std::shared_ptr<const std::vector<TPickerItem>> items_;
    std::optional<QString> own_;
};

} // namespace sorvo
