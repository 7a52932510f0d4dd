// sorvo-calc resave IN OUT: reads a project (.sxl, or a .sor of an older release) as the main
// window opens it (onto the construction of a start, with the library and the settings read),
// calculates it, and writes what the window's Save would write then, with '.' as the decimal
// separator and the file's own program state. So the file written gives the same prediction
// as the file read. A file that cannot be read, or whose construction does not calculate
// (the window saves no such construction), is reported and nothing is written (exit code 2);
// so is a failed write. An OUT named as an older release's file (.sor) is refused (exit code
// 2): those are never written.
#include "commands.h"
#include "project.h"
#include "projectrun.h"

#include <QString>

#include <iostream>

namespace sorvo::cli {

namespace {

int Fail(const QString& message) {
    std::cerr << "sorvo-calc resave: " << message.toStdString() << '\n';
    return kExitUsage;
}

} // namespace

int RunResave(const CommandContext& context) {
    if (context.args.size() != 2) throw UsageError("usage: sorvo-calc resave IN OUT");
    const QString in = QString::fromLocal8Bit(context.args[0].c_str());
    const QString out = QString::fromLocal8Bit(context.args[1].c_str());
    if (IsLegacyProjectName(out))
        return Fail(out + QStringLiteral(": a project of an older release is read, never "
                                         "written; give a .sxl file"));

    TProjectRun run;
    if (const QString error = OpenAsTheWindowDoes(in, "resave", run); !error.isEmpty())
        return Fail(error);
    // The records take what the window shows of the file, as before a save.
    TCalcEffects effects;
    if (const QString error = CalculateAsTheWindowDoes(run, effects); !error.isEmpty())
        return Fail(in +
                    QStringLiteral(": the construction does not calculate, so it is not "
                                   "written: ") +
                    error);
    const TAppState& state = run.State();
    const std::string error =
        WriteProjectFile(out, state.Project, WriteOptionsFromProject(state.Project, '.'));
    if (!error.empty()) return Fail(QString::fromStdString(error));
    return kExitOk;
}

} // namespace sorvo::cli
