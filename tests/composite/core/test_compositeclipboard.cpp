// The calculator's clipboard texts and pastes, and what its grids, rating panel and chart show.
#include "compositeclipboard.h"
#include "compositeview.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

using namespace sorvo;

namespace {

// Two lines in use (a wall and a window) with rising spectra, calculated.
TCompositeCalculator TwoLines(bool astm) {
    TCompositeCalculator c;
    c.SetStandard({astm, 0});
    auto& s = c.Edit();
    s.Lines.Names[0] = "Wall";
    s.Lines.Names[2] = "Window";
    s.Data.Areas[0] = 20;
    s.Data.Areas[2] = 0.05;
    for (int b = 0; b < kBandCount; ++b) {
        // Band index 4 is 50 Hz and index 24 is 5 kHz, so the wall runs from 30 + 4 = 34 to 54 dB
        // over the bands the grid shows, and the window from 20.25 + 2 = 22.25 to 32.25 dB. These
        // values are exact in binary, so their rounding in the texts is predictable.
        s.Data.ThirdOctaveTL[0][static_cast<size_t>(b)] = 30 + b;
        s.Data.ThirdOctaveTL[2][static_cast<size_t>(b)] = 20.25 + 0.5 * b;
    }
    s.Lines.LineUsed[0] = true;
    s.Lines.LineUsed[2] = true;
    // The ratings and the composite that the tests compare with come from this calculation; the
    // edits above set its input.
    c.CTLCalculate();
    return c;
}

// Splits a copied text at CR LF. The line end after the last row opens no further row, an empty
// row in between is kept as "", and an empty text gives no rows.
std::vector<std::string> Rows(const std::string& text) {
    std::vector<std::string> rows;
    size_t start = 0;
    while (start < text.size()) {
        const size_t end = text.find("\r\n", start);
        if (end == std::string::npos) {
            // ADD_FAILURE does not leave the function, so the break has to. With end at npos, end
            // + 2 would wrap round to 1 and the loop would not finish.
            ADD_FAILURE() << "rows end with CR LF";
            break;
        }
        rows.push_back(text.substr(start, end - start));
        start = end + 2;
    }
    return rows;
}

// Splits a row at its tabs and keeps empty cells, so an index in the result is the column number:
// "a\t" gives "a" and "", and an empty row gives one empty cell.
std::vector<std::string> Cells(const std::string& row) {
    std::vector<std::string> cells;
    size_t start = 0;
    for (;;) {
        const size_t tab = row.find('\t', start);
        // At the last cell tab is npos, and npos - start is still a count far beyond the row's
        // end, which substr cuts to what is left.
        cells.push_back(row.substr(start, tab - start));
        if (tab == std::string::npos) break;
        start = tab + 1;
    }
    return cells;
}

} // namespace

