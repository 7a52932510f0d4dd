/*
 * Drives the properties grid dialog through its widgets, found by object name, and checks the part
 * it gives back. A test opens a TFmProperties on a part value, edits cells, changes tabs or clicks
 * cells, then presses Close or Cancel and reads Result(), which holds a value after Close and
 * stays empty after Cancel. Edits gather in the dialog and reach the test through Result(). The
 * fixture keeps the units, the material list and the scripted prompts alive for the dialog, and
 * the prompts record messages and supply the answers a user would give.
 */
#include "core/propertiestestenv.h"
#include "dialogtestenv.h"
#include "propertiesgrid.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <vector>

using namespace sorvo;
using namespace sorvo::testing;

namespace {

class PropertiesGrid : public ::testing::Test {
protected:
    // Qt needs its application object before the first widget is built, so this has to run ahead
    // of Open.
    void SetUp() override { TestApp(); }

    std::unique_ptr<TFmProperties> Open(const TPartValue& part, const TUnitSystem& units,
                                        const TPartContext& context = {}) {
        // Callers pass temporaries such as Metric(), which end with the statement. The member
        // lives as long as the fixture, so an environment that refers to it stays valid while the
        // dialog is open. A second Open replaces the units.
        units_ = units;
        auto d = std::make_unique<TFmProperties>(part, context, materials_,
                                                 TDialogEnv{units_, '.', English(units.System)});
        d->Prompts = prompts_.Prompts();
        return d;
    }
    static QTableWidget* Grid(QDialog& d) { return d.findChild<QTableWidget*>("SgProperties"); }
    static QTabBar* Tabs(QDialog& d) { return d.findChild<QTabBar*>("TsMaterialType"); }
    // What a user's edit of a value cell does.
    static void EditCell(QDialog& d, int row, const QString& text) {
        // Setting an item's text makes the table signal a change at once, so the dialog's handling
        // runs inside this call and no editor is open. Column 1 holds the values.
        Grid(d)->item(row, 1)->setText(text);
    }
    static void Close(QDialog& d) { d.findChild<QPushButton*>("BbClose")->click(); }

    static TPartValue Layer(const TLayerRecord& l) {
        TPartValue v;
        v.Layer = l;
        return v;
    }

    // The picker lists these in this order, so index 1 is the laminate; the tests below rely on
    // that and on the count of three.
    std::vector<TLayerRecord> materials_ = {Plasterboard(), Laminate(), Orthotropic()};
    TUnitSystem units_;
    TScriptedPrompts prompts_;
};

} // namespace

// The unit goes into each file name, since otherwise the imperial round would overwrite the metric
// pictures.
TEST_F(PropertiesGrid, Pictures) {
    TPartValue absorber;
    absorber.Kind = PartCavityAbsorber;
    absorber.Cavity.Absorber.Description = "Glasswool 50 mm";
    absorber.Cavity.Absorber.Thickness = 0.05;
    absorber.Cavity.Absorber.FlowResistivity = 10000;
    absorber.Cavity.Absorber.Density = 12;
    absorber.Cavity.Absorber.colour = 65535;
    TPartValue cavity = absorber;
    cavity.Kind = PartCavity;
    cavity.Cavity.D = 0.0925;
    cavity.Cavity.StudSpacing = 0.6;
    for (const auto& units : {Metric(), Imperial()}) {
        const QString u = units.System == Units::mm ? "mm" : "in";
        auto d = Open(Layer(Laminate()), units);
        EXPECT_TRUE(Grab(*d, "properties-grid-" + u + ".png"));
        // Each tab of a sandwich, and a profiled sheet's profile.
        for (int tab : {1, 2}) {
            Tabs(*d)->setCurrentIndex(tab);
            EXPECT_TRUE(Grab(*d, QStringLiteral("properties-grid-tab%1-").arg(tab) + u + ".png"));
        }
        auto deck = Open(Layer(SteelDeck()), units);
        Tabs(*deck)->setCurrentIndex(1);
        EXPECT_TRUE(Grab(*deck, "properties-grid-profile-" + u + ".png"));
        auto ortho = Open(Layer(Orthotropic()), units);
        EXPECT_TRUE(Grab(*ortho, "properties-grid-orthotropic-" + u + ".png"));
        auto a = Open(absorber, units);
        EXPECT_TRUE(Grab(*a, "properties-grid-absorber-" + u + ".png"));
        auto c = Open(cavity, units);
        EXPECT_TRUE(Grab(*c, "properties-grid-cavity-" + u + ".png"));
    }
}

