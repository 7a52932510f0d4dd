// The materials editor window: what it shows, that showing and selecting store nothing, that
// a field is stored only when typed in, and pictures of every tab.
#include "changelanguage.h"
#include "charttexts.h"
#include "core/editorfixture.h"
#include "fieldtable.h"
#include "languageswitch.h"
#include "materialseditorform.h"
#include "testapp.h"

#include <QAction>
#include <QApplication>
#include <QBrush>
#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <set>
#include <string>

#include "swatchbox.h"

using namespace sorvo;
using namespace sorvo::testing;
using C = CountrySetting;

namespace {

// Writes a small library to files, then opens the editor window on it. The rows a test selects by
// number are the order of the entries written here: on the materials tab 0 is the plasterboard, 1
// the sandwich and 2 the deck. The factory entries carry UK because the factory lists are filtered
// by region.
class EditorWindow : public EditorTest {
protected:
    void SetUp() override {
        // Comes before the base SetUp and before the form, because the widgets need the
        // application.
        TestApp();
        EditorTest::SetUp();
        TMaterialEntry sandwich = MaterialEntry("Sandwich panel", Only({C::UK}));
        sandwich.Sort = static_cast<std::uint8_t>(MatType::ElasticCore);
        // Small enough to show as 0.000 in the damping field, so a test can tell a stored value
        // from one read back from its display.
        sandwich.eta = 0.0004;
        sandwich.Core.Name = "PU foam";
        sandwich.Core.T = 0.05;
        sandwich.Core.E = 4e6;
        sandwich.Core.Density = 40;
        sandwich.Core.SkinT2 = 0.0006;
        sandwich.Core.Density2 = 7850;
        sandwich.Core.YoungsModulus2 = 2.1e11;
        TMaterialEntry deck = MaterialEntry("Steel deck", Only({C::UK}));
        deck.Sort = static_cast<std::uint8_t>(MatType::Trapezoidal);
        // Lengths are stored in metres and shown in millimetres: 0.2 here must appear as "200" in
        // the period field.
        deck.Profile.RibL = 0.2;
        deck.Profile.RibH = 0.04;
        deck.Profile.RibW = 0.05;
        deck.Profile.RibV = 0.06;
        WriteFile<TMaterialEntry>(
            TabMaterials, Files().LibraryMaterialsFile,
            {MaterialEntry("Plasterboard 13 mm", Only({C::UK})), sandwich, deck});
        WriteFile<TMaterialEntry>(TabMaterials, Files().UserMaterialsFile,
                                  {MaterialEntry("My board", {}, true)});
        TMaterialEntry laminate = MaterialEntry("Laminated 6.38", Only({C::UK}));
        laminate.Sort = static_cast<std::uint8_t>(MatType::ElasticCore);
        laminate.Density = 2500;
        laminate.YoungsModulus = 70e9;
        laminate.Core.Name = "0.38 mm PVB";
        WriteFile<TMaterialEntry>(TabGlazing, Files().LibraryGlazingFile,
                                  {MaterialEntry("Float 6 mm", Only({C::UK})), laminate});
        // The laminate's core and this core entry share the name "0.38 mm PVB", so the two strings
        // should be changed together.
        TMaterialEntry pvb = MaterialEntry("0.38 mm PVB");
        pvb.Core.Name = "0.38 mm PVB";
        pvb.Core.T = 0.00038;
        WriteCores({pvb});
        WriteFile<TProfileEntry>(TabProfiles, Files().LibraryProfileFile,
                                 {ProfileEntry("Trapezoidal 40/200", Only({C::UK}))});
        TFloorCoverEntry carpet = FloorCoverEntry("Carpet on underlay", Only({C::UK}));
        // Bands 0 to 7 get 0 and from there the gain rises by 2 for each band: band 8 gets 2 and
        // band 27 gets 40.
        for (int b = 0; b < 28; ++b)
            carpet.ImpactSoundReduction[static_cast<std::size_t>(b)] = b < 8 ? 0 : 2.0 * (b - 7);
        WriteFile<TFloorCoverEntry>(TabFloorCovers, Files().LibraryFlooringFile, {carpet});
        TAbsorptionEntry wool = AbsorberEntry("Glass wool 50 mm", Only({C::UK}));
        wool.Density = 1234;
        WriteFile<TAbsorptionEntry>(TabAbsorption, Files().LibraryAbsorptionFile, {wool});
        // Built after the files are written, because Prepare loads the lists from them. The
        // prompter takes the place of message boxes and file choosers, so a test can queue answers
        // and look at what was asked.
        form_ = std::make_unique<TMaterialsEditorForm>(host_, host_.RegionState, &prompter_);
        form_->resize(1000, 700);
        form_->Prepare();
        form_->show();
        // Focus changes reach the fields only in an active window, and the tests store a field by
        // moving the focus away from it, so SetUp stops here if the window doesn't become active.
        QApplication::setActiveWindow(form_.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(form_.get()));
    }

