// The calculator's operations without a window: undo and redo, typed cells and their undo
// steps, clear all, remove a line, a free line, the add-result command, the unit change and
// closing.
#include "compositeaddresult.h"
#include "compositecalculator.h"
#include "units.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cmath>

using namespace sorvo;

namespace {

constexpr char kSep = '.';

// A line typed in: name, area and a flat third-octave value in every band shown.
void TypeLine(TCompositeCalculator& c, int line, const std::string& name, const std::string& area,
              const std::string& value) {
    const int row = line + 1;
    c.TypeCell(GridThirdOctave, kNameColumn, row, name, kSep);
    c.TypeCell(GridThirdOctave, kAreaColumn, row, area, kSep);
    for (int col = kFirstValueColumn; col <= LastValueColumn(GridThirdOctave); ++col)
        c.TypeCell(GridThirdOctave, col, row, value, kSep);
}

} // namespace

TEST(CompositeUndo, TenStepsEachWayAndANewStepEmptiesRedo) {
    TCompositeCalculator c;
    for (int i = 0; i < 11; ++i) {
        c.Edit().Data.Areas[0] = i;
        c.CTLUndoSnapshot();
    }
    EXPECT_EQ(c.UndoStack().UndoCount(), 10);
    // The first snapshot (area 0) was dropped: the oldest held is area 1.
    EXPECT_EQ(c.UndoStack().UndoStep(9).Data.Areas[0], 1);
    c.Edit().Data.Areas[0] = 11;
    for (int i = 0; i < 10; ++i) EXPECT_TRUE(c.CTLUndoStep());
    EXPECT_FALSE(c.CTLUndoStep());
    EXPECT_EQ(c.Data().Areas[0], 1);
    EXPECT_EQ(c.UndoStack().RedoCount(), 10);
    EXPECT_TRUE(c.CTLRedoStep());
    EXPECT_EQ(c.Data().Areas[0], 2);
    // Redo keeps the rest of the redo side; a new step empties it.
    EXPECT_EQ(c.UndoStack().RedoCount(), 9);
    c.CTLUndoSnapshot();
    EXPECT_EQ(c.UndoStack().RedoCount(), 0);
    EXPECT_FALSE(c.CTLRedoStep());
}

TEST(CompositeUndo, AStepBringsBackTheLinesFlagsAndJobHeader) {
    TCompositeCalculator c;
    TypeLine(c, 2, "Window", "4", "30");
    c.Edit().Job.JobName = "Facade";
    c.Edit().Job.Date = "1/2/2024";
    c.CTLCalculate();
    const TCompositeSnapshot before = c.Current();
    c.CTLClearlist();
    EXPECT_EQ(c.Job().JobName, "");
    ASSERT_TRUE(c.CTLUndoStep());
    EXPECT_EQ(c.Current(), before);
    ASSERT_TRUE(c.CTLRedoStep());
    EXPECT_FALSE(c.AnyLineUsed());
}

TEST(CompositeTyping, OneStepPerCellAndANewOneAfterEachCalculation) {
    TCompositeCalculator c;
    // 3 then 35 into one empty cell: one step.
    c.TypeCell(GridThirdOctave, 5, 1, "3", kSep);
    c.TypeCell(GridThirdOctave, 5, 1, "35", kSep);
    EXPECT_EQ(c.UndoStack().UndoCount(), 1);
    EXPECT_EQ(c.Data().ThirdOctaveTL[0][7], 35);
    // Enter calculates; the first keystroke after it starts the next step, so Undo brings
    // back the calculated 35.
    c.CTLCalculate();
    c.TypeCell(GridThirdOctave, 5, 1, "4", kSep);
    EXPECT_EQ(c.UndoStack().UndoCount(), 2);
    c.TypeCell(GridThirdOctave, 5, 1, "40", kSep);
    EXPECT_EQ(c.UndoStack().UndoCount(), 2);
    // Another cell always starts a step, in either grid.
    c.TypeCell(GridThirdOctave, 6, 1, "1", kSep);
    EXPECT_EQ(c.UndoStack().UndoCount(), 3);
    c.TypeCell(GridOctave, 6, 1, "1", kSep);
    EXPECT_EQ(c.UndoStack().UndoCount(), 4);
    ASSERT_TRUE(c.CTLUndoStep());
    ASSERT_TRUE(c.CTLUndoStep());
    ASSERT_TRUE(c.CTLUndoStep());
    EXPECT_EQ(c.Data().ThirdOctaveTL[0][7], 35);
}

