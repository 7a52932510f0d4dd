// The project and legacy readers refuse a file whose construction uses a value outside its
// plausible range, naming the element (or the line) and the range; what the construction
// does not use keeps what it holds and never blocks a file.
#include "constructionkind.h"
#include "constructionranges.h"
#include "legacyproject.h"
#include "listfiles.h"
#include "project.h"
#include "sampleproject.h"

#include <QFile>
#include <gtest/gtest.h>

#include <functional>
#include <numbers>

using namespace sorvo;
using namespace sorvo::test;

namespace {

// The project read back from its own document after `edit`: the message, or "" when read.
std::string ReadError(SampleKind kind, const std::function<void(TProjectData&)>& edit) {
    // Goes the whole way through the document: a sample is edited, written as XML and parsed
    // again. The checks therefore see the value as the file's text holds it, not as the edit set
    // it.
    TProjectData p = SampleProject(kind);
    edit(p);
    const std::string text = BuildProjectXml(p, WriteOptionsFromProject(p, '.'));
    // The file name given here is what the messages start with.
    const TFileRead<TProjectData> read = ParseProjectXml(text, TProjectData{}, "job.sxl");
    // A TFileRead tests true when the read succeeded. An empty result thus means "accepted", and
    // the tests below compare with "" for that.
    return read ? std::string() : read.Error;
}

QByteArray Fixture(const char* name) {
    QFile f(QStringLiteral(SORVO_TEST_DATA_DIR "/legacy/") + name);
    // A missing fixture is reported without stopping: readAll then gives an empty array, and the
    // callers' ASSERT_GT on the position of their search text ends the test.
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << name;
    return f.readAll();
}

} // namespace

TEST(ConstructionRanges, AUsedValueOutsideItsRangeRefusesTheFileNamingElementAndRange) {
    using K = SampleKind;
    // Each row names a sample that uses the value, an edit that spoils it, and a part of the
    // expected message. Several rows stop after the value because the range is not what they are
    // about.
    const struct {
        const char* what;
        SampleKind kind;
        std::function<void(TProjectData&)> edit;
        const char* message;
    } cases[] = {
        {"angle 1e300", K::Wall,
         [](auto& p) {
             p.ProgramState.ConstructionTab = PagePanel1;
             // Stored in radians but reported in degrees: 1e300 x 180 / pi is the 5.7296E301 of
             // the message. The angle counts because the sample's TypeOfSoundField is 1.
             p.SoundFieldSettings.IncidentAngle = 1e300;
         },
         "SoundField: IncidentAngle: 5.72957795130823E301 ° is outside 0 to 90 °"},
        {"angle -1e300", K::Wall,
         [](auto& p) {
             p.ProgramState.ConstructionTab = PagePanel1;
             p.SoundFieldSettings.IncidentAngle = -1e300;
         },
         "SoundField: IncidentAngle: -5.72957795130823E301 °"},
        {"height 0", K::Wall, [](auto& p) { p.PartitionDimensions.Height = 0; },
         "Partition: Height: must be greater than 0, not 0 m"},
        {"length 1e75", K::Wall, [](auto& p) { p.PartitionDimensions.Length = 1e75; },
         "Partition: Length: 1E75 m is outside 0.01 to 100 m"},
        {"floor width 0", K::Floor, [](auto& p) { p.PartitionDimensions.FloorWidth = 0; },
         "Partition: FloorWidth: must be greater than 0, not 0 m"},
        {"room 0", K::Wall, [](auto& p) { p.ReceivingRoom.Volume = 0; },
         "RoomParameters: Volume: 0 m³ is outside 1 to 100000 m³"},
        {"room 1e76", K::Wall, [](auto& p) { p.ReceivingRoom.Volume = 1e76; },
         "RoomParameters: Volume: 1E76 m³"},
        {"negative glazing gap", K::GlazingDouble, [](auto& p) { p.CavityRecords[4].D = -0.01; },
         "Cavity 5: D: -0.01 m is outside 0 to 1 m"},
        {"negative stud spacing", K::Ceiling,
         [](auto& p) {
             // The ceiling sample has no sheets in layer 2. Adding one gives it a second panel and
             // with that a first cavity whose studs are used; without this the spacing would not
             // be looked at.
             p.LayerRecords[2].NumberOfLinings = 1;
             p.CavityRecords[0].StudSpacing = -1;
         },
         "TriplePanel: StudSpacing0: must be greater than 0, not -1 m"},
        {"leak larger than the wall", K::ApertureGomperts,
         [](auto& p) { p.LeakInputs.radius = 10; },
         "LeakageParameters: radius: the leak's area, 314.159 m², is not smaller than the "
         "element's, 8.64 m²"},
        {"slit as large as the wall", K::SlitGomperts,
         [](auto& p) {
             // Exactly the wall's own 2.4 x 3.6 m, so the areas are equal: the leak has to be
             // strictly smaller. In the row above a radius of 10 m gives pi x 100 = 314.159 m².
             p.LeakInputs.height = 2.4;
             p.LeakInputs.length = 3.6;
         },
         "LeakageParameters: height: the leak's area"},
        {"negative density", K::Wall, [](auto& p) { p.LayerRecords[0].Density = -1000; },
         "Panel 1: Material: Density: -1000 kg/m³ is outside 1 to 25000 kg/m³"},
        {"light and stiff", K::Wall,
         [](auto& p) {
             // A density of 1 is still within 1 to 25000. What fails is the combination: the
             // square root of 1e12 / 1 is a speed of 1000000 m/s, far above 20000, and the message
             // names YoungsModulus for it.
             p.LayerRecords[0].Density = 1;
             p.LayerRecords[0].YoungsModulus = 1e12;
         },
         "Panel 1: Material: YoungsModulus: 1000000 m/s is outside 10 to 20000 m/s"},
        {"sandwich core", K::Wall, [](auto& p) { p.LayerRecords[1].Core.E = -5; },
         "Panel 2: Core: E: -5 Pa"},
        {"cavity absorber", K::Ceiling,
         [](auto& p) {
             // A second panel again, so that the cavity's absorber is used. The messages call
             // CavityRecords[0] "Cavity 3", while records 4 and 5 appear as "Cavity 5" and "Cavity
             // 6".
             p.LayerRecords[2].NumberOfLinings = 1;
             p.CavityRecords[0].Absorber.Thickness = 5;
         },
         "Cavity 3: Absorber: Thickness: 5 m is outside 0 to 2 m"},
        {"joist", K::Floor, [](auto& p) { p.Joists[0].Depth = -0.2; },
         "JoistProperties 1: Depth: must be greater than 0, not -0.2 m"},
        {"custom joist", K::Floor,
         [](auto& p) {
             // Turns the joist into a custom beam before clearing its modulus.
             p.Joists[0].Beam = BeamCustom;
             p.Joists[0].Modulus = 0;
         },
         "JoistProperties 1: Modulus: 0 Pa"},
        {"rain", K::Roof,
         [](auto& p) {
             // The roof sample has laboratory rain, whose rate is not read, so the type has to
             // change for the rate to count.
             p.RainParameters.TypeOfRain = RainNatural;
             p.RainParameters.RainfallRate = -40;
         },
         "RainFallParameters: RainfallRate: -40 mm/h"},
        {"covering", K::Floor, [](auto& p) { p.FloorCovering.ImpactSoundReduction[10] = 500; },
         "FloorCovering: ImpactSoundReduction: F200: 500 dB"},
    };
    for (const auto& c : cases) {
        const std::string m = ReadError(c.kind, c.edit);
        // The file name and the message are searched separately, so text may stand between the
        // two.
        EXPECT_NE(m.find("job.sxl: "), std::string::npos) << c.what << ": " << m;
        EXPECT_NE(m.find(c.message), std::string::npos) << c.what << ": " << m;
    }
}