    template <class W> W* Find(const char* name) {
        // Uses EXPECT since ASSERT can't be used in a function that returns a value. A wrong name
        // is reported with the name and the caller gets null.
        W* w = form_->findChild<W*>(name);
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    // Types into a field as the user does, then leaves it.
    void Type(const char* field, const QString& text) {
        // Selecting the text first makes the keys replace it instead of adding to it. The focus
        // stays in the field, so the edit is still pending on return: the caller stores it by
        // moving the focus, pressing Enter, or using a control that commits first.
        auto* edit = Find<QLineEdit>(field);
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, text);
    }
    // The grid names stand in the order of the tab constants, so the array must change with them.
    // The row is the one in the grid, which on a factory list counts only the entries the region
    // filter lets through.
    void SelectRow(int tab, int row) {
        auto* grid =
            Find<QTableView>(std::array{"SGMaterials", "SGProfiles", "SGGlazing", "SGFloorCover",
                                        "SGAbsorption"}[static_cast<std::size_t>(tab)]);
        grid->setCurrentIndex(grid->model()->index(row, 0));
    }

    // Refers to host_ and prompter_ of the base class. As a member of the derived class it is
    // destroyed before them, so the form doesn't outlive what it points to.
    std::unique_ptr<TMaterialsEditorForm> form_;
};

} // namespace

TEST_F(EditorWindow, ShowingAndSelectingStoreNothing) {
    EXPECT_EQ(Find<QLineEdit>("LEMaterialName")->text(), "Plasterboard 13 mm");
    // Row 0 is current at the start, so the order 1, 2, 0 makes each step a real change of
    // selection and ends where it began.
    for (int row : {1, 2, 0}) SelectRow(TabMaterials, row);
    for (int tab = 0; tab < kEditorTabCount; ++tab)
        Find<QTabWidget>("TFEPageControl")->setCurrentIndex(tab);
    EXPECT_EQ(form_->Editor().History().UndoCount(), 0);
    EXPECT_FALSE(form_->Editor().ListsChanged());
    // Showing the lists a second time must not leave an undo step either.
    form_->Prepare();
    EXPECT_EQ(form_->Editor().History().UndoCount(), 0);
}

// The editor binds its fields by walking the field tables: every line edit a table names is on
// the form and shows its row's field, the label beside it its unit; and every number or name
// field of the form is a table's (the colour numbers have panels of their own).
TEST_F(EditorWindow, TheFieldTablesNameEveryFieldOfTheForm) {
    // A set, because the same edit may be named by more than one row. The test then checks both
    // ways: from the tables to the form, and from the form to the tables.
    std::set<QString> named;
    // Generic, since the four tables have different row types; each only needs an Editor with
    // Edits and GlazingEdit, and either may hold null.
    const auto collect = [&](auto rows) {
        for (const auto& row : rows) {
            for (const char* edit : row.Editor.Edits)
                if (edit) named.insert(QString::fromLatin1(edit));
            if (row.Editor.GlazingEdit) named.insert(QString::fromLatin1(row.Editor.GlazingEdit));
        }
    };
    collect(MaterialFields());
    collect(ProfileFields());
    collect(FloorCoverFields());
    collect(AbsorberFields());
    for (const QString& name : named)
        EXPECT_NE(form_->findChild<QLineEdit*>(name), nullptr) << name.toStdString();
    // Skips edits without an object name and the inner line edit of an editable combo box, which
    // Qt creates itself and which no table could name.
    for (QLineEdit* edit : form_->findChildren<QLineEdit*>()) {
        const QString name = edit->objectName();
        if (name.isEmpty() || qobject_cast<QComboBox*>(edit->parentWidget()) ||
            name.endsWith("ColourNumber"))
            continue;
        EXPECT_TRUE(named.count(name)) << name.toStdString() << " is in no field table";
    }
    SelectRow(TabMaterials, 1); // the sandwich
    EXPECT_EQ(Find<QLineEdit>("LECoreDensity")->text(), "40");
    // The core modulus is stored as 4e6 Pa, and the table's unit turns it into 4.0 MPa; side A's
    // modulus is shown in GPa instead.
    EXPECT_EQ(Find<QLineEdit>("LECoreModulus")->text(), "4.0");
    EXPECT_EQ(Find<QLabel>("LECoreModulusUnits")->text(), "(MPa)");
    EXPECT_EQ(Find<QLabel>("LESideAYoungsUnits")->text(), "(GPa)");
    EXPECT_EQ(Find<QLabel>("LEGlazingCorePlateauUnits")->text(), "(dB)");
    EXPECT_EQ(Find<QLabel>("LEAbsorptionDampingUnits")->text(), "( Rayl/m)");
    EXPECT_EQ(Find<QLabel>("LEUnderlayThicknessUnits")->text(), "(mm)");
}

