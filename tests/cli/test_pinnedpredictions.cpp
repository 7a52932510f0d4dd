// Whole predictions pinned: each folder under tests/data/predict/ holds a project and the
// prediction sorvo-calc predict gave for it when it was last reviewed (expected.json). The
// kinds, ratings and warnings must come out exactly, the bands and octaves within a hair, so
// that a change of the physics shows up as a change of an expected file that someone reviews.
// With SORVO_UPDATE_PREDICTIONS set, the test writes the expected files instead
// (cmake --build build -t update-predict-expectations).
#include "clirunner.h"
#include "constructionkind.h"
#include "project.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <string>

using namespace sorvo;
using namespace sorvo::testing;

namespace {

const QString kCases = QStringLiteral(SORVO_TEST_DATA_DIR "/predict");

// Far below what any change of a model moves, far above the last digit of the output.
constexpr double kBandTolerance = 1e-6; // dB

// The cases are found by listing the folders, so a new folder is compared without a change here.
// The table in EachCaseExercisesTheModelItIsNamedFor is separate and needs its own entry.
QStringList CaseNames() {
    return QDir(kCases).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
}

QString ProjectOf(const QString& name) {
    return kCases + "/" + name + "/project.sxl";
}

QString ExpectedOf(const QString& name) {
    return kCases + "/" + name + "/expected.json";
}

// A fresh home for each run keeps settings left by the user or another case from changing the
// prediction. The folder is removed when the function returns, after the output has been parsed.
QJsonObject Predict(const QString& name) {
    QTemporaryDir home;
    TCalcOptions options;
    options.Home = home.path();
    return JsonLine(RunCalc({QStringLiteral("predict"), ProjectOf(name)}, options));
}

// A missing or malformed file is recorded as a failure and gives an empty object instead of ending
// the test, so the remaining cases are still compared.
QJsonObject ReadJson(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << path.toStdString()
                      << " is missing: cmake --build build -t update-predict-expectations";
        return {};
    }
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(f.readAll(), &error);
    EXPECT_EQ(error.error, QJsonParseError::NoError) << path.toStdString();
    return doc.object();
}

// The size check comes first because the loop indexes both arrays by the length of `now`. A failed
// ASSERT leaves only this helper; the caller goes on to the next key.
void ExpectBands(const QJsonArray& now, const QJsonArray& expected, const std::string& key) {
    ASSERT_EQ(now.size(), expected.size()) << key;
    for (int i = 0; i < now.size(); ++i)
        EXPECT_NEAR(now[i].toDouble(), expected[i].toDouble(), kBandTolerance)
            << key << "[" << i << "]";
}

// A value as compact JSON text.
std::string Text(const QJsonValue& v) {
    // A QJsonDocument holds an array or an object but no bare value, so the value is wrapped in an
    // array of one.
    const std::string array =
        QJsonDocument(QJsonArray{v}).toJson(QJsonDocument::Compact).toStdString();
    // Drops the two brackets again: 42 becomes [42] and then 42, and a string keeps its quotes.
    return array.substr(1, array.size() - 2);
}

// If the file cannot be read, the failure is recorded and a default project returned, so the
// caller's check has something to look at and no empty result is dereferenced.
TProjectData ReadProject(const QString& name) {
    TFileRead<TProjectData> read = ReadProjectFile(ProjectOf(name), TProjectData{});
    EXPECT_TRUE(read) << read.Error;
    return read ? *read.Value : TProjectData{};
}

} // namespace

TEST(PinnedPredictions, EveryCaseGivesItsExpectedPrediction) {
    const QStringList names = CaseNames();
    ASSERT_FALSE(names.isEmpty()) << kCases.toStdString();
    // Being set is enough; the variable's value is not looked at.
    const bool update = qEnvironmentVariableIsSet("SORVO_UPDATE_PREDICTIONS");
    for (const QString& name : names) {
        SCOPED_TRACE(name.toStdString());
        ASSERT_TRUE(QFile::exists(ProjectOf(name)));
        const QJsonObject now = Predict(name);
        // This must come before the update branch, which truncates the expected file: a prediction
        // that failed would otherwise replace a good expectation with an empty object.
        ASSERT_FALSE(now.isEmpty());
        if (update) {
            QFile f(ExpectedOf(name));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(QJsonDocument(now).toJson(QJsonDocument::Indented));
            // Nothing is left to compare, as the expected file has just been written from this
            // very prediction.
            continue;
        }
        const QJsonObject expected = ReadJson(ExpectedOf(name));
        // The loop below follows the expected keys only, so a key that is new in the output would
        // go unnoticed without this comparison.
        EXPECT_EQ(now.keys(), expected.keys());
        for (const QString& key : expected.keys()) {
            const std::string k = key.toStdString();
            if (key == QLatin1String("bands") || key == QLatin1String("octaves"))
                ExpectBands(now[key].toArray(), expected[key].toArray(), k);
            else // the kind, every rating and every warning's text exactly
                EXPECT_EQ(Text(now[key]), Text(expected[key])) << k;
        }
    }
}

