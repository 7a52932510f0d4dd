/*
 * Turns the options into a child environment, runs the harness to its end and returns its exit
 * code and both streams, which JsonLine then checks and parses. What shapes the child is set
 * before it starts; input is written once it runs. Failures are recorded without stopping the
 * test, so a run that broke off comes back with exit code -1, which JsonLine reports again.
 */
#include "clirunner.h"

#include "filelocations.h"
#include "filesizelimit.h"
#include "settingskeys.h"

#include <QJsonDocument>
#include <QProcess>
#include <QProcessEnvironment>

#include <gtest/gtest.h>

namespace sorvo::testing {

TCalcRun RunCalc(const QStringList& args, const TCalcOptions& options) {
    QProcess process;
    if (!options.Home.isEmpty() || !options.SettingsFile.isEmpty() || !options.Unset.isEmpty() ||
        !options.Set.isEmpty()) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        if (!options.Home.isEmpty()) {
            env.insert(QString::fromLatin1(kSettingsFileEnv), options.Home + "/settings.ini");
            env.insert(QString::fromLatin1(kUserDataEnv), options.Home + "/user");
            env.insert(QString::fromLatin1(kSharedDataEnv), options.Home + "/shared");
        } else if (!options.SettingsFile.isEmpty()) {
            env.insert(QString::fromLatin1(kSettingsFileEnv), options.SettingsFile);
        }
        // Removal comes first, so a name in both lists ends up set; either list can also override
        // the paths chosen above.
        for (const QString& name : options.Unset) env.remove(name);
        for (const auto& [name, value] : options.Set) env.insert(name, value);
        process.setProcessEnvironment(env);
    }
    if (const long long limit = options.FileSizeLimit; limit > 0)
        process.setChildProcessModifier([limit] { TFileSizeLimit::ApplyInChild(limit); });
    process.start(QStringLiteral(SORVO_BINARY_DIR "/cli/sorvo-calc"), args);
    TCalcRun run;
    const std::string what = "sorvo-calc " + args.join(' ').toStdString();
    if (!process.waitForStarted(10000)) {
        ADD_FAILURE() << what << " did not start";
        return run;
    }
    if (!options.Input.empty())
        process.write(options.Input.data(), static_cast<qint64>(options.Input.size()));
    process.closeWriteChannel();
    if (!process.waitForFinished(options.TimeoutMs) ||
        process.exitStatus() != QProcess::NormalExit) {
        ADD_FAILURE() << what << " did not finish";
        // After a timeout the child is still running, so it is ended and waited for before process
        // is destroyed.
        process.kill();
        process.waitForFinished(5000);
        return run;
    }
    run.ExitCode = process.exitCode();
    run.Out = process.readAllStandardOutput().toStdString();
    run.Err = process.readAllStandardError().toStdString();
    return run;
}

QJsonObject JsonLine(const TCalcRun& run) {
    EXPECT_EQ(run.ExitCode, 0) << run.Err;
    EXPECT_FALSE(run.Out.empty());
    // The first newline must be the last character: for "{}\n" find gives 2 and the size is 3.
    // Empty output would pass here, since size() - 1 wraps round to npos, so it is checked
    // separately above.
    EXPECT_EQ(run.Out.find('\n'), run.Out.size() - 1) << "one line: " << run.Out;
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(QByteArray::fromStdString(run.Out), &error);
    EXPECT_EQ(error.error, QJsonParseError::NoError) << run.Out;
    return doc.object();
}

} // namespace sorvo::testing
