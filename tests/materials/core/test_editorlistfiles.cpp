// The editor's list files: OK, Cancel and Save, backups and restores, import and export, and
// the region command, with the main window stood in for by a fake.
#include "editorfixture.h"
#include "filebytes.h"

#include <QFile>
#include <QFileInfo>

using namespace sorvo;
using namespace sorvo::testing;
using C = CountrySetting;
using F = TEntryField;

namespace {

// Starts each test with an open editor on known files: U1 and U2 in the user materials, A for the
// UK and B for France in the factory materials, and Deck in the factory profiles. No user profile
// or glazing file is written, and several tests rely on their absence.
class EditorFiles : public EditorTest {
protected:
    void SetUp() override {
        EditorTest::SetUp();
        WriteFile<TMaterialEntry>(TabMaterials, Files().UserMaterialsFile,
                                  {MaterialEntry("U1", {}, true), MaterialEntry("U2", {}, true)});
        WriteFile<TMaterialEntry>(
            TabMaterials, Files().LibraryMaterialsFile,
            {MaterialEntry("A", Only({C::UK})), MaterialEntry("B", Only({C::France}))});
        WriteFile<TProfileEntry>(TabProfiles, Files().LibraryProfileFile,
                                 {ProfileEntry("Deck", Only({C::UK}))});
        // Show reads the lists, so it comes after the files are written; tests that replace a file
        // afterwards call it again.
        editor_->Show();
    }

    // The list of `tab` as held now and as its file holds it, written the same way: equal
    // when every entry round-trips to the 15 significant digits the files keep.
    void ExpectFileHolds(int tab, int source, const QString& path) {
        // Both sides pass through WriteList, so only the contents count and not how the file at
        // `path` was laid out. Call this while the editor still holds what was written, as a later
        // edit or undo changes the held side. A failed ASSERT here ends only this helper, and the
        // calling test goes on.
        const QString held = Path("held.xml");
        // WriteList returns its error as a text, so an empty one means success.
        ASSERT_EQ(WriteList(editor_->State().Store(source), tab, held), QString());
        TEditorStore reread;
        QStringList messages;
        ASSERT_TRUE(ReadListInto(reread, tab, path, messages));
        const QString again = Path("again.xml");
        ASSERT_EQ(WriteList(reread, tab, again), QString());
        EXPECT_EQ(FileBytes(held), FileBytes(again));
    }
};

} // namespace

TEST_F(EditorFiles, OkWithoutChangesAsksNothingAndWritesNothing) {
    // Taken before OK so that a rewrite with different bytes shows up, even if the entries were
    // the same.
    const QByteArray before = FileBytes(Files().UserMaterialsFile);
    const TMaterialsEditor::TOkResult r = editor_->Ok();
    EXPECT_TRUE(r.Closes);
    EXPECT_FALSE(r.ListsWritten);
    EXPECT_TRUE(prompter_.NothingShown());
    EXPECT_EQ(host_.Reloads + host_.Resets, 0);
    // This file did not exist at the start, and OK must not create it for an unchanged list.
    EXPECT_FALSE(QFileInfo::exists(Files().UserProfileFile));
    EXPECT_EQ(FileBytes(Files().UserMaterialsFile), before);

    // A change undone is no change; switching lists or showing panels is none either.
    editor_->SwitchList(TabMaterials, kUserList);
    ASSERT_TRUE(editor_->EditField(TabMaterials, F::Name, "X"));
    editor_->Undo();
    editor_->ToggleRegionList(TabMaterials);
    // The edit was undone, and the list choice and the region panel are not part of what is
    // compared with the files.
    EXPECT_FALSE(editor_->ListsChanged());
    EXPECT_TRUE(editor_->Ok().Closes);
    EXPECT_TRUE(prompter_.NothingShown());
}