// A value a model cannot take lies outside its range, so a file holding one is refused by its
// field and range instead of ending the calculation in a floating-point message.
TEST(ConstructionRanges, AValueNoModelCanTakeIsOutsideItsRange) {
    using K = SampleKind;
    // The limits here are above zero where a model would divide by the value or otherwise fail at
    // zero. Some rows therefore use 0 and others a tiny positive number.
    const struct {
        const char* what;
        SampleKind kind;
        std::function<void(TProjectData&)> edit;
        const char* message;
    } cases[] = {
        {"facing of no flow resistivity", K::FacingOnly,
         [](auto& p) { p.FacingRecord.Absorber.FlowResistivity = 0; },
         "Facing: Absorber: FlowResistivity: 0 rayl/m is outside 1 to 10000000 rayl/m"},
        {"cavity of no flow resistivity", K::Ceiling,
         [](auto& p) {
             // With a second panel the cavity's absorber is read, and its flow resistivity has to
             // be at least 1 rayl/m.
             p.LayerRecords[2].NumberOfLinings = 1;
             p.CavityRecords[0].Absorber.FlowResistivity = 0;
         },
         "FlowResistivity: 0 rayl/m is outside 1 to 10000000 rayl/m"},
        {"sheet without damping", K::Wall, [](auto& p) { p.LayerRecords[0].eta = 0; },
         "Panel 1: Material: eta: 0 is outside 0.00001 to 2"},
        {"interlayer without damping", K::Wall, [](auto& p) { p.LayerRecords[1].Core.eta = 0; },
         "Panel 2: Core: eta: 0 is outside 0.00001 to 2"},
        {"elastic core without side B", K::Wall, [](auto& p) { p.LayerRecords[1].Core.SkinT2 = 0; },
         "Panel 2: Core: SkinT2: must be greater than 0, not 0 m"},
        {"elastic core of no thickness", K::Wall, [](auto& p) { p.LayerRecords[1].Core.T = 0; },
         "Panel 2: Core: T: must be greater than 0, not 0 m"},
        {"profile period of 1e-9 m", K::Ceiling,
         [](auto& p) { p.LayerRecords[0].Profile.RibL = 1e-9; },
         "Panel 1: Profile: RibL: 1E-9 m is outside 0.001 to 5 m"},
        {"profile without height", K::Ceiling, [](auto& p) { p.LayerRecords[0].Profile.RibH = 0; },
         "Panel 1: Profile: RibH: must be greater than 0, not 0 m"},
        {"second cavity of no depth", K::Ceiling,
         [](auto& p) {
             // The page and sheets in layers 2 and 4 bring the second cavity into use. Its depth
             // of 0 is refused, whereas a first cavity of 0 is accepted, as the next test shows.
             p.ProgramState.ConstructionTab = PageFrame2;
             p.LayerRecords[2].NumberOfLinings = 1;
             p.LayerRecords[4].NumberOfLinings = 1;
             p.CavityRecords[1].D = 0;
         },
         "D1: must be greater than 0, not 0 m"},
        {"studs half a millimetre apart", K::Ceiling,
         [](auto& p) {
             // Half of the smallest spacing allowed. Only an exact 0 is put right by the
             // calculation; a tiny positive spacing is refused.
             p.LayerRecords[2].NumberOfLinings = 1;
             p.CavityRecords[0].StudSpacing = 0.0005;
         },
         "StudSpacing0: 0.0005 m is outside 0.001 to 20 m"},
        {"joist of 1e-301 m", K::Roof, [](auto& p) { p.Joists[0].Depth = 1e-301; },
         "JoistProperties 1: Depth: 1E-301 m is outside 0.0001 to 5 m"},
        {"aperture of 2 um", K::ApertureMechel, [](auto& p) { p.LeakInputs.radius = 2e-6; },
         "LeakageParameters: radius: 2E-6 m is outside 0.00001 to 100 m"},
        {"joists of a single floor half a millimetre apart", K::Floor,
         [](auto& p) {
             // On this page the floor is a single one, and the first cavity's StudSpacing is
             // checked as the spacing of its joists.
             p.ProgramState.ConstructionTab = PagePanel1;
             p.CavityRecords[0].StudSpacing = 0.0005;
         },
         "TriplePanel: StudSpacing0: 0.0005 m is outside 0.001 to 20 m"},
        {"double glazing's fill of no flow resistivity", K::GlazingDouble,
         [](auto& p) { p.CavityRecords[0].Absorber.FlowResistivity = 0; },
         "FlowResistivity: 0 rayl/m is outside 1 to 10000000 rayl/m"},
        {"natural rain at no rate", K::Roof,
         [](auto& p) {
             // Natural rain needs a rate of at least 0.1 mm/h, so 0 is refused here, while
             // laboratory rain ignores the field.
             p.RainParameters.TypeOfRain = RainNatural;
             p.RainParameters.RainfallRate = 0;
         },
         "RainFallParameters: RainfallRate: 0 mm/h is outside 0.1 to 1000 mm/h"},
    };
    for (const auto& c : cases) {
        const std::string m = ReadError(c.kind, c.edit);
        EXPECT_NE(m.find(c.message), std::string::npos) << c.what << ": " << m;
    }
}

