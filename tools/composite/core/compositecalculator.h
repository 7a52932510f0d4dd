// The composite calculator's state and its operations, without a window: one object for the
// run, owned by the program's start-up and passed to the calculator window, the main
// window's add-result command and the composite report.
//
// Operations change the records and take their undo step; none of them calculates. The
// caller runs CTLCalculate afterwards (the window's own CTLCalculate also refreshes it).
#pragma once

#include "compositedata.h"
#include "compositeundostack.h"
#include "projectrecords.h"
#include "ranges.h"

#include <optional>
#include <string>
#include <vector>

namespace sorvo {

// The two element grids and their columns.
enum TCompositeGrid : int {
    GridThirdOctave = 0, // 25 columns: name, area, the bands 50 Hz..5 kHz, two ratings
    GridOctave = 1,      // 11 columns: name, area, the octaves 63 Hz..4 kHz, two ratings
};
inline constexpr int kNameColumn = 0;
inline constexpr int kAreaColumn = 1;
inline constexpr int kFirstValueColumn = 2;
inline constexpr int kThirdOctaveColumns = 25;
inline constexpr int kOctaveColumns = 11;
// Rows 1..14 of an element grid are lines 0..13 (row 0 holds the headings).
inline constexpr int kFirstLineRow = 1;
inline constexpr int kLastLineRow = kCompositeLines;

int GridColumnCount(int grid);
// The last column holding a value: 22 (5 kHz) or 8 (4 kHz).
int LastValueColumn(int grid);

// A typed text that cannot be stored.
struct TCellProblem {
    enum TKind {
        NotANumber,   // "'<text>' is not a valid floating point value"
        NegativeArea, // an area below 0
        OutOfRange,   // an area or band value outside its range (ranges.h)
        NameNotKept,  // a name holding a character the file cannot keep (Windows-1252)
    };
    TKind Kind = NotANumber;
    std::string Text; // as typed
    // Where: the grid, the line (0..13) and the grid column (kAreaColumn or a value column).
    int Grid = GridThirdOctave;
    int Line = 0;
    int Column = kAreaColumn;
    // NameNotKept: the first character of Text that the file cannot keep.
    char32_t Character = 0;
    friend bool operator==(const TCellProblem&, const TCellProblem&) = default;
};

// The quantity of a grid column: ElementArea or TransmissionLoss.
TQuantity CellQuantity(int column);
// The nominal centre frequency in Hz of a value column of `grid`.
double ColumnFrequency(int grid, int column);

// What a typed or pasted cell text did.
struct TCellEdit {
    enum TResult {
        Stored,  // the value (or name) was stored
        Ignored, // a rating column, a heading or "-" in a value column
        NameCut, // a name longer than 13 characters was cut and stored; CutName holds it
        Refused, // nothing stored; see Problem
    };
    TResult Result = Ignored;
    std::string CutName;
    TCellProblem Problem;
};

// One cell of a paste: grid column and row, and its text.
struct TPasteCell {
    int Column = 0;
    int Row = 0;
    std::string Text;
    friend bool operator==(const TPasteCell&, const TPasteCell&) = default;
};

// What a paste did: the cells it filled with what each did.
struct TPasteResult {
    std::vector<TPasteCell> Cells;
    std::vector<TCellEdit> Edits;
    int RowsNotTaken = 0; // rows of the text below the grid's last row
    bool AnyNameCut() const;
    // The first value that could not be stored (a name the file cannot keep is told apart).
    std::optional<TCellProblem> FirstProblem() const;
    // The names that were not taken because the file cannot keep one of their characters.
    std::vector<TCellProblem> NamesNotKept() const;
};

// What the close prompt answered.
enum class TClosePromptAnswer {
    NotShown,  // no prompt (no line in use, or the prompt is switched off)
    Keep,      // "Keep Data"
    Clear,     // "Clear Data"
    Dismissed, // closed without an answer: the data stays this time
};

class TCompositeCalculator {
public:
    TCompositeCalculator();

    const TCompositeTLData& Data() const { return current_.Data; }
    const TCompositeTLLineInfo& Lines() const { return current_.Lines; }
    const TJobInfo& Job() const { return current_.Job; }
    const TCompositeSnapshot& Current() const { return current_; }
    // Direct access for the tests and the report's fixtures; windows use the operations.
    TCompositeSnapshot& Edit() { return current_; }
    const TCTLUndoStack& UndoStack() const { return undo_; }

    // The program-wide evaluation standard; the next calculation rates by it.
    const TCompositeStandard& Standard() const { return standard_; }
    void SetStandard(const TCompositeStandard& standard) { standard_ = standard; }

