// sorvo-calc predict on its own: the output line and its failures.
#include "clirunner.h"
#include "project.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace sorvo;
using namespace sorvo::testing;

namespace {

// Runs predict with its own settings and data folders.
TCalcRun Predict(const QTemporaryDir& home, const QString& what) {
    TCalcOptions options;
    options.Home = home.path();
    return RunCalc({QStringLiteral("predict"), what}, options);
}

} // namespace

TEST(PredictCommand, TheStartUpConstruction) {
    QTemporaryDir home;
    const QJsonObject j = JsonLine(Predict(home, "--defaults"));
    for (const char* key :
         {"ConstructionKind", "RatingKind", "RatingName", "RatingValue", "RatingC", "RatingCtr",
          "RatingOITC", "RatingCI", "DnTw", "bands", "octaves", "warnings"})
        EXPECT_TRUE(j.contains(key)) << key;
    EXPECT_EQ(j["ConstructionKind"].toInt(), 0);
    EXPECT_EQ(j["RatingName"].toString().toStdString(), "Rw");
    EXPECT_EQ(j["bands"].toArray().size(), 21);
    EXPECT_EQ(j["octaves"].toArray().size(), 7);
    EXPECT_GT(j["RatingValue"].toInt(), 20);
    EXPECT_FALSE(QFile::exists(home.path() + "/settings.ini")) << "predict writes no settings";
}

TEST(PredictCommand, TheProjectsOwnConstruction) {
    QTemporaryDir home;
    const QJsonObject j = JsonLine(Predict(home, SORVO_TEST_DATA_DIR "/projects/wall.sxl"));
    EXPECT_EQ(j["ConstructionKind"].toInt(), 1);
    EXPECT_EQ(j["RatingKind"].toInt(), 1);
    EXPECT_TRUE(j.contains("DnTw"));
    EXPECT_TRUE(j["warnings"].toArray().isEmpty());
}

TEST(PredictCommand, FailuresExitWithCode2) {
    QTemporaryDir home;
    const TCalcRun missing = Predict(home, home.path() + "/none.sxl");
    EXPECT_EQ(missing.ExitCode, 2);
    EXPECT_TRUE(missing.Out.empty());
    EXPECT_NE(missing.Err.find("none.sxl"), std::string::npos);
    const TCalcRun bad = Predict(home, SORVO_TEST_DATA_DIR "/projects/malformed.sxl");
    EXPECT_EQ(bad.ExitCode, 2);
    // A construction the engine refuses: a wall cavity of no depth in the project.
    TFileRead<TProjectData> read =
        ReadProjectFile(SORVO_TEST_DATA_DIR "/projects/wall.sxl", TProjectData{});
    ASSERT_TRUE(read);
    TProjectData p = *read.Value;
    p.ProgramState.ConstructionTab = 3;
    p.LayerRecords[4].NumberOfLinings = 1;
    p.CavityRecords[1].D = 0;
    const QString path = home.path() + "/bad.sxl";
    ASSERT_EQ(WriteProjectFile(path, p, WriteOptionsFromProject(p, '.')), "");
    const TCalcRun refused = Predict(home, path);
    EXPECT_EQ(refused.ExitCode, 2) << refused.Out;
    EXPECT_TRUE(refused.Out.empty());
    EXPECT_FALSE(refused.Err.empty());
}

// A model that gives less than 0 dB, more sound passing than falls on the element: the band is
// bounded at 0 dB before the rating, and the warning names the construction and the band.
TEST(PredictCommand, ABandBelow0dBIsBoundedWithAWarning) {
    QTemporaryDir home;
    const QJsonObject j = JsonLine(Predict(home, SORVO_TEST_DATA_DIR "/projects/light_pane.sxl"));
    const QJsonArray bands = j["bands"].toArray();
    ASSERT_EQ(bands.size(), 21);
    for (const auto& b : bands) EXPECT_GE(b.toDouble(), 0.0);
    EXPECT_EQ(bands[11].toDouble(), 0.0) << "630 Hz";
    EXPECT_GT(bands[10].toDouble(), 2.0) << "500 Hz keeps its value";
    const QJsonArray warnings = j["warnings"].toArray();
    ASSERT_EQ(warnings.size(), 1);
    EXPECT_EQ(warnings[0].toString().toStdString(),
              "The glazing: the sound reduction index is bounded at 0 dB at 630 Hz, where the "
              "model gives less: no construction lets through more sound than falls on it.");
}
