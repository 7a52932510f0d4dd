// The main window under the offscreen platform: the first calculation on showing, and every
// choice and every number confirmed with Enter calculating again.
#include "calculate.h"
#include "mainwindowenv.h"
#include "uitexts_calculation.h"
#include "uitexts_mainwindow.h"

#include <QAction>
#include <QButtonGroup>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>

using namespace sorvo;
using namespace sorvo::testing;

namespace {

// Works the real window through its named widgets and compares what it shows with the results it
// holds. Changing a tab, a spin box or a confirmed number calculates before the call returns, so
// tests read the outcome on the next line; the page change after emptying panel 2 is the case that
// has to be waited for. A fresh fixture shows the default wall rated 27, the baseline for later
// comparisons. Rating reads the label and RatingValue the stored result, and the two can differ
// while the label is hidden.
std::string Rating(TWindowFixture& f) {
    return f.C<QLabel>("TxtSTC")->text().toStdString();
}
// Reads the number behind the label, which stays available while the label shows no rating.
int RatingValue(TWindowFixture& f) {
    return f.W().State().Results.Rating.RatingValue;
}

} // namespace

TEST(MainWindow, ShowsTheDefaultWallWithItsRating) {
    TWindowFixture f;
    // Nothing below makes sense without a started window, so the test ends here on failure.
    ASSERT_TRUE(f.Started);
    f.Window->resize(1307, 840);
    // Gives the event loop time to lay out and paint the new size before the picture is taken.
    QTest::qWait(20);
    f.Screenshot("mainwindow-default-wall.png");
    EXPECT_EQ(Rating(f), " Rw 27");
    EXPECT_EQ(f.C<QLabel>("LbCp")->text().toStdString(), "C -1");
    EXPECT_EQ(f.C<QLabel>("LbDntw")->text().toStdString(), "DnTw 29");
    // The two tables run in different directions. The octave table has its bands across row 0 and
    // the values in row 1; the third-octave table has its bands down column 0 and the values in
    // column 1, with the rating in row 22.
    EXPECT_EQ(f.C<QTableWidget>("OctTable")->item(0, 0)->text().toStdString(), "63");
    EXPECT_EQ(f.C<QTableWidget>("SgThirdOctTable")->item(1, 0)->text().toStdString(), "50");
    EXPECT_EQ(f.C<QTableWidget>("SgThirdOctTable")->item(22, 0)->text().toStdString(), "Rw");
    EXPECT_EQ(f.C<QTableWidget>("SgThirdOctTable")->item(22, 1)->text().toStdString(), "27");
    EXPECT_EQ(f.C<QLabel>("StatusPanel4")->text().toStdString(), "Regions: All regions");
    EXPECT_TRUE(f.C<QLabel>("StatusPanel2")->text().startsWith("Mass 8.5"));
    EXPECT_EQ(f.W().windowTitle().toStdString(), "Sound Insulation Prediction");
    EXPECT_TRUE(f.Messages.empty());
}

TEST(MainWindow, ChoosingThePageAndAFrameRecalculates) {
    TWindowFixture f;
    f.C<QTabWidget>("PcConstruction")->setCurrentIndex(PageFrame1);
    EXPECT_EQ(f.W().State().Results.ConstructionKind, KindDoubleWall);
    const int timber = RatingValue(f);
    // A bound rather than a fixed number: the framed wall has to beat the single panel's 27, and
    // the label must then agree with the stored value.
    EXPECT_GT(timber, 27);
    EXPECT_EQ(Rating(f), " Rw " + std::to_string(timber));
    // Steel studs rather than timber studs.
    QTest::mouseClick(f.C<QRadioButton>("RgFrameType_3"), Qt::LeftButton);
    // Button 3 is stored as connection 4, one higher than the number in its name.
    EXPECT_EQ(f.W().State().Project.CavityRecords[0].Connection, 4);
    EXPECT_NE(RatingValue(f), timber);
    EXPECT_EQ(Rating(f), " Rw " + std::to_string(RatingValue(f)));
    f.Window->resize(1307, 840);
    QTest::qWait(20);
    f.Screenshot("mainwindow-steel-stud-wall.png");
}

