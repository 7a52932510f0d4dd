// The leak and rain panels, the remaining commands and the listening and About wiring of the
// main window, driven through its controls under the offscreen platform.
#include "aboutbox.h"
#include "audioio.h"
#include "changeraintype.h"
#include "drawingbridge.h"
#include "leaks.h"
#include "listeningcontroller.h"
#include "listeningpanel.h"
#include "mainwindowenv.h"
#include "numformat.h"
#include "picturecontroller.h"
#include "picturewindow.h"
#include "sidepanelcontroller.h"
#include "sidepanelcore.h"
#include "uitexts_calculation.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QMouseEvent>
#include <QPushButton>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>
#include <QToolButton>

using namespace sorvo;
using namespace sorvo::testing;

namespace {

// Reads the rating from the window's state, not from a label, so a test can also plant a value
// there and see whether a calculation has replaced it.
int RatingValue(TWindowFixture& f) {
    return f.W().State().Results.Rating.RatingValue;
}

// Types a number into a field as the user does (the results hide while it is edited).
void Type(TWindowFixture& f, const char* field, const char* text) {
    // Selecting all first makes the keys replace the old text instead of adding to it. No Enter is
    // sent, so the number stays pending until the caller presses Return or moves the focus away.
    auto* edit = f.C<QLineEdit>(field);
    edit->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, text);
}

// Runs `action` on the modal window once it shows.
void WhenModal(std::function<void(QWidget*)> action) {
    // The zero timer fires only when an event loop runs, here the one that serves the open dialog.
    // So this must be called before the click that opens the dialog, because that click does not
    // return until the dialog closes. The action therefore has to close the dialog itself, or the
    // test hangs. If no modal window is up, the action is skipped silently, and callers notice
    // only through the variables it should have set.
    QTimer::singleShot(0, [action] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal != nullptr) action(modal);
    });
}

// The dialog must have a push button with this object name, since the result of findChild is used
// directly. A disabled button ignores click(), so the dialog would then stay open.
void Press(QWidget* dialog, const char* button) {
    dialog->findChild<QPushButton*>(QString::fromLatin1(button))->click();
}

} // namespace

TEST(LeakPanel, TheSwitchTurnsTheLeakOnAndOffAndTheRatingFollows) {
    TWindowFixture f;
    ASSERT_TRUE(f.Started);
    // The rating is compared with this starting value and not with a fixed number, so the test
    // does not depend on the exact loss of the default wall.
    const int without = RatingValue(f);
    // The leak's fields are hidden until the construction has one; they keep their text.
    f.C<QLineEdit>("apertureradiusedit")->setText("40");

    f.C<QToolButton>("SbSetLeakage1")->click();
    EXPECT_TRUE(f.W().State().Project.PartitionHasLeaks);
    EXPECT_LT(RatingValue(f), without);
    EXPECT_TRUE(f.C<QWidget>("PnLeak")->isVisible());
    // The leak has a switch on several pages. All four must show the one flag in the project,
    // whichever of them was clicked.
    for (const char* name : {"SbSetLeakage1", "SBSetLeakage2", "SBSetLeakage3", "SBSetLeakage6"})
        EXPECT_TRUE(f.C<QToolButton>(name)->isChecked()) << name;
    // Panel 1's thickness, and the element's length for the slit.
    EXPECT_EQ(f.C<QLineEdit>("aperturedepthedit")->text().toStdString(), "12.50");
    // The fields show millimetres while the project keeps metres: a panel of 0.0125 m reads 12.50,
    // and a length of 4 m reads 4000.00.
    EXPECT_EQ(f.C<QLineEdit>("LeLeakDepth")->text().toStdString(), "12.50");
    EXPECT_EQ(f.C<QLineEdit>("LeLeakLength")->text().toStdString(), "4000.00");
    f.Window->resize(1307, 840);
    // Lets the layout and paint events of the resize run before the picture is taken.
    QTest::qWait(20);
    f.Screenshot("mainwindow-wall-with-leak.png");

    // From another page's switch: off again.
    f.C<QTabWidget>("PcConstruction")->setCurrentIndex(PagePanel2);
    f.C<QToolButton>("SBSetLeakage3")->click();
    EXPECT_FALSE(f.W().State().Project.PartitionHasLeaks);
    EXPECT_FALSE(f.C<QWidget>("PnLeak")->isVisible());
    // This button was not the one clicked, so it has to follow the flag that the other page's
    // switch cleared.
    EXPECT_FALSE(f.C<QToolButton>("SbSetLeakage1")->isChecked());
    EXPECT_TRUE(f.Messages.empty());
}

