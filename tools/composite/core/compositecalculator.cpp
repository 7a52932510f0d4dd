/*
 * Applies typed cells, pastes, opened files, added results and clears to one current snapshot of
 * lines, spectra and job header, and moves that snapshot through the undo history. An operation
 * that takes an undo step pushes the snapshot before it changes the lines; those other than typing
 * then also drop the pending problem and the open editor, which belong to the lines as they were.
 * Typing runs through TypeCell, which decides on steps and pending problems, into EditCell, which
 * parses and stores; Paste shares EditCell. No edit recalculates, so callers run CTLCalculate
 * afterwards.
 */
#include "compositecalculator.h"

#include "compositecalc.h"
#include "compositeclipboard.h"
#include "legacytext.h"
#include "numtext.h"

namespace sorvo {

int GridColumnCount(int grid) {
    return grid == GridOctave ? kOctaveColumns : kThirdOctaveColumns;
}

// In the octave grid a value column equals its octave index; in the one-third-octave grid it is
// the band index less 2, so band 24 sits in column 22.
int LastValueColumn(int grid) {
    return grid == GridOctave ? kLastCompositeOctave : kLastShownBand - 2;
}

TQuantity CellQuantity(int column) {
    return column == kAreaColumn ? TQuantity::ElementArea : TQuantity::TransmissionLoss;
}

// Expects a value column and checks nothing. Column 2 of the one-third-octave grid reads
// BandCentres[4], the 50 Hz band.
double ColumnFrequency(int grid, int column) {
    if (grid == GridOctave) return OctaveCentres[static_cast<size_t>(column)];
    return BandCentres[static_cast<size_t>(column + 2)];
}

bool TPasteResult::AnyNameCut() const {
    for (const TCellEdit& e : Edits)
        if (e.Result == TCellEdit::NameCut) return true;
    return false;
}

std::optional<TCellProblem> TPasteResult::FirstProblem() const {
    for (const TCellEdit& e : Edits)
        if (e.Result == TCellEdit::Refused && e.Problem.Kind != TCellProblem::NameNotKept)
            return e.Problem;
    return std::nullopt;
}

std::vector<TCellProblem> TPasteResult::NamesNotKept() const {
    std::vector<TCellProblem> names;
    for (const TCellEdit& e : Edits)
        if (e.Result == TCellEdit::Refused && e.Problem.Kind == TCellProblem::NameNotKept)
            names.push_back(e.Problem);
    return names;
}

// Sets the rating labels before any calculation has run; hasResult_ stays false until CTLCalculate
// completes.
TCompositeCalculator::TCompositeCalculator() {
    CTLSetRatingLabels(current_.Data, current_.Lines, standard_);
}

void TCompositeCalculator::CTLCalculate() {
    // Cleared first because CompositeCalculate may throw: the lines after it are then skipped and
    // HasResult stays false.
    hasResult_ = false;
    CompositeCalculate(current_.Data, current_.Lines, standard_);
    hasResult_ = true;
    undo_.CalculatedSinceEdit = true;
}

void TCompositeCalculator::CTLUndoSnapshot() {
    undo_.Push(current_);
}

bool TCompositeCalculator::CTLUndoStep() {
    // The open editor's start copy dates from before the undo, so Escape must no longer bring it
    // back.
    ForgetEdit();
    return undo_.Undo(current_);
}

bool TCompositeCalculator::CTLRedoStep() {
    ForgetEdit();
    return undo_.Redo(current_);
}

void TCompositeCalculator::CTLUndoClear() {
    undo_.Clear();
}

namespace {

void ClearLineValues(TCompositeTLData& d, TCompositeTLLineInfo& l, int line) {
    const size_t i = static_cast<size_t>(line);
    d.Areas[i] = 0;
    d.ThirdOctaveTL[i] = {};
    d.OctaveTL[i] = {};
    l.LineUsed[i] = false;
}

} // namespace

void TCompositeCalculator::CTLClearlist() {
    CTLUndoSnapshot();
    ForgetEdit();
    TCompositeTLData& d = current_.Data;
    TCompositeTLLineInfo& l = current_.Lines;
    for (int i = 0; i < kCompositeLines; ++i) {
        ClearLineValues(d, l, i);
        l.Names[static_cast<size_t>(i)] = "";
    }
    TJobInfo& job = current_.Job;
    job.JobNo = "";
    job.JobName = "";
    job.Initials = "";
    for (auto& note : job.Notes) note = "";
    l.AreaEdited = false;
    d.EntryMode = EntryThirdOctaves;
}

void TCompositeCalculator::CTLRemoveLine() {
    CTLUndoSnapshot();
    ForgetEdit();
    const int line = current_.Lines.CurrentLine;
    // CurrentLine is 14 after CTLFindaFreeLine found every line in use, which would index past the
    // arrays.
    if (line >= 0 && line < kCompositeLines) ClearLineValues(current_.Data, current_.Lines, line);
}

int TCompositeCalculator::CTLFindaFreeLine() {
    int line = 0;
    while (line < kCompositeLines && current_.Lines.LineUsed[static_cast<size_t>(line)]) ++line;
    current_.Lines.CurrentLine = line;
    return line;
}

bool TCompositeCalculator::AnyLineUsed() const {
    for (bool used : current_.Lines.LineUsed)
        if (used) return true;
    return false;
}

void TCompositeCalculator::SetCurrentLine(int line) {
    if (line >= 0 && line < kCompositeLines) current_.Lines.CurrentLine = line;
}

void TCompositeCalculator::TogglePlotElements() {
    current_.Lines.PlotElements = !current_.Lines.PlotElements;
}

TCellEdit TCompositeCalculator::TypeCell(int grid, int column, int row, const std::string& text,
                                         char sep) {
    // The id packs grid, row and column: octave grid, row 2, column 3 gives (100 + 2) * 100 + 3 =
    // 10203. No grid cell has the id -1, so storing -1 in LastEditedCell makes the next keystroke
    // count as another cell.
    const int cell = CellId(grid, column, row);
    // Typing "1", "12", "125" into one cell with no calculation between them shares a single undo
    // step. This must be worked out before the two fields it reads are overwritten below.
    const bool newStep = cell != current_.Lines.LastEditedCell || undo_.CalculatedSinceEdit;
    if (openEditor_ && CellId(openEditor_->Grid, openEditor_->Column, openEditor_->Row) == cell) {
        openEditor_->Typed = true;
        if (newStep) openEditor_->StartedStep = true;
    }
    if (newStep) {
        // Both copies are taken before EditCell changes anything: one for Undo, one for putting
        // back a value that turns out to be out of range.
        CTLUndoSnapshot();
        editStart_ = current_;
    }
    undo_.CalculatedSinceEdit = false;
    current_.Lines.LastEditedCell = cell;
    TCellEdit edit = EditCell(grid, column, row, text, sep);
    // The latest text alone decides what is pending: "1e" leaves a problem, and going on to "1e1"
    // clears it again.
    if (edit.Result == TCellEdit::Refused)
        pending_ = edit.Problem;
    else
        pending_.reset();
    // A value out of range is no unfinished number: the cell goes back to what it held before
    // this edit, not to what the keystrokes before stored ("99" of "9999").
    if (edit.Result == TCellEdit::Refused && edit.Problem.Kind == TCellProblem::OutOfRange)
        RestoreCell(current_, editStart_, grid, column, edit.Problem.Line);
    return edit;
}

// Copies the whole snapshot but takes no undo step; opening a cell and leaving it without typing
// must not add one. An editor still noted as open is replaced.
void TCompositeCalculator::BeginCellEdit(int grid, int column, int row) {
    openEditor_ = TOpenEditor{grid, column, row, current_, false, false};
}

bool TCompositeCalculator::CancelCellEdit() {
    // Taken out first so that each return below leaves no editor open. A moved-from optional still
    // counts as holding a value, hence the explicit reset.
    const std::optional<TOpenEditor> open = std::move(openEditor_);
    openEditor_.reset();
    if (!open || !open->Typed) return false;
    const int line = open->Row - kFirstLineRow;
    if (line < 0 || line >= kCompositeLines) return false;
    RestoreCell(current_, open->Start, open->Grid, open->Column, line);
    pending_.reset();
    // A step left behind would hold the same cell content as is shown now, so an Undo would seem
    // to do nothing.
    if (open->StartedStep) undo_.DropNewest();
    // The next keystroke starts a step of its own.
    current_.Lines.LastEditedCell = -1;
    return true;
}

// Puts back the line's use and the entry mode along with the cell, because earlier keystrokes may
// have set them: "9" in an octave cell of a free line puts the line into use and switches to
// octave entry, and when "9999" is then refused both must go back. Ratings and totals are not
// touched. The line must be in range, as it indexes the arrays unchecked.
void TCompositeCalculator::RestoreCell(TCompositeSnapshot& to, const TCompositeSnapshot& from,
                                       int grid, int column, int line) {
    const size_t i = static_cast<size_t>(line);
    const size_t c = static_cast<size_t>(column);
    TCompositeTLData& d = to.Data;
    const TCompositeTLData& was = from.Data;
    if (column == kNameColumn)
        to.Lines.Names[i] = from.Lines.Names[i];
    else if (column == kAreaColumn)
        d.Areas[i] = was.Areas[i];
    else if (grid == GridOctave)
        d.OctaveTL[i][c] = was.OctaveTL[i][c];
    else
        d.ThirdOctaveTL[i][c + 2] = was.ThirdOctaveTL[i][c + 2];
    d.EntryMode = was.EntryMode;
    to.Lines.LineUsed[i] = from.Lines.LineUsed[i];
}

void TCompositeCalculator::ForgetEdit() {
    pending_.reset();
    openEditor_.reset();
}

std::optional<TCellProblem> TCompositeCalculator::TakePendingProblem() {
    std::optional<TCellProblem> p = std::move(pending_);
    pending_.reset();
    return p;
}

// Parses and stores one cell for both TypeCell and Paste. It takes no undo step and sets no
// pending problem; the caller does what it needs of both. The result starts as Ignored, so an
// early return without setting it means that no value was changed.
TCellEdit TCompositeCalculator::EditCell(int grid, int column, int row, const std::string& text,
                                         char sep) {
    TCellEdit edit;
    if (row < kFirstLineRow || row > kLastLineRow || column < 0 || column >= GridColumnCount(grid))
        return edit;
    const int line = row - kFirstLineRow;
    const size_t i = static_cast<size_t>(line);
    TCompositeTLData& d = current_.Data;
    TCompositeTLLineInfo& l = current_.Lines;
    // Moves even when the text is then refused or ignored; after a paste the current line is that
    // of the last pasted cell.
    l.CurrentLine = line;

    if (column == kNameColumn) {
        // The file is Windows-1252: a name it cannot keep would come back with '?'.
        if (const std::optional<char32_t> c = FirstCharNotKeptByCp1252(text)) {
            edit.Result = TCellEdit::Refused;
            edit.Problem = {TCellProblem::NameNotKept, text, grid, line, column, *c};
            return edit;
        }
        // An emptied cell empties the name but leaves the line's use alone.
        if (CharCount(text) > static_cast<size_t>(kCompositeNameChars)) {
            edit.Result = TCellEdit::NameCut;
            edit.CutName = CutToChars(text, kCompositeNameChars);
        } else {
            edit.Result = TCellEdit::Stored;
        }
        l.Names[i] = text;
        // The name is not trimmed, so a single space is enough to put the line into use.
        if (!text.empty()) l.LineUsed[i] = true;
        return edit;
    }
    // Past this point the column is the area or a value column, which the array indexing below
    // relies on.
    if (column > LastValueColumn(grid)) return edit; // the rating columns

    const std::string_view trimmed = [&text] {
        std::string_view t = text;
        while (!t.empty() && t.front() == ' ') t.remove_prefix(1);
        while (!t.empty() && t.back() == ' ') t.remove_suffix(1);
        return t;
    }();
    // The start of a negative level is no problem yet: the old value stays and nothing becomes
    // pending. In the area column "-" goes on to the number parser instead.
    if (column != kAreaColumn && trimmed == "-") return edit;
    double value = 0;
    if (!trimmed.empty()) {
        const std::optional<double> v = TryParseFloat(trimmed, sep);
        if (!v) {
            edit.Result = TCellEdit::Refused;
            edit.Problem = {TCellProblem::NotANumber, text, grid, line, column};
            return edit;
        }
        value = *v;
        // Tested before the range so that it gets its own kind: TypeCell puts the cell back only
        // for OutOfRange, so a negative area leaves the value stored so far.
        if (column == kAreaColumn && value < 0) {
            edit.Result = TCellEdit::Refused;
            edit.Problem = {TCellProblem::NegativeArea, text, grid, line, column};
            return edit;
        }
        const bool allowed = column == kAreaColumn ? ElementAreaAllowed(value)
                                                   : InRange(TQuantity::TransmissionLoss, value);
        if (!allowed) {
            edit.Result = TCellEdit::Refused;
            edit.Problem = {TCellProblem::OutOfRange, text, grid, line, column};
            return edit;
        }
    }
    // An emptied cell stores 0 without putting the line into use.
    if (column == kAreaColumn)
        d.Areas[i] = value;
    else if (grid == GridOctave)
        d.OctaveTL[i][static_cast<size_t>(column)] = value;
    else
        d.ThirdOctaveTL[i][static_cast<size_t>(column + 2)] = value;
    // Only an octave value changes the entry mode; an area or one-third-octave value leaves it as
    // it is, and CTLClearlist returns it to one-third octaves.
    if (!trimmed.empty()) {
        l.LineUsed[i] = true;
        if (grid == GridOctave && column != kAreaColumn) d.EntryMode = EntryOctaves;
    }
    edit.Result = TCellEdit::Stored;
    return edit;
}

TPasteResult TCompositeCalculator::Paste(int grid, int column, int row, const std::string& text,
                                         char sep) {
    TPasteResult result;
    TPasteSplit split = SplitPasteText(text, grid, column, row);
    result.Cells = std::move(split.Cells);
    result.RowsNotTaken = split.RowsNotTaken;
    // Returns before the snapshot, so a paste that fills no cell takes no undo step and leaves an
    // open editor alone.
    if (result.Cells.empty()) return result;
    CTLUndoSnapshot();
    ForgetEdit();
    // Edits runs parallel to Cells, one entry per cell in the same order. A refused cell does not
    // stop the ones after it, and its problem is reported through the result, not as pending.
    for (const TPasteCell& c : result.Cells)
        result.Edits.push_back(EditCell(grid, c.Column, c.Row, c.Text, sep));
    // The next keystroke starts a step of its own.
    current_.Lines.LastEditedCell = -1;
    return result;
}

void TCompositeCalculator::AddResult(int line, double area, const spectrum& thirds,
                                     const OctSpectrum& octaves) {
    // Checked before the snapshot, so the 14 that CTLFindaFreeLine returns for a full list changes
    // nothing and takes no step.
    if (line < 0 || line >= kCompositeLines) return;
    CTLUndoSnapshot();
    ForgetEdit();
    const size_t i = static_cast<size_t>(line);
    current_.Data.Areas[i] = area;
    current_.Data.ThirdOctaveTL[i] = thirds;
    current_.Data.OctaveTL[i] = octaves;
    current_.Lines.LineUsed[i] = true;
    current_.Lines.CurrentLine = line;
}

void TCompositeCalculator::ApplyOpenedFile(const TCompositeSnapshot& read) {
    CTLUndoSnapshot();
    ForgetEdit();
    // These two belong to the session, not to the file, and must be saved before the assignment
    // overwrites the whole snapshot.
    const int currentLine = current_.Lines.CurrentLine;
    const std::string secondName = current_.Lines.SecondRatingName;
    current_ = read;
    current_.Lines.CurrentLine = currentLine;
    current_.Lines.SecondRatingName = secondName;
    current_.Lines.LastEditedCell = -1;
}

void TCompositeCalculator::RescaleAreas(double factor) {
    // The editor's start copy holds areas in the old unit, which Escape would otherwise bring
    // back.
    openEditor_.reset();
    // To fifteen significant digits: the areas are shown with every digit they have, and the
    // multiplication's last binary digits would show as 107.63648640000001.
    const auto scaled = [factor](double a) { return RoundToDigits(a * factor, 15); };
    const auto rescale = [&scaled](TCompositeSnapshot& s) {
        for (double& a : s.Data.Areas) a = scaled(a);
        s.Data.TotalArea = scaled(s.Data.TotalArea);
    };
    // Takes no undo step: the stored steps are scaled as well, so Undo does not return to areas in
    // the old unit. The total is scaled with its areas and needs no new calculation.
    rescale(current_);
    undo_.ForEachStep(rescale);
}

// The history is emptied before CTLClearlist pushes its snapshot, which leaves that as the only
// step. alwaysShowCleared overrides both a Keep given now and one remembered from before.
// Dismissed leaves the lines alone in any case, while NotShown follows the remembered flag.
bool TCompositeCalculator::FinishClose(TClosePromptAnswer answer, bool alwaysShowCleared) {
    CTLUndoClear();
    if (answer == TClosePromptAnswer::Keep) KeepCompositeData = true;
    if (answer == TClosePromptAnswer::Clear || alwaysShowCleared) KeepCompositeData = false;
    if (answer == TClosePromptAnswer::Dismissed || KeepCompositeData) return false;
    CTLClearlist();
    return true;
}

} // namespace sorvo