TEST(MainWindow, ThePartitionTabSwitchesToTheCeilingFrames) {
    TWindowFixture f;
    f.C<QTabWidget>("PcConstruction")->setCurrentIndex(PageFrame1);
    f.C<QTabBar>("TsPartitionType")->setCurrentIndex(PtCeiling);
    EXPECT_EQ(f.W().State().Calc.PartitionType, PtCeiling);
    EXPECT_EQ(f.W().State().Results.ConstructionKind, KindDoubleCeiling);
    // isVisible is true only when the parents are shown as well, so this also relies on the frame
    // page being the current one.
    EXPECT_TRUE(f.C<QWidget>("RgCeilingFrame")->isVisible());
    EXPECT_FALSE(f.C<QWidget>("RgFrameType")->isVisible());
    f.C<QTabBar>("TsPartitionType")->setCurrentIndex(PtFloor);
    EXPECT_EQ(f.W().State().Results.ConstructionKind, KindDoubleFloor);
    // rfind with position 0 can match only at the start, so this is a prefix test. The leading
    // blank belongs to the label's text.
    EXPECT_TRUE(Rating(f).rfind(" Ln,w ", 0) == 0) << Rating(f);
    EXPECT_TRUE(f.C<QWidget>("PnFloorCovering")->isVisible());
    EXPECT_TRUE(f.C<QWidget>("GbJoistProperties")->isVisible());
    f.Window->resize(1307, 840);
    QTest::qWait(20);
    f.Screenshot("mainwindow-double-floor.png");
    f.C<QTabBar>("TsPartitionType")->setCurrentIndex(PtGlazing);
    // Glazing has a page of its own, so this tab also moves the page control; the earlier
    // partition types stayed on the frame page.
    EXPECT_EQ(f.C<QTabWidget>("PcConstruction")->currentIndex(), PageGlazing);
    EXPECT_EQ(f.W().State().Results.ConstructionKind, KindGlazing);
    f.C<QTabBar>("TsPartitionType")->setCurrentIndex(PtWall);
    EXPECT_EQ(f.C<QTabWidget>("PcConstruction")->currentIndex(), PageFrame1)
        << "the Wall tab returns to the page before the glazing";
    f.C<QTabBar>("TsPartitionType")->setCurrentIndex(PtRoof);
    EXPECT_TRUE(f.C<QWidget>("PnRain")->isVisible());
    QTest::qWait(20);
    f.Screenshot("mainwindow-double-roof.png");
    EXPECT_TRUE(Rating(f).rfind("LpA ", 0) == 0) << Rating(f);
}

TEST(MainWindow, ASheetCountRecalculates) {
    TWindowFixture f;
    f.C<QSpinBox>("Panel1Outerlayer")->setValue(2);
    EXPECT_EQ(f.W().State().Project.LayerRecords[0].NumberOfLinings, 2);
    EXPECT_GT(RatingValue(f), 27);
    // Two sheets weigh 2 x 8.5 = 17.0.
    EXPECT_TRUE(f.C<QLabel>("StatusPanel2")->text().startsWith("Mass 17.0"));
}

TEST(MainWindow, ANumberIsTakenWhenConfirmedWithEnter) {
    TWindowFixture f;
    auto* edit = f.C<QLineEdit>("EdThickness1");
    edit->setFocus();
    // With the old text selected, the typed digits replace it instead of being added to it.
    edit->selectAll();
    QTest::keyClicks(edit, "25");
    // While the number is being edited the results are hidden.
    EXPECT_EQ(Rating(f), "Rw ");
    EXPECT_TRUE(f.C<QTableWidget>("OctTable")->item(1, 0)->text().isEmpty());
    // The field is in millimetres and the record in metres: the old 12.5 mm is still stored as
    // 0.0125 until Enter makes it 0.025.
    EXPECT_DOUBLE_EQ(f.W().State().Project.LayerRecords[0].thickness, 0.0125);
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_DOUBLE_EQ(f.W().State().Project.LayerRecords[0].thickness, 0.025);
    EXPECT_GT(RatingValue(f), 27);
    EXPECT_EQ(Rating(f), " Rw " + std::to_string(RatingValue(f)));
    EXPECT_EQ(f.C<QTableWidget>("OctTable")->item(0, 0)->text().toStdString(), "63");
    EXPECT_FALSE(f.C<QTableWidget>("OctTable")->item(1, 0)->text().isEmpty());
}

TEST(MainWindow, ATextThatIsNotANumberIsReportedAndChangesNothing) {
    TWindowFixture f;
    auto* edit = f.C<QLineEdit>("EdThickness1");
    edit->selectAll();
    QTest::keyClicks(edit, "abc");
    QTest::keyClick(edit, Qt::Key_Return);
    ASSERT_EQ(f.Messages.size(), 1u);
    EXPECT_EQ(f.Messages[0].Kind, TMessageKind::Error);
    // The message names the field and its page, since the faulty field may be on a page the user
    // is not looking at.
    EXPECT_EQ(f.Messages[0].Text.toStdString(),
              "Thickness of the outer layer (Panel 1 page): 'abc' is not a valid floating point "
              "value");
    // The stored result keeps its 27 because no new calculation replaced it.
    EXPECT_EQ(RatingValue(f), 27);
    EXPECT_DOUBLE_EQ(f.W().State().Project.LayerRecords[0].thickness, 0.0125);
}

