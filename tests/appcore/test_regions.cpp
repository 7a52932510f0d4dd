/*
 * Checks how the region state is built at start-up, kept in the settings and turned into texts. A
 * start-up takes a stored choice if there is one; otherwise it proposes a region from the
 * platform's location and, failing that, from its locale. The user's own region is separate from
 * this: it follows the locale through a shorter table, whether or not a choice is stored. A first
 * run writes nothing, but a start-up that finds a valid RegionAll replaces missing or malformed
 * values beside it with false. Flags, settings keys and names are all indexed by the
 * CountrySetting enumeration, so their orders have to agree.
 */
#include "platforminfo.h"
#include "regions.h"
#include "settingskeys.h"
#include "settingsstore.h"
#include "tempenvironment.h"
#include "uitexts_regions.h"
#include "uitexts_shared.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

using namespace sorvo;

namespace {

// Answers with the two values it was given, so that a test can let locale and location disagree or
// leave either unknown.
class FakePlatform : public TPlatformInfo {
public:
    FakePlatform(int locale, QString geo) : locale_(locale), geo_(std::move(geo)) {}
    int LocaleIdentifier() const override { return locale_; }
    QString GeoNation() const override { return geo_; }

private:
    int locale_;
    QString geo_;
};

// Points the settings at a temporary file for one test.
class RegionSettingsTest : public ::testing::Test {
protected:
    // A fatal failure in SetUp keeps googletest from running the test body, so no test goes on
    // without its temporary settings.
    void SetUp() override { ASSERT_TRUE(env_.IsValid()); }

    // The region state a start-up with `platform` gives.
    TRegionState StartUp(const TPlatformInfo& platform) {
        TRegionState s;
        // The reader is that of the real store, so these start-ups cover reading, writing back and
        // proposing together.
        InitRegions(platform, ReadStored, s);
        return s;
    }
    // Takes a value of any type and goes past TSettingsStore, so that malformed values can be
    // planted.
    void Store(const char* key, const QVariant& v) { OpenSettings()->setValue(key, v); }
    // The stored text of a value; empty when it is missing.
    QString Stored(const char* key) { return OpenSettings()->value(key).toString(); }
    // Lists every key present, which lets a test show that nothing at all, or nothing extra, was
    // written.
    QStringList StoredKeys() { return OpenSettings()->allKeys(); }
    // The start-up's reader of a stored choice.
    static bool ReadStored(TRegionState& s) { return TSettingsStore().ReadRegionChoice(s); }

private:
    // googletest builds a new fixture for each test, so stored values do not carry over between
    // tests. The cases of a loop inside one test do share them.
    sorvo::testing::TTempEnvironment env_{sorvo::testing::TTempEnvironment::SettingsOnly};
};

// Gives flags that are true for the listed regions and false for the rest. Comparing whole arrays
// with it also catches a region that was set in addition to the expected one.
std::array<bool, kRegionCount> Only(std::initializer_list<CountrySetting> regions) {
    std::array<bool, kRegionCount> f{};
    for (CountrySetting r : regions) f[static_cast<std::size_t>(r)] = true;
    return f;
}

using C = CountrySetting;

} // namespace

TEST(Regions, IdentifiersAndSettingsKeysFollowTheEnumeration) {
    EXPECT_STREQ(RegionIdentifier(C::Australia), "Australia");
    EXPECT_STREQ(RegionIdentifier(C::HongKong), "HongKong");
    EXPECT_STREQ(RegionIdentifier(C::TheNetherlands), "TheNetherlands");
    EXPECT_STREQ(RegionIdentifier(C::USA), "USA");
    // Each key has to stand at the index of its region, as "RegionHongKong" does at HongKong. If
    // the two orders drifted apart, a stored choice would come back for another region.
    for (int r = 0; r < kRegionCount; ++r) {
        const auto region = static_cast<CountrySetting>(r);
        EXPECT_EQ(std::string(keys::RegionKeys[static_cast<std::size_t>(r)]),
                  std::string("Region") + RegionIdentifier(region));
    }
}

