#include "clirunner.h"
#include "project.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <string>

using namespace sorvo;
using namespace sorvo::testing;

namespace {

QString Data(const char* relative) {
    return QString(SORVO_TEST_DATA_DIR) + "/" + relative;
}

TCalcRun Resave(const QStringList& args) {
    return RunCalc(QStringList{"resave"} + args);
}

std::string FileText(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll().toStdString();
}

} // namespace

TEST(Resave, ProjectComesOutAsItWasSaved) {
    QTemporaryDir dir;
    const QString out = dir.path() + "/wall.sxl";
    const TCalcRun r = Resave({Data("projects/wall.sxl"), out});
    EXPECT_EQ(r.ExitCode, 0) << r.Err;
    EXPECT_EQ(FileText(out), FileText(Data("projects/wall.sxl")));
}

TEST(Resave, WritesPointDecimals) {
    QTemporaryDir dir;
    const QString out = dir.path() + "/floor.sxl";
    const TCalcRun r = Resave({Data("projects/floor_comma.sxl"), out});
    ASSERT_EQ(r.ExitCode, 0) << r.Err;
    const std::string text = FileText(out);
    EXPECT_NE(text.find("<Height>2.4</Height>"), std::string::npos);
    EXPECT_EQ(text.find("0,"), std::string::npos);
    auto a = ReadProjectFile(out, {});
    auto b = ReadProjectFile(Data("projects/floor_comma.sxl"), {});
    ASSERT_TRUE(a && b);
    EXPECT_EQ(*a.Value, *b.Value);
}

TEST(Resave, LegacyProjectBecomesAProjectFile) {
    QTemporaryDir dir;
    const QString out = dir.path() + "/old.sxl";
    const TCalcRun r = Resave({Data("legacy/v6400.sor"), out});
    ASSERT_EQ(r.ExitCode, 0) << r.Err;
    auto read = ReadProjectFile(out, {});
    ASSERT_TRUE(read) << read.Error;
    const TProjectData& p = *read.Value;
    EXPECT_EQ(p.LayerRecords[0].Name, "0.7mm Steel deck");
    EXPECT_EQ(p.ProjectJobInfo.JobName, "      Caf\u00E9 extension");
    EXPECT_EQ(p.CavityRecords[0].D, 0.1);
    EXPECT_EQ(p.CavityRecords[0].Connection, 3);
    EXPECT_EQ(p.CavityRecords[0].Absorber.Description, "Glasswool 50mm");
    EXPECT_EQ(p.CavityRecords[4].D, 0.05);
    EXPECT_EQ(p.FloorCovering.ImpactSoundReduction[10], 100.0);
    EXPECT_EQ(p.Joists[0].Depth, 0.24);
    EXPECT_EQ(p.FileVersionText, "7.0") << "the file now written by this release";
}

TEST(Resave, ReadErrorsNameTheFileWithCodeTwo) {
    QTemporaryDir dir;
    for (const char* in :
         {"projects/malformed.sxl", "legacy/bad_layer.sor", "projects/absent.sxl"}) {
        SCOPED_TRACE(in);
        const QString out = dir.path() + "/out.sxl";
        const TCalcRun r = Resave({Data(in), out});
        EXPECT_EQ(r.ExitCode, 2);
        EXPECT_NE(r.Err.find(QString(in).section('/', 1).toStdString()), std::string::npos)
            << r.Err;
        EXPECT_FALSE(QFile::exists(out));
    }
    EXPECT_EQ(Resave({Data("projects/wall.sxl")}).ExitCode, 2) << "usage";
}

TEST(Resave, AnOlderReleasesFileIsNeverTheOutput) {
    QTemporaryDir dir;
    const QString legacy = dir.path() + "/v6400.sor";
    ASSERT_TRUE(QFile::copy(Data("legacy/v6400.sor"), legacy));
    QFile::setPermissions(legacy, QFile::ReadOwner | QFile::WriteOwner);
    const std::string original = FileText(legacy);
    for (const QStringList& args :
         {QStringList{legacy, legacy}, QStringList{Data("projects/wall.sxl"), legacy},
          QStringList{Data("projects/wall.sxl"), dir.path() + "/new.SOR"}}) {
        const TCalcRun r = Resave(args);
        EXPECT_EQ(r.ExitCode, 2) << args.join(' ').toStdString();
        EXPECT_NE(r.Err.find("never written"), std::string::npos) << r.Err;
    }
    EXPECT_EQ(FileText(legacy), original);
    EXPECT_FALSE(QFile::exists(dir.path() + "/new.SOR"));
}
