// The facing absorber, joist, panel dimensions and floor covering windows.
#include "absorberproperties.h"
#include "core/propertiestestenv.h"
#include "dialogprompts.h"
#include "dialogtestenv.h"
#include "floorcover.h"
#include "joistdialog.h"
#include "paneldimensions.h"

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

#include <set>

using namespace sorvo;
using namespace sorvo::testing;

namespace {

class SmallDialogs : public ::testing::Test {
protected:
    void SetUp() override { TestApp(); }
    TDialogEnv Env(const TUnitSystem& units) {
        // The environment is built from the fixture's copy, which outlives a temporary argument. A
        // later call overwrites it, so dialogs open together in one test should use the same
        // units.
        units_ = units;
        return {units_, '.', English(units.System)};
    }
    // The child must match both the object name and the type T. A missing one is reported with
    // EXPECT because gtest's fatal assertions cannot be used in a function that returns a value.
    template <typename T> static T* C(QWidget& d, const char* name) {
        T* w = d.findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    static QString Unit(const TUnitSystem& u) { return u.System == Units::mm ? "mm" : "in"; }

    TUnitSystem units_;
    TScriptedPrompts prompts_;
};

// The starting value that an untouched or refused edit must give back unchanged, so its numbers
// have to lie within the dialog's ranges.
TAbsorptionEntry Facing() {
    TAbsorptionEntry a;
    a.Description = "Polyester 25 mm";
    a.Thickness = 0.025;
    a.FlowResistivity = 8000;
    a.Density = 32.4;
    a.colour = 8421376;
    a.Installed = true;
    return a;
}

TJoist Joist() {
    TJoist j;
    j.Beam = BeamTimber;
    j.Density = 490;
    j.Modulus = 4.95e9;
    j.Eta = 0.035;
    j.Width = 0.045;
    j.Depth = 0.235;
    j.Span = 4.0;
    return j;
}

TPartitionRecord Size() {
    TPartitionRecord p;
    p.Height = 2.7;
    p.Length = 4.0;
    p.FloorWidth = 3.5;
    p.FloorLength = 4.5;
    p.SewellsCorrection = true;
    return p;
}

TSimpleRoom Room() {
    TSimpleRoom r;
    r.Volume = 50;
    r.ReverberationTimes.fill(0.5);
    // One band differs from the rest, so a single reverberation time written over all bands would
    // make the room unequal to this one.
    r.ReverberationTimes[20] = 0.4;
    return r;
}

} // namespace

TEST_F(SmallDialogs, Pictures) {
    for (const auto& units : {Metric(), Imperial()}) {
        TFlowEstimator e;
        TFmAbsorberProperties a(Facing(), e, Env(units));
        EXPECT_TRUE(Grab(a, "properties-absorber-" + Unit(units) + ".png"));
        TFmJoistDialog j(Joist(), {}, Env(units));
        // Pressed before the grab so that the picture shows the state the button leaves.
        C<QPushButton>(j, "BTBendingStiffness")->click();
        EXPECT_TRUE(Grab(j, "properties-joist-" + Unit(units) + ".png"));
        TFmPanelDimensions p(Size(), Room(), Env(units));
        EXPECT_TRUE(Grab(p, "properties-dimensions-" + Unit(units) + ".png"));
        // A window on an empty list is built too, without a picture, to cover a table with no
        // entries.
        TFmFloorCover f({}, Env(units), QString());
        TFloorCoverEntry carpet;
        carpet.Description = "Carpet on felt";
        carpet.Thickness = 0.008;
        carpet.UnderLayThickness = 0.005;
        // A different figure in each band (0, 1.5, 3 and so on) makes swapped or shifted columns
        // visible in the picture.
        for (int b = 0; b < kBandCount; ++b) carpet.ImpactSoundReduction[b] = 1.5 * b;
        TFmFloorCover g({carpet, carpet}, Env(units), QString());
        EXPECT_TRUE(Grab(g, "properties-floorcover-" + Unit(units) + ".png"));
    }
}

TEST_F(SmallDialogs, AbsorberCloseCancelAndEstimator) {
    // The estimator's inputs are separate from the facing: the dialog starts from them and hands
    // them back through Estimator().
    TFlowEstimator estimator{FibreMineralWool, "100", "100"};
    {
        TFmAbsorberProperties d(Facing(), estimator, Env(Metric()));
        d.Prompts = prompts_.Prompts();
        C<QPushButton>(d, "BbClose")->click();
        ASSERT_TRUE(d.Result());
        EXPECT_EQ(*d.Result(), Facing());
    }
    TFmAbsorberProperties d(Facing(), estimator, Env(Metric()));
    d.Prompts = prompts_.Prompts();
    EXPECT_TRUE(C<QRadioButton>(d, "RbMineralWool")->isChecked());
    C<QPushButton>(d, "BbCalculate")->click();
    // The calculated figure lands in the calculator's own field; the test types it into the
    // facing's field itself.
    EXPECT_EQ(C<QLineEdit>(d, "LeFlowResistivityCalculator")->text(), "53100");
    TypeInto(C<QLineEdit>(d, "LeFlowResistivity"), "53100");
    C<QPushButton>(d, "BbCancel")->click();
    EXPECT_FALSE(d.Result());
    // Cancel drops the facing but not the estimator, whose flow resistivity keeps the last
    // calculation.
    EXPECT_EQ(d.Estimator().FlowResistivity, "53100");

    TFmAbsorberProperties e(Facing(), estimator, Env(Metric()));
    // Close follows with no explicit leaving of the field, so the value just typed must still be
    // taken.
    TypeInto(C<QLineEdit>(e, "LeFlowResistivity"), "53100");
    C<QPushButton>(e, "BbClose")->click();
    ASSERT_TRUE(e.Result());
    EXPECT_EQ(e.Result()->FlowResistivity, 53100);
}

// The absorber dialog's line edits and the absorber table's rows go together: every edit a
// row names is there (a misspelt name would leave its field unbound), and every edit of the
// absorber's group is a row's.
TEST_F(SmallDialogs, EveryAbsorberEditIsAFieldOfTheAbsorberTable) {
    TFlowEstimator estimator;
    TFmAbsorberProperties d(Facing(), estimator, Env(Metric()));
    std::set<QString> named;
    for (const TAbsorberField& row : AbsorberFields()) {
        // A row whose first edit name is null has no line edit in the dialog and is passed over.
        if (row.Dialog.Edits[0] == nullptr) continue;
        named.insert(QString::fromLatin1(row.Dialog.Edits[0]));
        EXPECT_NE(d.findChild<QLineEdit*>(QString::fromLatin1(row.Dialog.Edits[0])), nullptr)
            << row.Dialog.Edits[0];
    }
    // The reverse check: a line edit added to the group without a row in the table fails here.
    for (const QLineEdit* edit : C<QWidget>(d, "GbProperties")->findChildren<QLineEdit*>())
        EXPECT_TRUE(named.count(edit->objectName())) << edit->objectName().toStdString();
    // The set merges equal names, so two rows naming the same edit would bring the count below
    // five.
    EXPECT_EQ(named.size(), 5u);
}

// A value outside its range is refused where it is typed, and the field goes back to what
// it held: the dialog never holds a facing the page does not show.
TEST_F(SmallDialogs, AbsorberRefusesValuesOutsideTheirRanges) {
    TFlowEstimator estimator;
    TFmAbsorberProperties d(Facing(), estimator, Env(Metric()));
    d.Prompts = prompts_.Prompts();
    d.show();
    QLineEdit* thickness = C<QLineEdit>(d, "LeThickness");
    TypeInto(thickness, "-50");
    // The range is checked when the field is left, not while typing; 0.025 m then shows again as
    // 25.0.
    Leave(thickness);
    EXPECT_EQ(
        prompts_.Messages,
        QStringList{"Thickness: -50 mm is outside 0 to 2000 mm. It has been set back to 25.0 mm."});
    EXPECT_EQ(thickness->text(), "25.0");
    // Typed and Close pressed at once: refused, nothing given back, the dialog stays.
    TypeInto(C<QLineEdit>(d, "LeFlowResistivity"), "-10000");
    C<QPushButton>(d, "BbClose")->click();
    ASSERT_FALSE(d.Result());
    ASSERT_EQ(prompts_.Messages.size(), 2);
    EXPECT_TRUE(prompts_.Messages.last().startsWith("Flow resistivity: -10000 Rayl/m is outside"));
    // The first Close put the old flow resistivity back, so the second finds valid fields and
    // returns the facing unchanged.
    C<QPushButton>(d, "BbClose")->click();
    ASSERT_TRUE(d.Result());
    EXPECT_EQ(*d.Result(), Facing());
}

// A negative custom density is refused where it is typed and never reaches the joist.
TEST_F(SmallDialogs, JoistRefusesACustomMaterialOutsideItsRange) {
    TFmJoistDialog d(Joist(), {}, Env(Metric()));
    d.Prompts = prompts_.Prompts();
    d.show();
    // The density field is disabled for a standard material, so the custom choice has to come
    // before typing.
    C<QRadioButton>(d, "RbJoistCustom")->click();
    QLineEdit* density = C<QLineEdit>(d, "JoistDensityEdit");
    TypeInto(density, "-5000");
    Leave(density);
    ASSERT_EQ(prompts_.Messages.size(), 1);
    EXPECT_EQ(prompts_.Messages[0],
              "Density: -5000 kg/m3 is outside 1 to 25000 kg/m3. It has been set back to 490 "
              "kg/m3.");
    EXPECT_EQ(density->text(), "490");
    C<QPushButton>(d, "OKBtn")->click();
    ASSERT_TRUE(d.Result());
    // The refused density falls back to the 490 taken over from the timber joist, while the choice
    // of a custom beam stands.
    EXPECT_EQ(d.Result()->Joist.Density, 490);
    EXPECT_EQ(d.Result()->Joist.Beam, BeamCustom);
}

// The dialogs' questions keep what the user changed when Enter answers them.
TEST_F(SmallDialogs, EnterAnswersTheDialogsQuestionsYes) {
    const TDialogPrompts standard = TDialogPrompts::Standard();
    // Question() blocks in the box's own event loop. The timer has to be set first, and it fires
    // inside that loop once the box is up.
    QTimer::singleShot(0, [] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        // Set, not left to the style's choice, which differs between platforms.
        EXPECT_EQ(box->defaultButton(), box->button(QMessageBox::Yes));
        // Return presses the default button, which closes the box and lets Question() return true.
        QTest::keyClick(box, Qt::Key_Return);
    });
    EXPECT_TRUE(
        standard.Question(nullptr, QStringLiteral("data has changed, do you want to save")));
}

