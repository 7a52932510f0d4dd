/*
 * Stores grid cells row by row, keeping a cell never written apart from one written with empty
 * text, and lists message texts in order.
 */
#include "calceffects.h"

namespace sorvo {

namespace {
// At returns a reference, so positions outside the grid need an object that outlives the call.
const std::optional<QString> kUnwritten;
}

void TGridCells::Set(int column, int row, const QString& text) {
    if (column < 0 || column >= columns_ || row < 0 || row >= rows_) return;
    // With 7 columns, column 2 of row 1 is cell 1 * 7 + 2 = 9.
    cells_[static_cast<size_t>(row * columns_ + column)] = text;
}

const std::optional<QString>& TGridCells::At(int column, int row) const {
    if (column < 0 || column >= columns_ || row < 0 || row >= rows_) return kUnwritten;
    return cells_[static_cast<size_t>(row * columns_ + column)];
}

bool TGridCells::Empty() const {
    for (const auto& c : cells_)
        if (c.has_value()) return false;
    return true;
}

std::vector<QString> TCalcEffects::MessageTexts() const {
    std::vector<QString> texts;
    for (const TUserMessage& m : Messages) texts.push_back(m.Text);
    return texts;
}

} // namespace sorvo
