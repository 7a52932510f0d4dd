// The main window as a user meets it: refused entries that name their field and put the
// previous value back, the empty cavity among the absorbers, a machine without sound output,
// and message boxes that carry the program's name.
#include "audioio.h"
#include "clirunner.h"
#include "libraryopeners.h"
#include "listeningcontroller.h"
#include "listeningpanel.h"
#include "liststore.h"
#include "mainwindowenv.h"
#include "projectcontroller.h"
#include "regionsettings.h"

#include <QApplication>
#include <QAudioDevice>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMediaDevices>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>

#include <algorithm>

using namespace sorvo;
using namespace sorvo::testing;

namespace {

// Replaces a field's text the way a user does: selectAll makes the first key overwrite the old
// text, and Return confirms the entry. Real key events matter here, because QLineEdit reports
// textEdited for them but not for setText. Tests that want an unconfirmed entry send the keys
// without Return, or call setText.
void Type(TWindowFixture& f, const char* field, const QString& text) {
    auto* edit = f.C<QLineEdit>(field);
    edit->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, text);
    QTest::keyClick(edit, Qt::Key_Return);
}

// setCurrentIndex alone is not enough: Qt emits activated just for a choice made by the user, so
// the signal is sent by hand to reach what listens to it. The row is passed on unchecked, and the
// callers' texts must exist in the list, since findText gives -1 for a missing one.
void Choose(QComboBox* box, int row) {
    box->setCurrentIndex(row);
    emit box->activated(row);
}

// Joins the collected messages, one per line, so that a failed count of messages also prints what
// they said.
std::string AllMessages(const TWindowFixture& f) {
    std::string all;
    for (const TUserMessage& m : f.Messages) all += m.Text.toStdString() + "\n";
    return all;
}

// A copy of the wall project with one element's text replaced.
QString ProjectWith(TWindowFixture& f, const char* element, const char* value, int occurrence) {
    // The occurrence counts from 0. The file goes into the fixture's own folder, so the shipped
    // project stays as it is, and its name "changed.sxl" is what the caller looks for in the
    // message.
    QFile in(QStringLiteral(SORVO_TEST_DATA_DIR "/projects/wall.sxl"));
    EXPECT_TRUE(in.open(QIODevice::ReadOnly));
    QString text = QString::fromUtf8(in.readAll());
    const QString open = QStringLiteral("<%1>").arg(QString::fromLatin1(element));
    int at = -1;
    // Starting at -1 makes the first search begin at position 0, and each further search begins
    // one past the last hit. Occurrence 0 therefore runs the loop once and finds the first
    // element.
    for (int i = 0; i <= occurrence; ++i) at = text.indexOf(open, at + 1);
    EXPECT_GE(at, 0) << element;
    const int from = at + open.size();
    // Replaces what stands between the opening tag and the next '<': with value "0",
    // <thickness>0.0125</thickness> becomes <thickness>0</thickness>. The tag is searched with its
    // '>', so an element with attributes would not be found.
    text.replace(from, text.indexOf(QLatin1Char('<'), from) - from, QString::fromLatin1(value));
    const QString path = f.Env.Path() + QStringLiteral("/changed.sxl");
    QFile out(path);
    EXPECT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(text.toUtf8());
    // The local QFile closes, and so flushes, as the function returns; the caller can open the
    // path at once.
    return path;
}

} // namespace

// --- Refused thicknesses -------------------------------------------------------------------