// Each case pastes at a start column and row and compares the full list of cells, so their order
// counts as well as their texts.
TEST(CompositePaste, TextsSplitIntoCells) {
    struct Case {
        const char* what;
        std::string text;
        // Columns count from 0 for the name, 1 for the area and 2 for the first band. Row 0 is the
        // headings, so line i of the calculation stands in row i + 1.
        int grid, column, row;
        // A cell is written as column, row, text: {2, 1, "35"} is column 2 of row 1.
        std::vector<TPasteCell> cells;
        int notTaken = 0; // rows below the grid
    };
    // The octave grid ends at column 10 and row 14. Four values pasted at column 8 therefore fill
    // columns 8, 9 and 10, and the fourth is dropped without being carried into the next row. The
    // split still hands out cells for columns 9 and 10, where the grid shows ratings. An empty
    // cell between tabs comes through as "", while a blank line at the end gives no cell.
    const Case cases[] = {
        {"area and 63 Hz", "10\t35\r\n", GridOctave, 1, 1, {{1, 1, "10"}, {2, 1, "35"}}},
        {"a single number without a line end", "42", GridOctave, 4, 3, {{4, 3, "42"}}},
        {"a last value of one character", "10\t5", GridOctave, 1, 1, {{1, 1, "10"}, {2, 1, "5"}}},
        {"two rows back to the start column",
         "1\t2\r\n3\t4\r\n",
         GridThirdOctave,
         1,
         1,
         {{1, 1, "1"}, {2, 1, "2"}, {1, 2, "3"}, {2, 2, "4"}}},
        {"blanks and control characters trimmed",
         "  7 \t\x01 8\r\n\r\n",
         GridOctave,
         2,
         5,
         {{2, 5, "7"}, {3, 5, "8"}}},
        {"an empty cell inside", "\t9", GridOctave, 2, 5, {{2, 5, ""}, {3, 5, "9"}}},
        {"wider than the grid: the rest of each row dropped",
         "1\t2\t3\t4\r\n5\t6\t7\t8\t9\r\n10",
         GridOctave,
         8,
         1,
         {{8, 1, "1"},
          {9, 1, "2"},
          {10, 1, "3"},
          {8, 2, "5"},
          {9, 2, "6"},
          {10, 2, "7"},
          {8, 3, "10"}}},
        {"wider than the grid on its last row",
         "1\t2\t3\t4",
         GridOctave,
         8,
         14,
         {{8, 14, "1"}, {9, 14, "2"}, {10, 14, "3"}}},
        {"longer than the grid: the rows below dropped",
         "1\r\n2\r\n3",
         GridOctave,
         2,
         13,
         {{2, 13, "1"}, {2, 14, "2"}},
         1},
        {"the headings never receive", "1", GridOctave, 2, 0, {}},
        {"nothing but a line end", "\r\n", GridOctave, 2, 1, {}},
    };
    for (const Case& k : cases) {
        const TPasteSplit split = SplitPasteText(k.text, k.grid, k.column, k.row);
        EXPECT_EQ(split.Cells, k.cells) << k.what;
        EXPECT_EQ(split.RowsNotTaken, k.notTaken) << k.what;
    }
}

// The rows of a text below the grid's last row are counted, so that the window can say so:
// up to the last one that holds anything, an empty row between counted too.
TEST(CompositePaste, RowsBelowTheGridAreCounted) {
    // n rows of a name and an area, each ended by `end` but the last unless `endLast`.
    const auto rows = [](int n, const char* end, bool endLast) {
        std::string text;
        for (int i = 0; i < n; ++i) {
            text += "Line " + std::to_string(i + 1) + "\t10";
            if (i + 1 < n || endLast) text += end;
        }
        return text;
    };
    // Taken is the number of grid rows filled from row From downwards, and NotTaken the number
    // left over below row 14. Twenty rows from row 1 give 14 and 6; three rows from row 13 give 2
    // and 1. One case ends its rows with a bare LF, which separates rows as CR LF does.
    const struct {
        const char* What;
        int From;
        std::string Text;
        int Taken, NotTaken;
    } cases[] = {
        {"twenty rows from the first", 1, rows(20, "\r\n", true), 14, 6},
        {"twenty rows, no line end after the last", 1, rows(20, "\r\n", false), 14, 6},
        {"fourteen rows fill the grid", 1, rows(14, "\r\n", true), 14, 0},
        {"three rows from row 13", 13, rows(3, "\n", true), 2, 1},
        {"blank lines after the last row are no rows", 14, "a\r\nb\r\n\r\n  \r\n", 1, 1},
        {"an empty row between is a row", 14, "a\r\nb\r\n\r\nc", 1, 3},
        {"a row wider than the grid on the last row", 14, "1\t2\t3\r\n4", 1, 1},
    };
    for (const auto& t : cases) {
        // Column 9 leaves room for two cells, enough for the name and area of each row. Where a
        // row holds a third cell it falls off to the right, and that must not add to the rows
        // counted as not taken.
        const TPasteSplit split = SplitPasteText(t.Text, GridOctave, 9, t.From);
        int lastRow = 0;
        // The lowest row reached is taken from the cells themselves, so the check does not depend
        // on the order the split gives them in.
        for (const TPasteCell& c : split.Cells) lastRow = std::max(lastRow, c.Row);
        // Both ends count: from row 13 to row 14 is 14 - 13 + 1 = 2 rows.
        EXPECT_EQ(lastRow - t.From + 1, t.Taken) << t.What;
        EXPECT_EQ(split.RowsNotTaken, t.NotTaken) << t.What;
    }
    // The calculator's paste passes the count on.
    TCompositeCalculator c;
    // Row 14 of the grid is line index 13, the last that can take a row, so it must hold the
    // fourteenth name and area while the other six rows are only counted.
    const TPasteResult r = c.Paste(GridOctave, kNameColumn, 1, rows(20, "\r\n", true), '.');
    EXPECT_EQ(r.RowsNotTaken, 6);
    EXPECT_EQ(c.Lines().Names[13], "Line 14");
    EXPECT_EQ(c.Data().Areas[13], 10);
}

