// The settings table, the window size for the screen and the start values.
#include "appstatefixture.h"
#include "librarypickers.h"
#include "liststore.h"
#include "numtext.h"
#include "xmllib.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <unistd.h>

using namespace sorvo;
using namespace sorvo::testing;

namespace {

// Opens the settings again for each look, so the tests see what was stored and not what the state
// holds in memory.
QVariant Stored(const char* key) {
    return OpenSettings()->value(QString::fromLatin1(key));
}

} // namespace

// The start returns the names of the settings it had to write, and the whole list is compared, so
// its order counts too. A new setting with a default has to be added here at the right place.
TEST(Settings, AnEmptyKeyGetsEveryDefaultWrittenBack) {
    TTempEnvironment env;
    TAppCore core;
    TAppState& state = core.State();
    const QStringList written = ReadStartupSettings(TSettingsStore(), state);
    EXPECT_EQ(written, (QStringList{"Criteria", "NoiseCriteria", "RainLevelType", "DoubleGlazing",
                                    "ShowFlanking", "SewellCorrection", "BackgroundColour",
                                    "UnitsOfMeasurement", "Language", "UseCustomLogo"}));
    // Truth values are stored as the texts "true" and "false", so they are compared as text.
    EXPECT_EQ(Stored("Criteria").toString(), "false");
    EXPECT_EQ(Stored("NoiseCriteria").toInt(), 4);
    EXPECT_EQ(Stored("RainLevelType").toInt(), 3);
    EXPECT_EQ(Stored("DoubleGlazing").toString(), "true");
    EXPECT_EQ(Stored("ShowFlanking").toString(), "true");
    EXPECT_EQ(Stored("SewellCorrection").toString(), "true");
    EXPECT_EQ(Stored("BackgroundColour").toInt(), 8421440);
    EXPECT_EQ(Stored("UnitsOfMeasurement").toInt(), 0);
    EXPECT_EQ(Stored("Language").toInt(), 0);
    EXPECT_EQ(Stored("UseCustomLogo").toString(), "false");
    // The recent files have no default, so an empty slot is not written.
    EXPECT_FALSE(OpenSettings()->contains("File1"));
    EXPECT_EQ(state.Settings.NoiseCriteria, 4);
    // The values do not all land in Settings: the rain output and Sewell's correction belong to
    // the project.
    EXPECT_EQ(state.Project.RainParameters.RainOutPut, 3);
    EXPECT_TRUE(state.Project.PartitionDimensions.SewellsCorrection);
    // A second start finds everything and writes nothing.
    EXPECT_TRUE(ReadStartupSettings(TSettingsStore(), state).isEmpty());
}

TEST(Settings, StoredValuesAreRead) {
    TTempEnvironment env;
    env.Store(keys::Criteria, true);
    env.Store(keys::NoiseCriteria, 6);
    env.Store(keys::UnitsOfMeasurement, 1);
    env.Store(keys::SewellCorrection, false);
    env.Store(keys::BackgroundColour, 255);
    // File1 and File3 leave a gap on purpose. Slot n goes to index n - 1 and the gap stays, so
    // File3 is found at index 2 and index 1 is empty.
    env.Store("File1", "/data/a.sxl");
    env.Store("File3", "/data/c.sxl");
    TAppCore core;
    TAppState& state = core.State();
    const QStringList written = ReadStartupSettings(TSettingsStore(), state);
    EXPECT_FALSE(written.contains("Criteria"));
    EXPECT_TRUE(written.contains("RainLevelType")) << "the missing one is written";
    EXPECT_TRUE(state.Settings.Criteria);
    // The stored standard sets the kind of rating as part of the reading, before anything has been
    // calculated.
    EXPECT_EQ(state.Results.Rating.RatingKind, RatingSTC);
    EXPECT_EQ(state.Settings.NoiseCriteria, 6);
    EXPECT_EQ(state.Project.RainParameters.RainOutPut, 3);
    EXPECT_EQ(state.Settings.UnitsOfMeasurement, 1);
    EXPECT_FALSE(state.Project.PartitionDimensions.SewellsCorrection);
    EXPECT_EQ(state.Settings.BackgroundColour, 255);
    EXPECT_EQ(state.Settings.RecentFiles[0].toStdString(), "/data/a.sxl");
    EXPECT_TRUE(state.Settings.RecentFiles[1].isEmpty());
    EXPECT_EQ(state.Settings.RecentFiles[2].toStdString(), "/data/c.sxl");
}

