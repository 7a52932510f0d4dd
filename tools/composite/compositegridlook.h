// How the composite calculator's grids look and what stands beside their editors: small type,
// rows of a fixed height, no scroll bars, columns as wide as their headings need in the
// language (at the least their own widths); and the note under a name's editor that tells a
// character it did not take.
#pragma once

#include <QString>

class QLabel;
class QObject;
class QTableView;
class QWidget;

namespace sorvo {

// An element grid or a totals grid: its fonts, rows, headers and scroll bars; `keyFilter`
// sees its keys.
void StyleCompositeGrid(QTableView& view, QObject* keyFilter);
// The columns of an element grid (`grid`: GridThirdOctave or GridOctave) and of its totals
// grid below it, and both grids' fixed sizes.
void SetCompositeColumnWidths(int grid, QTableView& elements, QTableView& totals);

// A note under a name's editor, not a box: a box takes the focus, its OK takes the next blank
// typed and the letters after it start a new name over the 13 kept. The note takes no key.
class TNameNote {
public:
    explicit TNameNote(QWidget& window) : window_(window) {}
    void Tell(const QWidget& editor, const QString& text);
    void Hide();

private:
    QWidget& window_;
    QLabel* label_ = nullptr; // made the first time a note is told, a child of the window
};

} // namespace sorvo