TEST(Regions, CurrentRegionFromLocale) {
    // Only five of these locales have their own region; the others, unknown and negative ones
    // included, end at Australia. So 1031 gives Australia here, although the first-run proposal
    // for the same locale is Germany.
    const struct {
        int Locale;
        CountrySetting Region;
    } cases[] = {
        {1033, C::USA},       {1053, C::Sweden},    {3081, C::Australia}, {5129, C::NewZealand},
        {13322, C::Chile},    {2057, C::Australia}, // U.K. is no own-region locale
        {1031, C::Australia}, {0, C::Australia},    {-1, C::Australia},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CurrentRegionFromLocale(c.Locale), c.Region) << c.Locale;
    }
}

TEST_F(RegionSettingsTest, FirstRunProposesTheRegionOfTheLocation) {
    // The numbers are Windows geographical location identifiers in text form. The last case shows
    // that blanks around the number are ignored.
    const struct {
        const char* Nation;
        CountrySetting Region;
    } cases[] = {
        {"12", C::Australia},
        {"21", C::Belgium},
        {"45", C::China},
        {"46", C::Chile},
        {"84", C::France},
        {"94", C::Germany},
        {"104", C::HongKong},
        {"113", C::India},
        {"118", C::Italy},
        {"134", C::Korea},
        {"176", C::TheNetherlands},
        {"183", C::NewZealand},
        {"191", C::Poland},
        {"217", C::Spain},
        {"221", C::Sweden},
        {"242", C::UK},
        {"244", C::USA},
        {" 183 ", C::NewZealand},
    };
    // One settings file serves all cases. That works because a first run stores nothing, so each
    // case is a first run again.
    for (const auto& c : cases) {
        // The locale (U.K.) is only the fallback: a known location wins.
        const TRegionState s = StartUp(FakePlatform(2057, c.Nation));
        EXPECT_TRUE(s.FirstRun) << c.Nation;
        // Exactly one region is proposed, and neither UK from the locale nor Australia is added to
        // it.
        EXPECT_EQ(s.RegionFlags, Only({c.Region})) << c.Nation;
        EXPECT_FALSE(s.RegionAll);
        EXPECT_FALSE(s.RegionCustom);
    }
    // Nothing is stored before the region dialog's OK.
    EXPECT_TRUE(StoredKeys().isEmpty());
}

TEST_F(RegionSettingsTest, FirstRunFallsBackToTheLocale) {
    // This table is wider than that of the own region: it proposes a region for locales such as
    // 1031 or 2057, whose own region is Australia. Three identifiers lead to Belgium.
    const struct {
        int Locale;
        CountrySetting Region;
    } cases[] = {
        {1031, C::Germany},   {1033, C::USA},        {1036, C::France},
        {1040, C::Italy},     {1042, C::Korea},      {1043, C::TheNetherlands},
        {1045, C::Poland},    {1053, C::Sweden},     {2057, C::UK},
        {2060, C::Belgium},   {2067, C::Belgium},    {3081, C::Australia},
        {3082, C::Spain},     {5129, C::NewZealand}, {13322, C::Chile},
        {15369, C::HongKong}, {16393, C::India},     {32067, C::Belgium},
    };
    for (const auto& c : cases) {
        // The null text stands for a platform that knows no location, which leaves the locale to
        // decide.
        const TRegionState s = StartUp(FakePlatform(c.Locale, QString()));
        EXPECT_TRUE(s.FirstRun) << c.Locale;
        EXPECT_EQ(s.RegionFlags, Only({c.Region})) << c.Locale;
    }
    // Unknown locales (Chinese PRC among them: no locale proposes China) propose nothing.
    for (int locale : {0, 2052, 1028, 4105, 3084, 99999}) {
        const TRegionState s = StartUp(FakePlatform(locale, QString()));
        EXPECT_TRUE(s.FirstRun) << locale;
        EXPECT_EQ(s.RegionFlags, Only({})) << locale;
    }
    EXPECT_TRUE(StoredKeys().isEmpty());
}