TEST(LeakPanel, DepthButtonsLeakOnlyAndTheSlitPicture) {
    // The picture's window is the program's; here its opener counts and keeps what is drawn.
    int pictureShown = 0;
    // Declared before the fixture, and so destroyed after it: the callbacks given to the window
    // hold references to this vector and to the counter.
    std::vector<TLeakageParameters> drawn;
    TWindowFixture f;
    TWindowOpeners openers;
    // The opener runs when the picture is asked for and returns the callback that receives the
    // leak to draw. Counting in the outer function and storing in the inner one keeps "opened"
    // apart from "drawn".
    openers.ShowLeakPicture = [&]() -> TLeakPictureCallback {
        ++pictureShown;
        return [&drawn](const TLeakageParameters& leak) { drawn.push_back(leak); };
    };
    f.W().SetOpeners(openers);
    f.C<QToolButton>("SbSetLeakage1")->click();
    // With the frame's page open, the depth button writes the frame's 125.00 over the 12.50 that
    // switching the leak on had filled in. The project then holds 0.125 m.
    f.C<QTabWidget>("PcConstruction")->setCurrentIndex(PageFrame1);
    f.C<QPushButton>("Aperturedepthbutton")->click();
    EXPECT_EQ(f.C<QLineEdit>("aperturedepthedit")->text().toStdString(), "125.00");
    EXPECT_DOUBLE_EQ(f.W().State().Project.LeakInputs.aperturedepth, 0.125);

    // The slit page makes the slit the leak; its picture shows it.
    f.C<QTabWidget>("Leakpagecontrol")->setCurrentIndex(1);
    EXPECT_EQ(f.W().State().Project.LeakInputs.LeakType, LeakSlit);
    // The slit has a depth field of its own, so filling the aperture's depth above did not set
    // this one.
    f.C<QPushButton>("Slitdepthbutton")->click();
    EXPECT_EQ(f.C<QLineEdit>("LeLeakDepth")->text().toStdString(), "125.00");
    EXPECT_TRUE(drawn.empty()) << "nothing draws before the picture was asked for";
    ASSERT_TRUE(f.C<QToolButton>("Slithelpspeedbutton")->isEnabled());
    f.C<QToolButton>("Slithelpspeedbutton")->click();
    EXPECT_EQ(pictureShown, 1);
    ASSERT_EQ(drawn.size(), 1u) << "the button calculates, and the calculation draws the leak";
    // The picture is built here from the captured parameters, which proves that the callback
    // received the new depth: 0.125 m is labelled 125mm.
    EXPECT_EQ(MakeLeakPicture(drawn.back(), '.').DepthLabel.Text, "125mm");

    // Leak only, from either box: both ticked, the result is the leak's own loss.
    f.C<QCheckBox>("CBSlitleakonly")->click();
    EXPECT_TRUE(f.C<QCheckBox>("CBApertureleakonly")->isChecked());
    // The spectra are compared exactly: with "leak only" the result is the leak's loss itself,
    // with nothing of the element mixed in.
    EXPECT_EQ(f.W().State().Results.ResultSpectrum, f.W().State().Project.LeakInputs.LeakTL);
    // The two boxes act as one switch, so clearing it from the aperture's box must clear the
    // slit's box too.
    f.C<QCheckBox>("CBApertureleakonly")->click();
    EXPECT_FALSE(f.C<QCheckBox>("CBSlitleakonly")->isChecked());
    f.C<QCheckBox>("cbplotleakTL2")->click();
    EXPECT_FALSE(f.C<QCheckBox>("CbPlotLeakTL")->isChecked());

    // The dialogs of the leak's seals and fill do not exist yet.
    EXPECT_FALSE(f.C<QWidget>("Aperturepropertiesbutton")->isEnabled());
    EXPECT_FALSE(f.C<QWidget>("Slitpropertiesbutton")->isEnabled());
    EXPECT_TRUE(f.Messages.empty());
}

