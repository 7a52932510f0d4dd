// The settings store: typed reads where a value of another type counts as missing, and the
// values written under their named keys.
#include "appstatefixture.h"
#include "settingsstore.h"

using namespace sorvo;
using namespace sorvo::testing;

TEST(SettingsStore, AValueOfAnotherTypeCountsAsMissing) {
    TTempEnvironment env;
    TSettingsStore store;
    const struct {
        QVariant Stored;
        std::optional<bool> Bool;
        std::optional<long long> Int;
    } cases[] = {
        {QVariant(true), true, std::nullopt},
        {QVariant(QStringLiteral("False ")), false, std::nullopt},
        {QVariant(QStringLiteral("12")), std::nullopt, 12},
        {QVariant(7), std::nullopt, 7},
        {QVariant(QStringLiteral("yes")), std::nullopt, std::nullopt},
        {QVariant(2.5), std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        env.Store(keys::Criteria, c.Stored);
        EXPECT_EQ(store.ReadBool(keys::Criteria), c.Bool) << c.Stored.toString().toStdString();
        EXPECT_EQ(store.ReadInt(keys::Criteria), c.Int) << c.Stored.toString().toStdString();
    }
    EXPECT_FALSE(store.ReadBool(keys::UseCustomLogo).has_value());
    EXPECT_FALSE(store.Contains(keys::UseCustomLogo));
}

TEST(SettingsStore, WritesUnderTheNamedKeys) {
    TTempEnvironment env;
    TSettingsStore store;
    store.WriteRecentFiles({QStringLiteral("a.sxl"), QStringLiteral("b.sxl"), {}, {}, {}});
    EXPECT_EQ(store.ReadString(keys::RecentFiles[1]), QStringLiteral("b.sxl"));
    TAppSettings a;
    a.Criteria = true;
    a.UnitsOfMeasurement = 1;
    a.LanguageIndex = 3;
    store.WriteAppliedSettings(a, 2);
    EXPECT_EQ(store.ReadBool(keys::Criteria), true);
    EXPECT_EQ(store.ReadInt(keys::UnitsOfMeasurement), 1);
    EXPECT_EQ(store.ReadInt(keys::Language), 3);
    EXPECT_EQ(store.ReadInt(keys::RainLevelType), 2);
    store.WriteBackgroundColour(0x123456);
    EXPECT_EQ(store.ReadInt(keys::BackgroundColour), 0x123456);
}