TEST_F(EditorWindow, FieldsAreStoredOnlyWhenTyped) {
    SelectRow(TabMaterials, 1); // the sandwich: loss factor 0.0004 shown as 0.000
    EXPECT_EQ(Find<QLineEdit>("LESideADamping")->text(), "0.000");
    Type("LESideADensity", "800");
    Find<QLineEdit>("LESideAThickness")->setFocus(); // leaving the field stores it
    const TMaterialEntry& e = form_->Editor().Material(TabMaterials);
    EXPECT_EQ(e.Density, 800);
    EXPECT_EQ(e.eta, 0.0004); // never read back from its rounded display
    // Only the density was typed, so there is one step. Storing the untouched damping from its
    // display would have turned 0.0004 into 0.
    EXPECT_EQ(form_->Editor().History().UndoCount(), 1);

    // A refused value comes back with a message.
    Type("LESideAYoungs", "0");
    // Zero lies below the lower limit of 1E-6 GPa. Leaving the field triggers the check: the
    // message names the range, the old value returns to the field, and the undo count stays at 1
    // because nothing was stored.
    Find<QLineEdit>("LESideAThickness")->setFocus();
    EXPECT_EQ(prompter_.Texts("message").back(),
              "Youngs Modulus (Side A): 0 GPa is outside 1E-6 to 1000000 GPa. It has been set "
              "back to 2.000 GPa.");
    EXPECT_EQ(Find<QLineEdit>("LESideAYoungs")->text(), "2.000");
    EXPECT_EQ(form_->Editor().History().UndoCount(), 1);
}

// Enter in a field stores the field and does nothing else: no button of the window is pressed
// by it (the texture picker, OK or Cancel), whichever field or page has the focus.
TEST_F(EditorWindow, EnterInAFieldOnlyStoresIt) {
    SelectRow(TabMaterials, 1);
    // One number, one text and one length. The thickness is typed in millimetres, so 12.5 must be
    // stored as 0.0125 m.
    const struct {
        const char* field;
        const char* text;
    } cases[] = {{"LESideADensity", "800"},
                 {"LEMaterialName", "Board by Enter"},
                 {"LESideAThickness", "12.5"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.field);
        Type(c.field, c.text);
        QTest::keyClick(Find<QLineEdit>(c.field), Qt::Key_Return);
    }
    const TMaterialEntry& e = form_->Editor().Material(TabMaterials);
    EXPECT_EQ(e.Density, 800);
    EXPECT_EQ(e.Name, "Board by Enter");
    EXPECT_EQ(e.thickness, 0.0125);
    // Three fields and three steps: each Enter stores its own field once, and moving on to the
    // next field doesn't store it again.
    EXPECT_EQ(form_->Editor().History().UndoCount(), 3);
    EXPECT_TRUE(prompter_.TextureRequests.empty());
    EXPECT_TRUE(prompter_.ConfirmDefaults.empty()) << "OK was pressed";
    EXPECT_TRUE(prompter_.NothingShown());
    EXPECT_TRUE(form_->isVisible());
    // In a QDialog, Qt makes push buttons autoDefault unless told otherwise, and Enter in a line
    // edit would then click one. A push button added to the form needs both properties off.
    for (const QPushButton* button : form_->findChildren<QPushButton*>())
        EXPECT_FALSE(button->isDefault() || button->autoDefault())
            << button->objectName().toStdString();
}