TEST(RefusedEntries, AThicknessOfZeroOrLessNamesItsLayerAndPutsThePreviousValueBack) {
    // One refused entry: the partition tab and construction page that bring the field up, the text
    // typed, and the whole message expected. Messages are compared in full, so the layer's name,
    // the page, the refused number and the restored number are all pinned.
    struct Case {
        int Tab;
        int Page;
        const char* Field;
        const char* Typed;
        const char* Message;
    } const cases[] = {
        {PtWall, PagePanel1, "EdThickness1", "0",
         "Thickness of the outer layer (Panel 1 page): 0 mm is not greater than 0 mm. It has "
         "been set back to 12.5 mm."},
        {PtWall, PagePanel1, "EdThickness1", "-3",
         "Thickness of the outer layer (Panel 1 page): -3 mm is not greater than 0 mm. It has "
         "been set back to 12.5 mm."},
        {PtFloor, PagePanel1, "EdThickness1", "0",
         "Thickness of the outer layer (Panel 1 page): 0 mm is not greater than 0 mm. It has "
         "been set back to 12.5 mm."},
        {PtGlazing, PageGlazing, "EdThickness7", "0",
         "Thickness of the first pane (Glazing page): 0 mm is not greater than 0 mm. It has been "
         "set back to 6 mm."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.Field) + " " + c.Typed + " on tab " + std::to_string(c.Tab));
        // A new window for each case keeps a refusal from leaving anything behind for the next
        // one.
        TWindowFixture f;
        f.C<QTabBar>("TsPartitionType")->setCurrentIndex(c.Tab);
        f.C<QTabWidget>("PcConstruction")->setCurrentIndex(c.Page);
        ASSERT_TRUE(f.W().State().Results.HasResult);
        // auto makes a copy here, not a reference, so the later comparison really sets the layers
        // before the entry against those after it.
        const auto layers = f.W().State().Project.LayerRecords;
        const QString before = f.C<QLineEdit>(c.Field)->text();
        const int rating = f.W().State().Results.Rating.RatingValue;
        // Drops whatever the set-up reported, so the count of one below belongs to the typed entry
        // alone.
        f.Messages.clear();

        Type(f, c.Field, QString::fromLatin1(c.Typed));
        ASSERT_EQ(f.Messages.size(), 1u) << AllMessages(f);
        EXPECT_EQ(f.Messages[0].Text.toStdString(), c.Message);
        EXPECT_NE(f.Messages[0].Kind, TMessageKind::Error) << "no failed calculation";
        // The refusal has to leave three things in step: the text in the field, the stored layers
        // and the rating. If the text alone went back, the next calculation could still use the
        // refused number.
        EXPECT_EQ(f.C<QLineEdit>(c.Field)->text(), before);
        EXPECT_EQ(f.W().State().Project.LayerRecords, layers);
        EXPECT_EQ(f.W().State().Results.Rating.RatingValue, rating);
        // The box does not come back on the next click: the field holds a valid value.
        f.Messages.clear();
        f.W().Calculate();
        EXPECT_TRUE(f.Messages.empty()) << AllMessages(f);
    }
}

TEST(RefusedEntries, AProjectWithAZeroThicknessOrSizeOpensWithAMessageThatNamesIt) {
    // Element, Value and Occurrence say what ProjectWith changes in the wall project; Named is the
    // word the message must contain for the user to find the wrong value.
    struct Case {
        const char* Element;
        const char* Value;
        int Occurrence;
        const char* Named;
    } const cases[] = {
        {"thickness", "0", 0, "thickness"},
        {"thickness", "-0.01", 0, "thickness"},
        {"Height", "0", 0, "Height"},
        {"Length", "0", 0, "Length"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.Element) + " " + c.Value);
        TWindowFixture f;
        const QString path = ProjectWith(f, c.Element, c.Value, c.Occurrence);
        // A copy of the whole project, taken before the file is opened. Comparing it afterwards
        // shows that a refused file is not taken in part, even where the values read before the
        // bad one were good.
        const auto project = f.W().State().Project;
        f.Messages.clear();
        EXPECT_FALSE(f.W().Project().OpenXMLRoutine(path));
        ASSERT_EQ(f.Messages.size(), 1u) << AllMessages(f);
        const std::string message = f.Messages[0].Text.toStdString();
        EXPECT_NE(message.find("changed.sxl"), std::string::npos) << message;
        EXPECT_NE(message.find(c.Named), std::string::npos) << message;
        EXPECT_NE(message.find("must be greater than 0"), std::string::npos) << message;
        EXPECT_EQ(message.find("Division by zero"), std::string::npos) << message;
        EXPECT_EQ(f.W().State().Project, project) << "nothing of the file is taken";

        // sorvo-calc predict stops with the same message and exit code 2.
        const TCalcRun run = RunCalc({QStringLiteral("predict"), path});
        EXPECT_EQ(run.ExitCode, 2);
        const std::string& error = run.Err;
        // Compares what follows the first ": " of the window's message, so the two programs may
        // begin their messages differently but must give the same reason. A message "a: b" would
        // be searched for as "b".
        EXPECT_NE(error.find(message.substr(message.find(": ") + 2)), std::string::npos)
            << error << " / " << message;
    }
}

