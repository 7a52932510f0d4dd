// The calculator window: the worked values on screen, what is read back and when, the tabs,
// the files, paste, the main result, and pictures of it in both bandwidths.
#include "fmindooroutdoorcalc.h"
#include "numtext.h"
#include "outdoorchart.h"
#include "outdoorgridview.h"
#include "outdoorindoorfile.h"

#include "calcwindow.h"
#include "changelanguage.h"
#include "charttexts.h"
#include "clirunner.h"
#include "languageswitch.h"

#include <QClipboard>
#include <QFile>
#include <QFileInfo>
#include <QGraphicsTextItem>
#include <QHeaderView>
#include <QInputMethodEvent>
#include <QJsonArray>
#include <QLegend>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

using namespace sorvo;
using namespace sorvo::testing;

// A new calculation has an incident level and a loss of 0 dB, one element of 10 m2, a room of 50
// m3 and a time of 0.5 s. The room level is then 10 lg 10 - 10 lg 50 + 10.93 + 10 lg 0.5 = 10 -
// 16.99 + 10.93 - 3.01 = 0.93 dB, which the grid shows as a whole "1".
TEST(OutdoorWindow, ANewCalculationShowsTheWorkedRoomLevel) {
    TCalcWindow w;
    ASSERT_TRUE(w.Form->CalcClick());
    // Column 0 holds the row's name, so the octave bands fill columns 1 to 7. The model keeps them
    // in slots 2 to 8: column c is slot c + 1, and 63 Hz is column 1 and slot 2.
    for (int c = 1; c <= 7; ++c) {
        EXPECT_NEAR(w.Form->Calculator().Model.Lprev[static_cast<size_t>(c + 1)], 0.93, 0.005);
        EXPECT_EQ(w.Cell("SgCalc", 4, c), "1");
        EXPECT_EQ(w.Cell("SgCalc", 3, c), "1");
        EXPECT_EQ(w.Cell("SgPath", 3, c), "2.2") << "D2m,nT = 10 lg(50 / 30)";
        EXPECT_EQ(w.Cell("SgCalc", 0, c), "-6.1") << "-10 lg 50 + 10.93";
        EXPECT_EQ(w.Cell("SgCalc", 2, c), "-3.0");
    }
    // The name in column 0 ties row 4 to the room level, which the checks above address by number.
    EXPECT_EQ(w.Cell("SgCalc", 4, 0), "Room sound level");
    EXPECT_EQ(w.Edit("LeArea").text(), "10.0");
    EXPECT_EQ(w.Edit("LeVolume").text(), "50.0");
    EXPECT_TRUE(w.Messages.isEmpty()) << w.Messages.join('\n').toStdString();
}

// Two elements of the same area with losses of 30 and 40 dB let 10^-3 and 10^-4 of the energy
// through. Their mean, 0.00055, is a combined loss of 32.6 dB, so the weaker element governs the
// result.
TEST(OutdoorWindow, TwoElementsOf30And40dB) {
    TCalcWindow w;
    // The row takes the loss with a minus sign and the model keeps it positive: "-30" here becomes
    // R = 30 below.
    for (int c = 1; c <= 7; ++c) w.TypeCell("SgPath", 0, c, "-30");
    // Leaving the first tab stores what was typed on it, so element 1 needs no calculation of its
    // own before element 2 is filled in.
    w.Tab(1);
    w.Type("LeDescription", "Wall");
    w.Type("LeArea", "10");
    for (int c = 1; c <= 7; ++c) w.TypeCell("SgPath", 0, c, "-40");
    ASSERT_TRUE(w.Form->CalcClick());
    const TOutdoorIndoorCalculator& calc = w.Form->Calculator();
    EXPECT_EQ(calc.CurrentElement, 1);
    EXPECT_EQ(calc.Model.Facade[0].R[5], 30);
    EXPECT_EQ(calc.Model.Facade[1].R[5], 40);
    EXPECT_NEAR(calc.Model.Rcombined[5], 32.6, 0.05);
    EXPECT_EQ(w.Cell("SgPath", 3, 4), "31.8") << "R' + 10 lg(50 / 60)";
    // Row 2 is 10 lg of the shown element's area: 10 m2 gives 10.0.
    EXPECT_EQ(w.Cell("SgPath", 2, 1), "10.0");
    // The shares add up to the room level, whichever tab is shown.
    const double share0 = calc.Model.Facade[0].LprevElement[5];
    const double share1 = calc.Model.Facade[1].LprevElement[5];
    // Levels add as energies, hence the way through powers of ten. The sum is compared with the
    // unrounded model values, so the tolerance only covers floating point error.
    EXPECT_NEAR(10 * std::log10(std::pow(10, share0 / 10) + std::pow(10, share1 / 10)),
                calc.Model.Lprev[5], 1e-9);
}

// The window reads back cells that were edited, not those it merely filled in. The model is set
// directly here, past the fields, to hold digits that a typed loss would lose; calculating must
// use them and leave them as they are.
TEST(OutdoorWindow, ValuesShownRoundedAreNotReadBack) {
    TCalcWindow w;
    // This is a reference to the window's own calculator: what is written through it is what the
    // next calculation uses, and what that calculation changes is seen through it.
    TOutdoorIndoorCalculator& calc = w.Form->Calculator();
    calc.Model.Facade[0].R.fill(31.44);
    calc.Model.Facade[0].Area = 12.346;
    calc.Model.TheRoom.ReverberationTimes[4] = 0.45;
    ASSERT_TRUE(w.Form->CalcClick());
    // Shown as used, with its digits (before, "-31" and "0.5").
    EXPECT_EQ(w.Cell("SgPath", 0, 1), "-31.44");
    EXPECT_EQ(w.Cell("SgCalc", 1, 3), "0.45");
    // A copy, not a reference, because the second calculation works on the same object. It must
    // change neither the input nor the results, or repeated F9 would let the values drift.
    const TOutdoorIndoorCalculator once = calc;
    ASSERT_TRUE(w.Form->CalcClick());
    EXPECT_EQ(calc.Model, once.Model);
    EXPECT_EQ(calc.Results, once.Results);

    // A cell written by a paste or a dialog counts as changed even with the text it showed.
    QApplication::clipboard()->setText("-31");
    // The grid needs the focus and a current cell before the paste, because these tell PasteClick
    // where the text goes.
    TOutdoorGridView& path = w.Grid("SgPath");
    path.setFocus();
    path.setCurrentCell(0, 1);
    w.Form->PasteClick();
    ASSERT_TRUE(w.Form->CalcClick());
    // Column 1 (slot 2) was pasted and now holds 31. Its neighbour in slot 3 was not touched and
    // keeps 31.44, so one edited cell does not cause the whole row to be read back.
    EXPECT_EQ(calc.Model.Facade[0].R[2], 31.0);
    EXPECT_EQ(calc.Model.Facade[0].R[3], 31.44);
}

