// The "System description" block of the main report: one line per lining, the joists, each
// cavity with its frame and infill, the floor covering or the rain, the facing, the
// resonances, the element size and, for a double roof, the receiving room. Which lines appear
// on which line of the block depends on the layout code.
#pragma once

#include "mainreportinput.h"
#include "reportcanvas.h"

#include <vector>

namespace sorvo {

struct TDescriptionLine {
    int Line = 0;             // line k of the block, 3.3 mm apart
    bool NotesColumn = false; // starts at the notes column, not at x
    QString Text;
    friend bool operator==(const TDescriptionLine&, const TDescriptionLine&) = default;
};

// The lines of the block in drawing order.
std::vector<TDescriptionLine> ConstructionTextLines(const TMainReportInput& input);

// Top of line k of the block.
int DescriptionLineY(int line, int letterLift);

// The heading and the lines, at x and the notes column; the font colour is left as the
// report set it.
void DrawConstructionText(TReportCanvas& canvas, int x, int notesX, int letterLift,
                          const TMainReportInput& input);

} // namespace sorvo
