/*
 * Drives the region settings dialog through its real controls and checks what reaches the caller's
 * state and the settings file. The dialog works on a TRegionState it is given: showing it fills
 * the controls from that state, OK writes the choice to the state and the file, and Cancel or
 * Escape leaves the choice in both as it was. The fixture supplies a temporary settings file and
 * English texts, Controls finds the widgets, and Only builds the flag sets used both as input and
 * as expected result. The controls are read after the dialog is shown, since showing fills them.
 */
#include "changelanguage.h"
#include "regions.h"
#include "regionsettings.h"
#include "regionsettingslogic.h"
#include "settingskeys.h"
#include "tempenvironment.h"
#include "testapp.h"
#include "uitexts_regions.h"

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

using namespace sorvo;
using namespace sorvo::testing;

namespace {

using C = CountrySetting;

// Only({C::UK, C::France}) gives an array with those two entries true and the others false. The
// order of the arguments does not matter.
std::array<bool, kRegionCount> Only(std::initializer_list<CountrySetting> regions) {
    std::array<bool, kRegionCount> f{};
    for (CountrySetting r : regions) f[static_cast<std::size_t>(r)] = true;
    return f;
}

// RegionNames takes no part in the comparison: showing the dialog fills it, and a cancelled dialog
// must still compare equal to the state before it.
bool operator==(const TRegionState& a, const TRegionState& b) {
    return a.CurrentRegion == b.CurrentRegion && a.RegionCustom == b.RegionCustom &&
           a.RegionAll == b.RegionAll && a.RegionFlags == b.RegionFlags && a.FirstRun == b.FirstRun;
}

// A temporary settings file and the English texts.
class RegionDialogTest : public ::testing::Test {
protected:
    // The application object comes first, as widgets need it. A failed assertion here makes
    // googletest skip the test body.
    void SetUp() override {
        TestApp();
        ASSERT_TRUE(env_.IsValid());
        TReportTexts report;
        SetEnglish(TLanguageInputs{}, texts_, report);
    }

    // The settings are opened afresh on each call. A missing key reads as an empty string, so a
    // match with "false" also proves that the key was written.
    QString Stored(const char* key) { return OpenSettings()->value(key).toString(); }
    QStringList StoredKeys() { return OpenSettings()->allKeys(); }

    TUiTexts texts_;

private:
    // googletest builds a new fixture for each test, so keys stored by one test are not seen by
    // the next.
    TTempEnvironment env_{TTempEnvironment::SettingsOnly};
};

// The controls of a shown dialog.
struct Controls {
    // The widgets are looked up by object name and stay owned by the dialog. A name that is not
    // found gives a null pointer, hence the check of AllFound before use.
    explicit Controls(QDialog& d)
        : Welcome(d.findChild<QLabel*>("LBSelectRegionSettings")),
          ViewAll(d.findChild<QRadioButton*>("RBViewAll")),
          ByRegion(d.findChild<QRadioButton*>("RBViewByRegion")),
          List(d.findChild<QListWidget*>("CLBRegions")), Ok(d.findChild<QPushButton*>("BTOk")),
          Cancel(d.findChild<QPushButton*>("BTCancel")) {}
    bool AllFound() const { return Welcome && ViewAll && ByRegion && List && Ok && Cancel; }
    // Row r of the list stands for the region with enum value r. Rows missing from the list count
    // as not ticked.
    std::array<bool, kRegionCount> Ticks() const {
        std::array<bool, kRegionCount> t{};
        for (int r = 0; r < List->count() && r < kRegionCount; ++r) {
            t[static_cast<std::size_t>(r)] = List->item(r)->checkState() == Qt::Checked;
        }
        return t;
    }
    void SetTick(CountrySetting r, bool on) {
        List->item(static_cast<int>(r))->setCheckState(on ? Qt::Checked : Qt::Unchecked);
    }
    QLabel* Welcome;
    QRadioButton* ViewAll;
    QRadioButton* ByRegion;
    QListWidget* List;
    QPushButton* Ok;
    QPushButton* Cancel;
};

} // namespace