// The fields evaluate what is typed: "2.5*4" is an area of 10. An empty volume becomes 1, and the
// field then shows the value that was used.
TEST(OutdoorWindow, AreaAndVolumeFieldsTakeExpressions) {
    TCalcWindow w;
    w.Type("LeArea", "2.5*4");
    w.Type("LeVolume", "");
    ASSERT_TRUE(w.Form->CalcClick());
    EXPECT_DOUBLE_EQ(w.Form->Calculator().Model.Facade[0].Area, 10.0);
    EXPECT_DOUBLE_EQ(w.Form->Calculator().Model.TheRoom.Volume, 1.0);
    EXPECT_EQ(w.Edit("LeVolume").text(), "1.0");

    // The user's separators, not the text's: with '.', ',' separates arguments, and a text
    // that could be a decimal comma is refused.
    w.Type("LeVolume", "max(20,30)");
    ASSERT_TRUE(w.Form->CalcClick());
    EXPECT_DOUBLE_EQ(w.Form->Calculator().Model.TheRoom.Volume, 30.0);
    w.Type("LeVolume", "1,250");
    // A reader used to decimal commas would mean 1.25 by this and another 1250, so it is refused
    // instead of guessed at. The comma in max(20,30) is accepted because it stands between the
    // arguments of a function.
    EXPECT_FALSE(w.Form->CalcClick());
    ASSERT_EQ(w.Messages.size(), 1);
    EXPECT_EQ(w.Messages[0], "The room volume: '1,250' is ambiguous: the decimal separator is "
                             "'.' and ',' separates the arguments of a function.");
    // The refused text leaves the last accepted volume, 30, in the model.
    EXPECT_DOUBLE_EQ(w.Form->Calculator().Model.TheRoom.Volume, 30.0);
    w.Messages.clear();
    // The volume has to be valid again before the area is tried, so that the next failure can come
    // from the area alone.
    w.Type("LeVolume", "50");

    w.Type("LeArea", "3 m");
    EXPECT_FALSE(w.Form->CalcClick());
    ASSERT_EQ(w.Messages.size(), 1);
    EXPECT_TRUE(w.Messages[0].contains("Unexpected token"));
    EXPECT_EQ(w.Edit("LeArea").text(), "3 m") << "what the user typed stays to be mended";
    EXPECT_DOUBLE_EQ(w.Form->Calculator().Model.Facade[0].Area, 10.0);
}

// Reading the window is all or nothing. One value is valid and another is not, and neither may
// reach the model, or it would hold a mix of old and new input.
TEST(OutdoorWindow, ACellThatIsNoNumberStopsAndKeepsTheWindowOpen) {
    TCalcWindow w;
    ASSERT_TRUE(w.Form->CalcClick());
    // Copied before the edits, since Calculator() returns the live object.
    const TOutdoorIndoorCalc before = w.Form->Calculator().Model;
    // This valid edit is the one that shows whether storing is partial: 70 must stay out of the
    // model while the other cell is refused, and go in once that cell is mended.
    w.TypeCell("SgLpinc", 0, 2, "70");
    w.TypeCell("SgCalc", 1, 5, "0,5");
    EXPECT_EQ(w.Cell("SgCalc", 4, 3), "") << "an edit blanks the results";
    EXPECT_FALSE(w.Form->CalcClick());
    ASSERT_EQ(w.Messages.size(), 1);
    EXPECT_EQ(w.Messages[0],
              "The reverberation time at 1000 Hz: '0,5' is not a valid floating point value");
    EXPECT_EQ(w.Form->Calculator().Model, before) << "nothing is stored";
    // The refused cell is the current one, so the user can correct it at once. Column 5 is 1000
    // Hz, the band the message names.
    EXPECT_EQ(w.Grid("SgCalc").currentColumn(), 5);
    // Closing reads the window too, so a cell that cannot be read holds the window open instead of
    // losing the user's edits.
    w.Form->close();
    EXPECT_TRUE(w.Form->isVisible());
    w.TypeCell("SgCalc", 1, 5, "0.5");
    w.Form->close();
    EXPECT_FALSE(w.Form->isVisible());
    EXPECT_EQ(w.Form->Calculator().Model.Lpinc[3], 70) << "closing keeps what the window shows";
}

namespace {

// Every result the window shows: the room level and the element's share with their totals,
// D2m,nT, the incident total and the chart's result curves.
QStringList ShownResults(TCalcWindow& w) {
    QStringList shown;
    // Rows 3 and 4 are the element's share and the room level. The loop runs on to the total
    // column, so an overall value left behind would be found as well.
    for (int row : {3, 4})
        for (int c = 1; c <= w.Grid("SgCalc").TotalColumn(); ++c) shown << w.Cell("SgCalc", row, c);
    for (int c = 1; c <= w.Grid("SgPath").Bands(); ++c) shown << w.Cell("SgPath", 3, c);
    shown << w.Cell("SgLpinc", 0, w.Grid("SgLpinc").TotalColumn());
    TOutdoorChart& chart = *w.Form->findChild<TOutdoorChart*>("ChartLp");
    // Series 0 is the incident level, which is input and may stay on the chart, so the loop starts
    // at 1.
    for (int series = 1; series < kOutdoorSeriesCount; ++series)
        for (const QPointF& p : chart.Series(series).points()) shown << QString::number(p.y());
    // A blank cell gives an empty text. With these dropped, a window without results gives an
    // empty list, which the tests can compare with QStringList().
    shown.removeAll(QString());
    return shown;
}

} // namespace

// A calculation that fails says why and shows no results of the input it had before.
TEST(OutdoorWindow, ACalculationThatCannotBeMadeSaysWhyAndHidesTheResults) {
    // Results are shown first, so that the test proves they are taken away and not that they were
    // missing from the start.
    TCalcWindow w;
    ASSERT_TRUE(w.Form->CalcClick());
    ASSERT_FALSE(ShownResults(w).isEmpty());
    w.Type("LeArea", "0"); // the only element left out: no facade at all
    EXPECT_FALSE(w.Form->CalcClick());
    ASSERT_EQ(w.Messages.size(), 1);
    EXPECT_EQ(w.Messages[0], "The total area of the facade elements must be greater than 0.");
    EXPECT_EQ(ShownResults(w), QStringList());
    // Switching elements calculates again and fails again: still nothing shown.
    w.Tab(1);
    EXPECT_EQ(ShownResults(w), QStringList());
    // Back on element 1, whose area of 0 caused the failure. With 10 m2 again there is a facade,
    // and the results must return.
    w.Tab(0);
    w.Type("LeArea", "10");
    ASSERT_TRUE(w.Form->CalcClick());
    EXPECT_FALSE(ShownResults(w).isEmpty());
}