TEST(LeakPanel, AnUnreadableDepthIsSaidAndNothingIsCalculated) {
    TWindowFixture f;
    f.C<QTabBar>("TsPartitionType")->setCurrentIndex(PtFloor);
    f.C<QLineEdit>("aperturedepthedit")->setText("deep");
    // A copy, not a reference: a reference would follow the state, and the check after the click
    // would compare the spectrum with itself.
    const spectrum before = f.W().State().Results.ResultSpectrum;
    f.C<QPushButton>("Aperturedepthbutton")->click();
    // Has to stop the test when it fails, because the next line reads the first message.
    ASSERT_EQ(f.Messages.size(), 1u);
    EXPECT_EQ(f.Messages[0].Kind, TMessageKind::Error);
    EXPECT_EQ(f.W().State().Results.ResultSpectrum, before);
}

TEST(RainPanel, TheRainTypeChangesThroughThePrompt) {
    TWindowFixture f;
    f.C<QTabBar>("TsPartitionType")->setCurrentIndex(PtRoof);
    // A reference on purpose: it follows the project, so each later check sees the rain type as it
    // is after the latest click.
    const TRainParameters& rain = f.W().State().Project.RainParameters;
    ASSERT_EQ(rain.TypeOfRain, RainNatural);
    auto* change = f.C<QPushButton>("ChangeRainTypeButton");
    ASSERT_TRUE(change->isEnabled());

    // "Do not change", and the window's close box, keep the rain type.
    WhenModal([](QWidget* d) { Press(d, "DontChangeRainButton"); });
    change->click();
    EXPECT_EQ(rain.TypeOfRain, RainNatural);
    // Closing the window without pressing a button must count as a refusal, not as consent.
    WhenModal([](QWidget* d) { d->close(); });
    change->click();
    EXPECT_EQ(rain.TypeOfRain, RainNatural);
    // Neither refusal may switch the prompt off. The same settings object is read again further
    // down, after the box has been cleared.
    auto settings = OpenSettings();
    EXPECT_EQ(settings->value(keys::ShowMessageChangeRainType).toString().toStdString(), "true");

    // "Change": the prompt explained laboratory rain; the panel shows its intensities.
    QString question;
    // The texts are copied out while the prompt is open, so the checks below do not depend on its
    // labels still existing.
    QString note;
    WhenModal([&](QWidget* d) {
        question = d->findChild<QLabel*>("ConfirmChangeRainTypeLabel")->text();
        note = d->findChild<QLabel*>("ConfirmChangeRainTypeLabel2")->text();
        Press(d, "ChangeRainButton");
    });
    // Copied before the click, to show afterwards that the change of rain type recalculated the
    // result without a further command.
    const spectrum natural = f.W().State().Results.ResultSpectrum;
    change->click();
    EXPECT_EQ(question, f.W().State().Texts.Calculation->TxtChangeToLaboratoryRainQuestion);
    EXPECT_TRUE(note.endsWith("1.63 m2."));
    EXPECT_EQ(rain.TypeOfRain, RainLaboratory);
    // The two rain types use different inputs: laboratory rain offers a choice of intensities in
    // place of the free rain rate field.
    EXPECT_TRUE(f.C<QWidget>("ISORainRateRadioGroup")->isVisible());
    EXPECT_FALSE(f.C<QWidget>("RainRateEdit")->isVisible());
    EXPECT_NE(f.W().State().Results.ResultSpectrum, natural);

    // Clearing "Always show this message": the prompt can only change, and is not shown
    // again.
    bool keepEnabled = true;
    WhenModal([&](QWidget* d) {
        d->findChild<QCheckBox*>("AlwaysShowCheckBox")->click();
        // Has to be read after the box is cleared and before the press that closes the prompt,
        // since clearing the box is what disables the button.
        keepEnabled = d->findChild<QPushButton*>("DontChangeRainButton")->isEnabled();
        Press(d, "ChangeRainButton");
    });
    change->click();
    EXPECT_FALSE(keepEnabled);
    EXPECT_EQ(rain.TypeOfRain, RainNatural);
    EXPECT_EQ(settings->value(keys::ShowMessageChangeRainType).toString().toStdString(), "false");
    // No action is queued for this click, so a prompt appearing here would block the test. The
    // type goes from natural back to laboratory, which shows that the change still happens without
    // being asked about.
    change->click(); // no prompt now
    EXPECT_EQ(rain.TypeOfRain, RainLaboratory);
    EXPECT_TRUE(f.Messages.empty());
}

