// The program starts, stays up until it is closed, and exits cleanly: on a first run (the
// region dialog), with the region chosen, and with a project on the command line that opens
// or fails to open; a settings file it cannot use stops it with a message.
#include "settingskeys.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QtGlobal>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>

namespace {

void StartsStaysUpAndClosesCleanly(const QStringList& args, bool regionsChosen) {
    QTemporaryDir home;
    if (regionsChosen) {
        QSettings s(home.path() + "/settings.ini", QSettings::IniFormat);
        s.beginGroup(sorvo::kSettingsGroup);
        s.setValue(sorvo::keys::RegionAll, true);
    }
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("SORVO_SETTINGS_FILE", home.path() + "/settings.ini");
    env.insert("SORVO_USER_DATA_DIR", home.path() + "/user");
    env.insert("SORVO_SHARED_DATA_DIR", home.path() + "/shared");
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(SORVO_BINARY_DIR "/app/sorvo"), args);
    ASSERT_TRUE(p.waitForStarted(10000));
    // The close request must come once the program is up: a build under the sanitizers
    // starts many times slower, and says by how much in SORVO_TEST_TIME_FACTOR.
    const int factor = std::max(1, qEnvironmentVariableIntValue("SORVO_TEST_TIME_FACTOR"));
    EXPECT_FALSE(p.waitForFinished(2000 * factor))
        << "the program ended by itself: " << p.readAllStandardError().toStdString();
    EXPECT_EQ(p.state(), QProcess::Running);
    p.terminate(); // the window system's request to close
    ASSERT_TRUE(p.waitForFinished(10000 * factor));
    EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(p.exitCode(), 0);
}

} // namespace

TEST(Smoke, ProgramStartsStaysUpAndClosesCleanly) {
    StartsStaysUpAndClosesCleanly({}, false);
}

TEST(Smoke, StartsWithTheRegionsChosen) {
    StartsStaysUpAndClosesCleanly({}, true);
}

TEST(Smoke, StartsWithAProjectOnTheCommandLine) {
    StartsStaysUpAndClosesCleanly({QStringLiteral(SORVO_TEST_DATA_DIR "/projects/wall.sxl")}, true);
}

TEST(Smoke, StartsWhenTheProjectOnTheCommandLineCannotBeRead) {
    StartsStaysUpAndClosesCleanly({QStringLiteral(SORVO_TEST_DATA_DIR "/projects/malformed.sxl")},
                                  true);
}

// A settings file that is a pipe, named by SORVO_SETTINGS_FILE or the user's own file at its
// default place: the program says so and opens nothing (a reader on the pipe would wait for a
// writer for ever); it ends when closed, with a failure.
TEST(Smoke, RefusesASettingsFileThatIsAPipe) {
    for (const bool named : {true, false}) {
        SCOPED_TRACE(named ? "named" : "default place");
        QTemporaryDir home;
        const QString pipe = named ? home.path() + "/settings.ini"
                                   : home.path() + "/config/Fernhold Vale Partners/Sorvo70.conf";
        ASSERT_TRUE(QDir().mkpath(QFileInfo(pipe).absolutePath()));
        ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("QT_QPA_PLATFORM", "offscreen");
        if (named) {
            env.insert("SORVO_SETTINGS_FILE", pipe);
        } else {
            env.remove("SORVO_SETTINGS_FILE");
            env.insert("XDG_CONFIG_HOME", home.path() + "/config");
        }
        env.insert("SORVO_USER_DATA_DIR", home.path() + "/user");
        env.insert("SORVO_SHARED_DATA_DIR", home.path() + "/shared");
        p.setProcessEnvironment(env);
        p.start(QStringLiteral(SORVO_BINARY_DIR "/app/sorvo"), {});
        ASSERT_TRUE(p.waitForStarted(10000));
        const int factor = std::max(1, qEnvironmentVariableIntValue("SORVO_TEST_TIME_FACTOR"));
        EXPECT_FALSE(p.waitForFinished(2000 * factor)) << "the message waits for the user";
        // Nobody has the pipe open for reading: a writer that will not wait finds no reader.
        const int fd = ::open(QFile::encodeName(pipe).constData(), O_WRONLY | O_NONBLOCK);
        EXPECT_EQ(fd, -1) << "the program opened the pipe";
        if (fd >= 0) ::close(fd);
        p.terminate();
        ASSERT_TRUE(p.waitForFinished(10000 * factor));
        EXPECT_EQ(p.exitCode(), 1);
        const std::string err = p.readAllStandardError().toStdString();
        EXPECT_NE(err.find("Sorvo cannot start: its settings cannot be read."), std::string::npos)
            << err;
        EXPECT_NE(err.find(QDir::toNativeSeparators(pipe).toStdString() +
                           ": The file cannot be read: it is no regular file"),
                  std::string::npos)
            << err;
        EXPECT_FALSE(QFileInfo(home.path() + "/shared").exists()) << "nothing was installed";
    }
}