// A pasted value the calculation cannot use is refused with its band, and the results of
// the value it replaced are not shown beside it.
TEST(OutdoorWindow, APastedLevelOutOfRangeIsRefusedAndHidesTheResults) {
    // The paste itself puts 9999 into the cell without complaint. The range is checked when the
    // window is read for the calculation, so the refusal comes with CalcClick.
    TCalcWindow w;
    ASSERT_TRUE(w.Form->CalcClick());
    const TOutdoorIndoorCalc before = w.Form->Calculator().Model;
    QApplication::clipboard()->setText("9999");
    TOutdoorGridView& grid = w.Grid("SgLpinc");
    grid.setFocus();
    grid.setCurrentCell(0, 3);
    w.Form->PasteClick();
    EXPECT_FALSE(w.Form->CalcClick()); // F9
    ASSERT_EQ(w.Messages.size(), 1);
    EXPECT_EQ(w.Messages[0],
              "The incident sound level at 250 Hz: 9999 dB is outside -50 to 200 dB.");
    EXPECT_EQ(w.Form->Calculator().Model, before) << "nothing is stored";
    EXPECT_EQ(ShownResults(w), QStringList());
    EXPECT_TRUE(SaveArtefact(*w.Form, "outdoor-window-refused-level.png", TPendingEvents::Process));
}

// The five tabs share one set of fields, so a change of tab has to store the fields in the element
// being left and then load those of the element being shown. No calculation is asked for in
// between.
TEST(OutdoorWindow, TabsKeepEachElementsValues) {
    TCalcWindow w;
    w.Tab(2);
    w.Type("LeDescription", "Vent");
    w.Type("LeArea", "0.5");
    w.TypeCell("SgPath", 0, 3, "-25");
    // Element 1 must show its own empty name and 10 m2, not what was just typed for element 3.
    w.Tab(0);
    EXPECT_EQ(w.Edit("LeDescription").text(), "");
    EXPECT_EQ(w.Edit("LeArea").text(), "10.0");
    w.Tab(2);
    EXPECT_EQ(w.Edit("LeDescription").text(), "Vent");
    EXPECT_EQ(w.Edit("LeArea").text(), "0.5");
    EXPECT_EQ(w.Cell("SgPath", 0, 3), "-25");
    // The model counts elements from 0, so tab 2 is Facade[2], and column 3 is slot 4.
    EXPECT_EQ(w.Form->Calculator().Model.Facade[2].R[4], 25);
}

// Tabs in the pasted text separate cells and the line end closes the row. Three values pasted at
// column 1 fill columns 1 to 3 and leave the cursor on column 4.
TEST(OutdoorWindow, PasteFillsTheRowFromTheCursor) {
    TCalcWindow w;
    ASSERT_TRUE(w.Form->CalcClick());
    QApplication::clipboard()->setText("60\t62\t64\r\n");
    TOutdoorGridView& grid = w.Grid("SgLpinc");
    grid.setFocus();
    grid.setCurrentCell(0, 1);
    w.Form->PasteClick();
    EXPECT_EQ(w.Cell("SgLpinc", 0, 1), "60");
    EXPECT_EQ(w.Cell("SgLpinc", 0, 2), "62");
    EXPECT_EQ(w.Cell("SgLpinc", 0, 3), "64");
    // The line end after 64 must not count as one more, empty cell: column 4 keeps its "0.0".
    EXPECT_EQ(w.Cell("SgLpinc", 0, 4), "0.0");
    EXPECT_EQ(grid.currentColumn(), 4);
    // A paste is an edit: no result of the values it replaced stays beside them.
    EXPECT_EQ(ShownResults(w), QStringList());
    ASSERT_TRUE(w.Form->CalcClick());
    EXPECT_EQ(w.Form->Calculator().Model.Lpinc[4], 64);

    // The cursor stands in the second band, yet the copied text begins with the row's name:
    // copying takes the row from its start, while pasting begins at the cursor. The values now
    // read "60.0" because the calculation rewrote the pasted "60".
    grid.setCurrentCell(0, 2);
    w.Form->CopyClick();
    EXPECT_EQ(QApplication::clipboard()->text().count('\t'), 9);
    EXPECT_TRUE(QApplication::clipboard()->text().startsWith(
        "Incident sound level (freefield)\t60.0\t62.0"));

    // With an empty clipboard the paste has nothing to insert and must say so.
    QApplication::clipboard()->clear();
    w.Form->PasteClick();
    EXPECT_EQ(w.Messages.back(), "There is no text on the Clipboard");
}

// The dialogs are replaced by functions, so the test can count how often a name is asked for and
// choose the answer. An empty name stands for a cancelled dialog.
TEST(OutdoorWindow, SaveAsksForANameOnceAndOpenReadsItBack) {
    TCalcWindow w;
    QTemporaryDir dir;
    const QString path = dir.filePath("flat.soz");
    int asked = 0;
    w.Form->AskSaveFile = [&](const QString& suggested) {
        // Counted before the checks, so `asked` is 1 within the first call. That call is offered
        // the default name, the later ones the file already in use, and the third is answered with
        // an empty name.
        ++asked;
        EXPECT_EQ(suggested, asked == 1 ? "Calculation.soz" : path);
        return asked == 3 ? QString() : path;
    };
    w.Form->findChild<QLineEdit*>("EdTitle")->setText("Flat 3");
    w.Form->findChild<QPlainTextEdit*>("MemoCalc")->setPlainText("first\nsecond");
    w.TypeCell("SgLpinc", 0, 1, "71.5");
    ASSERT_TRUE(w.Form->SaveClick());
    ASSERT_TRUE(w.Form->SaveClick());
    EXPECT_EQ(asked, 1) << "a second save writes the same file silently";
    // Save As asks even though the calculation has a file. This is the second call, and it picks
    // the same path again.
    ASSERT_TRUE(w.Form->SaveAsClick());
    EXPECT_FALSE(w.Form->SaveAsClick()) << "a cancelled dialog stops the save";
    EXPECT_EQ(asked, 3);
    TFileRead<TOutdoorIndoorCalc> read = ReadOutdoorIndoorFile(path);
    ASSERT_TRUE(read) << read.Error;
    EXPECT_EQ(read.Value->Title, "Flat 3");
    // The memo separates lines with "\n", while the model and the file use "\r\n".
    EXPECT_EQ(read.Value->Comment, "first\r\nsecond");
    EXPECT_EQ(read.Value->Lpinc[2], 71.5);

    // Clearing the window first means that the values checked after opening can only have come
    // from the file.
    w.Form->NewClick();
    EXPECT_EQ(w.Form->Calculator().Model.Title, "");
    w.Form->AskOpenFile = [&path] { return path; };
    ASSERT_TRUE(w.Form->OpenClick());
    EXPECT_EQ(w.Form->findChild<QLineEdit*>("EdTitle")->text(), "Flat 3");
    EXPECT_EQ(w.Cell("SgLpinc", 0, 1), "71.5");
    EXPECT_EQ(w.Form->FileName(), path);
    w.Form->AskOpenFile = [] { return QString(); };
    EXPECT_FALSE(w.Form->OpenClick());
}

