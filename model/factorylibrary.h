// The factory library Sorvo ships: the six shared list files built into the program, and
// their installation into the shared data folder on the first start.
#pragma once

#include "filelocations.h"
#include "liststore.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace sorvo {

// "Sorvo Materials.xml", "Sorvo Profile.xml", "Sorvo Glazing.xml", "Sorvo Flooring.xml",
// "Sorvo Absorption.xml", "Sorvo Cores.xml".
QString ShippedListFileName(ListKind kind);
// The shipped list as built into the program (empty only if the build lost it).
QByteArray ShippedListData(ListKind kind);

struct TInstallResult {
    QStringList Installed; // the files written
    QStringList Messages;  // one per file that could not be written, naming it and why
    bool Ok() const { return Messages.isEmpty(); }
};

// Writes every shipped list whose shared list file is missing, and every factory reference
// copy (the editor restores from them) that is missing, creating their folders. Existing
// files are never touched. Each file is written whole or not at all.
TInstallResult InstallFactoryLibrary(const TFileLocations& locations);

// A factory list of the shared data folder that cannot be read (cut off, emptied, damaged,
// or holding a value out of its range) is moved aside, renamed with its date ("Sorvo
// Materials 2024-06-11.xml", a number added should that name be taken), and the shipped list
// installed in its place. `problem` is what the reader said. One message says what was done
// (or why the list could not be moved aside or installed; `Replaced` is then false). Only a
// regular file is moved: a device, pipe or folder in the list's place is left where it is.
struct TReplaceResult {
    bool Replaced = false;
    QString Message;
};
TReplaceResult ReplaceUnreadableFactoryList(const QString& path, ListKind kind,
                                            const QString& problem);

} // namespace sorvo
