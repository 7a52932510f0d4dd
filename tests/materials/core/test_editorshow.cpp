// The editor's showing and its lists: what each tab lists from the files, the region filter
// of the factory lists, switching lists and tabs.
#include "editorfixture.h"

#include <QFile>

using namespace sorvo;
using namespace sorvo::testing;
using C = CountrySetting;

namespace {

class EditorShow : public EditorTest {
protected:
    // Factory materials A (UK), B (France), C (UK, France), D (Spain); user materials U1, U2.
    void WriteMaterials() {
        WriteFile<TMaterialEntry>(
            TabMaterials, Files().LibraryMaterialsFile,
            {MaterialEntry("A", Only({C::UK})), MaterialEntry("B", Only({C::France})),
             MaterialEntry("C", Only({C::UK, C::France})), MaterialEntry("D", Only({C::Spain}))});
        WriteFile<TMaterialEntry>(TabMaterials, Files().UserMaterialsFile,
                                  {MaterialEntry("U1", {}, true), MaterialEntry("U2", {}, true)});
    }
};

} // namespace

TEST_F(EditorShow, FactoryListsListTheSelectedRegionsAndUserListsEverything) {
    WriteMaterials();
    host_.RegionState.RegionFlags = Only({C::UK, C::Spain});
    editor_->Show();
    EXPECT_TRUE(prompter_.NothingShown());
    EXPECT_EQ(editor_->View().Tab, TabMaterials);
    // Every tab starts on the factory list; an entry sharing two regions is listed once.
    EXPECT_EQ(Names(TabMaterials), (std::vector<std::string>{"A", "C", "D"}));

    editor_->SwitchList(TabMaterials, kUserList);
    EXPECT_EQ(Names(TabMaterials), (std::vector<std::string>{"U1", "U2"}));
    EXPECT_EQ(editor_->State().WorkingSource, kUserList);

    editor_->SwitchList(TabMaterials, kFactoryList);
    host_.RegionState.RegionAll = true;
    editor_->ChangeTab(TabMaterials);
    EXPECT_EQ(Names(TabMaterials), (std::vector<std::string>{"A", "B", "C", "D"}));
}

TEST_F(EditorShow, MissingFilesGiveTheTemplateAloneAndNoStaleEntries) {
    WriteMaterials();
    editor_->Show();
    ASSERT_EQ(Names(TabMaterials).size(), 2u); // A and C, by UK

    // The files go: each list holds its template alone, the user's marked as a user entry.
    QFile::remove(Files().LibraryMaterialsFile);
    QFile::remove(Files().UserMaterialsFile);
    editor_->Show();
    EXPECT_TRUE(prompter_.NothingShown());
    const TMaterialsEditorState& s = editor_->State();
    ASSERT_EQ(s.FactoryLists.Materials.Count(), 1);
    EXPECT_EQ(s.FactoryLists.Materials.At(0), DefaultEntries().MaterialTemplate);
    ASSERT_EQ(s.UserLists.Materials.Count(), 1);
    EXPECT_TRUE(s.UserLists.Materials.At(0).Custom);
    EXPECT_EQ(s.UserLists.Profiles.Count(), 1);
    // The factory template has no region, so the filtered factory tab lists nothing.
    EXPECT_TRUE(editor_->Rows(TabMaterials).empty());
    EXPECT_EQ(editor_->RowName(TabMaterials, 0), "");
    editor_->SwitchList(TabMaterials, kUserList);
    EXPECT_EQ(editor_->Rows(TabMaterials).size(), 1u);

    // A missing shared folder is a missing file for every factory kind.
    QDir(Files().CommonMaterialsFolder).removeRecursively();
    editor_->Show();
    EXPECT_EQ(editor_->State().FactoryLists.Glazing.Count(), 1);
    EXPECT_EQ(editor_->State().FactoryLists.Cores.Count(), 1);
}

