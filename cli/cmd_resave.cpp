// sorvo-calc resave IN OUT: reads a project (.sxl, or a .sor of an older release) and writes
// it as a project file with '.' as the decimal separator. A file that cannot be read is
// reported with its name (exit code 2); one that cannot be written gives exit code 1. An OUT
// named as an older release's file (.sor) is refused (exit code 2): those are never written.
#include "commands.h"
#include "legacyproject.h"
#include "project.h"

#include <QString>

#include <iostream>

namespace sorvo::cli {

namespace {

// The construction a legacy file leads to: its first double leaf's cavity is the wall
// cavity, and the depths of the obsolete blocks are the two glazing gaps.
TProjectData LegacyAsProject(const TLegacyProject& legacy) {
    TProjectData p = legacy.Project;
    const TCavityRecord& wall = legacy.DoubleCavities[0].Cavity;
    p.CavityRecords[0].D = wall.D;
    p.CavityRecords[0].StudSpacing = wall.StudSpacing;
    p.CavityRecords[0].Connection = wall.Connection;
    if (legacy.ObsoleteCavityDepths) {
        p.CavityRecords[4].D = (*legacy.ObsoleteCavityDepths)[0];
        p.CavityRecords[5].D = (*legacy.ObsoleteCavityDepths)[1];
    }
    return p;
}

} // namespace

int RunResave(const CommandContext& context) {
    if (context.args.size() != 2) throw UsageError("usage: sorvo-calc resave IN OUT");
    const QString in = QString::fromLocal8Bit(context.args[0].c_str());
    const QString out = QString::fromLocal8Bit(context.args[1].c_str());
    if (IsLegacyProjectName(out)) {
        std::cerr << out.toStdString()
                  << ": a project of an older release is read, never written; give a .sxl file\n";
        return kExitUsage;
    }
    TProjectData start;
    InitSimpleRoom(start.ReceivingRoom, 0.5, 50);

    TProjectData project;
    std::string error;
    if (IsLegacyProjectName(in)) {
        auto read = ReadLegacyProjectFile(in, start);
        if (read)
            project = LegacyAsProject(*read.Value);
        else
            error = read.Error;
    } else {
        auto read = ReadProjectFile(in, start);
        if (read)
            project = std::move(*read.Value);
        else
            error = read.Error;
    }
    if (!error.empty()) {
        std::cerr << error << '\n';
        return kExitUsage;
    }
    error = WriteProjectFile(out, project, WriteOptionsFromProject(project, '.'));
    if (!error.empty()) {
        std::cerr << error << '\n';
        return kExitCalcFailed;
    }
    return kExitOk;
}

} // namespace sorvo::cli
