// The aperture and slit dialogs driven offscreen: what they show, OK, Cancel and the close
// box, a mass that is not a number, the settings button, and a leak described in a dialog
// predicting what the same leak does when a project brings it to the leak panel.
#include "apertureform.h"
#include "appstatefixture.h"
#include "projectinputs.h"
#include "slitform.h"
#include "testapp.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>

using namespace sorvo;
using namespace sorvo::testing;

namespace {

// Sets just these three fields; whatever else an entry holds stays at the type's defaults.
TAbsorptionEntry Absorber(const char* name, double thickness, double flow) {
    TAbsorptionEntry a;
    a.Description = name;
    a.Thickness = thickness;
    a.FlowResistivity = flow;
    return a;
}

// Given a list, ShowMessage appends its text there instead of opening a box, and the list must
// outlive the dialogs made from this context because the lambda keeps the pointer.
// OpenLeakSettings is left unset, which is what turns the settings button off in the Gomperts
// test.
TLeakDialogContext Context(std::vector<QString>* messages = nullptr) {
    TLeakDialogContext c;
    // The order matters: the tests address these entries by index, 0 for the glasswool and 1 for
    // the polyester.
    c.Absorbers = {Absorber("Glasswool 10kg/m3", 0.05, 5000),
                   Absorber("Polyester 20kg/m3", 0.075, 9000)};
    c.Units = SetUnitSystem(0);
    c.CavityAbsorptionText = QStringLiteral("Cavity Absorption");
    if (messages)
        c.ShowMessage = [messages](QWidget*, const QString& text) { messages->push_back(text); };
    return c;
}

// The controls of a leak dialog by their names (the aperture's or the slit's).
struct Controls {
    // Held by reference, so the dialog must outlive this struct.
    QDialog& D;
    QString Prefix; // "Aperture" or "Slit"
    // Gives null when no child has this name and type. The tests dereference the result straight
    // away, so a renamed widget crashes the test instead of failing a check.
    template <class T> T* Find(const QString& name) { return D.findChild<T*>(name); }
    // The index is the position item stored in the leak: clicking button 1 gives
    // AperturePositionItem 1 after OK.
    QRadioButton* Position(int i) {
        return Find<QRadioButton>((Prefix == "Aperture" ? QStringLiteral("Apositionradiogroup_%1")
                                                        : QStringLiteral("Spositionradiogroup_%1"))
                                      .arg(i));
    }
    // Index 0 is the sealed choice and 1 the unsealed one, so the index runs opposite to the
    // Sealed flag.
    QRadioButton* Sealed(int i) {
        return Find<QRadioButton>((Prefix == "Aperture"
                                       ? QStringLiteral("aperturesealedradiogroup_%1")
                                       : QStringLiteral("Slitsealedradiogroup_%1"))
                                      .arg(i));
    }
    // Unlike the other controls, the mass fields have the same names in both dialogs, so no prefix
    // goes into the lookup.
    QLineEdit* Mass1() { return Find<QLineEdit>(QStringLiteral("massoneedit")); }
    QLineEdit* Mass2() { return Find<QLineEdit>(QStringLiteral("masstwoedit")); }
    QComboBox* Absorber() { return Find<QComboBox>(QStringLiteral("CB") + Prefix + "absorber"); }
    QGroupBox* MechelBox() {
        return Find<QGroupBox>(Prefix == "Aperture" ? QStringLiteral("Amechelbox")
                                                    : QStringLiteral("Smechelbox"));
    }
    QPushButton* Ok() { return Find<QPushButton>(Prefix + "OKbtn"); }
    QPushButton* Cancel() { return Find<QPushButton>(Prefix + "Cancelbtn"); }
    QToolButton* Settings() { return Find<QToolButton>(Prefix + "SettingsSB"); }

