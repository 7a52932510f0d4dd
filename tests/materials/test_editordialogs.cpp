// The small dialogs of the library: an entry's regions, the user lists' locations and the
// list of materials, with pictures of them and of the region dialog.
#include "changelanguage.h"
#include "filelocations.h"
#include "materialregionsproperty.h"
#include "materialslist.h"
#include "materialsuserlists.h"
#include "regionsettings.h"
#include "settingskeys.h"
#include "tempenvironment.h"
#include "testapp.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

using namespace sorvo;
using namespace sorvo::testing;
using C = CountrySetting;

namespace {

// Starts from f{}, so a region that isn't named is false. Tests use it both as the dialog's input
// and as the expected value, which compares the whole array and so also catches a tick too many.
RegionFlags Only(std::initializer_list<CountrySetting> regions) {
    RegionFlags f{};
    for (CountrySetting r : regions) f[static_cast<std::size_t>(r)] = true;
    return f;
}

// Gives each test its own texts and temporary environment, so a settings check such as
// allKeys().isEmpty() sees only what that test stored.
class Dialogs : public ::testing::Test {
protected:
    void SetUp() override {
        // The application has to exist before a test builds a widget, since Qt can't create a
        // QWidget without one.
        TestApp();
        ASSERT_TRUE(env_.IsValid());
        TReportTexts report;
        SetEnglish(TLanguageInputs{}, texts_, report);
    }
    QString Path(const QString& name) const { return env_.Path() + "/" + name; }

    TUiTexts texts_;
    TTempEnvironment env_;
};

// Reads row r as region r, so the list must keep the order of the CountrySetting values and hold
// at least kRegionCount rows; item() gives null beyond the last row. Compares with Checked, so a
// partly checked row counts as not ticked.
RegionFlags Ticks(QListWidget* list) {
    RegionFlags t{};
    for (int r = 0; r < kRegionCount; ++r)
        t[static_cast<std::size_t>(r)] = list->item(r)->checkState() == Qt::Checked;
    return t;
}

} // namespace

TEST_F(Dialogs, EntryRegionsSelectAllFollowsTheTicks) {
    TFMMaterialRegionsProperty dialog(texts_);
    RegionFlags all;
    all.fill(true);
    // The three values are Custom, AllRegions and the entry's regions. Here the regions are all
    // set, so "Select all" has to open checked.
    dialog.Prepare({false, true, all});
    dialog.show();
    auto* list = dialog.findChild<QListWidget*>("CLBSetRegions");
    auto* selectAll = dialog.findChild<QCheckBox*>("CHBSelectAll");
    ASSERT_EQ(list->count(), kRegionCount);
    EXPECT_EQ(list->item(static_cast<int>(C::TheNetherlands))->text(), "The Netherlands");
    EXPECT_TRUE(selectAll->isChecked());
    // Clearing "Select all" puts back the entry's own regions: all of them.
    selectAll->click();
    EXPECT_EQ(Ticks(list), all);

    // Prepare is called again on the same dialog: UK and Chile now become the regions that
    // clearing "Select all" returns to, in place of the full set from the first call.
    dialog.Prepare({true, false, Only({C::UK, C::Chile})});
    EXPECT_FALSE(selectAll->isChecked());
    // Ticking the remaining regions checks "Select all"; clearing one clears only it.
    for (int r = 0; r < kRegionCount; ++r) list->item(r)->setCheckState(Qt::Checked);
    EXPECT_TRUE(selectAll->isChecked());
    list->item(static_cast<int>(C::Poland))->setCheckState(Qt::Unchecked);
    EXPECT_FALSE(selectAll->isChecked());
    // Clearing Poland unchecks "Select all" through the tick and not through a click, so the
    // opening regions must not be put back: the other ticks stay.
    RegionFlags expected = all;
    expected[static_cast<std::size_t>(C::Poland)] = false;
    EXPECT_EQ(Ticks(list), expected);
    // "Select all" cleared by the user: back to the regions the dialog opened with.
    selectAll->click();
    EXPECT_EQ(Ticks(list), all);
    // The first click ticked the full list; this second one clears the box. The ticks go to UK and
    // Chile, not to the state just before (everything but Poland), so the dialog restores what
    // Prepare gave it.
    selectAll->click();
    EXPECT_EQ(Ticks(list), Only({C::UK, C::Chile}));
    // Ticked after the restore, so the result must combine the opening regions with a later
    // change: UK, Chile and India.
    list->item(static_cast<int>(C::India))->setCheckState(Qt::Checked);
    // OK: the ticks; Custom and AllRegions as they were.
    const TRegionDialogFlags result = dialog.Result();
    EXPECT_TRUE(result.Custom);
    EXPECT_FALSE(result.AllRegions);
    EXPECT_EQ(result.Region, Only({C::UK, C::Chile, C::India}));
}

