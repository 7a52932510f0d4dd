// The materials editor window: five tabs of library lists (materials, profiles, glazing,
// floor coverings, absorbers), each a grid of names and the fields of the entry in its
// current row. A thin form over TMaterialsEditor: every user action first commits a field
// the user is still typing, then calls the editor, then the form shows the editor again.
#pragma once

#include "editorbindings.h"
#include "entryfields.h"
#include "mainhost.h"
#include "materialseditor.h"
#include "regions.h"
#include "settingsstore.h"

#include <QDialog>
#include <array>
#include <functional>
#include <memory>
#include <vector>

class QComboBox;

namespace sorvo {

namespace Ui {
class TMaterialsEditorForm;
}
class TEditorBindings;
class TFloorCoverPage;

class TMaterialsEditorForm : public QDialog {
    Q_OBJECT
public:
    // The editor of the main window: its session's lists, regions and settings.
    explicit TMaterialsEditorForm(TMainHost& main, QWidget* parent = nullptr);
    // `regions` is the program's region choice, which the Regions command edits. With no
    // `prompter`, the form asks the user through message boxes and dialogs.
    TMaterialsEditorForm(TEditorHost& host, TRegionState& regions,
                         TEditorPrompter* prompter = nullptr, QWidget* parent = nullptr);
    ~TMaterialsEditorForm() override;

    struct TResult {
        bool Accepted = false;     // closed with OK
        bool ListsWritten = false; // OK wrote list files (the main window has reset)
    };
    // Reads the lists and shows the editor modally.
    TResult Execute();
    // What showing does, without the modal loop (tests, screenshots).
    void Prepare();

    TMaterialsEditor& Editor() { return *editor_; }
    // Shows the editor's state again (every tab).
    void Refresh();

    // The materials report of the active tab, to the printer or the preview. While unset,
    // Print and Print preview are disabled.
    void SetPrintHook(std::function<void(const TMaterialsEditor&, bool preview)> hook);

protected:
    void reject() override;
    void changeEvent(QEvent* event) override;

private:
    TMaterialsEditorForm(TMainHost& main, std::unique_ptr<TEditorHost> host, QWidget* parent);
    void SetUp(TRegionState& regions, TEditorPrompter* prompter, const TSettingsStore& store);
    void Connect();
    void ConnectTab(int tab);
    void ConnectFields();
    void ConnectCommands();
    void ApplyTexts();

    // Runs a user action: commits what is being typed, acts, shows the result.
    void Act(const std::function<void()>& action);
    // Commits a field whose text the user changed and has not left yet.
    void CommitPending();
    void CommitField(const TFieldBinding& b);
    void CommitColour(const TColourBinding& c);
    void CommitCoreName(int tab, QComboBox* box);

    void RefreshTab(int tab);
    void RefreshMaterial(int tab);
    void RefreshProfile();
    void RefreshAbsorber();
    void RefreshColours();
    void RefreshRegionList(int tab);
    void RefreshCommands();
    void SetEditable(const std::vector<QWidget*>& widgets, bool enabled);

    void OkClicked();

    std::unique_ptr<Ui::TMaterialsEditorForm> ui_;
    std::unique_ptr<TEditorHost> ownHost_;
    TEditorHost& host_;
    std::unique_ptr<TEditorPrompter> ownPrompter_;
    std::unique_ptr<TMaterialsEditor> editor_;
    std::unique_ptr<TFloorCoverPage> floorCover_;
    std::unique_ptr<TEditorBindings> bind_;
    std::function<void(const TMaterialsEditor&, bool)> printHook_;
    bool filling_ = false;
    bool committing_ = false;
    // Each grid's current row and row count as last shown: a new current row is scrolled
    // into view.
    std::array<std::pair<int, int>, kEditorTabCount> shownRows_{};
};

} // namespace sorvo