// A value that can be read but is not allowed is treated like a missing one: the default goes into
// the state and back into the store, so the next start finds a usable value.
TEST(Settings, OutOfRangeValuesCountAsMissing) {
    TTempEnvironment env;
    env.Store(keys::Language, -5);
    env.Store(keys::UnitsOfMeasurement, 99999);
    env.Store(keys::RainLevelType, 1);
    env.Store(keys::NoiseCriteria, 9);
    // One above 0xFFFFFF, the largest value that fits in 24 bits.
    env.Store(keys::BackgroundColour, 0x1000000);
    TAppCore core;
    TAppState& state = core.State();
    const QStringList written = ReadStartupSettings(TSettingsStore(), state);
    EXPECT_EQ(state.Settings.LanguageIndex, 0);
    EXPECT_EQ(state.Settings.UnitsOfMeasurement, 0);
    EXPECT_EQ(state.Project.RainParameters.RainOutPut, 3);
    EXPECT_EQ(state.Settings.NoiseCriteria, 4) << "an invalid rain criterion rates as A level";
    EXPECT_EQ(state.Settings.BackgroundColour, 8421440);
    // Their defaults are written back, as for a value that is missing.
    for (const char* key :
         {"Language", "UnitsOfMeasurement", "RainLevelType", "NoiseCriteria", "BackgroundColour"})
        EXPECT_TRUE(written.contains(key)) << key;
    EXPECT_EQ(Stored("Language").toInt(), 0);
    EXPECT_EQ(Stored("UnitsOfMeasurement").toInt(), 0);
}

// The stored values exist but cannot be taken as the type of their setting, and the start handles
// them like missing ones, with the default in the state and in the store.
TEST(Settings, AValueOfTheWrongTypeCountsAsMissing) {
    TTempEnvironment env;
    env.Store(keys::Criteria, "perhaps");
    env.Store(keys::NoiseCriteria, "five");
    // A number is not taken as a truth value. The default is true as well, so the state alone
    // could not tell 3 read as true from 3 rejected; the list of written names does.
    env.Store(keys::ShowFlanking, 3);
    TAppCore core;
    TAppState& state = core.State();
    const QStringList written = ReadStartupSettings(TSettingsStore(), state);
    EXPECT_TRUE(written.contains("Criteria"));
    EXPECT_TRUE(written.contains("NoiseCriteria"));
    EXPECT_TRUE(written.contains("ShowFlanking"));
    EXPECT_FALSE(state.Settings.Criteria);
    EXPECT_EQ(state.Settings.NoiseCriteria, 4);
    EXPECT_TRUE(state.Settings.ShowFlanking);
    EXPECT_EQ(Stored("Criteria").toString(), "false");
    EXPECT_EQ(Stored("NoiseCriteria").toInt(), 4);
}

TEST(Settings, ReadOnlyStartWritesNothing) {
    TTempEnvironment env;
    TAppCore core;
    TAppState& state = core.State();
    // The last argument turns off the writing of defaults. The returned list stays empty although
    // every setting is missing, and no settings file comes into being.
    EXPECT_TRUE(ReadStartupSettings(TSettingsStore(), state, false).isEmpty());
    EXPECT_FALSE(QFile::exists(env.Path() + "/settings.ini"));
}

