// The entry commands of the editor (insert, delete, duplicate, move, lock, side copy,
// regions, colours and textures, the gain table) and undo and redo.
#include "editorfixture.h"

#include "gaintable.h"

using namespace sorvo;
using namespace sorvo::testing;
using C = CountrySetting;
using F = TEntryField;

namespace {

// Rows and stored positions differ on the factory list, and many of these tests turn on that. With
// UK selected it lists A, B, C as rows 0, 1, 2, while they are stored at 0, 2 and 4 with h1 and h2
// between them. The fixture starts on the materials tab with the factory list shown.
class EditorCommands : public EditorTest {
protected:
    // User materials M0..M4; factory materials A (UK), h1 (India), B (UK), h2 (India), C (UK).
    void SetUp() override {
        // Must come first: it creates the editor and the file paths used below.
        EditorTest::SetUp();
        std::vector<TMaterialEntry> user;
        for (int i = 0; i < 5; ++i)
            user.push_back(MaterialEntry("M" + std::to_string(i), {}, true));
        WriteFile<TMaterialEntry>(TabMaterials, Files().UserMaterialsFile, user);
        WriteFile<TMaterialEntry>(
            TabMaterials, Files().LibraryMaterialsFile,
            {MaterialEntry("A", Only({C::UK})), MaterialEntry("h1", Only({C::India})),
             MaterialEntry("B", Only({C::UK})), MaterialEntry("h2", Only({C::India})),
             MaterialEntry("C", Only({C::UK}))});
        // Called after the files exist, so that the editor picks them up. Tests that write another
        // list file later call Show() again for the same reason.
        editor_->Show();
    }
    std::vector<std::string> FactoryOrder() const {
        std::vector<std::string> out;
        // Reads the stored list instead of the rows, so that the places of the hidden h1 and h2
        // can be checked too.
        const auto& list = editor_->State().FactoryLists.Materials;
        for (int i = 0; i < list.Count(); ++i) out.push_back(list.At(i).Name.str());
        return out;
    }
    void OnUserList() { editor_->SwitchList(TabMaterials, kUserList); }
};

using Names_ = std::vector<std::string>;

} // namespace

TEST_F(EditorCommands, InsertPutsTheTemplateInTheCurrentRow) {
    OnUserList();
    editor_->SelectRow(TabMaterials, 2);
    editor_->Insert();
    // The template has an empty name, which marks the new entry in the lists compared here. M2,
    // the row selected before, moves down by one.
    EXPECT_EQ(Names(TabMaterials), (Names_{"M0", "M1", "", "M2", "M3", "M4"}));
    // The row number stays 2 and now stands for the new entry, so Material() below returns that
    // one.
    EXPECT_EQ(editor_->View().Rows[TabMaterials], 2);
    const TMaterialEntry& e = editor_->Material(TabMaterials);
    EXPECT_TRUE(e.Custom);
    EXPECT_EQ(e.Region, Only({C::UK})); // the program's selected regions
    editor_->Undo();
    EXPECT_EQ(Names(TabMaterials), (Names_{"M0", "M1", "M2", "M3", "M4"}));

    // On the factory list the new entry keeps the template's Custom and is listed.
    editor_->SwitchList(TabMaterials, kFactoryList);
    editor_->SelectRow(TabMaterials, 1); // B
    editor_->Insert();
    EXPECT_FALSE(editor_->Material(TabMaterials).Custom);
    // Row 1 is B at stored position 2, and the new entry takes exactly that position. It lands
    // directly before B, behind the hidden h1, not directly after A.
    EXPECT_EQ(FactoryOrder(), (Names_{"A", "h1", "", "B", "h2", "C"}));
    EXPECT_EQ(Names(TabMaterials), (Names_{"A", "", "B", "C"}));
}