TEST_F(RegionDialogTest, FirstRunShowsTheWelcomeAndOkStoresTheWholeChoice) {
    // First run in New Zealand: only New Zealand proposed.
    TRegionState s;
    s.FirstRun = true;
    s.RegionFlags = Only({C::NewZealand});
    TFMRegionSettings dialog(s, texts_);
    dialog.show();
    Controls c(dialog);
    ASSERT_TRUE(c.AllFound());

    EXPECT_EQ(dialog.windowTitle(), "Region settings");
    EXPECT_EQ(c.ViewAll->text(), "View all");
    EXPECT_EQ(c.ByRegion->text(), "View by region");
    EXPECT_EQ(c.Ok->text(), "OK");
    EXPECT_EQ(c.Cancel->text(), "Cancel");
    EXPECT_TRUE(c.Welcome->isVisible());
    EXPECT_EQ(c.Welcome->text(), "Welcome to SORVO Version 7.0.13\nPlease select your region(s):");
    // An assertion that ends the test, because item() returns null for a row that does not exist
    // and the next lines dereference it.
    ASSERT_EQ(c.List->count(), kRegionCount);
    EXPECT_EQ(c.List->item(0)->text(), "Australia");
    EXPECT_EQ(c.List->item(static_cast<int>(C::TheNetherlands))->text(), "The Netherlands");
    EXPECT_EQ(c.List->item(static_cast<int>(C::USA))->text(), "U.S.A");
    // Showing the dialog also writes the region names into the caller's state.
    EXPECT_EQ(s.RegionNames[static_cast<std::size_t>(C::UK)], "U.K.");
    EXPECT_EQ(c.Ticks(), Only({C::NewZealand}));
    EXPECT_TRUE(c.ByRegion->isChecked());
    EXPECT_TRUE(c.List->isEnabled());
    EXPECT_TRUE(StoredKeys().isEmpty());

    c.Ok->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_FALSE(s.RegionAll);
    EXPECT_EQ(s.RegionFlags, Only({C::NewZealand}));
    EXPECT_EQ(Stored(keys::RegionAll), "false");
    EXPECT_EQ(Stored(keys::RegionCustom), "false");
    // OK writes a key for each region, the unticked ones as "false", so an earlier "true" cannot
    // linger in the file.
    for (int r = 0; r < kRegionCount; ++r) {
        EXPECT_EQ(Stored(keys::RegionKeys[static_cast<std::size_t>(r)]),
                  r == static_cast<int>(C::NewZealand) ? "true" : "false");
    }
    EXPECT_EQ(RegionStatusText(s, texts_), "Regions: NewZealand");
}

// A new choice replaces the main window's construction: OK asks the caller first, and a
// refusal keeps the dialog open with the stored choice as it was.
TEST_F(RegionDialogTest, OkAsksTheCallerBeforeStoringAndARefusalStoresNothing) {
    TRegionState s;
    s.RegionFlags = Only({C::UK});
    TFMRegionSettings dialog(s, texts_);
    int asked = 0;
    bool answer = false;
    // The callback captures by reference, so changing answer later changes the reply to the second
    // click on OK.
    dialog.MayApply = [&] {
        ++asked;
        return answer;
    };
    dialog.show();
    Controls c(dialog);
    ASSERT_TRUE(c.AllFound());
    c.SetTick(C::France, true);

    c.Ok->click();
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(dialog.isVisible());
    // QDialog::Rejected is 0 as well, so it is the visibility check above that shows the dialog is
    // still open.
    EXPECT_EQ(dialog.result(), 0);
    EXPECT_EQ(s.RegionFlags, Only({C::UK}));
    EXPECT_TRUE(StoredKeys().isEmpty());

    answer = true;
    c.Ok->click();
    EXPECT_EQ(asked, 2);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(s.RegionFlags, Only({C::UK, C::France}));
    EXPECT_EQ(Stored(keys::RegionFrance), "true");
}

TEST_F(RegionDialogTest, LaterShowingsHideTheWelcome) {
    TRegionState s;
    s.RegionFlags = Only({C::UK});
    TFMRegionSettings dialog(s, texts_);
    dialog.show();
    Controls c(dialog);
    ASSERT_TRUE(c.AllFound());
    // The dialog itself is visible by now, so a hidden label here was hidden on its own account.
    EXPECT_FALSE(c.Welcome->isVisible());
    EXPECT_EQ(c.Ticks(), Only({C::UK}));
}