TEST_F(EditorFiles, OkWritesOnlyTheChangedListsAndTheMainWindowReloads) {
    editor_->SwitchList(TabMaterials, kUserList);
    ASSERT_TRUE(editor_->EditField(TabMaterials, F::SideADamping, "0.0004"));
    // Exactly 15 significant digits, the most the files keep, so the value can be compared exactly
    // after it is read back.
    ASSERT_TRUE(editor_->EditField(TabMaterials, F::SideADensity, "1234.56789012345"));
    const QByteArray factoryBefore = FileBytes(Files().LibraryMaterialsFile);

    // Answers are used up in order, one for each question, so they are set again before each OK
    // that asks.
    prompter_.Answers = {true};
    const TMaterialsEditor::TOkResult r = editor_->Ok();
    EXPECT_TRUE(r.Closes);
    EXPECT_TRUE(r.ListsWritten);
    EXPECT_EQ(prompter_.Texts("confirm"),
              std::vector<QString>{
                  "You have chosen to update the Materials files, do you wish to proceed?"});
    ExpectFileHolds(TabMaterials, kUserList, Files().UserMaterialsFile);
    EXPECT_EQ(FileBytes(Files().LibraryMaterialsFile), factoryBefore);
    EXPECT_FALSE(QFileInfo::exists(Files().UserProfileFile)); // unchanged: not written
    // Written lists make the main window read them again, refill its choices and reset its
    // construction, once each however many fields were changed.
    EXPECT_EQ(host_.Reloads, 1);
    EXPECT_EQ(host_.Refills, 1);
    EXPECT_EQ(host_.Resets, 1);

    // The next showing reads what was written.
    editor_->Show();
    editor_->SwitchList(TabMaterials, kUserList);
    EXPECT_EQ(editor_->Material(TabMaterials).eta, 0.0004);
    EXPECT_EQ(editor_->Material(TabMaterials).Density, 1234.56789012345);
}

// New lists replace the main window's construction: its unsaved changes are asked about after
// the update is confirmed and before anything is written; Cancel leaves the editor open with
// its changes and every file as it was.
TEST_F(EditorFiles, OkAsksAboutTheProjectsUnsavedChangesBeforeWriting) {
    editor_->SwitchList(TabMaterials, kUserList);
    ASSERT_TRUE(editor_->EditField(TabMaterials, F::SideADamping, "0.0004"));
    const QByteArray before = FileBytes(Files().UserMaterialsFile);

    prompter_.Answers = {true};
    // The update itself is confirmed; this is the host's answer to the second question, whether to
    // go on despite the unsaved project.
    host_.SaveAnswer = false;
    TMaterialsEditor::TOkResult r = editor_->Ok();
    EXPECT_FALSE(r.Closes);
    EXPECT_FALSE(r.ListsWritten);
    EXPECT_EQ(host_.SaveQuestions, 1);
    EXPECT_EQ(FileBytes(Files().UserMaterialsFile), before);
    EXPECT_EQ(host_.Reloads + host_.Refills + host_.Resets, 0);
    // The changes are still pending, which is what lets the second OK below write them.
    EXPECT_TRUE(editor_->ListsChanged());

    prompter_.Answers = {true};
    host_.SaveAnswer = true;
    r = editor_->Ok();
    EXPECT_TRUE(r.Closes);
    EXPECT_TRUE(r.ListsWritten);
    // The counter runs through the whole test: the project question is asked again at each try and
    // not remembered.
    EXPECT_EQ(host_.SaveQuestions, 2);
    EXPECT_NE(FileBytes(Files().UserMaterialsFile), before);
    EXPECT_EQ(host_.Resets, 1);
}

