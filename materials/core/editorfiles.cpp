/*
 * Moves material lists between files and an editor store, and maps tabs to root names and file
 * paths. A read picks the model's reader by tab, and Commit turns its result into either a
 * replaced list or a failure with messages. Writing goes the other way through ToLists, which lays
 * the tab's list out in the fixed arrays that the model's writers take. An import first reads the
 * root's name to learn the tab, then opens the file again with that tab's reader. Nothing is
 * remembered between calls.
 */
#include "editorfiles.h"

#include "listfilestream.h"
#include "xmllib.h"

#include <QCoreApplication>
#include <QDir>

namespace sorvo {

namespace {

// The reader's messages are passed on even when it failed, and the list is assigned last, so a
// failed read leaves it as it was. A read that is Ok can still carry refused entries: they add one
// message with a line for each, and the list is replaced all the same.
template <class Entry>
bool Commit(const QString& path, TListFileEntries<Entry>&& read, TCowList<Entry>& list,
            QStringList& messages) {
    messages << read.Messages;
    if (!read.Ok) return false;
    if (!read.Refused.empty()) {
        QStringList lines;
        for (const TRefusedEntry& r : read.Refused) lines << r.Problem;
        messages << QCoreApplication::translate(
                        "TMaterialsEditor",
                        "%1: these entries hold values outside their ranges. They are marked in "
                        "the list; correct or delete them before the list is saved.\n%2")
                        .arg(QDir::toNativeSeparators(path), lines.join('\n'));
    }
    list = TCowList<Entry>(std::move(read.Entries));
    return true;
}

// The store's list in the model's fixed-slot form, for the model's writers.
TMaterialLists ToLists(const TEditorStore& store, int tab) {
    TMaterialLists lists;
    const ListKind kind = TabKind(tab);
    WithList(store, tab, [&](const auto& list) {
        auto fill = [&](auto& target) {
            // The target has a fixed number of slots, so entries past its size are not copied.
            // ListLast holds the index of the last used slot, not a count: three entries give 2,
            // and an empty list gives -1.
            const int n = std::min(list.Count(), static_cast<int>(target.size()));
            for (int i = 0; i < n; ++i) target[static_cast<std::size_t>(i)] = list.At(i);
            ListLast(lists, kind) = n - 1;
        };
        using Entry = std::decay_t<decltype(list.At(0))>;
        // Glazing and materials share one entry type, so the type cannot tell them apart and the
        // tab has to. The other kinds are chosen at compile time, because each array accepts just
        // its own entry type.
        if constexpr (std::is_same_v<Entry, TProfileEntry>)
            fill(lists.Profiles);
        else if constexpr (std::is_same_v<Entry, TFloorCoverEntry>)
            fill(lists.FloorCovers);
        else if constexpr (std::is_same_v<Entry, TAbsorptionEntry>)
            fill(lists.Absorption);
        else if (tab == TabGlazing)
            fill(lists.Glazing);
        else
            fill(lists.Materials);
    });
    return lists;
}

} // namespace

bool ReadListInto(TEditorStore& store, int tab, const QString& path, QStringList& messages,
                  TRangeRule rule) {
    const int limit = TabCapacity(tab);
    switch (tab) {
    case TabProfiles:
        return Commit(path, ReadProfilesListFile(path, limit, {}, rule), store.Profiles, messages);
    case TabGlazing:
        return Commit(path, ReadGlazingListFile(path, limit, {}, rule), store.Glazing, messages);
    case TabFloorCovers:
        return Commit(path, ReadFloorCoverListFile(path, limit, {}, rule), store.FloorCovers,
                      messages);
    case TabAbsorption:
        return Commit(path, ReadAbsorptionListFile(path, limit, {}, rule), store.Absorption,
                      messages);
    default:
        return Commit(path, ReadMaterialsListFile(path, limit, {}, rule), store.Materials,
                      messages);
    }
}

bool ReadCoresInto(TEditorStore& store, const QString& path, QStringList& messages) {
    // Cores have no tab of their own, so their limit comes from the list kind and not from
    // TabCapacity.
    return Commit(path, ReadCoresListFile(path, ListReadLimit(ListKind::Cores)), store.Cores,
                  messages);
}

QString TabRootName(int tab) {
    return QString::fromLatin1(ListRootName(TabKind(tab)));
}

QString FileRootName(const QString& path, QString& error) {
    // Read as far as the root's start tag, with the list reader's own bounds.
    try {
        return QString::fromStdString(TListFileStream(path).RootName());
    } catch (const XmlError& e) {
        // The parser's text does not have to name the file, so the path is put before it. A
        // non-empty error is what callers test for.
        error = QDir::toNativeSeparators(path) + ": " + QString::fromStdString(e.what());
        return {};
    }
}

int TabOfRootName(const QString& root) {
    for (int tab = 0; tab < kEditorTabCount; ++tab)
        if (root == TabRootName(tab)) return tab;
    return -1;
}

QString WriteList(const TEditorStore& store, int tab, const QString& path) {
    const TListSaveResult r = WriteListFile(ToLists(store, tab), TabKind(tab), path);
    return r.Saved ? QString() : r.Message;
}

QString WriteExport(const TEditorStore& store, int tab, int index, const QString& path) {
    const TListSaveResult r = WriteExportFile(ToLists(store, tab), TabKind(tab), index, path);
    return r.Saved ? QString() : r.Message;
}

int TImportRead::Count() const {
    return std::visit([](const auto& v) { return static_cast<int>(v.size()); }, Entries);
}

bool TImportRead::Custom(int i) const {
    return std::visit([i](const auto& v) { return v[static_cast<std::size_t>(i)].Custom; },
                      Entries);
}

TImportRead ReadImportFile(const QString& path, int limit) {
    TImportRead out;
    QString error;
    const QString root = FileRootName(path, error);
    if (!error.isEmpty()) {
        out.Message = error;
        return out;
    }
    const int tab = TabOfRootName(root);
    if (tab < 0) {
        out.Message =
            QCoreApplication::translate("TMaterialsEditor", "Not a valid Sorvo list file");
        return out;
    }
    // Generic because each reader returns its own entry type. Tab is set last, so after a failed
    // read it is still -1 and Message holds the reader's messages.
    auto take = [&](auto&& read) {
        if (!read.Ok) {
            out.Message = read.Messages.join('\n');
            return;
        }
        // Materials and glazing entries land in the same alternative of the variant, so Tab, and
        // not the variant's index, says which kind was read.
        out.Entries = std::move(read.Entries);
        out.Tab = tab;
    };
    switch (tab) {
    case TabProfiles:
        take(ReadProfilesListFile(path, limit));
        break;
    case TabGlazing:
        take(ReadGlazingListFile(path, limit));
        break;
    case TabFloorCovers:
        take(ReadFloorCoverListFile(path, limit));
        break;
    case TabAbsorption:
        take(ReadAbsorptionListFile(path, limit));
        break;
    default:
        take(ReadMaterialsListFile(path, limit));
        break;
    }
    return out;
}

} // namespace sorvo