TEST_F(Dialogs, EntryRegionsCancelGivesNothing) {
    // Edit blocks in the dialog's own event loop, so the clicks are queued first. The timer fires
    // once that loop runs, when the dialog is the active modal widget.
    QTimer::singleShot(0, [] {
        auto* d = qobject_cast<TFMMaterialRegionsProperty*>(QApplication::activeModalWidget());
        ASSERT_NE(d, nullptr);
        d->findChild<QListWidget*>("CLBSetRegions")->item(0)->setCheckState(Qt::Checked);
        d->findChild<QPushButton*>("BTCancel")->click();
    });
    EXPECT_EQ(TFMMaterialRegionsProperty::Edit(nullptr, texts_, {false, false, Only({C::UK})}),
              std::nullopt);
    QTimer::singleShot(0, [] {
        auto* d = qobject_cast<TFMMaterialRegionsProperty*>(QApplication::activeModalWidget());
        ASSERT_NE(d, nullptr);
        d->findChild<QListWidget*>("CLBSetRegions")->item(0)->setCheckState(Qt::Checked);
        d->findChild<QPushButton*>("BTOk")->click();
    });
    // The same tick, now ended by OK, gives UK plus Australia (row 0). That proves the tick before
    // Cancel was a real change which was dropped.
    const auto r = TFMMaterialRegionsProperty::Edit(nullptr, texts_, {false, false, Only({C::UK})});
    ASSERT_TRUE(r.has_value());
    EXPECT_EQ(r->Region, Only({C::UK, C::Australia}));
}

TEST_F(Dialogs, UserListLocationsGoIntoTheSettingsTheStartReads) {
    TFileLocations files;
    InitFileLocations(files);
    TFMMaterialsUserLists dialog(files, texts_);
    dialog.Prepare();
    EXPECT_EQ(dialog.windowTitle(), "Adjust User List file locations...");
    EXPECT_EQ(dialog.findChild<QLabel*>("LBUserAbsorption")->text(), "Porous Material User list");
    auto* materials = dialog.findChild<QLineEdit*>("EDUserInsulation");
    // Prepare copies the current paths into the edits; from here on the edits and the
    // TFileLocations differ until OK.
    EXPECT_EQ(materials->text(), files.UserMaterialsFile);

    // Browse: the chosen file goes into the edit only; Cancel of the browser changes nothing.
    QStringList asked;
    // Stands in for the file browser. The proposal is appended before the size is tested, so the
    // first call sees size 1 and returns a path, while the second sees 2 and returns an empty
    // string, which is how a cancelled browser answers.
    dialog.AskFileName = [&](const QString& proposal) {
        asked << proposal;
        return asked.size() == 1 ? Path("shared lists/Materials.xml") : QString();
    };
    dialog.findChild<QToolButton*>("SBUserInsulationDialog")->click();
    dialog.findChild<QToolButton*>("SBUserProfileDialog")->click();
    EXPECT_EQ(asked.front(), files.UserMaterialsFolder + "/User Materials.xml");
    EXPECT_EQ(materials->text(), Path("shared lists/Materials.xml"));
    EXPECT_EQ(dialog.findChild<QLineEdit*>("EDUserProfile")->text(), files.UserProfileFile);
    EXPECT_EQ(files.UserMaterialsFile, UserListPaths(files)[0]); // nothing stored yet
    EXPECT_NE(files.UserMaterialsFile, Path("shared lists/Materials.xml"));

    // A path set straight in the edit, without the browser, has to be stored by OK in the same
    // way.
    dialog.findChild<QLineEdit*>("EDUserFloorCover")->setText(Path("floors.xml"));
    dialog.show();
    dialog.findChild<QPushButton*>("BTOk")->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(files.UserMaterialsFile, Path("shared lists/Materials.xml"));
    EXPECT_EQ(files.UserFlooringFile, Path("floors.xml"));
    // Reads the settings back through a separate object, so the check covers what was really
    // stored and not only the dialog's copy in memory.
    const auto settings = OpenSettings();
    EXPECT_EQ(settings->value(keys::FileLocationUserMaterials).toString(),
              Path("shared lists/Materials.xml"));
    EXPECT_EQ(settings->value(keys::FileLocationUserFlooring).toString(), Path("floors.xml"));
    // The next start reads the same paths.
    TFileLocations next;
    // Starts from the default paths and then reads the settings over them, in that order. The
    // glazing path was not changed, so both structures must still agree on it.
    InitFileLocations(next);
    TSettingsStore().ReadFileLocations(next);
    EXPECT_EQ(next.UserMaterialsFile, Path("shared lists/Materials.xml"));
    EXPECT_EQ(next.UserFlooringFile, Path("floors.xml"));
    EXPECT_EQ(next.UserGlazingFile, files.UserGlazingFile);
}