TEST(CompositePaste, BehavesAsTypedInOneUndoStep) {
    TCompositeCalculator c;
    // The paste starts at the area column, so 10 is the area and 35 goes into the next column, 63
    // Hz. That is octave index 2, because the stored octaves begin at 16 Hz and 31.5 Hz, which the
    // grid does not show.
    const TPasteResult r = c.Paste(GridOctave, kAreaColumn, 1, "10\t35\r\n", '.');
    EXPECT_EQ(c.Data().Areas[0], 10);
    EXPECT_EQ(c.Data().OctaveTL[0][2], 35);
    // Nothing marks the line as used or sets the entry mode beforehand; pasting into the octave
    // grid does both, as typing there would.
    EXPECT_TRUE(c.Lines().LineUsed[0]);
    EXPECT_EQ(c.Data().EntryMode, EntryOctaves);
    EXPECT_FALSE(r.FirstProblem());

    // Many cells, one step; names cut and texts that are no numbers are reported.
    c.CTLUndoClear();
    // With ',' as the decimal separator "2,5" is one cell of 2.5. The third cell of each row goes
    // into column 2, which is 50 Hz, band index 4.
    const TPasteResult many = c.Paste(GridThirdOctave, kNameColumn, 2,
                                      "A name that is too long\t2,5\t40\r\nDoor\tx\t30", ',');
    EXPECT_EQ(c.UndoStack().UndoCount(), 1);
    EXPECT_TRUE(many.AnyNameCut());
    // Asserted, not merely expected, because the next line dereferences the result.
    ASSERT_TRUE(many.FirstProblem());
    EXPECT_EQ(many.FirstProblem()->Text, "x");
    // A name keeps its first 13 characters, blanks included.
    EXPECT_EQ(c.Lines().Names[1], "A name that i");
    EXPECT_EQ(c.Data().Areas[1], 2.5);
    EXPECT_EQ(c.Data().ThirdOctaveTL[1][4], 40);
    EXPECT_EQ(c.Lines().Names[2], "Door");
    EXPECT_EQ(c.Data().Areas[2], 0); // "x" stored nothing
    EXPECT_EQ(c.Data().ThirdOctaveTL[2][4], 30);
    // The next keystroke starts a step of its own.
    c.TypeCell(GridThirdOctave, 3, 2, "41", ',');
    EXPECT_EQ(c.UndoStack().UndoCount(), 2);
    c.CTLUndoStep();
    c.CTLUndoStep();
    EXPECT_EQ(c.Lines().Names[1], "");
}