// The calculation puts back a valid first air gap, stud spacing or joist depth for a 0 (and
// a linked joist depth follows the air gap): a file holding 0 there reads and calculates as
// before.
TEST(ConstructionRanges, AZeroTheCalculationPutsRightStillReads) {
    using K = SampleKind;
    // No message column: each of these files has to be read without an error.
    const struct {
        const char* what;
        SampleKind kind;
        std::function<void(TProjectData&)> edit;
    } cases[] = {
        {"first air gap", K::Ceiling,
         [](auto& p) {
             // The sheet in layer 2 makes sure that the cavity is in use, so the file is accepted
             // because 0 is tolerated and not because the gap is ignored.
             p.LayerRecords[2].NumberOfLinings = 1;
             p.CavityRecords[0].D = 0;
         }},
        {"first stud spacing", K::Ceiling,
         [](auto& p) {
             // Compare the same set-up above, where -1 and 0.0005 are both refused: 0 alone is let
             // through.
             p.LayerRecords[2].NumberOfLinings = 1;
             p.CavityRecords[0].StudSpacing = 0;
         }},
        {"joist depth", K::Floor, [](auto& p) { p.Joists[0].Depth = 0; }},
        {"joist spacing of a single floor", K::Floor,
         [](auto& p) {
             // The counterpart of the 0.0005 m joist spacing of a single floor, which is refused.
             p.ProgramState.ConstructionTab = PagePanel1;
             p.CavityRecords[0].StudSpacing = 0;
         }},
    };
    for (const auto& c : cases) EXPECT_EQ(ReadError(c.kind, c.edit), "") << c.what;
}

