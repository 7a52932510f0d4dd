// The four dialogs of the calculator: what they show, what OK gives back to the window and
// that Cancel gives nothing; pictures of each.
#include "changelanguage.h"
#include "fmfacadefactors.h"
#include "fmindooroutdoorcalc.h"
#include "fmrt.h"
#include "fmsettings.h"
#include "fmsourcespectrumcalculator.h"
#include "languageswitch.h"
#include "notetable.h"
#include "outdoorgridview.h"
#include "uitexts_shared.h"

#include "calcwindow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontMetricsF>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTest>
#include <gtest/gtest.h>

using namespace sorvo;
using namespace sorvo::testing;

namespace {

QString FacadeLabel(TFmFacadeFactors& d) {
    return d.findChild<QLabel*>("LbFacadeShapeLevelDiff")->text();
}

// The name must belong to a child of type T, because findChild returns null for anything else and
// the result is dereferenced at once.
template <class T> T& Child(QWidget& parent, const char* name) {
    return *parent.findChild<T*>(name);
}

} // namespace

TEST(FacadeShapeDialog, StartsFromTheElementAndLooksUpAtOnce) {
    TestApp();
    TFmFacadeFactors d;
    TFacadeElement e;
    // Code 10 is shown as Rb9 with the open fence box cleared, so the dialog has to split one
    // stored code over two controls.
    e.DesignType = 10;
    e.LineOfSightHeight = 1;
    e.AbsorptionType = 2;
    d.Start(e, "Estimated Facade Shape Level Difference");
    d.show();
    EXPECT_TRUE(Child<QRadioButton>(d, "Rb9").isChecked());
    EXPECT_FALSE(Child<QCheckBox>(d, "CbOpenFence").isChecked());
    EXPECT_EQ(FacadeLabel(d), "Estimated Facade Shape Level Difference = 7 (dB)");
    // Ticking the fence turns code 10 into 9, and the lookup for line of sight 1 and absorption 2
    // drops from 7 to 5 without another call from the test.
    Child<QCheckBox>(d, "CbOpenFence").click();
    EXPECT_EQ(FacadeLabel(d), "Estimated Facade Shape Level Difference = 5 (dB)") << "at once";
    // The absorption choice of 2 is left over from Start, so these two clicks give the combination
    // 5, 2, 2 with the value 6.
    Child<QRadioButton>(d, "Rb5").click();
    Child<QRadioButton>(d, "RbLineOfSight2").click();
    EXPECT_EQ(FacadeLabel(d), "Estimated Facade Shape Level Difference = 6 (dB)");
    const std::optional<TFacadeShapeChoice> choice = d.Current();
    ASSERT_TRUE(choice);
    EXPECT_EQ(choice->DesignType, 5);
    EXPECT_EQ(choice->LineOfSightHeight, 2);
    EXPECT_EQ(choice->AbsorptionType, 2);
    EXPECT_TRUE(SaveArtefact(d, "outdoor-facade-shape-dialog.png", TPendingEvents::Process));

    // A class no group holds: nothing to look up until the user chooses one.
    e.DesignType = 3;
    // A line of sight of -1 checks no button in that group, while an absorption of 7 is brought
    // down to the last button. The missing line of sight alone keeps Current empty and OK
    // disabled.
    e.LineOfSightHeight = -1;
    e.AbsorptionType = 7;
    d.Start(e, "Estimated Facade Shape Level Difference");
    EXPECT_TRUE(Child<QRadioButton>(d, "RbAbsorption2").isChecked())
        << "above the last shows the last";
    EXPECT_FALSE(d.Current());
    EXPECT_FALSE(Child<QPushButton>(d, "BbOk").isEnabled());
    // This click completes the three choices (3, 0, 2). Their value is 0, which counts as a
    // result, so OK becomes available.
    Child<QRadioButton>(d, "RbLineOfSight0").click();
    EXPECT_TRUE(Child<QPushButton>(d, "BbOk").isEnabled());
    EXPECT_EQ(FacadeLabel(d), "Estimated Facade Shape Level Difference = 0 (dB)");
}