TEST(CompositePaste, NamesTheFileCannotKeepAreNotTakenAndAreToldByElement) {
    TCompositeCalculator c;
    // Row 3 already has a name, which shows that a refused name leaves the old one standing and
    // does not blank it.
    c.TypeCell(GridThirdOctave, kNameColumn, 3, "Old", '.');
    const TPasteResult r = c.Paste(GridThirdOctave, kNameColumn, 2,
                                   "Okno \u0142azienki\t2\r\n\u7A97\u6236\t3\r\nT\u00FCr\tx\r\n"
                                   "Door \U0001F6AA\t5",
                                   '.');
    // Each row's other cells are taken as they would be without the name.
    EXPECT_EQ(c.Lines().Names[1], "");
    EXPECT_EQ(c.Data().Areas[1], 2);
    EXPECT_EQ(c.Lines().Names[2], "Old");
    EXPECT_EQ(c.Data().Areas[2], 3);
    EXPECT_EQ(c.Lines().Names[3], "T\u00FCr");
    EXPECT_EQ(c.Lines().Names[4], "");
    // Line is the 0-based index of the element, and Character is the first character of the name
    // that cannot be kept. The second name has two such characters and the first is told. The door
    // sign lies beyond 16 bits and must come back as one whole code point.
    const std::vector<TCellProblem> names = r.NamesNotKept();
    ASSERT_EQ(names.size(), 3u);
    EXPECT_EQ(names[0].Line, 1);
    EXPECT_EQ(names[0].Character, U'\u0142');
    EXPECT_EQ(names[1].Line, 2);
    EXPECT_EQ(names[1].Character, U'\u7A97');
    EXPECT_EQ(names[2].Line, 4);
    EXPECT_EQ(names[2].Character, U'\U0001F6AA');
    // The first value that is no number is told on its own.
    ASSERT_TRUE(r.FirstProblem());
    EXPECT_EQ(r.FirstProblem()->Text, "x");
}

TEST(CompositeCopy, CopyAllOfBothPagesAndStandards) {
    const TCompositeCalculator iso = TwoLines(false);
    // The empty braces leave the labels at their defaults, "Element" and "Total"; the ASTM copy
    // below passes its own.
    const std::vector<std::string> rows = Rows(CopyAllText(iso, PageThirdOctaves, ',', {}));
    ASSERT_EQ(rows.size(), 4u); // heading, two lines, totals
    const auto heading = Cells(rows[0]);
    // Name and area, the 21 bands from 50 Hz to 5 kHz, then three ratings. C and Ctr have a column
    // each here, while the grid joins them in one.
    ASSERT_EQ(heading.size(), 2u + 21u + 3u);
    EXPECT_EQ(heading[0], "Element");
    EXPECT_EQ(heading[2], "50");
    EXPECT_EQ(heading[22], "5000");
    EXPECT_EQ(heading[23], "Rw");
    EXPECT_EQ(heading[24], "C");
    EXPECT_EQ(heading[25], "Ctr");
    const auto window = Cells(rows[2]);
    EXPECT_EQ(window[0], "Window");
    EXPECT_EQ(window[1], "0,05"); // every digit the area has
    // 22.25 lies exactly halfway between two one-decimal values, so "22,3" fixes that halves round
    // up; rounding to even would give "22,2".
    EXPECT_EQ(window[2], "22,3");
    EXPECT_EQ(window[23], std::to_string(iso.Data().MainRating[2]));
    const auto total = Cells(rows[3]);
    EXPECT_EQ(total[0], "Total");
    EXPECT_EQ(total[1], "20,05");
    // The totals row has the same columns as the lines: 2 + 21 + 2 = 25 is Ctr. The composite's
    // ratings are kept in the same arrays as the lines' at kCompositeIndex.
    EXPECT_EQ(total[25], std::to_string(iso.Data().CtrRating[kCompositeIndex]));

    const TCompositeCalculator astm = TwoLines(true);
    const std::vector<std::string> octaves =
        Rows(CopyAllText(astm, PageOctaves, '.', {"E", "A", "T"}));
    const auto h = Cells(octaves[0]);
    EXPECT_EQ(h, (std::vector<std::string>{"E", "A", "63", "125", "250", "500", "1000", "2000",
                                           "4000", "STC", "OITC"}));
    // The copy writes a rating that does not exist with a leading blank, " -", where the grid
    // writes "-".
    EXPECT_EQ(Cells(octaves[1]).back(), " -");
    EXPECT_EQ(Cells(octaves[3]).size(), 11u);

    // With no line in use: the heading, line 0 as it is and the totals.
    TCompositeCalculator empty;
    empty.CTLCalculate();
    const std::vector<std::string> none = Rows(CopyAllText(empty, PageThirdOctaves, '.', {}));
    ASSERT_EQ(none.size(), 3u);
    EXPECT_EQ(Cells(none[1])[1], "0.0");
    EXPECT_EQ(Cells(none[2])[0], "Total");
}

