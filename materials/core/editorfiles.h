// The editor's list files: reading one kind's list file into a store, writing a store's list
// or one entry, and reading the entries of a file to import. Built on the model's list
// readers and writers; the editor decides which files and when.
#pragma once

#include "editorstate.h"
#include "filelocations.h"

#include <QString>
#include <QStringList>
#include <variant>
#include <vector>

namespace sorvo {

// Reads the list file of tab `tab`'s kind into that list of `store`. The list changes only
// when the whole file was read; `messages` hears what went wrong, or that entries beyond the
// list's capacity were left out. False when the list was left as it was. With
// TRangeRule::KeepEntry (a list opened for repair) entries with a value outside its range are
// read as the file holds them, and `messages` lists them.
bool ReadListInto(TEditorStore& store, int tab, const QString& path, QStringList& messages,
                  TRangeRule rule = TRangeRule::RefuseFile);
bool ReadCoresInto(TEditorStore& store, const QString& path, QStringList& messages);

// The root element a list file of the tab's kind must have ("SorvoMaterials", ...).
QString TabRootName(int tab);
// The name of the root element of a list file (its local name, read as far as its start tag
// as the list readers read it); empty with `error` set when the file cannot be read that far
// (no regular file, larger than a list can be, not well-formed XML up to there).
QString FileRootName(const QString& path, QString& error);
// The tab whose list files have this root (compared exactly); -1 for any other name.
int TabOfRootName(const QString& root);

// Writes the tab's list of `store` to `path` (re-indented, through a temporary file, so a
// failure leaves the previous file). An empty string, or the message naming the file and the
// problem.
QString WriteList(const TEditorStore& store, int tab, const QString& path);
// Writes entry `index` of the tab's list as a one-entry list, marked as a user entry and
// open.
QString WriteExport(const TEditorStore& store, int tab, int index, const QString& path);

// The entries of a file to import: at most `limit` entries of the kind its root names.
struct TImportRead {
    int Tab = -1; // -1: not read; Message says why
    QString Message;
    std::variant<std::vector<TMaterialEntry>, std::vector<TProfileEntry>,
                 std::vector<TFloorCoverEntry>, std::vector<TAbsorptionEntry>>
        Entries;
    int Count() const;
    bool Custom(int i) const;
};
TImportRead ReadImportFile(const QString& path, int limit);

} // namespace sorvo

namespace sorvo {

// The files of a tab's kind: the user list, the shared factory list, the factory reference
// copy the restores read, and the two backups.
struct TTabFiles {
    QString User;
    QString Library;
    QString Factory;
    QString BackUpUser;
    QString BackUpLibrary;
};
TTabFiles TabFiles(const TFileLocations& files, int tab);

} // namespace sorvo
