// A project as the window shows it after opening it.
#include "appstatefixture.h"
#include "numformat.h"
#include "project.h"
#include "projectinputs.h"
#include "startup.h"
#include "unitsandstandard.h"

#include <cstdint>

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
    EXPECT_EQ(f.S().Results.ConstructionKind,
              ClassifyConstruction(p.ProgramState.ConstructionTab, PtWall,
                                   f.S().Calc.LayerSheetCounts, 0));
}

TEST(ProjectInputs, AGlazingProjectOpensOnTheGlazingTab) {
    TCoreFixture f;
    TProjectData p = f.S().Project;
    p.ProgramState.ConstructionType = PtGlazing;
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
    f.Inputs.RgFrame2Type = 3;
    InputsFromProject(p, f.S(), f.Inputs);
    EXPECT_EQ(f.Inputs.RgFrameType, 4);
    EXPECT_EQ(f.Inputs.RgFrame2Type, 3);
}

TEST(ProjectInputs, AbsorberOf150RaylPerMetreIsNotInstalled) {
    TCoreFixture f;
    TProjectData p = f.S().Project;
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
    EXPECT_EQ(f.Inputs.flooringlist, static_cast<int>(f.S().Lists.FloorCoverings.size()));
    f.Inputs.TsPartitionType = PtFloor;
    f.S().Page.PartitionType = PtFloor;
    // A concrete floor, where coverings apply.
    TLayerRecord& slab = f.S().Project.LayerRecords[0];
    slab.Density = 2300;
    slab.YoungsModulus = 2.5e10;
    slab.FcM = CalcFcM(slab.Density, slab.YoungsModulus);
    f.Inputs.EdThickness[0] = "150";
    ASSERT_TRUE(f.Calc()) << f.Effects.MessageTexts().back().toStdString();
    EXPECT_EQ(f.S().Project.FloorCovering.ImpactSoundReduction[10], 7);
}

TEST(ProjectInputs, AFileThatCannotBeReadChangesNothing) {
    TCoreFixture f;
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
        TCoreFixture f;
        ASSERT_EQ(OpenProjectFile(kLegacy + name, f.S(), f.Inputs).toStdString(), "") << name;
        EXPECT_EQ(f.S().Project.LayerRecords[0].NumberOfLinings, f.Inputs.Panel1Outerlayer);
        EXPECT_TRUE(f.Calc()) << name << ": " << f.Effects.MessageTexts().back().toStdString();
    }
    TCoreFixture f;
    ASSERT_EQ(OpenProjectFile(kLegacy + "v6400_unlinked.sor", f.S(), f.Inputs).toStdString(), "");
    EXPECT_FALSE(f.Inputs.CheckBoxLinktoAirGap);
    EXPECT_NE(f.Inputs.EdStudToStud, f.Inputs.EdFloorJoistDepth)
        << "the joist depth does not go into the stud spacing";
    EXPECT_FALSE(OpenProjectFile(kLegacy + "truncated.sor", f.S(), f.Inputs).isEmpty());
}