TEST_F(EditorCommands, DeleteCountsTheListedRowsAndKeepsTheOrder) {
    OnUserList();
    editor_->SelectRow(TabMaterials, 1);
    editor_->Delete();
    EXPECT_EQ(Names(TabMaterials), (Names_{"M0", "M2", "M3", "M4"}));
    // The row number stays 1, so the entry that moved up, M2, becomes the current one.
    EXPECT_EQ(editor_->RowName(TabMaterials, editor_->View().Rows[TabMaterials]), "M2");
    // The glazing tab's lists are untouched.
    EXPECT_EQ(editor_->State().UserLists.Glazing.Count(), 1);

    // A factory list filtered down to one listed entry refuses the delete.
    editor_->SwitchList(TabMaterials, kFactoryList);
    host_.RegionState.RegionFlags = Only({C::India});
    // Changing the host's regions does not touch the rows; ChangeTab rebuilds them. The list now
    // shows h1 and h2, so row 1 is h2 at stored position 3, and that is the entry the delete must
    // remove.
    editor_->ChangeTab(TabMaterials);
    editor_->SelectRow(TabMaterials, 1);
    editor_->Delete();
    EXPECT_EQ(FactoryOrder(), (Names_{"A", "h1", "B", "C"}));
    // No entry is marked for Korea, so adding it leaves h1 as the single listed row.
    host_.RegionState.RegionFlags = Only({C::Korea, C::India});
    ASSERT_EQ(Names(TabMaterials), (Names_{"h1"})); // rows follow at the next rebuild
    editor_->ChangeTab(TabMaterials);
    ASSERT_EQ(Names(TabMaterials), (Names_{"h1"}));
    const int steps = editor_->History().UndoCount();
    // Four entries are still stored but one is listed. The refusal goes by the listed rows, and
    // the checks below make sure that it leaves neither a change nor an undo step.
    editor_->Delete();
    EXPECT_EQ(prompter_.Texts("message"), std::vector<QString>{"Cannot Delete Last Item"});
    EXPECT_EQ(FactoryOrder(), (Names_{"A", "h1", "B", "C"}));
    EXPECT_EQ(editor_->History().UndoCount(), steps);
}

TEST_F(EditorCommands, MovesInAFilteredListExchangeTheListedNeighbours) {
    editor_->SelectRow(TabMaterials, 1); // B
    EXPECT_TRUE(editor_->CanMoveUp(TabMaterials));
    // B is stored at 2 and the next listed entry, C, at 4. The two change places and the hidden h2
    // stays at 3; a swap with the stored neighbour would show no movement in the grid.
    editor_->MoveDown(TabMaterials);
    EXPECT_EQ(FactoryOrder(), (Names_{"A", "h1", "C", "h2", "B"}));
    // The selection follows the moved entry: B is now the last of the three listed rows.
    EXPECT_EQ(editor_->View().Rows[TabMaterials], 2);
    EXPECT_FALSE(editor_->CanMoveDown(TabMaterials));
    editor_->MoveDown(TabMaterials); // nothing below
    EXPECT_EQ(FactoryOrder(), (Names_{"A", "h1", "C", "h2", "B"}));
    editor_->SelectRow(TabMaterials, 0);
    EXPECT_FALSE(editor_->CanMoveUp(TabMaterials));
    editor_->MoveUp(TabMaterials);
    // The one step is the first MoveDown. The moves past the bottom and the top changed nothing
    // and recorded nothing.
    EXPECT_EQ(editor_->History().UndoCount(), 1);
    editor_->SelectRow(TabMaterials, 1);
    editor_->MoveUp(TabMaterials);
    // Before this move the rows were A, C, B, stored at 0, 2 and 4. Row 1 is C, so positions 0 and
    // 2 are exchanged and h1 between them stays.
    EXPECT_EQ(FactoryOrder(), (Names_{"C", "h1", "A", "h2", "B"}));
}

