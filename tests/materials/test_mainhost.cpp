// The editor over the main window's host: it reads the session and asks the main window to
// reload, refill and reset.
#include "changelanguage.h"
#include "constructiondoc.h"
#include "editorfiles.h"
#include "filelocations.h"
#include "libraryopeners.h"
#include "maineditorhost.h"
#include "mainhost.h"
#include "materialseditorform.h"
#include "materialsuserlists.h"
#include "regionsettings.h"
#include "settingskeys.h"
#include "tempenvironment.h"
#include "testapp.h"

#include <QAction>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

using namespace sorvo;
using namespace sorvo::testing;

namespace {

// Stands in for the main window. Session, document and output are real objects handed out by
// reference, while reload, refill and reset only raise counters that the tests compare after each
// dialog closes.
class TFakeMainHost : public TMainHost {
public:
    TSession& Session() override { return session; }
    TConstructionDoc& Document() override { return doc; }
    const TCalcOutput& Output() const override { return output; }
    // The counter goes up before the comparison, so the first call already gives 1 > 0 and reports
    // success.
    bool Recalculate() override { return ++calculations > 0; }
    bool ApplyEdit(const TCalcEffects&) override { return true; }
    void ReloadLibrary() override { ++reloads; }
    void RefillPickers() override { ++refills; }
    void ResetConstruction() override { ++resets; }
    TResultSummary CurrentResult() const override { return {}; }
    void ApplySettings(const TAppSettings&) override {}
    void OpenSettingsPage(int) override {}
    void ShowUserMessage(const TUserMessage&) override {}

    TSession session;
    TConstructionDoc doc;
    TCalcOutput output;
    int calculations = 0, reloads = 0, refills = 0, resets = 0;
};

} // namespace

TEST(MainEditorHost, TheEditorReadsTheSessionAndAsksTheMainWindow) {
    TestApp();
    // Declared before the fake and the editor, so it is destroyed after both of them.
    TTempEnvironment env;
    TFakeMainHost main;
    InitFileLocations(main.session.Files);
    TReportTexts report;
    SetEnglish(TLanguageInputs{}, main.session.Texts, report);
    // Unit system 1 measures lengths in inches: the host is expected to report the factor 39.37
    // and the thickness label to read "(in)".
    main.session.Settings.Units = SetUnitSystem(1);
    main.session.Settings.DecimalSeparator = ',';
    main.session.Settings.Flags.ExpertMode = true;
    main.session.Regions.RegionAll = true;

    const TMainEditorHost host(main);
    EXPECT_EQ(host.Settings().Units.LengthFactor, 39.37);
    EXPECT_EQ(host.Settings().DecimalSeparator, ',');
    EXPECT_TRUE(host.Settings().ExpertMode);
    // The addresses are compared, not the contents: the host must hand on the session's own file
    // locations, not a copy.
    EXPECT_EQ(&host.Files(), &main.session.Files);

    TMaterialsEditorForm form(main);
    form.Prepare();
    EXPECT_EQ(form.findChild<QLabel*>("LESideAThicknessUnits")->text(), "(in)");
    EXPECT_EQ(form.windowTitle(), "SORVO Materials Editor");
    form.findChild<QLineEdit*>("LEMaterialName")->setText("Mine");
    // QLineEdit::setText clears the modified flag, so the flag is set after the text to look like
    // typing by the user.
    form.findChild<QLineEdit*>("LEMaterialName")->setModified(true);

    // OK: asked, the files written, the main window reloads and resets.
    QTimer::singleShot(0, [] {
        // The click on OK does not return until the question is answered. This step is therefore
        // queued before the click and runs inside the message box's own event loop.
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        box->button(QMessageBox::Yes)->click();
    });
    form.show();
    form.findChild<QPushButton*>("BTOk")->click();
    EXPECT_EQ(main.reloads, 1);
    EXPECT_EQ(main.refills, 1);
    EXPECT_EQ(main.resets, 1);
    EXPECT_TRUE(QFileInfo::exists(main.session.Files.LibraryMaterialsFile));
}