TEST(MainWindow, ACorrectedFieldShowsItsNewValue) {
    TWindowFixture f;
    f.C<QTabWidget>("PcConstruction")->setCurrentIndex(PageFrame1);
    auto* stud = f.C<QLineEdit>("EdStudToStud");
    stud->selectAll();
    // Zero is a valid number but not a valid spacing, so it takes another path than "abc": the
    // value is replaced by 450 and the user is told.
    QTest::keyClicks(stud, "0");
    QTest::keyClick(stud, Qt::Key_Return);
    ASSERT_EQ(f.Messages.size(), 1u);
    EXPECT_EQ(f.Messages[0].Text.toStdString(),
              "Stud or joist spacing (first Frame page): 0 mm is not greater than 0 mm. It has "
              "been set to 450 mm.");
    EXPECT_EQ(stud->text().toStdString(), "450");
}

TEST(MainWindow, ComparisonsAreFrozenUnderTheirName) {
    TWindowFixture f;
    // A reference, so it follows the window's results through each command below; the two spectra
    // are copied to have something to compare with.
    const TCalcResults& results = f.W().State().Results;
    // Cancel in the name dialog adds nothing, from the menu or the tool bar.
    f.ComparisonName.reset();
    const spectrum none1 = results.ComparisonSpectrum1;
    const spectrum none2 = results.ComparisonSpectrum2;
    // Each comparison has a menu command and a tool bar button, and all four must respect the
    // cancel. Legend entries 2 and 6 belong to the two comparisons.
    for (const char* command : {"SetComparison1", "SbSetRef1", "SetComparison21", "SbSetRef2"}) {
        f.C<QAction>(command)->trigger();
        EXPECT_FALSE(results.Chart.InLegend[2]) << command;
        EXPECT_FALSE(results.Chart.InLegend[6]) << command;
        EXPECT_EQ(results.ComparisonSpectrum1, none1) << command;
        EXPECT_EQ(results.ComparisonSpectrum2, none2) << command;
    }
    EXPECT_EQ(results.Chart.SeriesTitles[2].toStdString(), "Comparison");

    f.ComparisonName = "first";
    f.C<QAction>("SetComparison1")->trigger();
    f.ComparisonName = QString(); // OK on an empty name: the default one
    f.C<QAction>("SetComparison21")->trigger();
    // The caption is the given name plus the rating at the moment of freezing: "first" and "Rw
    // 27".
    EXPECT_EQ(results.Chart.SeriesTitles[2].toStdString(), "first Rw 27");
    EXPECT_EQ(results.Chart.SeriesTitles[6].toStdString(), "comparison 2 Rw 27");
    // A unit switch (which applies the language's texts again) keeps both captions.
    TAppSettings inches = f.W().Session().Settings;
    inches.UnitsOfMeasurement = 1;
    // Applying settings writes the default series names again, so a frozen caption survives only
    // if the window leaves it out.
    f.W().ApplySettings(inches);
    EXPECT_EQ(results.Chart.SeriesTitles[2].toStdString(), "first Rw 27");
    EXPECT_EQ(results.Chart.SeriesTitles[6].toStdString(), "comparison 2 Rw 27");
    EXPECT_TRUE(results.Chart.InLegend[2]);
    // One clear command takes both comparisons off the legend.
    f.C<QAction>("ClearComparison1")->trigger();
    EXPECT_FALSE(results.Chart.InLegend[2]);
    EXPECT_FALSE(results.Chart.InLegend[6]);
    // Cleared, the series take their own names again at the next language texts.
    f.W().ApplySettings(f.W().Session().Settings);
    EXPECT_EQ(results.Chart.SeriesTitles[2].toStdString(), "Comparison");
}

TEST(MainWindow, CommandsOfLaterWindowsStayDisabled) {
    TWindowFixture f;
    for (const char* name :
         {"MiEditor", "Settings1", "CompositeTLCalculator1", "OutdoorToIndoorCalculator1",
          "SbPrint", "SBMakePDF", "SbSONexport", "Saveandpdf1"})
        EXPECT_FALSE(f.C<QAction>(name)->isEnabled()) << name;
    // The counterpart to the list above: these commands must stay usable, so disabling too much
    // fails as well.
    for (const char* name : {"Calculate1", "SbCalculate", "SetComparison1", "HelpAboutSORVO1",
                             "Open1", "Save2", "SaveAs1", "New1", "Reset1", "ClearButton",
                             "SbXMLOpen", "SbXMLWrite", "STC_Rw_ToggleButton"})
        EXPECT_TRUE(f.C<QAction>(name)->isEnabled()) << name;
    EXPECT_FALSE(f.C<QWidget>("BbMaterialProps")->isEnabled());
}