// Save with a value the window refuses writes nothing, and says so and why (before any file
// is asked for); once mended, Save writes it.
TEST(OutdoorWindow, SaveWithARefusedValueSavesNothingAndSaysWhy) {
    TCalcWindow w;
    QTemporaryDir dir;
    const QString path = dir.filePath("flat.soz");
    int asked = 0;
    w.Form->AskSaveFile = [&](const QString&) {
        ++asked;
        return path;
    };
    w.TypeCell("SgCalc", 1, 5, "0,5");
    EXPECT_FALSE(w.Form->SaveClick());
    EXPECT_FALSE(w.Form->SaveAsClick());
    // The values are checked before the dialog, so the user is not made to choose a file for a
    // save that cannot happen.
    EXPECT_EQ(asked, 0);
    EXPECT_FALSE(QFileInfo::exists(path));
    ASSERT_EQ(w.Messages.size(), 2);
    for (const QString& m : w.Messages)
        EXPECT_EQ(m.toStdString(),
                  "The calculation was not saved: a value in the window is not accepted.\n\n"
                  "The reverberation time at 1000 Hz: '0,5' is not a valid floating point value");
    w.TypeCell("SgCalc", 1, 5, "0.5");
    // The earlier refusals left no file name behind, so this first successful save has to ask for
    // one.
    EXPECT_TRUE(w.Form->SaveClick());
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(QFileInfo::exists(path));
}

// What the window calculates with, shows and saves is one value: a time of 0.45 s stays 0.45
// s, and a loss typed as 31.44 dB is taken, shown and saved as the 31.4 dB the file keeps.
// (The time was shown and saved as 0.5 while the calculation used 0.45, and the room level at
// 63 Hz moved by 0.46 dB when the file was opened again.)
TEST(OutdoorWindow, WhatIsUsedShownAndSavedIsOneValue) {
    // Input is rounded when it is read, before the calculation uses it. A time keeps its second
    // decimal, while levels and losses keep one: 31.44 becomes 31.4 and 62.45 becomes 62.5.
    // Rounding only on saving would make the reopened file give another room level.
    TCalcWindow w;
    QTemporaryDir dir;
    const QString path = dir.filePath("room.soz");
    w.Form->AskSaveFile = [&](const QString&) { return path; };
    w.TypeCell("SgCalc", 1, 1, "0.45");
    w.TypeCell("SgPath", 0, 2, "-31.44");
    w.TypeCell("SgLpinc", 0, 3, "62.45");
    ASSERT_TRUE(w.Form->CalcClick());
    const TOutdoorIndoorCalculator& calc = w.Form->Calculator();
    EXPECT_EQ(calc.Model.TheRoom.ReverberationTimes[2], 0.45);
    EXPECT_EQ(calc.Model.Facade[0].R[3], 31.4);
    EXPECT_EQ(calc.Model.Lpinc[4], 62.5);
    // The texts of the time, 10 lg T, the room level, the loss and the incident level are put in
    // one list, to be compared as a whole after reopening.
    const QStringList shown = w.Grid("SgCalc").RowTexts(1) + w.Grid("SgCalc").RowTexts(2) +
                              w.Grid("SgCalc").RowTexts(4) + w.Grid("SgPath").RowTexts(0) +
                              w.Grid("SgLpinc").RowTexts(0);
    EXPECT_EQ(w.Cell("SgCalc", 1, 1), "0.45");
    // 10 lg 0.45 = -3.47, shown with one decimal.
    EXPECT_EQ(w.Cell("SgCalc", 2, 1), "-3.5");
    EXPECT_EQ(w.Cell("SgPath", 0, 2), "-31.4");
    EXPECT_EQ(w.Cell("SgLpinc", 0, 3), "62.5");
    // Copied by value: `calc` refers to the window's calculator, which NewClick and OpenFile are
    // about to change.
    const spectrum level = calc.Model.Lprev;
    ASSERT_TRUE(w.Form->SaveClick());

    w.Form->NewClick();
    ASSERT_TRUE(w.Form->OpenFile(path));
    EXPECT_EQ(calc.Model.TheRoom.ReverberationTimes[2], 0.45);
    // Compared exactly and without a tolerance. This holds because the calculation already used
    // the rounded values that the file keeps.
    EXPECT_EQ(calc.Model.Lprev, level) << "the room level is that of the window that saved it";
    EXPECT_EQ(w.Grid("SgCalc").RowTexts(1) + w.Grid("SgCalc").RowTexts(2) +
                  w.Grid("SgCalc").RowTexts(4) + w.Grid("SgPath").RowTexts(0) +
                  w.Grid("SgLpinc").RowTexts(0),
              shown);
}