TEST(NumberFields, EnterAndLeavingRecalculate) {
    TWindowFixture f;
    f.W().activateWindow();
    // Focus events reach the fields only in an active window. Without them, leaving a field would
    // not be noticed and the checks below would fail for the wrong reason.
    ASSERT_TRUE(QTest::qWaitForWindowActive(f.Window.get()));
    Type(f, "EdThickness1", "16");
    // The typed 16 is still only text, so the project keeps the old 12.5 mm until the field is
    // left.
    EXPECT_DOUBLE_EQ(f.W().State().Project.LayerRecords[0].thickness, 0.0125);
    // Leaving by Tab takes the number, like Enter.
    f.C<QLineEdit>("EdThickness2")->setFocus(Qt::TabFocusReason);
    EXPECT_DOUBLE_EQ(f.W().State().Project.LayerRecords[0].thickness, 0.016);
    EXPECT_EQ(f.C<QLabel>("TxtSTC")->text().toStdString(),
              " Rw " + IntText(RatingValue(f)).toStdString());

    // Leaving a leak field by a click; leaving without a change calculates nothing.
    Type(f, "LeLeakHeight", "3");
    f.C<QLineEdit>("EdThickness1")->setFocus(Qt::MouseFocusReason);
    EXPECT_DOUBLE_EQ(f.W().State().Project.LeakInputs.height, 0.003);
    // The field that now has the focus was not edited, so leaving it must not calculate. Any
    // calculation would overwrite the impossible rating of -1, which makes an unwanted one
    // visible.
    f.W().State().Results.Rating.RatingValue = -1; // what a calculation would rewrite
    f.C<QLineEdit>("EdThickness2")->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(RatingValue(f), -1);
    // Puts a real rating back in place of the planted -1 before the test goes on.
    f.W().Calculate();

    Type(f, "EdThickness1", "19");
    // Return takes the number while the focus stays in the field, the third way besides Tab and a
    // click elsewhere.
    QTest::keyClick(f.C<QLineEdit>("EdThickness1"), Qt::Key_Return);
    EXPECT_DOUBLE_EQ(f.W().State().Project.LayerRecords[0].thickness, 0.019);
}

