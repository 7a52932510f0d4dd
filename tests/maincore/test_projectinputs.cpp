// A project as the window shows it after opening it.
#include "coretestenv.h"
#include "numformat.h"
#include "project.h"
#include "projectinputs.h"

using namespace sorvo;
using namespace sorvo::testing;

namespace {

const QString kProjects = QStringLiteral(SORVO_TEST_DATA_DIR "/projects/");
const QString kLegacy = QStringLiteral(SORVO_TEST_DATA_DIR "/legacy/");

} // namespace

TEST(ProjectInputs, ADocumentBecomesTheConstructionAndItsControls) {
    TCoreFixture f;
    ASSERT_EQ(OpenProjectFile(kProjects + "wall.sxl", f.S(), f.Inputs).toStdString(), "");
    const TProjectData& p = f.S().Project;
    EXPECT_EQ(f.Inputs.PcConstruction, p.ProgramState.ConstructionTab);
    EXPECT_EQ(f.Inputs.TsPartitionType, p.ProgramState.ConstructionType);
    // Layers are stored in metres and shown in millimetres, so a layer of 0.013 m must read 13 in
    // its field.
    for (size_t k = 0; k < 6; ++k)
        EXPECT_EQ(f.Inputs.EdThickness[k],
                  GeneralText(LayerThickness(p.LayerRecords[k]) * 1000, 3, '.'))
            << k;
    EXPECT_EQ(f.Inputs.Panel1Outerlayer, p.LayerRecords[0].NumberOfLinings);
    EXPECT_EQ(f.Inputs.Panel2InnerLayer, p.LayerRecords[2].NumberOfLinings);
    EXPECT_EQ(f.Inputs.EdFrame1Airgap, GeneralText(p.CavityRecords[0].D * 1000, 3, '.'));
    EXPECT_EQ(f.Inputs.EdStudToStud, GeneralText(p.CavityRecords[0].StudSpacing * 1000, 3, '.'));
    EXPECT_EQ(f.Inputs.CheckBoxLinktoAirGap, p.Joists[0].LinkToAirgap);
    ASSERT_TRUE(f.Calc()) << f.Effects.MessageTexts().back().toStdString();
    // The calculation takes the project's construction, not the start values.
    EXPECT_EQ(f.S().Project.LayerRecords[0].Name, p.LayerRecords[0].Name);
    // The expected kind is worked out from the sheet counts the calculation left, so this check
    // follows the contents of wall.sxl.
    EXPECT_EQ(f.S().Results.ConstructionKind,
              ClassifyConstruction(p.ProgramState.ConstructionTab, PtWall,
                                   f.S().Calc.LayerSheetCounts, 0));
}

TEST(ProjectInputs, AGlazingProjectOpensOnTheGlazingTab) {
    TCoreFixture f;
    // A copy: edits to it reach the state and the controls only through InputsFromProject.
    TProjectData p = f.S().Project;
    p.ProgramState.ConstructionType = PtGlazing;
    // Contradicts the glazing type on purpose. The partition type wins over the stored tab, and
    // the glazing page is opened.
    p.ProgramState.ConstructionTab = PagePanel2;
    p.ProgramState.GlazingType = 2;
    InputsFromProject(p, f.S(), f.Inputs);
    EXPECT_EQ(f.Inputs.TsPartitionType, PtGlazing);
    EXPECT_EQ(f.Inputs.PcConstruction, PageGlazing);
    EXPECT_EQ(f.Inputs.TsGlazing, 2);
    ASSERT_TRUE(f.Calc());
    EXPECT_EQ(f.S().Results.ConstructionKind, KindGlazing);
}

TEST(ProjectInputs, FrameGroupsFollowTheCodesAndUnknownCodesLeaveThem) {
    TCoreFixture f;
    TProjectData p = f.S().Project;
    p.CavityRecords[0].Connection = 12; // staggered steel stud
    p.CavityRecords[1].Connection = 6;  // produced by no item
    // A marker set beforehand: code 6 matches no item, so the 3 must still be there afterwards,
    // while code 12 moves the first group to item 4.
    f.Inputs.RgFrame2Type = 3;
    InputsFromProject(p, f.S(), f.Inputs);
    EXPECT_EQ(f.Inputs.RgFrameType, 4);
    EXPECT_EQ(f.Inputs.RgFrame2Type, 3);
}