TEST_F(EditorWindow, APendingEditIsStoredBeforeATabChangeOrACommand) {
    // The focus is left in the name field on purpose: the text is typed but not yet stored when
    // the tab changes.
    Type("LEMaterialName", "Typed name");
    // The tab bar takes no focus: the edit is committed before the tab changes.
    Find<QTabWidget>("TFEPageControl")->setCurrentIndex(TabGlazing);
    // The name must land in the materials list although the glazing tab is now in front.
    // Committing after the change would apply it to the wrong tab.
    EXPECT_EQ(form_->Editor().State().FactoryLists.Materials.At(0).Name, "Typed name");
    EXPECT_EQ(form_->Editor().View().Tab, TabGlazing);

    // A toolbar command: the typed name goes in as its own step before the insert.
    Type("LEGlazingName", "Pane");
    Find<QToolButton>("SBInsert")->click();
    // The steps are the materials name, the glazing name and the insert. The renamed pane is then
    // at index 1, so the new entry went in before it.
    EXPECT_EQ(form_->Editor().History().UndoCount(), 3);
    EXPECT_EQ(form_->Editor().State().FactoryLists.Glazing.At(1).Name, "Pane");
    // Takes back the insert alone: the glazing list goes from three entries to two, and the typed
    // names are separate steps.
    Find<QToolButton>("SBUndo")->click();
    EXPECT_EQ(form_->Editor().State().FactoryLists.Glazing.Count(), 2);
}

TEST_F(EditorWindow, KindsShowTheirPagesAndPictures) {
    // Row 0 is a plain board without a core, so its core fields are off; selecting the sandwich
    // has to switch them on.
    EXPECT_FALSE(Find<QWidget>("LECoreDensity")->isEnabled());
    SelectRow(TabMaterials, 1);
    EXPECT_TRUE(Find<QWidget>("LECoreDensity")->isEnabled());
    EXPECT_EQ(Find<QComboBox>("CBMaterialType")->currentIndex(), 2);
    EXPECT_TRUE(Find<QLabel>("LBDilFreq")->text().startsWith("Dilitational resonance "));
    SelectRow(TabMaterials, 2);
    Find<QTabWidget>("PCMaterials")->setCurrentIndex(3);
    EXPECT_TRUE(Find<QLineEdit>("EDMaterialProfileValleyWidth")->isVisible());
    EXPECT_EQ(Find<QLineEdit>("EDMaterialProfilePeriod")->text(), "200");
    // Glazing: a laminate shows "Laminate".
    Find<QTabWidget>("TFEPageControl")->setCurrentIndex(TabGlazing);
    // The laminate has the same Sort as the sandwich, ElasticCore, but the glazing tab has its own
    // word for it.
    SelectRow(TabGlazing, 1);
    EXPECT_EQ(Find<QComboBox>("CBGlazingType")->currentText(), "Laminate");
}

TEST_F(EditorWindow, UserRowsAreBlueAndRegionsAreEditedOnTheFactoryListOnly) {
    auto* grid = Find<QTableView>("SGMaterials");
    // An invalid foreground leaves the colour to the view; only user rows set one, which the next
    // steps check.
    EXPECT_FALSE(grid->model()->index(0, 0).data(Qt::ForegroundRole).isValid());
    Find<QToolButton>("SBMaterialsUserList")->click();
    EXPECT_EQ(grid->model()->index(0, 0).data().toString(), "My board");
    EXPECT_EQ(grid->model()->index(0, 0).data(Qt::ForegroundRole).value<QBrush>().color(),
              QColor(0, 0, 255));
    EXPECT_EQ(Find<QLineEdit>("LEMaterialName")->palette().color(QPalette::Text),
              QColor(0, 0, 255));

    auto* show = Find<QPushButton>("BTMaterialRegionShow");
    auto* regions = Find<QListWidget>("LIBMaterialRegion");
    EXPECT_FALSE(regions->isVisible());
    show->click();
    EXPECT_TRUE(regions->isVisible());
    EXPECT_EQ(show->text(), "<< Hide Regions");
    // One row for each region in CountrySetting order, then "Custom" last, so a region's value can
    // serve as its row number.
    ASSERT_EQ(regions->count(), kRegionCount + 1);
    EXPECT_EQ(regions->item(kRegionCount)->text(), "Custom");
    // A user entry: the regions grey, "Custom" black; a click opens nothing.
    EXPECT_EQ(regions->item(kRegionCount)->foreground().color(), QColor(Qt::black));
    EXPECT_NE(regions->item(static_cast<int>(C::UK))->foreground().color(), QColor(Qt::black));
    // Emits the list's signal directly, which runs the same handler as a click without needing
    // mouse coordinates.
    emit regions->itemClicked(regions->item(0));
    EXPECT_TRUE(prompter_.RegionRequests.empty());

    Find<QToolButton>("SBMaterialsSorvoList")->click();
    EXPECT_EQ(regions->item(static_cast<int>(C::UK))->foreground().color(), QColor(Qt::black));
    // Queues the answer the regions dialog would give. Exactly one request is expected afterwards,
    // which also shows that the click on the user entry added none.
    prompter_.EntryRegions = {TRegionDialogFlags{false, false, Only({C::UK, C::Spain})}};
    emit regions->itemClicked(regions->item(0));
    ASSERT_EQ(prompter_.RegionRequests.size(), 1u);
    EXPECT_EQ(regions->item(static_cast<int>(C::Spain))->foreground().color(), QColor(Qt::black));
    EXPECT_EQ(form_->Editor().History().UndoCount(), 1);
}

