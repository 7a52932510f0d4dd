// What sorvo-calc does with files it cannot write or should not read: a write that fails
// (a full disk, a device that takes nothing) keeps the previous file and exits with the
// system's reason; a device, pipe, folder or oversized file named as a project, calculation
// or settings file is refused at once by name, never read without end.
#include "clirunner.h"
#include "filebytes.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>

using namespace sorvo::testing;

namespace {

const QString kProject = SORVO_TEST_DATA_DIR "/predict/double-stud-wall/project.sxl";

bool Contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

struct TWriteCommand {
    QStringList Args; // the output file follows
    int ExitCode;     // of a write that fails
};

std::vector<TWriteCommand> WriteCommands() {
    std::vector<TWriteCommand> commands = {{{"resave", kProject}, 2}, {{"datasheet", kProject}, 2}};
#ifdef SORVO_WITH_REPORTS
    commands.push_back({{"report", "main", kProject}, 2});
#endif
    return commands;
}

// A fifo in `dir`, which nothing writes to.
QString Fifo(const QTemporaryDir& dir, const QString& name) {
    const QString path = dir.filePath(name);
    EXPECT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    return path;
}

// A sparse file one byte past the bound of what is read (no disk taken).
QString Oversized(const QTemporaryDir& dir, const QString& name) {
    const QString path = dir.filePath(name);
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    EXPECT_TRUE(f.resize(32LL * 1024 * 1024 + 1));
    return path;
}

} // namespace

// The disk fills up just before the end of the file: the previous file stays byte for byte,
// and the command says why and exits with its failure code.
TEST(FilePlaces, AWriteThatDoesNotFitKeepsThePreviousFile) {
    for (const TWriteCommand& c : WriteCommands()) {
        SCOPED_TRACE(c.Args.join(' ').toStdString());
        QTemporaryDir dir;
        const QString out = dir.filePath("out");
        ASSERT_EQ(RunCalc(c.Args + QStringList{out}).ExitCode, 0);
        const qint64 size = QFileInfo(out).size();
        const QByteArray before = "the previous file\n";
        {
            QFile f(out);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(before);
        }
        TCalcOptions options;
        options.FileSizeLimit = size - 100;
        const TCalcRun r = RunCalc(c.Args + QStringList{out}, options);
        EXPECT_EQ(r.ExitCode, c.ExitCode) << r.Err;
        // Told as every command tells a failure, after its name.
        EXPECT_EQ(r.Err.rfind("sorvo-calc " + c.Args.front().toStdString() + ": ", 0), 0u) << r.Err;
        EXPECT_TRUE(Contains(r.Err, "File too large")) << r.Err;
        EXPECT_TRUE(Contains(r.Err, QDir::toNativeSeparators(out).toStdString())) << r.Err;
        EXPECT_EQ(FileBytes(out), before);
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"out"});
    }
}

TEST(FilePlaces, ADeviceThatTakesNothingIsAFailedWrite) {
    struct stat st {};
    if (::stat("/dev/full", &st) != 0 || !S_ISCHR(st.st_mode)) GTEST_SKIP() << "needs /dev/full";
    for (const TWriteCommand& c : WriteCommands()) {
        SCOPED_TRACE(c.Args.join(' ').toStdString());
        const TCalcRun r = RunCalc(c.Args + QStringList{"/dev/full"});
        EXPECT_EQ(r.ExitCode, c.ExitCode) << r.Err;
        EXPECT_TRUE(Contains(r.Err, "/dev/full")) << r.Err;
        EXPECT_TRUE(Contains(r.Err, "No space left on device")) << r.Err;
    }
    ASSERT_EQ(::stat("/dev/full", &st), 0);
    EXPECT_TRUE(S_ISCHR(st.st_mode)) << "the device was replaced";
}

// Every command that reads a file refuses what is no regular file of a bounded size, by
// name and at once (the harness would count a read without end as a hang).
TEST(FilePlaces, OnlyRegularFilesOfBoundedSizeAreRead) {
    QTemporaryDir dir;
    struct Target {
        QString Path;
        std::string Message;
    };
    const std::string noFile = "it is no regular file (a folder, device or pipe)";
    const std::vector<Target> targets = {
        {"/dev/zero", noFile},
        {Fifo(dir, "pipe.sxl"), noFile},
        {Fifo(dir, "pipe.sor"), noFile}, // an older release's project
        {dir.path(), noFile},
        {Oversized(dir, "large.sxl"), "larger than a project can be (more than 32 MB)"},
        {Oversized(dir, "large.sor"), "larger than a project can be (more than 32 MB)"},
        {Oversized(dir, "large.cns"), "larger than a calculation file can be (more than 32 MB)"},
    };
    const QStringList commands[] = {{"predict"},
                                    {"composite"},
                                    {"outdoor"},
                                    {"resave", "%1", dir.filePath("out.sxl")},
                                    {"datasheet", "%1", dir.filePath("out.xml")}};
    for (const QStringList& command : commands) {
        for (const Target& t : targets) {
            const bool project = command[0] != "composite" && command[0] != "outdoor";
            if (t.Message.find("a project") != std::string::npos && !project) continue;
            if (t.Message.find("a calculation") != std::string::npos && project) continue;
            QStringList args = command;
            if (args.size() == 1)
                args << t.Path;
            else
                args[1] = t.Path;
            SCOPED_TRACE(args.join(' ').toStdString());
            TCalcOptions options;
            options.TimeoutMs = 15000;
            const TCalcRun r = RunCalc(args, options);
            EXPECT_EQ(r.ExitCode, 2) << r.Err;
            EXPECT_TRUE(Contains(r.Err, QDir::toNativeSeparators(t.Path).toStdString())) << r.Err;
            EXPECT_TRUE(Contains(r.Err, t.Message)) << r.Err;
        }
    }
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("out.sxl")));
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("out.xml")));
}

