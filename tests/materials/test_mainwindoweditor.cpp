// The main window's editor commands: enabled once the program sets the opener, the editor
// opens on them, and a list written by its OK reaches the main window's pickers at once.
#include "libraryopeners.h"
#include "mainwindow.h"
#include "materialseditorform.h"
#include "settingskeys.h"
#include "tempenvironment.h"
#include "testapp.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

using namespace sorvo;
using namespace sorvo::testing;

namespace {

// Runs `step` on the modal window shown next, once it is up.
template <class W> void OnNextModal(std::function<void(W&)> step) {
    QTimer::singleShot(0, [step] {
        auto* w = qobject_cast<W*>(QApplication::activeModalWidget());
        ASSERT_NE(w, nullptr);
        step(*w);
    });
}

} // namespace

TEST(MainWindowEditor, TheEditorsListsReachThePickersWithoutARestart) {
    TestApp();
    TTempEnvironment env;
    env.Store(keys::RegionAll, true);
    {
        TForm1 window;
        window.ShowMessage = [](const TUserMessage&) {};
        auto* editorItem = window.ControlAs<QAction>("MiEditor");
        ASSERT_NE(editorItem, nullptr);
        EXPECT_FALSE(editorItem->isEnabled()); // no opener yet
        TWindowOpeners openers;
        openers.OpenMaterialsEditor = MaterialsEditorOpener(window, &window);
        window.SetOpeners(openers);
        EXPECT_TRUE(editorItem->isEnabled());
        EXPECT_TRUE(window.ControlAs<QAction>("SbMaterialsListEditor")->isEnabled());
        window.show();
        ASSERT_TRUE(QTest::qWaitFor([&] { return window.State().Results.HasResult; }, 10000));

        // A user material named in the editor, OK, Yes.
        OnNextModal<TMaterialsEditorForm>([](TMaterialsEditorForm& editor) {
            editor.findChild<QToolButton*>("SBMaterialsUserList")->click();
            auto* name = editor.findChild<QLineEdit*>("LEMaterialName");
            name->setText("Acoustic board 15 mm");
            name->setModified(true);
            OnNextModal<QMessageBox>(
                [](QMessageBox& box) { box.button(QMessageBox::Yes)->click(); });
            editor.findChild<QPushButton*>("BTOk")->click();
        });
        editorItem->trigger();

        // The pickers offer it first (a user entry), and the construction was reset to it.
        auto* picker = window.ControlAs<QComboBox>("MaterialList1");
        ASSERT_NE(picker, nullptr);
        EXPECT_EQ(picker->itemText(0), "Acoustic board 15 mm");
        EXPECT_EQ(window.State().Project.LayerRecords[0].Name, "Acoustic board 15 mm");

        // The same editor opens again on the lists read afresh, so with no step of the last
        // showing to undo; Cancel changes nothing.
        OnNextModal<TMaterialsEditorForm>([](TMaterialsEditorForm& editor) {
            EXPECT_EQ(editor.Editor().History().UndoCount(), 0);
            editor.findChild<QPushButton*>("BTCancel")->click();
        });
        window.ControlAs<QAction>("SbMaterialsListEditor")->trigger();
        EXPECT_EQ(picker->itemText(0), "Acoustic board 15 mm");
    }
}