TEST(Table, PastingAReferenceColumnFeedsItsSpectrum) {
    TWindowFixture f;
    auto* table = f.C<QTableWidget>("SgThirdOctTable");
    auto* paste = f.C<QAction>("SbPasteToGrid");
    ASSERT_TRUE(paste->isEnabled());
    // An empty clipboard must give a message and write nothing. The count of one message is
    // checked again at the end, so the pastes that follow must add none.
    QGuiApplication::clipboard()->clear();
    paste->trigger();
    ASSERT_EQ(f.Messages.size(), 1u);
    EXPECT_EQ(f.Messages[0].Text.toStdString(), "There is no text on the Clipboard");

    // A column of 21 values from a spreadsheet, the last one without a line end.
    QString column;
    // Builds 30 to 50, with a line end after each of the first twenty values only. Pasted at row
    // 1, they fill rows 1 to 21.
    for (int b = 0; b < 21; ++b) column += IntText(30 + b) + (b < 20 ? "\r\n" : "");
    QGuiApplication::clipboard()->setText(column);
    table->setFocus();
    // The current cell is where the top left of the pasted text goes, so it has to be set before
    // each paste.
    table->setCurrentCell(1, 4);
    paste->trigger();
    EXPECT_EQ(table->item(1, 4)->text().toStdString(), "30");
    EXPECT_EQ(table->item(21, 4)->text().toStdString(), "50");
    EXPECT_EQ(table->item(22, 4)->text().toStdString(), "") << "the rating row is not pasted";

    // Two columns side by side fill both references; the result column is not written.
    QGuiApplication::clipboard()->setText("60\t61\t62\n");
    // Values run to the right from the current cell: 60 replaces the 31 pasted earlier in column
    // 4, and 61 goes to column 5.
    table->setCurrentCell(2, 4);
    paste->trigger();
    EXPECT_EQ(table->item(2, 4)->text().toStdString(), "60");
    EXPECT_EQ(table->item(2, 5)->text().toStdString(), "61");
    // Starts one column left of the references. The 99 falls on the result column and is dropped,
    // but still takes up its place, so 70 lands in column 4 and does not slide into column 3.
    table->setCurrentCell(3, 3);
    QGuiApplication::clipboard()->setText("99\t70\n");
    paste->trigger();
    EXPECT_EQ(table->item(3, 4)->text().toStdString(), "70");
    EXPECT_NE(table->item(3, 3)->text().toStdString(), "99");

    f.C<QCheckBox>("CBRefSpect")->setChecked(true);
    f.W().Calculate();
    // Table row r feeds index r + 3 of the spectrum: row 1 gives [4] = 30, row 2 gives [5] = 60,
    // row 3 gives [6] = 70 and row 21 gives [24] = 50.
    const spectrum& ref = f.W().State().Project.ReferenceSpectrum1;
    EXPECT_EQ(ref[4], 30);
    EXPECT_EQ(ref[5], 60);
    EXPECT_EQ(ref[6], 70);
    EXPECT_EQ(ref[24], 50);
    EXPECT_EQ(f.Messages.size(), 1u);
}

TEST(Table, EditCellMakesOnlyTheReferenceColumnsEditable) {
    TWindowFixture f;
    auto* table = f.C<QTableWidget>("SgThirdOctTable");
    EXPECT_EQ(table->editTriggers(), QAbstractItemView::NoEditTriggers);
    f.C<QAction>("SbEdit")->trigger();
    EXPECT_TRUE(f.C<QAction>("SbEdit")->isChecked());
    EXPECT_NE(table->editTriggers(), QAbstractItemView::NoEditTriggers);
    // Two conditions decide whether a cell can be edited: the table's triggers, which the command
    // switches, and the flags of each item, which keep the result columns and the rating row
    // closed even in edit mode.
    EXPECT_TRUE(table->item(5, 4)->flags() & Qt::ItemIsEditable);
    EXPECT_TRUE(table->item(5, 5)->flags() & Qt::ItemIsEditable);
    EXPECT_FALSE(table->item(5, 1)->flags() & Qt::ItemIsEditable);
    EXPECT_FALSE(table->item(22, 4)->flags() & Qt::ItemIsEditable);
    // A typed reference value is read by the next calculation.
    table->item(5, 5)->setText("44");
    f.C<QCheckBox>("CBRef2Spect")->setChecked(true);
    f.W().Calculate();
    // Row 5 of the table is index 8 of the spectrum, the same shift of three as for a pasted
    // column.
    EXPECT_EQ(f.W().State().Project.ReferenceSpectrum2[8], 44);
    f.C<QAction>("SbEdit")->trigger();
    EXPECT_EQ(table->editTriggers(), QAbstractItemView::NoEditTriggers);
}