// Settings that cannot be written lose every change of the run at its end: the start says so
// once, with the file and the system's reason, and a start that writes nothing (sorvo-calc)
// says nothing.
TEST(Startup, SettingsThatCannotBeSavedAreSaidOnceWithTheReason) {
    TTempEnvironment env;
    // An ordinary file under the name that two of the cases use as a folder. A path through it
    // cannot be created, which gives the system's "Not a directory".
    QFile blocker(env.FilePath("blocker"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    struct TCase {
        QString Settings;
        bool Writes;
        // The system's text expected after the path; a null pointer means that the start must stay
        // silent.
        const char* Reason; // none: nothing said
    };
    std::vector<TCase> cases = {
        {env.SettingsFile(), true, nullptr},
        // A folder that cannot be made: a file stands in its place.
        {env.FilePath("blocker/settings.ini"), true, "Not a directory"},
        {env.FilePath("blocker/settings.ini"), false, nullptr},
    };
    // Root may write a file whatever its permission bits say, so this case would not fail there
    // and is left out.
    if (::geteuid() != 0) {
        // A read-only file (the owner of every file may write it).
        QFile f(env.FilePath("readonly.ini"));
        // The file has to exist before it can be made read-only; it is left empty.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.close();
        ASSERT_TRUE(f.setPermissions(QFileDevice::ReadOwner));
        cases.push_back({f.fileName(), true, "Permission denied"});
    }
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Settings.toStdString() + (c.Writes ? " written" : " read only"));
        // The variable has to name this case's file before the core and the settings store are
        // made, so that the start uses it.
        qputenv(kSettingsFileEnv, c.Settings.toLocal8Bit());
        TAppCore core;
        TFixedPlatform platform;
        TStartOptions options;
        options.WriteMissingSettings = c.Writes;
        // The factory library plays no part here, so its installation is left out of the start.
        options.InstallFactoryLibrary = false;
        QStringList messages;
        InitAppState(core.State(), TSettingsStore(), platform, options, messages);
        // The start may report other things, too, so only the messages about saving are counted.
        const QStringList said = messages.filter("The settings cannot be saved");
        if (c.Reason == nullptr) {
            EXPECT_TRUE(said.isEmpty()) << said.join('\n').toStdString();
            continue;
        }
        ASSERT_EQ(said.size(), 1) << messages.join('\n').toStdString();
        // The message gives the path with the platform's separators, then the reason, so the
        // expected text is built the same way.
        EXPECT_TRUE(said[0].startsWith("The settings cannot be saved: " +
                                       QDir::toNativeSeparators(c.Settings) + ": " + c.Reason))
            << said[0].toStdString();
        EXPECT_TRUE(said[0].contains("the recent files")) << said[0].toStdString();
    }
}

TEST(Startup, CriteriaTrueStartsWithSTC) {
    TCoreFixture f;
    // The fixture has already started once. The value is stored now and the second start reads it,
    // as a run after a changed setting would.
    f.Env.Store(keys::Criteria, true);
    f.Start();
    EXPECT_EQ(f.S().Results.Rating.RatingName.toStdString(), "STC");
    EXPECT_EQ(f.Inputs.RgEvaluationStandard, 1);
    // The four leading blanks are part of the series title and are compared as they stand.
    EXPECT_EQ(f.S().Results.Chart.SeriesTitles[1].toStdString(), "    STC");
    ASSERT_TRUE(f.Calc());
    EXPECT_TRUE(f.Effects.Presentation.Caption(TControl::TxtSTC).startsWith(" STC "));
}

// A 1024 by 768 screen leaves the window's size alone. 1920 by 1080 gives 1307 by 840, not the
// full screen. At 1100 by 800 the width is the screen's and the height 30 less. The picture is 23
// narrower than the window there but 47 narrower at 1920, so it does not follow from the window's
// width by one fixed margin.
TEST(Startup, WindowSizeForTheScreen) {
    const TWindowLayout small = WindowLayoutForScreen({1024, 768});
    EXPECT_FALSE(small.SetWidth);
    EXPECT_FALSE(small.SetHeight);
    const TWindowLayout hd = WindowLayoutForScreen({1920, 1080});
    EXPECT_EQ(hd.Width, 1307);
    EXPECT_EQ(hd.Height, 840);
    EXPECT_EQ(hd.PictureWidth, 1260);
    const TWindowLayout mid = WindowLayoutForScreen({1100, 800});
    EXPECT_EQ(mid.Width, 1100);
    EXPECT_EQ(mid.Height, 770);
    EXPECT_EQ(mid.PictureWidth, 1077);
}