TEST_F(RegionDialogTest, AllRegionsShowsTheTicksWithTheListDisabled) {
    TRegionState s;
    s.RegionAll = true;
    // The flags are kept alongside RegionAll: the ticks show them although viewing all regions
    // does not depend on them.
    s.RegionFlags = Only({C::Germany, C::Korea});
    TFMRegionSettings dialog(s, texts_);
    dialog.show();
    Controls c(dialog);
    ASSERT_TRUE(c.AllFound());
    EXPECT_TRUE(c.ViewAll->isChecked());
    EXPECT_EQ(c.Ticks(), Only({C::Germany, C::Korea}));
    EXPECT_FALSE(c.List->isEnabled());

    c.ByRegion->click();
    EXPECT_TRUE(c.ByRegion->isChecked());
    EXPECT_TRUE(c.List->isEnabled());
    c.ViewAll->click();
    EXPECT_FALSE(c.List->isEnabled());

    // OK by region with one tick changed.
    c.ByRegion->click();
    c.SetTick(C::Korea, false);
    c.Ok->click();
    EXPECT_FALSE(s.RegionAll);
    // Germany and Korea were set, and unticking Korea leaves Germany alone.
    EXPECT_EQ(s.RegionFlags, Only({C::Germany}));
    EXPECT_EQ(Stored(keys::RegionAll), "false");
    EXPECT_EQ(Stored(keys::RegionKorea), "false");
    EXPECT_EQ(Stored(keys::RegionGermany), "true");
}

TEST_F(RegionDialogTest, CancelChangesNothingAndTheNextShowingShowsTheStoredChoice) {
    TRegionState s;
    s.CurrentRegion = C::Sweden;
    s.RegionFlags = Only({C::Sweden, C::France});
    // Copied before the dialog exists, so any change to the choice shows up against it.
    const TRegionState before = s;
    TFMRegionSettings dialog(s, texts_);
    dialog.show();
    Controls c(dialog);
    ASSERT_TRUE(c.AllFound());

    c.SetTick(C::Sweden, false);
    c.SetTick(C::France, false);
    c.ViewAll->click();
    c.Cancel->click();
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_TRUE(s == before);
    EXPECT_TRUE(StoredKeys().isEmpty());

    // The same dialog object is shown again and must drop the abandoned ticks, taking them from
    // the state once more.
    dialog.show();
    EXPECT_EQ(c.Ticks(), Only({C::Sweden, C::France}));
    EXPECT_TRUE(c.ByRegion->isChecked());
    EXPECT_TRUE(c.List->isEnabled());

    // Escape cancels as well.
    c.SetTick(C::Spain, true);
    // The result is already Rejected from the Cancel above. Setting it to -1 first makes the later
    // check prove that Escape set it.
    dialog.setResult(-1);
    QTest::keyClick(&dialog, Qt::Key_Escape);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_TRUE(s == before);
    EXPECT_TRUE(StoredKeys().isEmpty());
}

TEST_F(RegionDialogTest, ExecuteTellsWhetherTheChoiceWasAccepted) {
    TRegionState s;
    s.RegionFlags = Only({C::Italy});
    TFMRegionSettings dialog(s, texts_);

    // Execute blocks until the dialog closes, so the clicks are queued first and run in its event
    // loop.
    QTimer::singleShot(0, &dialog, [&] {
        Controls c(dialog);
        c.SetTick(C::China, true);
        c.Cancel->click();
    });
    EXPECT_FALSE(dialog.Execute());
    EXPECT_EQ(s.RegionFlags, Only({C::Italy}));

    QTimer::singleShot(0, &dialog, [&] {
        Controls c(dialog);
        c.SetTick(C::China, true);
        c.Ok->click();
    });
    EXPECT_TRUE(dialog.Execute());
    // The second showing starts from Italy alone, so ticking China gives the two together.
    EXPECT_EQ(s.RegionFlags, Only({C::China, C::Italy}));
    EXPECT_EQ(Stored(keys::RegionChina), "true");
}

TEST_F(RegionDialogTest, NamesFollowTheInterfaceLanguageAtEachShowing) {
    TRegionState s;
    TFMRegionSettings dialog(s, texts_);
    dialog.show();
    Controls c(dialog);
    ASSERT_TRUE(c.AllFound());
    EXPECT_EQ(c.List->item(static_cast<int>(C::Sweden))->text(), "Sweden");
    dialog.hide();
    // The dialog was built with this same texts object, so a name changed while it is hidden must
    // appear at the next showing without building a new dialog.
    texts_.Regions->TxtSweden = QString::fromUtf8("Sverige");
    dialog.show();
    EXPECT_EQ(c.List->item(static_cast<int>(C::Sweden))->text(), QString::fromUtf8("Sverige"));
    EXPECT_EQ(s.RegionNames[static_cast<std::size_t>(C::Sweden)], QString::fromUtf8("Sverige"));
}