// Copy all, pasted back into a new calculation, gives the same areas and the same composite:
// a 0.04 m2 vent of 20 dB in a 60 dB wall stays 43.9 dB, and no area is cut to fewer digits
// than it has, in either decimal separator.
TEST(CompositeCopy, CopyAllPastesBackToTheSameAreasAndComposite) {
    for (const char sep : {'.', ','}) {
        // The areas have from two to seven decimals, so a copy with a fixed small number of digits
        // would lose some of them.
        for (const double vent : {0.04, 0.02, 0.0001, 0.015, 7.35, 0.4305564}) {
            TCompositeCalculator c;
            auto& s = c.Edit();
            s.Lines.Names[0] = "Wall";
            s.Lines.Names[1] = "Vent";
            s.Data.Areas[0] = 10;
            s.Data.Areas[1] = vent;
            s.Data.ThirdOctaveTL[0].fill(60);
            s.Data.ThirdOctaveTL[1].fill(20);
            s.Lines.LineUsed[0] = s.Lines.LineUsed[1] = true;
            c.CTLCalculate();
            if (vent == 0.04) {
                // The share let through is (10 * 10^-6 + 0.04 * 10^-2) / 10.04 = 4.08 * 10^-5,
                // which is 43.9 dB. An area rounded to 0.0 would bring the result back to the
                // wall's 60 dB.
                EXPECT_NEAR(c.Data().CompositeThirdOctaveTL[10], 43.9, 0.05);
            }

            const std::string copy = CopyAllText(c, PageThirdOctaves, sep, {});
            const std::string lines = copy.substr(copy.find("\r\n") + 2); // the heading off
            TCompositeCalculator pasted;
            // The totals row is cut off, as it would otherwise be pasted as a third element. The
            // rating cells after the bands stay in the text, and the composite must come out the
            // same with them there.
            pasted.Paste(GridThirdOctave, 0, 1, lines.substr(0, lines.find("Total")), sep);
            pasted.CTLCalculate();
            // Compared exactly, without a tolerance, since the copied text is meant to hold every
            // digit of the area.
            EXPECT_EQ(pasted.Data().Areas[1], vent) << sep << " " << vent;
            EXPECT_EQ(pasted.Data().TotalArea, c.Data().TotalArea) << sep << " " << vent;
            EXPECT_DOUBLE_EQ(pasted.Data().CompositeThirdOctaveTL[10],
                             c.Data().CompositeThirdOctaveTL[10])
                << sep << " " << vent;
            // The grid and the page show the same digits the copy holds.
            EXPECT_EQ(GridView(pasted, GridThirdOctave, sep, {}).Cells[1][1],
                      Cells(Rows(copy)[2])[1]);
        }
    }
}

TEST(CompositeCopy, CopySpectrumOfALineOrTheComposite) {
    const TCompositeCalculator iso = TwoLines(false);
    // The third argument is the 0-based line, here the window; std::nullopt asks for the composite
    // instead. Each row is one band and its value with a tab between, and the ratings follow the
    // bands.
    const std::vector<std::string> line = Rows(CopySpectrumText(iso, PageThirdOctaves, 2, '.'));
    ASSERT_EQ(line.size(), 21u + 3u);
    EXPECT_EQ(line[0], "50\t22.3");
    EXPECT_EQ(line[20], "5000\t32.3");
    EXPECT_EQ(line[21], "Rw\t" + std::to_string(iso.Data().MainRating[2]));
    EXPECT_EQ(line[22].substr(0, 2), "C\t");
    EXPECT_EQ(line[23].substr(0, 4), "Ctr\t");
    // The composite on the octave page ends with its three octave ratings.
    const std::vector<std::string> comp =
        Rows(CopySpectrumText(iso, PageOctaves, std::nullopt, '.'));
    ASSERT_EQ(comp.size(), 7u + 3u);
    EXPECT_EQ(comp[0].substr(0, 3), "63\t");
    EXPECT_EQ(comp[7], "Rw\t" + std::to_string(iso.Data().OctaveRw[kCompositeIndex]));
    EXPECT_EQ(comp[8], "C\t" + std::to_string(iso.Data().OctaveC[kCompositeIndex]));
    EXPECT_EQ(comp[9], "Ctr\t" + std::to_string(iso.Data().OctaveCtr[kCompositeIndex]));
    // ASTM has no octave ratings.
    const std::vector<std::string> astm =
        Rows(CopySpectrumText(TwoLines(true), PageOctaves, std::nullopt, '.'));
    EXPECT_EQ(astm[7], "STC\t -");
    EXPECT_EQ(astm[8], "OITC\t -");
}

