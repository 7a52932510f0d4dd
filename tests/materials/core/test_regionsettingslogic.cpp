// What the region dialog decides without a window: the choice it starts from, and what OK
// stores.
#include "regions.h"
#include "regionsettingslogic.h"
#include "settingskeys.h"

#include <QDir>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace sorvo;

namespace {

using C = CountrySetting;

std::array<bool, kRegionCount> Only(std::initializer_list<CountrySetting> regions) {
    std::array<bool, kRegionCount> f{};
    for (CountrySetting r : regions) f[static_cast<std::size_t>(r)] = true;
    return f;
}

} // namespace

TEST(RegionDialogLogic, ChoiceStartsFromTheStoredStateAndOkStoresIt) {
    QTemporaryDir dir;
    TSettingsStore store(dir.path() + "/s.ini");
    QSettings settings(dir.path() + "/s.ini", QSettings::IniFormat);
    settings.beginGroup(QString::fromLatin1(kSettingsGroup));
    TRegionState s;
    s.RegionCustom = true;
    s.RegionFlags = Only({C::Chile, C::Spain});
    TRegionChoice c = RegionChoiceFromState(s);
    EXPECT_FALSE(c.ViewAll);
    EXPECT_EQ(c.Ticks, s.RegionFlags);
    EXPECT_TRUE(RegionListEnabled(c.ViewAll));
    EXPECT_FALSE(RegionListEnabled(true));

    // All regions chosen: the ticks are stored as well.
    c.ViewAll = true;
    c.Ticks = Only({C::Poland});
    EXPECT_TRUE(AcceptRegionChoice(c, s, store));
    EXPECT_TRUE(s.RegionAll);
    EXPECT_TRUE(s.RegionCustom); // nothing in the dialog changes it
    EXPECT_EQ(s.RegionFlags, Only({C::Poland}));
    EXPECT_EQ(settings.value(keys::RegionAll).toString(), "true");
    EXPECT_EQ(settings.value(keys::RegionPoland).toString(), "true");
    EXPECT_EQ(settings.value(keys::RegionChile).toString(), "false");
    EXPECT_EQ(settings.value(keys::RegionCustom).toString(), "true");
    EXPECT_EQ(RegionChoiceFromState(s), c);
}

TEST(RegionDialogLogic, OkReportsASettingsFileThatCannotBeWritten) {
    QTemporaryDir dir;
    // A folder where the file should be: the settings cannot be written there.
    ASSERT_TRUE(QDir(dir.path()).mkdir("s.ini"));
    const TSettingsStore store(dir.path() + "/s.ini");
    TRegionState s;
    TRegionChoice c;
    c.Ticks = Only({C::India});
    EXPECT_FALSE(AcceptRegionChoice(c, s, store));
    EXPECT_EQ(s.RegionFlags, Only({C::India})); // the choice holds for the run
}