// Showing the grid picks nothing: the picker shows the layer's material, Close without
// changes gives the part back as it was.
TEST_F(PropertiesGrid, OpenAndCloseChangesNothing) {
    // Inches are the harder case: a metric thickness shown as rounded inches and read back on a
    // tab change or on Close could miss the stored value, and the comparison below would fail.
    auto d = Open(Layer(Laminate()), Imperial());
    d->show();
    EXPECT_EQ(d->findChild<QComboBox*>("CbMaterialList")->currentText(),
              "Laminated glass, 0.76 PVB 10.76 mm");
    EXPECT_EQ(d->findChild<QComboBox*>("CbMaterialList")->count(), 3);
    Tabs(*d)->setCurrentIndex(2);
    Tabs(*d)->setCurrentIndex(1);
    Close(*d);
    ASSERT_TRUE(d->Result());
    EXPECT_EQ(*d->Result(), Layer(Laminate()));
}

// Values stored on one tab stay when another is shown; Cancel gives nothing back at all.
TEST_F(PropertiesGrid, TabsKeepTheirValuesAndCancelDropsThem) {
    for (bool cancel : {false, true}) {
        auto d = Open(Layer(Laminate()), Metric());
        d->show();
        // Row 1 of the first tab is the layer's density, while row 0 of the third tab is the
        // second skin's thickness: 4 mm typed there comes back as SkinT2 = 0.004.
        EditCell(*d, 1, "2400");
        Tabs(*d)->setCurrentIndex(2);
        EXPECT_EQ(Grid(*d)->item(0, 1)->text(), "5.0"); // side B's skin
        EditCell(*d, 0, "4");
        Tabs(*d)->setCurrentIndex(0);
        EXPECT_EQ(Grid(*d)->item(1, 1)->text(), "2400");
        if (cancel) {
            d->findChild<QPushButton*>("BbCancel")->click();
            EXPECT_FALSE(d->Result());
            continue;
        }
        Close(*d);
        ASSERT_TRUE(d->Result());
        EXPECT_EQ(d->Result()->Layer.Density, 2400);
        EXPECT_EQ(d->Result()->Layer.Core.SkinT2, 0.004);
        // The first skin keeps its 5 mm, so the edit on the third tab went to that tab's own skin.
        EXPECT_EQ(d->Result()->Layer.Core.SkinT1, 0.005);
    }
}

// Two kinds of bad input: a number outside the range is put back at once and told later, while
// text that is no number stays in its cell and blocks the change of tab.
TEST_F(PropertiesGrid, RefusedCellAndBadTab) {
    auto d = Open(Layer(Laminate()), Metric());
    d->show();
    EditCell(*d, 0, "0");
    QApplication::processEvents(); // told after the cell's edit
    EXPECT_EQ(
        prompts_.Messages,
        QStringList{"Thickness: 0 mm is outside 0.01 to 2000 mm. It has been set back to 5.0 mm."});
    EXPECT_EQ(Grid(*d)->item(0, 1)->text(), "5.0");
    EditCell(*d, 3, "lots");
    // No events are processed after this, so the refusal and its message must both be complete
    // when setCurrentIndex returns.
    Tabs(*d)->setCurrentIndex(1);
    EXPECT_EQ(Tabs(*d)->currentIndex(), 0);
    EXPECT_EQ(prompts_.Messages.last(), "'lots' is not a valid floating point value");
}