TEST(Startup, StartValuesOfTheConstructionAndTheControls) {
    TCoreFixture f;
    const TAppState& s = f.S();
    EXPECT_DOUBLE_EQ(s.Project.PartitionDimensions.Height, 2.7);
    EXPECT_DOUBLE_EQ(s.Project.PartitionDimensions.Length, 4.0);
    EXPECT_DOUBLE_EQ(s.Project.PartitionDimensions.FloorWidth, 2.4);
    EXPECT_DOUBLE_EQ(s.Project.ReceivingRoom.Volume, 50);
    EXPECT_DOUBLE_EQ(s.Project.Joists[0].Depth, 0.25);
    EXPECT_TRUE(s.Project.Joists[0].LinkToAirgap);
    EXPECT_DOUBLE_EQ(s.Project.LeakInputs.slitdepth, 0.05);
    EXPECT_DOUBLE_EQ(s.Project.RainParameters.RainArea, 2.4 * 2.4);
    // A band without a value holds a marker and not 0, and the inputs show it as an empty cell, as
    // checked further down.
    EXPECT_EQ(s.Project.ReferenceSpectrum1[4], kNoSpectrumValue);
    EXPECT_EQ(s.Results.ComparisonSpectrum2[24], kNoSpectrumValue);
    // The first library material and absorber.
    ASSERT_FALSE(s.Lists.MaterialsTable.empty());
    EXPECT_EQ(s.Project.LayerRecords[0].Name, s.Lists.MaterialsTable.front().Name);
    EXPECT_EQ(s.Project.CavityRecords[0].Absorber.Description,
              s.Lists.AbsorptionTable.front().Description);
    // The cavity at index 4, the one the glazing uses, starts without an absorber, while the first
    // cavity takes the library's first entry.
    EXPECT_EQ(s.Project.CavityRecords[4].Absorber.Description, "empty");
    EXPECT_FALSE(s.Project.CavityRecords[4].Absorber.Installed);

    const TMainInputs& in = f.Inputs;
    // The texts are compared, not the numbers, because the format is part of what is fixed here:
    // 100 without decimals, the rain rate with one, the radius with three.
    EXPECT_EQ(in.EdFrame1Airgap.toStdString(), "100");
    EXPECT_EQ(in.EdStudToStud.toStdString(), "600");
    EXPECT_EQ(in.EdStudToStud2.toStdString(), "600");
    EXPECT_EQ(in.EdAbsorptionThickness0.toStdString(), "75");
    EXPECT_EQ(in.EdCavity2Airgap.toStdString(), "50");
    EXPECT_EQ(in.EdCavity3Airgap.toStdString(), "12");
    EXPECT_EQ(in.EdFloorJoistDepth.toStdString(), "250");
    EXPECT_EQ(in.RainRateEdit.toStdString(), "40.0");
    EXPECT_EQ(in.ISORainRateRadioGroup, 2);
    EXPECT_EQ(in.apertureradiusedit.toStdString(), "0.100");
    EXPECT_EQ(in.LeLeakLength.toStdString(), "4700.0");
    EXPECT_EQ(in.RefColumn1[0].toStdString(), "") << "no value: an empty cell";
    EXPECT_EQ(in.Panel1Outerlayer, 1);
    EXPECT_EQ(in.Panel2InnerLayer, 1);
    EXPECT_EQ(in.Panel2OuterLayer, 0);
}

// The imperial start has its own round values and does not convert the metric ones: 100 mm would
// be about 3.94 in, not 4, and 600 mm about 23.6 in, not 16.
TEST(Startup, ImperialStartValues) {
    TCoreFixture f;
    f.Env.Store(keys::UnitsOfMeasurement, 1);
    f.Start();
    EXPECT_EQ(f.Inputs.EdFrame1Airgap.toStdString(), "4");
    EXPECT_EQ(f.Inputs.EdStudToStud.toStdString(), "16");
    EXPECT_EQ(f.Inputs.EdCavity3Airgap.toStdString(), "0.5");
    ASSERT_TRUE(f.Calc());
    // The status bar's mass follows the unit system as the layer labels do.
    EXPECT_TRUE(f.Effects.Presentation.Caption(TControl::LbSurfaceMass1).endsWith(" lb/ft2"));
    const double mass = f.S().Project.PartitionDimensions.TotalSurfaceMass;
    // With a mass of zero the text comparison below would say little about the conversion, so the
    // test stops here in that case.
    ASSERT_GT(mass, 0);
    // The stored mass is multiplied by the unit system's factor and shown with one decimal. The
    // status bar has no blank before the unit, while the label above has one.
    EXPECT_EQ(f.Effects.Presentation.StatusPanels.value(2).toStdString(),
              "Mass " + FormatFixed(mass * f.S().Settings.Units.SurfaceMassFactor, 15, 1, '.') +
                  "lb/ft2");
}

