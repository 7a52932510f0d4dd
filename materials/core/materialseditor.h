// The materials editor without its window: the factory and user lists of the five kinds,
// which list each tab shows and which rows its grid lists, the entry operations, undo and
// redo, and the commands of the list files (OK, Cancel, Save, backups, restores, import,
// export, regions), whose reading and writing TEditorListFiles does. The window maps its
// widgets onto this class and refreshes from it after every call; questions and small
// dialogs go through the prompter, the main window is reached through the host.
#pragma once

#include "editorhost.h"
#include "editorlistfiles.h"
#include "editorprompter.h"
#include "editorstate.h"
#include "entryfields.h"
#include "undohistory.h"

#include <QString>
#include <QStringList>
#include <array>
#include <utility>
#include <vector>

namespace sorvo {

// How the protection of the shown entry shows on its tab.
struct TSecurityDisplay {
    bool Editable = false; // the fields, colour panels, texture buttons and Delete
    QString Label;         // "", "Locked ", "Sorvo protected " or "Expert Mode!"
    int Glyph = 0;         // the lock button's picture: the protection value
    bool ExpertListShown = false;
};

class TMaterialsEditor {
public:
    TMaterialsEditor(TEditorHost& host, TEditorPrompter& prompter);

    // --- Showing and closing -------------------------------------------------------------
    // Each showing reads every list from its file (a missing file gives the kind's template
    // alone) and shows the first row of every tab on the materials tab, keeping the state for
    // Cancel. A list whose entries hold values outside their ranges opens for repair: those
    // entries are read as the file holds them, reported and marked (RowProblem). A file that
    // cannot be read at all is reported, keeps the list held before (the template at first)
    // and stays as it is unless the user agrees to replace it when writing. Undo and redo
    // start empty.
    void Show();
    using TOkResult = TEditorOkResult;
    // Writes the lists that changed, when confirmed (Yes is the default answer), and makes the
    // main window reload its library, refill its pickers and reset its construction. A
    // changed list holding an entry with a value outside its range is not written: the
    // message lists them and the editor stays open.
    TOkResult Ok();
    // Drops every change since the showing.
    void Cancel();
    // Writes the lists that changed, when confirmed (Yes by default; refused as OK refuses);
    // the main window reloads and refills.
    void Save();
    // A list differs from what its file held at the showing or the last write.
    bool ListsChanged() const;

    // --- What the window shows -----------------------------------------------------------
    const TMaterialsEditorState& State() const { return state_; }
    const TEditorView& View() const { return view_; }
    const TUndoHistory& History() const { return history_; }
    // The entry indices the tab's grid lists, and the index of the entry of its current row
    // (-1 when it lists none).
    const std::vector<int>& Rows(int tab) const { return rows_[tab]; }
    int CurrentEntry(int tab) const;
    // The name a grid row shows (the template's when the tab lists nothing).
    QString RowName(int tab, int row) const;
    // What keeps a row's entry from being written (a value outside its range, as the list
    // readers refuse it: "SideA/Density: 1E30 kg/m³ is outside ..."); empty for a sound entry.
    // An entry read so from a damaged list is shown for repair and marked by it.
    QString RowProblem(int tab, int row) const;
    // The entry of the tab's current row, or its template when the tab lists nothing.
    const TMaterialEntry& Material(int tab) const; // materials and glazing tabs
    const TProfileEntry& Profile() const;
    const TFloorCoverEntry& FloorCover() const;
    const TAbsorptionEntry& Absorber() const;
    TSecurityDisplay Security(int tab) const;
    bool CanMoveUp(int tab) const;
    bool CanMoveDown(int tab) const;
    // The profiles the materials tab's profile picker offers.
    const std::vector<TProfileEntry>& ProfilePicker() const { return profilePicker_; }
    const TCowList<TMaterialEntry>& Cores() const { return state_.FactoryLists.Cores; }
    TFieldFormat Format() const;
    const TUiTexts& Texts() const { return host_.Texts(); }
    const TEditorSettings Settings() const { return host_.Settings(); }
    // The colour and texture a panel shows.
    std::pair<TColour, int> PanelPaint(TColourPanel panel) const;
    TColour PanelColour(TColourPanel panel) const { return PanelPaint(panel).first; }
    int PanelTexture(TColourPanel panel) const { return PanelPaint(panel).second; }
    // The words of a tab's kind in messages ("Materials", "Profile", ...).
    QString KindText(int tab) const;