    // Types into a field as the user does (the field then counts as edited).
    void Type(QLineEdit* edit, const QString& text) {
        // Selecting first makes the keys replace the old text; otherwise they would be added to
        // it. Key clicks are used because QLineEdit's setText neither emits textEdited nor marks
        // the field as modified.
        edit->selectAll();
        QTest::keyClicks(edit, text);
    }
    void Pick(int absorber) {
        QComboBox* box = Absorber();
        box->setCurrentIndex(absorber);
        // setCurrentIndex does not emit activated, which Qt keeps for a choice made by the user,
        // so the signal is sent by hand to complete the pick.
        emit box->activated(absorber);
    }
};

// Both kinds use the Mechel model, and both fills carry the values of the second entry in
// Context's list, so a dialog can select its absorber there. The leak is not marked sealed here;
// tests that need seals set them afterwards.
TLeakageParameters MechelLeak() {
    TLeakageParameters leak;
    leak.ApertureModel = LeakModelMechel;
    leak.SlitModel = LeakModelMechel;
    for (TLeakFill* fill : {&leak.ApertureFill, &leak.SlitFill})
        fill->Absorber = Absorber("Polyester 20kg/m3", 0.075, 9000);
    return leak;
}

TEST(ApertureDialog, ShowsTheLeakAndGivesTheEditedLeakOnOk) {
    TestApp();
    TLeakageParameters leak = MechelLeak();
    leak.ApertureFill.Sealed = true;
    leak.ApertureFill.Mass1 = 5;
    leak.ApertureFill.Mass2 = 2.5;
    leak.AperturePositionItem = 2;
    TLeakDialogContext context = Context();
    // The settings button as the program has it, so the picture shows what the user sees.
    context.OpenLeakSettings = [&leak] { return leak; };
    TApertureform dialog(leak, context);
    Controls c{dialog, QStringLiteral("Aperture")};
    dialog.show();
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Aperture properties"));
    EXPECT_TRUE(c.Position(2)->isChecked());
    EXPECT_TRUE(c.Sealed(0)->isChecked());
    EXPECT_EQ(c.Mass1()->text(), QStringLiteral("5"));
    EXPECT_EQ(c.Mass2()->text(), QStringLiteral("2.5"));
    EXPECT_EQ(c.Find<QLabel>(QStringLiteral("Massoneunitlabel"))->text(), QStringLiteral("kg/m2"));
    // The fill holds the polyester, which is entry 1 of the context's list.
    EXPECT_EQ(c.Absorber()->currentIndex(), 1);
    EXPECT_EQ(c.Find<QLabel>(QStringLiteral("apertureabsorptiondescription"))->text(),
              QStringLiteral("Cavity Absorption"));
    EXPECT_TRUE(c.Mass1()->isEnabled());
    EXPECT_TRUE(c.Absorber()->isVisible());
    EXPECT_TRUE(SaveArtefact(dialog, QStringLiteral("leak-dialog-aperture.png")));

    // Position, second mass and absorber are changed while the first mass is left alone, so its 5
    // below shows that an unedited field comes through beside edited ones.
    c.Position(1)->click();
    c.Type(c.Mass2(), QStringLiteral("7.25"));
    c.Pick(0);
    c.Ok()->click();
    ASSERT_TRUE(dialog.Result().has_value());
    const TLeakageParameters& out = *dialog.Result();
    EXPECT_EQ(out.AperturePositionItem, 1);
    // The choice goes out twice, as the item and as APosition, and the two must agree. In the same
    // way the second mass reaches both the fill and the leak's own mass2.
    EXPECT_EQ(out.APosition, 1);
    EXPECT_DOUBLE_EQ(out.ApertureFill.Mass1, 5);
    EXPECT_DOUBLE_EQ(out.ApertureFill.Mass2, 7.25);
    EXPECT_DOUBLE_EQ(out.mass2, 7.25);
    EXPECT_EQ(out.ApertureFill.Absorber.Description.str(), "Glasswool 10kg/m3");
    // Two different things: result() is QDialog's exit code, while Result() is the optional edited
    // leak.
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

TEST(ApertureDialog, OkUntouchedGivesTheLeakBackAsItWas) {
    TestApp();
    TLeakageParameters leak = MechelLeak();
    leak.ApertureFill.Sealed = true;
    leak.ApertureFill.Mass1 = 1.0 / 3.0; // more digits than the field shows
    // The leak's own seal and mass are set to agree with the aperture's fill. OK writes the fill's
    // masses to mass1 and mass2 as well, so a mismatch here would show up as a change in the
    // comparison below.
    leak.LeakSealed = true;
    leak.mass1 = 1.0 / 3.0;
    // The name is in the context's list but the numbers are not. Looking the absorber up by name
    // on OK would bring back 0.05 and 5000 and lose 0.01 and 1234.
    leak.ApertureFill.Absorber = Absorber("Glasswool 10kg/m3", 0.01, 1234); // not the list's
    TApertureform dialog(leak, Context());
    Controls c{dialog, QStringLiteral("Aperture")};
    dialog.show();
    c.Ok()->click();
    ASSERT_TRUE(dialog.Result().has_value());
    EXPECT_EQ(*dialog.Result(), leak);
}

TEST(ApertureDialog, CancelAndTheCloseBoxGiveNothingBack) {
    TestApp();
    for (bool closeBox : {false, true}) {
        TApertureform dialog(MechelLeak(), Context());
        Controls c{dialog, QStringLiteral("Aperture")};
        dialog.show();
        // Position and mass are edited before leaving, so there is something to discard; an
        // untouched dialog would prove little.
        c.Position(2)->click();
        c.Type(c.Mass1(), QStringLiteral("9"));
        if (closeBox)
            dialog.close();
        else
            c.Cancel()->click();
        EXPECT_FALSE(dialog.Result().has_value()) << closeBox;
        EXPECT_EQ(dialog.result(), QDialog::Rejected);
    }
}

TEST(ApertureDialog, GompertsLeavesTheMechelControlsInactive) {
    TestApp();
    TLeakageParameters leak = MechelLeak();
    leak.ApertureModel = LeakModelGomperts;
    // Sealed on purpose: the masses are then inactive because of the Gomperts model and not
    // because the leak is open.
    leak.ApertureFill.Sealed = true;
    TApertureform dialog(leak, Context());
    Controls c{dialog, QStringLiteral("Aperture")};
    dialog.show();
    EXPECT_FALSE(c.Sealed(0)->isEnabled());
    EXPECT_FALSE(c.Mass1()->isEnabled());
    EXPECT_FALSE(c.Absorber()->isVisible());
    EXPECT_EQ(c.MechelBox()->toolTip(),
              QStringLiteral("Set to Mechel calculation in Tools/Settings..."));
    // Without a way to the settings the button is off.
    EXPECT_FALSE(c.Settings()->isEnabled());
}

TEST(SlitDialog, SealingEnablesTheMassesAndTheSettingsButtonRefreshesTheModel) {
    TestApp();
    TLeakageParameters leak = MechelLeak();
    leak.SlitModel = LeakModelGomperts;
    TLeakDialogContext context = Context();
    int settingsShown = 0;
    // Answers with a changed copy and leaves leak itself on Gomperts, so the Mechel model can
    // reach the dialog only through the returned value. The captured locals are declared before
    // the dialog and so outlive it.
    context.OpenLeakSettings = [&] {
        ++settingsShown;
        TLeakageParameters now = leak;
        now.SlitModel = LeakModelMechel; // chosen on the settings' Leaks page
        return now;
    };
    TSlitform dialog(leak, std::move(context));
    Controls c{dialog, QStringLiteral("Slit")};
    dialog.show();
    // The slit's absorber box stays in view, inactive.
    EXPECT_TRUE(c.Absorber()->isVisible());
    EXPECT_FALSE(c.Absorber()->isEnabled());
    EXPECT_FALSE(c.Sealed(0)->isEnabled());
    c.Settings()->click();
    EXPECT_EQ(settingsShown, 1);
    EXPECT_TRUE(c.Sealed(0)->isEnabled());
    // The leak is still unsealed, so the masses stay off although the model is now Mechel. They
    // need both conditions, and the click on Sealed(0) below supplies the second.
    EXPECT_TRUE(c.Sealed(1)->isChecked());
    EXPECT_FALSE(c.Mass1()->isEnabled());
    // The hint to choose Mechel in the settings has to go once that model is in force.
    EXPECT_TRUE(c.MechelBox()->toolTip().isEmpty());
    c.Sealed(0)->click();
    EXPECT_TRUE(c.Mass1()->isEnabled());
    EXPECT_EQ(c.Mass1()->toolTip(), QStringLiteral("Mass of sealant on side 1 of slit"));
    c.Type(c.Mass1(), QStringLiteral("3"));
    EXPECT_TRUE(SaveArtefact(dialog, QStringLiteral("leak-dialog-slit.png")));
    c.Ok()->click();
    ASSERT_TRUE(dialog.Result().has_value());
    // What OK gives back carries the model the settings chose.
    EXPECT_EQ(dialog.Result()->SlitModel, LeakModelMechel);
    EXPECT_TRUE(dialog.Result()->SlitFill.Sealed);
    EXPECT_DOUBLE_EQ(dialog.Result()->SlitFill.Mass1, 3);
}

TEST(SlitDialog, AMassThatIsNotANumberIsSaidAndChangesNothing) {
    TestApp();
    std::vector<QString> messages;
    TLeakageParameters leak = MechelLeak();
    leak.SlitFill.Sealed = true;
    TSlitform dialog(leak, Context(&messages));
    Controls c{dialog, QStringLiteral("Slit")};
    dialog.show();
    c.Position(1)->click();
    // One valid and one invalid mass: the good 4 must not be taken by itself when the other field
    // is refused.
    c.Type(c.Mass1(), QStringLiteral("4"));
    c.Type(c.Mass2(), QStringLiteral("four"));
    c.Ok()->click();
    // An ASSERT, because the next line reads messages[0] and must not run on an empty list.
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], QStringLiteral("'four' is not a valid floating point value"));
    EXPECT_FALSE(dialog.Result().has_value());
    EXPECT_TRUE(dialog.isVisible());
    // Corrected, OK takes both.
    c.Type(c.Mass2(), QStringLiteral("4.5"));
    c.Ok()->click();
    ASSERT_TRUE(dialog.Result().has_value());
    EXPECT_DOUBLE_EQ(dialog.Result()->SlitFill.Mass1, 4);
    EXPECT_DOUBLE_EQ(dialog.Result()->SlitFill.Mass2, 4.5);
    // The position was picked before the refused OK, so the refusal also kept the choices already
    // made in the dialog.
    EXPECT_EQ(dialog.Result()->SlitPositionItem, 1);
}