TEST_F(EditorWindow, ALockedEntryCannotBeEditedAndExpertModeShowsTheProtection) {
    // The button toggles: the first click locks the entry and disables its fields, the swatch and
    // Delete, and the second click further down frees them again.
    Find<QToolButton>("SBMaterialLock")->click();
    EXPECT_EQ(Find<QLabel>("LBMaterialSecurity")->text(), "Locked ");
    EXPECT_FALSE(Find<QLineEdit>("LEMaterialName")->isEnabled());
    EXPECT_FALSE(Find<QLineEdit>("LESideADensity")->isEnabled());
    EXPECT_FALSE(Find<QToolButton>("SBDelete")->isEnabled());
    EXPECT_FALSE(Find<TSwatchBox>("PanelSideADisplay")->isEnabled());
    EXPECT_FALSE(Find<QListWidget>("CLBInsulationExpertSecurity")->isVisible());
    Find<QToolButton>("SBMaterialLock")->click();
    EXPECT_TRUE(Find<QLineEdit>("LEMaterialName")->isEnabled());

    host_.EditorSettings.ExpertMode = true;
    // The host's setting was changed behind the form's back, so the form shows it only after a
    // Refresh.
    form_->Refresh();
    auto* expert = Find<QListWidget>("CLBInsulationExpertSecurity");
    ASSERT_TRUE(expert->isVisible());
    emit expert->itemClicked(expert->item(2));
    EXPECT_EQ(form_->Editor().Material(TabMaterials).SecuritySetting, SecurityProtected);
    EXPECT_EQ(expert->item(2)->checkState(), Qt::Checked);
    EXPECT_EQ(Find<QLabel>("LBMaterialSecurity")->text(), "Expert Mode!");
    // The entry is now protected, yet its name can still be edited: expert mode goes before the
    // protection.
    EXPECT_TRUE(Find<QLineEdit>("LEMaterialName")->isEnabled());
}

TEST_F(EditorWindow, TheGainTableTakesKeystrokesEnterAndPastes) {
    Find<QTabWidget>("TFEPageControl")->setCurrentIndex(TabFloorCovers);
    Find<QTabWidget>("PCFloorCover")->setCurrentIndex(2);
    auto* table = Find<QTableWidget>("SGFloorData");
    // 21 rows for the bands from 50 Hz to 5 kHz and a last row for the Delta Lw result, which is
    // why rows 20 and 21 are checked below.
    ASSERT_EQ(table->rowCount(), 22);
    EXPECT_EQ(table->item(0, 0)->text(), "50");
    EXPECT_EQ(table->item(20, 0)->text(), "5k");
    EXPECT_EQ(table->item(21, 0)->text(), "Delta Lw");
    // The entry holds 28 bands while the table begins at 50 Hz, which is index 4. Row 0 reads
    // index 4, row 3 index 7 and row 20 index 24.
    const auto gain = [&](int row) {
        return form_->Editor().FloorCover().ImpactSoundReduction[4 + row];
    };
    // Cells are edited only while the edit button is down.
    EXPECT_EQ(table->editTriggers(), QAbstractItemView::NoEditTriggers);
    Find<QToolButton>("SBFloorCoverEdit")->click();
    table->setCurrentCell(3, 1);
    table->editItem(table->item(3, 1));
    // The cell's editor is a line edit that exists as a child of the table only while the cell is
    // being edited, hence the null check.
    auto* cell = table->findChild<QLineEdit*>();
    ASSERT_NE(cell, nullptr);
    cell->selectAll();
    QTest::keyClicks(cell, "-3");
    EXPECT_EQ(gain(3), -3); // stored as typed
    // Two keys were pressed, "-" and "3", and each may change the value, but together they count
    // as one undo step.
    EXPECT_EQ(form_->Editor().History().UndoCount(), 1);
    QTest::keyClick(cell, Qt::Key_Return);
    // Enter closes the cell, moves one row down and rewrites the text with one decimal, while the
    // gain stays -3.
    EXPECT_EQ(table->currentRow(), 4);
    EXPECT_EQ(table->item(3, 1)->text(), "-3.0");
    EXPECT_NE(table->item(21, 1)->text(), "");

    // Text as a spreadsheet puts it on the clipboard, one value to a line. It fills downwards from
    // the current cell, so rows 0 and 1 get 45 and 47.
    QApplication::clipboard()->setText("45\r\n47\r\n");
    table->setCurrentCell(0, 1);
    Find<QToolButton>("SBFloorCoverPaste")->click();
    EXPECT_EQ(gain(0), 45);
    EXPECT_EQ(gain(1), 47);
    EXPECT_EQ(table->item(1, 1)->text(), "47.0");

    // Selects rows 0 and 1 in both columns. The copy separates columns by tabs and ends each row
    // with CR LF, so the frequency goes along with the gain.
    table->setRangeSelected(QTableWidgetSelectionRange(0, 0, 1, 1), true);
    Find<QToolButton>("SBFloorCoverCopy")->click();
    EXPECT_EQ(QApplication::clipboard()->text(), "50\t45.0\r\n63\t47.0\r\n");

    // The chart: 21 points, labelled at the octaves 63 Hz to 4 kHz.
    QChart* chart = Find<QChartView>("FloorCoverChart")->chart();
    auto* series = static_cast<QLineSeries*>(chart->series().front());
    EXPECT_EQ(series->count(), 21);
    // The x value is the band's place counted from 1, not its frequency, and the y value is the 45
    // just pasted. The axis therefore needs category labels to show frequencies.
    EXPECT_EQ(series->at(0), QPointF(1, 45));
    auto* axis = static_cast<QCategoryAxis*>(chart->axes(Qt::Horizontal).front());
    EXPECT_EQ(axis->categoriesLabels(),
              (QStringList{"63", "125", "250", "500", "1000", "2000", "4000"}));
}

