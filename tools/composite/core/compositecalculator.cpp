#include "compositecalculator.h"

#include "compositecalc.h"
#include "compositeclipboard.h"
#include "numtext.h"

namespace sorvo {

int GridColumnCount(int grid) {
    return grid == GridOctave ? kOctaveColumns : kThirdOctaveColumns;
}

int LastValueColumn(int grid) {
    return grid == GridOctave ? kLastCompositeOctave : kLastShownBand - 2;
}

TQuantity CellQuantity(int column) {
    return column == kAreaColumn ? TQuantity::ElementArea : TQuantity::TransmissionLoss;
}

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
        if (e.Result == TCellEdit::Refused) return e.Problem;
    return std::nullopt;
}

TCompositeCalculator::TCompositeCalculator() {
    CTLSetRatingLabels(current_.Data, current_.Lines, standard_);
}

void TCompositeCalculator::CTLCalculate() {
    hasResult_ = false;
    CompositeCalculate(current_.Data, current_.Lines, standard_);
    hasResult_ = true;
    undo_.CalculatedSinceEdit = true;
}

void TCompositeCalculator::CTLUndoSnapshot() {
    undo_.Push(current_);
}

bool TCompositeCalculator::CTLUndoStep() {
    pending_.reset();
    return undo_.Undo(current_);
}

bool TCompositeCalculator::CTLRedoStep() {
    pending_.reset();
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
    pending_.reset();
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
    pending_.reset();
    const int line = current_.Lines.CurrentLine;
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
    const int cell = CellId(grid, column, row);
    if (cell != current_.Lines.LastEditedCell || undo_.CalculatedSinceEdit) {
        CTLUndoSnapshot();
        editStart_ = current_;
    }
    undo_.CalculatedSinceEdit = false;
    current_.Lines.LastEditedCell = cell;
    TCellEdit edit = EditCell(grid, column, row, text, sep);
    if (edit.Result == TCellEdit::Refused)
        pending_ = edit.Problem;
    else
        pending_.reset();
    // A value out of range is no unfinished number: the cell goes back to what it held before
    // this edit, not to what the keystrokes before stored ("99" of "9999").
    if (edit.Result == TCellEdit::Refused && edit.Problem.Kind == TCellProblem::OutOfRange) {
        const size_t i = static_cast<size_t>(edit.Problem.Line);
        TCompositeTLData& d = current_.Data;
        const TCompositeTLData& was = editStart_.Data;
        if (column == kAreaColumn)
            d.Areas[i] = was.Areas[i];
        else if (grid == GridOctave)
            d.OctaveTL[i][static_cast<size_t>(column)] =
                was.OctaveTL[i][static_cast<size_t>(column)];
        else
            d.ThirdOctaveTL[i][static_cast<size_t>(column + 2)] =
                was.ThirdOctaveTL[i][static_cast<size_t>(column + 2)];
        d.EntryMode = was.EntryMode;
        current_.Lines.LineUsed[i] = editStart_.Lines.LineUsed[i];
    }
    return edit;
}

std::optional<TCellProblem> TCompositeCalculator::TakePendingProblem() {
    std::optional<TCellProblem> p = std::move(pending_);
    pending_.reset();
    return p;
}

TCellEdit TCompositeCalculator::EditCell(int grid, int column, int row, const std::string& text,
                                         char sep) {
    TCellEdit edit;
    if (row < kFirstLineRow || row > kLastLineRow || column < 0 || column >= GridColumnCount(grid))
        return edit;
    const int line = row - kFirstLineRow;
    const size_t i = static_cast<size_t>(line);
    TCompositeTLData& d = current_.Data;
    TCompositeTLLineInfo& l = current_.Lines;
    l.CurrentLine = line;

    if (column == kNameColumn) {
        // An emptied cell empties the name but leaves the line's use alone.
        if (CharCount(text) > static_cast<size_t>(kCompositeNameChars)) {
            edit.Result = TCellEdit::NameCut;
            edit.CutName = CutToChars(text, kCompositeNameChars);
        } else {
            edit.Result = TCellEdit::Stored;
        }
        l.Names[i] = text;
        if (!text.empty()) l.LineUsed[i] = true;
        return edit;
    }
    if (column > LastValueColumn(grid)) return edit; // the rating columns

    const std::string_view trimmed = [&text] {
        std::string_view t = text;
        while (!t.empty() && t.front() == ' ') t.remove_prefix(1);
        while (!t.empty() && t.back() == ' ') t.remove_suffix(1);
        return t;
    }();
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
    result.Cells = SplitPasteText(text, grid, column, row);
    if (result.Cells.empty()) return result;
    CTLUndoSnapshot();
    pending_.reset();
    for (const TPasteCell& c : result.Cells)
        result.Edits.push_back(EditCell(grid, c.Column, c.Row, c.Text, sep));
    // The next keystroke starts a step of its own.
    current_.Lines.LastEditedCell = -1;
    return result;
}

void TCompositeCalculator::AddResult(int line, double area, const spectrum& thirds,
                                     const OctSpectrum& octaves) {
    if (line < 0 || line >= kCompositeLines) return;
    CTLUndoSnapshot();
    pending_.reset();
    const size_t i = static_cast<size_t>(line);
    current_.Data.Areas[i] = area;
    current_.Data.ThirdOctaveTL[i] = thirds;
    current_.Data.OctaveTL[i] = octaves;
    current_.Lines.LineUsed[i] = true;
    current_.Lines.CurrentLine = line;
}

void TCompositeCalculator::ApplyOpenedFile(const TCompositeSnapshot& read) {
    CTLUndoSnapshot();
    pending_.reset();
    const int currentLine = current_.Lines.CurrentLine;
    const std::string secondName = current_.Lines.SecondRatingName;
    current_ = read;
    current_.Lines.CurrentLine = currentLine;
    current_.Lines.SecondRatingName = secondName;
    current_.Lines.LastEditedCell = -1;
}

void TCompositeCalculator::RescaleAreas(double factor) {
    // To fifteen significant digits: the areas are shown with every digit they have, and the
    // multiplication's last binary digits would show as 107.63648640000001.
    const auto scaled = [factor](double a) { return RoundToDigits(a * factor, 15); };
    const auto rescale = [&scaled](TCompositeSnapshot& s) {
        for (double& a : s.Data.Areas) a = scaled(a);
        s.Data.TotalArea = scaled(s.Data.TotalArea);
    };
    rescale(current_);
    undo_.ForEachStep(rescale);
}

bool TCompositeCalculator::FinishClose(TClosePromptAnswer answer, bool alwaysShowCleared) {
    CTLUndoClear();
    if (answer == TClosePromptAnswer::Keep) KeepCompositeData = true;
    if (answer == TClosePromptAnswer::Clear || alwaysShowCleared) KeepCompositeData = false;
    if (answer == TClosePromptAnswer::Dismissed || KeepCompositeData) return false;
    CTLClearlist();
    return true;
}

} // namespace sorvo