TEST(CompositeTyping, WhatEachColumnStores) {
    TCompositeCalculator c;
    // A value: stored, and the line is in use.
    EXPECT_EQ(c.TypeCell(GridThirdOctave, 2, 3, "41.5", kSep).Result, TCellEdit::Stored);
    EXPECT_EQ(c.Data().ThirdOctaveTL[2][4], 41.5);
    EXPECT_TRUE(c.Lines().LineUsed[2]);
    EXPECT_EQ(c.Lines().CurrentLine, 2);
    // "-" in a value column is ignored; an emptied value cell stores 0 and leaves the use.
    EXPECT_EQ(c.TypeCell(GridThirdOctave, 2, 3, "-", kSep).Result, TCellEdit::Ignored);
    EXPECT_EQ(c.Data().ThirdOctaveTL[2][4], 41.5);
    EXPECT_EQ(c.TypeCell(GridThirdOctave, 2, 3, "", kSep).Result, TCellEdit::Stored);
    EXPECT_EQ(c.Data().ThirdOctaveTL[2][4], 0);
    EXPECT_TRUE(c.Lines().LineUsed[2]);
    // An emptied value of a line not in use does not put it into use.
    c.TypeCell(GridThirdOctave, 3, 5, "", kSep);
    EXPECT_FALSE(c.Lines().LineUsed[4]);
    // The rating columns take nothing.
    EXPECT_EQ(c.TypeCell(GridThirdOctave, 23, 6, "50", kSep).Result, TCellEdit::Ignored);
    EXPECT_EQ(c.TypeCell(GridOctave, 10, 6, "50", kSep).Result, TCellEdit::Ignored);
    EXPECT_FALSE(c.Lines().LineUsed[5]);
    // An area with the user's separator.
    EXPECT_EQ(c.TypeCell(GridOctave, kAreaColumn, 7, "2,5", ',').Result, TCellEdit::Stored);
    EXPECT_EQ(c.Data().Areas[6], 2.5);
    // A name: longer than 13 characters is cut (the window tells the user).
    const TCellEdit cut = c.TypeCell(GridOctave, kNameColumn, 8, "Sliding door 2b", kSep);
    EXPECT_EQ(cut.Result, TCellEdit::NameCut);
    EXPECT_EQ(cut.CutName, "Sliding door ");
    EXPECT_EQ(c.Lines().Names[7], "Sliding door ");
    EXPECT_TRUE(c.Lines().LineUsed[7]);
}

TEST(CompositeTyping, AnOctaveValueSwitchesToOctaveEntryUntilClearAll) {
    TCompositeCalculator c;
    c.TypeCell(GridOctave, kAreaColumn, 1, "3", kSep);
    EXPECT_EQ(c.Data().EntryMode, EntryThirdOctaves);
    c.TypeCell(GridOctave, 4, 1, "27", kSep);
    EXPECT_EQ(c.Data().EntryMode, EntryOctaves);
    EXPECT_EQ(c.Data().OctaveTL[0][4], 27);
    c.CTLCalculate();
    EXPECT_EQ(c.Data().EntryMode, EntryOctaves);
    EXPECT_EQ(c.Data().OctaveTL[0][4], 27); // not replaced by derived octaves
    c.CTLClearlist();
    EXPECT_EQ(c.Data().EntryMode, EntryThirdOctaves);
}