TEST(ConstructionRanges, WhatTheConstructionDoesNotUseNeverBlocksAFile) {
    using K = SampleKind;
    // Every row puts in a value that would be out of range if the construction used it, and
    // expects the file to be read all the same.
    const struct {
        const char* what;
        SampleKind kind;
        std::function<void(TProjectData&)> edit;
    } cases[] = {
        {"a layer slot without sheets", K::Wall,
         [](auto& p) {
             // The sample already has no sheets in this slot. Setting the 0 here keeps the case
             // valid should the sample change.
             p.LayerRecords[4].NumberOfLinings = 0;
             p.LayerRecords[4].Density = -1;
             p.LayerRecords[4].YoungsModulus = 0;
         }},
        {"the core of a plain sheet", K::Wall,
         [](auto& p) {
             // Layer 0 is a plain isotropic sheet, so its core has no part in the construction.
             p.LayerRecords[0].Core.Density = 0;
             p.LayerRecords[0].Core.E = 0;
         }},
        {"side B of a one-sided sandwich", K::Wall,
         [](auto& p) {
             // The sample's layer 1 has an elastic core, for which a SkinT2 of 0 is refused.
             // Changing the kind is what takes side B out of use.
             p.LayerRecords[1].Sort = static_cast<std::uint8_t>(MatType::InElasticCore);
             p.LayerRecords[1].Core.SkinT2 = 0;
             p.LayerRecords[1].Core.Density2 = 0;
         }},
        {"the profile of a flat sheet", K::Wall,
         [](auto& p) { p.LayerRecords[0].Profile.RibL = -1; }},
        {"the glazing panes of a wall", K::Wall,
         [](auto& p) {
             // The panes and their gaps are stored with every project but matter to glazing only.
             p.LayerRecords[GlazingPane2].Density = 0;
             p.CavityRecords[4].D = -1;
         }},
        {"a modulus so small that fc*m overflows, in a pane of a wall", K::Wall,
         [](auto& p) {
             // 7800 / 1e-320 is about 7.8e323, beyond the largest double of about 1.8e308. A
             // quantity derived from an unused layer may therefore overflow while reading, and the
             // file still has to be accepted.
             p.LayerRecords[GlazingPane1].Density = 7800;
             p.LayerRecords[GlazingPane1].YoungsModulus = 1e-320;
         }},
        {"the second joist of a double floor", K::Floor, [](auto& p) { p.Joists[1] = TJoist{}; }},
        {"the angle of a diffuse field", K::Wall,
         [](auto& p) {
             // With type 0 the angle is not used, so the same 1e300 that is refused for type 1
             // passes.
             p.SoundFieldSettings.TypeOfSoundField = 0;
             p.SoundFieldSettings.IncidentAngle = 1e300;
         }},
        {"the room of a floor", K::Floor, [](auto& p) { p.ReceivingRoom.Volume = 0; }},
        {"the underlay of a covering without one", K::Floor,
         [](auto& p) { p.FloorCovering.UnderlayDensity = 0; }},
        {"a leak that is off", K::Wall,
         [](auto& p) {
             // With the leak switched off, even a radius far larger than the wall does not matter.
             p.PartitionHasLeaks = false;
             p.LeakInputs.radius = 1e9;
         }},
        {"the floor size of a wall", K::Wall,
         [](auto& p) { p.PartitionDimensions.FloorWidth = 0; }},
        {"a cavity absorber that is not installed", K::Ceiling,
         [](auto& p) {
             // Below the 150 above which SampleAbsorber marks an absorber as installed.
             p.CavityRecords[0].Absorber.FlowResistivity = 100;
             p.CavityRecords[0].Absorber.Thickness = 0;
         }},
    };
    for (const auto& c : cases) EXPECT_EQ(ReadError(c.kind, c.edit), "") << c.what;
    // The unedited samples have to pass as well. Without this baseline a refusal elsewhere in this
    // file could stem from the sample instead of from the edit.
    for (SampleKind k : kAllSampleKinds)
        EXPECT_EQ(ReadError(k, [](auto&) {}), "") << SampleKindName(k);
}

TEST(ConstructionRanges, TheKindIsTheOneTheWindowShowsAfterOpening) {
    // The rows mix pages and types to show which one decides: glazing follows from the type even
    // on a panel page, a wall on the glazing page is a single panel, and the facing page wins over
    // the roof type. An unknown page such as 99 falls back to a single panel.
    const struct {
        int tab, type, panel2Sheets;
        int kind;
    } cases[] = {
        {PagePanel1, PtWall, 1, KindSinglePanel}, {PageFrame1, PtWall, 1, KindDoubleWall},
        {PageFrame1, PtWall, 0, KindSinglePanel}, {PagePanel3, PtFloor, 1, KindDoubleFloor},
        {PagePanel1, PtGlazing, 1, KindGlazing},  {PageGlazing, PtWall, 1, KindSinglePanel},
        {PageFacing, PtRoof, 1, KindFacingOnly},  {99, PtCeiling, 1, KindSinglePanel},
    };
    for (const auto& c : cases) {
        TProjectData p = SampleProject(SampleKind::Wall);
        p.ProgramState.ConstructionTab = c.tab;
        p.ProgramState.ConstructionType = static_cast<std::uint8_t>(c.type);
        // Decides between a single and a double construction on the same page: PageFrame1 with one
        // sheet here is a double wall, with none a single panel.
        p.LayerRecords[2].NumberOfLinings = c.panel2Sheets;
        // Layers 3 and 4 are emptied so that no third panel exists. This is why PagePanel3 gives a
        // double floor in the table and not a triple one.
        p.LayerRecords[3].NumberOfLinings = 0;
        p.LayerRecords[4].NumberOfLinings = 0;
        EXPECT_EQ(ProjectConstructionKind(p), c.kind) << c.tab << " " << c.type;
    }
}