TEST(CompositeView, GridTextsOfBothPages) {
    TCompositeCalculator c = TwoLines(false);
    // The name alone does not put the line in use, so this gives the grid a named but unused line
    // to show.
    c.Edit().Lines.Names[5] = "Unused";
    const TCompositeGridView third = GridView(c, GridThirdOctave, ',', {});
    EXPECT_TRUE(third.Enabled);
    EXPECT_EQ(third.Headings[2], "50");
    EXPECT_EQ(third.Headings[22], "5k");
    EXPECT_EQ(third.Headings[23], "Rw");
    // The grid joins C and Ctr in one cell, so its last column is 24 where the copied row goes on
    // to 25.
    EXPECT_EQ(third.Headings[24], "C;Ctr");
    // The grid keeps a row for every line, used or not, so the window is found at its own index 2
    // and not at the position it has in the copy.
    const auto& window = third.Cells[2];
    EXPECT_EQ(window[0], "Window");
    EXPECT_EQ(window[1], "0,05"); // an area below 0.1 too
    EXPECT_EQ(window[2], "22");   // 22.25 to three digits
    EXPECT_EQ(window[3], "23");   // 22.75
    EXPECT_EQ(window[24], std::to_string(c.Data().SecondRating[2]) + ";" +
                              std::to_string(c.Data().CtrRating[2]));
    // A line not in use shows its name only.
    EXPECT_EQ(third.Cells[5][0], "Unused");
    EXPECT_EQ(third.Cells[5][1], "");
    EXPECT_EQ(third.Totals[0], "Total");
    EXPECT_EQ(third.Totals[1], "20,05");

    const TCompositeGridView octave = GridView(c, GridOctave, '.', {});
    EXPECT_EQ(octave.Headings[6], " 1k");
    EXPECT_EQ(octave.Headings[9], "Rw");
    EXPECT_EQ(octave.Cells[0][9], std::to_string(c.Data().OctaveRw[0]));

    // Areas: every digit they have, at least one decimal, without the noise of a sum.
    EXPECT_EQ(AreaText(0.1, '.'), "0.1");
    EXPECT_EQ(AreaText(0.05, '.'), "0.05");
    EXPECT_EQ(AreaText(0, '.'), "0.0");
    EXPECT_EQ(AreaText(12, ','), "12,0");
    EXPECT_EQ(AreaText(1234.56, '.'), "1234.56");
    EXPECT_EQ(AreaText(0.0001, '.'), "0.0001");
    EXPECT_EQ(AreaText(20.5 + 3.25 + 13.4, '.'), "37.15");

    // Octave entry: the one-third-octave grids show "-" and take nothing.
    c.TypeCell(GridOctave, 3, 1, "40", '.');
    c.CTLCalculate();
    const TCompositeGridView blank = GridView(c, GridThirdOctave, '.', {});
    EXPECT_FALSE(blank.Enabled);
    EXPECT_EQ(blank.Cells[0][2], "-");
    // The dashes reach the last line and the rating columns too, while names and areas do not
    // depend on the entry mode and stay visible.
    EXPECT_EQ(blank.Cells[13][24], "-");
    EXPECT_EQ(blank.Totals[10], "-");
    EXPECT_EQ(blank.Cells[0][1], "20.0");

    // ASTM: the octave ratings are "-".
    const TCompositeGridView astm = GridView(TwoLines(true), GridOctave, '.', {});
    EXPECT_EQ(astm.Headings[9], "STC");
    EXPECT_EQ(astm.Headings[10], "OITC");
    EXPECT_EQ(astm.Cells[0][9], "-");
    EXPECT_EQ(astm.Totals[10], "-");
}