TEST(CompositeTyping, AnUnfinishedOrNegativeTextStoresNothingAndIsReportedOnce) {
    TCompositeCalculator c;
    c.TypeCell(GridThirdOctave, kAreaColumn, 1, "12", kSep);
    const TCellEdit e = c.TypeCell(GridThirdOctave, kAreaColumn, 1, "12e", kSep);
    EXPECT_EQ(e.Result, TCellEdit::Refused);
    EXPECT_EQ(c.Data().Areas[0], 12);
    EXPECT_TRUE(c.HasPendingProblem());
    // Finishing the number clears the problem.
    c.TypeCell(GridThirdOctave, kAreaColumn, 1, "12e1", kSep);
    EXPECT_FALSE(c.TakePendingProblem());
    EXPECT_EQ(c.Data().Areas[0], 120);

    c.TypeCell(GridThirdOctave, kAreaColumn, 1, "-", kSep);
    c.TypeCell(GridThirdOctave, kAreaColumn, 1, "-4", kSep);
    EXPECT_EQ(c.Data().Areas[0], 120);
    const auto p = c.TakePendingProblem();
    ASSERT_TRUE(p);
    EXPECT_EQ(p->Kind, TCellProblem::NegativeArea);
    EXPECT_EQ(p->Text, "-4");
    EXPECT_FALSE(c.TakePendingProblem()); // once

    c.TypeCell(GridThirdOctave, 4, 1, "1e", kSep);
    const auto q = c.TakePendingProblem();
    ASSERT_TRUE(q);
    EXPECT_EQ(q->Kind, TCellProblem::NotANumber);
    // Negative transmission losses are values like any other.
    EXPECT_EQ(c.TypeCell(GridThirdOctave, 4, 1, "-3", kSep).Result, TCellEdit::Stored);
}

// The file is Windows-1252: a name it cannot keep is refused where it is typed, in either grid,
// and the name stays what it was; Western European letters and the 1252 extras are names.
TEST(CompositeTyping, ANameTheFileCannotKeepIsRefused) {
    struct Case {
        const char* Name;
        char32_t NotKept; // 0: stored
    };
    const Case cases[] = {
        {"Fen\u00EAtre \u00E9t\u00E9", 0},
        {"Stra\u00DFe \u20AC", 0},
        {"\u201ET\u00FCr\u201C \u2013 \u2122", 0},
        {"Okno \u0142azienki", U'\u0142'},
        {"\u7A97\u6236", U'\u7A97'},
        {"Door \U0001F6AA", U'\U0001F6AA'},
        {"bad \xC3", U'\uFFFD'},
    };
    for (int grid : {GridThirdOctave, GridOctave}) {
        for (const Case& t : cases) {
            TCompositeCalculator c;
            c.TypeCell(grid, kNameColumn, 4, "Wall", kSep);
            const TCellEdit e = c.TypeCell(grid, kNameColumn, 4, t.Name, kSep);
            if (t.NotKept == 0) {
                EXPECT_EQ(e.Result, TCellEdit::Stored) << t.Name;
                EXPECT_EQ(c.Lines().Names[3], t.Name);
                EXPECT_FALSE(c.HasPendingProblem()) << t.Name;
                continue;
            }
            EXPECT_EQ(e.Result, TCellEdit::Refused) << t.Name;
            EXPECT_EQ(e.Problem, (TCellProblem{TCellProblem::NameNotKept, t.Name, grid, 3,
                                               kNameColumn, t.NotKept}))
                << t.Name;
            EXPECT_EQ(c.Lines().Names[3], "Wall") << t.Name;
            const auto p = c.TakePendingProblem();
            ASSERT_TRUE(p) << t.Name;
            EXPECT_EQ(p->Character, t.NotKept);
        }
    }
    // Nothing refused puts a line into use.
    TCompositeCalculator c;
    c.TypeCell(GridOctave, kNameColumn, 2, "\u7A97", kSep);
    EXPECT_FALSE(c.Lines().LineUsed[1]);
    EXPECT_EQ(c.Lines().Names[1], "");
}