TEST(FacadeShapeDialog, OkWritesTheNegatedValueIntoTheWindowsRow) {
    TCalcWindow w;
    // The handler has to be queued before FacadeClick, since that call opens the modal dialog and
    // the zero timer fires from the dialog's event loop.
    OnModal<TFmFacadeFactors>([](TFmFacadeFactors& d) {
        Child<QRadioButton>(d, "Rb9").click();
        Child<QCheckBox>(d, "CbOpenFence").setChecked(false);
        Child<QRadioButton>(d, "RbLineOfSight1").click();
        Child<QRadioButton>(d, "RbAbsorption2").click();
        Child<QPushButton>(d, "BbOk").click();
    });
    w.Form->FacadeClick();
    // The grid shows the negated difference while the model keeps it positive: 7 in the model,
    // "-7" in the cells. The seven octave cells correspond to model indices 2 to 8, whose two ends
    // are checked below.
    for (int c = 1; c <= 7; ++c) EXPECT_EQ(w.Cell("SgPath", 1, c), "-7");
    const TFacadeElement& e = w.Form->Calculator().Model.Facade[0];
    EXPECT_EQ(e.FacadeShapeLevelDifference[2], 7);
    EXPECT_EQ(e.FacadeShapeLevelDifference[8], 7);
    // Rb9 without the open fence is stored as design type 10, the same code the dialog starts from
    // in the test above.
    EXPECT_EQ(e.DesignType, 10);
    EXPECT_EQ(e.LineOfSightHeight, 1);
    EXPECT_EQ(e.AbsorptionType, 2);

    // This is a copy of the whole model, so the comparison after Cancel also catches a change in a
    // field the test does not name.
    const TOutdoorIndoorCalc before = w.Form->Calculator().Model;
    OnModal<TFmFacadeFactors>([](TFmFacadeFactors& d) {
        Child<QRadioButton>(d, "Rb2").click();
        Child<QPushButton>(d, "BbCancel").click();
    });
    w.Form->FacadeClick();
    EXPECT_EQ(w.Form->Calculator().Model, before);
    EXPECT_EQ(w.Cell("SgPath", 1, 1), "-7");
}

TEST(SourceSpectrumDialog, TrafficAt65dBAInOctaves) {
    TestApp();
    TTestHost host;
    TFmSourceSpectrumcalculator d;
    d.Start(0, host.texts, '.');
    // Setting the index from code does not emit the combo box's activated signal, so the test
    // calls Compute itself to get the new row.
    Child<QComboBox>(d, "CbSourceSpectrum").setCurrentIndex(0);
    ASSERT_TRUE(d.Compute(false));
    const TSourceSpectrumChoice row = d.Row();
    EXPECT_EQ(row.Name, "Traffic (ISO 717)");
    EXPECT_EQ(row.Bands, (QStringList{"72.9", "66.8", "63.3", "60.9", "60.7", "57.5", "52.7"}));
    TOutdoorGridView& grid = Child<TOutdoorGridView>(d, "SgSourceSpectrum");
    // Column 0 is the source name and columns 1 to 7 the octaves, which leaves column 8 for the
    // total.
    EXPECT_EQ(grid.CellText(0, 8), "65.0");
    EXPECT_EQ(grid.horizontalHeaderItem(8)->text(), "Overall");
    d.show();
    EXPECT_TRUE(SaveArtefact(d, "outdoor-source-spectrum-dialog.png", TPendingEvents::Process));

    // A level that is no number leaves the row as it was.
    Child<QLineEdit>(d, "LE_AWtdLevel").setText("6x");
    EXPECT_FALSE(d.Compute(false));
    EXPECT_EQ(Child<QLabel>(d, "LbLevelMessage").text(),
              "'6x' is not a valid floating point value");
    // The failed Compute must leave the last good row in place, so the bands are compared with the
    // copy taken before the bad text was entered.
    EXPECT_EQ(d.Row().Bands, row.Bands);
    // The up-down buttons step from the last good level.
    Child<QLineEdit>(d, "LE_AWtdLevel").setText("70");
    Child<QAbstractButton>(d, "UpDnLevelUp").click();
    EXPECT_EQ(Child<QLineEdit>(d, "LE_AWtdLevel").text(), "71");
    // The step recalculates the row by itself: the first traffic band lies 7.9 above the overall
    // level, so 71 gives 78.9.
    EXPECT_EQ(d.Row().Bands.front(), "78.9");
}