// --- The empty cavity ----------------------------------------------------------------------

TEST(EmptyCavity, EveryRegionsAbsorberListStartsWithTheEmptyCavity) {
    // Each pass starts a window with one region setting on. RegionAll is written as false first
    // and the pass's own key as true second; the order matters in the RegionAll pass, where both
    // writes go to the same key and the second must win.
    for (const char* region :
         {keys::RegionAll, keys::RegionUSA, keys::RegionUK, keys::RegionKorea}) {
        SCOPED_TRACE(region);
        TWindowFixture f([region](QSettings& s) {
            s.setValue(QString::fromLatin1(keys::RegionAll), false);
            s.setValue(QString::fromLatin1(region), true);
        });
        ASSERT_TRUE(f.Started);
        // The table and both pickers are checked, because choosing row 0 in a picker means the
        // empty cavity only while their first entries agree.
        const TAbsorptionEntry& first = f.W().State().Lists.AbsorptionTable.at(0);
        EXPECT_EQ(first.Description.str(), "Empty cavity (no absorber)");
        EXPECT_LE(first.FlowResistivity, 150);
        for (const char* picker : {"CBAbsorber1", "CbAbsorber2"})
            EXPECT_EQ(f.C<QComboBox>(picker)->itemText(0).toStdString(),
                      "Empty cavity (no absorber)");
        EXPECT_TRUE(f.Messages.empty()) << AllMessages(f);
    }
}

TEST(EmptyCavity, AStudWallWithoutInsulationCalculatesAndHidesTheAbsorberThickness) {
    TWindowFixture f;
    f.C<QTabWidget>("PcConstruction")->setCurrentIndex(PageFrame1);
    QTest::mouseClick(f.C<QRadioButton>("RgFrameType_3"), Qt::LeftButton); // steel studs
    QComboBox* absorber = f.C<QComboBox>("CBAbsorber1");
    Choose(absorber, absorber->findText("50 mm Glass wool, 12 kg/m3"));
    // Shows that the field is visible with an absorber chosen; without this, finding it hidden
    // later would prove nothing about the empty cavity.
    ASSERT_TRUE(f.C<QLineEdit>("EdAbsorptionThickness0")->isVisible());
    // Kept as a number before the choice changes, since the state's rating is replaced by the next
    // calculation.
    const int insulated = f.W().State().Results.Rating.RatingValue;
    // Row 0 is the empty cavity, as the region test above checks. The choice must clear the
    // Installed flag, hide the thickness field and still give a result, with a lower rating than
    // the insulated wall.
    Choose(absorber, 0);
    EXPECT_FALSE(f.W().State().Project.CavityRecords[0].Absorber.Installed);
    EXPECT_FALSE(f.C<QLineEdit>("EdAbsorptionThickness0")->isVisible());
    EXPECT_TRUE(f.W().State().Results.HasResult);
    EXPECT_LT(f.W().State().Results.Rating.RatingValue, insulated);
    EXPECT_TRUE(f.Messages.empty()) << AllMessages(f);
}