TEST(MainEditorHost, RegionAndListLocationOpenersReloadOnlyOnOk) {
    TestApp();
    TTempEnvironment env(TTempEnvironment::SettingsOnly);
    TFakeMainHost main;
    InitFileLocations(main.session.Files);
    TReportTexts report;
    SetEnglish(TLanguageInputs{}, main.session.Texts, report);

    // Queues a click on the named button for the dialog opened next. It has to be called before
    // the opener, which blocks until its dialog closes.
    auto answer = [](const char* button) {
        QTimer::singleShot(0, [button] {
            QWidget* w = QApplication::activeModalWidget();
            ASSERT_NE(w, nullptr);
            w->findChild<QPushButton*>(button)->click();
        });
    };
    answer("BTCancel");
    OpenRegionSettings(main, nullptr);
    // Both counters only go up, so a sum of 0 shows that neither request was made.
    EXPECT_EQ(main.reloads + main.resets, 0);
    answer("BTOk");
    OpenRegionSettings(main, nullptr);
    EXPECT_EQ(main.reloads, 1);
    EXPECT_EQ(main.resets, 1);
    // Only the presence of the key is checked: OK stores the choice even though no control was
    // changed.
    EXPECT_TRUE(main.session.Store.ReadBool(keys::RegionAll).has_value());

    answer("BTCancel");
    OpenUserListLocations(main, nullptr);
    // Still the 1 from the region settings, so Cancel asked for nothing.
    EXPECT_EQ(main.reloads, 1);
    answer("BTOk");
    OpenUserListLocations(main, nullptr);
    EXPECT_EQ(main.reloads, 2);
    EXPECT_EQ(main.resets, 1); // the list locations do not reset the construction
    EXPECT_EQ(main.session.Store.ReadString(keys::FileLocationUserMaterials),
              main.session.Files.UserMaterialsFile);
}

// Enter on the question of OK or Save answers Yes, so the edits are written; on Save the
// editor stays open with them written.
TEST(MainEditorHost, EnterOnTheUpdateQuestionWritesTheEdits) {
    TestApp();
    TTempEnvironment env;
    TFakeMainHost main;
    InitFileLocations(main.session.Files);
    TReportTexts report;
    SetEnglish(TLanguageInputs{}, main.session.Texts, report);
    main.session.Regions.RegionAll = true;
    main.session.Settings.Flags.ExpertMode = true; // the factory template may be edited
    TMaterialsEditorForm form(main);
    form.Prepare();
    form.show();
    // Queues Enter for the next question. Yes must be the default button, because a message box
    // passes Return on to its default button.
    auto pressEnter = [] {
        QTimer::singleShot(0, [] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            EXPECT_EQ(box->defaultButton(), box->button(QMessageBox::Yes));
            QTest::keyClick(box, Qt::Key_Return);
        });
    };
    auto* name = form.findChild<QLineEdit*>("LEMaterialName");
    name->setText("Saved by Enter");
    name->setModified(true);
    // Setting the text from code does not emit this signal, so it is sent by hand.
    emit name->editingFinished(); // the user leaves the field: Save becomes possible
    auto* save = form.findChild<QAction*>("Save1");
    ASSERT_TRUE(save->isEnabled());
    pressEnter();
    save->trigger();
    EXPECT_EQ(main.reloads, 1);
    EXPECT_FALSE(form.Editor().ListsChanged()) << "Save wrote the edit";

    // The name is edited a second time without editingFinished, so OK has to pick up the pending
    // text from the field.
    name->setText("Written by Enter");
    name->setModified(true);
    pressEnter();
    form.findChild<QPushButton*>("BTOk")->click();
    EXPECT_EQ(main.reloads, 2);
    // Save and OK together make two reloads but one reset.
    EXPECT_EQ(main.resets, 1);
    // A fresh store is filled from the file, so the check covers what was written to disk and not
    // what the editor still holds in memory.
    TEditorStore reread;
    QStringList messages;
    ASSERT_TRUE(
        ReadListInto(reread, TabMaterials, main.session.Files.LibraryMaterialsFile, messages));
    EXPECT_EQ(reread.Materials.At(0).Name.str(), "Written by Enter");
}