TEST(SourceSpectrumDialog, ThirdOctavesWithoutAChoiceArePink) {
    TestApp();
    TTestHost host;
    TFmSourceSpectrumcalculator d;
    // The text is entered before Start, which keeps it and reads it with the separator it is
    // given. With a comma, "60,5" is 60.5, and the pink row gives 60.5 - 11 = 49.5 in the 21
    // bands.
    Child<QLineEdit>(d, "LE_AWtdLevel").setText("60,5");
    d.Start(1, host.texts, ',');
    const TSourceSpectrumChoice row = d.Row();
    EXPECT_EQ(row.Name, "");
    EXPECT_EQ(row.Bands, QStringList(21, "49,5"));
    // One name column and 21 third octaves come first, so the total stands in column 22.
    EXPECT_EQ(Child<TOutdoorGridView>(d, "SgSourceSpectrum").horizontalHeaderItem(22)->text(),
              "Overall");
}

TEST(SourceSpectrumDialog, CloseFillsTheIncidentRowAndCancelNothing) {
    TCalcWindow w;
    OnModal<TFmSourceSpectrumcalculator>([](TFmSourceSpectrumcalculator& d) {
        auto& combo = Child<QComboBox>(d, "CbSourceSpectrum");
        combo.setCurrentIndex(7);
        // A user's pick emits activated, but setCurrentIndex does not, so the test emits the
        // signal to make the dialog respond as it would to a real choice.
        emit combo.activated(7);
        Child<QPushButton>(d, "BbClose").click();
    });
    w.Form->SourcesClick();
    EXPECT_EQ(w.Cell("SgLpinc", 0, 0), "Red");
    EXPECT_EQ(w.Cell("SgLpinc", 0, 1), "71.3");
    // Index 8 is the last octave band. The model receives the unrounded level, 65 - 11.7, while
    // the grid cell above holds text with one decimal.
    EXPECT_EQ(w.Form->Calculator().Model.Lpinc[8], 65 - 11.7);
    EXPECT_NEAR(w.Form->Calculator().Results.LpincOverall, 65, 0.4);

    const TOutdoorIndoorCalc before = w.Form->Calculator().Model;
    OnModal<TFmSourceSpectrumcalculator>([](TFmSourceSpectrumcalculator& d) {
        Child<QLineEdit>(d, "LE_AWtdLevel").setText("80");
        // The new level is computed inside the dialog before Cancel, so the test shows that even a
        // finished row is not handed over.
        d.Compute(false);
        Child<QPushButton>(d, "BbCancel").click();
    });
    w.Form->SourcesClick();
    EXPECT_EQ(w.Form->Calculator().Model, before);
    EXPECT_EQ(w.Cell("SgLpinc", 0, 1), "71.3");
}