// No to the update question drops the changes and closes, unlike Cancel at the project question,
// which keeps the editor open.
TEST_F(EditorFiles, OkAnsweredNoClosesAndTheFilesStay) {
    ASSERT_TRUE(editor_->EditField(TabMaterials, F::Name, "A renamed"));
    prompter_.Answers = {false};
    const TMaterialsEditor::TOkResult r = editor_->Ok();
    EXPECT_TRUE(r.Closes);
    EXPECT_FALSE(r.ListsWritten);
    EXPECT_EQ(host_.Reloads + host_.Resets, 0);
    // The new showing reads the file, where the entry still has its old name.
    editor_->Show();
    EXPECT_EQ(editor_->RowName(TabMaterials, 0), "A");
}

TEST_F(EditorFiles, ManyChangesUndoneToTheTwentyStepLimitStillCountAsChanged) {
    // The names run from A0 to A24. The history keeps the last 20 steps, so undoing all of them
    // takes back A24 to A5 and stops at A4.
    for (int i = 0; i < 25; ++i)
        ASSERT_TRUE(editor_->EditField(TabMaterials, F::Name, QString("A%1").arg(i)));
    for (int i = 0; i < 20; ++i) editor_->Undo();
    EXPECT_EQ(editor_->History().UndoCount(), 0);
    EXPECT_EQ(editor_->RowName(TabMaterials, 0), "A4");
    // No undo steps are left but the name is A4 and not the A of the file, so the change test has
    // to compare lists rather than count steps.
    EXPECT_TRUE(editor_->ListsChanged());
    prompter_.Answers = {true};
    EXPECT_TRUE(editor_->Ok().ListsWritten);
    ExpectFileHolds(TabMaterials, kFactoryList, Files().LibraryMaterialsFile);
}

// Each showing reads the lists anew and starts without undo or redo steps: a step of an
// earlier showing would put back lists of files that another user list has since replaced.
TEST_F(EditorFiles, AShowingStartsWithoutTheStepsOfTheLastOne) {
    ASSERT_TRUE(editor_->EditField(TabMaterials, F::Name, "Renamed"));
    editor_->Undo();
    // A redo step must be waiting here, or the checks after the next showing would prove nothing.
    ASSERT_EQ(editor_->History().RedoCount(), 1);
    editor_->Cancel();
    // Settings: the user list of materials is another file now.
    const QString other = Path("other/materials.xml");
    WriteFile<TMaterialEntry>(TabMaterials, other, {MaterialEntry("O1", {}, true)});
    // The host supplies the file locations, and the next Show takes them from there.
    host_.FileLocations.UserMaterialsFile = other;
    const QByteArray otherBefore = FileBytes(other);
    const QByteArray factoryBefore = FileBytes(Files().LibraryMaterialsFile);
    editor_->Show();
    EXPECT_EQ(editor_->History().UndoCount(), 0);
    EXPECT_EQ(editor_->History().RedoCount(), 0);
    // With no steps kept this does nothing. A step left from the last showing would put U1 and U2
    // in the place of O1, and OK would then offer to write them over the other file.
    editor_->Redo();
    EXPECT_EQ(editor_->State().UserLists.Materials.At(0).Name, "O1");
    const TMaterialsEditor::TOkResult r = editor_->Ok();
    EXPECT_TRUE(r.Closes);
    EXPECT_FALSE(r.ListsWritten);
    EXPECT_TRUE(prompter_.NothingShown());
    // Neither the new user file nor the factory file, where the rename was undone, may have been
    // touched.
    EXPECT_EQ(FileBytes(other), otherBefore);
    EXPECT_EQ(FileBytes(Files().LibraryMaterialsFile), factoryBefore);
}

