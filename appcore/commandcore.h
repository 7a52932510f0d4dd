// The main window's commands that carry logic of their own, without a window: the paste of
// clipboard text into a table, the copy of one panel's linings to another, and the joist
// labels of the calculation.
#pragma once

#include "appstate.h"
#include "calceffects.h"
#include "maininputs.h"

#include <QString>

#include <vector>

namespace sorvo {

// --- Paste into a table ---------------------------------------------------------------

struct TPastedCell {
    int Column = 0;
    int Row = 0;
    QString Text;
    friend bool operator==(const TPastedCell&, const TPastedCell&) = default;
};

// Tab-separated text laid into a table of `columns` x `rows` cells from the cell
// (startColumn, startRow) on: lines end at LF (a CR before it is dropped), cells at a tab;
// each line starts again at the start column. Texts are trimmed of blanks and control
// characters. Cells outside the table are dropped, and an empty text leaves its cell as it
// is, so nothing is blanked. The last value counts whether or not a line end follows it.
std::vector<TPastedCell> GridPaste(const QString& text, int startColumn, int startRow, int columns,
                                   int rows);

// The reference columns of the third-octave table: columns 4 and 5, rows 1 to 21 (the
// bands 50 Hz to 5 kHz). They are the only cells the user edits or pastes into.
bool IsReferenceCell(int column, int row);

// --- Copy of a panel's linings --------------------------------------------------------

// Copies the two linings of panel `from` (0..2) to panel `to`: the sheet counts (with
// `crossed`, the outer lining's count goes to the other panel's inner lining and the inner
// to the outer; without, inner to inner and outer to outer), the thickness texts, and the
// layer records field by field (not the core's name, the Poisson's ratios, the region flags
// nor the sheet count). The pickers and the profile label are the window's. The caller
// calculates afterwards.
void CopyPanelLayers(int from, int to, bool crossed, TMainInputs& inputs, TProjectData& project);
// The layer record fields the copy carries.
void CopyLayerFields(const TLayerRecord& source, TLayerRecord& target);

// --- Joist labels -----------------------------------------------------------------------

// The caption of the joist label of joist i (0, 1) set to `text`; another joist has no label.
void GetFloorBeamLabelString(int i, const QString& text, TCalcEffects& effects);
// The kind of a joist as the floor's label shows it, followed by a blank.
QString FloorBeamKindText(const TJoist& joist, const TUiTexts& texts);

} // namespace sorvo