namespace sorvo {

// The values fill TTabFiles by position: user, library, factory, then the two backups. All five
// are strings, so a swapped pair would compile and send a list to the wrong file.
TTabFiles TabFiles(const TFileLocations& f, int tab) {
    switch (tab) {
    case TabProfiles:
        return {f.UserProfileFile, f.LibraryProfileFile, f.FactoryProfileFile,
                f.BackUpUserProfileFile, f.BackUpLibraryProfileFile};
    case TabGlazing:
        return {f.UserGlazingFile, f.LibraryGlazingFile, f.FactoryGlazingFile,
                f.BackUpUserGlazingFile, f.BackUpLibraryGlazingFile};
    case TabFloorCovers:
        return {f.UserFlooringFile, f.LibraryFlooringFile, f.FactoryFlooringFile,
                f.BackUpUserFlooringFile, f.BackUpLibraryFlooringFile};
    case TabAbsorption:
        return {f.UserAbsorptionFile, f.LibraryAbsorptionFile, f.FactoryAbsorptionFile,
                f.BackUpUserAbsorptionFile, f.BackUpLibraryAbsorptionFile};
    default:
        return {f.UserMaterialsFile, f.LibraryMaterialsFile, f.FactoryMaterialsFile,
                f.BackUpUserMaterialsFile, f.BackUpLibraryMaterialsFile};
    }
}

} // namespace sorvo