TEST(EmptyCavity, TheShippedListReadsWithoutComplaintInTheEditorsStore) {
    TMaterialLists lists;
    // Reads the shipped file itself through the list loader, with no window involved, so an error
    // in the file shows here as a loader message.
    const TListLoadResult loaded = LoadListFile(
        lists, ListKind::Absorption,
        QStringLiteral(SORVO_TEST_DATA_DIR "/../../resources/library/Sorvo Absorption.xml"));
    ASSERT_TRUE(loaded.Loaded);
    EXPECT_TRUE(loaded.Messages.isEmpty()) << loaded.Messages.join('\n').toStdString();
    EXPECT_EQ(lists.Absorption[0].Description.str(), "Empty cavity (no absorber)");
    EXPECT_TRUE(lists.Absorption[0].AllRegions);
}

// --- No sound output -----------------------------------------------------------------------

TEST(Listening, WithoutASoundOutputTheButtonSaysSoAndStaysOff) {
    TWindowFixture f;
    // Both devices are replaced before the first click, and the panel takes ownership of them. The
    // test then gives the same outcome on a machine with a sound output as on one without.
    f.W().ListeningPanel().SetAudioDevices(std::make_unique<TMissingAudioOutput>(),
                                           std::make_unique<TMissingAudioInput>());
    auto* source = f.C<QPushButton>("BbListenToSource");
    auto* receiver = f.C<QPushButton>("BbListenToReceive");
    for (QPushButton* button : {source, receiver}) {
        // Cleared for each button, so that both must report the missing output themselves.
        f.Messages.clear();
        QTest::mouseClick(button, Qt::LeftButton);
        ASSERT_EQ(f.Messages.size(), 1u);
        EXPECT_EQ(f.Messages[0].Text.toStdString(),
                  "No audio output is available on this computer, so the sound cannot be played.");
        // The click itself may press the button down, so the refusal has to leave it unchecked as
        // well as keep the sound from starting.
        EXPECT_FALSE(button->isChecked());
        EXPECT_FALSE(f.W().ListeningPanel().Listening().IsPlaying());
    }
}

TEST(Listening, TheWindowsOwnDevicesRefuseToPlayWhereThereIsNoOutput) {
    TWindowFixture f;
    // Uses the window's real devices, so it can only run where Qt finds no default output;
    // elsewhere it is skipped and the test above covers the refusal.
    if (!QMediaDevices::defaultAudioOutput().isNull())
        GTEST_SKIP() << "this machine has a sound output";
    f.Messages.clear();
    QTest::mouseClick(f.C<QPushButton>("BbListenToSource"), Qt::LeftButton);
    EXPECT_EQ(f.Messages.size(), 1u);
    EXPECT_FALSE(f.C<QPushButton>("BbListenToSource")->isChecked());
}

// --- Message boxes -------------------------------------------------------------------------

TEST(MessageBoxes, CarryTheProgramsNameAndNotTheWindowsCaption) {
    TWindowFixture f;
    f.W().resize(1024, 700);
    for (TMessageKind kind : {TMessageKind::Warning, TMessageKind::Information, TMessageKind::Error,
                              TMessageKind::Plain}) {
        QString title;
        // The timer must be set before the box is opened, because a modal box holds the call below
        // in its own event loop. The timer fires inside that loop, reads the caption and accepts
        // the box, which lets the call return. If the active window is no message box, title stays
        // empty and the check fails.
        QTimer::singleShot(0, [&] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                title = box->windowTitle();
                box->accept();
            }
        });
        f.DefaultShowMessage({kind, QStringLiteral("Airgap must be greater than zero.")});
        EXPECT_EQ(title.toStdString(), "Sorvo");
    }
}

// --- Results that belong to what is shown ----------------------------------------------------