// A leak that a project brings to the leak panel, and the same leak described in the dialog
// on a construction that had a plain leak of the same size: both calculate the same.
class LeakDialogPrediction : public ::testing::TestWithParam<TLeakDialogKind> {};

// Three calculations run on one application state: the described leak opened from a file, a plain
// leak of the same size opened from a file, and that plain leak after the dialog has described the
// rest. The first and the third must agree.
TEST_P(LeakDialogPrediction, PredictsWhatTheLeakPanelDoes) {
    TestApp();
    const TLeakDialogKind kind = GetParam();
    const bool aperture = kind == TLeakDialogKind::Aperture;
    TCoreFixture f;
    TAppState& s = f.S();
    // Two entries are needed so that the last one, used for the described leak, differs in place
    // from entry 0, used for the plain leak.
    ASSERT_GE(s.Lists.AbsorptionTable.size(), 2u);
    const int absorber = static_cast<int>(s.Lists.AbsorptionTable.size()) - 1;
    const TAbsorptionEntry& entry = s.Lists.AbsorptionTable[static_cast<size_t>(absorber)];

    // The leak as a project file holds it: Mechel, at the edge, sealed, filled.
    TProjectData described = s.Project;
    described.PartitionHasLeaks = true;
    TLeakageParameters& L = described.LeakInputs;
    L.LeakType = aperture ? LeakAperture : LeakSlit;
    L.radius = 0.01;
    L.aperturedepth = 0.1;
    L.height = 0.005;
    L.length = 1.2;
    L.slitdepth = 0.1;
    // Both kinds get the same values throughout, so one body serves either parameter and only
    // LeakType decides which leak is calculated.
    L.ApertureModel = L.SlitModel = LeakModelMechel;
    L.AperturePositionItem = L.SlitPositionItem = 1;
    L.APosition = L.SPosition = 1;
    L.LeakSealed = true;
    L.mass1 = 2.5;
    L.mass2 = 0.75;
    for (TLeakFill* fill : {&L.ApertureFill, &L.SlitFill}) {
        fill->Sealed = true;
        fill->Mass1 = 2.5;
        fill->Mass2 = 0.75;
        fill->Absorber.Description = entry.Description;
        fill->Absorber.Thickness = entry.Thickness;
        fill->Absorber.FlowResistivity = entry.FlowResistivity;
    }
    const QString path = f.Env.Path() + QStringLiteral("/leak.sxl");
    // WriteProjectFile and OpenProjectFile return an error text, and an empty one means success.
    ASSERT_EQ(WriteProjectFile(path, described, WriteOptionsFromProject(described, '.')), "");
    ASSERT_EQ(OpenProjectFile(path, s, f.Inputs), QString());
    ASSERT_TRUE(f.Calc());
    // Taken as copies, because the calculations below overwrite the spectra in the state.
    const spectrum fromPanel = s.Results.ResultSpectrum;
    const spectrum leakFromPanel = s.Project.LeakInputs.LeakTL;

    // The same construction with a plain leak of that size; the dialog describes the rest.
    TProjectData plain = described;
    TLeakageParameters& P = plain.LeakInputs;
    P.AperturePositionItem = P.SlitPositionItem = 0;
    P.APosition = P.SPosition = 0;
    P.LeakSealed = false;
    P.mass1 = P.mass2 = 0;
    for (TLeakFill* fill : {&P.ApertureFill, &P.SlitFill}) {
        fill->Sealed = false;
        fill->Mass1 = fill->Mass2 = 0;
        fill->Absorber = s.Lists.AbsorptionTable[0];
    }
    ASSERT_EQ(WriteProjectFile(path, plain, WriteOptionsFromProject(plain, '.')), "");
    ASSERT_EQ(OpenProjectFile(path, s, f.Inputs), QString());
    ASSERT_TRUE(f.Calc());
    // Guards the test itself: if sealing and filling made no difference, the final comparison
    // would pass even with a dialog that did nothing.
    ASSERT_NE(s.Results.ResultSpectrum, fromPanel);

    TLeakDialogContext context;
    // The dialog lists the state's own table, so the index in absorber means the same entry in the
    // combo box as in the file written above.
    context.Absorbers = s.Lists.AbsorptionTable;
    context.Units = s.Settings.Units;
    context.DecimalSeparator = '.';
    std::unique_ptr<QDialog> dialog;
    if (aperture)
        dialog = std::make_unique<TApertureform>(s.Project.LeakInputs, context);
    else
        dialog = std::make_unique<TSlitform>(s.Project.LeakInputs, context);
    Controls c{*dialog, aperture ? QStringLiteral("Aperture") : QStringLiteral("Slit")};
    dialog->show();
    c.Position(1)->click();
    c.Sealed(0)->click();
    c.Type(c.Mass1(), QStringLiteral("2.5"));
    c.Type(c.Mass2(), QStringLiteral("0.75"));
    c.Pick(absorber);
    c.Ok()->click();
    // Result() is not a member of QDialog, so the cast follows the same flag that chose the type
    // above. The pointer refers into the dialog, which must stay alive until the leak has been
    // copied out.
    const auto* result = aperture ? &static_cast<TApertureform&>(*dialog).Result()
                                  : &static_cast<TSlitform&>(*dialog).Result();
    ASSERT_TRUE(result->has_value());
    s.Project.LeakInputs = **result;
    ASSERT_TRUE(f.Calc());
    // Compared exactly, without a tolerance. 2.5 and 0.75 have exact binary forms, so typed text
    // and saved file can yield the very same masses.
    EXPECT_EQ(s.Project.LeakInputs.LeakTL, leakFromPanel);
    // The bands the program shows and rates (the others keep what earlier calculations left).
    for (int b = 4; b <= 24; ++b) EXPECT_EQ(s.Results.ResultSpectrum[b], fromPanel[b]) << b;
}

INSTANTIATE_TEST_SUITE_P(BothKinds, LeakDialogPrediction,
                         ::testing::Values(TLeakDialogKind::Aperture, TLeakDialogKind::Slit));

} // namespace