TEST_F(SmallDialogs, JoistWidthTypeAndDepth) {
    TFmJoistDialog d(Joist(), {true, true}, Env(Imperial()));
    d.Prompts = prompts_.Prompts();
    d.show();
    QLineEdit* width = C<QLineEdit>(d, "JoistWidthEdit");
    // The width is limited rather than put back: 14 in becomes the upper limit of 12 in, not the
    // joist's earlier 0.045 m.
    TypeInto(width, "14");
    Leave(width);
    EXPECT_EQ(width->text(), "12");
    ASSERT_EQ(prompts_.Messages.size(), 1);
    EXPECT_EQ(prompts_.Messages[0], "Joist width must be greater than 1  in and less than 12  in ");
    EXPECT_FALSE(C<QLineEdit>(d, "JoistDensityEdit")->isEnabled());
    C<QRadioButton>(d, "RbJoistCustom")->click();
    EXPECT_TRUE(C<QLineEdit>(d, "JoistDensityEdit")->isEnabled());
    C<QPushButton>(d, "JoistDefaultButton")->click();
    // The depth is also handed back as the text typed, so a fraction such as 9 1/4 keeps its form.
    TypeInto(C<QLineEdit>(d, "JoistDepthEdit"), "9 1/4");
    C<QPushButton>(d, "OKBtn")->click();
    ASSERT_TRUE(d.Result());
    // Inches become metres by dividing by 39.37, so 12 in is about 0.3048 m.
    EXPECT_DOUBLE_EQ(d.Result()->Joist.Width, 12 / 39.37);
    EXPECT_EQ(d.Result()->Joist.Beam, BeamCustom);
    EXPECT_EQ(d.Result()->DepthText, "9 1/4");
    // Still the one message about the width: the fraction was accepted without a complaint.
    EXPECT_EQ(prompts_.Messages.size(), 1);

    TFmJoistDialog c(Joist(), {}, Env(Metric()));
    TypeInto(C<QLineEdit>(c, "JoistDepthEdit"), "300");
    C<QPushButton>(c, "CancelBtn")->click();
    EXPECT_FALSE(c.Result());
}

