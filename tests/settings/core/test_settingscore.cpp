// What the settings dialog decides without a window: how its groups show the values, the
// rain area, what is stored, the prompts and the order of Apply.
#include "floorstate.h"
#include "settingsapply.h"
#include "settingsitems.h"
#include "settingskeys.h"
#include "settingsstorage.h"
#include "settingstesthost.h"
#include "settingsvalues.h"
#include "tempenvironment.h"

#include <QSettings>
#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace sorvo;
using namespace sorvo::testing;

namespace {

TEST(SettingsItems, RainOutputItemsStandForTheirTypes) {
    // Items "Sound Power", "Sound Intensity", "Sound Pressure (Lprev)".
    const int items[] = {1, -1, 0, 2, -1};
    // The table is indexed by type and holds the item: types 1 and 4 have none and give -1.
    for (int type = 0; type <= 4; ++type) EXPECT_EQ(RainOutputItem(type), items[type]) << type;
    // The way back is tested from the items, since a type without an item could not return: item 0
    // becomes type 2 and then item 0 again.
    for (int item = 0; item < 3; ++item) EXPECT_EQ(RainOutputItem(RainOutputOfItem(item)), item);
    EXPECT_EQ(RainOutputOfItem(0), 2);
    EXPECT_EQ(RainOutputOfItem(1), 0);
    EXPECT_EQ(RainOutputOfItem(2), 3);
}

TEST(SettingsItems, ValuesOutsideAGroupShowNoItem) {
    // The codes 4 to 7 have items and must survive the way there and back; their neighbours 3 and
    // 8 show nothing.
    for (int nc = 4; nc <= 7; ++nc) EXPECT_EQ(NoiseCriteriaOfItem(NoiseCriteriaItem(nc)), nc);
    EXPECT_EQ(NoiseCriteriaItem(3), -1);
    EXPECT_EQ(NoiseCriteriaItem(8), -1);
    // The C and Ctr range 50-2500 Hz has no item of its own.
    EXPECT_EQ(ItemInRange(4, kCRangeItems), -1);
    // The last item of the group: indices 0 to 3 are kept as they are, and 4 above is already
    // outside.
    EXPECT_EQ(ItemInRange(3, kCRangeItems), 3);
    EXPECT_EQ(ItemInRange(-1, kLanguageItems), -1);
}

TEST(SettingsItems, RainAreaOfEachChoice) {
    // Kind 0 takes the fixed laboratory area and ignores both arguments, kind 1 takes the third
    // argument and kind 2 the second. The two areas differ, so a mix-up would show.
    EXPECT_DOUBLE_EQ(RainAreaOfKind(0, 3.0, 5.76), kLaboratoryRainArea);
    EXPECT_DOUBLE_EQ(RainAreaOfKind(1, 3.0, 5.76), 5.76);
    EXPECT_DOUBLE_EQ(RainAreaOfKind(2, 3.0, 5.76), 3.0);
}

TEST(SettingsItems, TheCustomAreaInTheUsersUnit) {
    const TUnitSystem imperial = SetUnitSystem(1);
    // 20 square feet are 20 / 3.2808^2 m2, and show as 20 again.
    const double m2 = RainAreaFromText(QStringLiteral("20"), imperial, '.');
    // 3.2808 squared is about 10.764, and 20 / 10.764 gives 1.858.
    EXPECT_NEAR(m2, 1.858, 0.0005);
    EXPECT_EQ(RainAreaText(m2, imperial, '.'), QStringLiteral("20"));
    // 1.625 m2 times 10.764 is about 17.49, written with the decimal separator passed in, here a
    // comma. Digits after these are left open.
    EXPECT_TRUE(RainAreaText(kLaboratoryRainArea, imperial, ',').startsWith("17,49"));
    EXPECT_EQ(RainAreaText(kLaboratoryRainArea, SetUnitSystem(0), '.'), QStringLiteral("1.625"));
    // The letter O in place of a zero: the text is refused as a whole, not read as 2.
    EXPECT_THROW(RainAreaFromText(QStringLiteral("2O"), imperial, '.'), ConvertError);
}

TEST(SettingsItems, TheListeningGroupFollowsTheConstruction) {
    // The first flag is the airborne group, the second the impact group.
    const TListeningGroups both{true, true}, airborne{true, false}, impact{false, true};
    EXPECT_EQ(ListeningGroupsFor(KindSinglePanel, both), airborne);
    // Started from the opposite group, so the result must come from the construction and not from
    // what was shown before.
    EXPECT_EQ(ListeningGroupsFor(KindDoubleWall, impact), airborne);
    EXPECT_EQ(ListeningGroupsFor(KindSingleFloor, both), impact);
    EXPECT_EQ(ListeningGroupsFor(KindSingleRoof, airborne), impact);
    // Other kinds keep what was shown.
    EXPECT_EQ(ListeningGroupsFor(KindTripleWall, impact), impact);
    EXPECT_EQ(ListeningGroupsFor(KindDoubleFloor, both), both);
}

TEST(SettingsValues, GatheredAndGivenBack) {
    TAppSettings app;
    TProjectData project;
    TAudioSettings audio;
    // Values for a round trip: three functions spread them over the program's, the project's and
    // the audio settings, and GatherSettings collects them again. A field that either side leaves
    // out is noticed only if its value here differs from the default, which also holds for fields
    // added later.
    TSettingsValues v;
    v.SewellsCorrection = false;
    v.EdgeDamping = false;
    v.ApertureModel = LeakModelMechel;
    v.SlitModel = LeakModelMechel;
    v.Criteria = true;
    v.ISOcorrectionsFreqRange = 3;
    v.CiRange = 1;
    v.RainOutPut = 3;
    v.RainAreaKind = 2;
    v.RainArea = 4.5;
    v.NoiseCriteria = 6;
    v.UnitsOfMeasurement = 1;
    v.LanguageIndex = 2;
    v.UseCustomLogo = true;
    v.AudioSource = SourceSpeech;
    v.ImpactSource = ImpactRain;
    v.OutputGain = 30;
    v.ShowAuralisationButtons = false;
    v.ShowFlanking = false;
    v.MainFlankingPath = 23;
    DistributeAppSettings(v, app);
    DistributeProjectSettings(v, project);
    DistributeAudioSettings(v, audio);
    EXPECT_EQ(GatherSettings(app, project, audio), v);
    // The unit system's factors are the session's to switch.
    EXPECT_EQ(app.Units.LengthFactor, 1000);
}

// Gives every test its own temporary settings for as long as it runs. Stored opens the settings
// anew through OpenSettings, so the checks do not rely on what a TSettingsStore object holds.
class SettingsStorage : public ::testing::Test {
protected:
    QVariant Stored(const char* key) { return OpenSettings()->value(QString::fromLatin1(key)); }
    TTempEnvironment temp_{TTempEnvironment::SettingsOnly};
};

TEST_F(SettingsStorage, ApplyStoresItsFiveValues) {
    TSettingsStore store;
    TAppSettings a;
    a.Criteria = true;
    a.UseCustomLogo = true;
    a.UnitsOfMeasurement = 1;
    a.LanguageIndex = 4;
    store.WriteAppliedSettings(a, 2);
    EXPECT_TRUE(Stored(keys::Criteria).toBool());
    EXPECT_TRUE(Stored(keys::UseCustomLogo).toBool());
    EXPECT_EQ(Stored(keys::UnitsOfMeasurement).toInt(), 1);
    EXPECT_EQ(Stored(keys::Language).toInt(), 4);
    EXPECT_EQ(Stored(keys::RainLevelType).toInt(), 2);
    // The sound power into the roof is not a type the start reads: the stored one stays.
    store.WriteAppliedSettings(a, 1);
    EXPECT_EQ(Stored(keys::RainLevelType).toInt(), 2);
}

TEST_F(SettingsStorage, ThePromptsButtonIsOnWhileAPromptIsOff) {
    // An empty QVariant means that the key is absent. A missing key or a value that is no Boolean
    // counts as a prompt still on; false switches it off, also when stored as the text "false".
    struct Case {
        QVariant composite, rain;
        bool enabled;
    } cases[] = {
        {{}, {}, false},   {true, true, false},
        {false, {}, true}, {{}, QStringLiteral("false"), true},
        {true, 3, false}, // not a Boolean: not switched off
    };
    for (const Case& c : cases) {
        auto s = OpenSettings();
        // Both keys are cleared first, or the values of the case before would remain where this
        // one has none.
        s->remove(QString::fromLatin1(keys::ShowMessageCompositeTLCloseForm));
        s->remove(QString::fromLatin1(keys::ShowMessageChangeRainType));
        if (c.composite.isValid())
            s->setValue(QString::fromLatin1(keys::ShowMessageCompositeTLCloseForm), c.composite);
        if (c.rain.isValid())
            s->setValue(QString::fromLatin1(keys::ShowMessageChangeRainType), c.rain);
        s->sync();
        EXPECT_EQ(RestorePromptsEnabled(TSettingsStore{}), c.enabled)
            << c.composite.toString().toStdString() << " " << c.rain.toString().toStdString();
    }
    RestorePrompts(TSettingsStore{});
    // A missing key would read as false here, so restoring must have stored true and not merely
    // removed the keys.
    EXPECT_TRUE(Stored(keys::ShowMessageCompositeTLCloseForm).toBool());
    EXPECT_TRUE(Stored(keys::ShowMessageChangeRainType).toBool());
    EXPECT_FALSE(RestorePromptsEnabled(TSettingsStore{}));
}

TEST_F(SettingsStorage, ApplyEditsTheConstructionThenHandsTheSettingsOn) {
    TTestHost host;
    TAudioSettings audio;
    // A reference into the host's document, so the checks after ApplySettings see the changed
    // project.
    const TProjectData& project = host.Document().Project();

    // Starting from the present values, the fields set below are the only differences that Apply
    // can find.
    TSettingsValues v = GatherSettings(host.Session().Settings, project, audio);
    v.UnitsOfMeasurement = 1;
    v.SlitModel = LeakModelMechel;
    v.RainAreaKind = 2;
    v.RainArea = 3.25;
    v.OutputGain = 10;
    v.Criteria = true;
    ApplySettings(v, host, audio);
    // The construction's parts as one edit, then the settings.
    EXPECT_EQ(host.Steps, (std::vector<std::string>{"edit", "settings"}));
    // The host's ApplyEdit merely records its call, so these project values were written by
    // ApplySettings itself.
    EXPECT_EQ(project.LeakInputs.SlitModel, LeakModelMechel);
    EXPECT_EQ(project.RainParameters.RainAreaKind, 2);
    EXPECT_EQ(project.RainParameters.RainArea, 3.25);
    EXPECT_EQ(audio.OutputGain, 10);
    EXPECT_TRUE(host.Session().Settings.Criteria);
    EXPECT_EQ(host.Session().Settings.UnitsOfMeasurement, 1);
    EXPECT_EQ(Stored(keys::UnitsOfMeasurement).toInt(), 1);

    // Nothing of the construction changed: no edit.
    host.Steps.clear();
    // The language belongs to the program's settings; the rest of v equals what the first call
    // applied, so the "edit" step must be missing.
    v.LanguageIndex = 3;
    ApplySettings(v, host, audio);
    EXPECT_EQ(host.Steps, std::vector<std::string>{"settings"});
    EXPECT_EQ(host.Session().Settings.LanguageIndex, 3);
}

} // namespace
