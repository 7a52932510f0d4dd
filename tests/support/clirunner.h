// Runs the built command-line harness (build/cli/sorvo-calc) as a user runs it, and reads
// its one line of JSON.
#pragma once

#include <QJsonObject>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include <string>

namespace sorvo::testing {

struct TCalcRun {
    int ExitCode = -1;
    std::string Out, Err;
};

struct TCalcOptions {
    // A folder for the settings file (settings.ini) and the user and shared data folders
    // (user/, shared/); empty: the harness inherits the test's own environment.
    QString Home;
    // Only the settings file, when Home is empty.
    QString SettingsFile;
    // Written to the harness's standard input, which is then closed.
    std::string Input;
    // Variables of the test's environment the harness runs without (XDG_RUNTIME_DIR: a plain
    // shell), and variables set for it (name and value).
    QStringList Unset;
    QList<QPair<QString, QString>> Set;
    // A file-size limit for the harness (filesizelimit.h), in bytes: its writes past it fail
    // as on a full disk. 0: none.
    long long FileSizeLimit = 0;
    // How long the harness may take before the test counts it as hanging (and ends it).
    int TimeoutMs = 60000;
};

// Runs sorvo-calc with `args`; a harness that does not start or finish in time, or that
// crashes, is a failure of the test.
TCalcRun RunCalc(const QStringList& args, const TCalcOptions& options = {});

// The one JSON line of a run that succeeded: exit code 0 and one line of output.
QJsonObject JsonLine(const TCalcRun& run);

} // namespace sorvo::testing