TEST(ShownResults, AfterOpenEveryNotebooksTabAndPageAgree) {
    TWindowFixture f;
    auto* results = f.C<QTabWidget>("PcResults");
    auto* construction = f.C<QTabWidget>("PcConstruction");
    // The Header page visited before, as a user would.
    QTest::mouseClick(
        results->tabBar(), Qt::LeftButton, {},
        results->tabBar()->tabRect(results->indexOf(f.C<QWidget>("TabSheet7"))).center());
    ASSERT_EQ(results->currentWidget(), f.C<QWidget>("TabSheet7"));
    ASSERT_TRUE(
        f.W().Project().OpenXMLRoutine(QStringLiteral(SORVO_TEST_DATA_DIR "/projects/wall.sxl")));
    for (QTabWidget* tabs : {results, construction}) {
        SCOPED_TRACE(tabs->objectName().toStdString());
        // A QTabWidget holds its pages in an inner QStackedWidget with a current index of its own,
        // apart from the tab bar's. Comparing the two catches a marked tab that stands over
        // another tab's page.
        const auto* stack = tabs->findChild<QStackedWidget*>();
        ASSERT_NE(stack, nullptr);
        EXPECT_EQ(tabs->tabBar()->currentIndex(), stack->currentIndex());
        EXPECT_EQ(tabs->currentWidget(), stack->currentWidget());
    }
    EXPECT_EQ(results->currentIndex(), 1) << "the project's results page";
    // A click on another tab shows its page.
    QTest::mouseClick(results->tabBar(), Qt::LeftButton, {},
                      results->tabBar()->tabRect(0).center());
    EXPECT_EQ(results->findChild<QStackedWidget*>()->currentIndex(), 0);
}

TEST(ShownResults, TheTappingMachinesTextShowsUnderFloorsOnly) {
    TWindowFixture f;
    auto* text = f.C<QLabel>("UCOCLabel");
    f.C<QTabBar>("TsPartitionType")->setCurrentIndex(PtFloor);
    ASSERT_EQ(f.W().State().Results.ConstructionKind, KindSingleFloor);
    // Kept to compare with after each return to the floor: the text must come back the same, not
    // merely come back.
    const QString floorText = text->text();
    ASSERT_FALSE(floorText.isEmpty());
    for (int tab : {PtWall, PtCeiling, PtRoof, PtGlazing}) {
        SCOPED_TRACE(tab);
        f.C<QTabBar>("TsPartitionType")->setCurrentIndex(tab);
        EXPECT_TRUE(text->text().isEmpty()) << text->text().toStdString();
        // Going back to the floor each time means that every other tab is entered while the text
        // is showing, so each one has to clear it.
        f.C<QTabBar>("TsPartitionType")->setCurrentIndex(PtFloor);
        EXPECT_EQ(text->text(), floorText);
    }
}

TEST(ShownResults, TheLeakSwitchesAreOffForFloorsAndRoofs) {
    TWindowFixture f;
    const struct {
        int Tab;
        bool Enabled;
    } cases[] = {
        {PtFloor, false}, {PtRoof, false}, {PtWall, true}, {PtCeiling, true}, {PtGlazing, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Tab);
        f.C<QTabBar>("TsPartitionType")->setCurrentIndex(c.Tab);
        for (const char* name : {"SbSetLeakage1", "SBSetLeakage5"})
            EXPECT_EQ(f.C<QWidget>(name)->isEnabled(), c.Enabled) << name;
    }
    // A disabled switch cannot turn a leak on unseen.
    f.C<QTabBar>("TsPartitionType")->setCurrentIndex(PtFloor);
    // Qt drops mouse clicks on a disabled widget; the check is on the project's flag, since a leak
    // set there would count in the calculation whatever the switch looks like.
    QTest::mouseClick(f.C<QWidget>("SbSetLeakage1"), Qt::LeftButton);
    EXPECT_FALSE(f.W().State().Project.PartitionHasLeaks);
}

