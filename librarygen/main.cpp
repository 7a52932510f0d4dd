// sorvo-librarygen: writes the factory library Sorvo ships from the tables in
// factorytables.cpp, with the program's own list writers, and reads every file back to
// make sure it holds exactly the tables.
//
//   sorvo-librarygen [--] FOLDER   (the build target update-factory-library runs it on
//                                   resources/library)
//   sorvo-librarygen --help
#include "factorylibrary.h"
#include "factorytables.h"

#include <QDir>

#include <cstdio>
#include <cstring>
#include <exception>

using namespace sorvo;

namespace {

constexpr const char* kUsage =
    "usage: sorvo-librarygen [--] FOLDER\n"
    "Writes the factory library's list files into FOLDER (made when missing) and reads each\n"
    "one back to check it holds the tables.\n";

} // namespace

// Returns 0 after the help or when each list was written and read back unchanged, 1 when the
// folder, the tables or at least one list failed, and 2 for a wrong command line.
int main(int argc, char** argv) {
    // One folder; "--" lets a folder start with a dash. Anything else that starts with one is
    // an option, and the only option is the help.
    const char* folderArg = nullptr;
    bool help = false;
    bool bad = false;
    // Cleared by the first "--"; from then on an argument is a folder name whatever it starts
    // with, so "-- -lib" writes into the folder "-lib".
    bool options = true;
    for (int i = 1; i < argc; ++i) {
        const char* a = argv[i];
        if (options && std::strcmp(a, "--") == 0) {
            options = false;
        } else if (options && (std::strcmp(a, "--help") == 0 || std::strcmp(a, "-h") == 0)) {
            help = true;
        } else if (options && a[0] == '-' && a[1] != '\0') {
            // A lone "-" does not get here, because a second character is required; it counts as
            // the folder. The loop goes on after an error, so each wrong argument gets its own
            // message.
            std::fprintf(stderr, "sorvo-librarygen: unknown option %s\n", a);
            bad = true;
        } else if (folderArg == nullptr) {
            folderArg = a;
        } else {
            std::fprintf(stderr, "sorvo-librarygen: one folder only, not also %s\n", a);
            bad = true;
        }
    }
    // A wrong argument outranks the help: "--help --foo" ends with the usage on stderr and 2. This
    // stands before the folder test because the help needs no folder.
    if (help && !bad) {
        std::fputs(kUsage, stdout);
        return 0;
    }
    if (bad || folderArg == nullptr) {
        std::fputs(kUsage, stderr);
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(folderArg);
    if (!QDir().mkpath(folder)) {
        std::fprintf(stderr, "cannot create %s\n", folderArg);
        return 1;
    }
    TMaterialLists tables;
    try {
        tables = factory::FactoryLists();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    int failures = 0;
    // A list that fails is counted and the loop moves on, so one run reports the trouble of all
    // six.
    for (ListKind kind : {ListKind::Materials, ListKind::Profiles, ListKind::Glazing,
                          ListKind::FloorCovers, ListKind::Absorption, ListKind::Cores}) {
        const QString path = folder + "/" + ShippedListFileName(kind);
        const TListSaveResult saved = WriteListFile(tables, kind, path);
        if (!saved.Saved) {
            std::fprintf(stderr, "%s\n", qPrintable(saved.Message));
            ++failures;
            continue;
        }
        // A new store for each list, so that the comparison sees nothing left over from the list
        // before.
        TMaterialLists back;
        const TListLoadResult loaded = LoadListFile(back, kind, path);
        const int last = ListLast(tables, kind);
        // A message from the loader counts as a failure even when the file loaded. The last slots
        // are compared first, so the loop below runs over the same slots in both stores.
        bool same = loaded.Loaded && loaded.Messages.isEmpty() && ListLast(back, kind) == last;
        for (int i = 0; same && i <= last; ++i) {
            switch (kind) {
            case ListKind::Materials:
                same = back.Materials[i] == tables.Materials[i];
                break;
            case ListKind::Profiles:
                same = back.Profiles[i] == tables.Profiles[i];
                break;
            case ListKind::Glazing:
                same = back.Glazing[i] == tables.Glazing[i];
                break;
            case ListKind::FloorCovers:
                same = back.FloorCovers[i] == tables.FloorCovers[i];
                break;
            case ListKind::Absorption:
                same = back.Absorption[i] == tables.Absorption[i];
                break;
            case ListKind::Cores:
                same = back.Cores[i] == tables.Cores[i];
                break;
            }
            // Slots count from 0 and the message from 1: a difference in slot 0 is reported as
            // entry 1. The loop condition then ends the comparison at this first difference.
            if (!same)
                std::fprintf(stderr, "%s: entry %d reads back differently\n", qPrintable(path),
                             i + 1);
        }
        if (!same) {
            for (const QString& m : loaded.Messages) std::fprintf(stderr, "%s\n", qPrintable(m));
            ++failures;
            continue;
        }
        std::printf("%s: %d entries\n", qPrintable(path), last + 1);
    }
    return failures == 0 ? 0 : 1;
}