TEST_F(SmallDialogs, DimensionsRefusalsAndAreaRule) {
    TFmPanelDimensions d(Size(), Room(), Env(Metric()));
    d.Prompts = prompts_.Prompts();
    d.show();
    // Size() turns Sewell's correction on and leaves edge damping at its default, and the labels
    // must follow the record.
    EXPECT_EQ(C<QLabel>(d, "UseCorrectionlabel")->text(), "Sewell's correction enabled");
    EXPECT_EQ(C<QLabel>(d, "Edgedampinglabel")->text(), "Edge damping disabled");
    QLineEdit* volume = C<QLineEdit>(d, "EdRoomVolume");
    // Zero is refused and the former 50.0 returns, which is why the room compares equal at the
    // end.
    TypeInto(volume, "0");
    Leave(volume);
    EXPECT_EQ(prompts_.Messages, QStringList{"Room volume must be greater than 0"});
    EXPECT_EQ(volume->text(), "50.0");
    // 1 m by 1 m gives 1 m2, under the 1.2 m2 limit. OK tells the user but still closes, and the
    // floor width comes back as 1.1.
    TypeInto(C<QLineEdit>(d, "FloorwidthEdit"), "1");
    TypeInto(C<QLineEdit>(d, "FloorlengthEdit"), "1");
    C<QPushButton>(d, "OKBtn")->click();
    ASSERT_TRUE(d.Result());
    EXPECT_EQ(prompts_.Messages.last(), "Area should not be less than 1.2m2");
    EXPECT_EQ(d.Result()->Partition.FloorWidth, 1.1);
    EXPECT_EQ(d.Result()->Room, Room());
    // The floor's area rule leaves the wall's height alone.
    EXPECT_EQ(d.Result()->Partition.Height, 2.7);
}