// The reload after new locations replaces the main window's construction: OK asks the caller
// first, and a refusal keeps the dialog open with nothing stored.
TEST_F(Dialogs, UserListLocationsOkAsksTheCallerBeforeStoring) {
    TFileLocations files;
    InitFileLocations(files);
    const TFileLocations before = files;
    TFMMaterialsUserLists dialog(files, texts_);
    int asked = 0;
    bool answer = false;
    // Captures by reference: the count is seen by the test, and setting answer to true later
    // changes what the next OK gets without building the dialog again.
    dialog.MayApply = [&] {
        ++asked;
        return answer;
    };
    dialog.Prepare();
    dialog.show();
    dialog.findChild<QLineEdit*>("EDUserGlazing")->setText(Path("elsewhere.xml"));
    dialog.findChild<QPushButton*>("BTOk")->click();
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(files.UserGlazingFile, before.UserGlazingFile);
    // No key at all may exist after the refusal, which also rules out storing the lists that were
    // left unchanged.
    EXPECT_TRUE(OpenSettings()->allKeys().isEmpty());

    // The second OK works on the dialog that stayed open, so the path typed before the refusal
    // must still be in the edit.
    answer = true;
    dialog.findChild<QPushButton*>("BTOk")->click();
    EXPECT_EQ(asked, 2);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(files.UserGlazingFile, Path("elsewhere.xml"));
}

TEST_F(Dialogs, UserListLocationsCancelStoresNothing) {
    TFileLocations files;
    InitFileLocations(files);
    const TFileLocations before = files;
    TFMMaterialsUserLists dialog(files, texts_);
    // Execute blocks until the dialog closes, so the typing and the Cancel are queued to run
    // inside its loop.
    QTimer::singleShot(0, [&] {
        dialog.findChild<QLineEdit*>("EDUserGlazing")->setText(Path("elsewhere.xml"));
        dialog.findChild<QPushButton*>("BTCancel")->click();
    });
    EXPECT_FALSE(dialog.Execute());
    EXPECT_EQ(files.UserGlazingFile, before.UserGlazingFile);
    EXPECT_TRUE(OpenSettings()->allKeys().isEmpty());
}

TEST_F(Dialogs, MaterialsListOffersTheNamesAndChangesNothing) {
    TFmMaterialsList dialog({"Plasterboard", "Plywood", "Steel"});
    auto* box = dialog.findChild<QComboBox*>("CbMaterialsList");
    ASSERT_EQ(box->count(), 3);
    EXPECT_EQ(box->itemText(1), "Plywood");
    EXPECT_EQ(dialog.windowTitle(), "Materials Selection");
    // Selects the last name before the picture, so the saved image shows a selection other than
    // the first one.
    box->setCurrentIndex(2);
    dialog.show();
    EXPECT_TRUE(SaveArtefact(dialog, "list-selection-dialog.png", TPendingEvents::Process));
}

TEST_F(Dialogs, Screenshots) {
    TRegionState regions;
    regions.FirstRun = true;
    // Sets two regions so the picture shows ticked and unticked rows together.
    regions.RegionFlags = Only({C::UK, C::NewZealand});
    TFMRegionSettings settings(regions, texts_);
    settings.show();
    EXPECT_TRUE(SaveArtefact(settings, "region-dialog.png", TPendingEvents::Process));

    TFMMaterialRegionsProperty entry(texts_);
    entry.Prepare({false, false, Only({C::Australia, C::NewZealand, C::UK})});
    entry.show();
    EXPECT_TRUE(SaveArtefact(entry, "material-regions-dialog.png", TPendingEvents::Process));

    TFileLocations files;
    InitFileLocations(files);
    TFMMaterialsUserLists lists(files, texts_);
    lists.Prepare();
    lists.show();
    EXPECT_TRUE(SaveArtefact(lists, "list-location-dialog.png", TPendingEvents::Process));
}