TEST(Commands, CopyingPanel1ToPanel2) {
    TWindowFixture f;
    f.C<QSpinBox>("Panel1Outerlayer")->setValue(2);
    f.C<QLineEdit>("EdThickness1")->setText("16");
    f.C<QLabel>("LbProfileNameP1")->setText("Rib 35");
    f.C<QToolButton>("SbCopy1to2")->click();
    // The copy is mirrored: the two outer linings of panel 1 become the inner layer of panel 2,
    // and its outer layer gets none.
    EXPECT_EQ(f.C<QSpinBox>("Panel2InnerLayer")->value(), 2);
    EXPECT_EQ(f.C<QSpinBox>("Panel2OuterLayer")->value(), 0);
    EXPECT_EQ(f.C<QLineEdit>("EdThickness3")->text().toStdString(), "16");
    EXPECT_EQ(f.C<QLabel>("LbProfilenameP3")->text().toStdString(), "Rib 35");
    // Layer records count from 0 and the fields from 1, so field 3 is record 2. The copy has to
    // reach the project as well as the controls.
    EXPECT_DOUBLE_EQ(f.W().State().Project.LayerRecords[2].thickness, 0.016);
    EXPECT_EQ(f.W().State().Project.LayerRecords[2].NumberOfLinings, 2);
    // And back with the menu command's twin, from panel 2 to panel 1.
    f.C<QLineEdit>("EdThickness3")->setText("9.5");
    // The 9.5 was only set as text, without Enter or leaving the field, and the copy must still
    // carry it over.
    f.C<QToolButton>("SbCopy2to1")->click();
    EXPECT_EQ(f.C<QLineEdit>("EdThickness1")->text().toStdString(), "9.5");
    EXPECT_TRUE(f.C<QAction>("Copy121")->isEnabled());
}

TEST(Commands, ExitStoresTheSewellCorrectionAndTheLogoChoice) {
    TWindowFixture f;
    // Both values are set directly in the state, with no control involved, so only the exit
    // command can bring them into the settings read below.
    f.W().State().Project.PartitionDimensions.SewellsCorrection = false;
    f.W().State().Settings.UseCustomLogo = true;
    f.C<QAction>("Exit1")->trigger();
    auto s = OpenSettings();
    EXPECT_EQ(s->value(keys::SewellCorrection).toString().toStdString(), "false");
    EXPECT_EQ(s->value(keys::UseCustomLogo).toString().toStdString(), "true");
    EXPECT_TRUE(s->contains(keys::ShowFlanking));
}

TEST(AboutWindow, ADoubleClickOnThePictureSwitchesTheExpertPanels) {
    TWindowFixture f;
    ASSERT_FALSE(f.C<QWidget>("PnData")->isVisible());
    // Starts as true so that the check below fails if the action never ran in the box.
    bool help = true;
    WhenModal([&](QWidget* about) {
        help = about->findChild<QPushButton*>("BitBtn2")->isEnabled();
        QTest::mouseDClick(f.W().AboutBox().ProgramIconWidget(), Qt::LeftButton);
        Press(about, "OKBtn");
    });
    f.C<QAction>("HelpAboutSORVO1")->trigger();
    EXPECT_FALSE(help) << "no help opener given";
    EXPECT_TRUE(f.W().State().Settings.Flags.ExpertMode);
    // Shown at the next calculation.
    EXPECT_FALSE(f.C<QWidget>("PnData")->isVisible());
    f.W().Calculate();
    EXPECT_TRUE(f.C<QWidget>("PnData")->isVisible());

    QString contact;
    WhenModal([&](QWidget* about) {
        // Queued from inside the About box's own action, just before the press that opens the
        // contact window. The timer then fires while that window is the active modal one, so the
        // inner action gets it and not the About box. Once it closes, the press returns and the
        // outer action goes on in the About box.
        WhenModal([&](QWidget* window) {
            contact = window->windowTitle();
            window->close();
        });
        Press(about, "BbContact");
        // A second double click has to turn expert mode off again, so the picture is a toggle.
        QTest::mouseDClick(f.W().AboutBox().ProgramIconWidget(), Qt::LeftButton);
        Press(about, "OKBtn");
    });
    f.C<QAction>("SbAbout")->trigger();
    EXPECT_EQ(contact.toStdString(), "Contact");
    EXPECT_FALSE(f.W().State().Settings.Flags.ExpertMode);
    f.W().Calculate();
    EXPECT_FALSE(f.C<QWidget>("PnData")->isVisible());
}

