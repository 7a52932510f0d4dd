// The checks that correct a typed value say what was wrong and what was set: the field as the
// window names it, the value entered with its unit, the rule, and the value now in the field.
#include "mainwindowenv.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>

#include <functional>

using namespace sorvo;
using namespace sorvo::testing;

namespace {

// Runs as the Settings hook handed to the fixture's constructor, so the unit choice goes into the
// settings given to that hook and not through a control. Rows with an empty hook expect their
// messages in millimetres.
void Inches(QSettings& s) {
    s.setValue(QString::fromLatin1(keys::UnitsOfMeasurement), 1);
}

void Show(TWindowFixture& f, int tab, int page) {
    f.C<QTabBar>("TsPartitionType")->setCurrentIndex(tab);
    f.C<QTabWidget>("PcConstruction")->setCurrentIndex(page);
}

// An ASSERT in a void helper only returns from the helper. The caller goes on, so a missing entry
// is recorded as a failure here while the test itself continues without the absorber.
void InstallAbsorber(TWindowFixture& f) {
    QComboBox* absorber = f.C<QComboBox>("CBAbsorber1");
    const int row = absorber->findText("50 mm Glass wool, 12 kg/m3");
    // findText gives -1 when the text is absent, and row 0 is refused too, so the choice has to be
    // a later entry of the list.
    ASSERT_GT(row, 0);
    absorber->setCurrentIndex(row);
    // setCurrentIndex alone does not emit activated, which Qt keeps for a choice made by the user.
    // The signal is sent by hand so that whatever listens for such a choice runs.
    emit absorber->activated(row);
}

// The button is clicked only while the project has no leaks, so calling this with leaks already on
// leaves them on.
void LeakOn(TWindowFixture& f) {
    if (!f.W().State().Project.PartitionHasLeaks) f.C<QToolButton>("SbSetLeakage1")->click();
}

// As a user types: the field's text replaced, then Enter, or a click on a button beside it.
void TypeInto(TWindowFixture& f, const char* field, const char* text, const char* button) {
    auto* edit = f.C<QLineEdit>(field);
    edit->setFocus();
    // With the old text selected, the first key replaces it. Otherwise typing 0 into a field that
    // holds 450 would add to the number already there.
    edit->selectAll();
    QTest::keyClicks(edit, QString::fromUtf8(text));
    if (button)
        f.C<QPushButton>(button)->click();
    else
        QTest::keyClick(edit, Qt::Key_Return);
}

// Streamed into failing assertions, so that a wrong count of messages also shows what the messages
// said.
std::string AllMessages(const TWindowFixture& f) {
    std::string all;
    for (const TUserMessage& m : f.Messages) all += m.Text.toStdString() + "\n";
    return all;
}

// One row of the table: the window is built with Settings, prepared by Setup, then Typed is
// entered in Field and the outcome compared. Setup is called without a check and must hold a
// function, whereas Settings may be left empty.
struct TCheckCase {
    const char* What;
    std::function<void(QSettings&)> Settings;
    std::function<void(TWindowFixture&)> Setup;
    const char* Field;
    const char* Typed;
    const char* Button; // null: Enter in the field
    TMessageKind Kind;
    const char* Message;
    // Compared as text and not as a number, so the decimals count: "20.000" and "0.10" must appear
    // exactly so.
    const char* Shown; // the field's text afterwards
};

} // namespace