TEST_F(EditorFiles, CancelDropsTheChangesAndSaveKeepsWhatItWrote) {
    ASSERT_TRUE(editor_->EditField(TabMaterials, F::Name, "Saved"));
    // A single answer is enough for both calls to Save, because the second has nothing to ask
    // about.
    prompter_.Answers = {true};
    editor_->Save();
    EXPECT_EQ(host_.Reloads, 1);
    EXPECT_EQ(host_.Refills, 1);
    EXPECT_EQ(host_.Resets, 0); // Save keeps the construction
    // After a save, changes are counted from what was written, not from what the showing first
    // read.
    EXPECT_FALSE(editor_->ListsChanged());
    editor_->Save(); // nothing to save: no question
    EXPECT_EQ(prompter_.Texts("confirm").size(), 1u);

    ASSERT_TRUE(editor_->EditField(TabMaterials, F::Name, "Dropped"));
    editor_->Cancel();
    // Cancel puts back the lists as first shown, even though the file now says "Saved"; the next
    // Show brings the two together again.
    EXPECT_EQ(editor_->RowName(TabMaterials, 0), "A"); // the state of the showing
    editor_->Show();
    EXPECT_EQ(editor_->RowName(TabMaterials, 0), "Saved");
}

TEST_F(EditorFiles, AFailedWriteNamesWhatWasAndWasNotWrittenAndStaysOpen) {
    // Three user lists are changed so that the failure falls in the middle: materials are written
    // first, profiles fail and glazing is not reached.
    editor_->SwitchList(TabMaterials, kUserList);
    ASSERT_TRUE(editor_->EditField(TabMaterials, F::Name, "U1 new"));
    editor_->ChangeTab(TabProfiles);
    editor_->SwitchList(TabProfiles, kUserList);
    // There is no user profile file, yet the list has a row to rename: a missing user list is
    // shown with a template entry.
    ASSERT_TRUE(editor_->EditField(TabProfiles, F::Name, "P new"));
    editor_->ChangeTab(TabGlazing);
    editor_->SwitchList(TabGlazing, kUserList);
    ASSERT_TRUE(editor_->EditField(TabGlazing, F::Name, "G new"));
    // A folder where the profiles file should be: it cannot be written.
    ASSERT_TRUE(QDir().mkpath(Files().UserProfileFile));

    prompter_.Answers = {true};
    const TMaterialsEditor::TOkResult r = editor_->Ok();
    EXPECT_FALSE(r.Closes);
    EXPECT_EQ(host_.Resets, 0);
    // The main window reads the lists again because one file is new on disk, but its construction
    // is not reset while the editor stays open.
    EXPECT_EQ(host_.Reloads, 1); // the materials file did change
    const std::vector<QString> messages = prompter_.Texts("message");
    ASSERT_EQ(messages.size(), 1u);
    // One message tells the three outcomes apart: the file that failed, those not written and
    // those already written.
    EXPECT_TRUE(messages[0].contains("User Profile.xml")) << messages[0].toStdString();
    EXPECT_TRUE(
        messages[0].contains("Not written: " + QDir::toNativeSeparators(Files().UserGlazingFile)));
    EXPECT_TRUE(
        messages[0].contains("Written: " + QDir::toNativeSeparators(Files().UserMaterialsFile)));
    // Writing stops at the first failure, so this file must not appear.
    EXPECT_FALSE(QFileInfo::exists(Files().UserGlazingFile));
    ExpectFileHolds(TabMaterials, kUserList, Files().UserMaterialsFile);

    // Put right, OK writes the rest (the materials are no longer changed).
    ASSERT_TRUE(QDir(Files().UserProfileFile).removeRecursively());
    prompter_.Answers = {true};
    EXPECT_TRUE(editor_->Ok().ListsWritten);
    // The second OK writes the two lists that are still changed, without any edit being made
    // again.
    ExpectFileHolds(TabProfiles, kUserList, Files().UserProfileFile);
    ExpectFileHolds(TabGlazing, kUserList, Files().UserGlazingFile);
}