TEST(CompositeView, RatingPanelByPageEntryAndStandard) {
    const TCompositeCalculator iso = TwoLines(false);
    const auto& d = iso.Data();
    const auto k = static_cast<size_t>(kCompositeIndex);
    // The four texts are the main rating, the second, Ctr and the frequency range. The composite's
    // values are shown, and the octave page reads its own set of ratings and its own range text.
    EXPECT_EQ(RatingPanelView(iso, PageThirdOctaves),
              (TRatingPanelView{"Rw " + std::to_string(d.MainRating[k]),
                                "C  " + std::to_string(d.SecondRating[k]),
                                "Ctr " + std::to_string(d.CtrRating[k]), "100-3150"}));
    EXPECT_EQ(RatingPanelView(iso, PageOctaves),
              (TRatingPanelView{"Rw " + std::to_string(d.OctaveRw[k]),
                                "C  " + std::to_string(d.OctaveC[k]),
                                "Ctr " + std::to_string(d.OctaveCtr[k]), "125-2000"}));
    const TCompositeCalculator astm = TwoLines(true);
    EXPECT_EQ(RatingPanelView(astm, PageThirdOctaves),
              (TRatingPanelView{"STC " + std::to_string(astm.Data().MainRating[k]),
                                "OITC " + std::to_string(astm.Data().SecondRating[k]), "", ""}));
    EXPECT_EQ(RatingPanelView(astm, PageOctaves), (TRatingPanelView{"STC -", "OITC -", "", ""}));
    TCompositeCalculator octaveEntry = TwoLines(false);
    // No calculation follows the switch, so the dashes and the empty range must not wait for one.
    octaveEntry.Edit().Data.EntryMode = EntryOctaves;
    EXPECT_EQ(RatingPanelView(octaveEntry, PageThirdOctaves),
              (TRatingPanelView{"Rw -", "C  -", "", ""}));
    // Called directly for ranges that the calculations above do not show; the text depends on the
    // range and on the page.
    EXPECT_EQ(FreqRangeText(1, PageThirdOctaves), " 50-5000");
    EXPECT_EQ(FreqRangeText(3, PageOctaves), "125-4000");
}

TEST(CompositeView, ChartSeriesAndAxes) {
    TCompositeCalculator c = TwoLines(false);
    TCompositeChartView v = ChartView(c, PageThirdOctaves, true, "Composite TL");
    EXPECT_EQ(v.Composite.Title, "Composite TL");
    ASSERT_EQ(v.Composite.Points.size(), 21u);
    // A point's x is the band's position on the page, counted from 1, not its index in the data.
    // On this page x = 21 is band index 24, so index = x + 3.
    EXPECT_EQ(v.Composite.Points[0].first, 1);
    EXPECT_EQ(v.Composite.Points[20].first, 21);
    EXPECT_DOUBLE_EQ(v.Composite.Points[20].second, c.Data().CompositeThirdOctaveTL[24]); // 5 kHz
    EXPECT_EQ(v.BottomMax, 21);
    ASSERT_EQ(v.FrequencyLabels.size(), 7u);
    // Only the octave centres are labelled, three positions apart: 63 Hz at 2, 125 Hz at 5 and so
    // on to 4000 Hz at 2 + 6 * 3 = 20.
    EXPECT_EQ(v.FrequencyLabels[0], (std::pair<double, std::string>{2, "63"}));
    EXPECT_EQ(v.FrequencyLabels[6], (std::pair<double, std::string>{20, "4000"}));
    // The wall reaches 50 dB at 5 kHz: the axis steps to 60.
    EXPECT_EQ(v.LeftMax, 60);
    EXPECT_EQ(v.Elements[0].Points.size(), 21u);
    EXPECT_TRUE(v.Elements[0].InLegend);
    EXPECT_EQ(v.Elements[0].Title, "Wall");
    EXPECT_TRUE(v.Elements[1].Points.empty()); // not in use
    EXPECT_FALSE(v.Elements[1].InLegend);
    // A line in use with area 0 is drawn but not listed.
    c.Edit().Data.Areas[2] = 0;
    EXPECT_FALSE(ChartView(c, PageThirdOctaves, true, "").Elements[2].InLegend);

    struct AxisCase {
        double highest;
        bool autoscale;
        double max;
    };
    // With autoscale the expected top is the next multiple of 20 above the highest value: 55 gives
    // 60, 60.5 gives 80, 101 gives 120. Without it the axis stays at 80, even where a curve of 133
    // dB runs past it.
    for (const AxisCase& k :
         {AxisCase{55, true, 60}, AxisCase{60.5, true, 80}, AxisCase{95, true, 100},
          AxisCase{101, true, 120}, AxisCase{133, true, 140}, AxisCase{133, false, 80},
          AxisCase{20, false, 80}}) {
        // A single element with the same value in every band makes the composite equal to it, so
        // one number decides the highest point of the chart.
        TCompositeCalculator one;
        one.Edit().Data.Areas[0] = 1;
        one.Edit().Data.ThirdOctaveTL[0].fill(k.highest);
        one.Edit().Lines.LineUsed[0] = true;
        one.CTLCalculate();
        EXPECT_EQ(ChartView(one, PageThirdOctaves, k.autoscale, "").LeftMax, k.max) << k.highest;
    }

    // The element curves off: the composite alone.
    c.TogglePlotElements();
    v = ChartView(c, PageOctaves, true, "");
    EXPECT_EQ(v.Composite.Points.size(), 7u);
    EXPECT_EQ(v.BottomMax, 7);
    EXPECT_TRUE(v.Elements[0].Points.empty());
    EXPECT_FALSE(v.Elements[0].InLegend);
}

