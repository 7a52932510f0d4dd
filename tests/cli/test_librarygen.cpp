// sorvo-librarygen takes one folder and the help option; anything else is refused with its
// usage, and nothing is written.
#include <QDir>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <string>

namespace {

// The exit code stays -1 until a run has ended normally, so a failed start cannot pass for the 0
// or 2 the tests expect.
struct GenRun {
    int exitCode = -1;
    std::string out, err;
};

// Starts the built program directly, without a shell, in `workingDir`, so a relative folder name
// among the arguments lands there.
GenRun Generate(const QStringList& args, const QString& workingDir) {
    QProcess process;
    process.setWorkingDirectory(workingDir);
    process.start(QStringLiteral(SORVO_BINARY_DIR "/librarygen/sorvo-librarygen"), args);
    GenRun run;
    // The conditions are tested in order: started within 10 s, finished within 60 s, and not
    // crashed. Only then does the exit code mean anything; otherwise the failure is recorded and
    // the untouched GenRun returned.
    if (!process.waitForStarted(10000) || !process.waitForFinished(60000) ||
        process.exitStatus() != QProcess::NormalExit) {
        ADD_FAILURE() << "sorvo-librarygen did not run";
        return run;
    }
    run.exitCode = process.exitCode();
    run.out = process.readAllStandardOutput().toStdString();
    run.err = process.readAllStandardError().toStdString();
    return run;
}

// Hidden entries are listed too, so a stray dot file also counts as something written.
QStringList Contents(const QString& dir) {
    return QDir(dir).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
}

} // namespace

TEST(LibraryGen, HelpAndUnknownOptionsWriteNothing) {
    // The last case shows that an unknown option is refused even after --help, and that the folder
    // named before it is not created.
    const struct {
        QStringList args;
        int exitCode;
        const char* stderrHas; // "" for none
    } cases[] = {
        {{"--help"}, 0, ""},
        {{"-h"}, 0, ""},
        {{"-x"}, 2, "unknown option -x"},
        {{"--out", "lib"}, 2, "unknown option --out"},
        {{}, 2, "usage: sorvo-librarygen"},
        {{"one", "two"}, 2, "one folder only"},
        {{"lib", "--help", "--bogus"}, 2, "unknown option --bogus"},
    };
    for (const auto& c : cases) {
        const QString what = c.args.join(' ');
        QTemporaryDir cwd;
        ASSERT_TRUE(cwd.isValid());
        const GenRun run = Generate(c.args, cwd.path());
        EXPECT_EQ(run.exitCode, c.exitCode) << what.toStdString() << ": " << run.err;
        if (c.exitCode == 0) {
            // rfind with position 0 can match only at the start, so this tests that the output
            // begins with the usage.
            EXPECT_EQ(run.out.rfind("usage: sorvo-librarygen", 0), 0u) << run.out;
        } else {
            EXPECT_NE(run.err.find(c.stderrHas), std::string::npos) << run.err;
            EXPECT_NE(run.err.find("usage: sorvo-librarygen"), std::string::npos) << run.err;
        }
        EXPECT_TRUE(Contents(cwd.path()).isEmpty())
            << what.toStdString() << " wrote " << Contents(cwd.path()).join(", ").toStdString();
    }
}

TEST(LibraryGen, AFolderAfterTheDoubleDashMayStartWithADash) {
    QTemporaryDir cwd;
    ASSERT_TRUE(cwd.isValid());
    // Without the double dash, -lists would be taken for an option, as -x is above.
    const GenRun run = Generate({"--", "-lists"}, cwd.path());
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(Contents(cwd.path()), QStringList{"-lists"});
    EXPECT_EQ(Contents(cwd.path() + "/-lists").size(), 6) << run.out;
}