TEST(Startup, NoLibraryFilesGiveTheBuiltInEntriesWithMessages) {
    // This fixture supplies the temporary environment; the start under test runs on a second core
    // with its own state and messages.
    TCoreFixture f(3081, true);
    TAppCore core;
    TAppState& state = core.State();
    TFixedPlatform platform;
    TStartOptions options;
    options.InstallFactoryLibrary = false;
    QStringList messages;
    // A fresh data folder that nothing was installed into.
    qputenv(kSharedDataEnv, (f.Env.Path() + "/empty").toLocal8Bit());
    InitAppState(state, TSettingsStore(), platform, options, messages);
    EXPECT_TRUE(messages.contains("No Insulation files have been found"));
    EXPECT_TRUE(messages.contains("No Absorption files have been found"));
    // Exactly one built-in material stands in for the library, so the material list is not empty
    // and code that takes its first entry has one.
    ASSERT_EQ(state.Lists.MaterialsTable.size(), 1u);
    EXPECT_DOUBLE_EQ(state.Lists.MaterialsTable[0].thickness, 0.001);
    EXPECT_DOUBLE_EQ(state.Lists.AbsorptionTable[0].FlowResistivity, 1.0);
}

// A user list holding a value outside its range (as an older editor could write one): the
// next start names the file, the entry and the element, leaves the file as it is, and still
// offers the factory entries of that kind, so the start construction calculates.
TEST(Startup, ADamagedUserListLeavesItsFileAndTheFactoryEntriesOfItsKind) {
    TCoreFixture f;
    // The first start has already settled where the user list lives; the test writes its damaged
    // list to that path before it starts again.
    const QString userFile = f.S().Files.UserMaterialsFile;
    auto lists = std::make_unique<TMaterialLists>();
    TMaterialEntry good = DefaultEntries().MaterialTemplate;
    good.Name = "Own board";
    good.Custom = true;
    good.Density = 800;
    good.YoungsModulus = 3e9;
    TMaterialEntry dense = good;
    dense.Name = "Too dense";
    // Far above the upper limit of 25000 kg/m³, with all else copied from the good entry, so the
    // density is the only fault to report.
    dense.Density = 1e30;
    lists->Materials[0] = good;
    lists->Materials[1] = dense;
    // The index of the last entry, not the count: two entries give 1.
    lists->MaterialsLast = 1;
    ASSERT_TRUE(QDir().mkpath(QFileInfo(userFile).absolutePath()));
    pugi::xml_document doc;
    BuildMaterialsListXML(doc, *lists);
    SaveXMLFile(doc, userFile);
    QFile file(userFile);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray before = file.readAll();
    file.close();

    // Drops what the first start reported, so that the count of messages below covers the second
    // start only.
    f.Messages.clear();
    f.Start();

    // The pickers offer the factory materials, none of the user list's.
    const TWorkingLists& L = f.S().Lists;
    // False means that the materials came from the factory files and not from the single built-in
    // fallback entry.
    EXPECT_FALSE(L.BuiltIn.Materials);
    const std::vector<TPickerItem> items = LibraryItems(L, TLibraryList::Materials);
    ASSERT_GT(items.size(), 10u);
    // One bad entry rules out the whole user list: the valid "Own board" must not be offered
    // either.
    for (const TPickerItem& item : items) {
        EXPECT_FALSE(item.Custom) << item.Text.toStdString();
        EXPECT_NE(item.Text, "Own board");
    }
    EXPECT_FALSE(f.S().Project.LayerRecords[0].Custom);
    // One message names the file, the entry and the element with its range.
    const QStringList about = f.Messages.filter(QDir::toNativeSeparators(userFile));
    ASSERT_EQ(about.size(), 1) << f.Messages.join('\n').toStdString();
    // The message counts entries from 1, so the one at index 1 is entry 2.
    EXPECT_TRUE(about[0].contains("entry 2 \"Too dense\": SideA/Density: 1E30 kg/m³ is outside 1 "
                                  "to 25000 kg/m³"))
        << about[0].toStdString();
    EXPECT_TRUE(about[0].contains("left as it is")) << about[0].toStdString();
    // The file is as it was, byte for byte.
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), before);
    // The start wall calculates with a factory material: a real mass and rating.
    ASSERT_TRUE(f.Calc());
    EXPECT_GT(f.S().Results.Rating.RatingValue, 20);
}