TEST(ConstructionRanges, ALegacyFileIsRefusedNamingTheLineOfTheRecord) {
    // The third layer record (line 24, "18mm Plywood") with a density of -550.
    QByteArray bytes = Fixture("v6400.sor");
    // indexOf finds the first occurrence, or -1 when the text is absent.
    const int at = bytes.indexOf("    550.0");
    // Stops the test if the fixture is missing or no longer contains the number, since replacing
    // at position -1 would alter nothing useful.
    ASSERT_GT(at, 0);
    // Both texts are nine characters long: the minus sign takes the place of one space, so nothing
    // behind it in the record moves.
    bytes.replace(at, 9, "   -550.0");
    // The view refers to the memory of bytes without copying it, so bytes must neither change nor
    // go away during the call.
    const TFileRead<TLegacyProject> read =
        ParseLegacyProject(std::string_view(bytes.constData(), static_cast<size_t>(bytes.size())),
                           TProjectData{}, "old.sor");
    // Fatal, because the error text compared next has a meaning only for a failed read.
    ASSERT_FALSE(read);
    // Compares the whole message, so the file name, the line, the kind of record and the range are
    // all fixed by this test.
    EXPECT_EQ(read.Error,
              "old.sor: line 24: layer record: Density: -550 kg/m³ is outside 1 to 25000 kg/m³");
}

