// The materials editor's list-file sequences: reading every list at the showing (a list
// holding values outside their ranges opened for repair, a file that cannot be read left as
// it is), what the files held since, writing the changed lists at OK and Save, and the
// backups, restores, import and export. It reads the editor's state and never changes it:
// what a restore or an import reads comes back for the editor to apply as one undo step.
// Questions and messages go through the prompter, the main window through the host.
#pragma once

#include "editorfiles.h"
#include "editorhost.h"
#include "editorprompter.h"
#include "editorstate.h"

#include <QString>
#include <QStringList>
#include <array>
#include <optional>
#include <type_traits>

namespace sorvo {

// The template entry of a tab's kind: what a list without a file holds, and what an empty
// grid shows.
template <class Entry> const Entry& TemplateOf(int tab) {
    const TTemplateEntries& t = DefaultEntries();
    if constexpr (std::is_same_v<Entry, TProfileEntry>)
        return t.ProfileTemplate;
    else if constexpr (std::is_same_v<Entry, TFloorCoverEntry>)
        return t.FloorCoverTemplate;
    else if constexpr (std::is_same_v<Entry, TAbsorptionEntry>)
        return t.AbsorptionTemplate;
    else
        return tab == TabGlazing ? t.GlazingTemplate : t.MaterialTemplate;
}

// A list holding the tab's template alone (a user list's marked as a user entry).
void PutTemplate(TEditorStore& store, int tab, bool user);

// The words of a tab's kind in messages ("Materials", "Profile", ...).
QString EditorKindText(const TUiTexts& texts, int tab);

// How many entries one import takes at most.
inline constexpr int kImportLimit = 15;

struct TEditorOkResult {
    bool Closes = false;       // false: the editor stays open (a write failed)
    bool ListsWritten = false; // the main window has reloaded and reset
};

class TEditorListFiles {
public:
    TEditorListFiles(TEditorHost& host, TEditorPrompter& prompter);

    // Reads every list from its file into `state` (a missing file gives the kind's template
    // alone) and the factory cores, and keeps what the files hold. A list whose entries hold
    // values outside their ranges is read for repair; a file that cannot be read at all
    // keeps the list `state` held and is written later only when the user agrees to replace
    // it. Returns what went wrong, for one warning.
    QStringList Load(TMaterialsEditorState& state);
    // A list differs from what its file held at the showing or the last write.
    bool Changed(const TMaterialsEditorState& state) const;

    // OK: writes the lists that changed, when confirmed (Yes is the default answer), and makes
    // the main window reload its library, refill its pickers and reset its construction. A
    // changed list holding an entry with a value outside its range is not written: the
    // message lists them and the editor stays open.
    TEditorOkResult Ok(const TMaterialsEditorState& state);
    // Save: writes the lists that changed, when confirmed (Yes by default; refused as OK
    // refuses); the main window reloads and refills.
    void Save(const TMaterialsEditorState& state);

    // Writes the list the tab shows to a backup file the user chooses.
    void Backup(const TMaterialsEditorState& state, int tab);
    // A list read from a file, with what the reading reported (a warning).
    struct TListRead {
        TEditorStore Store;
        QStringList Messages;
    };
    // The store the tab shows with the tab's list replaced by a backup file the user chooses
    // and confirms; none when cancelled, declined or unreadable (reported).
    std::optional<TListRead> ReadBackup(const TMaterialsEditorState& state, int tab);
    // The factory lists with the tab's list replaced by its factory reference copy, when
    // confirmed; none when declined or not read (reported).
    std::optional<TListRead> ReadFactoryCopy(const TMaterialsEditorState& state, int tab);
    // Every factory list from its reference copy, when confirmed: the lists when at least one
    // was read, and the messages to show (the copies missing, what the reading reported).
    struct TFactoryRestore {
        std::optional<TEditorStore> Store;
        QStringList Messages;
    };
    TFactoryRestore ReadAllFactoryCopies(const TMaterialsEditorState& state);
    // The file to import, asked in the user lists' folder; empty when cancelled.
    QString AskImportFile();
    // The entries of a file to import, with the program's selected regions added to theirs,
    // when they fit their lists and the user confirms; none otherwise (reported).
    std::optional<TImportRead> ReadImport(const TMaterialsEditorState& state, const QString& path);
    // Writes entry `entry` of the list the tab shows to a file the user chooses.
    void Export(const TMaterialsEditorState& state, int tab, int entry);

private:
    struct TWriteOutcome {
        bool Declined = false;
        QStringList Written;
        QString Error;
    };

    TWriteOutcome WriteChangedLists(const TMaterialsEditorState& state, bool confirmUnread);
    void ReportWriteFailure(const TWriteOutcome& w);
    void LoadStore(TEditorStore& store, bool user, const std::array<QString, 5>& paths,
                   bool folderExists, QStringList& messages, double firstProgress);
    QString BackupProposal(const TMaterialsEditorState& state, int tab) const;
    // The entries of the changed lists that the readers would refuse, as a message; empty
    // when there are none.
    QString RefusedEntriesText(const TMaterialsEditorState& state) const;
    QString KindText(int tab) const { return EditorKindText(host_.Texts(), tab); }

    TEditorHost& host_;
    TEditorPrompter& prompter_;
    // The lists as their files hold them.
    TEditorStore savedUser_;
    TEditorStore savedFactory_;
    // Lists whose file could not be read at the showing: [user, factory] per tab.
    std::array<std::array<bool, kEditorTabCount>, 2> unread_{};
};

} // namespace sorvo