// A curve has a point for each band its line holds and for no other: typed and pasted lines
// hold the grid's 50 Hz to 5 kHz, so none ends in a 0 dB band they never had; in octave
// entry the one-third-octave page has no curve at all.
TEST(CompositeView, CurvesDrawOnlyTheBandsTheLinesHold) {
    TCompositeCalculator c;
    // The wall rises by 1 dB a band from 30 at 50 Hz to 50 at 5 kHz, and the door has 20
    // throughout, each with 21 values. The bands outside the grid are not given at all.
    c.Paste(GridThirdOctave, 0, 1,
            "Wall\t10\t30\t31\t32\t33\t34\t35\t36\t37\t38\t39\t40\t41\t42\t43\t44\t45\t46\t47"
            "\t48\t49\t50\r\nDoor\t2\t20\t20\t20\t20\t20\t20\t20\t20\t20\t20\t20\t20\t20\t20"
            "\t20\t20\t20\t20\t20\t20\t20\r\n",
            '.');
    c.CTLCalculate();
    ASSERT_TRUE(c.HasResult());
    const TCompositeChartView v = ChartView(c, PageThirdOctaves, true, "");
    for (const TCompositeSeriesView* s : {&v.Composite, &v.Elements[0], &v.Elements[1]}) {
        ASSERT_EQ(s->Points.size(), 21u);
        for (const auto& [x, y] : s->Points) {
            EXPECT_GE(x, v.BottomMin);
            EXPECT_LE(x, v.BottomMax);
            // The composite cannot fall below its weakest element, here 20 dB, and the small
            // margin allows for rounding in the logarithms. A band that was not entered would show
            // as 0 and fail.
            EXPECT_GT(y, 20 - 1e-9) << x;
        }
    }
    EXPECT_EQ(v.Elements[0].Points.back().second, 50);
    EXPECT_NEAR(v.Composite.Points.back().second, c.Data().CompositeThirdOctaveTL[24], 1e-12);

    c.Edit().Data.EntryMode = EntryOctaves;
    c.CTLCalculate();
    const TCompositeChartView octaveEntry = ChartView(c, PageThirdOctaves, true, "");
    EXPECT_TRUE(octaveEntry.Composite.Points.empty());
    EXPECT_TRUE(octaveEntry.Elements[0].Points.empty());
    // The octave page still has its seven composite points, so the empty page above comes from the
    // entry mode and not from a missing result.
    EXPECT_EQ(ChartView(c, PageOctaves, true, "").Composite.Points.size(), 7u);
}
