// Copy and paste of one row of the calculator's grids as tab-separated text.
#pragma once

#include <QString>
#include <QStringList>

#include <utility>
#include <vector>

namespace sorvo {

// Each cell followed by a tab, no line end.
QString RowCopyText(const QStringList& cells);

struct TRowPaste {
    std::vector<std::pair<int, QString>> Cells; // column, text
    int EndColumn = 0;                          // where the cursor goes
};

// The values of `text` into the columns from `column` on: each value ends at a tab or a line
// end (CR LF, CR or LF) and loses the blanks and control characters around it; after the last
// column the rest is dropped. A last value with nothing after it counts too, and no column
// beyond the values is touched.
TRowPaste PasteIntoRow(const QString& text, int column, int lastColumn);

} // namespace sorvo
