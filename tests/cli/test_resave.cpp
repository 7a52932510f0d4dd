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

// A project as the program saves it comes out as it was saved: resaving what resave wrote
// changes no byte.
TEST(Resave, ProjectComesOutAsItWasSaved) {
    QTemporaryDir dir;
    const QString once = dir.path() + "/once.sxl";
    const QString twice = dir.path() + "/twice.sxl";
    for (const char* in :
         {"projects/wall.sxl", "legacy/v6400.sor", "predict/facing-only/project.sxl"}) {
        SCOPED_TRACE(in);
        EXPECT_EQ(Resave({Data(in), once}).ExitCode, 0);
        const TCalcRun r = Resave({once, twice});
        EXPECT_EQ(r.ExitCode, 0) << r.Err;
        EXPECT_EQ(FileBytes(twice), FileBytes(once));
    }
}

TEST(Resave, WritesPointDecimals) {
    QTemporaryDir dir;
    const QString out = dir.path() + "/floor.sxl";
    const TCalcRun r = Resave({Data("projects/floor_comma.sxl"), out});
    ASSERT_EQ(r.ExitCode, 0) << r.Err;
    const std::string text = FileBytes(out).toStdString();
    EXPECT_NE(text.find("<Height>2.4</Height>"), std::string::npos);
    EXPECT_EQ(text.find("0,"), std::string::npos);
    // The construction is the one the comma file holds.
    const TCalcRun resaved = RunCalc({"predict", out});
    EXPECT_EQ(resaved.ExitCode, 0) << resaved.Err;
    EXPECT_EQ(resaved.Out, RunCalc({"predict", Data("projects/floor_comma.sxl")}).Out);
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
    // The frame fields show the ceiling's cavity last, as an older release's file is opened.
    EXPECT_EQ(p.CavityRecords[0].D, 0.15);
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

// A file resaved predicts what the file itself predicts: resave opens it as the window and
// predict do, onto the construction of a start, and writes what the window would save. The
// table holds the files that once told them apart: a leak on the second model without its
// fill elements (read onto a blank project, the fill had no flow resistivity), a frame code out
// of its range (written as 0), an older release's file (a cavity held outside the project) and
// one whose lining kinds no material name gives (the membrane's, lost in the project file).
// Every other project under the tests follows.
TEST(Resave, EveryFileThatPredictsResavesToTheSamePrediction) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    TCalcOptions options;
    options.Home = dir.path();
    const QString out = dir.filePath("resaved.sxl");
    QStringList files = {Data("projects/leak-without-fills.sxl"),
                         Data("projects/frame-code-out-of-range.sxl"), Data("legacy/v6400.sor"),
                         Data("legacy/v6400_membrane.sor")};
    const QString tests = Data("..");
    for (const char* folder : {"data/predict", "data/projects", "data/legacy",
                               "fuzz/corpus/calculate", "fuzz/corpus/project"}) {
        const QDir source(tests + "/" + folder);
        for (const QString& sub : source.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name))
            for (const QString& name : QDir(source.filePath(sub)).entryList({"*.sxl"}, QDir::Files))
                files << source.filePath(sub + "/" + name);
        for (const QString& name : source.entryList({"*.sxl", "*.sor"}, QDir::Files, QDir::Name))
            files << source.filePath(name);
    }
    std::set<QByteArray> seen;
    int predicted = 0;
    for (const QString& in : files) {
        if (!seen.insert(FileBytes(in)).second) continue;
        SCOPED_TRACE(QDir(tests).relativeFilePath(in).toStdString());
        const TCalcRun before = RunCalc({"predict", in}, options);
        if (before.ExitCode != 0) continue;
        ++predicted;
        QFile::remove(out);
        const TCalcRun resave = RunCalc({"resave", in, out}, options);
        ASSERT_EQ(resave.ExitCode, 0) << resave.Err;
        const TCalcRun after = RunCalc({"predict", out}, options);
        EXPECT_EQ(after.ExitCode, 0) << after.Err;
        EXPECT_EQ(after.Out, before.Out);
    }
    EXPECT_GE(predicted, 50);
}

// What resave cannot do it says as the other commands do, after "sorvo-calc resave: ", with
// exit code 2, and writes nothing: a file that cannot be written (a folder in its place), a
// construction that does not calculate (the window saves none), a file that cannot be read.
TEST(Resave, FailuresAreToldWithTheCommandsPrefixAndCodeTwo) {
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkdir("folder.sxl"));
    const QString out = dir.path() + "/out.sxl";
    struct Case {
        QString In;
        QString Out;
        const char* Says;
    };
    const Case cases[] = {
        {Data("projects/wall.sxl"), dir.path() + "/folder.sxl", "folder.sxl"},
        {Data("projects/no-calculation.sxl"), out, "does not calculate"},
        {Data("projects/absent.sxl"), out, "absent.sxl"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Says);
        const TCalcRun r = Resave({c.In, c.Out});
        EXPECT_EQ(r.ExitCode, 2);
        EXPECT_EQ(r.Err.rfind("sorvo-calc resave: ", 0), 0u) << r.Err;
        EXPECT_NE(r.Err.find(c.Says), std::string::npos) << r.Err;
        EXPECT_FALSE(QFileInfo(out).exists());
    }
}