TEST_F(EditorShow, AFileThatCannotBeReadKeepsTheListAndIsNamed) {
    WriteMaterials();
    editor_->Show();
    const TCowList<TMaterialEntry> before = editor_->State().UserLists.Materials;

    QFile f(Files().UserMaterialsFile);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write("<SorvoMaterials><Material><Name>Bad</Name><SideA><Density>x</Density></SideA>"
            "</Material></SorvoMaterials>");
    f.close();
    editor_->Show();
    const std::vector<QString> warnings = prompter_.Texts("warn");
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_TRUE(warnings[0].contains("User Materials.xml")) << warnings[0].toStdString();
    EXPECT_TRUE(warnings[0].contains("Bad")) << warnings[0].toStdString();
    EXPECT_TRUE(editor_->State().UserLists.Materials == before);
}

TEST_F(EditorShow, TabsShowTheirOwnListAndKeepTheirEdits) {
    WriteMaterials();
    WriteFile<TProfileEntry>(TabProfiles, Files().LibraryProfileFile,
                             {ProfileEntry("P factory", Only({C::UK}))});
    WriteFile<TProfileEntry>(TabProfiles, Files().UserProfileFile,
                             {ProfileEntry("P user", {}, true)});
    editor_->Show();
    editor_->SwitchList(TabMaterials, kUserList);
    ASSERT_TRUE(editor_->EditField(TabMaterials, TEntryField::Name, "U1 edited"));

    // The profiles tab still shows its factory list.
    editor_->ChangeTab(TabProfiles);
    EXPECT_EQ(editor_->State().WorkingSource, kFactoryList);
    EXPECT_EQ(Names(TabProfiles), (std::vector<std::string>{"P factory"}));

    editor_->ChangeTab(TabMaterials);
    EXPECT_EQ(editor_->State().WorkingSource, kUserList);
    EXPECT_EQ(Names(TabMaterials), (std::vector<std::string>{"U1 edited", "U2"}));
}

TEST_F(EditorShow, EveryFactoryEntryOfAFullListCanBeListed) {
    // A long filtered floor-covering list: entries far down the list are listed too.
    std::vector<TFloorCoverEntry> covers;
    for (int i = 0; i < 1200; ++i)
        covers.push_back(
            FloorCoverEntry("F" + std::to_string(i), i == 1150 ? Only({C::UK}) : Only({C::India})));
    WriteFile<TFloorCoverEntry>(TabFloorCovers, Files().LibraryFlooringFile, covers);
    editor_->Show();
    editor_->ChangeTab(TabFloorCovers);
    EXPECT_EQ(Names(TabFloorCovers), (std::vector<std::string>{"F1150"}));
}

TEST_F(EditorShow, ProfilePickerOffersUserProfilesThenTheRegionsFactoryProfiles) {
    WriteFile<TProfileEntry>(
        TabProfiles, Files().LibraryProfileFile,
        {ProfileEntry("Far", Only({C::Chile})), ProfileEntry("Near", Only({C::UK}))});
    WriteFile<TProfileEntry>(TabProfiles, Files().UserProfileFile,
                             {ProfileEntry("Mine", {}, true)});
    editor_->Show();
    const std::vector<TProfileEntry>& picker = editor_->ProfilePicker();
    ASSERT_EQ(picker.size(), 2u);
    EXPECT_EQ(picker[0].Name, "Mine");
    EXPECT_EQ(picker[1].Name, "Near");

    // Without a user file the user list holds its template; no factory profile is offered.
    QFile::remove(Files().UserProfileFile);
    host_.RegionState.RegionFlags = Only({C::Korea});
    editor_->Show();
    ASSERT_EQ(editor_->ProfilePicker().size(), 1u);
    EXPECT_EQ(editor_->ProfilePicker()[0].Name, "");
    EXPECT_TRUE(editor_->ProfilePicker()[0].Custom);

    // An empty user list and no factory profile offered: the first factory profile stands in.
    WriteFile<TProfileEntry>(TabProfiles, Files().UserProfileFile, {});
    editor_->Show();
    ASSERT_EQ(editor_->ProfilePicker().size(), 1u);
    EXPECT_EQ(editor_->ProfilePicker()[0].Name, "Far");
}