TEST(OutdoorSettingsDialog, ABandwidthChangeAsksAndTheCriterionNamesTheTotals) {
    TCalcWindow w;
    w.Form->findChild<QTabBar*>("TsElements")->setCurrentIndex(2);
    w.Form->Calculator().Model.Facade[2].Area = 3;
    w.Form->Calculator().Model.Lpinc.fill(60);
    // Queues the answers for the next settings dialog, so call it just before SettingsClick. The
    // inner lambda captures the two names by value because it runs after this one has returned.
    auto choose = [](const char* bandwidth, const char* criterion) {
        OnModal<TFmSettings>([bandwidth, criterion](TFmSettings& d) {
            Child<QRadioButton>(d, bandwidth).click();
            Child<QRadioButton>(d, criterion).click();
            EXPECT_TRUE(SaveArtefact(d, "outdoor-settings-dialog.png", TPendingEvents::Process));
            Child<QPushButton>(d, "BitBtn1").click();
        });
    };
    // The reply to the confirmation question must be set before SettingsClick, which asks it while
    // the command runs.
    w.Answer = false;
    choose("RbThirdOctave", "RbNR");
    w.Form->SettingsClick();
    ASSERT_EQ(w.Questions.size(), 1);
    EXPECT_EQ(w.Questions[0], "Calculation will be cleared if you change bandwidth. Are you sure");
    EXPECT_EQ(w.Form->Calculator().Model.Bandwidth, 0) << "No keeps the bandwidth";
    EXPECT_EQ(w.Form->Calculator().Model.Facade[2].Area, 3) << "and the data";
    // Refusing the bandwidth change does not discard the rest of the dialog: the criterion still
    // becomes 7, and the shared total title and the grid heading change to "NR".
    EXPECT_EQ(w.Host.criteria, 7);
    EXPECT_EQ(w.Host.texts.Shared->TxtOverallDBA, "NR");
    EXPECT_EQ(w.Grid("SgLpinc").horizontalHeaderItem(8)->text(), "NR");
    EXPECT_EQ(w.Form->Calculator().CurrentElement, 2);

    w.Answer = true;
    choose("RbThirdOctave", "RbPNC");
    w.Form->SettingsClick();
    // A reference rather than a copy, so the checks after the cancelled dialog below read the
    // current model.
    const TOutdoorIndoorCalculator& calc = w.Form->Calculator();
    EXPECT_EQ(calc.Model.Bandwidth, 1);
    EXPECT_EQ(calc.Model.Facade[2].Area, 0) << "Yes empties the calculation";
    EXPECT_EQ(calc.Model.Lpinc[10], 0);
    EXPECT_EQ(calc.CurrentElement, 0);
    EXPECT_EQ(w.Form->findChild<QTabBar*>("TsElements")->currentIndex(), 0) << "the first tab";
    // Third octaves need 1 name column + 21 bands + 1 total = 23 columns, which moves the total
    // from column 8 to column 22.
    EXPECT_EQ(w.Grid("SgLpinc").columnCount(), 23);
    EXPECT_EQ(w.Grid("SgLpinc").horizontalHeaderItem(22)->text(), "PNC");
    EXPECT_EQ(w.Host.criteria, 6);

    // Cancel changes nothing.
    OnModal<TFmSettings>([](TFmSettings& d) {
        Child<QRadioButton>(d, "RbOctave").click();
        Child<QPushButton>(d, "BbCancel").click();
    });
    w.Form->SettingsClick();
    EXPECT_EQ(calc.Model.Bandwidth, 1);
    EXPECT_EQ(w.Host.criteria, 6);
}

TEST(OutdoorSettingsDialog, TheShieldingStandardStaysUnlessAnotherIsPicked) {
    TestApp();
    TFmSettings d;
    // The arguments are bandwidth, standard and noise criterion. Standard 1 leaves RbStandard0
    // unchecked, and Current reports no standard until the user clicks one, so the caller can tell
    // "keep it" from a choice of 0.
    d.Start(0, 1, 5);
    EXPECT_FALSE(Child<QRadioButton>(d, "RbStandard0").isChecked());
    EXPECT_TRUE(Child<QRadioButton>(d, "RbNC").isChecked());
    EXPECT_FALSE(d.Current().Standard);
    Child<QRadioButton>(d, "RbStandard0").click();
    EXPECT_EQ(d.Current().Standard, 0);
    // Starting again also forgets the earlier click: standard 0 is now shown as checked, yet
    // Current reports none.
    d.Start(1, 0, 4);
    EXPECT_TRUE(Child<QRadioButton>(d, "RbStandard0").isChecked());
    EXPECT_FALSE(d.Current().Standard) << "a standard only shown is not written back";
    EXPECT_EQ(d.Current().Bandwidth, 1);
    EXPECT_EQ(d.Current().NoiseCriteria, 4);
}