// Areas and band values are stored only within their ranges; the ends of a range are in it,
// and an area of 0 leaves the line out of the sums.
TEST(CompositeTyping, ValuesOutsideTheirRangesStoreNothing) {
    const struct {
        int Grid, Column;
        const char* Text;
        bool Stored;
    } cases[] = {
        {GridThirdOctave, 4, "300", true},
        {GridThirdOctave, 4, "-50", true},
        {GridThirdOctave, 4, "300.5", false},
        {GridThirdOctave, 4, "-1e308", false},
        {GridOctave, 8, "9999", false},
        {GridOctave, 8, "-51", false},
        {GridOctave, kAreaColumn, "0", true},
        {GridOctave, kAreaColumn, "0.0001", true},
        {GridOctave, kAreaColumn, "1e6", true},
        {GridThirdOctave, kAreaColumn, "1e-320", false},
        {GridThirdOctave, kAreaColumn, "0.00009", false},
        {GridOctave, kAreaColumn, "1.5e6", false},
    };
    for (const auto& t : cases) {
        TCompositeCalculator c;
        c.TypeCell(t.Grid, t.Column, 3, "12", kSep);
        c.CTLCalculate(); // the next keystroke begins a new edit of the cell
        const TCompositeSnapshot before = c.Current();
        const TCellEdit e = c.TypeCell(t.Grid, t.Column, 3, t.Text, kSep);
        EXPECT_EQ(e.Result == TCellEdit::Stored, t.Stored) << t.Text;
        if (t.Stored) continue;
        EXPECT_EQ(c.Current().Data, before.Data) << t.Text;
        const auto p = c.TakePendingProblem();
        ASSERT_TRUE(p) << t.Text;
        EXPECT_EQ(*p, (TCellProblem{TCellProblem::OutOfRange, t.Text, t.Grid, 2, t.Column}));
    }
    EXPECT_EQ(ColumnFrequency(GridThirdOctave, 2), 50);
    EXPECT_EQ(ColumnFrequency(GridThirdOctave, 22), 5000);
    EXPECT_EQ(ColumnFrequency(GridOctave, 2), 63);
    EXPECT_EQ(ColumnFrequency(GridOctave, 8), 4000);
}

TEST(CompositeLines, ClearAllRemoveLineAndTheFreeLine) {
    TCompositeCalculator c;
    TypeLine(c, 0, "Wall", "20", "45");
    TypeLine(c, 1, "Window", "3", "28");
    c.TypeCell(GridOctave, 3, 1, "40", kSep); // octave entry
    c.Edit().Job = {"J1", "Facade", "1/2/2024", "AB", {}};
    c.Edit().Job.Notes[3] = "note";
    c.Edit().Lines.AreaEdited = true;
    EXPECT_EQ(c.CTLFindaFreeLine(), 2);

    c.SetCurrentLine(1);
    c.CTLUndoClear();
    c.CTLRemoveLine();
    EXPECT_EQ(c.UndoStack().UndoCount(), 1);
    EXPECT_FALSE(c.Lines().LineUsed[1]);
    EXPECT_EQ(c.Data().Areas[1], 0);
    EXPECT_EQ(c.Data().ThirdOctaveTL[1], spectrum{});
    EXPECT_EQ(c.Lines().Names[1], "Window"); // the name stays
    EXPECT_EQ(c.CTLFindaFreeLine(), 1);

    c.CTLClearlist();
    EXPECT_FALSE(c.AnyLineUsed());
    EXPECT_EQ(c.Lines().Names[0], "");
    EXPECT_EQ(c.Data().Areas[0], 0);
    EXPECT_EQ(c.Job().Date, "1/2/2024"); // the date stays
    EXPECT_EQ(c.Job().JobNo, "");
    EXPECT_EQ(c.Job().JobName, "");
    EXPECT_EQ(c.Job().Initials, "");
    EXPECT_EQ(c.Job().Notes[3], "");
    EXPECT_FALSE(c.Lines().AreaEdited);
    EXPECT_EQ(c.Data().EntryMode, EntryThirdOctaves);

    for (int i = 0; i < kCompositeLines; ++i)
        c.Edit().Lines.LineUsed[static_cast<size_t>(i)] = true;
    EXPECT_EQ(c.CTLFindaFreeLine(), kCompositeLines);
    // Remove-line acts on lines 0..13 only.
    c.CTLRemoveLine();
    EXPECT_TRUE(c.Lines().LineUsed[13]);
}