// Opening a file keeps the selected tab, so the share shown has to be that of the selected element
// and not of the first. A file that cannot be read must leave the calculation and its file name
// alone.
TEST(OutdoorWindow, OpenShowsTheSelectedElementsShareAndRefusesBadFiles) {
    TCalcWindow w;
    QTemporaryDir dir;
    TOutdoorIndoorCalc m;
    m.Title = "Two elements";
    // The two elements differ in area and loss, which sets their shares about 14 dB apart in a
    // band (10 dB of loss and 10 lg(10 / 4) = 4 dB of area). Equal shares would hide a mix-up of
    // the elements.
    m.Facade[0].Area = 10;
    m.Facade[0].R.fill(20);
    m.Facade[1].Area = 4;
    m.Facade[1].R.fill(30);
    m.Lpinc.fill(70);
    const QString path = dir.filePath("two.soz");
    ASSERT_EQ(WriteOutdoorIndoorFile(path, m), "");
    w.Tab(1);
    ASSERT_TRUE(w.Form->OpenFile(path));
    const TOutdoorIndoorCalculator& calc = w.Form->Calculator();
    EXPECT_EQ(calc.CurrentElement, 1);
    // Slot 0 of an element's share holds its overall level, and the results carry that of the
    // selected element.
    EXPECT_EQ(calc.Results.LprevElementOverall, calc.Model.Facade[1].LprevElement[0]);
    EXPECT_NE(calc.Model.Facade[0].LprevElement[0], calc.Model.Facade[1].LprevElement[0]);
    EXPECT_FALSE(w.Cell("SgCalc", 3, 8).isEmpty());
    EXPECT_EQ(w.Cell("SgPath", 0, 1), "-30");

    const QString bad = dir.filePath("bad.soz");
    QFile f(bad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("[Details]\r\nnothing else\r\n");
    // Closed here so that the text is on disk before the window opens the file.
    f.close();
    const TOutdoorIndoorCalc before = calc.Model;
    EXPECT_FALSE(w.Form->OpenFile(bad));
    ASSERT_FALSE(w.Messages.isEmpty());
    EXPECT_TRUE(w.Messages.back().contains("not an outdoor-to-indoor file"));
    EXPECT_EQ(calc.Model, before);
    // The name stays with the calculation still shown. If it changed, the next Save would write
    // over the refused file.
    EXPECT_EQ(w.Form->FileName(), path);
}

// Get R copies the main window's result into the selected element, but only when that result is a
// sound reduction index. The kind of construction decides: 0 is accepted, while 8 gives an impact
// sound level, which is no transmission loss.
TEST(OutdoorWindow, GetRTakesOnlyASoundReductionIndex) {
    TCalcWindow w;
    w.Host.main.HasResult = true;
    w.Host.main.ConstructionKind = 0;
    // A different value in each slot (22 in slot 2, 28 in slot 8) would reveal a copy that is
    // shifted by a band.
    for (int k = 0; k < kOctaveCount; ++k)
        w.Host.main.ResultOctaves[static_cast<size_t>(k)] = 20 + k;
    w.Form->findChild<QAbstractButton*>("BbGetR")->click();
    EXPECT_EQ(w.Form->Calculator().Model.Facade[0].R[2], 22);
    EXPECT_EQ(w.Cell("SgPath", 0, 7), "-28");
    EXPECT_TRUE(w.Messages.isEmpty());

    w.Host.main.ConstructionKind = 8;
    w.Form->GetRClick();
    ASSERT_EQ(w.Messages.size(), 1);
    EXPECT_TRUE(w.Messages[0].contains("impact sound level of a floor"));
    // The refused copy leaves the R taken before, not zeros.
    EXPECT_EQ(w.Form->Calculator().Model.Facade[0].R[2], 22);
}

// With a single element its share is the whole room level, so series 1 (total) and series 2
// (element 1) must coincide.
TEST(OutdoorWindow, OneElementAloneIsTheRoomLevelOnTheChart) {
    TCalcWindow w;
    w.TypeCell("SgLpinc", 0, 3, "66");
    ASSERT_TRUE(w.Form->CalcClick());
    TOutdoorChart& chart = *w.Form->findChild<TOutdoorChart*>("ChartLp");
    ASSERT_EQ(chart.Series(1).count(), 7);
    for (int i = 0; i < 7; ++i)
        EXPECT_DOUBLE_EQ(chart.Series(1).at(i).y(), chart.Series(2).at(i).y());
    // Element 2 has no area, so its curve has no points, instead of a line at 0 dB.
    EXPECT_EQ(chart.Series(3).count(), 0);
    EXPECT_EQ(chart.AxisMaximum(), 80);
}

// However short the chart (the window gives up its height on a small screen), every step of
// its level axis is labelled: every 10 dB where there is room, else every 20 dB (left to the
// chart, the labels without room were dropped unevenly: 60, 50, 40, 20, 0).
TEST(OutdoorWindow, TheLevelAxisLabelsEveryStepOfAShortChart) {
    // Called first because this test builds a bare chart without TCalcWindow, and fonts and
    // widgets need the application object.
    TestApp();
    // In the taller lines of a Chinese desktop's font, as the window showed it.
    const QFont desktop = QApplication::font();
    QFont chinese = desktop;
    chinese.setFamilies({QStringLiteral("Noto Sans CJK TC")});
    QApplication::setFont(chinese);
    TOutdoorChart chart;
    TOutdoorChartData data;
    data.BandLabels = {"63", "125", "250", "500", "1k", "2k", "4k"};
    data.Series[0] = {55, 58, 52, 49, 47, 44, 40};
    data.Series[1] = {10, 12, 8, 6, 5, 3, 1};
    data.InLegend[0] = data.InLegend[1] = true;
    data.AxisMaximum = 60;
    chart.Show(data);
    for (const int height : {110, 120, 130, 140, 150, 160, 170, 180, 200, 240}) {
        chart.resize(380, height);
        chart.show();
        // The chart is laid out while events are processed. Before that, the plot area and the
        // label boxes would still be those of the previous height.
        QApplication::processEvents();
        QList<int> shown;
        const QRectF plot = chart.chart()->plotArea();
        for (const TChartText& t : ChartTexts(chart)) {
            bool number = false;
            const int v = t.Text.toInt(&number);
            // The band names 63, 125, 250 and 500 are numbers too, so the text alone does not tell
            // a level label. What does is its place: it ends left of the plot area, with a pixel
            // allowed for rounding.
            if (number && t.Box.right() <= plot.left() + 1) shown << v;
        }
        // The texts need not come in the order of their levels, and the step is taken from the two
        // lowest.
        std::sort(shown.begin(), shown.end());
        ASSERT_GE(shown.size(), 2) << height;
        const int step = shown[1] - shown[0];
        QList<int> every;
        // The labels must run from 0 to the maximum without a gap. If 0, 20, 40, 50, 60 were
        // shown, the step would be 20 and the list expected 0, 20, 40, 60, so the uneven labels
        // fail.
        for (int v = 0; v <= 60; v += step) every << v;
        EXPECT_TRUE(step == 10 || step == 20) << height << ": step " << step;
        EXPECT_EQ(shown, every) << height;
        const QStringList faults = ChartTextFaults(chart);
        EXPECT_TRUE(faults.isEmpty()) << height << ": " << faults.join("; ").toStdString();
    }
    QApplication::setFont(desktop);
}

// Both pictures come from files that are written and opened again, so the switch of bandwidth
// takes the same path as it does for a user who opens a third-octave file.
TEST(OutdoorWindow, PicturesInBothBandwidths) {
    TCalcWindow w;
    TOutdoorIndoorCalc m;
    m.Title = "Bedroom 2, first floor";
    m.Comment = "Road traffic at night\r\nWindow and wall facing the road";
    const double traffic[] = {72.9, 66.8, 63.3, 60.9, 60.7, 57.5, 52.7};
    // The octave bands are slots 2 to 8, so traffic[0] is the level at 63 Hz. The window's loss
    // runs from 26 to 50 dB and the wall's from 40 to 70 dB.
    for (int k = 2; k <= 8; ++k) {
        m.Lpinc[static_cast<size_t>(k)] = traffic[k - 2];
        m.Facade[0].R[static_cast<size_t>(k)] = 18 + 4 * k;
        m.Facade[1].R[static_cast<size_t>(k)] = 30 + 5 * k;
        m.Facade[0].FacadeShapeLevelDifference[static_cast<size_t>(k)] = 1;
        m.TheRoom.ReverberationTimes[static_cast<size_t>(k)] = 0.4;
    }
    m.Facade[0].Description = "Window";
    m.Facade[0].Area = 3.2;
    m.Facade[1].Description = "Wall";
    m.Facade[1].Area = 9.6;
    m.TheRoom.Volume = 32.5;
    QTemporaryDir dir;
    ASSERT_EQ(WriteOutdoorIndoorFile(dir.filePath("octave.soz"), m), "");
    ASSERT_TRUE(w.Form->OpenFile(dir.filePath("octave.soz")));
    EXPECT_TRUE(SaveArtefact(*w.Form, "outdoor-window-octave.png", TPendingEvents::Process));

    m.Bandwidth = 1;
    // The third-octave bands are slots 4 to 24, 50 Hz to 5 kHz. The same model is filled again, so
    // slots 4 to 8 lose their octave values here; slots 2 and 3 lie below the first band shown.
    for (int b = 4; b <= 24; ++b) {
        m.Lpinc[static_cast<size_t>(b)] = 70 - 0.6 * (b - 4);
        m.Facade[0].R[static_cast<size_t>(b)] = 20 + 1.2 * (b - 4);
        m.Facade[1].R[static_cast<size_t>(b)] = 35 + 1.5 * (b - 4);
        m.TheRoom.ReverberationTimes[static_cast<size_t>(b)] = 0.5;
    }
    ASSERT_EQ(WriteOutdoorIndoorFile(dir.filePath("third.soz"), m), "");
    ASSERT_TRUE(w.Form->OpenFile(dir.filePath("third.soz")));
    // 21 bands, the column of row names and the overall column. The grid has to grow from the 9
    // columns of the octave view.
    EXPECT_EQ(w.Grid("SgLpinc").columnCount(), 23);
    EXPECT_EQ(w.Grid("SgLpinc").horizontalHeaderItem(1)->text(), "50");
    EXPECT_EQ(w.Grid("SgLpinc").horizontalHeaderItem(21)->text(), "5k");
    EXPECT_EQ(w.Grid("SgLpinc").horizontalHeaderItem(22)->text(), "Overall dBA");
    EXPECT_TRUE(SaveArtefact(*w.Form, "outdoor-window-third-octave.png", TPendingEvents::Process));
    EXPECT_TRUE(w.Messages.isEmpty()) << w.Messages.join('\n').toStdString();
}

namespace {

// The texts the chart's legend shows, as drawn.
QStringList LegendTexts(TOutdoorChart& chart) {
    QStringList texts;
    // The legend nests its texts at a depth the test does not assume, so the search goes through
    // the children of each item. It is a std::function because the lambda calls itself by name.
    const std::function<void(QGraphicsItem*)> collect = [&](QGraphicsItem* item) {
        // An item's text counts only if the item and its parents are visible. The names of
        // elements without an area may exist in the legend but are hidden.
        if (auto* text = dynamic_cast<QGraphicsTextItem*>(item); text && text->isVisibleTo(nullptr))
            texts << text->toPlainText();
        for (QGraphicsItem* child : item->childItems()) collect(child);
    };
    collect(chart.chart()->legend());
    return texts;
}

} // namespace

// Every element with an area is named in the legend, the first and those added later alike,
// also when read from a file.
TEST(OutdoorWindow, TheLegendNamesEveryElementShown) {
    TCalcWindow w;
    // A large window gives the legend room for its names, so that a missing one is not just a lack
    // of space.
    w.Form->resize(1000, 700);
    ASSERT_TRUE(w.Form->CalcClick());
    w.Tab(1);
    w.Type("LeArea", "5");
    w.TypeCell("SgPath", 0, 3, "-35");
    ASSERT_TRUE(w.Form->CalcClick());
    QApplication::processEvents();
    TOutdoorChart& chart = *w.Form->findChild<TOutdoorChart*>("ChartLp");
    const QStringList shown = {"Lp Incident", "Lp Total", "Lp Element1", "Lp Element2"};
    EXPECT_EQ(LegendTexts(chart), shown);
    EXPECT_TRUE(SaveArtefact(*w.Form, "outdoor-window-two-elements.png", TPendingEvents::Process));

    QTemporaryDir dir;
    ASSERT_EQ(WriteOutdoorIndoorFile(dir.filePath("two.soz"), w.Form->Calculator().Model), "");
    // A second window has seen none of the edits, so its legend depends on the file alone.
    TCalcWindow reopened;
    reopened.Form->resize(1000, 700);
    ASSERT_TRUE(reopened.Form->OpenFile(dir.filePath("two.soz")));
    QApplication::processEvents();
    EXPECT_EQ(LegendTexts(*reopened.Form->findChild<TOutdoorChart*>("ChartLp")), shown);
}

// Element i, counted from 0, is tab i and series i + 2, because the incident level and the total
// come first. The tabs write "Element 1" with a space and the series "Lp Element1" without.
TEST(OutdoorWindow, TabsAndSeriesAreNumberedElements) {
    TCalcWindow w;
    QTabBar& tabs = *w.Form->findChild<QTabBar*>("TsElements");
    ASSERT_EQ(tabs.count(), 5);
    EXPECT_EQ(tabs.tabText(0), "Element 1");
    EXPECT_EQ(tabs.tabText(4), "Element 5");
    TOutdoorChart& chart = *w.Form->findChild<TOutdoorChart*>("ChartLp");
    EXPECT_EQ(chart.Series(0).name(), "Lp Incident");
    EXPECT_EQ(chart.Series(1).name(), "Lp Total");
    EXPECT_EQ(chart.Series(2).name(), "Lp Element1");
    EXPECT_EQ(chart.Series(6).name(), "Lp Element5");
    EXPECT_EQ(w.Form->windowTitle(), "Outdoor to Indoor Sound Insulation Calculation");
}

namespace {

// Edits on two element tabs: incident 60; element 1 of 10 m2 at 30 dB, F9; element 2 of
// 10 m2 at 40 dB, F9; back on element 1, 50 dB; element 2 shown at F9.
void EditOnSeveralTabs(TCalcWindow& w) {
    for (int c = 1; c <= 7; ++c) w.TypeCell("SgLpinc", 0, c, "60");
    for (int c = 1; c <= 7; ++c) w.TypeCell("SgPath", 0, c, "-30");
    ASSERT_TRUE(w.Form->CalcClick());
    w.Tab(1);
    w.Type("LeArea", "10");
    for (int c = 1; c <= 7; ++c) w.TypeCell("SgPath", 0, c, "-40");
    ASSERT_TRUE(w.Form->CalcClick());
    // Element 1 is changed after both calculations, and the next F9 comes with element 2 shown. If
    // only the shown element were recalculated, the share of element 1 would still belong to 30 dB
    // and be 20 dB too high.
    w.Tab(0);
    for (int c = 1; c <= 7; ++c) w.TypeCell("SgPath", 0, c, "-50");
    w.Tab(1);
    ASSERT_TRUE(w.Form->CalcClick());
}

} // namespace

// Every calculation gives every element's share of the input shown, whichever tab the user
// edited: the chart never draws a share of a loss since changed, and it is what `sorvo-calc
// outdoor` gives of the file the window saves.
TEST(OutdoorWindow, EveryCalculationRecalculatesEveryElementsShare) {
    TCalcWindow w;
    EditOnSeveralTabs(w);
    const TOutdoorIndoorCalculator& calc = w.Form->Calculator();
    // The part of the level that is the same for both elements: -10 lg V + 10 lg T + 10.93 =
    // -16.99 - 3.01 + 10.93 = -9.07 dB for 50 m3 and 0.5 s.
    const double constant = -10 * std::log10(50.0) + 10 * std::log10(0.5) + 10.93;
    TOutdoorChart& chart = *w.Form->findChild<TOutdoorChart*>("ChartLp");
    for (int i = 0; i < 7; ++i) {
        // The + 10 is 10 lg of the 10 m2. Element 1 gives 10.93 dB and element 2 gives 20.93 dB;
        // together they make 21.3 dB, the "21" in the grid.
        EXPECT_NEAR(chart.Series(2).at(i).y(), 60 - 50 + 10 + constant, 1e-9) << "element 1";
        EXPECT_NEAR(chart.Series(3).at(i).y(), 60 - 40 + 10 + constant, 1e-9) << "element 2";
        EXPECT_LT(chart.Series(2).at(i).y(), chart.Series(1).at(i).y());
        EXPECT_EQ(w.Cell("SgCalc", 4, i + 1), "21");
    }
    // The incident level changed with a tab of no area shown.
    w.Tab(2);
    // Column 4 is 500 Hz: slot 5 in the model, but point 3 on the chart, whose points count from 0
    // at the first band. Both are checked below.
    w.TypeCell("SgLpinc", 0, 4, "70");
    ASSERT_TRUE(w.Form->CalcClick());
    EXPECT_NEAR(calc.Model.Facade[0].LprevElement[5], 70 - 50 + 10 + constant, 1e-9);
    EXPECT_NEAR(chart.Series(2).at(3).y(), 70 - 50 + 10 + constant, 1e-9);

    QTemporaryDir dir;
    const QString path = dir.filePath("flat.soz");
    w.Form->AskSaveFile = [&path](const QString&) { return path; };
    ASSERT_TRUE(w.Form->SaveClick());
    TCalcOptions options;
    // The command gets the temporary directory as its home.
    options.Home = dir.path();
    const QJsonObject j = JsonLine(RunCalc({"outdoor", path, "--criterion", "A"}, options));
    const QJsonArray elements = j["Elements"].toArray();
    const QJsonArray total = j["Lprev"].toArray();
    ASSERT_EQ(total.size(), 7);
    for (int i = 0; i < 7; ++i) {
        // The command calculates anew from the saved file. Agreement to 1e-9 therefore also shows
        // that the file holds the input exactly as the window used it.
        EXPECT_NEAR(chart.Series(1).at(i).y(), total[i].toDouble(), 1e-9);
        for (int e = 0; e < 2; ++e)
            EXPECT_NEAR(chart.Series(e + 2).at(i).y(),
                        elements[e].toObject()["Lprev"].toArray()[i].toDouble(), 1e-9)
                << "element " << e + 1 << " band " << i;
    }
}

// The rows of a band add up to the room level the window shows: the room row holds the
// constant the calculation adds.
TEST(OutdoorWindow, TheRowsAddUpToTheRoomLevel) {
    // Adds the shown texts, not the model's values, as a user would with a pencil. Row 1 of SgCalc
    // is left out because it is a time in seconds; row 2 holds its 10 lg. Rows 3 and 4 are
    // results.
    const auto sum = [](TCalcWindow& w, int c) {
        double s = 0;
        for (const auto& [grid, row] :
             std::initializer_list<std::pair<const char*, int>>{{"SgLpinc", 0},
                                                                {"SgPath", 0},
                                                                {"SgPath", 1},
                                                                {"SgPath", 2},
                                                                {"SgCalc", 0},
                                                                {"SgCalc", 2}})
            s += ParseFloat(w.Cell(grid, row, c).toStdString(), '.');
        return s;
    };
    TCalcWindow w;
    ASSERT_TRUE(w.Form->CalcClick());
    EXPECT_EQ(w.Cell("SgCalc", 0, 0), "-10 Log(V)+10.93");
    for (int c = 1; c <= 7; ++c) {
        EXPECT_NEAR(sum(w, c), 0.9, 1e-9) << "10.0 - 6.1 - 3.0";
        EXPECT_EQ(w.Cell("SgCalc", 4, c), "1");
    }
    w.TypeCell("SgLpinc", 0, 2, "72");
    w.TypeCell("SgPath", 0, 2, "-33");
    w.Type("LeVolume", "120");
    w.TypeCell("SgCalc", 1, 2, "0.8");
    ASSERT_TRUE(w.Form->CalcClick());
    // 72 - 33 + 10 - 9.9 - 1.0 = 38.1 from the shown rows, against a room level shown as "38".
    // That level is a whole number, hence the tolerance of half a decibel.
    EXPECT_NEAR(sum(w, 2), ParseFloat(w.Cell("SgCalc", 4, 2).toStdString(), '.'), 0.5);
}

// A positive value in the -R row is a negative loss: refused by element and band, typed,
// pasted or read from a file, and nothing is calculated with it.
TEST(OutdoorWindow, APositiveLossIsRefusedTypedPastedOrRead) {
    TCalcWindow w;
    w.Tab(1);
    w.Type("LeArea", "10");
    w.TypeCell("SgPath", 0, 3, "40");
    EXPECT_FALSE(w.Form->CalcClick());
    ASSERT_EQ(w.Messages.size(), 1);
    EXPECT_EQ(w.Messages[0], "Element 2 at 250 Hz: 40 would be a negative sound transmission "
                             "loss. The row takes the loss with a minus sign: -40 for a loss "
                             "of 40 dB.");
    // The area of 10 was valid, but it was typed together with the refused loss and is held back
    // with it.
    EXPECT_EQ(w.Form->Calculator().Model.Facade[1].Area, 0) << "nothing is stored";
    EXPECT_EQ(w.Grid("SgPath").currentColumn(), 3);
    w.TypeCell("SgPath", 0, 3, "-40");

    QApplication::clipboard()->setText("40\t40\t40");
    TOutdoorGridView& path = w.Grid("SgPath");
    path.setFocus();
    // From column 5 the three values reach 1000, 2000 and 4000 Hz. All three are wrong, yet there
    // is one message, for the first of them.
    path.setCurrentCell(0, 5);
    w.Form->PasteClick();
    EXPECT_FALSE(w.Form->CalcClick());
    ASSERT_EQ(w.Messages.size(), 2);
    EXPECT_TRUE(w.Messages[1].startsWith("Element 2 at 1000 Hz: 40 would be"))
        << w.Messages[1].toStdString();
    for (int c = 5; c <= 7; ++c) w.TypeCell("SgPath", 0, c, "-40");
    ASSERT_TRUE(w.Form->CalcClick());

    TOutdoorIndoorCalc m;
    m.Facade[0].R.fill(30);
    // The model holds the loss itself, so the sign is the reverse of the row's: -40 here is what
    // 40 would be in the grid. Slot 4 is 250 Hz.
    m.Facade[0].R[4] = -40;
    QTemporaryDir dir;
    // Made by hand: no save writes such a file.
    EXPECT_NE(WriteOutdoorIndoorFile(dir.filePath("gain.soz"), m), "");
    QFile gain(dir.filePath("gain.soz"));
    ASSERT_TRUE(gain.open(QIODevice::WriteOnly));
    // The bytes are written directly, because WriteOutdoorIndoorFile refuses this model. Reading
    // needs its own check, since a file can come from elsewhere than the window.
    gain.write(QByteArray::fromStdString(OutdoorIndoorFileBytes(m)));
    gain.close();
    EXPECT_FALSE(w.Form->OpenFile(dir.filePath("gain.soz")));
    ASSERT_EQ(w.Messages.size(), 3);
    EXPECT_TRUE(w.Messages[2].contains(
        "element 1, R at 250 Hz: -40 dB is a negative sound reduction index"))
        << w.Messages[2].toStdString();
}

// A small area shows and reads back as itself: 0.05 m2 is not "0.1".
TEST(OutdoorWindow, ASmallAreaShowsItsDigits) {
    // With one decimal the field would show 0.1, twice the area. If that text were read back on a
    // change of tab, the element's share would rise by 3 dB.
    TCalcWindow w;
    w.Type("LeArea", "0.05");
    ASSERT_TRUE(w.Form->CalcClick());
    EXPECT_EQ(w.Edit("LeArea").text(), "0.05");
    w.Tab(1);
    w.Tab(0);
    EXPECT_EQ(w.Edit("LeArea").text(), "0.05");
    EXPECT_EQ(w.Form->Calculator().Model.Facade[0].Area, 0.05);
}

// The file is Windows-1252: a title, comment or element description it cannot keep is refused
// with the field and the character, the field keeps the text and takes the focus, and nothing
// is saved (it was saved with '?' for each such character). In the Chinese interface, where
// such names are typed.
TEST(OutdoorWindow, ATextTheFileCannotKeepIsRefusedAndNothingIsSaved) {
    TCalcWindow w;
    // The language changes while the window is already open, so the messages must be translated
    // when they are made and not when the window is built.
    TLanguageSwitch language;
    language.Install(LanguageChinese);
    TLanguageSwitch::Deliver();
    QTemporaryDir dir;
    const QString path = dir.filePath("texts.soz");
    w.Form->AskSaveFile = [&path](const QString&) { return path; };
    auto* memo = w.Form->findChild<QPlainTextEdit*>("MemoCalc");
    // Each entry gives the field, a way to fill it and the character the message must name. The
    // ways differ on purpose: an input method's commit, text set by the program, and a paste. A
    // check tied to key presses alone would miss them.
    const struct {
        const char* Field;
        std::function<void()> Enter;
        QString Named;
    } entries[] = {
        {"EdTitle",
         [&w] {
             w.Type("EdTitle", QStringLiteral("Flat 3 "));
             QInputMethodEvent commit;
             commit.setCommitString(QStringLiteral("\u516C\u5BD3"));
             QApplication::sendEvent(&w.Edit("EdTitle"), &commit);
         },
         QStringLiteral("'\u516C' (U+516C)")},
        {"MemoCalc", [memo] { memo->setPlainText(QStringLiteral("Street side\n\u8857\u9053")); },
         QStringLiteral("'\u8857' (U+8857)")},
        {"LeDescription",
         [&w] {
             QApplication::clipboard()->setText(QStringLiteral("Okno \u0142azienki"));
             w.Edit("LeDescription").selectAll();
             w.Edit("LeDescription").paste();
         },
         QStringLiteral("'\u0142' (U+0142)")},
    };
    for (const auto& e : entries) {
        w.Messages.clear();
        e.Enter();
        EXPECT_FALSE(w.Form->SaveClick()) << e.Field;
        EXPECT_FALSE(QFileInfo::exists(path)) << e.Field;
        ASSERT_EQ(w.Messages.size(), 1) << e.Field;
        EXPECT_TRUE(w.Messages[0].contains(e.Named)) << w.Messages[0].toStdString();
        EXPECT_FALSE(w.Messages[0].contains(QStringLiteral("Western European"))) << "in Chinese";
        EXPECT_EQ(w.Form->focusWidget(), w.Form->findChild<QWidget*>(e.Field)) << e.Field;
        // The text stays for the user to change; the model holds none of it.
        EXPECT_EQ(w.Form->Calculator().Model.Title, "");
        EXPECT_EQ(w.Form->Calculator().Model.Comment, "");
        EXPECT_EQ(w.Form->Calculator().Model.Facade[0].Description, "");
        // Field is a plain char pointer, so one side is made a std::string to compare the text and
        // not the address.
        if (e.Field == std::string("EdTitle")) {
            EXPECT_EQ(w.Edit("EdTitle").text(), QStringLiteral("Flat 3 \u516C\u5BD3"));
            EXPECT_TRUE(SaveArtefact(*w.Form, "outdoor-text-not-kept-zh_TW.png"));
            // Each field is mended before the next entry, otherwise the earlier field would go on
            // being refused. The euro sign here and the dash and quotes below exist in
            // Windows-1252 but not in Latin-1, so a check against Latin-1 would wrongly refuse
            // them.
            w.Edit("EdTitle").setText(QStringLiteral("Flat 3 \u00E9t\u00E9 \u20AC"));
        } else if (e.Field == std::string("MemoCalc")) {
            memo->setPlainText(QStringLiteral("Street side \u2013 \u201Equiet\u201C"));
        } else {
            w.Edit("LeDescription").setText(QStringLiteral("Fen\u00EAtre"));
        }
    }
    // Mended, it is saved and read back as it stands.
    w.Messages.clear();
    ASSERT_TRUE(w.Form->SaveClick()) << w.Messages.join('\n').toStdString();
    const TFileRead<TOutdoorIndoorCalc> read = ReadOutdoorIndoorFile(path);
    ASSERT_TRUE(read) << read.Error;
    EXPECT_EQ(read.Value->Title, "Flat 3 \u00E9t\u00E9 \u20AC");
    EXPECT_EQ(read.Value->Comment, "Street side \u2013 \u201Equiet\u201C");
    EXPECT_EQ(read.Value->Facade[0].Description, "Fen\u00EAtre");
    // The language holds for the whole application, and other tests compare English messages.
    language.Install(LanguageEnglish);
    TLanguageSwitch::Deliver();
}