TEST_F(EditorCommands, DuplicateMakesAnOpenCopyInTheCurrentRow) {
    OnUserList();
    editor_->SelectRow(TabMaterials, 1);
    // The source is locked on purpose, to show that the copy does not inherit the lock.
    editor_->ToggleLock(TabMaterials);
    ASSERT_EQ(editor_->Material(TabMaterials).SecuritySetting, SecurityLocked);
    EXPECT_TRUE(editor_->Duplicate(TabMaterials));
    // The copy takes row 1 and the original moves to row 2. The current row is then the copy,
    // which the checks and edits below work on.
    EXPECT_EQ(Names(TabMaterials), (Names_{"M0", "M1 (Copy)", "M1", "M2", "M3", "M4"}));
    EXPECT_EQ(editor_->Material(TabMaterials).SecuritySetting, SecurityOpen);
    EXPECT_TRUE(editor_->Material(TabMaterials).Custom);

    // A name that leaves no room for the suffix keeps its text; cut by characters.
    const std::string full = std::string(43, 'x') + "\xC3\xA9\xC3\xA9"; // 45 characters
    // The name has 45 characters but 47 bytes, since each \xC3\xA9 pair is one character in UTF-8.
    // It is accepted whole, so the limit counts characters.
    ASSERT_TRUE(editor_->EditField(TabMaterials, F::Name, QString::fromStdString(full)));
    editor_->Duplicate(TabMaterials);
    EXPECT_EQ(editor_->Material(TabMaterials).Name.str(), full);
    const std::string short44 = std::string(43, 'y') + "\xC3\xA9";
    ASSERT_TRUE(editor_->EditField(TabMaterials, F::Name, QString::fromStdString(short44)));
    editor_->Duplicate(TabMaterials);
    // 44 characters leave room for one more, so of " (Copy)" just the leading space remains.
    // Counted in bytes the name would already be 45 long, with no room left.
    EXPECT_EQ(editor_->Material(TabMaterials).Name.str(), short44 + " ");
}

TEST_F(EditorCommands, FullListsTakeNothingMore) {
    // Exactly the limit named in the warning, so the next entry would be the first one too many.
    std::vector<TProfileEntry> profiles(500, ProfileEntry("P", {}, true));
    WriteFile<TProfileEntry>(TabProfiles, Files().UserProfileFile, profiles);
    editor_->Show();
    editor_->ChangeTab(TabProfiles);
    editor_->SwitchList(TabProfiles, kUserList);
    editor_->Insert();
    editor_->Duplicate(TabProfiles);
    EXPECT_EQ(editor_->State().UserLists.Profiles.Count(), 500);
    // One warning from Insert and one from Duplicate; both leave the list and the undo history as
    // they were.
    EXPECT_EQ(prompter_.Texts("warn"),
              (std::vector<QString>{"Warning: Number of items cannot exceed 500",
                                    "Warning: Number of items cannot exceed 500"}));
    EXPECT_EQ(editor_->History().UndoCount(), 0);
}

TEST_F(EditorCommands, CommandsOnATabThatListsNothingActOnNothing) {
    // None of the five factory entries is marked for Korea, so the tab has no rows although its
    // list is not empty. Commands must not fall back to a stored entry that the user cannot see.
    host_.RegionState.RegionFlags = Only({C::Korea});
    editor_->ChangeTab(TabMaterials);
    ASSERT_TRUE(editor_->Rows(TabMaterials).empty());
    // A copy of the whole state, so that the single comparison below catches a change made by any
    // of the commands in between.
    const TMaterialsEditorState before = editor_->State();
    editor_->Delete();
    EXPECT_FALSE(editor_->Duplicate(TabMaterials));
    editor_->MoveUp(TabMaterials);
    editor_->MoveDown(TabMaterials);
    editor_->ToggleLock(TabMaterials);
    editor_->CopySide(TabMaterials, true);
    editor_->EditEntryRegions(TabMaterials);
    EXPECT_FALSE(editor_->EditField(TabMaterials, F::Name, "ghost"));
    editor_->Export();
    EXPECT_TRUE(editor_->State() == before);
    EXPECT_TRUE(prompter_.NothingShown());
    // Export would have proposed a file name; an empty list shows that it stopped before the file
    // dialog.
    EXPECT_TRUE(prompter_.Proposals.empty());
    EXPECT_FALSE(editor_->Security(TabMaterials).Editable);

    // Insert still works: the new entry carries the selected regions and is listed.
    editor_->Insert();
    EXPECT_EQ(Names(TabMaterials), (Names_{""}));
    // With no row to insert at, the entry goes to stored position 0, ahead of the hidden ones. It
    // takes the selected region, without which it would be hidden at once.
    EXPECT_EQ(editor_->State().FactoryLists.Materials.At(0).Region, Only({C::Korea}));
}