TEST_F(RegionSettingsTest, MalformedOrUnknownLocationCountsAsNotFound) {
    // Several of these would give 183 to a lenient reader: "183abc" cut at the letters, "1.83e2"
    // as a floating-point number, "-183" without its sign. 0 and 999 are well formed but belong to
    // no region, and the last one is too large for 64 bits.
    for (const char* nation : {"", "   ", "abc", "18 3", "183abc", "1.83e2", "-183", "0", "999",
                               "99999999999999999999"}) {
        TRegionState s;
        // The false result comes with untouched flags, so the caller can go on to the locale from
        // a clean state.
        EXPECT_FALSE(DetectRegionFromGeo(FakePlatform(1053, nation), s)) << nation;
        EXPECT_EQ(s.RegionFlags, Only({})) << nation;
        // Start-up goes on with the locale.
        EXPECT_EQ(StartUp(FakePlatform(1053, nation)).RegionFlags, Only({C::Sweden})) << nation;
    }
}

TEST_F(RegionSettingsTest, NeitherKnownLeavesNoRegionAndAnEmptyList) {
    // The location "1" is a proper number without a region, and locale 0 is unknown, so both
    // sources fail.
    const TRegionState s = StartUp(FakePlatform(0, "1"));
    EXPECT_TRUE(s.FirstRun);
    EXPECT_EQ(s.RegionFlags, Only({}));
    // The own region still has a value, the fallback Australia, even though no region is selected.
    EXPECT_EQ(s.CurrentRegion, C::Australia);
    TUiTexts t;
    t.Shared->TxtRegions = "Regions";
    t.Shared->TxtAllRegions = "All regions";
    EXPECT_EQ(RegionStatusText(s, t), "Regions: ");
}

TEST_F(RegionSettingsTest, AStoredChoiceIsReadAndNotProposedAgain) {
    Store(keys::RegionAll, false);
    Store(keys::RegionCustom, true);
    // All regions are set to false first, and the two chosen ones after that; the other order
    // would wipe them out.
    for (const char* k : keys::RegionKeys) Store(k, false);
    Store(keys::RegionUK, true);
    Store(keys::RegionKorea, true);

    // A proposal would give New Zealand, so it could not be mistaken for the stored Korea and UK.
    const TRegionState s = StartUp(FakePlatform(5129, "183")); // New Zealand everywhere
    EXPECT_FALSE(s.FirstRun);
    EXPECT_EQ(s.CurrentRegion, C::NewZealand); // the user's own region still follows the locale
    EXPECT_TRUE(s.RegionCustom);
    EXPECT_FALSE(s.RegionAll);
    EXPECT_EQ(s.RegionFlags, Only({C::Korea, C::UK}));
}

TEST_F(RegionSettingsTest, StartUpClearsStateItDoesNotRead) {
    Store(keys::RegionAll, true);
    TRegionState s;
    // Filled in beforehand and handed to InitRegions directly, because StartUp begins with a new
    // state and could not show that old values are cleared.
    s.RegionFlags = Only({C::Spain, C::Italy});
    s.RegionCustom = true;
    InitRegions(FakePlatform(1033, "244"), ReadStored, s);
    EXPECT_TRUE(s.RegionAll);
    EXPECT_FALSE(s.RegionCustom);
    // The region keys are missing, so they count as false: Spain and Italy are gone, and USA is
    // not proposed since a choice is stored.
    EXPECT_EQ(s.RegionFlags, Only({}));
}