TEST(MainWindow, TheWindowTextsAreTheEnglishOnes) {
    TWindowFixture f;
    auto* tabs = f.C<QTabBar>("TsPartitionType");
    // The blanks around the name are part of the tab's text and have to match exactly.
    EXPECT_EQ(tabs->tabText(0).toStdString(), "     Wall     ");
    EXPECT_EQ(tabs->tabText(1).toStdString(), "     Ceiling      ");
    auto* glazing = f.C<QTabBar>("TsGlazing");
    EXPECT_EQ(glazing->tabText(0).toStdString(), "Single");
    EXPECT_EQ(glazing->tabText(1).toStdString(), "double");
    EXPECT_EQ(f.C<QLabel>("ThicknessLabel")->text().toStdString(), "Thickness ");
    // Compared with the loaded text table rather than a literal, which shows that the caption
    // comes from there.
    EXPECT_EQ(f.C<QAbstractButton>("RgCeilingFrame_0")->text(),
              f.W().State().Texts.Calculation->TxtSolidJoistTimberOrTwinaplate);
    EXPECT_EQ(f.C<QAbstractButton>("RgFrameType_15")->text().toStdString(), "CH Stud");
    EXPECT_EQ(f.C<QAbstractButton>("CheckBoxLinktoAirGap")->text(),
              f.W().State().Texts.MainWindow->TxtLinkJoistDepthToAirgap);
    auto* pages = f.C<QTabWidget>("PcConstruction");
    EXPECT_EQ(pages->tabText(PageFrame1).toStdString(), "Frame 1");
    EXPECT_EQ(pages->tabText(PageFacing).toStdString(), "Porous Material");
}

TEST(MainWindow, EmptyingPanel2HidesThePanel3PageAndCalculatesThePageShown) {
    TWindowFixture f;
    auto* pages = f.C<QTabWidget>("PcConstruction");
    // Gives the construction a third leaf, so that its page can be chosen and the wall counts as
    // triple.
    f.C<QSpinBox>("Panel3InnerLayer")->setValue(1);
    pages->setCurrentIndex(PagePanel3);
    ASSERT_EQ(f.W().State().Results.ConstructionKind, KindTripleWall);
    // Three leaves without a middle one cannot be calculated; the window leaves the page.
    f.C<QSpinBox>("Panel2InnerLayer")->setValue(0);
    ASSERT_EQ(f.Messages.size(), 1u);
    EXPECT_EQ(f.Messages[0].Kind, TMessageKind::Error);
    EXPECT_FALSE(pages->isTabVisible(PagePanel3));
    EXPECT_FALSE(pages->isTabVisible(PageFrame2));
    EXPECT_EQ(pages->currentIndex(), PagePanel2);
    // The calculation for the new page comes only after control returns to the event loop, so the
    // test lets events run until the single panel appears.
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return f.W().State().Results.ConstructionKind == KindSinglePanel; }));
    EXPECT_EQ(f.C<QLabel>("TxtSTC")->text().toStdString(), " Rw 27");
    // The second calculation adds no message of its own.
    EXPECT_EQ(f.Messages.size(), 1u);
}

TEST(MainWindow, AMessageComesUpOverTheWindowAsTheCalculationLeftIt) {
    // Before, the message came up first: a stopped calculation's box stood over the previous
    // rating, and a corrected field still showed what was typed.
    TWindowFixture f;
    QStringList shownWithMessage;
    // Takes the place of the fixture's handler and records the rating label and the stud field at
    // the instant the message arrives. Each message adds two strings, so a size of 2 means exactly
    // one message.
    f.W().ShowMessage = [&](const TUserMessage&) {
        shownWithMessage << f.C<QLabel>("TxtSTC")->text() << f.C<QLineEdit>("EdStudToStud")->text();
    };
    auto* edit = f.C<QLineEdit>("EdThickness1");
    edit->selectAll();
    QTest::keyClicks(edit, "abc");
    QTest::keyClick(edit, Qt::Key_Return);
    ASSERT_EQ(shownWithMessage.size(), 2);
    EXPECT_FALSE(shownWithMessage[0].contains(QStringLiteral("27")))
        << shownWithMessage[0].toStdString() << ": the previous rating is hidden first";

    shownWithMessage.clear();
    edit->selectAll();
    // Puts a valid thickness back first; otherwise "abc" would still be in the field and could
    // raise its own message during the stud test.
    QTest::keyClicks(edit, "12.5");
    QTest::keyClick(edit, Qt::Key_Return);
    f.C<QTabWidget>("PcConstruction")->setCurrentIndex(PageFrame1);
    auto* stud = f.C<QLineEdit>("EdStudToStud");
    stud->selectAll();
    QTest::keyClicks(stud, "0");
    QTest::keyClick(stud, Qt::Key_Return);
    ASSERT_EQ(shownWithMessage.size(), 2);
    // Index 1 is the stud field, which must already read 450 instead of the typed 0 when the
    // message arrives.
    EXPECT_EQ(shownWithMessage[1].toStdString(), "450") << "the field shows its new value first";
}
