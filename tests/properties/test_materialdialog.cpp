/*
 * Drives the material dialog through its widgets, found by object name, and checks the layer it
 * hands back. A test opens the dialog on a sample layer, types or clicks, presses OK or Cancel and
 * then reads Result(), which is empty unless OK was accepted. The dialog is never run modally, so
 * each click is handled before the next statement. Messages and colour choices go through the
 * scripted prompts of the fixture.
 */
#include "core/propertiestestenv.h"
#include "dialogtestenv.h"
#include "materialdialog.h"
#include "numformat.h"

#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QToolButton>

#include <gtest/gtest.h>

#include <set>

using namespace sorvo;
using namespace sorvo::testing;

namespace {

// The order matters to the tests: CorePickAndSteps picks index 2 and expects the acoustic core.
std::vector<TLayerRecord> Cores() {
    std::vector<TLayerRecord> cores;
    for (const auto& [name, t] :
         {std::pair{"0.38 mm PVB", 0.00038}, std::pair{"0.76 mm PVB", 0.00076},
          std::pair{"1.52 mm Acoustic PVB", 0.00152}}) {
        TLayerRecord c = Laminate();
        c.Name = c.Core.Name = name;
        c.Core.T = t;
        // Only the 1.52 mm core is thicker than 0.001 m, so it alone gets 1.5e6 and the other two
        // get 2.0e7. A test can thus tell from the modulus which core was picked.
        c.Core.E = t > 0.001 ? 1.5e6 : 2.0e7;
        cores.push_back(c);
    }
    return cores;
}

class MaterialDialog : public ::testing::Test {
protected:
    // Qt needs its application object before the first widget is built, so this runs ahead of
    // every test body.
    void SetUp() override { TestApp(); }

