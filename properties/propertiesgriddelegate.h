// Draws the colour and texture cells of the part properties grid: the colour cell filled
// with the part's colour under its number, the texture cell with a swatch of the hatch.
#pragma once

#include <QStyledItemDelegate>

namespace sorvo {

class TPropertiesGridDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    // Item data roles: the colour a cell is filled with, the texture code it shows.
    static constexpr int ColourRole = Qt::UserRole + 1;
    static constexpr int TextureRole = Qt::UserRole + 2;

    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
};

} // namespace sorvo
