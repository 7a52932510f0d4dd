// The settings store: typed reads where a value of another type counts as missing, and the
// values written under their named keys.
#include "appstatefixture.h"
#include "settingsstore.h"

#include <QFile>
#include <QTemporaryDir>

using namespace sorvo;
using namespace sorvo::testing;

TEST(SettingsStore, AValueOfAnotherTypeCountsAsMissing) {
    // Declared before the store and therefore destroyed after it, so the temporary settings
    // outlast the store that uses them.
    TTempEnvironment env;
    TSettingsStore store;
    // An empty optional means that the value counts as missing for that type. Case and blanks
    // around a Boolean text do not matter ("False "), a Boolean is no integer, and 2.5 is refused
    // instead of being cut to 2. The number is 7 because 0 and 1 would also pass as Booleans.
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
        // The same key takes every type in turn, so the outcome depends on the value alone. The
        // store, opened earlier, has to see each change.
        env.Store(keys::Criteria, c.Stored);
        EXPECT_EQ(store.ReadBool(keys::Criteria), c.Bool) << c.Stored.toString().toStdString();
        EXPECT_EQ(store.ReadInt(keys::Criteria), c.Int) << c.Stored.toString().toStdString();
    }
    // A key that was never written gives the same empty result as a value of the wrong type.
    EXPECT_FALSE(store.ReadBool(keys::UseCustomLogo).has_value());
    EXPECT_FALSE(store.Contains(keys::UseCustomLogo));
}

TEST(SettingsStore, WritesUnderTheNamedKeys) {
    TTempEnvironment env;
    TSettingsStore store;
    // The list has five places; unused ones are passed as empty texts.
    store.WriteRecentFiles({QStringLiteral("a.sxl"), QStringLiteral("b.sxl"), {}, {}, {}});
    EXPECT_EQ(store.ReadString(keys::RecentFiles[1]), QStringLiteral("b.sxl"));
    TAppSettings a;
    a.Criteria = true;
    a.UnitsOfMeasurement = 1;
    a.LanguageIndex = 3;
    // The rain level type is not part of TAppSettings and is passed beside it.
    store.WriteAppliedSettings(a, 2);
    // The readers return optionals, so a missing value fails these comparisons too.
    EXPECT_EQ(store.ReadBool(keys::Criteria), true);
    EXPECT_EQ(store.ReadInt(keys::UnitsOfMeasurement), 1);
    EXPECT_EQ(store.ReadInt(keys::Language), 3);
    EXPECT_EQ(store.ReadInt(keys::RainLevelType), 2);
    store.WriteBackgroundColour(0x123456);
    EXPECT_EQ(store.ReadInt(keys::BackgroundColour), 0x123456);
}

TEST(SettingsStore, StoredListLocationsReplaceTheDefaults) {
    TTempEnvironment env;
    TFileLocations l;
    // The defaults have to be in place first: reading replaces only the locations for which the
    // settings hold a text that is not empty.
    InitFileLocations(l);
    const TFileLocations defaults = l;
    env.Store(keys::FileLocationUserMaterials, QStringLiteral("/somewhere/else/mine.xml"));
    env.Store(keys::FileLocationFactoryProfile, QStringLiteral("/factory/p.xml"));
    env.Store(keys::FileLocationBackUpSorvoAbsorption, QStringLiteral("/backup/a.xml"));
    env.Store(keys::FileLocationUserGlazing, QString()); // empty: the default stays
    TSettingsStore().ReadFileLocations(l);
    EXPECT_EQ(l.UserMaterialsFile, "/somewhere/else/mine.xml");
    EXPECT_EQ(l.FactoryProfileFile, "/factory/p.xml");
    // Key and member differ in name here: BackUpSorvoAbsorption fills BackUpLibraryAbsorptionFile.
    EXPECT_EQ(l.BackUpLibraryAbsorptionFile, "/backup/a.xml");
    EXPECT_EQ(l.UserGlazingFile, defaults.UserGlazingFile);
    // Nothing was stored for this one and the next, so they keep their defaults.
    EXPECT_EQ(l.UserProfileFile, defaults.UserProfileFile);
    EXPECT_EQ(l.LibraryMaterialsFile, defaults.LibraryMaterialsFile);
}