TEST(ReverberationTimeNote, ListsTheTypicalTimes) {
    TestApp();
    TFmRT d;
    const QString text = Child<QPlainTextEdit>(d, "MmTypicalRTs").toPlainText();
    const QStringList lines = text.split('\n');
    // Of the 19 lines, index 11 is the table's heading and indices 12 to 18 are its seven rooms,
    // the same eight rows the Chinese test counts.
    EXPECT_EQ(lines.size(), 19);
    EXPECT_EQ(lines.front(), "Reverberation Times");
    EXPECT_EQ(lines[11], "Room Type                  T (s)");
    EXPECT_EQ(lines[16], "Office  (hard ceiling)      0.7");
    EXPECT_EQ(lines.back(), "Convention Hall             1.5");
    d.show();
    EXPECT_TRUE(SaveArtefact(d, "outdoor-reverberation-time-note.png", TPendingEvents::Process));
}

TEST(ReverberationTimeNote, TheTableLinesUpByTheWidthOfItsTexts) {
    // A monospaced measure: every letter a blank wide, CJK letters wider (as a CJK face beside
    // a monospaced one gives them).
    const auto width = [](const QString& text) {
        double w = 0;
        for (const QChar c : text) w += c.unicode() >= 0x2E80 ? 1.7 : 1.0;
        return w;
    };
    // The English note lines up with its blanks and stays as it is.
    const TAlignedNote english = AlignNoteTable(TFmRT::NoteText(), width);
    EXPECT_EQ(english.Text, TFmRT::NoteText());
    // A tab stop of 0 goes with a text that was left without tabs.
    EXPECT_EQ(english.TabStop, 0);

    const QString chinese = QString::fromUtf16(u"殘響時間\n\n請量測\n\n"
                                               u"房間類型                       T (秒)\n"
                                               u"客廳                            0.5\n"
                                               u"辦公室 (吸音天花板)             0.4");
    const TAlignedNote aligned = AlignNoteTable(chinese, width);
    const QStringList lines = aligned.Text.split('\n');
    ASSERT_EQ(lines.size(), 7);
    EXPECT_EQ(lines[0], QString::fromUtf16(u"殘響時間")) << "the prose stays";
    // The run of blanks before the value becomes a single tab. Single blanks inside a cell, as in
    // the heading's "T (秒)" or before the bracket of the last label, must survive.
    EXPECT_EQ(lines[4], QString::fromUtf16(u"房間類型\tT (秒)"));
    EXPECT_EQ(lines[5], QString::fromUtf16(u"客廳\t0.5"));
    EXPECT_EQ(lines[6], QString::fromUtf16(u"辦公室 (吸音天花板)\t0.4"));
    // The stop stands past the widest label, so every value begins at it.
    EXPECT_GE(aligned.TabStop, width(QString::fromUtf16(u"辦公室 (吸音天花板)")) + 1);

    // Text without a table after an empty line, or a row without a value, stays as it is.
    for (const QString& plain : {QStringLiteral("one\ntwo"), QStringLiteral("a\n\nno value")})
        EXPECT_EQ(AlignNoteTable(plain, width).Text, plain);
}

TEST(ReverberationTimeNote, InChineseItsValuesStandInOneColumn) {
    TestApp();
    TLanguageSwitch language;
    // The language has to be installed before the dialog is constructed, because the test reads
    // the note straight after construction.
    language.Install(LanguageChinese);
    {
        TFmRT d;
        const auto& memo = Child<QPlainTextEdit>(d, "MmTypicalRTs");
        const QStringList lines = memo.toPlainText().split('\n');
        const QFontMetricsF metrics(memo.font());
        int rows = 0;
        for (const QString& line : lines) {
            if (!line.contains('\t')) continue;
            ++rows;
            // A label that reached the stop would push its value on to the next one and out of the
            // column, so its width must stay strictly below the tab distance.
            EXPECT_LT(metrics.horizontalAdvance(line.section('\t', 0, 0)), memo.tabStopDistance())
                << line.toStdString();
        }
        // Without this count the loop would also pass on a note with no tabs at all, where no
        // width is compared.
        EXPECT_EQ(rows, 8) << "the heading and the seven rooms";
        d.show();
        EXPECT_TRUE(
            SaveArtefact(d, "outdoor-reverberation-time-note-zh.png", TPendingEvents::Process));
    }
    // The dialog's scope has ended before English is put back for the tests that follow. The
    // checks above use EXPECT rather than ASSERT, so a failed one still reaches this line.
    language.Install(LanguageEnglish);
}
