// sorvo-calc predict and report main side by side: both only read the settings, and both
// refuse a construction the calculation has no result for, with the calculation's message.
#include "clirunner.h"
#include "filebytes.h"
#include "project.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace sorvo;
using namespace sorvo::testing;

namespace {

TCalcOptions InHome(const QTemporaryDir& home) {
    TCalcOptions options;
    options.Home = home.path();
    return options;
}

// The test project turned into a roof of three leaves, which has no rain model.
QString TripleRoof(const QTemporaryDir& home) {
    TFileRead<TProjectData> read =
        ReadProjectFile(SORVO_TEST_DATA_DIR "/projects/wall.sxl", TProjectData{});
    EXPECT_TRUE(read) << read.Error;
    if (!read) return {};
    TProjectData p = *read.Value;
    p.ProgramState.ConstructionType = 3;
    p.ProgramState.ConstructionTab = 4;
    for (int k : {2, 4}) p.LayerRecords[static_cast<size_t>(k)].NumberOfLinings = 1;
    const QString path = home.path() + "/roof.sxl";
    EXPECT_EQ(WriteProjectFile(path, p, WriteOptionsFromProject(p, '.')), "");
    return path;
}

} // namespace

// A short settings file with a region choice, a unit system and a value of the wrong type:
// the program would complete it, the commands leave it byte for byte as it was.
TEST(ProjectCommands, PredictAndReportLeaveTheSettingsFileAsItWas) {
    QTemporaryDir home;
    const QString settings = home.path() + "/settings.ini";
    const QByteArray before = "[7.0.0.0]\nRegionAll=true\nUnitsOfMeasurement=1\nCriteria=maybe\n";
    {
        QFile f(settings);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(before);
    }
    const QString wall = QStringLiteral(SORVO_TEST_DATA_DIR "/projects/wall.sxl");
    const QList<QStringList> commands = {
        {"predict", wall},
        {"predict", "--defaults"},
        {"report", "main", wall, home.path() + "/wall.pdf"},
    };
    for (const QStringList& args : commands) {
        const TCalcRun r = RunCalc(args, InHome(home));
        EXPECT_EQ(r.ExitCode, 0) << args.join(' ').toStdString() << ": " << r.Err;
        EXPECT_EQ(FileBytes(settings), before) << args.join(' ').toStdString();
    }
}

TEST(ProjectCommands, ATripleRoofIsRefusedByPredictAndReportAlike) {
    QTemporaryDir home;
    const QString roof = TripleRoof(home);
    ASSERT_FALSE(roof.isEmpty());
    const std::string why = "Sorry triple constructions not working yet for rain noise\n";
    const TCalcRun predict = RunCalc({"predict", roof}, InHome(home));
    EXPECT_EQ(predict.ExitCode, 2);
    EXPECT_TRUE(predict.Out.empty()) << predict.Out;
    EXPECT_EQ(predict.Err, "sorvo-calc predict: " + why);
    const QString pdf = home.path() + "/roof.pdf";
    const TCalcRun report = RunCalc({"report", "main", roof, pdf}, InHome(home));
    EXPECT_EQ(report.ExitCode, 2);
    EXPECT_EQ(report.Err, "sorvo-calc report: " + why);
    EXPECT_FALSE(QFile::exists(pdf)) << "no report without a result";
}

// In a shell without XDG_RUNTIME_DIR (a plain shell, many CI runners) Qt notes at the start of
// a report that it chose a runtime folder itself; the commands print only their own messages,
// a report that succeeds none at all. Before, every report began with Qt's note.
TEST(ProjectCommands, WithoutARuntimeFolderTheCommandsPrintOnlyTheirOwnMessages) {
    QTemporaryDir home;
    TCalcOptions options = InHome(home);
    options.Unset = {"XDG_RUNTIME_DIR"};
    const QString wall = QStringLiteral(SORVO_TEST_DATA_DIR "/projects/wall.sxl");
    const QString composite = QStringLiteral(SORVO_TEST_DATA_DIR "/composite/older-v6.4.cns");
    const QList<QStringList> commands = {
        {"predict", wall},
        {"composite", composite},
        {"datasheet", wall, home.path() + "/wall.xml"},
        {"report", "main", wall, home.path() + "/wall.pdf"},
        {"report", "composite", composite, home.path() + "/composite.pdf"},
        {"report", "materials", "profiles", home.path() + "/profiles.pdf"},
    };
    for (const QStringList& args : commands) {
        const TCalcRun r = RunCalc(args, options);
        EXPECT_EQ(r.ExitCode, 0) << args.join(' ').toStdString();
        EXPECT_EQ(r.Err, "") << args.join(' ').toStdString();
    }
    const QString roof = TripleRoof(home);
    ASSERT_FALSE(roof.isEmpty());
    const TCalcRun refused = RunCalc({"report", "main", roof, home.path() + "/roof.pdf"}, options);
    EXPECT_EQ(refused.ExitCode, 2);
    EXPECT_EQ(refused.Err,
              "sorvo-calc report: Sorry triple constructions not working yet for rain noise\n");
}