// Enter in the table presses none of the window's buttons: before, it inserted an entry.
TEST_F(SmallDialogs, EnterInTheFloorCoverTablePressesNoButton) {
    TFloorCoverEntry vinyl;
    vinyl.Description = "Vinyl";
    TFmFloorCover d({vinyl}, Env(Metric()), QString());
    d.Prompts = prompts_.Prompts();
    d.show();
    auto* grid = C<QTableWidget>(d, "SgDeltaLn");
    grid->setFocus();
    // The key needs a current cell, as it would have while the user works in the table.
    grid->setCurrentCell(0, 1);
    QTest::keyClick(grid, Qt::Key_Return);
    EXPECT_EQ(grid->rowCount(), 1);
    EXPECT_TRUE(d.isVisible());
    EXPECT_TRUE(prompts_.Questions.isEmpty());
    // Qt makes push buttons in a dialog autoDefault unless told otherwise, and Enter would then
    // press one of them. A button added later has to switch this off too.
    for (const QPushButton* button : d.findChildren<QPushButton*>())
        EXPECT_FALSE(button->autoDefault() || button->isDefault())
            << button->objectName().toStdString();
}

// The table window: typing, insert and paste mark it changed; Close asks, Save writes.
TEST_F(SmallDialogs, FloorCoverWindowSavesOnRequest) {
    QTemporaryDir dir;
    const QString path = dir.filePath("flooring.txt");
    TFloorCoverEntry vinyl;
    vinyl.Description = "Vinyl";
    vinyl.Thickness = 0.002;
    vinyl.Colour = 4227200;
    TFmFloorCover d({vinyl}, Env(Metric()), path);
    d.Prompts = prompts_.Prompts();
    auto* grid = C<QTableWidget>(d, "SgDeltaLn");
    EXPECT_EQ(grid->horizontalHeaderItem(0)->text(), "Floor Cover");
    grid->setCurrentCell(0, 1);
    // Inserts a row at the current one, so the new entry takes row 0 and vinyl moves to row 1,
    // where the saved list must still hold it unchanged.
    d.InsertClicked();
    EXPECT_EQ(grid->rowCount(), 2);
    grid->item(0, 0)->setText("Carpet");
    grid->setCurrentCell(0, 1);
    // Tab-separated cells with a line end, as spreadsheets copy them. They fill from the current
    // cell at column 1, so 6 is the thickness, saved as 0.006 m, and 1.5 reaches column 3.
    QGuiApplication::clipboard()->setText("6\t3\t1.5\r\n");
    d.PasteClicked();
    EXPECT_EQ(grid->item(0, 3)->text(), "1.5");
    // Answers Close's question with yes, which saves the list and writes the file.
    prompts_.QuestionAnswer = true;
    C<QPushButton>(d, "BbClose")->click();
    EXPECT_EQ(prompts_.Questions, QStringList{"data has changed, do you want to save"});
    ASSERT_TRUE(d.Saved());
    ASSERT_EQ(d.Saved()->size(), 2u);
    EXPECT_EQ((*d.Saved())[0].Description, "Carpet");
    EXPECT_EQ((*d.Saved())[0].Thickness, 0.006);
    EXPECT_EQ((*d.Saved())[1], vinyl);
    EXPECT_TRUE(QFile::exists(path));

    // Unchanged: nothing asked, nothing saved.
    TFmFloorCover e({vinyl}, Env(Metric()), path);
    e.Prompts = prompts_.Prompts();
    C<QPushButton>(e, "BbClose")->click();
    // The prompts are shared with the first window, so the count stays at the one question asked
    // there.
    EXPECT_EQ(prompts_.Questions.size(), 1);
    EXPECT_FALSE(e.Saved());
}