TEST(ListenButtons, LeftClicksPlayAndStopRightClicksOpenTheDialogs) {
    TWindowFixture f;
    // The devices are replaced before the first click, so the playback below runs on the ones
    // given here.
    f.W().ListeningPanel().SetAudioDevices(std::make_unique<TNullAudioOutput>(),
                                           std::make_unique<TNullAudioInput>());
    auto* source = f.C<QPushButton>("BbListenToSource");
    auto* receiver = f.C<QPushButton>("BbListenToReceive");
    TListeningController& listening = f.W().ListeningPanel().Listening();
    EXPECT_EQ(source->toolTip().toStdString(),
              "left click to hear the source, right click for properties");
    EXPECT_FALSE(source->icon().isNull());

    QTest::mouseClick(source, Qt::LeftButton);
    EXPECT_TRUE(listening.IsPlaying());
    EXPECT_FALSE(listening.ListeningToReceiver());
    EXPECT_TRUE(source->isChecked());
    // Clicking the other button during playback switches over at once, with no stop in between.
    // Only a click on the button that is already playing stops it.
    QTest::mouseClick(receiver, Qt::LeftButton);
    EXPECT_TRUE(listening.ListeningToReceiver());
    EXPECT_TRUE(receiver->isChecked());
    EXPECT_FALSE(source->isChecked());
    QTest::mouseClick(receiver, Qt::LeftButton);
    EXPECT_FALSE(listening.IsPlaying());
    EXPECT_FALSE(receiver->isChecked());

    // A right click stops the playback and shows the source dialog.
    QTest::mouseClick(source, Qt::LeftButton);
    QString title;
    WhenModal([&](QWidget* d) {
        // This is the dialog's object name, not its visible title, so the check does not depend on
        // the language of the texts.
        title = d->objectName();
        Press(d, "BbCancel");
    });
    QTest::mouseClick(source, Qt::RightButton);
    EXPECT_EQ(title.toStdString(), "TFormAudioSource");
    EXPECT_FALSE(listening.IsPlaying());
    EXPECT_FALSE(source->isChecked());
    WhenModal([&](QWidget* d) {
        title = d->objectName();
        Press(d, "BbCancel");
    });
    QTest::mouseClick(receiver, Qt::RightButton);
    EXPECT_EQ(title.toStdString(), "TFmreceiverProperties");
    EXPECT_TRUE(f.Messages.empty());
}