TEST_F(EditorFiles, AListThatCouldNotBeReadIsReplacedOnlyWhenConfirmed) {
    QFile f(Files().UserMaterialsFile);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // Neither element is closed, so the text is not well-formed XML and the list cannot be read.
    f.write("<SorvoMaterials><Material>");
    f.close();
    editor_->Show();
    // The unreadable file is reported once, when the editor is shown, and editing stays possible.
    ASSERT_EQ(prompter_.Texts("warn").size(), 1u);
    editor_->SwitchList(TabMaterials, kUserList);
    ASSERT_TRUE(editor_->EditField(TabMaterials, F::Name, "replacement"));

    // Two questions come in turn: the usual update, then whether to replace the file that could
    // not be read. No to the second keeps the editor open and the damaged file byte for byte.
    prompter_.Answers = {true, false};
    EXPECT_FALSE(editor_->Ok().Closes);
    EXPECT_EQ(FileBytes(Files().UserMaterialsFile), "<SorvoMaterials><Material>");
    prompter_.Answers = {true, true};
    EXPECT_TRUE(editor_->Ok().ListsWritten);
    ExpectFileHolds(TabMaterials, kUserList, Files().UserMaterialsFile);
}

TEST_F(EditorFiles, MissingFoldersAreCreated) {
    // The folder goes with its files, so the showing finds no user materials and the write has to
    // make the folder first.
    ASSERT_TRUE(QDir(Files().UserMaterialsFolder).removeRecursively());
    editor_->Show();
    editor_->SwitchList(TabMaterials, kUserList);
    ASSERT_TRUE(editor_->EditField(TabMaterials, F::Name, "first"));
    prompter_.Answers = {true};
    EXPECT_TRUE(editor_->Ok().ListsWritten);
    ExpectFileHolds(TabMaterials, kUserList, Files().UserMaterialsFile);

    // Files holds the answers of the file dialogs, as Answers does for the questions. The backup
    // goes to its usual place, whose folder must also be made if it is missing.
    prompter_.Files = {Files().BackUpLibraryMaterialsFile};
    editor_->SwitchList(TabMaterials, kFactoryList);
    editor_->Backup();
    EXPECT_TRUE(QFileInfo::exists(Files().BackUpLibraryMaterialsFile));
}