TEST(CheckMessages, SayWhatWasWrongAndWhatWasSet) {
    const auto wallFrame = [](TWindowFixture& f) { Show(f, PtWall, PageFrame1); };
    const auto absorber = [](TWindowFixture& f) {
        Show(f, PtWall, PageFrame1);
        InstallAbsorber(f);
    };
    const auto roof = [](TWindowFixture& f) { Show(f, PtRoof, PagePanel1); };
    // Messages are matched literally, units and decimals included. In the inch rows the limits are
    // the metric ones converted: 25 mm / 25.4 gives 0.98425 in and 120 mm/hr gives 4.724409 in/hr.
    // The replacement for a zero stud spacing is not a conversion: it is 18 in, where 450 mm would
    // be about 17.7 in.
    const TCheckCase cases[] = {
        {"stud spacing of 0",
         {},
         wallFrame,
         "EdStudToStud",
         "0",
         nullptr,
         TMessageKind::Plain,
         "Stud or joist spacing (first Frame page): 0 mm is not greater than 0 mm. It has been "
         "set to 450 mm.",
         "450"},
        {"negative air gap",
         {},
         wallFrame,
         "EdFrame1Airgap",
         "-5",
         nullptr,
         TMessageKind::Plain,
         "Air gap (first Frame page): -5 mm is not greater than 0 mm. It has been set back to "
         "100 mm.",
         "100"},
        {"air gap above its range",
         {},
         wallFrame,
         "EdFrame1Airgap",
         "20000",
         nullptr,
         TMessageKind::Plain,
         "Air gap (first Frame page): 20000 mm is outside 1 to 10000 mm. It has been set back "
         "to 100 mm.",
         "100"},
        {"thin absorber",
         {},
         absorber,
         "EdAbsorptionThickness0",
         "10",
         nullptr,
         TMessageKind::Warning,
         "Absorber thickness (first Frame page): 10 mm is less than the smallest 25 mm. It has "
         "been set to 25 mm.",
         "25"},
        {"thick absorber",
         {},
         absorber,
         "EdAbsorptionThickness0",
         "500",
         nullptr,
         TMessageKind::Warning,
         "Absorber thickness (first Frame page): 500 mm is more than the largest 400 mm. It has "
         "been set to 400 mm.",
         "400"},
        {"linked floor gap within its frame",
         {},
         [](TWindowFixture& f) {
             Show(f, PtFloor, PageFrame1);
             // The expected 71 mm follows from this choice: the typed 60 is not above the 70 mm
             // frame depth, and the value set is 1 mm more than that depth.
             f.C<QAbstractButton>("RgCeilingFrame_4")->click(); // separate joists, 70 mm
         },
         "EdFrame1Airgap",
         "60",
         nullptr,
         TMessageKind::Plain,
         "Air gap (first Frame page): 60 mm is not greater than 70 mm, the depth of Separate "
         "joists. It has been set to 71 mm.",
         "71"},
        {"unlinked joist depth of 0",
         {},
         [](TWindowFixture& f) {
             Show(f, PtFloor, PageFrame1);
             auto* link = f.C<QAbstractButton>("CheckBoxLinktoAirGap");
             // A click toggles the box, so it is clicked only when ticked. The row needs the depth
             // unlinked whatever state the window starts in.
             if (link->isChecked()) link->click();
         },
         "EdFloorJoistDepth",
         "0",
         nullptr,
         TMessageKind::Plain,
         "Joist depth (first Frame page): 0 mm is not greater than 0 mm. It has been set back "
         "to 100 mm.",
         "100"},
        {"rainfall above the cap",
         {},
         roof,
         "RainRateEdit",
         "150",
         nullptr,
         TMessageKind::Warning,
         "Rainfall rate (rain panel): 150 mm/hr is more than the largest 120 mm/hr. It has been "
         "set to 120 mm/hr.",
         "120"},
        {"slit higher than its model allows",
         {},
         [](TWindowFixture& f) {
             LeakOn(f);
             f.C<QTabWidget>("Leakpagecontrol")->setCurrentIndex(LeakSlit);
             // Written straight into the project state and not through a control. It comes last in
             // the setup, after the leak has been switched on and its page chosen.
             f.W().State().Project.LeakInputs.SlitModel = LeakModelMechel;
         },
         "LeLeakHeight",
         "25",
         nullptr,
         TMessageKind::Plain,
         "Slit height (leak panel): 25 mm is more than the largest 21 mm. It has been set to "
         "20.000 mm.",
         "20.000"},
        {"leak depth of 0 with nothing to propose",
         {},
         [](TWindowFixture& f) {
             // Three leaves: the depth button has no depth of its own to propose.
             f.C<QSpinBox>("Panel3InnerLayer")->setValue(1);
             f.C<QTabWidget>("PcConstruction")->setCurrentIndex(PagePanel3);
             LeakOn(f);
             // The radius is entered during setup, so any message it causes is cleared before the
             // depth is typed and does not count towards the one expected.
             TypeInto(f, "apertureradiusedit", "5", nullptr);
         },
         "aperturedepthedit",
         "0",
         "Aperturedepthbutton",
         TMessageKind::Plain,
         "Aperture depth (leak panel): 0 mm is not greater than 0 mm. It has been set to 0.10 "
         "mm.",
         "0.10"},
        // Inches: the values, the rule and the correction in inches.
        {"thin absorber in inches", Inches, absorber, "EdAbsorptionThickness0", "0.5", nullptr,
         TMessageKind::Warning,
         "Absorber thickness (first Frame page): 0.5 in is less than the smallest 0.98425 in. "
         "It has been set to 0.98425 in.",
         "0.98425"},
        {"stud spacing of 0 in inches", Inches, wallFrame, "EdStudToStud", "0", nullptr,
         TMessageKind::Plain,
         "Stud or joist spacing (first Frame page): 0 in is not greater than 0 in. It has been "
         "set to 18 in.",
         "18"},
        {"rainfall above the cap in inches", Inches, roof, "RainRateEdit", "6", nullptr,
         TMessageKind::Warning,
         "Rainfall rate (rain panel): 6 in/hr is more than the largest 4.724409 in/hr. It has "
         "been set to 4.7 in/hr.",
         "4.7"},
    };
    for (const TCheckCase& c : cases) {
        SCOPED_TRACE(c.What);
        // Each row gets a window of its own, so a value corrected in one row cannot become the
        // starting value of the next.
        TWindowFixture f(c.Settings);
        ASSERT_TRUE(f.Started);
        c.Setup(f);
        ASSERT_TRUE(f.W().State().Results.HasResult) << AllMessages(f);
        // Drops what starting and setting up may have reported. The count below then covers only
        // the typed value.
        f.Messages.clear();

        TypeInto(f, c.Field, c.Typed, c.Button);
        // Has to be an ASSERT: the next lines read Messages[0], which does not exist if nothing
        // was reported.
        ASSERT_EQ(f.Messages.size(), 1u) << AllMessages(f);
        EXPECT_EQ(f.Messages[0].Text.toStdString(), c.Message);
        EXPECT_EQ(f.Messages[0].Kind, c.Kind);
        EXPECT_EQ(f.C<QLineEdit>(c.Field)->text().toStdString(), c.Shown);
        EXPECT_TRUE(f.W().State().Results.HasResult);
        // The field holds a valid value: the next calculation has nothing to say.
        f.Messages.clear();
        // Calculating again on the corrected value shows that the correction satisfies its own
        // rule. If 0 were replaced by another refused value, a second message would appear here.
        f.W().Calculate();
        EXPECT_TRUE(f.Messages.empty()) << AllMessages(f);
    }
}