TEST(ProjectInputs, AbsorberOf150RaylPerMetreIsNotInstalled) {
    TCoreFixture f;
    TProjectData p = f.S().Project;
    // The two values straddle the limit: 150 still counts as no absorber, and 151 is the first
    // whole number that counts as installed.
    p.CavityRecords[0].Absorber.FlowResistivity = 150;
    p.CavityRecords[1].Absorber.FlowResistivity = 151;
    InputsFromProject(p, f.S(), f.Inputs);
    EXPECT_FALSE(f.S().Project.CavityRecords[0].Absorber.Installed);
    EXPECT_TRUE(f.S().Project.CavityRecords[1].Absorber.Installed);
}

TEST(ProjectInputs, ACoveringNotInTheLibraryKeepsItsOwnImprovement) {
    TCoreFixture f;
    TProjectData p = f.S().Project;
    p.FloorCovering.Description = "Our own carpet";
    p.FloorCovering.ImpactSoundReduction.fill(7);
    InputsFromProject(p, f.S(), f.Inputs);
    // The library's coverings take indexes 0 to size - 1, so an index equal to the size is the
    // place just after them, used for the project's own covering.
    EXPECT_EQ(f.Inputs.flooringlist, static_cast<int>(f.S().Lists.FloorCoverings.size()));
    f.Inputs.TsPartitionType = PtFloor;
    // The partition type is held in the controls and in the calculation state, and both are set to
    // floor before calculating.
    f.S().Calc.PartitionType = PtFloor;
    // A concrete floor, where coverings apply.
    TLayerRecord& slab = f.S().Project.LayerRecords[0];
    slab.Density = 2300;
    slab.YoungsModulus = 2.5e10;
    // FcM is derived from density and modulus, so it has to be worked out again after either is
    // changed.
    slab.FcM = CalcFcM(slab.Density, slab.YoungsModulus);
    // In millimetres, as the field shows it: a slab of 0.15 m.
    f.Inputs.EdThickness[0] = "150";
    ASSERT_TRUE(f.Calc()) << f.Effects.MessageTexts().back().toStdString();
    // The project's 7 must survive the calculation and not be replaced by values from the library.
    EXPECT_EQ(f.S().Project.FloorCovering.ImpactSoundReduction[10], 7);
}

TEST(ProjectInputs, AFileThatCannotBeReadChangesNothing) {
    TCoreFixture f;
    // State and inputs are copied before the loop and one fixture serves the three files, so a
    // change left by any failed open would show in the comparisons.
    const TProjectData before = f.S().Project;
    const TMainInputs inputsBefore = f.Inputs;
    for (const char* name : {"missing.sxl", "malformed.sxl", "not_a_project.sxl"}) {
        const QString error = OpenProjectFile(kProjects + name, f.S(), f.Inputs);
        EXPECT_FALSE(error.isEmpty()) << name;
        EXPECT_TRUE(error.contains(name)) << error.toStdString();
        EXPECT_EQ(f.S().Project, before) << name;
        EXPECT_EQ(f.Inputs.EdThickness, inputsBefore.EdThickness);
    }
}

TEST(ProjectInputs, AnOlderReleasesFileOpens) {
    for (const char* name :
         {"v6400.sor", "v6400_unlinked.sor", "v6300.sor", "v6200.sor", "v5900.sor"}) {
        // A new fixture for each file, so that nothing left by one file can help the next to open
        // or calculate.
        TCoreFixture f;
        ASSERT_EQ(OpenProjectFile(kLegacy + name, f.S(), f.Inputs).toStdString(), "") << name;
        EXPECT_EQ(f.S().Project.LayerRecords[0].NumberOfLinings, f.Inputs.Panel1Outerlayer);
        EXPECT_TRUE(f.Calc()) << name << ": " << f.Effects.MessageTexts().back().toStdString();
    }
    TCoreFixture f;
    ASSERT_EQ(OpenProjectFile(kLegacy + "v6400_unlinked.sor", f.S(), f.Inputs).toStdString(), "");
    EXPECT_FALSE(f.Inputs.CheckBoxLinktoAirGap);
    // With the link off, the stud spacing and the joist depth are separate values, and this file
    // holds different ones.
    EXPECT_NE(f.Inputs.EdStudToStud, f.Inputs.EdFloorJoistDepth)
        << "the joist depth does not go into the stud spacing";
    // A file that breaks off early must be reported with an error text, not opened in part as if
    // it had succeeded.
    EXPECT_FALSE(OpenProjectFile(kLegacy + "truncated.sor", f.S(), f.Inputs).isEmpty());
}