// The datasheet and the reports are files of another kind than the user's work: a name that
// is a project's or a calculation's is refused by name, and the file stays as it was. A report
// also refuses a file that holds a project whatever its name.
TEST(FilePlaces, AWriterOfAnotherKindNeverReplacesAProjectOrCalculation) {
    QTemporaryDir dir;
    const QString wall = QStringLiteral(SORVO_TEST_DATA_DIR "/projects/wall.sxl");
    std::vector<QStringList> commands = {{"datasheet", wall}};
#ifdef SORVO_WITH_REPORTS
    commands.push_back({"report", "main", wall});
    commands.push_back(
        {"report", "composite", QStringLiteral(SORVO_TEST_DATA_DIR "/composite/older-v6.4.cns")});
    commands.push_back({"report", "materials", "profiles"});
#endif
    const QByteArray work = "the user's work\n";
    for (const QStringList& command : commands) {
        for (const char* name : {"job.sxl", "job.SOR", "calc.cns", "room.Soz"}) {
            const QString target = dir.filePath(QString::fromLatin1(name));
            {
                QFile f(target);
                ASSERT_TRUE(f.open(QIODevice::WriteOnly));
                f.write(work);
            }
            SCOPED_TRACE((command.join(' ') + ' ' + name).toStdString());
            const TCalcRun r = RunCalc(command + QStringList{target});
            EXPECT_EQ(r.ExitCode, 2) << r.Err;
            EXPECT_TRUE(Contains(r.Err, QDir::toNativeSeparators(target).toStdString() +
                                            " is a Sorvo project or calculation"))
                << r.Err;
            EXPECT_EQ(FileBytes(target), work);
        }
    }
#ifdef SORVO_WITH_REPORTS
    // A project saved under a PDF's name.
    const QString renamed = dir.filePath("wall.pdf");
    ASSERT_TRUE(QFile::copy(wall, renamed));
    const QByteArray project = FileBytes(renamed);
    const TCalcRun r = RunCalc({"report", "main", wall, renamed});
    EXPECT_EQ(r.ExitCode, 2) << r.Err;
    EXPECT_TRUE(Contains(r.Err, "is a Sorvo project or calculation")) << r.Err;
    EXPECT_EQ(FileBytes(renamed), project);
#endif
}

// A settings file that is a pipe or a device is refused before anything opens it: nothing is
// read from it or written to it.
TEST(FilePlaces, ASettingsFileThatIsNoRegularFileIsRefused) {
    QTemporaryDir dir;
    for (const QString& settings : {Fifo(dir, "settings.ini"), QString("/dev/zero"), dir.path()}) {
        SCOPED_TRACE(settings.toStdString());
        TCalcOptions options;
        options.SettingsFile = settings;
        options.TimeoutMs = 15000;
        const TCalcRun r = RunCalc({"predict", "--defaults"}, options);
        EXPECT_EQ(r.ExitCode, 2) << r.Err;
        EXPECT_TRUE(Contains(r.Err, "the settings cannot be read: " +
                                        QDir::toNativeSeparators(settings).toStdString() +
                                        ": The file cannot be read: it is no regular file"))
            << r.Err;
        EXPECT_TRUE(r.Out.empty());
    }
}

// Without SORVO_SETTINGS_FILE the settings are the user's own file, which is checked alike: a
// pipe there held the command for ever, and a file of 200 MB was read whole.
TEST(FilePlaces, TheDefaultSettingsFileIsCheckedAsANamedOneIs) {
    QTemporaryDir config;
    ASSERT_TRUE(QDir(config.path()).mkpath("Fernhold Vale Partners"));
    const QString file = config.filePath("Fernhold Vale Partners/Sorvo70.conf");
    for (const bool pipe : {true, false}) {
        QFile::remove(file);
        if (pipe) {
            ASSERT_EQ(::mkfifo(QFile::encodeName(file).constData(), 0600), 0);
        } else {
            QFile f(file);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            ASSERT_TRUE(f.resize(200LL * 1024 * 1024));
        }
        SCOPED_TRACE(pipe ? "pipe" : "200 MB");
        TCalcOptions options;
        options.Unset = {"SORVO_SETTINGS_FILE"};
        options.Set = {{"XDG_CONFIG_HOME", config.path()}};
        options.TimeoutMs = 15000;
        const TCalcRun r = RunCalc({"predict", "--defaults"}, options);
        EXPECT_EQ(r.ExitCode, 2) << r.Err;
        EXPECT_TRUE(Contains(r.Err, "the settings cannot be read: " +
                                        QDir::toNativeSeparators(file).toStdString() + ": "))
            << r.Err;
        EXPECT_TRUE(
            Contains(r.Err, pipe ? "it is no regular file" : "larger than a settings file can be"))
            << r.Err;
        EXPECT_TRUE(r.Out.empty());
    }
}