TEST_F(EditorCommands, LockAndProtectionDecideWhatCanBeEdited) {
    OnUserList();
    editor_->ToggleLock(TabMaterials);
    TSecurityDisplay d = editor_->Security(TabMaterials);
    EXPECT_FALSE(d.Editable);
    EXPECT_EQ(d.Label, "Locked ");
    EXPECT_EQ(d.Glyph, 1);
    EXPECT_FALSE(editor_->EditField(TabMaterials, F::Name, "changed"));
    editor_->Delete();
    // All five entries are still there: the lock stops Delete as well as EditField.
    EXPECT_EQ(editor_->State().UserLists.Materials.Count(), 5);
    editor_->ToggleLock(TabMaterials);
    EXPECT_TRUE(editor_->Security(TabMaterials).Editable);

    // Protection: only expert mode sets it, and edits it.
    editor_->SetSecurity(TabMaterials, SecurityProtected);
    // Outside expert mode the request is ignored and the entry stays open.
    EXPECT_EQ(editor_->Material(TabMaterials).SecuritySetting, SecurityOpen);
    host_.EditorSettings.ExpertMode = true;
    editor_->SetSecurity(TabMaterials, SecurityProtected);
    d = editor_->Security(TabMaterials);
    EXPECT_TRUE(d.Editable);
    EXPECT_TRUE(d.ExpertListShown);
    EXPECT_EQ(d.Label, "Expert Mode!");
    // The entry itself is not changed here. Security() goes by the host's current settings, so the
    // same protected entry turns from editable to closed when the mode ends.
    host_.EditorSettings.ExpertMode = false;
    d = editor_->Security(TabMaterials);
    EXPECT_FALSE(d.Editable);
    EXPECT_FALSE(d.ExpertListShown);
    EXPECT_EQ(d.Label, "Sorvo protected ");
    // Lock leaves a protected entry protected and records nothing.
    const int steps = editor_->History().UndoCount();
    editor_->ToggleLock(TabMaterials);
    EXPECT_EQ(editor_->Material(TabMaterials).SecuritySetting, SecurityProtected);
    EXPECT_EQ(editor_->History().UndoCount(), steps);
}

TEST_F(EditorCommands, SideCopiesMoveTheSevenSideFields) {
    OnUserList();
    // A copy taken before the command, as Material() refers to the editor's own entry. Side A is
    // in the entry itself, side B in the fields of Core ending in 2.
    TMaterialEntry e = editor_->Material(TabMaterials);
    // true copies side A to side B; false, further down, copies B to A.
    editor_->CopySide(TabMaterials, true);
    const TMaterialEntry& b = editor_->Material(TabMaterials);
    EXPECT_EQ(b.Core.Density2, e.Density);
    EXPECT_EQ(b.Core.YoungsModulus2, e.YoungsModulus);
    EXPECT_EQ(b.Core.eta2, e.eta);
    EXPECT_EQ(b.Core.SkinT2, e.thickness);
    EXPECT_EQ(b.Core.PoissonsRatio2, e.PoissonsRatio);
    EXPECT_EQ(b.Core.SkinT2Colour, e.colour);
    EXPECT_EQ(b.Core.SkinT2Texture, e.Texture);
    // This field and Core.E are not among the seven and must come through unchanged.
    EXPECT_EQ(b.OrthoRatio, e.OrthoRatio);
    EXPECT_EQ(b.Core.E, e.Core.E);

    ASSERT_TRUE(editor_->EditField(TabMaterials, F::SideBDensity, "1000"));
    // Typed in units of 1e9: "5" is stored as 5e9, as the check of side A below shows.
    ASSERT_TRUE(editor_->EditField(TabMaterials, F::SideBYoungs, "5"));
    editor_->CopySide(TabMaterials, false);
    const TMaterialEntry& a = editor_->Material(TabMaterials);
    EXPECT_EQ(a.Density, 1000);
    EXPECT_EQ(a.YoungsModulus, 5e9);
    EXPECT_EQ(a.FcM, CalcFcM(1000, 5e9)); // side A's fc.m follows
}