// An older release stores an unused lining slot with no material, no sheets and a stand-in
// thickness of 10 m: its thickness field shows nothing (not "1E4"), in either unit system, and
// the construction and its result are those of the file.
TEST(ProjectInputs, AnOlderReleasesEmptyLiningSlotShowsNoThickness) {
    TCoreFixture f;
    ASSERT_EQ(OpenProjectFile(kLegacy + "v6400.sor", f.S(), f.Inputs).toStdString(), "");
    ASSERT_EQ(f.S().Project.LayerRecords[2].NumberOfLinings, 0);
    ASSERT_TRUE(f.S().Project.LayerRecords[2].Name.empty());
    EXPECT_EQ(f.Inputs.EdThickness[2].toStdString(), "");
    EXPECT_EQ(f.Inputs.EdThickness[3].toStdString(), "18.0")
        << "a lining with sheets shows its own";
    ASSERT_TRUE(f.Calc()) << f.Effects.MessageTexts().back().toStdString();
    const spectrum result = f.S().Results.ResultSpectrum;
    EXPECT_DOUBLE_EQ(f.S().Project.LayerRecords[2].thickness, 10.0);

    // The field as an older version of the window showed it calculates the same.
    TCoreFixture shown;
    ASSERT_EQ(OpenProjectFile(kLegacy + "v6400.sor", shown.S(), shown.Inputs).toStdString(), "");
    shown.Inputs.EdThickness[2] = QStringLiteral("1E4");
    ASSERT_TRUE(shown.Calc());
    EXPECT_EQ(shown.S().Results.ResultSpectrum, result);

    // Inches and back: still nothing, and the same result.
    for (const std::uint8_t units : {std::uint8_t{1}, std::uint8_t{0}}) {
        TCalcEffects fx;
        ChangeUnits(f.S().Settings, f.S().Texts, f.Inputs, units, fx);
        EXPECT_EQ(f.Inputs.EdThickness[2].toStdString(), "") << int(units);
        ASSERT_TRUE(f.Calc()) << f.Effects.MessageTexts().back().toStdString();
        EXPECT_EQ(f.S().Results.ResultSpectrum, result) << int(units);
    }
    // The dimension refresh (after a dialog, the drawing's properties) shows nothing too.
    RefreshDimensionEdits(f.S().Settings, f.S().Project, f.Inputs);
    EXPECT_EQ(f.Inputs.EdThickness[2].toStdString(), "");
    ASSERT_TRUE(f.Calc());
    EXPECT_EQ(f.S().Results.ResultSpectrum, result);
}

TEST(ProjectInputs, AnOlderReleasesRecordsReachTheControlsByTheFilesVersion) {
    // What a file does not hold is as the program starts with it (kStart), never what was
    // shown before the open.
    constexpr int kStart = -1;
    struct Case {
        const char* file;
        double roomVolume;    // m3
        bool covering;        // the floor covering record is present
        bool leak;            // the leak section is present
        bool rain;            // the rain record is present
        bool pane3;           // the third glazing pane is present
        int ceilingFrame;     // the ceiling frame group after the read
        int constructionPage; // from the page line
    };
    const Case cases[] = {
        {"v5900.sor", 50, false, false, false, false, kStart, 2},
        {"v5901.sor", 50, true, false, false, false, kStart, 2},
        {"v6100.sor", 62.5, true, false, false, false, kStart, 2},
        {"v6101.sor", 62.5, true, true, false, false, 0, 0},      // an unreadable page line
        {"v6200.sor", 62.5, true, true, false, false, kStart, 2}, // "TRUE": the ceiling stays
        {"v6201.sor", 62.5, true, true, true, false, 0, 2},       // "FALSE": solid joists
        {"v6300.sor", 62.5, true, true, true, true, 0, 2},
        {"v6400.sor", 62.5, true, true, true, true, kStart, 2},
    };
    for (const Case& c : cases) {
        TCoreFixture f;
        TMainInputs& in = f.Inputs;
        const TMainInputs start = in;
        const TProjectData startProject = f.S().Project;
        // What the window showed before.
        in.RgCeilingFrame = 3;
        ASSERT_NE(start.RgCeilingFrame, 3);
        in.RainRateEdit = QStringLiteral("33");
        in.EdThickness[8] = QStringLiteral("5");
        in.TsPartitionType = PtGlazing;
        in.TsGlazing = 2;
        f.S().Project.LeakInputs.height = 0.0125;
        f.S().Project.ReceivingRoom.ReverberationTimes.fill(1.7);
        f.S().Project.FloorCovering.Description = "Shown before";
        ASSERT_EQ(OpenProjectFile(kLegacy + c.file, f.S(), in).toStdString(), "") << c.file;
        const TProjectData& p = f.S().Project;
        auto mm = [&](const QString& text) { return LengthRead(text, '.') / 1000; };

        EXPECT_EQ(p.ReceivingRoom.Volume, c.roomVolume) << c.file;
        if (c.roomVolume == 50) {
            EXPECT_EQ(p.ReceivingRoom.ReverberationTimes,
                      startProject.ReceivingRoom.ReverberationTimes)
                << c.file;
        }
        EXPECT_EQ(p.FloorCovering.Description.str(),
                  c.covering ? "Carpet on underlay" : startProject.FloorCovering.Description.str())
            << c.file;
        // The leak fields show the leak record, the file's when it has one, after its section.
        EXPECT_EQ(p.LeakInputs == startProject.LeakInputs, !c.leak) << c.file;
        EXPECT_NEAR(mm(in.LeLeakHeight), p.LeakInputs.height, 1e-12) << c.file;
        EXPECT_NEAR(mm(in.LeLeakDepth), p.LeakInputs.slitdepth, 1e-12) << c.file;
        EXPECT_NEAR(mm(in.LeLeakLength), p.LeakInputs.length, 1e-12) << c.file;
        EXPECT_NEAR(mm(in.apertureradiusedit), p.LeakInputs.radius, 1e-12) << c.file;
        EXPECT_EQ(in.RainRateEdit, c.rain ? QStringLiteral("25.0") : start.RainRateEdit) << c.file;
        EXPECT_EQ(in.EdThickness[8], c.pane3 ? QStringLiteral("4.0") : start.EdThickness[8])
            << c.file;
        EXPECT_EQ(in.RgCeilingFrame,
                  c.ceilingFrame == kStart ? start.RgCeilingFrame : c.ceilingFrame)
            << c.file;
        EXPECT_EQ(in.PcConstruction, c.constructionPage) << c.file;
        // The files do not hold the partition type: the start's.
        EXPECT_EQ(in.TsPartitionType, start.TsPartitionType) << c.file;
        EXPECT_EQ(in.TsGlazing, start.TsGlazing) << c.file;
        // Frame code 3 is the third wall frame; the ceiling cavity's fields in mm.
        EXPECT_EQ(in.RgFrameType, 2) << c.file;
        EXPECT_NEAR(mm(in.EdStudToStud), 0.45, 1e-12) << c.file;
        EXPECT_NEAR(mm(in.EdFrame1Airgap), 0.15, 1e-12) << c.file;
        // The file's version is kept apart from the program's.
        const std::string version =
            std::string(c.file).substr(1, 1) + "." + std::string(c.file).substr(2, 1);
        EXPECT_EQ(p.FileVersionText.str().rfind(version, 0), 0u) << c.file;
        EXPECT_TRUE(f.Calc()) << c.file << ": " << f.Effects.MessageTexts().back().toStdString();
    }
}