TEST(CompositeLines, AddResultFillsTheLineAsOneStep) {
    TCompositeCalculator c;
    TypeLine(c, 0, "Wall", "20", "45");
    c.TypeCell(GridThirdOctave, kNameColumn, 2, "Kept name", kSep);
    c.Edit().Lines.LineUsed[1] = false;
    spectrum r{};
    for (int b = 0; b < kBandCount; ++b) r[static_cast<size_t>(b)] = 20 + b;
    OctSpectrum o{};
    o[4] = 33;
    const int line = c.CTLFindaFreeLine();
    ASSERT_EQ(line, 1);
    c.CTLUndoClear();
    c.AddResult(line, 7.5, r, o);
    EXPECT_EQ(c.UndoStack().UndoCount(), 1);
    EXPECT_EQ(c.Data().Areas[1], 7.5);
    EXPECT_EQ(c.Data().ThirdOctaveTL[1], r);
    EXPECT_EQ(c.Data().OctaveTL[1][4], 33);
    EXPECT_TRUE(c.Lines().LineUsed[1]);
    EXPECT_EQ(c.Lines().Names[1], "Kept name");
    c.CTLUndoStep();
    EXPECT_FALSE(c.Lines().LineUsed[1]);
}

TEST(CompositeLines, AUnitChangeRescalesEveryAreaOfTheHistory) {
    TCompositeCalculator c;
    c.TypeCell(GridThirdOctave, kAreaColumn, 1, "2", kSep);
    c.CTLCalculate();
    c.TypeCell(GridThirdOctave, kAreaColumn, 1, "10", kSep);
    c.CTLCalculate();
    c.CTLUndoStep();
    ASSERT_EQ(c.UndoStack().RedoCount(), 1);
    const double f = 3.2808 * 3.2808;
    c.RescaleAreas(f);
    EXPECT_DOUBLE_EQ(c.Data().Areas[0], 2 * f);
    EXPECT_DOUBLE_EQ(c.Data().TotalArea, 2 * f);
    c.CTLRedoStep();
    EXPECT_DOUBLE_EQ(c.Data().Areas[0], 10 * f);
    c.CTLUndoStep();
    c.CTLUndoStep();
    EXPECT_DOUBLE_EQ(c.Data().Areas[0], 0);
}

TEST(CompositeClose, ThePromptsAnswerDecidesWhetherTheLinesAreCleared) {
    struct Case {
        const char* what;
        bool keepBefore;
        TClosePromptAnswer answer;
        bool boxCleared;
        bool cleared;
        bool keepAfter;
    };
    const Case cases[] = {
        {"keep", false, TClosePromptAnswer::Keep, false, false, true},
        {"clear", true, TClosePromptAnswer::Clear, false, true, false},
        {"dismissed keeps the data", false, TClosePromptAnswer::Dismissed, false, false, false},
        {"no prompt after a keep", true, TClosePromptAnswer::NotShown, false, false, true},
        {"no prompt clears", false, TClosePromptAnswer::NotShown, false, true, false},
        {"box cleared then dismissed", true, TClosePromptAnswer::Dismissed, true, false, false},
        {"box cleared then clear", true, TClosePromptAnswer::Clear, true, true, false},
    };
    for (const Case& k : cases) {
        TCompositeCalculator c;
        TypeLine(c, 0, "Wall", "20", "45");
        c.KeepCompositeData = k.keepBefore;
        EXPECT_EQ(c.FinishClose(k.answer, k.boxCleared), k.cleared) << k.what;
        EXPECT_EQ(c.AnyLineUsed(), !k.cleared) << k.what;
        EXPECT_EQ(c.KeepCompositeData, k.keepAfter) << k.what;
        // The history is forgotten; a clear is the one step that brings the lines back.
        EXPECT_EQ(c.UndoStack().UndoCount(), k.cleared ? 1 : 0) << k.what;
        if (k.cleared) {
            c.CTLUndoStep();
            EXPECT_TRUE(c.Lines().LineUsed[0]) << k.what;
        }
    }
}