    // Stores the units in the fixture first, since the dialog environment is built from them; a
    // later call in the same test replaces them.
    std::unique_ptr<TFmMaterial> Open(const TLayerRecord& layer, bool glazing,
                                      const TUnitSystem& units, int stiffness = 0) {
        units_ = units;
        auto d = std::make_unique<TFmMaterial>(
            layer, glazing, cores_, TDialogEnv{units_, '.', English(units.System)}, stiffness);
        // The prompts point back into prompts_, so an answer set after Open still counts at the
        // next click. The dialog must not outlive the fixture; each test holds it in a local for
        // that reason.
        d->Prompts = prompts_.Prompts();
        return d;
    }
    // An ASSERT cannot stand in a function that returns a value, so a wrong name is reported by
    // EXPECT and null goes back to the caller.
    template <typename T> static T* C(QDialog& d, const char* name) {
        T* w = d.findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    static void Ok(QDialog& d) { C<QPushButton>(d, "OKBtn")->click(); }

    std::vector<TLayerRecord> cores_ = Cores();
    TUnitSystem units_;
    TScriptedPrompts prompts_;
};

} // namespace

TEST_F(MaterialDialog, Pictures) {
    const std::pair<TLayerRecord, bool> views[] = {{SoftSandwich(), false}, {Laminate(), true}};
    for (const auto& units : {Metric(), Imperial()}) {
        // The unit suffix keeps the metric and imperial pictures from overwriting each other.
        const QString u = units.System == Units::mm ? "mm" : "in";
        auto sandwich = Open(SoftSandwich(), false, units);
        EXPECT_TRUE(Grab(*sandwich, "properties-material-" + u + ".png"));
        auto pane = Open(Laminate(), true, units);
        EXPECT_TRUE(Grab(*pane, "properties-material-glazing-" + u + ".png"));
    }
    auto board = Open(Plasterboard(), false, Metric());
    EXPECT_TRUE(Grab(*board, "properties-material-board-mm.png"));
    EXPECT_EQ(C<QLabel>(*board, "LblDensity")->text(), "Density (kg/m3)");
    auto imperial = Open(Laminate(), false, Imperial());
    EXPECT_EQ(C<QLabel>(*imperial, "LbThickness")->text(), "Thickness (in)");
    EXPECT_EQ(C<QLabel>(*imperial, "LblDensity")->text(), "Density (lbs/ft3)");
    EXPECT_EQ(C<QLabel>(*imperial, "StMaterialSort")->text(), "Material Type =  Elastic Core");
}

// The dialog's line edits and the table's rows go together: every edit a row names is there
// (a misspelt name would leave its field unbound), and every line edit there is a row's.
TEST_F(MaterialDialog, EveryLineEditIsAFieldOfTheMaterialTable) {
    auto d = Open(SoftSandwich(), false, Metric());
    std::set<QString> named;
    for (const TMaterialField& row : MaterialFields()) {
        // A row without an edit is skipped: its null name would enter the set as an empty string,
        // and an unnamed line edit would then pass the second loop.
        if (row.Layer.Edit == nullptr) continue;
        named.insert(QString::fromLatin1(row.Layer.Edit));
        EXPECT_NE(d->findChild<QLineEdit*>(QString::fromLatin1(row.Layer.Edit)), nullptr)
            << row.Layer.Edit;
    }
    // The search covers the whole widget tree, so it also meets the line edit that Qt builds
    // inside a spin box, which no row names.
    for (const QLineEdit* edit : d->findChildren<QLineEdit*>()) {
        if (qobject_cast<QAbstractSpinBox*>(edit->parent())) continue; // the up-down's own
        EXPECT_TRUE(named.count(edit->objectName())) << edit->objectName().toStdString();
    }
}

// Opening the dialog changes nothing: the core picker is filled without picking, and OK
// gives the layer back as it was.
TEST_F(MaterialDialog, OpenAndOkChangesNothing) {
    // Inches make this strict: 0.76 mm is 0.02992... in, so a field written back from rounded text
    // would be likely to fail the exact comparison below.
    for (const auto& [layer, glazing] :
         {std::pair{Laminate(), true}, std::pair{Plasterboard(), false},
          std::pair{SoftSandwich(), false}}) {
        auto d = Open(layer, glazing, Imperial());
        d->show();
        // A layer whose core has a name must show the matching picker entry; without a core name
        // the picker shows no text.
        EXPECT_EQ(C<QComboBox>(*d, "CbGlazingCoreType")->currentText(),
                  layer.Core.Name.empty() ? "" : "0.76 mm PVB");
        Ok(*d);
        ASSERT_TRUE(d->Result());
        EXPECT_EQ(*d->Result(), layer);
        EXPECT_EQ(d->result(), QDialog::Accepted);
    }
}

TEST_F(MaterialDialog, CancelGivesNothing) {
    auto d = Open(Plasterboard(), false, Metric());
    // Something is typed first so that Cancel has a change to drop; the result is then empty, not
    // the unchanged layer.
    TypeInto(C<QLineEdit>(*d, "TxtDensity"), "900");
    C<QPushButton>(*d, "CancelBtn")->click();
    EXPECT_EQ(d->result(), QDialog::Rejected);
    EXPECT_FALSE(d->Result());
}

TEST_F(MaterialDialog, TypedFieldsAreWrittenBack) {
    auto d = Open(Plasterboard(), false, Metric());
    TypeInto(C<QLineEdit>(*d, "TxtDensity"), "900");
    TypeInto(C<QLineEdit>(*d, "LeName"), "Heavy board");
    // Entering the modulus field keeps what was typed elsewhere.
    d->show();
    d->activateWindow();
    QLineEdit* modulus = C<QLineEdit>(*d, "EdModulus");
    modulus->setFocus();
    // setFocus delivers no event while the window is inactive, so the focus-in is sent directly to
    // make sure the field sees one.
    QFocusEvent in(QEvent::FocusIn, Qt::TabFocusReason);
    QApplication::sendEvent(modulus, &in);
    EXPECT_EQ(C<QLineEdit>(*d, "TxtDensity")->text(), "900");
    EXPECT_EQ(C<QLineEdit>(*d, "LeName")->text(), "Heavy board");
    Ok(*d);
    ASSERT_TRUE(d->Result());
    EXPECT_EQ(d->Result()->Density, 900);
    EXPECT_EQ(d->Result()->Name, "Heavy board");
    // The modulus field was entered but not typed in, so its value must come back exactly.
    EXPECT_EQ(d->Result()->YoungsModulus, Plasterboard().YoungsModulus);
}

// A refused value is named where it is typed and the old value comes back; Enter on it
// does not close the dialog.
TEST_F(MaterialDialog, RefusedValueComesBack) {
    auto d = Open(Laminate(), false, Metric());
    d->show();
    QLineEdit* core = C<QLineEdit>(*d, "LeCoreThickness");
    TypeInto(core, "0");
    QTest::keyClick(core, Qt::Key_Return);
    // The whole list is compared, so reporting the same refusal twice would fail too.
    EXPECT_EQ(prompts_.Messages,
              QStringList{"Core thickness can not be zero for ElasticCore materials"});
    EXPECT_EQ(core->text(), "0.76");
    EXPECT_TRUE(d->isVisible());
    // With the old thickness back in the field, OK is accepted and the layer equals the one
    // opened.
    Ok(*d);
    ASSERT_TRUE(d->Result());
    EXPECT_EQ(*d->Result(), Laminate());
}

TEST_F(MaterialDialog, NotANumberKeepsTheDialogOpen) {
    auto d = Open(Plasterboard(), false, Metric());
    // Shown first, because isVisible would be false for a dialog that was never shown, whether or
    // not OK had closed it.
    d->show();
    TypeInto(C<QLineEdit>(*d, "LeDamping"), "0.0x");
    Ok(*d);
    EXPECT_EQ(prompts_.Messages, QStringList{"'0.0x' is not a valid floating point value"});
    EXPECT_FALSE(d->Result());
    EXPECT_TRUE(d->isVisible());
}

TEST_F(MaterialDialog, CorePickAndSteps) {
    auto d = Open(Laminate(), true, Metric());
    d->show();
    auto* combo = C<QComboBox>(*d, "CbGlazingCoreType");
    combo->setCurrentIndex(2);
    // setCurrentIndex does not emit activated, which Qt keeps for a choice by the user, so the
    // test emits it itself.
    emit combo->activated(2);
    EXPECT_EQ(C<QLineEdit>(*d, "LeName")->text(), "Laminated Glass (1.52 mm Acoustic PVB)");
    EXPECT_EQ(C<QLabel>(*d, "StCoreName")->text(), "1.52 mm Acoustic PVB");
    auto* updown = C<QSpinBox>(*d, "UpDownCoreThickness");
    // The spin box counts interlayer steps of 0.38 mm: 1.52 mm is 4 steps, and one step down gives
    // 3, or 1.14 mm.
    EXPECT_EQ(updown->value(), 4);
    QTest::keyClick(updown, Qt::Key_Down);
    EXPECT_EQ(C<QLineEdit>(*d, "LeCoreThickness")->text(), "1.14");
    Ok(*d);
    ASSERT_TRUE(d->Result());
    EXPECT_EQ(d->Result()->Core.T, 3 * kInterlayerStep);
    // Stepping changes the thickness alone: modulus and name stay those of the picked core, even
    // though 1.14 mm no longer matches the name.
    EXPECT_EQ(d->Result()->Core.E, 1.5e6);
    EXPECT_EQ(d->Result()->Core.Name, "1.52 mm Acoustic PVB");
}

// The stiffness choice enables its own field at every showing and survives the dialog.
TEST_F(MaterialDialog, StiffnessChoiceAndConversion) {
    int stiffness = StiffnessByFcm;
    auto d = Open(Plasterboard(), false, Metric(), stiffness);
    EXPECT_FALSE(C<QLineEdit>(*d, "EdModulus")->isEnabled());
    EXPECT_TRUE(C<QLineEdit>(*d, "Edfcm")->isEnabled());
    C<QRadioButton>(*d, "RbModulus")->click();
    EXPECT_TRUE(C<QLineEdit>(*d, "EdModulus")->isEnabled());
    // The field takes GPa, so 3 is stored as 3e9 Pa; the button then works out the critical
    // frequency from that and the density.
    TypeInto(C<QLineEdit>(*d, "EdModulus"), "3");
    C<QToolButton>(*d, "SbCalcStiffness")->click();
    EXPECT_EQ(C<QLineEdit>(*d, "Edfcm")->text(),
              FixedText(CalcFcM(Plasterboard().Density, 3e9), 0, '.', 7));
    Ok(*d);
    ASSERT_TRUE(d->Result());
    EXPECT_EQ(d->Result()->YoungsModulus, 3e9);
    // The choice is read from the dialog, as Open took the local by value and it still holds
    // StiffnessByFcm.
    EXPECT_EQ(d->Stiffness(), StiffnessByModulus);
}

TEST_F(MaterialDialog, ColourDialog) {
    auto d = Open(Plasterboard(), false, Metric());
    prompts_.ColourAnswer = std::nullopt; // cancelled: the colour stays
    C<QPushButton>(*d, "BbSelectColour")->click();
    EXPECT_EQ(C<QLineEdit>(*d, "EdColour")->text(), "12632256");
    // The answer is looked up at each click, so one dialog can be tried first with a cancelled
    // choice and then with a colour.
    prompts_.ColourAnswer = 255;
    C<QPushButton>(*d, "BbSelectColour")->click();
    EXPECT_EQ(C<QLineEdit>(*d, "EdColour")->text(), "255");
    Ok(*d);
    ASSERT_TRUE(d->Result());
    EXPECT_EQ(d->Result()->colour, 255);
}
