// The controls of the materials editor window, collected once into typed tables: the
// controls of each tab, the fields with the entry field each shows (the line edits the field
// tables name), and the nine colour panels. The form loads and commits through these
// tables.
#pragma once

#include "editorstate.h"
#include "entryfields.h"

#include <array>
#include <vector>

class QLabel;
class QLineEdit;
class QListWidget;
class QObject;
class QPushButton;
class QTableView;
class QToolButton;

namespace sorvo {

namespace Ui {
class TMaterialsEditorForm;
}
class TEditorGridModel;
class TMaterialsEditor;
class TSwatchBox;

// A line edit of a field table's row (fieldtable.h), with the label of its unit beside it
// (named after it, "...Units") when there is one.
struct TFieldBinding {
    int Tab;
    TEntryField Field;
    QLineEdit* Edit;
    QLabel* Units;
    TUnitKind Unit;
};
struct TColourBinding {
    TColourPanel Panel;
    TSwatchBox* Box;
    QLineEdit* Number;
    QToolButton* Show;
    QPushButton* Texture;
    QLabel* Label;
};
struct TTabControls {
    QToolButton* User;
    QToolButton* Sorvo;
    QTableView* Grid;
    TEditorGridModel* Model;
    QLabel* Count;
    QToolButton* Up;
    QToolButton* Down;
    QToolButton* Duplicate;
    QToolButton* Lock;
    QLabel* Security;
    QLabel* ExpertLabel;
    QListWidget* Expert;
    QPushButton* RegionShow;
    QListWidget* Regions;
    QLineEdit* Name;
};

class TEditorBindings {
public:
    // The grid models are made here, owned by `owner`.
    TEditorBindings(Ui::TMaterialsEditorForm& ui, const TMaterialsEditor& editor, QObject* owner);

    std::array<TTabControls, kEditorTabCount> Tabs{};
    // Every line edit the field tables name, found by its object name.
    std::vector<TFieldBinding> Fields;
    std::vector<TColourBinding> Colours;

private:
    template <class Entry> void BindFields(int tab, bool glazing, QObject* form);
};

// Makes an expert check list as tall as the rows its items take at its width.
void FitExpertListHeight(QListWidget* list);

} // namespace sorvo