TEST(CompositeAddResult, WhatIsAddedAndTheAreaProposed) {
    EXPECT_TRUE(CanAddResult(PtWall));
    EXPECT_TRUE(CanAddResult(PtCeiling));
    EXPECT_TRUE(CanAddResult(PtGlazing));
    EXPECT_FALSE(CanAddResult(PtFloor));
    EXPECT_FALSE(CanAddResult(PtRoof));

    // The area proposed has every digit it needs (a small element is never proposed as 0),
    // and none of the noise of the multiplication (2.4 x 3.05 is 7.319999999999999).
    TAddResultInput in;
    in.Height = 2.4;
    in.Length = 3.05;
    EXPECT_EQ(AddResultProposal(in, '.'), "7.32");
    in.Height = 0.1;
    in.Length = 0.2;
    EXPECT_EQ(AddResultProposal(in, ','), "0,02");
    in.Height = 2;
    in.Length = 5;
    EXPECT_EQ(AddResultProposal(in, '.'), "10.0");
    in.Height = 2.4;
    in.Length = 3.05;
    in.MetreFactor = 3.2808;
    EXPECT_EQ(AddResultProposal(in, ','), "78,7899080448"); // square feet
    in.LeakOnly = true;
    in.LeakArea = 3.14159265e-6;
    EXPECT_EQ(AddResultProposal(in, '.'), "0.0000338149994546065");

    EXPECT_EQ(std::get<double>(ParseAddResultArea(" 7,5 ", ',', 0)), 7.5);
    EXPECT_EQ(std::get<double>(ParseAddResultArea("0", '.', 0)), 0) << "0 leaves the line out";
    EXPECT_EQ(std::get<TCellProblem>(ParseAddResultArea("-1", '.', 0)).Kind,
              TCellProblem::NegativeArea);
    EXPECT_EQ(std::get<TCellProblem>(ParseAddResultArea("seven", '.', 0)).Kind,
              TCellProblem::NotANumber);
}

// What the add-result command takes is what a composite file holds: an area or a band that
// the file's reader refuses never enters a line (a file saved with it could not be opened).
TEST(CompositeAddResult, AreasAndBandsOutsideWhatTheFileHoldsAreRefused) {
    for (const char* area : {"2000000", "1e-5", "0.00009999"}) {
        const auto parsed = ParseAddResultArea(area, '.', 4);
        ASSERT_TRUE(std::holds_alternative<TCellProblem>(parsed)) << area;
        const TCellProblem p = std::get<TCellProblem>(parsed);
        EXPECT_EQ(p,
                  (TCellProblem{TCellProblem::OutOfRange, area, GridThirdOctave, 4, kAreaColumn}))
            << area;
    }
    EXPECT_EQ(std::get<double>(ParseAddResultArea("1000000", '.', 4)), 1e6);

    spectrum thirds{};
    OctSpectrum octaves{};
    thirds.fill(40);
    octaves.fill(40);
    EXPECT_FALSE(ResultBandOutsideRange(thirds, octaves));
    octaves[10] = 1768; // 16 kHz: not kept by the file
    EXPECT_FALSE(ResultBandOutsideRange(thirds, octaves));
    const struct {
        int Third, Octave; // the band spoiled, -1 none
        double Value;
        double Hz;
    } cases[] = {{5, -1, 1768.4, 63}, {0, -1, -50.5, 20}, {27, -1, NAN, 10000},
                 {-1, 2, 322.44, 63}, {-1, 9, -60, 8000}, {12, 3, 301, 315}};
    for (const auto& t : cases) {
        spectrum th = thirds;
        OctSpectrum oc = octaves;
        if (t.Third >= 0) th[static_cast<size_t>(t.Third)] = t.Value;
        if (t.Octave >= 0) oc[static_cast<size_t>(t.Octave)] = t.Value;
        const auto band = ResultBandOutsideRange(th, oc);
        ASSERT_TRUE(band) << t.Hz;
        EXPECT_EQ(band->Hz, t.Hz);
        if (!std::isnan(t.Value)) {
            EXPECT_EQ(band->Value, t.Value);
        }
    }
}