// A value refused as the user leaves the cell's editor is told once the editor has closed,
// never from inside its commit, where a box would take the focus from an editor on its way out.
TEST_F(PropertiesGrid, ARefusedCellIsToldAfterItsEditorHasClosed) {
    auto d = Open(Layer(Laminate()), Metric());
    d->show();
    // Keyboard focus needs an active window; without one, focusWidget() would give no editor to
    // type into.
    QApplication::setActiveWindow(d.get());
    QTableWidget* grid = Grid(*d);
    std::vector<bool> editing;
    TDialogPrompts prompts = prompts_.Prompts();
    prompts.Message = [&](QWidget*, const QString& text) {
        prompts_.Messages << text;
        // indexWidget() returns the cell's editor while it is open and null once it is gone, so
        // false records that the message came after the editor closed.
        editing.push_back(grid->indexWidget(grid->model()->index(0, 1)) != nullptr);
    };
    d->Prompts = prompts;
    grid->setFocus();
    grid->setCurrentCell(0, 1);
    QTest::keyClick(grid, Qt::Key_F2);
    QWidget* editor = QApplication::focusWidget();
    ASSERT_NE(editor, grid);
    // Selecting the whole text first makes the 0 replace the old value instead of being added to
    // it.
    QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(editor, Qt::Key_0);
    // Tab commits the cell and closes the editor; the message waits for the events processed next.
    QTest::keyClick(editor, Qt::Key_Tab);
    QApplication::processEvents();
    ASSERT_EQ(prompts_.Messages.size(), 1);
    EXPECT_TRUE(prompts_.Messages[0].startsWith("Thickness: 0 mm is outside"));
    EXPECT_EQ(editing, std::vector<bool>{false});
    EXPECT_EQ(grid->item(0, 1)->text(), "5.0");
}

TEST_F(PropertiesGrid, ColourAndTextureCellsFollowTheTab) {
    auto d = Open(Layer(Laminate()), Metric());
    d->show();
    Tabs(*d)->setCurrentIndex(2);
    prompts_.TextureAnswer = 5;
    // On the third tab the texture belongs to the second skin, so the layer's own Texture must
    // keep its value.
    Grid(*d)->cellClicked(kTextureRow, 1);
    EXPECT_EQ(Grid(*d)->item(kTextureRow, 1)->text(), "5");
    prompts_.ColourAnswer = std::nullopt; // cancelled
    Grid(*d)->cellClicked(kColourRow, 1);
    Close(*d);
    ASSERT_TRUE(d->Result());
    EXPECT_EQ(d->Result()->Layer.Core.SkinT2Texture, 5);
    EXPECT_EQ(d->Result()->Layer.Texture, Laminate().Texture);
    EXPECT_EQ(d->Result()->Layer.Core.SkinT2Colour, Laminate().Core.SkinT2Colour);
}

TEST_F(PropertiesGrid, MaterialPickerReplacesTheLayer) {
    TLayerRecord board = Plasterboard();
    auto d = Open(Layer(board), Metric());
    d->show();
    auto* picker = d->findChild<QComboBox*>("CbMaterialList");
    picker->setCurrentIndex(1);
    // setCurrentIndex alone does not emit activated, which Qt keeps for a choice by the user, so
    // the test sends it by hand.
    emit picker->activated(1);
    EXPECT_EQ(Tabs(*d)->count(), 3);
    EXPECT_EQ(d->findChild<QLineEdit*>("EdMaterial")->text(), "Laminated glass, 0.76 PVB 10.76 mm");
    Close(*d);
    ASSERT_TRUE(d->Result());
    EXPECT_EQ(d->Result()->Layer.Name, Laminate().Name);
    // The number of linings stays that of the board being replaced, although the name comes from
    // the picked material.
    EXPECT_EQ(d->Result()->Layer.NumberOfLinings, board.NumberOfLinings);
}

TEST_F(PropertiesGrid, AbsorberAndCavityHaveNoPicker) {
    TPartValue cavity;
    cavity.Kind = PartCavity;
    cavity.Cavity.D = 0.1;
    cavity.Cavity.StudSpacing = 0.6;
    auto d = Open(cavity, Metric(), {false, 0, "Timber studs", ""});
    // An unshown dialog reports its children as not visible, so without this the picker check
    // would pass whatever the dialog did.
    d->show();
    EXPECT_FALSE(d->findChild<QComboBox*>("CbMaterialList")->isVisible());
    EXPECT_EQ(Tabs(*d)->count(), 1);
    EXPECT_EQ(d->findChild<QLineEdit*>("EdMaterial")->text(), "Timber studs");
    // A cavity has no colour to pick.
    prompts_.ColourAnswer = 255;
    Grid(*d)->cellClicked(kColourRow, 1);
    // Row 1 of a cavity is the stud spacing: 400 mm comes back as 0.4 m and the depth stays 0.1 m.
    EditCell(*d, 1, "400");
    Close(*d);
    ASSERT_TRUE(d->Result());
    EXPECT_EQ(d->Result()->Cavity.StudSpacing, 0.4);
    EXPECT_EQ(d->Result()->Cavity.D, 0.1);
}
