// The aperture and slit dialogs as the program opens them: the construction's leak in, OK
// applied through the document and calculated, Cancel nothing, the settings button.
#include "../settings/settingstestenv.h"
#include "changelanguage.h"
#include "leakeditor.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>

using namespace sorvo;
using namespace sorvo::testing;

namespace {

// Members are built in the order declared and destroyed in reverse. App stands first because Qt
// needs an application object before a QWidget such as Parent is created.
struct EditorFixture {
    TApplicationFirst App;
    TTestHost Host;
    QWidget Parent;
    EditorFixture() {
        TestApp();
        TReportTexts report;
        // English texts are loaded because the tests compare the window title with English
        // wording.
        SetEnglish(TLanguageInputs{}, Host.Session().Texts, report);
        TAbsorptionEntry wool;
        wool.Description = "Glasswool 10kg/m3";
        wool.Thickness = 0.05;
        wool.FlowResistivity = 5000;
        Host.Session().Lists.AbsorptionTable = {wool};
        TLeakageParameters& leak = Leak();
        leak.radius = 0.01;
        leak.aperturedepth = 0.1;
        // Only the aperture is set to Mechel. The slit keeps its default model, under which the
        // settings button test expects the absorber box to start disabled.
        leak.ApertureModel = LeakModelMechel;
    }
    // Refers to the document's leak itself, so a call after EditLeak reads the applied values.
    TLeakageParameters& Leak() { return Host.Document().Project().LeakInputs; }
};

TEST(LeakEditor, OkAppliesTheLeakAndCalculates) {
    EditorFixture f;
    // Set up before EditLeak is called, since the modal dialog has to be operated while that call
    // is still running; the click on OK at the end lets it return.
    WhenModal([](QWidget* d) {
        EXPECT_EQ(d->windowTitle(), QStringLiteral("Aperture properties"));
        Find<QRadioButton>(d, "Apositionradiogroup_2")->click();
        Find<QRadioButton>(d, "aperturesealedradiogroup_0")->click();
        QLineEdit* mass = Find<QLineEdit>(d, "massoneedit");
        mass->selectAll();
        QTest::keyClicks(mass, QStringLiteral("6"));
        Find<QPushButton>(d, "ApertureOKbtn")->click();
    });
    EditLeak(TLeakDialogKind::Aperture, f.Host, &f.Parent, {});
    // Exactly one step is expected: the whole dialog is applied as a single edit, not one for each
    // changed field.
    EXPECT_EQ(f.Host.Steps, std::vector<std::string>{"edit"});
    EXPECT_EQ(f.Leak().AperturePositionItem, 2);
    EXPECT_TRUE(f.Leak().ApertureFill.Sealed);
    EXPECT_DOUBLE_EQ(f.Leak().ApertureFill.Mass1, 6);
    EXPECT_DOUBLE_EQ(f.Leak().mass1, 6);
    // The dimensions the leak panel holds are the leak's still.
    EXPECT_DOUBLE_EQ(f.Leak().radius, 0.01);
}

TEST(LeakEditor, CancelChangesNothing) {
    EditorFixture f;
    // A copy, not a reference, or the comparison at the end would hold the leak against itself.
    const TLeakageParameters before = f.Leak();
    WhenModal([](QWidget* d) {
        Find<QRadioButton>(d, "Spositionradiogroup_1")->click();
        Find<QPushButton>(d, "SlitCancelbtn")->click();
    });
    EditLeak(TLeakDialogKind::Slit, f.Host, &f.Parent, {});
    EXPECT_TRUE(f.Host.Steps.empty());
    EXPECT_EQ(f.Leak(), before);
}

TEST(LeakEditor, TheSettingsButtonShowsTheModelChosenThere) {
    EditorFixture f;
    int settingsShown = 0;
    // The settings dialog's Leaks page chooses the Mechel slit model.
    const auto openLeakSettings = [&] {
        // This callback returns nothing and changes the document, so the dialog can show the new
        // model only if the leak is read again after the call.
        ++settingsShown;
        f.Leak().SlitModel = LeakModelMechel;
    };
    WhenModal([](QWidget* d) {
        EXPECT_FALSE(Find<QComboBox>(d, "CBSlitabsorber")->isEnabled());
        Find<QToolButton>(d, "SlitSettingsSB")->click();
        EXPECT_TRUE(Find<QComboBox>(d, "CBSlitabsorber")->isEnabled());
        Find<QPushButton>(d, "SlitOKbtn")->click();
    });
    EditLeak(TLeakDialogKind::Slit, f.Host, &f.Parent, openLeakSettings);
    EXPECT_EQ(settingsShown, 1);
    EXPECT_EQ(f.Leak().SlitModel, LeakModelMechel);
}

} // namespace
