/*
 * Paints a grid cell by the item data roles set on it. A valid colour value takes over the whole
 * cell, so a texture set on the same index is not looked at; otherwise the standard painting runs
 * first and a valid texture value puts a swatch over it.
 */
#include "propertiesgriddelegate.h"

#include "dialogprompts.h"
#include "swatchbox.h"
#include "texturecodes.h"

#include <QPainter>

namespace sorvo {

namespace {
const QColor kGrey(128, 128, 128);
const QColor kSilver(192, 192, 192);
} // namespace

void TPropertiesGridDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                    const QModelIndex& index) const {
    const QVariant colour = index.data(ColourRole);
    if (colour.isValid()) {
        // The cell in the part's colour, its number on it.
        painter->save();
        const QColor fill = ToWidgetColour(colour.toInt());
        painter->fillRect(option.rect, fill);
        // The weights add up to 8, so 1024 is a weighted brightness of 128. Pure green gives 1275
        // and black text, pure red 510 and white text.
        painter->setPen(2 * fill.red() + 5 * fill.green() + fill.blue() >= 1024 ? Qt::black
                                                                                : Qt::white);
        painter->drawText(option.rect.adjusted(2, 2, 0, 0), Qt::AlignLeft | Qt::AlignTop,
                          index.data(Qt::DisplayRole).toString());
        painter->restore();
        return;
    }
    QStyledItemDelegate::paint(painter, option, index);
    const QVariant texture = index.data(TextureRole);
    if (!texture.isValid()) return;
    // A white swatch with a grey outline under a silver hatch (none for solid).
    painter->save();
    // QRect includes both corner points, so the swatch is 79 by 19 pixels.
    const QRect swatch(option.rect.topLeft() + QPoint(2, 2),
                       option.rect.topLeft() + QPoint(80, 20));
    painter->fillRect(swatch, Qt::white);
    painter->setPen(kGrey);
    painter->drawRect(swatch);
    const int code = DrawableTexture(texture.toInt());
    if (code != kTextureSolid) painter->fillRect(swatch, TextureBrush(code, kSilver));
    painter->restore();
}

} // namespace sorvo