TEST(ShownResults, EmptyReferenceCellsAreNoValueNeitherDrawnNorRated) {
    TWindowFixture f;
    auto* table = f.C<QTableWidget>("SgThirdOctTable");
    // Columns 4 and 5 hold the two reference spectra, one band in each row from 1; row 0 is left
    // out.
    for (int row = 1; row <= kShownBandCount; ++row)
        for (int col : {4, 5}) EXPECT_TRUE(table->item(row, col)->text().isEmpty()) << row;
    // Ticked with nothing typed: no rating, nothing in the legend.
    f.C<QCheckBox>("CBRefSpect")->click();
    f.W().Calculate();
    ASSERT_TRUE(f.W().State().Project.ShowReferenceSpectrum);
    // Index 3 is the chart's entry for the first reference spectrum, and row 22 of column 4 shows
    // its rating. Both stay empty although the box is ticked.
    EXPECT_FALSE(f.W().State().Results.Chart.InLegend[3]);
    EXPECT_TRUE(table->item(22, 4)->text().isEmpty());
    // Every band typed: drawn and rated.
    for (int row = 1; row <= kShownBandCount; ++row) table->item(row, 4)->setText("40");
    f.W().Calculate();
    EXPECT_TRUE(f.W().State().Results.Chart.InLegend[3]);
    // A flat 40 dB gives Rw 40: the reference curve set at 40 lies above the spectrum by 26 dB in
    // sum, within the 32 dB allowed, while at 41 the sum would be 35 dB.
    EXPECT_EQ(f.W().State().Results.Chart.SeriesTitles[3].toStdString(), "ref1 Rw 40");
    EXPECT_EQ(table->item(22, 4)->text().toStdString(), "40");
    // One band left empty: drawn where it has values, not rated.
    table->item(5, 4)->setText("");
    f.W().Calculate();
    EXPECT_TRUE(f.W().State().Results.Chart.InLegend[3]);
    EXPECT_EQ(f.W().State().Results.Chart.SeriesTitles[3].toStdString(), "ref1");
    EXPECT_TRUE(table->item(22, 4)->text().isEmpty());
    EXPECT_TRUE(f.Messages.empty()) << AllMessages(f);
}

namespace {

// Every result number the window shows, as text.
std::vector<std::string> ShownResultNumbers(TWindowFixture& f) {
    // Gathers the numbers from the labels, the octave table and both third-octave tables, leaving
    // out the headline in TxtSTC, which the tests check apart. A cell without an item counts as an
    // empty text, so a cleared cell and a missing one look the same.
    std::vector<std::string> shown;
    for (const char* label : {"LbCp", "LbCtr", "LbDntw"})
        shown.push_back(f.C<QLabel>(label)->text().toStdString());
    auto* oct = f.C<QTableWidget>("OctTable");
    for (int col = 0; col < oct->columnCount(); ++col)
        shown.push_back(oct->item(1, col) ? oct->item(1, col)->text().toStdString() : "");
    for (const char* name : {"SgThirdOctTable", "ThirdOctaveTable2"}) {
        auto* table = f.C<QTableWidget>(name);
        for (int row = 1; row <= kShownBandCount; ++row)
            shown.push_back(table->item(row, 1) ? table->item(row, 1)->text().toStdString() : "");
    }
    return shown;
}

bool AllEmpty(const std::vector<std::string>& texts) {
    // all_of is also true for an empty list, but ShownResultNumbers adds its three labels in any
    // case, so a true answer means that texts were looked at.
    return std::all_of(texts.begin(), texts.end(), [](const std::string& t) { return t.empty(); });
}

} // namespace

TEST(ShownResults, EditingANumberHidesEveryResultNumberAndEnterBringsThemAllBack) {
    TWindowFixture f;
    ASSERT_TRUE(f.Started);
    const auto before = ShownResultNumbers(f);
    ASSERT_FALSE(AllEmpty(before));
    auto* edit = f.C<QLineEdit>("EdThickness1");
    edit->setFocus();
    edit->selectAll();
    // No Return yet: the entry is pending, and the old numbers no longer belong to what the field
    // shows. The rating's name "Rw " stays, without its number.
    QTest::keyClicks(edit, "15");
    EXPECT_TRUE(AllEmpty(ShownResultNumbers(f)));
    EXPECT_EQ(f.C<QLabel>("TxtSTC")->text().toStdString(), "Rw ");
    EXPECT_FALSE(f.C<QWidget>("Chart1")->isVisible());
    QTest::keyClick(edit, Qt::Key_Return);
    const auto after = ShownResultNumbers(f);
    // Stricter than the check before the edit, which asks for one number at least: here a single
    // text left empty fails.
    EXPECT_FALSE(std::any_of(after.begin(), after.end(), [](const std::string& t) {
        return t.empty();
    })) << "all back together";
    EXPECT_TRUE(f.C<QWidget>("Chart1")->isVisible());
}