TEST_F(EditorCommands, RegionsOfAFactoryEntry) {
    // The user list has no regions to edit.
    OnUserList();
    editor_->EditEntryRegions(TabMaterials);
    // No request reached the prompter, so the command stopped before opening the dialog.
    EXPECT_TRUE(prompter_.RegionRequests.empty());

    editor_->SwitchList(TabMaterials, kFactoryList);
    editor_->SelectRow(TabMaterials, 1); // B
    // Cancel, and OK without a change: nothing.
    prompter_.EntryRegions = {std::nullopt, TRegionDialogFlags{false, false, Only({C::UK})}};
    // The first call takes the cancel, the second the flags B already has. Both open the dialog,
    // which makes two requests, but neither records a step.
    editor_->EditEntryRegions(TabMaterials);
    editor_->EditEntryRegions(TabMaterials);
    EXPECT_EQ(editor_->History().UndoCount(), 0);
    ASSERT_EQ(prompter_.RegionRequests.size(), 2u);
    // The dialog is preset with the regions of the entry, not with those selected in the program.
    EXPECT_EQ(prompter_.RegionRequests[0].Region, Only({C::UK}));

    // Moved out of the selected regions: the entry is no longer listed; Undo brings it back.
    prompter_.EntryRegions = {TRegionDialogFlags{false, false, Only({C::Chile})}};
    editor_->EditEntryRegions(TabMaterials);
    // B now belongs to Chile alone while UK is selected, so the filter hides it. It is still
    // stored, which is why Undo can list it again.
    EXPECT_EQ(Names(TabMaterials), (Names_{"A", "C"}));
    editor_->Undo();
    EXPECT_EQ(Names(TabMaterials), (Names_{"A", "B", "C"}));

    // The floor-covering tab records a step as well.
    WriteFile<TFloorCoverEntry>(TabFloorCovers, Files().LibraryFlooringFile,
                                {FloorCoverEntry("Carpet", Only({C::UK}))});
    // The flooring file was written after the fixture's Show(), so the lists have to be read
    // again.
    editor_->Show();
    editor_->ChangeTab(TabFloorCovers);
    prompter_.EntryRegions = {TRegionDialogFlags{false, false, Only({C::UK, C::Chile})}};
    editor_->EditEntryRegions(TabFloorCovers);
    EXPECT_EQ(editor_->FloorCover().Region, Only({C::UK, C::Chile}));
    editor_->Undo();
    EXPECT_EQ(editor_->FloorCover().Region, Only({C::UK}));
}

TEST_F(EditorCommands, ColoursAndTexturesChangeOnlyWhenChosenDifferent) {
    WriteFile<TFloorCoverEntry>(TabFloorCovers, Files().UserFlooringFile,
                                {FloorCoverEntry("Carpet", {}, true)});
    editor_->Show();
    editor_->ChangeTab(TabFloorCovers);
    editor_->SwitchList(TabFloorCovers, kUserList);
    // A copy of the entry before any pick; the scripted answers and the later checks are built
    // from its values.
    TFloorCoverEntry e = editor_->FloorCover();
    ASSERT_NE(e.Texture, 5);

    // The underlay's texture equal to the cover's, different from the underlay's: stored.
    prompter_.Textures = {e.UnderlayTexture, std::nullopt, e.Texture};
    editor_->PickTexture(TColourPanel::Underlay);
    editor_->PickTexture(TColourPanel::Underlay);
    // The first pick returned the underlay's present texture and the second was cancelled, so
    // neither counts as a change.
    EXPECT_EQ(editor_->History().UndoCount(), 0);
    editor_->PickTexture(TColourPanel::Underlay);
    EXPECT_EQ(editor_->FloorCover().UnderlayTexture, e.Texture);
    EXPECT_EQ(editor_->History().UndoCount(), 1);
    ASSERT_EQ(prompter_.TextureRequests.size(), 3u);
    // The dialog opens with the underlay's own colour and texture, not with those of the cover.
    EXPECT_EQ(prompter_.TextureRequests[0], std::make_pair(e.UnderlayColour, e.UnderlayTexture));

    // A cancel, the present colour, then a new one: the count stays at 1 for the first two and
    // rises to 2 with the third.
    prompter_.Colours = {std::nullopt, e.Colour, 0x123456};
    editor_->PickColour(TColourPanel::FloorCover);
    editor_->PickColour(TColourPanel::FloorCover);
    EXPECT_EQ(editor_->History().UndoCount(), 1);
    editor_->PickColour(TColourPanel::FloorCover);
    EXPECT_EQ(editor_->FloorCover().Colour, 0x123456);
    EXPECT_EQ(editor_->History().UndoCount(), 2);

    EXPECT_TRUE(editor_->EditColourNumber(TColourPanel::Underlay, "255"));
    EXPECT_EQ(editor_->FloorCover().UnderlayColour, 255);
    // Text that is not a number is refused and the 255 stored before stays.
    EXPECT_FALSE(editor_->EditColourNumber(TColourPanel::Underlay, "blue"));
    EXPECT_EQ(editor_->FloorCover().UnderlayColour, 255);
}