TEST_F(RegionSettingsTest, MissingValuesBesideRegionAllAreWrittenBackAsFalse) {
    Store(keys::RegionAll, false);
    Store(keys::RegionCustom, false);
    for (const char* k : keys::RegionKeys) Store(k, true);
    OpenSettings()->remove(keys::RegionKorea);

    TRegionState s = StartUp(FakePlatform(1033, ""));
    // Holds no defined values until fill sets them.
    std::array<bool, kRegionCount> expected;
    expected.fill(true);
    expected[static_cast<std::size_t>(C::Korea)] = false;
    EXPECT_EQ(s.RegionFlags, expected);
    // The start-up has written the missing value itself; the values that were there stay as they
    // were.
    EXPECT_EQ(Stored(keys::RegionKorea), "false");
    EXPECT_EQ(Stored(keys::RegionUSA), "true");

    // "RegionAll" alone: RegionCustom and all seventeen regions are written as false.
    OpenSettings()->clear();
    Store(keys::RegionAll, true);
    s = StartUp(FakePlatform(1033, ""));
    EXPECT_FALSE(s.FirstRun);
    EXPECT_TRUE(s.RegionAll);
    EXPECT_EQ(s.RegionFlags, Only({}));
    EXPECT_EQ(Stored(keys::RegionCustom), "false");
    for (const char* k : keys::RegionKeys) EXPECT_EQ(Stored(k), "false") << k;
}

TEST_F(RegionSettingsTest, ValuesThatHoldNoBooleanCountAsMissing) {
    Store(keys::RegionAll, "false");
    // Neither "yes" nor "maybe" is accepted as a Boolean, so both end as false and are overwritten
    // as such, just like missing values.
    Store(keys::RegionCustom, "yes");
    Store(keys::RegionUK, "maybe");
    Store(keys::RegionSweden, 1);     // a number 0 or 1 is a Boolean
    Store(keys::RegionSpain, "TRUE"); // so is the text in any case
    Store(keys::RegionItaly, 7);      // other numbers are not
    // A list is not a Boolean, even though its first entry would be one.
    Store(keys::RegionChile, QStringList{"true", "false"});
    const TRegionState s = StartUp(FakePlatform(1033, "244"));
    // The text "false" in RegionAll is a valid Boolean, and that is enough for the choice to count
    // as stored.
    EXPECT_FALSE(s.FirstRun);
    EXPECT_FALSE(s.RegionCustom);
    EXPECT_EQ(s.RegionFlags, Only({C::Sweden, C::Spain}));
    EXPECT_EQ(Stored(keys::RegionCustom), "false");
    EXPECT_EQ(Stored(keys::RegionUK), "false");
    EXPECT_EQ(Stored(keys::RegionItaly), "false");
    EXPECT_EQ(Stored(keys::RegionChile), "false");

    // A malformed "RegionAll" means no choice was stored: the proposal and the dialog follow.
    Store(keys::RegionAll, "banana");
    const TRegionState first = StartUp(FakePlatform(1033, "244"));
    EXPECT_TRUE(first.FirstRun);
    // Sweden and Spain still lie in the settings as true, but without a valid RegionAll they are
    // not taken over.
    EXPECT_EQ(first.RegionFlags, Only({C::USA}));
    EXPECT_EQ(Stored(keys::RegionAll), "banana"); // left for the dialog's OK to replace
}

TEST_F(RegionSettingsTest, WrittenChoiceIsReadBackWhole) {
    TRegionState s;
    // Custom and all are set together with single flags, to show that each is stored for itself
    // and none is derived from another.
    s.RegionCustom = true;
    s.RegionAll = true;
    s.RegionFlags = Only({C::Australia, C::Korea, C::USA});
    EXPECT_TRUE(TSettingsStore().WriteRegionFlags(s));
    // RegionAll, RegionCustom and one key for each of the 17 regions: 19 keys and nothing else.
    EXPECT_EQ(StoredKeys().size(), 2 + kRegionCount);
    // With neither locale nor location known nothing can be proposed, so the flags can only come
    // from the settings.
    const TRegionState r = StartUp(FakePlatform(0, ""));
    EXPECT_FALSE(r.FirstRun);
    EXPECT_TRUE(r.RegionCustom);
    EXPECT_TRUE(r.RegionAll);
    EXPECT_EQ(r.RegionFlags, s.RegionFlags);
}