TEST(ProjectInputs, AnOlderReleasesFileThatFailsLeavesWhatWasShown) {
    TCoreFixture f;
    f.Inputs.TsPartitionType = PtGlazing;
    f.Inputs.EdThickness[4] = QStringLiteral("7");
    f.S().Project.ProgramState.ConstructionType = PtGlazing;
    const TProjectData before = f.S().Project;
    const TMainInputs inputsBefore = f.Inputs;
    for (const char* name : {"truncated.sor", "bad_layer.sor", "bad_version.sor", "absent.sor"}) {
        EXPECT_FALSE(OpenProjectFile(kLegacy + name, f.S(), f.Inputs).isEmpty()) << name;
        EXPECT_EQ(f.S().Project, before) << name;
        EXPECT_EQ(f.Inputs.TsPartitionType, PtGlazing) << name;
        EXPECT_EQ(f.Inputs.EdThickness, inputsBefore.EdThickness) << name;
    }
}

TEST(ProjectInputs, AnOlderReleasesObsoleteCavitiesGiveTheGlazingGaps) {
    TCoreFixture f;
    ASSERT_EQ(OpenProjectFile(kLegacy + "v6300.sor", f.S(), f.Inputs).toStdString(), "");
    EXPECT_NEAR(LengthRead(f.Inputs.EdCavity2Airgap, '.'), 50, 1e-9);
    EXPECT_NEAR(LengthRead(f.Inputs.EdCavity3Airgap, '.'), 12, 1e-9);
    // A file without them shows the wall cavity in the first glazing gap.
    TCoreFixture g;
    ASSERT_EQ(OpenProjectFile(kLegacy + "v6200.sor", g.S(), g.Inputs).toStdString(), "");
    EXPECT_NEAR(LengthRead(g.Inputs.EdCavity2Airgap, '.'), 100, 1e-9);
}