TEST_F(EditorCommands, UndoKeepsTwentyStepsAndTheirViews) {
    OnUserList();
    // One change more than the history holds. The step from M0 to N1 is the oldest and drops out,
    // so steps N1 to N2 up to N20 to N21 remain.
    for (int i = 1; i <= 21; ++i)
        ASSERT_TRUE(editor_->EditField(TabMaterials, F::Name, QString("N%1").arg(i)));
    EXPECT_EQ(editor_->History().UndoCount(), 20);
    // Five calls more than there are steps; the surplus ones do nothing and add nothing to the
    // redo side.
    for (int i = 0; i < 25; ++i) editor_->Undo();
    EXPECT_EQ(editor_->RowName(TabMaterials, 0), "N1"); // the first change stays
    EXPECT_EQ(editor_->History().RedoCount(), 20);

    editor_->Redo();
    editor_->Redo();
    // Two steps forward from N1: first N2, then N3.
    EXPECT_EQ(editor_->RowName(TabMaterials, 0), "N3");
    // A new change drops the redo steps.
    ASSERT_TRUE(editor_->EditField(TabMaterials, F::Name, "fresh"));
    EXPECT_EQ(editor_->History().RedoCount(), 0);
    // Nothing is left to redo, so the call leaves the new name alone.
    editor_->Redo();
    EXPECT_EQ(editor_->RowName(TabMaterials, 0), "fresh");

    // Undo brings back the tab, row and list of the change, wherever the user went since.
    editor_->SelectRow(TabMaterials, 3);
    ASSERT_TRUE(editor_->EditField(TabMaterials, F::Name, "row three"));
    editor_->SwitchList(TabMaterials, kFactoryList);
    editor_->ChangeTab(TabAbsorption);
    editor_->Undo();
    EXPECT_EQ(editor_->View().Tab, TabMaterials);
    EXPECT_EQ(editor_->View().Rows[TabMaterials], 3);
    EXPECT_EQ(editor_->State().ListChoice[TabMaterials], kUserList);
    EXPECT_EQ(editor_->RowName(TabMaterials, 3), "M3");
    // Redo puts back the state Undo left, the factory list shown included.
    editor_->Redo();
    EXPECT_EQ(editor_->State().ListChoice[TabMaterials], kFactoryList);
    // Read from the stored user list, because the rows now show the factory list and row 3 of the
    // grid would not be this entry.
    EXPECT_EQ(editor_->State().UserLists.Materials.At(3).Name, "row three");
}

TEST_F(EditorCommands, UndoRestoresThePanelFlagsWithTheState) {
    OnUserList();
    // Switching a panel is not a step of its own. If it were, the single Undo below would take
    // back just the colour numbers and leave the advanced panel as the second toggle set it.
    editor_->ToggleAdvanced(TabMaterials);
    ASSERT_TRUE(editor_->EditField(TabMaterials, F::Name, "x"));
    editor_->ToggleAdvanced(TabMaterials);
    editor_->ToggleColourNumbers();
    editor_->Undo();
    // The step holds the flags as they were when the name was edited: advanced panel shown, colour
    // numbers hidden. Both toggles made after it are gone.
    EXPECT_TRUE(editor_->State().MaterialAdvancedShown);
    EXPECT_FALSE(editor_->State().ColourNumbersShown);
}