// Each construction kind has its range check look at exactly the values its models read (as
// two valid values giving different results show): a value read and out of range refuses the
// file naming its element, a value not read never does.
TEST(ConstructionRanges, EachKindChecksTheValuesItsModelsReadAndNoOthers) {
    using K = SampleKind;
    using Edit = std::function<void(TProjectData&)>;
    // This group of edits gives a sample its number of panels: the page alone for one, sheets in
    // layer 2 for two, and the third page with sheets in layers 2 and 4 for three.
    const Edit panel1 = [](TProjectData& p) { p.ProgramState.ConstructionTab = PagePanel1; };
    const Edit three = [](TProjectData& p) {
        p.ProgramState.ConstructionTab = PagePanel3;
        p.LayerRecords[2].NumberOfLinings = 1;
        p.LayerRecords[4].NumberOfLinings = 1;
    };
    const Edit two = [](TProjectData& p) { p.LayerRecords[2].NumberOfLinings = 1; };
    // For samples that already have the wanted shape, such as the wall, which is a double wall as
    // it stands.
    const Edit same = [](TProjectData&) {};
    // A construction to test: the sample it starts from and the edit that shapes it. The table
    // below holds references to these objects, so they have to live as long as the table does.
    const struct TKind {
        const char* Name;
        SampleKind Sample;
        Edit Shape;
    } single{"single panel", K::Wall, panel1}, doubleWall{"double wall", K::Wall, same},
        tripleWall{"triple wall", K::Wall, three}, doubleCeiling{"double ceiling", K::Ceiling, two},
        tripleCeiling{"triple ceiling", K::Ceiling, three},
        glazing1{"single glazing", K::GlazingSingle, same},
        glazing2{"double glazing", K::GlazingDouble, same},
        glazing3{"triple glazing", K::GlazingTriple, same}, facing{"facing", K::FacingOnly, same},
        singleFloor{"single floor", K::Floor, panel1}, doubleFloor{"double floor", K::Floor, two},
        tripleFloor{"triple floor", K::Floor, three}, singleRoof{"single roof", K::Roof, panel1},
        doubleRoof{"double roof", K::Roof, two},
        apertureMechel{"aperture, seals", K::ApertureMechel, panel1},
        apertureGomperts{"aperture", K::ApertureGomperts, panel1},
        slitMechel{"slit, seals", K::SlitMechel, panel1};

    // This and the following edits spoil one value each. The number lies outside the range, so
    // whether the file is refused tells whether the kind has the value checked.
    const Edit gapFillDepth = [](TProjectData& p) { p.CavityRecords[4].Absorber.Thickness = -1; };
    const Edit gapResistances = [](TProjectData& p) { p.CavityRecords[5].Resistance = 1e300; };
    const Edit fillDepth = [](TProjectData& p) { p.CavityRecords[0].Absorber.Thickness = -1; };
    // Only the facing sample has its facing applied, so the edit switches it on. A kind that still
    // accepts the file then ignores the facing altogether.
    const Edit facingDepth = [](TProjectData& p) {
        p.FacingRecord.Applied = true;
        p.FacingRecord.Absorber.Thickness = -1;
    };
    // Makes the joist a Z girt first, since the rows are about the width of that beam.
    const Edit girtWidth = [](TProjectData& p) {
        p.Joists[0].Beam = BeamZGirt;
        p.Joists[0].Width = 0;
    };
    // Unlinked first, because a linked depth follows the air gap and the stored one would not
    // count. The value is -1 and not 0, which would be put right and accepted.
    const Edit joistDepth = [](TProjectData& p) {
        p.Joists[0].LinkToAirgap = false;
        p.Joists[0].Depth = -1;
    };
    const Edit secondJoist = [](TProjectData& p) { p.Joists[1].Depth = -1; };
    // With the link on, the joist takes its depth from the air gap, so a single floor needs the
    // gap even without a ceiling below it.
    const Edit linkedGap = [](TProjectData& p) {
        p.Joists[0].LinkToAirgap = true;
        p.CavityRecords[0].D = -1;
    };
    // The same bad gap as in linkedGap with the link off: a single floor without a ceiling then
    // has no use for it.
    const Edit unlinkedGap = [](TProjectData& p) {
        p.Joists[0].LinkToAirgap = false;
        p.CavityRecords[0].D = -1;
    };
    // Unlinked as well, but with sheets in layer 2. The gap counts again, now for the ceiling's
    // sake.
    const Edit ceilingGap = [](TProjectData& p) {
        p.Joists[0].LinkToAirgap = false;
        p.LayerRecords[2].NumberOfLinings = 1;
        p.CavityRecords[0].D = -1;
    };
    // Differs from naturalRain only in the type of rain, so the pair shows that the type decides
    // whether the rate is read.
    const Edit labRain = [](TProjectData& p) {
        p.RainParameters.TypeOfRain = RainLaboratory;
        p.RainParameters.RainfallRate = -1;
    };
    const Edit naturalRain = [](TProjectData& p) {
        p.RainParameters.TypeOfRain = RainNatural;
        p.RainParameters.RainfallRate = -1;
    };
    // Spoils both fills at once, so that one edit serves apertures and slits. The message shows
    // which was read: Mass1 of the aperture fill or Mass2 of the slit fill.
    const Edit fillMass = [](TProjectData& p) {
        p.LeakInputs.ApertureFill.Mass1 = -1;
        p.LeakInputs.SlitFill.Mass2 = -1;
    };
    // Again both fills, as the leak type decides which of them is read.
    const Edit fillFlow = [](TProjectData& p) {
        p.LeakInputs.ApertureFill.Absorber.FlowResistivity = 0;
        p.LeakInputs.SlitFill.Absorber.FlowResistivity = 0;
    };
    // These two fields repeat the masses of the fill. Changing them alone has to leave the file
    // readable even for the model that reads the seals.
    const Edit dialogMasses = [](TProjectData& p) {
        p.LeakInputs.mass1 = -1;
        p.LeakInputs.mass2 = -1;
    };

    // Most values are paired with kinds that read them and kinds that do not. A change to what a
    // model reads needs its row here changed together with the range check.
    const struct {
        const TKind& Kind;
        const char* What;
        Edit Value;
        const char* Refusal; // "" when the kind's models do not read the value
    } cases[] = {
        {glazing2, "the first gap's absorber depth", gapFillDepth,
         "Cavity 5: Absorber: Thickness: -1 m is outside 0 to 2 m"},
        {glazing1, "the first gap's absorber depth", gapFillDepth, ""},
        {glazing3, "the first gap's absorber depth", gapFillDepth, ""},
        {doubleWall, "the first gap's absorber depth", gapFillDepth, ""},
        {glazing3, "the gaps' flow resistances", gapResistances,
         "Cavity 6: Resistance: 1E300 is outside 0 to 10000000"},
        {glazing2, "the gaps' flow resistances", gapResistances, ""},
        {doubleWall, "the cavity's absorber depth", fillDepth, "Cavity 3: Absorber: Thickness"},
        {doubleCeiling, "the cavity's absorber depth", fillDepth, "Cavity 3: Absorber: Thickness"},
        {tripleWall, "the cavity's absorber depth", fillDepth, ""},
        {tripleCeiling, "the cavity's absorber depth", fillDepth, ""},
        {doubleFloor, "the cavity's absorber depth", fillDepth, ""},
        {doubleRoof, "the cavity's absorber depth", fillDepth, ""},
        {glazing2, "the cavity's absorber depth", fillDepth, ""},
        {single, "the facing", facingDepth, "Facing: Absorber: Thickness"},
        {doubleWall, "the facing", facingDepth, "Facing: Absorber: Thickness"},
        {doubleCeiling, "the facing", facingDepth, "Facing: Absorber: Thickness"},
        {facing, "the facing", facingDepth, "Facing: Absorber: Thickness"},
        {singleFloor, "the facing", facingDepth, "Facing: Absorber: Thickness"},
        {doubleRoof, "the facing", facingDepth, "Facing: Absorber: Thickness"},
        {tripleWall, "the facing", facingDepth, ""},
        {tripleCeiling, "the facing", facingDepth, ""},
        {glazing1, "the facing", facingDepth, ""},
        {glazing3, "the facing", facingDepth, ""},
        {singleFloor, "a Z girt's width", girtWidth, "JoistProperties 1: Width"},
        {tripleFloor, "a Z girt's width", girtWidth, "JoistProperties 1: Width"},
        {singleRoof, "a Z girt's width", girtWidth, "JoistProperties 1: Width"},
        {doubleCeiling, "a Z girt's width", girtWidth, ""},
        {doubleFloor, "the joist's depth", joistDepth, "JoistProperties 1: Depth"},
        {doubleCeiling, "the joist's depth", joistDepth, ""},
        {tripleFloor, "the second joist", secondJoist, ""},
        {singleFloor, "the air gap of linked joists", linkedGap, "TriplePanel: D0"},
        {singleRoof, "the air gap of a roof of one panel", linkedGap, ""},
        {singleFloor, "the air gap under its ceiling's sheets", ceilingGap, "TriplePanel: D0"},
        {singleFloor, "the air gap with no ceiling", unlinkedGap, ""},
        {singleRoof, "the rate of laboratory rain", labRain, ""},
        {singleRoof, "the rate of natural rain", naturalRain, "RainFallParameters: RainfallRate"},
        {apertureMechel, "the seals' masses", fillMass, "LeakageParameters: ApertureFill: Mass1"},
        {slitMechel, "the seals' masses", fillMass, "LeakageParameters: SlitFill: Mass2"},
        {apertureGomperts, "the seals' masses", fillMass, ""},
        {apertureMechel, "the fill's flow resistivity", fillFlow,
         "LeakageParameters: ApertureFill: FlowResistivity: 0 rayl/m"},
        {slitMechel, "the fill's flow resistivity", fillFlow,
         "LeakageParameters: SlitFill: FlowResistivity"},
        {apertureGomperts, "the fill's flow resistivity", fillFlow, ""},
        {apertureMechel, "the dialog's copies of the masses", dialogMasses, ""},
    };
    for (const auto& c : cases) {
        // Shape runs before Value, so the spoiled value lands in the finished construction and can
        // override it, as ceilingGap does with the sheets of layer 2. Capturing by reference is
        // fine because ReadError calls the lambda before it returns.
        const std::string m = ReadError(c.Kind.Sample, [&](TProjectData& p) {
            c.Kind.Shape(p);
            c.Value(p);
        });
        // Adds the kind and the value to any failure in this pass, as the rows would otherwise
        // look alike in the output.
        SCOPED_TRACE(std::string(c.Kind.Name) + ", " + c.What);
        // An empty refusal asks for a clean read and is compared exactly. It cannot go through
        // find, which finds an empty string in every message.
        if (*c.Refusal == '\0')
            EXPECT_EQ(m, "");
        else
            EXPECT_NE(m.find(c.Refusal), std::string::npos) << m;
    }
}