TEST_F(EditorWindow, ColourNumbersAreStoredWhenTyped) {
    Find<QTabWidget>("TFEPageControl")->setCurrentIndex(TabGlazing);
    SelectRow(TabGlazing, 1); // the laminate
    auto* number = Find<QLineEdit>("EDGlazingCoreColourNumber");
    EXPECT_FALSE(number->isVisible());
    Find<QToolButton>("SBGlazingCoreShowColourNumber")->click();
    // isVisible is true only if the parents are visible too, so the core's page must be in front
    // before the number can be checked.
    Find<QTabWidget>("PCGlazing")->setCurrentIndex(1);
    EXPECT_TRUE(number->isVisible());
    // Only the glazing core's button was clicked, yet side A's button reads "<< " as well.
    EXPECT_EQ(Find<QToolButton>("SBSideAShowColourNumber")->text(), "<< ");
    Type("EDGlazingCoreColourNumber", "255");
    Find<QLineEdit>("LEGlazingCoreDensity")->setFocus();
    EXPECT_EQ(form_->Editor().Material(TabGlazing).Core.colour, 255);
    EXPECT_EQ(number->text(), "255");
    EXPECT_EQ(Find<TSwatchBox>("PanelGlazingCoreDisplay")->Colour(), 255);
}

TEST_F(EditorWindow, CancelAndEscapeDropTheChangesAndOkReportsTheWrite) {
    Type("LEMaterialName", "Changed");
    // Leaving the name stores it as an undo step, so Escape has a stored change to drop and not
    // just unsaved typing.
    Find<QLineEdit>("LESideADensity")->setFocus();
    ASSERT_EQ(form_->Editor().History().UndoCount(), 1);
    QTest::keyClick(form_.get(), Qt::Key_Escape);
    EXPECT_FALSE(form_->isVisible());
    EXPECT_EQ(form_->Editor().State().FactoryLists.Materials.At(0).Name, "Plasterboard 13 mm");

    // Execute blocks until the window closes, so the work is queued first. The name is still
    // pending when OK is clicked, and the queued true answers the question OK asks before it
    // writes.
    QTimer::singleShot(0, [this] {
        Type("LEMaterialName", "Renamed");
        prompter_.Answers = {true};
        Find<QPushButton>("BTOk")->click();
    });
    const TMaterialsEditorForm::TResult r = form_->Execute();
    EXPECT_TRUE(r.Accepted);
    EXPECT_TRUE(r.ListsWritten);
    EXPECT_EQ(host_.Resets, 1);
    // Nothing is changed this time: OK still accepts, but no list is written and the earlier name
    // remains.
    QTimer::singleShot(0, [this] { Find<QPushButton>("BTOk")->click(); });
    const TMaterialsEditorForm::TResult again = form_->Execute();
    EXPECT_TRUE(again.Accepted);
    EXPECT_FALSE(again.ListsWritten);
    EXPECT_EQ(form_->Editor().State().FactoryLists.Materials.At(0).Name, "Renamed");
}