TEST_F(EditorCommands, GainTableEditsGroupByRowAndEnter) {
    WriteFile<TFloorCoverEntry>(TabFloorCovers, Files().UserFlooringFile,
                                {FloorCoverEntry("Carpet", {}, true)});
    editor_->Show();
    editor_->ChangeTab(TabFloorCovers);
    editor_->SwitchList(TabFloorCovers, kUserList);
    // Looks the value up anew at each call, so it also sees changes made by Undo. Table rows count
    // from 0 and start at band kGainFirstBand.
    auto band = [&](int row) {
        return editor_->FloorCover().ImpactSoundReduction[kGainFirstBand + row];
    };
    // "12" typed in one row: one step.
    editor_->EditGainBand(0, "1");
    // The same row as the edit before, so this keystroke joins the open step. One Undo would take
    // back the whole number, not just its last digit.
    editor_->EditGainBand(0, "12");
    EXPECT_EQ(band(0), 12);
    EXPECT_EQ(editor_->History().UndoCount(), 1);
    // Row 3, then row 4: two more.
    editor_->EditGainBand(3, "70");
    editor_->EditGainBand(4, "80");
    EXPECT_EQ(editor_->History().UndoCount(), 3);
    // Enter, then "12" in the next row: two steps.
    editor_->GainEnter();
    // By the rule for one row, the two edits here would add one step to the three; the Enter
    // before them accounts for the second.
    editor_->EditGainBand(5, "1");
    editor_->EditGainBand(5, "12");
    EXPECT_EQ(editor_->History().UndoCount(), 5);
    // "-" and an empty cell store nothing; "-3" stores -3.
    editor_->EditGainBand(6, "-");
    editor_->EditGainBand(6, "");
    // FloorCoverEntry fills each band with its index, so this value means that row 6 has not been
    // written.
    EXPECT_EQ(band(6), kGainFirstBand + 6);
    editor_->EditGainBand(6, "-3");
    EXPECT_EQ(band(6), -3);
    // Takes back the -3 alone. Row 5 belongs to an earlier step and keeps its 12.
    editor_->Undo();
    EXPECT_EQ(band(6), kGainFirstBand + 6);
    EXPECT_EQ(band(5), 12);
}

TEST_F(EditorCommands, GainTablePasteIsOneStep) {
    WriteFile<TFloorCoverEntry>(TabFloorCovers, Files().UserFlooringFile,
                                {FloorCoverEntry("Carpet", {}, true)});
    editor_->Show();
    editor_->ChangeTab(TabFloorCovers);
    editor_->SwitchList(TabFloorCovers, kUserList);
    const auto gain = [&](int row) {
        return editor_->FloorCover().ImpactSoundReduction[kGainFirstBand + row];
    };
    // Four lines starting at row 0 fill rows 0 to 3; a line that cannot be read still takes up its
    // row, so the 9 lands in row 3.
    editor_->PasteGain(0, "45\r\n47\r\nnoise\r\n9");
    EXPECT_EQ(gain(0), 45);
    EXPECT_EQ(gain(1), 47);
    EXPECT_EQ(gain(2), 0); // not a number: 0
    EXPECT_EQ(gain(3), 9); // the last value has no line end
    EXPECT_EQ(editor_->History().UndoCount(), 1);
    // With no text the user gets a message and no value is pasted.
    editor_->PasteGain(0, "");
    EXPECT_EQ(prompter_.Texts("inform"), std::vector<QString>{"There is no text on the Clipboard"});
}

TEST(GainTable, PastedTextIsCutIntoPiecesOfOneColumn) {
    using P = std::vector<TGainPiece>;
    // The line end closes a piece and does not open a new one, so there is no empty third piece
    // after "47".
    EXPECT_EQ(GainPastePieces("45\r\n47\r\n", 0), (P{{0, "45"}, {1, "47"}}));
    // A tab separates pieces but does not advance the row, so both columns of a line carry row 2.
    EXPECT_EQ(GainPastePieces("45\t50\r\n", 2), (P{{2, "45"}, {2, "50"}}));
    // Spaces around a value are removed, and a bare \n ends a line just as \r\n does.
    EXPECT_EQ(GainPastePieces(" 1 \n2", 19), (P{{19, "1"}, {20, "2"}}));
    // Row 20 is the last one; "2" and "3" would fall on rows 21 and 22.
    EXPECT_EQ(GainPastePieces("1\n2\n3\n", 20), (P{{20, "1"}})); // past the last row: dropped
    EXPECT_EQ(GainPastePieces("7", 0), (P{{0, "7"}}));
    // Empty lines give no pieces at all, unlike unreadable text, which the paste stores as 0.
    EXPECT_EQ(GainPastePieces("\r\n\r\n", 0), P{});
    // Copying puts a tab between the two columns and a line end after each row, the last one
    // included.
    EXPECT_EQ(GainCopyText({{"50", "1.0"}, {"63", "2.0"}}), "50\t1.0\r\n63\t2.0\r\n");
}
