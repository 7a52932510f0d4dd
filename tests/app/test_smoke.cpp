// The program starts, stays up until it is closed, and exits cleanly.
#include <QCoreApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(Smoke, ProgramStartsStaysUpAndClosesCleanly) {
    QTemporaryDir home;
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("SORVO_SETTINGS_FILE", home.path() + "/settings.ini");
    env.insert("SORVO_USER_DATA_DIR", home.path() + "/user");
    env.insert("SORVO_SHARED_DATA_DIR", home.path() + "/shared");
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(SORVO_BINARY_DIR "/app/sorvo"), {});
    ASSERT_TRUE(p.waitForStarted(10000));
    EXPECT_FALSE(p.waitForFinished(2000)) << "the program ended by itself";
    EXPECT_EQ(p.state(), QProcess::Running);
    p.terminate(); // the window system's request to close
    ASSERT_TRUE(p.waitForFinished(10000));
    EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(p.exitCode(), 0);
}