TEST_F(EditorFiles, BackupAndRestoreOfTheShownList) {
    editor_->ChangeTab(TabProfiles);
    ASSERT_TRUE(editor_->EditField(TabProfiles, F::Name, "Deck edited"));
    const QString backup = Path("profiles backup.xml");
    prompter_.Files = {backup};
    editor_->Backup();
    ASSERT_EQ(prompter_.Proposals.size(), 1u);
    // The proposed name follows the tab and the list shown, here the factory profiles.
    EXPECT_EQ(QFileInfo(prompter_.Proposals[0]).fileName(), "SORVO Profile Backup.xml");
    // The left side is the folder of the proposed file and the right side the backup folder
    // itself, both made absolute so that they compare.
    EXPECT_EQ(QFileInfo(prompter_.Proposals[0]).absolutePath(),
              QFileInfo(Files().BackUpFolder).absoluteFilePath());
    ExpectFileHolds(TabProfiles, kFactoryList, backup); // unsaved edits included
    // The one step is the edit above; a backup reads the list and adds none.
    EXPECT_EQ(editor_->History().UndoCount(), 1);

    // A change after the backup makes the restore visible, and gives the undo below a different
    // state to return to.
    ASSERT_TRUE(editor_->EditField(TabProfiles, F::Name, "Later"));
    prompter_.Files = {backup};
    prompter_.Answers = {true};
    editor_->RestoreFromBackup();
    EXPECT_EQ(prompter_.Texts("confirm").back(),
              "Do you want to replace the SORVO Profile list\r\nwith the contents from:\r\n" +
                  QDir::toNativeSeparators(backup));
    EXPECT_EQ(editor_->RowName(TabProfiles, 0), "Deck edited");
    // A restore is a single step, however many entries it replaces.
    editor_->Undo();
    EXPECT_EQ(editor_->RowName(TabProfiles, 0), "Later");

    // A backup of another kind is refused, even a root differing only in case.
    const QString materials = Path("materials.xml");
    WriteFile<TMaterialEntry>(TabMaterials, materials, {MaterialEntry("M")});
    QFile f(Path("case.xml"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // Well-formed, with the right word as its root but a small p, so only an exact comparison of
    // the root's name refuses it.
    f.write("<?xml version=\"1.0\"?><Sorvoprofiles><Profile/></Sorvoprofiles>");
    f.close();
    for (const QString& wrong : {materials, Path("case.xml")}) {
        prompter_.Files = {wrong};
        prompter_.Answers = {true};
        editor_->RestoreFromBackup();
        EXPECT_EQ(prompter_.Texts("message").back(), "Not a valid Sorvo list file");
    }
    // Still the name from before the loop: a refused restore leaves the list alone.
    EXPECT_EQ(editor_->RowName(TabProfiles, 0), "Later");
}

TEST_F(EditorFiles, FactoryRestoresReadTheReferenceCopies) {
    // Only the materials get a reference copy; the missing profile copy is what Restore ALL has to
    // report below.
    WriteFile<TMaterialEntry>(TabMaterials, Files().FactoryMaterialsFile,
                              {MaterialEntry("Pristine", Only({C::UK}))});
    editor_->SwitchList(TabMaterials, kUserList);
    // One answer for each call: the first restore is cancelled and the second goes ahead.
    prompter_.Answers = {false, true};
    editor_->RestoreFactory(TabMaterials); // Cancel
    EXPECT_EQ(editor_->State().ListChoice[TabMaterials], kUserList);
    editor_->RestoreFactory(TabMaterials);
    EXPECT_EQ(prompter_.Texts("warning-confirm").back(),
              "Warning: Are you sure you want to restore Factory settings for the list: SORVO "
              "Materials?");
    // The restored list is also brought to the front, although the user list was shown.
    EXPECT_EQ(editor_->State().ListChoice[TabMaterials], kFactoryList);
    EXPECT_EQ(Names(TabMaterials), (std::vector<std::string>{"Pristine"}));
    // One undo takes back the contents and the switch of lists together.
    editor_->Undo();
    EXPECT_EQ(editor_->State().ListChoice[TabMaterials], kUserList);
    EXPECT_EQ(editor_->State().FactoryLists.Materials.At(0).Name, "A");

    // Restore ALL names the copies it could not find and restores the others.
    prompter_.Answers = {true};
    editor_->RestoreAll();
    EXPECT_EQ(editor_->State().FactoryLists.Materials.At(0).Name, "Pristine");
    const QString message = prompter_.Texts("message").back();
    // The message names the copy that was missing and leaves out the one that was restored.
    EXPECT_TRUE(message.contains(QDir::toNativeSeparators(Files().FactoryProfileFile)));
    EXPECT_FALSE(message.contains("Factory Materials.xml"));
}

TEST_F(EditorFiles, ImportTakesFifteenEntriesIntoTheListsTheyName) {
    std::vector<TMaterialEntry> twenty;
    // The third argument marks an entry as the user's own, and import goes by this mark to choose
    // the list.
    for (int i = 0; i < 20; ++i) twenty.push_back(MaterialEntry("I" + std::to_string(i), {}, true));
    WriteFile<TMaterialEntry>(TabMaterials, Path("twenty.xml"), twenty);
    prompter_.Answers = {true};
    editor_->ImportXMLList(Path("twenty.xml"));
    EXPECT_EQ(prompter_.Texts("warn"),
              std::vector<QString>{"Maximum number of items that can be imported: 15"});
    EXPECT_EQ(prompter_.Texts("confirm").back(),
              "Would you like to add the following items?\n\nMaterials, User list: 15 item(s)");
    // U1 and U2 plus the 15 taken; the last five of the file are left out.
    EXPECT_EQ(editor_->State().UserLists.Materials.Count(), 17);
    EXPECT_EQ(editor_->State().ListChoice[TabMaterials], kUserList);
    // The last imported entry is selected: I14, since the names count from 0.
    EXPECT_EQ(editor_->RowName(TabMaterials, editor_->View().Rows[TabMaterials]), "I14");
    // The selected regions are added to the entries' own.
    EXPECT_EQ(editor_->Material(TabMaterials).Region, Only({C::UK}));

    // Exactly fifteen warn as well; No adds nothing.
    twenty.resize(15);
    WriteFile<TMaterialEntry>(TabMaterials, Path("fifteen.xml"), twenty);
    prompter_.Answers = {false};
    editor_->ImportXMLList(Path("fifteen.xml"));
    // The prompter keeps its texts through the test: one warning from each import.
    EXPECT_EQ(prompter_.Texts("warn").size(), 2u);
    EXPECT_EQ(editor_->State().UserLists.Materials.Count(), 17);
}

TEST_F(EditorFiles, ImportOfMixedGlazingShowsBothListsAndEndsOnTheLastOnesList) {
    // User and factory entries are mixed on purpose: they must be sorted into their lists, and the
    // last one, f2, decides which list is shown at the end.
    std::vector<TMaterialEntry> glazing = {
        MaterialEntry("u1", {}, true), MaterialEntry("u2", {}, true), MaterialEntry("f1"),
        MaterialEntry("u3", {}, true), MaterialEntry("f2", Only({C::Chile}))};
    WriteFile<TMaterialEntry>(TabGlazing, Path("glazing.xml"), glazing);
    prompter_.Answers = {true};
    editor_->ImportXMLList(Path("glazing.xml"));
    EXPECT_EQ(prompter_.Texts("confirm").back(),
              "Would you like to add the following items?\n\nGlazing, Sorvo  list: 2 item(s)\n"
              "Glazing, User list: 3 item(s)");
    EXPECT_EQ(editor_->View().Tab, TabGlazing);
    EXPECT_EQ(editor_->State().ListChoice[TabGlazing], kFactoryList);
    EXPECT_EQ(editor_->State().UserLists.Glazing.Count(), 4); // the template and three
    EXPECT_EQ(Names(TabGlazing).back(), "f2");
    // f2 brought Chile and the UK was the selected region; the entry ends with both.
    EXPECT_EQ(editor_->Material(TabGlazing).Region, Only({C::UK, C::Chile}));
    // The import filled two lists but is one step, so a single undo leaves the user list with its
    // template only.
    editor_->Undo();
    EXPECT_EQ(editor_->State().UserLists.Glazing.Count(), 1);
}

TEST_F(EditorFiles, ImportRefusesOtherFilesAndOverflows) {
    QFile f(Path("other.xml"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // Only the first letter's case differs from the root of a real materials list, and that is
    // enough to refuse it.
    f.write("<?xml version=\"1.0\"?><sorvoMaterials><Material/></sorvoMaterials>");
    f.close();
    editor_->ImportXMLList(Path("other.xml"));
    EXPECT_EQ(prompter_.Texts("message").back(), "Not a valid Sorvo list file");

    // 495 and 10 make 505, over the limit of 500. Ten is under the 15 of a single import, so only
    // the size of the list can refuse it.
    std::vector<TProfileEntry> full(495, ProfileEntry("P", {}, true));
    WriteFile<TProfileEntry>(TabProfiles, Files().UserProfileFile, full);
    editor_->Show();
    std::vector<TProfileEntry> ten(10, ProfileEntry("New", {}, true));
    WriteFile<TProfileEntry>(TabProfiles, Path("ten.xml"), ten);
    editor_->ImportXMLList(Path("ten.xml"));
    EXPECT_EQ(prompter_.Texts("message").back(),
              "The Profile lists take at most 500 entries: nothing was imported.");
    // The five entries that would have fitted are not taken either: an import goes in whole or not
    // at all.
    EXPECT_EQ(editor_->State().UserLists.Profiles.Count(), 495);
    EXPECT_EQ(editor_->History().UndoCount(), 0);
}

TEST_F(EditorFiles, AnExportedEntryComesBackAsAnOpenUserEntry) {
    // The lock is set so that the check at the end can show that it does not travel with the
    // export.
    editor_->ToggleLock(TabMaterials); // factory entry A, locked
    const QString path = Path("export.xml");
    prompter_.Files = {path};
    editor_->Export();
    EXPECT_EQ(QFileInfo(prompter_.Proposals.back()).fileName(), "Export Sorvo Materials.xml");
    prompter_.Answers = {true};
    editor_->ImportXMLList(path);
    EXPECT_EQ(editor_->State().ListChoice[TabMaterials], kUserList);
    const TMaterialEntry& e = editor_->Material(TabMaterials);
    // The factory entry returns under its own name, but as a custom entry in the user list and
    // with the lock gone.
    EXPECT_EQ(e.Name, "A");
    EXPECT_TRUE(e.Custom);
    EXPECT_EQ(e.SecuritySetting, SecurityOpen);
    // Rows count from 0, so the new entry stands after U1 and U2.
    EXPECT_EQ(editor_->View().Rows[TabMaterials], 2);
}

// The editor's save dialog asks nothing before it replaces a file: a backup or an export
// named as a project or a calculation is refused by name, and the file stays as it was.
TEST_F(EditorFiles, ABackupOrExportNeverReplacesAProjectOrCalculation) {
    const QByteArray work = "the user's work\n";
    // One name is in capitals, so the check of the ending must not depend on case.
    for (const char* name : {"job.sxl", "old.SOR", "calc.cns", "room.soz"}) {
        const QString target = Path(QString::fromLatin1(name));
        {
            // The inner block closes the file before the editor is asked to write to the same
            // path.
            QFile f(target);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(work);
        }
        for (const bool backup : {true, false}) {
            // Names the file and the command in a failure, as the checks below are shared by all
            // the rounds.
            SCOPED_TRACE(std::string(name) + (backup ? " backup" : " export"));
            prompter_.Files = {target};
            if (backup)
                editor_->Backup();
            else
                editor_->Export();
            const std::vector<QString> messages = prompter_.Texts("message");
            ASSERT_FALSE(messages.empty());
            // Messages pile up over the rounds, so the last one is the one for this command.
            EXPECT_EQ(messages.back(),
                      "The list was not written: " + QDir::toNativeSeparators(target) +
                          " is a Sorvo project or calculation, which a list never replaces. "
                          "Give the list a name ending in .xml.");
            QFile f(target);
            ASSERT_TRUE(f.open(QIODevice::ReadOnly));
            // Read again after each command, so a file emptied before the refusal would also be
            // caught.
            EXPECT_EQ(f.readAll(), work);
        }
    }
}

TEST_F(EditorFiles, TheRegionCommandReloadsOnlyWhenTheRegionsWereChanged) {
    // The dialog is shown but reports no change, so the main window is left alone.
    editor_->Regions();
    EXPECT_EQ(prompter_.ProgramRegionDialogs, 1);
    EXPECT_EQ(host_.Reloads + host_.Refills + host_.Resets, 0);

    // Stands in for the user choosing France: the host's regions are changed and true tells the
    // editor so.
    prompter_.OnProgramRegions = [&] {
        host_.RegionState.RegionFlags = Only({C::France});
        return true;
    };
    editor_->Regions();
    EXPECT_EQ(host_.Reloads, 1);
    EXPECT_EQ(host_.Refills, 1);
    EXPECT_EQ(host_.Resets, 1);
    // The rows shown follow the program's regions: A is for the UK only and drops out, leaving B.
    EXPECT_EQ(Names(TabMaterials), (std::vector<std::string>{"B"}));
    // Deck is for the UK only, so it leaves the picker as well.
    EXPECT_TRUE(editor_->ProfilePicker().size() == 1u); // the user template only
}