// The box as the user sees it: the program's name above, the whole sentence inside.
TEST(CheckMessages, TheBoxShowsTheWholeSentence) {
    TWindowFixture f;
    Show(f, PtWall, PageFrame1);
    InstallAbsorber(f);
    f.Messages.clear();
    TypeInto(f, "EdAbsorptionThickness0", "10", nullptr);
    ASSERT_EQ(f.Messages.size(), 1u) << AllMessages(f);
    QString title;
    QString text;
    // Queued before the box is opened, because the modal box holds up this function until it is
    // closed. The timer fires from the box's own event loop, reads it and accepts it, after which
    // the test goes on.
    QTimer::singleShot(0, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            title = box->windowTitle();
            text = box->text();
            EXPECT_TRUE(SaveArtefact(*box, QStringLiteral("check-message.png")));
            box->accept();
        }
    });
    f.DefaultShowMessage(f.Messages[0]);
    // Also fails when no message box was the active modal widget, since title then stays empty.
    EXPECT_EQ(title.toStdString(), "Sorvo");
    EXPECT_EQ(text, f.Messages[0].Text);
}

// One spreadsheet cell pasted into a number field brings its line end ("450\r\n"), which is no
// part of the number: the field keeps the number and the calculation takes it, where before it
// refused "'450⏎'". The frame page's plain and length fields and a side panel's alike.
TEST(CheckMessages, ASpreadsheetCellPastedIsItsNumber) {
    // One window serves all the rows, so later fields are pasted into a project that already holds
    // the earlier values.
    TWindowFixture f;
    Show(f, PtWall, PageFrame1);
    LeakOn(f);
    const struct {
        const char* Field;
        const char* Pasted;
        const char* Kept;
        // Reads the stored value, which is in metres while the field shows millimetres: 450
        // becomes 0.45, 90 becomes 0.09 and 2.5 becomes 0.0025.
        std::function<double(const TAppState&)> Value;
        double Expected;
    } cases[] = {
        {"EdStudToStud", "450\r\n", "450",
         [](const TAppState& s) { return s.Project.CavityRecords[0].StudSpacing; }, 0.45},
        {"EdFrame1Airgap", "90\n", "90",
         [](const TAppState& s) { return s.Project.CavityRecords[0].D; }, 0.09},
        {"LeLeakHeight", "2.5\r\n", "2.5",
         [](const TAppState& s) { return s.Project.LeakInputs.height; }, 0.0025},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Field);
        f.Messages.clear();
        auto* edit = f.C<QLineEdit>(c.Field);
        ASSERT_NE(edit, nullptr);
        edit->setFocus();
        edit->selectAll();
        // The text goes through the clipboard because typed keys would not take the field's paste
        // path. This replaces whatever the clipboard held.
        QApplication::clipboard()->setText(QString::fromLatin1(c.Pasted));
        edit->paste();
        // Checked before Enter is pressed, so the line end must already be gone once the paste is
        // done, not only after the value is taken.
        EXPECT_EQ(edit->text().toStdString(), c.Kept);
        QTest::keyClick(edit, Qt::Key_Return);
        EXPECT_TRUE(f.Messages.empty()) << AllMessages(f);
        EXPECT_TRUE(f.W().State().Results.HasResult);
        EXPECT_DOUBLE_EQ(c.Value(f.W().State()), c.Expected);
    }
}