    // --- Moving around (no undo step) ---------------------------------------------------
    void ChangeTab(int tab);
    void SwitchList(int tab, int source);
    void SelectRow(int tab, int row);
    void SetMaterialsPage(int page) { view_.MaterialsPage = page; }
    void SetFloorCoverPage(int page) { view_.FloorCoverPage = page; }
    void ToggleRegionList(int tab);
    void ToggleAdvanced(int tab);
    void ToggleColourNumbers();

    // --- Edits of the current entry (one undo step each, none when nothing changes) ----
    // A typed field: false when the text was refused (a message says why; nothing stored).
    bool EditField(int tab, TEntryField field, const QString& text);
    bool EditColourNumber(TColourPanel panel, const QString& text);
    // The kind list: the material kind (0..5) on the materials tab, the item (0 isotropic,
    // 1 laminate) on the glazing tab.
    void ChooseKind(int tab, int item);
    // A core of the factory cores list: its name and core values.
    void ChooseCore(int tab, int coreIndex);
    // A profile of the profile picker: the material becomes profiled like it.
    void ChooseProfile(int pickerIndex);
    // The shape of the current profile (Isotropic for flat, Corrugated, Trapezoidal).
    void ChooseProfileShape(MatType shape);
    void PickColour(TColourPanel panel);
    void PickTexture(TColourPanel panel);
    // The regions of the current factory entry (a user list's entry has none to edit).
    void EditEntryRegions(int tab);
    // Expert mode: the protection of the current entry.
    void SetSecurity(int tab, int value);
    // The gain table: one band's text as typed (row 0 is 50 Hz); a text that is empty, a
    // lone minus sign or no number stores nothing. Typing in one row is one undo step; a
    // new row, or the row after Enter, starts another.
    void EditGainBand(int row, const QString& text);
    void GainEnter() { gainEnterPressed_ = true; }
    // The text left in a gain cell when its editing ends: stored as typing does, or, when it
    // is no number or lies outside the range of a covering's improvement, reported (the band
    // keeps its value). Typing stores only values within the range.
    void CommitGainBand(int row, const QString& text);
    // Pastes text into the gain table from `row` on, one undo step; a piece that is no
    // number gives 0. A value outside the range of a covering's improvement refuses the whole
    // paste with a message naming the band, the value and the range; nothing is stored.
    void PasteGain(int row, const QString& text);

    // --- Entry commands ----------------------------------------------------------------
    void Insert();
    void Delete();
    // True when a copy was made (the window then gives the name field the focus).
    bool Duplicate(int tab);
    void MoveUp(int tab);
    void MoveDown(int tab);
    void ToggleLock(int tab);
    void CopySide(int tab, bool toSideB);
    void Undo();
    void Redo();

    // --- List files ----------------------------------------------------------------------
    void Backup();
    void RestoreFromBackup();
    void RestoreFactory(int tab);
    void RestoreAll();
    void Import();
    void ImportXMLList(const QString& path);
    void Export();
    void Regions();

private:
    void Push();
    void Rebuild();
    void ClampRows();
    bool HasEntry(int tab) const { return CurrentEntry(tab) >= 0; }
    // Applies `change` to a copy of the current entry of `tab`; when the copy differs, takes
    // an undo step and stores it. False when nothing changed.
    template <class F> bool ChangeCurrent(int tab, F&& change);
    // The message refusing `value` for gain row `row`.
    QString GainRefusal(int row, double value) const;

    TEditorHost& host_;
    TEditorPrompter& prompter_;
    TEditorListFiles files_;
    TMaterialsEditorState state_;
    TEditorView view_;
    TUndoHistory history_;
    std::array<std::vector<int>, kEditorTabCount> rows_;
    std::vector<TProfileEntry> profilePicker_;
    // The state at the showing (Cancel).
    TMaterialsEditorState shown_;
    // The grouping of gain-table edits into undo steps.
    int lastGainRow_ = -1;
    bool gainEnterPressed_ = false;
    bool gainStepBreak_ = false;
};

} // namespace sorvo
