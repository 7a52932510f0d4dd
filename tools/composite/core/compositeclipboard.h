// The composite calculator's clipboard texts: tab-separated cells, rows ended by CR LF, numbers
// with the user's decimal separator; and the split of a pasted text into grid cells.
#pragma once

#include "compositecalculator.h"

#include <optional>
#include <string>
#include <vector>

namespace sorvo {

// The page a copy follows.
enum TCompositePage : int {
    PageThirdOctaves = 0,
    PageOctaves = 1,
};

// Labels a copy writes that depend on the interface language.
struct TCompositeCopyLabels {
    std::string Element = "Element";
    std::string Area = "Area";
    std::string Total = "Total";
};

// Rows of cell texts joined: cells by TAB, each row ended by CR LF.
std::string CellsText(const std::vector<std::vector<std::string>>& rows);

// One spectrum with its ratings, a "frequency TAB value" line each: the line `line`
// (0..13), or the composite when none; the 21 bands 50 Hz..5 kHz with the one-third-octave
// ratings, or the 7 octaves 63 Hz..4 kHz with the octave ratings (ASTM has none: " -").
std::string CopySpectrumText(const TCompositeCalculator& calc, int page, std::optional<int> line,
                             char sep);

// The whole table of the page: a heading row, a row per line in use (line 0 when none is),
// and the totals row.
std::string CopyAllText(const TCompositeCalculator& calc, int page, char sep,
                        const TCompositeCopyLabels& labels);

// The cells a pasted text fills from (column, row) of `grid`, and how many of its rows fall
// below row 14.
struct TPasteSplit {
    std::vector<TPasteCell> Cells;
    int RowsNotTaken = 0;
};

// Cells end at a TAB or a line end and are trimmed of blanks and control characters; a TAB
// moves one column on (the rest of the row is dropped after the last column), a line end one
// row down and back to `column` (the rows after row 14 are dropped and counted). A last cell
// without an end is kept; what is left after the last line end, when only blanks and control
// characters, adds nothing and is no row. Only rows 1..14 receive.
TPasteSplit SplitPasteText(const std::string& text, int grid, int column, int row);

} // namespace sorvo