TEST(ShownResults, ARejectedEntryOnAHiddenPageNamesItsFieldAndHidesTheOldResult) {
    TWindowFixture f;
    f.C<QTabWidget>("PcConstruction")->setCurrentIndex(PageFrame1);
    ASSERT_EQ(f.W().State().Results.ConstructionKind, KindDoubleWall);
    // setText changes the field without confirming it, so nothing is reported until the change of
    // tab below starts a calculation that reads it.
    f.C<QLineEdit>("EdStudToStud")->setText("600 mm"); // left behind, not confirmed
    f.Messages.clear();
    f.C<QTabBar>("TsPartitionType")->setCurrentIndex(PtFloor);
    ASSERT_EQ(f.Messages.size(), 1u) << AllMessages(f);
    EXPECT_EQ(f.Messages[0].Text.toStdString(),
              "Stud or joist spacing (first Frame page): '600 mm' is not a valid floating point "
              "value");
    // The wall's result is not shown under the Floor tab.
    EXPECT_TRUE(AllEmpty(ShownResultNumbers(f)));
    EXPECT_FALSE(f.C<QWidget>("Chart1")->isVisible());
    // The name is still the wall's "Rw ", as the floor's calculation did not come through; once
    // the field is mended, the rating is named "Ln,w".
    EXPECT_EQ(f.C<QLabel>("TxtSTC")->text().toStdString(), "Rw ");
    // Mended, the floor calculates and shows its own result.
    f.C<QLineEdit>("EdStudToStud")->setText("600");
    f.Messages.clear();
    EXPECT_TRUE(f.W().Calculate());
    EXPECT_TRUE(f.Messages.empty()) << AllMessages(f);
    EXPECT_FALSE(AllEmpty(ShownResultNumbers(f)));
    EXPECT_EQ(f.W().State().Results.Rating.RatingName.toStdString(), "Ln,w");
}

// --- First start ---------------------------------------------------------------------------

TEST(FirstStart, TheRegionDialogsOkWaitsForARegion) {
    TestApp();
    TRegionState regions;
    regions.FirstRun = true;
    TUiTexts texts;
    TFMRegionSettings dialog(regions, texts);
    dialog.show();
    auto* ok = dialog.findChild<QPushButton*>("BTOk");
    auto* list = dialog.findChild<QListWidget*>("CLBRegions");
    auto* all = dialog.findChild<QRadioButton*>("RBViewAll");
    ASSERT_TRUE(ok && list && all);
    EXPECT_FALSE(ok->isEnabled()) << "nothing ticked";
    // Ticking and then unticking the same region shows that the OK button follows the present
    // ticks, not the fact that something was once ticked.
    list->item(3)->setCheckState(Qt::Checked);
    EXPECT_TRUE(ok->isEnabled());
    list->item(3)->setCheckState(Qt::Unchecked);
    EXPECT_FALSE(ok->isEnabled());
    // Viewing all regions is a choice of its own and enables the button with no region ticked.
    all->setChecked(true);
    EXPECT_TRUE(ok->isEnabled());
    dialog.reject();
}