    // The page the window shows (0 one-third octaves, 1 octaves): what the report and the
    // copies follow. The operations that show a page by the entry mode set it.
    int ShownPage = 0;
    // The close prompt's answer outlives the prompt: once kept, later closes keep the data.
    bool KeepCompositeData = false;

    // Recomputes the total area, the composite and the ratings. Throws CalcError, leaving the
    // results as they were. Every calculation makes the next typed change a new undo step.
    void CTLCalculate();
    // The last calculation completed: its totals and ratings belong to the lines as they
    // are. False after one that failed (and before the first), when nothing may show them.
    bool HasResult() const { return hasResult_; }

    // Undo and redo (at most ten steps each way). The caller recalculates in every case.
    void CTLUndoSnapshot();
    bool CTLUndoStep();
    bool CTLRedoStep();
    void CTLUndoClear();

    // Clears every line and the job header except its date; third-octave entry. One step.
    void CTLClearlist();
    // Clears the current line's area, spectra and use (its name stays). One step.
    void CTLRemoveLine();
    // The first line not in use, or 14 when all are; also made the current line.
    int CTLFindaFreeLine();
    bool AnyLineUsed() const;
    void SetCurrentLine(int line);

    // Shows every line's curve, or only the composite's. Takes no undo step.
    void TogglePlotElements();

    // A text typed into a cell of an element grid (every keystroke). The first change of
    // another cell, or the first after a calculation, starts a new undo step. A valid text is
    // stored at once; one that is not (an unfinished "1e", "-", a negative area, or a name
    // holding a character the file cannot keep) is kept as pending for PendingProblem and
    // stores nothing; one out of its range also puts the cell back as it was before its edit
    // began.
    TCellEdit TypeCell(int grid, int column, int row, const std::string& text, char sep);
    // A cell's editor opened on (grid, column, row): Escape in it brings back what the cell
    // holds now.
    void BeginCellEdit(int grid, int column, int row);
    // Escape in the cell's editor: the cell's value or name, its line's use and the entry
    // mode as they were when the editor opened, and the undo step its typing started goes
    // again; nothing pending is told. Any other change of the lines since the editor opened
    // (a paste, an undo, a file) keeps what there is. True when anything was put back.
    bool CancelCellEdit();
    // The problem of the text last typed into a cell, if it could not be stored; cleared by
    // taking it. The window asks when the user presses Enter, leaves the cell or calculates.
    std::optional<TCellProblem> TakePendingProblem();
    bool HasPendingProblem() const { return pending_.has_value(); }

    // The cells of a paste at (column, row) of `grid`, each handled as if typed, all in one
    // undo step.
    TPasteResult Paste(int grid, int column, int row, const std::string& text, char sep);

    // The add-result command: `area` (display unit, not negative), the main window's
    // one-third-octave result and its octaves into `line`, which becomes used. One step.
    void AddResult(int line, double area, const spectrum& thirds, const OctSpectrum& octaves);

    // A calculation read from a file replaces the lines and the job header. One step.
    void ApplyOpenedFile(const TCompositeSnapshot& read);

    // The unit system changed: every area (and those of the undo and redo steps) times
    // `factor`, to fifteen significant digits, so lines never mix square metres and square
    // feet.
    void RescaleAreas(double factor);

    // Closing the window, after the prompt (or without it): the undo history is forgotten
    // and, unless the data is kept, the lines are cleared (one undo step, so the cleared
    // calculation comes back by Undo). True when the lines were cleared.
    bool FinishClose(TClosePromptAnswer answer, bool alwaysShowCleared);

private:
    TCellEdit EditCell(int grid, int column, int row, const std::string& text, char sep);
    static int CellId(int grid, int column, int row) { return (grid * 100 + row) * 100 + column; }

    TCompositeSnapshot current_;
    TCTLUndoStack undo_;
    TCompositeStandard standard_;
    std::optional<TCellProblem> pending_;
    TCompositeSnapshot editStart_; // the lines when the edit of the typed cell began
    // The cell whose editor is open, with what Escape brings back.
    struct TOpenEditor {
        int Grid = GridThirdOctave;
        int Column = 0;
        int Row = 0;
        TCompositeSnapshot Start;
        bool Typed = false;       // a keystroke reached the calculation
        bool StartedStep = false; // its typing took an undo step
    };
    std::optional<TOpenEditor> openEditor_;
    // A change other than the open editor's typing: nothing pending, nothing for Escape.
    void ForgetEdit();
    // The cell's value (or name), its line's use and the entry mode of `from` into `to`.
    static void RestoreCell(TCompositeSnapshot& to, const TCompositeSnapshot& from, int grid,
                            int column, int line);
    bool hasResult_ = false;
};

} // namespace sorvo