TEST(Regions, StatusText) {
    TUiTexts t;
    t.Shared->TxtRegions = "Regions";
    t.Shared->TxtAllRegions = "All regions";
    TRegionState s;
    EXPECT_EQ(RegionStatusText(s, t), "Regions: ");
    // The list follows the enumeration and shows its identifiers, hence "TheNetherlands" without a
    // space.
    s.RegionFlags = Only({C::Australia, C::TheNetherlands});
    EXPECT_EQ(RegionStatusText(s, t), "Regions: Australia, TheNetherlands");
    s.RegionFlags = Only({C::HongKong});
    EXPECT_EQ(RegionStatusText(s, t), "Regions: HongKong");
    // Ticking every region is not the same as RegionAll: the names are still listed one by one.
    s.RegionFlags.fill(true);
    EXPECT_EQ(RegionStatusText(s, t),
              "Regions: Australia, Belgium, Chile, China, France, Germany, HongKong, India, "
              "Italy, Korea, TheNetherlands, NewZealand, Poland, Spain, Sweden, UK, USA");
    s.RegionAll = true;
    // RegionAll takes precedence over the flags but leaves them alone, so UK reappears below once
    // it is switched off.
    s.RegionFlags = Only({C::UK});
    EXPECT_EQ(RegionStatusText(s, t), "Regions: All regions");
    // The words follow the interface language; the region names stay the enumeration's.
    t.Shared->TxtRegions = QString::fromUtf8("Regioner");
    t.Shared->TxtAllRegions = QString::fromUtf8("Alla regioner");
    EXPECT_EQ(RegionStatusText(s, t), QString::fromUtf8("Regioner: Alla regioner"));
    s.RegionAll = false;
    EXPECT_EQ(RegionStatusText(s, t), QString::fromUtf8("Regioner: UK"));
}

TEST(Regions, RegionNamesComeFromTheTextsInOrderAndAreCut) {
    TUiTexts t;
    // In the order of the enumeration, so that field r belongs to region r.
    QString* fields[] = {&t.Regions->TxtAustralia,
                         &t.Regions->TxtBelgium,
                         &t.Regions->TxtChile,
                         &t.Regions->TxtChina,
                         &t.Regions->TxtFrance,
                         &t.Regions->TxtGermany,
                         &t.Regions->TxtHongKong,
                         &t.Regions->TxtIndia,
                         &t.Regions->TxtItaly,
                         &t.Regions->TxtKorea,
                         &t.Regions->TxtTheNetherlands,
                         &t.Regions->TxtNewZealand,
                         &t.Regions->TxtPoland,
                         &t.Regions->TxtSpain,
                         &t.Regions->TxtSweden,
                         &t.Regions->TxtUK,
                         &t.Regions->TxtUSA};
    // Has to run before Korea's text is replaced, or it would overwrite the long one.
    for (int r = 0; r < kRegionCount; ++r) *fields[r] = QString("name %1").arg(r);
    // 49 ASCII characters and then characters outside the BMP: the cut keeps whole characters.
    t.Regions->TxtKorea =
        QString(49, QChar('k')) + QString::fromUtf8("\xF0\x9F\x87\xB0\xF0\x9F\x87\xB7");
    std::array<QString, kRegionCount> names;
    // The old content shows that every entry gets replaced.
    names.fill("old");
    FillRegionNames(t, names);
    for (int r = 0; r < kRegionCount; ++r) {
        if (r == static_cast<int>(C::Korea)) continue;
        EXPECT_EQ(names[static_cast<std::size_t>(r)], QString("name %1").arg(r));
    }
    const QString korea = names[static_cast<std::size_t>(C::Korea)];
    // The text has 49 + 2 = 51 characters, and the cut leaves 50. It is counted in code points,
    // because each of the last two takes two UTF-16 units: cutting after 50 units would split the
    // first of them.
    EXPECT_EQ(korea.toUcs4().size(), kRegionNameLength);
    EXPECT_EQ(korea, QString(49, QChar('k')) + QString::fromUtf8("\xF0\x9F\x87\xB0"));
}

