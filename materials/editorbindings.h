// The controls of the materials editor window, collected once into typed tables: the
// controls of each tab, the number fields with the entry field each shows, and the nine
// colour panels. The form loads and commits through these tables, never by object names.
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

struct TFieldBinding {
    int Tab;
    TEntryField Field;
    QLineEdit* Edit;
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
    std::vector<TFieldBinding> Fields;
    std::vector<TColourBinding> Colours;
};

// Makes an expert check list as tall as the rows its items take at its width.
void FitExpertListHeight(QListWidget* list);

} // namespace sorvo
