#include "clirunner.h"
#include "filebytes.h"
#include "project.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <set>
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

} // namespace

TEST(Resave, ProjectComesOutAsItWasSaved) {
    QTemporaryDir dir;
    const QString out = dir.path() + "/wall.sxl";
    const TCalcRun r = Resave({Data("projects/wall.sxl"), out});
    EXPECT_EQ(r.ExitCode, 0) << r.Err;
    EXPECT_EQ(FileBytes(out), FileBytes(Data("projects/wall.sxl")));
}

TEST(Resave, WritesPointDecimals) {
    QTemporaryDir dir;
    const QString out = dir.path() + "/floor.sxl";
    const TCalcRun r = Resave({Data("projects/floor_comma.sxl"), out});
    ASSERT_EQ(r.ExitCode, 0) << r.Err;
    const std::string text = FileBytes(out).toStdString();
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
    const QByteArray original = FileBytes(legacy);
    for (const QStringList& args :
         {QStringList{legacy, legacy}, QStringList{Data("projects/wall.sxl"), legacy},
          QStringList{Data("projects/wall.sxl"), dir.path() + "/new.SOR"}}) {
        const TCalcRun r = Resave(args);
        EXPECT_EQ(r.ExitCode, 2) << args.join(' ').toStdString();
        EXPECT_NE(r.Err.find("never written"), std::string::npos) << r.Err;
    }
    EXPECT_EQ(FileBytes(legacy), original);
    EXPECT_FALSE(QFile::exists(dir.path() + "/new.SOR"));
}

// Every project under tests/ that reads, resaved, gives the bytes it gave before. Most files
// are the writer's own and resave as they are; tests/data/projects/resaved/ holds the resave of
// each one that does not (a comma file, a file that lacks elements, an older release's .sor).
// A change of the project reader or writer that moves one byte of a file shows here; writing
// the resaves anew is a change of the project format, made on purpose
// (SORVO_UPDATE_RESAVED=1) and reviewed in the diff.
TEST(Resave, EveryProjectUnderTheTestsResavesAsBefore) {
    const bool update = qEnvironmentVariableIsSet("SORVO_UPDATE_RESAVED");
    const QString tests = Data("..");
    const QString pins = Data("projects/resaved/");
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString out = dir.filePath("resaved.sxl");
    std::set<QByteArray> seen; // the fuzz seeds repeat some files of data/
    int same = 0;
    int pinned = 0;
    for (const char* folder :
         {"data/predict", "data/projects", "data/legacy", "fuzz/corpus/calculate",
          "fuzz/corpus/project", "fuzz/corpus/legacy"}) {
        const QDir source(tests + "/" + folder);
        QStringList names;
        for (const QString& sub : source.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name))
            for (const QString& name : QDir(source.filePath(sub)).entryList({"*.sxl"}, QDir::Files))
                names << sub + "/" + name;
        names << source.entryList({"*.sxl", "*.sor"}, QDir::Files, QDir::Name);
        for (const QString& name : names) {
            SCOPED_TRACE(std::string(folder) + "/" + name.toStdString());
            const QString in = source.filePath(name);
            if (!seen.insert(FileBytes(in)).second) continue;
            QString pin = pins + folder + "/" + name;
            if (IsLegacyProjectName(pin)) pin += ".sxl";
            QFile::remove(out);
            const TCalcRun r = Resave({in, out});
            if (r.ExitCode != 0) {
                EXPECT_EQ(r.ExitCode, 2) << r.Err;
                EXPECT_FALSE(QFile::exists(pin)) << "no longer reads: " << r.Err;
                continue;
            }
            const QByteArray written = FileBytes(out);
            const bool asItIs = written == FileBytes(in);
            if (update) {
                QFile::remove(pin);
                if (!asItIs) {
                    QDir().mkpath(QFileInfo(pin).path());
                    ASSERT_TRUE(QFile::copy(out, pin));
                }
            }
            if (QFile::exists(pin)) {
                EXPECT_FALSE(asItIs) << "resaves as it is: remove its resave";
                EXPECT_EQ(written, FileBytes(pin));
                ++pinned;
            } else {
                EXPECT_TRUE(asItIs) << "resaves to other bytes";
                ++same;
            }
        }
    }
    // Every folder was walked (a new element in the format pins every file).
    EXPECT_GE(same + pinned, 45);
}