TEST(Regions, OfferedInSelectedRegions) {
    TRegionState s;
    s.RegionFlags = Only({C::Australia, C::NewZealand});
    EXPECT_TRUE(OfferedInSelectedRegions(s, Only({C::NewZealand})));
    // One region in common is enough; USA is not selected here.
    EXPECT_TRUE(OfferedInSelectedRegions(s, Only({C::Australia, C::USA})));
    EXPECT_FALSE(OfferedInSelectedRegions(s, Only({C::USA})));
    EXPECT_FALSE(OfferedInSelectedRegions(s, Only({})));
    s.RegionAll = true;
    // RegionAll offers even an item that belongs to no region.
    EXPECT_TRUE(OfferedInSelectedRegions(s, Only({})));
    s.RegionAll = false;
    s.RegionFlags = Only({});
    EXPECT_FALSE(OfferedInSelectedRegions(s, Only({C::USA})));
}

#ifndef _WIN32
// Elsewhere than on Windows the system locale stands for both the locale and the location.
TEST_F(RegionSettingsTest, SystemLocaleGivesTheIdentifiersOfTheTables) {
    // Own and Proposed come from different tables: "nl_BE" proposes Belgium, while the own region
    // falls back to Australia.
    const struct {
        const char* Locale;
        int Identifier;
        const char* Nation;
        CountrySetting Own;
        std::array<bool, kRegionCount> Proposed;
    } cases[] = {
        {"en_US", 1033, "244", C::USA, Only({C::USA})},
        {"sv_SE", 1053, "221", C::Sweden, Only({C::Sweden})},
        {"en_AU", 3081, "12", C::Australia, Only({C::Australia})},
        {"en_NZ", 5129, "183", C::NewZealand, Only({C::NewZealand})},
        {"es_CL", 13322, "46", C::Chile, Only({C::Chile})},
        {"nl_BE", 2067, "21", C::Australia, Only({C::Belgium})},
        {"fr_BE", 2060, "21", C::Australia, Only({C::Belgium})},
        {"de_DE", 1031, "94", C::Australia, Only({C::Germany})},
        {"fr_FR", 1036, "84", C::Australia, Only({C::France})},
        {"it_IT", 1040, "118", C::Australia, Only({C::Italy})},
        {"ko_KR", 1042, "134", C::Australia, Only({C::Korea})},
        {"nl_NL", 1043, "176", C::Australia, Only({C::TheNetherlands})},
        {"pl_PL", 1045, "191", C::Australia, Only({C::Poland})},
        {"en_GB", 2057, "242", C::Australia, Only({C::UK})},
        {"es_ES", 3082, "217", C::Australia, Only({C::Spain})},
        {"en_HK", 15369, "104", C::Australia, Only({C::HongKong})},
        {"en_IN", 16393, "113", C::Australia, Only({C::India})},
        // Known territory, unknown language: the location still proposes the region.
        {"zh_CN", 0, "45", C::Australia, Only({C::China})},
        {"de_AT", 0, "", C::Australia, Only({})},
        {"C", 0, "", C::Australia, Only({})},
    };
    for (const auto& c : cases) {
        const TSystemPlatformInfo info{QLocale(QString::fromLatin1(c.Locale))};
        EXPECT_EQ(info.LocaleIdentifier(), c.Identifier) << c.Locale;
        EXPECT_EQ(info.GeoNation(), QString::fromLatin1(c.Nation)) << c.Locale;
        // Follows the identifiers through a real start-up, so a row that is wrong in either table
        // shows up here too.
        const TRegionState s = StartUp(info);
        EXPECT_EQ(s.CurrentRegion, c.Own) << c.Locale;
        EXPECT_EQ(s.RegionFlags, c.Proposed) << c.Locale;
    }
}
#endif