// A trapezoidal sheet's period holds its two webs: the soft direction's critical frequency
// takes the root of L - 2t (1 - (t/H)^3), so a period of two sheet thicknesses is the least
// the model takes whatever the height. The file is refused by the period's name below it.
TEST(ConstructionRanges, AProfilePeriodOfLessThanTwoSheetThicknessesIsRefusedByName) {
    // Gives the message for a ceiling whose deck has this period and this number of sheets, or ""
    // when the file is accepted.
    const auto withPeriod = [](double ribL, int sheets) {
        return ReadError(SampleKind::Ceiling, [=](TProjectData& p) {
            // A deck 1.5 mm thick with the narrowest crown and valley: its thickness, not its
            // crown and valley, decides the shortest period.
            p.LayerRecords[0].thickness = 0.0015;
            // Crown and valley together make 2 mm, less than the 3 mm of two sheet thicknesses, so
            // the thickness rule is the stricter one and is reached.
            p.LayerRecords[0].Profile.RibW = 0.001;
            p.LayerRecords[0].Profile.RibV = 0.001;
            p.LayerRecords[0].Profile.RibL = ribL;
            p.LayerRecords[0].NumberOfLinings = sheets;
            // Leaves layer 0 as the panel's only lining, which lets its sheets count as one
            // thicker sheet.
            p.LayerRecords[1].NumberOfLinings = 0;
        });
    };
    // 0.003 / 0.0015 is exactly 2 sheet thicknesses: the limit itself is allowed.
    EXPECT_EQ(withPeriod(0.003, 1), "");
    // 0.00299 / 0.0015 = 1.99333, just under 2. The message gives the ratio and not the period in
    // metres.
    EXPECT_NE(withPeriod(0.00299, 1)
                  .find("Panel 1: Profile: RibL: 1.99333333333333 sheet "
                        "thicknesses is outside 2 to 1000000 sheet thicknesses"),
              std::string::npos)
        << withPeriod(0.00299, 1);
    // Two sheets without a second lining make one sheet twice as thick.
    EXPECT_EQ(withPeriod(0.006, 2), "");
    // Two sheets of 1.5 mm count as 3 mm, so the least period is now 6 mm and 5.9 mm falls short
    // of it. A single sheet would take 5.9 mm.
    EXPECT_NE(withPeriod(0.0059, 2).find("Panel 1: Profile: RibL: "), std::string::npos)
        << withPeriod(0.0059, 2);
    // A flat sheet has no period to check.
    EXPECT_EQ(
        ReadError(SampleKind::Wall, [](TProjectData& p) { p.LayerRecords[0].Profile.RibL = 1e-3; }),
        "");
}