// The editor shown again has no undo or redo to offer, and OK writes nothing.
TEST_F(EditorWindow, AReopenedEditorOffersNoUndoOrRedo) {
    Type("LEMaterialName", "Changed");
    Find<QLineEdit>("LESideADensity")->setFocus();
    // Undoing fills the redo side, so the history has something to forget when the editor is
    // closed.
    Find<QAction>("Undo1")->trigger();
    ASSERT_TRUE(Find<QAction>("Redo1")->isEnabled());
    QTest::keyClick(form_.get(), Qt::Key_Escape);
    ASSERT_FALSE(form_->isVisible());
    // Both start as true, so the test fails if the queued check never runs.
    bool undo = true;
    bool redo = true;
    QTimer::singleShot(0, [&] {
        // Read while the window is open, and for the menu action and the toolbar button alike, as
        // the two are enabled separately.
        undo = Find<QAction>("Undo1")->isEnabled() || Find<QToolButton>("SBUndo")->isEnabled();
        redo = Find<QAction>("Redo1")->isEnabled() || Find<QToolButton>("SBRedo")->isEnabled();
        Find<QPushButton>("BTOk")->click();
    });
    const TMaterialsEditorForm::TResult r = form_->Execute();
    EXPECT_FALSE(undo);
    EXPECT_FALSE(redo);
    EXPECT_TRUE(r.Accepted);
    EXPECT_FALSE(r.ListsWritten);
    EXPECT_EQ(host_.Reloads + host_.Resets, 0);
}

// An import ends on its last entry, scrolled into view.
TEST_F(EditorWindow, AnImportShowsTheNewCurrentRow) {
    std::vector<TMaterialEntry> entries;
    // Enough entries for the second import to need scrolling: the user list begins with one entry,
    // so the grid has 15 rows after the first round and 29 after the second.
    for (int i = 0; i < 14; ++i)
        entries.push_back(MaterialEntry("I" + std::to_string(i), {}, true));
    WriteFile<TMaterialEntry>(TabMaterials, Path("import.xml"), entries);
    auto* grid = Find<QTableView>("SGMaterials");
    for (int n = 1; n <= 2; ++n) {
        // Set again in each round, one file and one answer, so that neither import depends on what
        // the other has used up.
        prompter_.Files = {Path("import.xml")};
        prompter_.Answers = {true};
        Find<QAction>("Import1")->trigger();
        // Lets the layout and the scrolling settle before the row's place is measured.
        QApplication::processEvents();
        const QModelIndex current = grid->currentIndex();
        ASSERT_EQ(current.row(), grid->model()->rowCount() - 1) << n;
        ASSERT_EQ(grid->model()->rowCount(), 1 + 14 * n);
        // visualRect is in viewport coordinates, so the whole row has to lie inside the viewport;
        // a row cut off at the edge fails.
        EXPECT_TRUE(grid->viewport()->rect().contains(grid->visualRect(current)))
            << "import " << n << ": row " << current.row() << " at "
            << grid->visualRect(current).y() << " in a grid " << grid->viewport()->height()
            << " high";
    }
}

TEST_F(EditorWindow, DuplicateLeavesTheCopyReadyForANewName) {
    Find<QToolButton>("SBDuplicateMaterial")->click();
    EXPECT_EQ(Find<QLineEdit>("LEMaterialName")->text(), "Plasterboard 13 mm (Copy)");
    // The focus sits in the name field, so the user can type over the "(Copy)" name at once.
    EXPECT_EQ(QApplication::focusWidget(), Find<QLineEdit>("LEMaterialName"));
    EXPECT_FALSE(Find<QAction>("Print1")->isEnabled()); // no print hook given to this editor
}