// Each case holds the construction its name promises, and what it pins comes from that model:
// a leak changes the stud wall it is made in, and the two models of a leak differ.
TEST(PinnedPredictions, EachCaseExercisesTheModelItIsNamedFor) {
    using TCheck = std::function<void(const TProjectData&)>;
    // Builds the check for one leak case. The type also selects which field holds the model:
    // ApertureModel for an aperture, SlitModel otherwise. Both arguments are captured by value
    // because the returned check outlives this call.
    const auto leak = [](int type, int model) {
        return [type, model](const TProjectData& p) {
            EXPECT_TRUE(p.PartitionHasLeaks);
            EXPECT_EQ(p.LeakInputs.LeakType, type);
            EXPECT_EQ(type == LeakAperture ? p.LeakInputs.ApertureModel : p.LeakInputs.SlitModel,
                      model);
        };
    };
    // Shared by the double and the triple wall; both are checked in their first cavity only.
    const auto absorber = [](const TProjectData& p) {
        EXPECT_TRUE(p.CavityRecords[0].Absorber.Installed);
        EXPECT_GT(p.CavityRecords[0].Absorber.FlowResistivity, 0);
    };
    const auto noLeak = [](const TProjectData& p) { EXPECT_FALSE(p.PartitionHasLeaks); };
    // Maps a folder name to the construction kind its expected file must state and a check of the
    // project's own inputs. The first guards what was pinned, the second that the project still
    // holds the feature in its name; without it, a project saved with the feature removed could be
    // pinned anew and still pass.
    const std::map<std::string, std::pair<int, TCheck>> cases = {
        {"single",
         {KindSinglePanel,
          [](const TProjectData& p) { EXPECT_EQ(p.LayerRecords[0].NumberOfLinings, 2); }}},
        {"double-stud-wall",
         {KindDoubleWall,
          [&](const TProjectData& p) {
              // The leak cases are measured against this wall further down, so it must itself be
              // free of leaks.
              noLeak(p);
              EXPECT_FALSE(p.CavityRecords[0].Absorber.Installed);
          }}},
        {"porous-absorber-in-cavity", {KindDoubleWall, absorber}},
        {"triple-wall", {KindTripleWall, absorber}},
        {"glazing-double",
         {KindGlazing, [](const TProjectData& p) { EXPECT_EQ(p.ProgramState.GlazingType, 1); }}},
        {"facing-only",
         {KindFacingOnly,
          [](const TProjectData& p) {
              // Both flags are needed: the facing is applied, and it stands alone instead of
              // lining another construction.
              EXPECT_TRUE(p.FacingRecord.Applied && p.FacingRecord.Alone);
              EXPECT_GT(p.FacingRecord.Absorber.FlowResistivity, 0);
          }}},
        {"profiled-steel",
         {KindSinglePanel,
          [](const TProjectData& p) {
              EXPECT_EQ(p.LayerRecords[0].Kind(), MatType::Trapezoidal);
              EXPECT_GT(p.LayerRecords[0].Profile.RibH, 0);
          }}},
        {"floor-with-covering",
         {KindSingleFloor,
          [](const TProjectData& p) {
              EXPECT_GT(p.FloorCovering.Thickness, 0);
              EXPECT_GT(p.FloorCovering.ImpactSoundReduction[20], 0);
          }}},
        {"ceiling-with-joists",
         {KindDoubleCeiling,
          [](const TProjectData& p) {
              EXPECT_EQ(p.Joists[0].Beam, BeamTimber);
              EXPECT_GT(p.Joists[0].Depth, 0);
          }}},
        {"roof-with-rain",
         {KindDoubleRoof,
          [](const TProjectData& p) {
              // The counterpart of single-roof, which has rain but no ceiling, so the two cases
              // cover both settings of the flag.
              EXPECT_TRUE(p.RainParameters.RainHasCeiling);
              EXPECT_GT(p.RainParameters.RainfallRate, 0);
          }}},
        {"triple-ceiling",
         {KindTripleCeiling,
          [](const TProjectData& p) { EXPECT_EQ(p.ProgramState.ConstructionType, PtCeiling); }}},
        {"double-floor",
         {KindDoubleFloor,
          [](const TProjectData& p) { EXPECT_EQ(p.LayerRecords[2].NumberOfLinings, 1); }}},
        {"triple-floor",
         {KindTripleFloor,
          [](const TProjectData& p) { EXPECT_EQ(p.LayerRecords[4].NumberOfLinings, 1); }}},
        {"single-roof",
         {KindSingleRoof,
          [](const TProjectData& p) {
              EXPECT_FALSE(p.RainParameters.RainHasCeiling);
              EXPECT_GT(p.RainParameters.RainfallRate, 0);
          }}},
        {"leak-aperture-gomperts", {KindDoubleWall, leak(LeakAperture, LeakModelGomperts)}},
        {"leak-aperture-mechel", {KindDoubleWall, leak(LeakAperture, LeakModelMechel)}},
        {"leak-slit-gomperts", {KindDoubleWall, leak(LeakSlit, LeakModelGomperts)}},
        {"leak-slit-mechel", {KindDoubleWall, leak(LeakSlit, LeakModelMechel)}},
    };
    // `check` is the pair from the table: its second part is run on the project, its first
    // compared with the expected file. No prediction is run here; the test above ties the expected
    // file to the current output.
    for (const auto& [name, check] : cases) {
        SCOPED_TRACE(name);
        const QString folder = QString::fromStdString(name);
        ASSERT_TRUE(QFile::exists(ProjectOf(folder)));
        check.second(ReadProject(folder));
        EXPECT_EQ(ReadJson(ExpectedOf(folder))["ConstructionKind"].toInt(), check.first);
    }
    // The floor is rated by its impact level, the roof by the rain's noise in the room.
    EXPECT_EQ(ReadJson(ExpectedOf("floor-with-covering"))["RatingName"], "Ln,w");
    // The name must be A, so the pinned rating is the level of the rain noise and not the sound
    // reduction of the roof.
    EXPECT_EQ(ReadJson(ExpectedOf("roof-with-rain"))["RatingName"], "A");

    // The wall without a leak is the common baseline for both leak types.
    const QJsonArray wall = ReadJson(ExpectedOf("double-stud-wall"))["bands"].toArray();
    for (const char* type : {"aperture", "slit"}) {
        const QJsonArray gomperts =
            ReadJson(ExpectedOf(QStringLiteral("leak-%1-gomperts").arg(type)))["bands"].toArray();
        const QJsonArray mechel =
            ReadJson(ExpectedOf(QStringLiteral("leak-%1-mechel").arg(type)))["bands"].toArray();
        // The loop below runs over a fixed 21 bands, so the three lengths are settled first.
        ASSERT_EQ(wall.size(), 21);
        ASSERT_EQ(gomperts.size(), 21);
        ASSERT_EQ(mechel.size(), 21);
        double fromWall = 0, betweenModels = 0;
        for (int i = 0; i < 21; ++i) {
            // The difference is signed, so only a band where the leak lowers the wall's value
            // counts: 50 against 47.5 dB gives 2.5, while a band that came out higher gives a
            // negative number and leaves the maximum alone.
            fromWall = std::max(fromWall, wall[i].toDouble() - gomperts[i].toDouble());
            // Either model may give the higher value in a band, so here the size of the difference
            // counts whatever its sign.
            betweenModels =
                std::max(betweenModels, std::abs(gomperts[i].toDouble() - mechel[i].toDouble()));
        }
        // Both figures are maxima over the bands, so one band that differs by more than the limit
        // is enough; the leak need not show at every frequency.
        EXPECT_GT(fromWall, 1.0) << type << ": the leak lets sound through";
        EXPECT_GT(betweenModels, 0.1) << type << ": the two models differ";
    }
}