TEST(FirstStart, AWindowWithoutMaterialsShowsNoResultRatherThanNonsense) {
    TWindowFixture f;
    TAppState& s = f.W().State();
    // The layers hold whole records of their own, so emptying the materials list alone would leave
    // the old wall to calculate; both have to go.
    for (auto& layer : s.Project.LayerRecords) layer = TLayerRecord{};
    s.Lists.MaterialsTable.clear();
    f.Messages.clear();
    f.W().Calculate();
    for (const TUserMessage& m : f.Messages) ADD_FAILURE() << m.Text.toStdString();
    EXPECT_FALSE(s.Results.HasResult);
    // Even the rating's name is gone here, unlike after a refused entry, where "Rw " stays.
    EXPECT_TRUE(f.C<QLabel>("TxtSTC")->text().isEmpty());
    EXPECT_TRUE(AllEmpty(ShownResultNumbers(f)));
    EXPECT_TRUE(f.Messages.empty()) << AllMessages(f);
}

// --- Screenshots ---------------------------------------------------------------------------

TEST(Screenshots, TheWindowAt1024By768AndAFloorWithACovering) {
    TWindowFixture f;
    f.W().resize(1024, 768);
    QTest::qWait(20);
    f.Screenshot("mainwindow-1024x768.png");
    // A concrete floor: coverings apply to heavy floors.
    QComboBox* material = f.C<QComboBox>("MaterialList1");
    // The material is chosen by its exact text while the wall is still shown, and the floor then
    // takes it over; the covering can be picked after that.
    Choose(material, material->findText("Concrete 150 mm"));
    f.C<QTabBar>("TsPartitionType")->setCurrentIndex(PtFloor);
    QComboBox* covering = f.C<QComboBox>("flooringlist");
    Choose(covering, covering->findText("6 mm Cork tiles"));
    // Stops the test if the covering did not reach the project, so that no picture of a bare floor
    // is kept under the covering's name.
    ASSERT_EQ(f.W().State().Project.FloorCovering.Description.str(), "6 mm Cork tiles");
    QTest::qWait(20);
    f.Screenshot("mainwindow-floor-covering.png");
}

TEST(Screenshots, TheFirstStartAndARejectedEntry) {
    {
        // The window is built by hand instead of through the fixture, so that the real region
        // dialog opens. env is declared before w and therefore outlives it, and the inner block
        // destroys both before the fixture below is made.
        TestApp();
        TTempEnvironment env;
        TForm1 w;
        w.ShowMessage = [](const TUserMessage&) {};
        TWindowOpeners openers;
        openers.ChooseRegions = [&w](QWidget* parent) { return ChooseRegions(w, parent); };
        w.SetOpeners(openers);
        w.resize(1024, 768);
        bool grabbed = false;
        QTimer watch;
        // Asks every 10 ms for the active modal window, since the dialog opens during the start
        // and holds it up in its own event loop. Once the dialog is visible its picture is saved,
        // and the click on Cancel ends that loop so the start can go on.
        QObject::connect(&watch, &QTimer::timeout, [&] {
            auto* d = qobject_cast<TFMRegionSettings*>(QApplication::activeModalWidget());
            if (d == nullptr || !d->isVisible()) return;
            EXPECT_TRUE(SaveArtefact(*d, QStringLiteral("first-start-regions.png")));
            grabbed = true;
            d->findChild<QPushButton*>("BTCancel")->click();
        });
        watch.start(10);
        w.show();
        // A result is expected although the dialog was cancelled; the wait keeps events running
        // for at most 10 seconds.
        EXPECT_TRUE(QTest::qWaitFor([&] { return w.State().Results.HasResult; }, 10000));
        EXPECT_TRUE(grabbed);
        QTest::qWait(50); // the chart lays itself out
        EXPECT_TRUE(SaveArtefact(w, QStringLiteral("first-start.png")));
    }
    TWindowFixture f;
    f.W().resize(1024, 768);
    f.C<QTabWidget>("PcConstruction")->setCurrentIndex(PageFrame1);
    f.C<QLineEdit>("EdStudToStud")->setText("600 mm");
    f.C<QTabBar>("TsPartitionType")->setCurrentIndex(PtFloor);
    QTest::qWait(20);
    f.Screenshot("mainwindow-rejected-entry.png");
    // Leaving the bad spacing behind and changing the tab must give one message, not one for each
    // recalculation.
    EXPECT_EQ(f.Messages.size(), 1u);
}