// A user list with an entry out of range opens for repair: the grid marks the entry with a
// warning sign and red text and gives its problem as the tip; once mended the mark goes.
TEST_F(EditorWindow, ADamagedListShowsItsRefusedEntriesMarked) {
    TMaterialEntry dense = MaterialEntry("Too dense", {}, true);
    // Far above what the density allows, but still a readable number: the list loads, and only
    // this entry is marked.
    dense.Density = 1e30;
    WriteFile<TMaterialEntry>(TabMaterials, Files().UserMaterialsFile,
                              {MaterialEntry("My board", {}, true), dense});
    // Reads the files again, as the form was prepared in SetUp before this list was written.
    form_->Prepare();
    Find<QToolButton>("SBMaterialsUserList")->click();
    auto* grid = Find<QTableView>("SGMaterials");
    const QModelIndex sound = grid->model()->index(0, 0);
    // Kept and asked again after the repair; a model index holds no data of its own, so it then
    // gives the entry's new state.
    const QModelIndex refused = grid->model()->index(1, 0);
    EXPECT_FALSE(sound.data(Qt::DecorationRole).isValid());
    EXPECT_TRUE(refused.data(Qt::DecorationRole).isValid());
    EXPECT_TRUE(refused.data(Qt::ToolTipRole).toString().startsWith("SideA/Density: 1E30 kg/m³"));
    EXPECT_EQ(refused.data(Qt::ForegroundRole).value<QBrush>().color(), QColor(200, 0, 0));
    SelectRow(TabMaterials, 1);
    EXPECT_TRUE(SaveArtefact(*form_, "materials-editor-repair.png", TPendingEvents::Process));

    // A density in range clears the problem: the warning sign goes, and the text turns from red to
    // the blue of a user entry.
    Type("LESideADensity", "900");
    Find<QLineEdit>("LESideAThickness")->setFocus();
    EXPECT_FALSE(refused.data(Qt::DecorationRole).isValid());
    EXPECT_EQ(refused.data(Qt::ForegroundRole).value<QBrush>().color(), QColor(0, 0, 255));
}

TEST_F(EditorWindow, Screenshots) {
    const std::array<const char*, kEditorTabCount> names = {"materials", "profiles", "glazing",
                                                            "floorcoverings", "absorbers"};
    SelectRow(TabMaterials, 1);
    // Changes the editor directly and not through a button, so the form must be refreshed before
    // the picture.
    form_->Editor().ToggleAdvanced(TabMaterials);
    form_->Refresh();
    for (int tab = 0; tab < kEditorTabCount; ++tab) {
        Find<QTabWidget>("TFEPageControl")->setCurrentIndex(tab);
        if (tab == TabFloorCovers) Find<QTabWidget>("PCFloorCover")->setCurrentIndex(1);
        EXPECT_TRUE(SaveArtefact(
            *form_, QString("materials-editor-%1.png").arg(names[static_cast<std::size_t>(tab)]),
            TPendingEvents::Process));
    }
}

// The covering's chart in every language: its frequency labels whole ("1000", not "10…") and
// apart, its gain axis labelled at whole tens of its fixed range (not -10, 11.3, 32.5 ...).
TEST_F(EditorWindow, TheCoveringChartsLabelsStandWholeInEachLanguage) {
    Find<QTabWidget>("TFEPageControl")->setCurrentIndex(TabFloorCovers);
    auto* page = Find<QWidget>("FloorCoverChartTab");
    // QTabWidget keeps its pages in an inner stacked widget, so the tab widget is the page's
    // grandparent. The cast gives null if that nesting changes, and the next line stops the test.
    auto* tabs = qobject_cast<QTabWidget*>(page->parentWidget()->parentWidget());
    ASSERT_NE(tabs, nullptr);
    tabs->setCurrentWidget(page);
    auto* view = Find<QChartView>("FloorCoverChart");
    auto* gain = qobject_cast<QCategoryAxis*>(view->chart()->axes(Qt::Vertical).value(0));
    ASSERT_NE(gain, nullptr);
    EXPECT_EQ(gain->categoriesLabels(),
              (QStringList{"-10", "0", "10", "20", "30", "40", "50", "60", "70"}));
    EXPECT_EQ(gain->min(), -10);
    // The range ends at 75, which is no whole ten, so the last label is 70 and the axis runs a
    // little beyond it.
    EXPECT_EQ(gain->max(), 75);
    TLanguageSwitch language;
    TReportTexts report;
    for (int index = LanguageEnglish; index < LanguageCount; ++index) {
        ChangeLanguage(index, TLanguageInputs{}, host_.UiTexts, report, language);
        // The new texts change the layout, so the chart must be laid out again before its labels
        // are measured.
        QApplication::processEvents();
        const QStringList faults = ChartTextFaults(*view, 10);
        EXPECT_TRUE(faults.isEmpty())
            << LanguageCode(index).toStdString() << ":\n  " << faults.join("\n  ").toStdString();
        EXPECT_TRUE(SaveArtefact(
            *form_, QStringLiteral("editor-floorcover-chart-%1.png").arg(LanguageCode(index)),
            TPendingEvents::Process));
    }
    // Goes back to English, so that the last language of the loop isn't left in force when the
    // test ends.
    ChangeLanguage(LanguageEnglish, TLanguageInputs{}, host_.UiTexts, report, language);
}