TEST(SettingsStore, TheCompositeClosePromptSwitch) {
    TTempEnvironment env;
    const TSettingsStore store;
    // Missing: shown, and written back as true.
    EXPECT_TRUE(store.ShowCompositeCloseForm());
    // Has to come after the call above, since asking for the switch is what writes it.
    EXPECT_EQ(store.ReadBool(keys::ShowMessageCompositeTLCloseForm), true);
    store.WriteShowCompositeCloseForm(false);
    EXPECT_FALSE(store.ShowCompositeCloseForm());
    // A value that is no Boolean counts as missing.
    env.Store(keys::ShowMessageCompositeTLCloseForm, QStringLiteral("perhaps"));
    // The unusable text gives true, not the false written before it, and is itself replaced by
    // true.
    EXPECT_TRUE(store.ShowCompositeCloseForm());
    EXPECT_EQ(store.ReadBool(keys::ShowMessageCompositeTLCloseForm), true);
}

// What the region dialog, the list-location dialog and the composite calculator's prompt
// write, as it lies in the settings file: the keys and the values' text that existing
// settings hold and older releases read.
TEST(SettingsStore, TheRegionChoiceListPathsAndPromptSwitchKeepTheirStoredForm) {
    // Works on a file of its own instead of the temporary environment, because the raw text of
    // that file is compared below.
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("s.ini"));
    {
        // The block ends the store's life before the file is opened, so that everything written
        // has reached the disk.
        const TSettingsStore store(file);
        TRegionState regions;
        regions.RegionCustom = true;
        regions.RegionFlags[static_cast<std::size_t>(CountrySetting::TheNetherlands)] = true;
        regions.RegionFlags[static_cast<std::size_t>(CountrySetting::USA)] = true;
        EXPECT_TRUE(store.WriteRegionFlags(regions));
        // The paths go in as materials, profile, glazing, flooring and absorption; the initials in
        // the file names show below that each one landed under its own key.
        EXPECT_TRUE(
            store.WriteUserListPaths({"/l/m.xml", "/l/p.xml", "/l/g.xml", "/l/f.xml", "/l/a.xml"}));
        store.WriteShowCompositeCloseForm(false);
    }
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // Line ends differ between platforms, so they are made alike before comparing.
    const QString text = QString::fromUtf8(f.readAll()).replace(QStringLiteral("\r\n"), "\n");
    // The whole text is compared, so an extra key, a renamed one or another section heading fails
    // as well. Keys are sorted by name, not by the enumeration, which puts TheNetherlands after
    // Sweden. Regions that were not chosen are written as false rather than left out.
    EXPECT_EQ(text.toStdString(), "[7.0.0.0]\n"
                                  "FileLocationUserAbsorption=/l/a.xml\n"
                                  "FileLocationUserFlooring=/l/f.xml\n"
                                  "FileLocationUserGlazing=/l/g.xml\n"
                                  "FileLocationUserMaterials=/l/m.xml\n"
                                  "FileLocationUserProfile=/l/p.xml\n"
                                  "RegionAll=false\n"
                                  "RegionAustralia=false\n"
                                  "RegionBelgium=false\n"
                                  "RegionChile=false\n"
                                  "RegionChina=false\n"
                                  "RegionCustom=true\n"
                                  "RegionFrance=false\n"
                                  "RegionGermany=false\n"
                                  "RegionHongKong=false\n"
                                  "RegionIndia=false\n"
                                  "RegionItaly=false\n"
                                  "RegionKorea=false\n"
                                  "RegionNewZealand=false\n"
                                  "RegionPoland=false\n"
                                  "RegionSpain=false\n"
                                  "RegionSweden=false\n"
                                  "RegionTheNetherlands=true\n"
                                  "RegionUK=false\n"
                                  "RegionUSA=true\n"
                                  "ShowMessageCompositeTLCloseForm=false\n");
}