// A trapezoidal sheet's webs run from the crown down to the valley: a period shorter than the
// two together (15 mm beside a crown of 60 and a valley of 80 mm) gave a 0.7 mm steel sheet
// 103 kg/m² and Rw 36. The project and legacy readers refuse it by the period's name, so do
// the list readers for a material and a profile entry; a corrugated sheet has no crown or
// valley to hold, and a period of the two exactly has upright webs.
TEST(ConstructionRanges, AProfilePeriodShorterThanItsCrownAndValleyIsRefusedByName) {
    // Takes the material part of a record, so the same helper serves a project's layers and the
    // list entry further down. Crown and valley add up to 0.06 + 0.08 = 0.14 m.
    const auto deck = [](TMaterialEntry& l, double ribL, MatType kind) {
        l.Sort = static_cast<std::uint8_t>(kind);
        l.Profile.RibL = ribL;
        l.Profile.RibW = 0.06;
        l.Profile.RibV = 0.08;
    };
    // 0.015 / 0.14 = 0.107142857142857: the period is measured in crown and valley widths and has
    // to be at least 1 of them.
    const std::string refusal = "Panel 1: Profile: RibL: 0.107142857142857 crown and valley "
                                "widths is outside 1 to 1000000 crown and valley widths";
    const std::string m = ReadError(SampleKind::Ceiling, [&](TProjectData& p) {
        deck(p.LayerRecords[0], 0.015, MatType::Trapezoidal);
    });
    EXPECT_NE(m.find(refusal), std::string::npos) << m;
    // A period of 0.14 m gives a ratio of exactly 1, which is still accepted.
    EXPECT_EQ(
        ReadError(SampleKind::Ceiling,
                  [&](TProjectData& p) { deck(p.LayerRecords[0], 0.14, MatType::Trapezoidal); }),
        "");
    // The same 15 mm period that was refused above passes once the sheet is corrugated, as only a
    // trapezoidal one has its crown and valley checked.
    EXPECT_EQ(
        ReadError(SampleKind::Ceiling,
                  [&](TProjectData& p) { deck(p.LayerRecords[0], 0.015, MatType::Corrugated); }),
        "");

    // The legacy reader: the deck of the first layer record (crown 20, valley 30 mm) with a
    // period of 40 mm.
    QByteArray bytes = Fixture("v6400.sor");
    // The profile's name is part of the search text, so that these three numbers are found in the
    // right record. They are crown, period and valley in metres.
    const int at = bytes.indexOf("  0.02000  0.20000  0.03000 Trapezoid 35");
    ASSERT_GT(at, 0);
    // Replaces the first 18 characters, crown and period, with a text of the same length, leaving
    // the valley and the name in place. The new ratio is 0.04 / (0.02 + 0.03) = 0.8.
    bytes.replace(at, 18, "  0.02000  0.04000");
    const TFileRead<TLegacyProject> read =
        ParseLegacyProject(std::string_view(bytes.constData(), static_cast<size_t>(bytes.size())),
                           TProjectData{}, "old.sor");
    ASSERT_FALSE(read);
    EXPECT_EQ(read.Error, "old.sor: line 13: layer record: RibL: 0.8 crown and valley widths is "
                          "outside 1 to 1000000 crown and valley widths");

    // The list readers: a material entry and a profile entry.
    TMaterialEntry material = SampleProject(SampleKind::Ceiling).LayerRecords[0];
    deck(material, 0.015, MatType::Trapezoidal);
    // A list entry belongs to no file or panel here, so the message starts with the path of the
    // field inside the entry.
    EXPECT_EQ(EntryRangeProblem(material),
              "Profile/RibL: 0.107142857142857 crown and valley widths is outside 1 to 1000000 "
              "crown and valley widths");
    TProfileEntry profile = material.Profile;
    // A profile on its own has no material around it to tell its kind, so the rule depends on the
    // entry's own Type, which has to be set before the check.
    profile.Type = static_cast<std::uint8_t>(MatType::Trapezoidal);
    EXPECT_EQ(EntryRangeProblem(profile),
              "Profile/RibL: 0.107142857142857 crown and valley widths is outside 1 to 1000000 "
              "crown and valley widths");
    profile.Type = static_cast<std::uint8_t>(MatType::Corrugated);
    // Only the type changed since the refusal above; the widths and the period are the same.
    EXPECT_EQ(EntryRangeProblem(profile), "");
}