TEST(ListenButtons, TheBoxesSitOnTheDrawingBesideTheElement) {
    TWindowFixture f;
    f.Window->resize(1307, 840);
    QTest::qWait(20);
    QWidget* picture = f.C<QWidget>("PictureWindow");
    auto* sourceBox = f.C<QWidget>("audio_ShowSourcesBox");
    auto* receiverBox = f.C<QWidget>("audio_ListenFilteredBox");
    // A box's geometry is given in its parent's coordinates, so comparing it with the picture's
    // rectangle below means something only if the picture is that parent.
    ASSERT_EQ(sourceBox->parentWidget(), picture);
    auto inside = [&](QWidget* box) {
        return picture->rect().contains(box->geometry()) && box->isVisible();
    };
    EXPECT_TRUE(inside(sourceBox));
    EXPECT_TRUE(inside(receiverBox));
    // A wall: source on the left, receiver to the right of it.
    EXPECT_LT(sourceBox->x(), receiverBox->x());
    f.C<QTabBar>("TsPartitionType")->setCurrentIndex(PtFloor);
    QTest::qWait(20);
    EXPECT_TRUE(inside(sourceBox));
    EXPECT_TRUE(inside(receiverBox));
    // A floor: source above the element, receiver under it, and the tapping machine.
    EXPECT_LT(sourceBox->y(), receiverBox->y());
    EXPECT_EQ(f.W().ListeningPanel().Listening().SourceButtonImage(), 4);
    f.Screenshot("mainwindow-floor-listen-boxes.png");
    // No listening for roofs.
    f.C<QTabBar>("TsPartitionType")->setCurrentIndex(PtRoof);
    EXPECT_FALSE(sourceBox->isVisible());
    EXPECT_FALSE(receiverBox->isVisible());
}

// On a floor the tapping machine's and the receiver's boxes never cover the element's leaves:
// in a strip too low for them above and below it they stand in a column on its right.
TEST(ListenButtons, TheBoxesLeaveAFloorsLeavesFree) {
    // Three sizes with two pages give six cases, each with a window of its own, so no position is
    // left over from the case before.
    for (const QSize size : {QSize(1024, 768), QSize(1307, 840), QSize(1600, 1000)})
        for (const int page : {PagePanel1, PageFrame1}) {
            // Packs size and page into one number for the failure text: width 1024 with page 1
            // would read 10241.
            SCOPED_TRACE(size.width() * 10 + page);
            TWindowFixture f;
            f.Window->resize(size);
            f.C<QTabWidget>("PcConstruction")->setCurrentIndex(page);
            f.C<QTabBar>("TsPartitionType")->setCurrentIndex(PtFloor);
            QTest::qWait(20);
            QWidget* picture = f.C<QWidget>("PictureWindow");
            const TDrawingState& drawn = f.W().State().Results.Drawing;
            // Computed after the wait, from the picture's actual size, so that it maps drawing
            // coordinates to the same pixels in which the boxes are placed.
            const TPictureFit fit =
                PictureFitOf(DrawingInputOf(f.W().State().Settings, f.W().State().Project,
                                            f.W().State().Output, f.W().Inputs()),
                             picture->width(), picture->height());
            // Spans the element from its left edge and first layer boundary to its right edge and
            // receiving face, converted to pixels of the picture.
            const QRectF element(
                WindowPointOf(fit, QPointF(drawn.DrawingLeft, drawn.LayerBounds[0])),
                WindowPointOf(
                    fit, QPointF(drawn.DrawingLeft + drawn.DrawingWidth, drawn.ReceivingFaceY)));
            // An element without height would intersect nothing, and the overlap check below would
            // pass although nothing had been tested.
            ASSERT_GT(element.height(), 2.0);
            for (const char* name : {"audio_ShowSourcesBox", "audio_ListenFilteredBox"}) {
                QWidget* box = f.C<QWidget>(name);
                EXPECT_TRUE(box->isVisible()) << name;
                EXPECT_TRUE(picture->rect().contains(box->geometry())) << name;
                EXPECT_FALSE(element.intersects(QRectF(box->geometry()))) << name;
            }
            // The order also holds when the boxes stand in a column beside the element: the source
            // stays above the receiver.
            EXPECT_LT(f.C<QWidget>("audio_ShowSourcesBox")->y(),
                      f.C<QWidget>("audio_ListenFilteredBox")->y());
            if (size.width() == 1024 && page == PageFrame1)
                f.Screenshot("window-1024x768-floor-listen-boxes.png");
        }
}
