/*
 * Carries the materials editor's lists from their files into its state and back, and runs the
 * dialogs for backup, restore, import and export. Load fills both stores and keeps a copy of each
 * as last read or written; later calls compare against these copies to find the lists that
 * changed. Ok and Save share one path: check the ranges, ask the user, write the changed lists,
 * then let the host read its library again. The backup, restore and import methods take the state
 * as const and hand back what they read, so the caller applies it. Load must run before the
 * comparisons mean anything.
 */
#include "editorlistfiles.h"
#include "uitexts_materials.h"
#include "uitexts_shared.h"

#include "checkmessages.h"
#include "listfiles.h"
#include "numtext.h"
#include "project.h"
#include "ranges.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <variant>
#include <vector>

namespace sorvo {

namespace {

QString Num(long long n) {
    return QString::fromStdString(FormatInt(n));
}

QString ListFileFilter() {
    return QCoreApplication::translate("TMaterialsEditor", "XML data (*.xml)");
}

QString Native(const QString& path) {
    return QDir::toNativeSeparators(path);
}

// mkpath creates the missing parent folders too, and succeeds when the folder already exists.
bool MakeFolderOf(const QString& path) {
    return QDir().mkpath(QFileInfo(path).absolutePath());
}

// A backup or export named as the user's work is refused: the save dialog asks nothing
// before it replaces a file.
QString ListNameRefusal(const QString& path) {
    if (!IsProjectOrCalculationName(path)) return {};
    return QCoreApplication::translate("TMaterialsEditor",
                                       "The list was not written: %1 is a Sorvo project or "
                                       "calculation, which a list never replaces. Give the list a "
                                       "name ending in .xml.")
        .arg(Native(path));
}

} // namespace

// Replaces the whole list with a single template entry, so a tab without a file still has an entry
// to show. In a user store the entry is marked Custom, the flag by which imports tell user entries
// from factory ones.
void PutTemplate(TEditorStore& store, int tab, bool user) {
    WithList(store, tab, [&](auto& list) {
        using Entry = std::decay_t<decltype(list.At(0))>;
        Entry e = TemplateOf<Entry>(tab);
        if (user) e.Custom = true;
        list = TCowList<Entry>(std::vector<Entry>{e});
    });
}

// The captions come from two text tables, Shared and Materials. A tab without a case of its own
// gets the materials caption.
QString EditorKindText(const TUiTexts& t, int tab) {
    switch (tab) {
    case TabProfiles:
        return t.Shared->TxtProfile;
    case TabGlazing:
        return t.Materials->TxtGlazingPageCaption;
    case TabFloorCovers:
        return t.Shared->TxtFloorCover;
    case TabAbsorption:
        return t.Materials->TxtPorousMaterialPageCaption;
    default:
        return t.Shared->TxtMaterials;
    }
}

TEditorListFiles::TEditorListFiles(TEditorHost& host, TEditorPrompter& prompter)
    : host_(host), prompter_(prompter) {}

// --- Showing and closing ----------------------------------------------------------------

void TEditorListFiles::LoadStore(TEditorStore& store, bool user,
                                 const std::array<QString, 5>& paths, bool folderExists,
                                 QStringList& messages, double firstProgress) {
    // Fills one list per tab, and a problem with one file does not stop the others. In unread_ the
    // first index is 0 for the user lists and 1 for the factory lists; the flag is cleared first
    // so that one from an earlier load cannot linger.
    for (int tab = 0; tab < kEditorTabCount; ++tab) {
        const QString& path = paths[static_cast<std::size_t>(tab)];
        unread_[user ? 0 : 1][tab] = false;
        if (!folderExists || !QFileInfo::exists(path)) {
            PutTemplate(store, tab, user);
        } else if (!ReadListInto(store, tab, path, messages, TRangeRule::KeepEntry)) {
            // The list cannot be opened for repair: its file stays as it is unless the user
            // replaces it knowingly (WriteChangedLists asks).
            unread_[user ? 0 : 1][tab] = true;
            messages << QCoreApplication::translate(
                            "TMaterialsEditor",
                            "%1 cannot be opened for repair. The file is left as it is; the "
                            "list shown is written to it only if you agree to replace it.")
                            .arg(Native(path));
        }
        // Each tab moves the bar by 0.1. Load starts the factory lists at 0.1 and the user lists
        // at 0.6, so tab index 4 ends them at 0.5 and 1.0.
        host_.Progress(firstProgress + 0.1 * tab);
    }
}

QStringList TEditorListFiles::Load(TMaterialsEditorState& state) {
    const TFileLocations& files = host_.Files();
    std::array<QString, 5> factory, user;
    for (int tab = 0; tab < kEditorTabCount; ++tab) {
        const TTabFiles f = TabFiles(files, tab);
        // The editor's factory lists are edited in the Library file. The Factory file is the
        // reference copy, which just the restores read.
        factory[static_cast<std::size_t>(tab)] = f.Library;
        user[static_cast<std::size_t>(tab)] = f.User;
    }
    QStringList messages;
    host_.Progress(0.05);
    // Without the common folder every factory list starts from its template. The user lists pass
    // true, so for them the check of each file decides alone.
    LoadStore(state.FactoryLists, false, factory, QDir(files.CommonMaterialsFolder).exists(),
              messages, 0.1);
    LoadStore(state.UserLists, true, user, true, messages, 0.6);
    if (QFileInfo::exists(files.LibraryCoresFile)) {
        ReadCoresInto(state.FactoryLists, files.LibraryCoresFile, messages);
    } else {
        state.FactoryLists.Cores = TCowList<TMaterialEntry>({DefaultEntries().MaterialTemplate});
    }
    // Taken after the templates were put in, so a template standing in for an absent file does not
    // count as a change and is not written until the user edits it. The copies share their lists
    // with the state until one of them changes, which keeps them cheap.
    savedUser_ = state.UserLists;
    savedFactory_ = state.FactoryLists;
    return messages;
}

// Compares contents against the last read or written lists, tab by tab. The cores are not looked
// at, as they belong to no tab.
bool TEditorListFiles::Changed(const TMaterialsEditorState& state) const {
    for (int tab = 0; tab < kEditorTabCount; ++tab) {
        if (!SameList(state.UserLists, savedUser_, tab)) return true;
        if (!SameList(state.FactoryLists, savedFactory_, tab)) return true;
    }
    return false;
}

// Works in three passes: collect the changed lists, ask about those whose files could not be read,
// then write. With all questions asked before the first write, a No leaves every file as it was.
// User lists are written before factory lists, and the first failure ends the run.
TEditorListFiles::TWriteOutcome
TEditorListFiles::WriteChangedLists(const TMaterialsEditorState& state, bool confirmUnread) {
    struct TJob {
        int Source;
        int Tab;
        QString Path;
    };
    std::vector<TJob> jobs;
    const TFileLocations& files = host_.Files();
    for (int source : {kUserList, kFactoryList}) {
        const TEditorStore& saved = source == kUserList ? savedUser_ : savedFactory_;
        for (int tab = 0; tab < kEditorTabCount; ++tab) {
            if (SameList(state.Store(source), saved, tab)) continue;
            const TTabFiles f = TabFiles(files, tab);
            jobs.push_back({source, tab, source == kUserList ? f.User : f.Library});
        }
    }
    TWriteOutcome out;
    if (confirmUnread) {
        for (const TJob& job : jobs) {
            if (!unread_[job.Source == kUserList ? 0 : 1][job.Tab]) continue;
            if (!prompter_.Confirm(
                    QCoreApplication::translate(
                        "TMaterialsEditor",
                        "%1 could not be read when the editor was opened. Replace it with the "
                        "list as edited?")
                        .arg(Native(job.Path)),
                    TAnswer::No)) {
                out.Declined = true;
                return out;
            }
        }
    }
    for (std::size_t k = 0; k < jobs.size(); ++k) {
        const TJob& job = jobs[k];
        // The writes take the span from 0.1 to 0.9: four jobs report 0.1, 0.3, 0.5 and 0.7. With
        // no jobs the loop does not run, so there is no division by zero.
        host_.Progress(0.1 + 0.8 * static_cast<double>(k) / static_cast<double>(jobs.size()));
        QString error;
        if (!MakeFolderOf(job.Path))
            error =
                QCoreApplication::translate("TMaterialsEditor", "%1: the folder cannot be created")
                    .arg(Native(job.Path));
        else
            error = WriteList(state.Store(job.Source), job.Tab, job.Path);
        if (!error.isEmpty()) {
            out.Error = error;
            // Starts at k, so the list that failed is named as not written along with those after
            // it. With four jobs and a failure at k = 1, one is in Written and three are named
            // here.
            for (std::size_t rest = k; rest < jobs.size(); ++rest)
                out.Error +=
                    "\n" + QCoreApplication::translate("TMaterialsEditor", "Not written: %1")
                               .arg(Native(jobs[rest].Path));
            return out;
        }
        // The saved copy follows each list as soon as it is on disk. After a later failure the
        // next attempt then finds just the remaining lists changed, and does not ask again about a
        // file it has already replaced.
        CopyList(job.Source == kUserList ? savedUser_ : savedFactory_, state.Store(job.Source),
                 job.Tab);
        unread_[job.Source == kUserList ? 0 : 1][job.Tab] = false;
        out.Written << Native(job.Path);
    }
    return out;
}

// Adds the files that did get written, since a run that stops midway leaves new and old lists side
// by side on disk.
void TEditorListFiles::ReportWriteFailure(const TWriteOutcome& w) {
    QString text = w.Error;
    if (!w.Written.isEmpty())
        text += "\n" + QCoreApplication::translate("TMaterialsEditor", "Written: %1")
                           .arg(w.Written.join(", "));
    prompter_.Message(text);
}

QString TEditorListFiles::RefusedEntriesText(const TMaterialsEditorState& state) const {
    QStringList lines;
    for (int source : {kUserList, kFactoryList}) {
        const TEditorStore& saved = source == kUserList ? savedUser_ : savedFactory_;
        for (int tab = 0; tab < kEditorTabCount; ++tab) {
            // An unchanged list is not going to be written, so bad values in it do not hold up the
            // others. This lets the user repair one list while another still has marked entries.
            if (SameList(state.Store(source), saved, tab)) continue;
            const QString path = Native(source == kUserList ? TabFiles(host_.Files(), tab).User
                                                            : TabFiles(host_.Files(), tab).Library);
            WithList(state.Store(source), tab, [&](const auto& list) {
                for (int i = 0; i < list.Count(); ++i) {
                    const std::string problem = EntryRangeProblem(list.At(i));
                    if (problem.empty()) continue;
                    // Floor covers and absorption entries are named by their Description, the
                    // others by their Name. The choice is made at compile time, so each entry type
                    // is compiled with just the member used for it.
                    const QString name = QString::fromStdString([&] {
                        if constexpr (std::is_same_v<std::decay_t<decltype(list.At(i))>,
                                                     TFloorCoverEntry> ||
                                      std::is_same_v<std::decay_t<decltype(list.At(i))>,
                                                     TAbsorptionEntry>)
                            return list.At(i).Description.str();
                        else
                            return list.At(i).Name.str();
                    }());
                    // Entries are counted from 1 for the reader, so index 4 is shown as 5.
                    lines << QStringLiteral("%1: %2 \"%3\": %4")
                                 .arg(path, Num(i + 1), name, QString::fromStdString(problem));
                }
            });
        }
    }
    if (lines.isEmpty()) return {};
    return QCoreApplication::translate(
               "TMaterialsEditor",
               "Nothing was written: these entries hold values outside their ranges and would make "
               "their lists unreadable. Correct or delete the entries marked in the lists.\n%1")
        .arg(lines.join('\n'));
}

// Closes is set in three cases: nothing changed, the user declined the update (the edits are then
// not written), or everything was written. Refused entries, a cancelled project save, a declined
// replacement and a failed write all leave the editor open. ListsWritten is set just on full
// success.
TEditorOkResult TEditorListFiles::Ok(const TMaterialsEditorState& state) {
    TEditorOkResult result;
    if (!Changed(state)) {
        result.Closes = true;
        return result;
    }
    if (const QString refused = RefusedEntriesText(state); !refused.isEmpty()) {
        prompter_.Message(refused);
        return result;
    }
    if (!prompter_.Confirm(host_.Texts().Materials->TxtUpdateMaterialsFilesQuestion,
                           TAnswer::Yes)) {
        result.Closes = true;
        return result;
    }
    // The new lists replace the construction: the project's unsaved changes are asked about
    // first, and Cancel leaves the editor open with nothing written.
    if (!host_.MaySaveChanges()) return result;
    const TWriteOutcome w = WriteChangedLists(state, true);
    // No progress has been reported yet when the user declines, so there is no progress window to
    // close here.
    if (w.Declined) return result;
    if (!w.Error.isEmpty()) {
        // Some files are already new, so the program's library is brought in line with them. The
        // construction is not reset, because the editor stays open and the update is not complete.
        if (!w.Written.isEmpty()) {
            host_.ReloadLibrary();
            host_.RefillPickers();
        }
        host_.EndProgress();
        ReportWriteFailure(w);
        return result;
    }
    host_.Progress(0.9);
    // The order matters: the pickers are filled from the reloaded library, and the construction is
    // reset once both hold the new lists.
    host_.ReloadLibrary();
    host_.Progress(0.92);
    host_.RefillPickers();
    host_.ResetConstruction();
    host_.Progress(0.95);
    host_.EndProgress();
    result.Closes = true;
    result.ListsWritten = true;
    return result;
}

// Like Ok, but without closing: it neither asks about the project's unsaved changes nor resets the
// construction. The library is reloaded as soon as one list was written, even if a later one
// failed.
void TEditorListFiles::Save(const TMaterialsEditorState& state) {
    if (!Changed(state)) return;
    if (const QString refused = RefusedEntriesText(state); !refused.isEmpty()) {
        prompter_.Message(refused);
        return;
    }
    if (!prompter_.Confirm(QCoreApplication::translate("TMaterialsEditor",
                                                       "You have chosen to update the Materials "
                                                       "files, do you wish to proceed?"),
                           TAnswer::Yes))
        return;
    const TWriteOutcome w = WriteChangedLists(state, true);
    if (w.Declined) return;
    if (!w.Written.isEmpty()) {
        host_.ReloadLibrary();
        host_.RefillPickers();
    }
    // The progress window is closed before a failure is reported, so it is gone when the message
    // appears.
    host_.EndProgress();
    if (!w.Error.isEmpty()) ReportWriteFailure(w);
}

// --- Backups, restores, import and export -----------------------------------------------

QString TEditorListFiles::BackupProposal(const TMaterialsEditorState& state, int tab) const {
    const TTabFiles f = TabFiles(host_.Files(), tab);
    return state.ListChoice[tab] == kUserList ? f.BackUpUser : f.BackUpLibrary;
}

void TEditorListFiles::Backup(const TMaterialsEditorState& state, int tab) {
    // The folder is made before the dialog opens, as on a first backup it may not exist yet.
    QDir().mkpath(host_.Files().BackUpFolder);
    const QString path = prompter_.SaveFileName(BackupProposal(state, tab), ListFileFilter());
    if (path.isEmpty()) return;
    // Checked on the name the user chose, since the dialog lets them move away from the proposal.
    if (const QString refusal = ListNameRefusal(path); !refusal.isEmpty()) {
        prompter_.Message(refusal);
        return;
    }
    // Writes the list as it now stands in the editor, with edits that have not been saved to the
    // list's own file.
    const QString error = WriteList(state.Shown(tab), tab, path);
    if (!error.isEmpty()) prompter_.Message(error);
}

// Gives back a copy of the chosen store with this tab's list replaced, or nothing when the user
// cancels or the file is refused. The state itself is not touched.
std::optional<TEditorListFiles::TListRead>
TEditorListFiles::ReadBackup(const TMaterialsEditorState& state, int tab) {
    const int source = state.ListChoice[tab];
    const QString path = prompter_.OpenFileName(BackupProposal(state, tab), ListFileFilter());
    if (path.isEmpty()) return std::nullopt;
    const TUiTexts& t = host_.Texts();
    const QString listName =
        source == kUserList ? t.Materials->TxtUser + " " + KindText(tab) : "SORVO " + KindText(tab);
    if (!prompter_.Confirm(t.Materials->TxtDoYouWantToReplace + listName + t.Materials->TxtList +
                               "\r\n" + t.Materials->TxtWithTheContentsFrom + "\r\n" + Native(path),
                           TAnswer::No))
        return std::nullopt;
    QString error;
    const QString root = FileRootName(path, error);
    if (!error.isEmpty()) {
        prompter_.Message(error);
        return std::nullopt;
    }
    // The root must be the one for this very tab: a valid profiles list chosen on the glazing tab
    // is turned away before its entries are read.
    if (root != TabRootName(tab)) {
        prompter_.Message(
            QCoreApplication::translate("TMaterialsEditor", "Not a valid Sorvo list file"));
        return std::nullopt;
    }
    TEditorStore store = state.Store(source);
    QStringList messages;
    // Reads with the default rule, RefuseFile, where Load uses KeepEntry: a backup with values
    // outside their ranges does not replace the list.
    if (!ReadListInto(store, tab, path, messages)) {
        prompter_.Message(messages.join('\n'));
        return std::nullopt;
    }
    // A successful read can still have messages, such as entries left out beyond the capacity, so
    // they travel with the store.
    return TListRead{std::move(store), messages};
}

std::optional<TEditorListFiles::TListRead>
TEditorListFiles::ReadFactoryCopy(const TMaterialsEditorState& state, int tab) {
    const TUiTexts& t = host_.Texts();
    if (!prompter_.ConfirmWarning(t.Materials->TxtWarning,
                                  t.Materials->TxtRestoreFactoryListQuestion + " SORVO " +
                                      KindText(tab) + "?"))
        return std::nullopt;
    const QString path = TabFiles(host_.Files(), tab).Factory;
    if (!QFileInfo::exists(path)) {
        prompter_.Message(
            QCoreApplication::translate("TMaterialsEditor",
                                        "The factory copy %1 was not found; the list is unchanged.")
                .arg(Native(path)));
        return std::nullopt;
    }
    // Works on the factory store whichever list the tab shows, because the reference copies exist
    // for the factory lists alone.
    TEditorStore store = state.FactoryLists;
    QStringList messages;
    if (!ReadListInto(store, tab, path, messages)) {
        prompter_.Message(messages.join('\n'));
        return std::nullopt;
    }
    return TListRead{std::move(store), messages};
}

// Restores what it can: a missing or unreadable copy leaves its own list unchanged and the rest go
// on. Store is set when at least one list was read, so the result may carry messages and no store.
TEditorListFiles::TFactoryRestore
TEditorListFiles::ReadAllFactoryCopies(const TMaterialsEditorState& state) {
    const TUiTexts& t = host_.Texts();
    TFactoryRestore out;
    if (!prompter_.ConfirmWarning(t.Materials->TxtWarning,
                                  t.Materials->TxtRestoreAllFactoryFilesQuestion))
        return out;
    TEditorStore store = state.FactoryLists;
    QStringList missing;
    QStringList& messages = out.Messages;
    bool restored = false;
    for (int tab = 0; tab < kEditorTabCount; ++tab) {
        const QString path = TabFiles(host_.Files(), tab).Factory;
        if (!QFileInfo::exists(path))
            missing << Native(path);
        else
            restored |= ReadListInto(store, tab, path, messages);
    }
    if (restored) out.Store = std::move(store);
    if (!missing.isEmpty())
        messages.prepend(QCoreApplication::translate(
                             "TMaterialsEditor",
                             "These factory copies were not found; their lists are unchanged:\n%1")
                             .arg(missing.join('\n')));
    return out;
}

QString TEditorListFiles::AskImportFile() {
    return prompter_.OpenFileName(host_.Files().UserMaterialsFolder + "/", ListFileFilter());
}

// Reads and checks a file, and returns its entries after the user agrees; adding them to the lists
// is left to the caller. One file may hold both user and factory entries, which are counted and
// checked against their own lists.
std::optional<TImportRead> TEditorListFiles::ReadImport(const TMaterialsEditorState& state,
                                                        const QString& path) {
    TImportRead read = ReadImportFile(path, kImportLimit);
    if (read.Tab < 0) {
        prompter_.Message(read.Message);
        return std::nullopt;
    }
    const int tab = read.Tab;
    const int n = read.Count();
    if (n == 0) {
        prompter_.Message(
            QCoreApplication::translate("TMaterialsEditor", "%1 holds no entries to import.")
                .arg(Native(path)));
        return std::nullopt;
    }
    const RegionFlags selected = host_.Regions().RegionFlags;
    int users = 0;
    std::visit(
        [&](auto& entries) {
            for (auto& e : entries) {
                // Adds the session's selected regions to the entry's own and removes none: an
                // entry with flags 1,0,0 and a selection of 0,1,0 becomes 1,1,0.
                for (int r = 0; r < kRegionCount; ++r)
                    e.Region[static_cast<std::size_t>(r)] = e.Region[static_cast<std::size_t>(r)] ||
                                                            selected[static_cast<std::size_t>(r)];
                users += e.Custom ? 1 : 0;
            }
        },
        read.Entries);
    const int factories = n - users;
    const TUiTexts& t = host_.Texts();
    // The reader stops at the limit, so a count equal to it may mean that entries were left out. A
    // file with exactly that many gets the warning too.
    if (n >= kImportLimit)
        prompter_.Warn(t.Materials->TxtMaximumItemsToImport + " " + Num(kImportLimit));
    const int capacity = TabCapacity(tab);
    // A list that receives nothing is not tested. With a capacity of 100 and 98 entries present,
    // adding 2 passes and adding 3 gives 101 and is refused. Either list overflowing rejects the
    // whole import, so it is never half done.
    const auto overflows = [&](int source, int adding) {
        return adding > 0 && ListCount(state.Store(source), tab) + adding > capacity;
    };
    if (overflows(kUserList, users) || overflows(kFactoryList, factories)) {
        prompter_.Message(
            QCoreApplication::translate(
                "TMaterialsEditor", "The %1 lists take at most %2 entries: nothing was imported.")
                .arg(KindText(tab))
                .arg(Num(capacity)));
        return std::nullopt;
    }
    QString question = t.Materials->TxtAddFollowingItemsQuestion + "\n\n";
    if (factories > 0)
        question += KindText(tab) + ", " + t.Materials->TxtSorvo + " " + t.Materials->TxtList +
                    ": " + Num(factories) + " " + t.Materials->TxtItems + "\n";
    if (users > 0)
        question += KindText(tab) + ", " + t.Shared->TxtUserList + ": " + Num(users) + " " +
                    t.Materials->TxtItems;
    if (!prompter_.Confirm(question, TAnswer::No)) return std::nullopt;
    return read;
}

// Exports one entry of the list shown on the tab; entry is its index there. The proposed name is
// built from the export caption, the list's name and the kind, in the user materials folder.
void TEditorListFiles::Export(const TMaterialsEditorState& state, int tab, int entry) {
    const TUiTexts& t = host_.Texts();
    const QString list =
        state.ListChoice[tab] == kUserList ? t.Materials->TxtUser : QStringLiteral("Sorvo");
    const QString proposal = host_.Files().UserMaterialsFolder + "/" + t.Materials->TxtExport +
                             " " + list + " " + KindText(tab) + ".xml";
    const QString path = prompter_.SaveFileName(proposal, ListFileFilter());
    if (path.isEmpty()) return;
    if (const QString refusal = ListNameRefusal(path); !refusal.isEmpty()) {
        prompter_.Message(refusal);
        return;
    }
    const QString error = WriteExport(state.Shown(tab), tab, entry, path);
    if (!error.isEmpty()) prompter_.Message(error);
}

} // namespace sorvo
