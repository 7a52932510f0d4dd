/*
 * Reads fixture files of successive format versions with ReadLegacyProjectFile and checks what
 * each one yields. Every read is given the project built by Current(), so a value in the result
 * can be traced either to the file or to the project passed in. A table first checks which records
 * each version brings. Later tests follow the values of single sections, and the last one checks
 * the error texts. The expected numbers are those of the fixtures, so a fixture and its test have
 * to change together.
 */
#include "legacyproject.h"
#include "numeric.h"

#include <gtest/gtest.h>

#include <string>

using namespace sorvo;

namespace {

// SORVO_TEST_DATA_DIR has to be defined by the build as a string that ends without a slash.
QString Fixture(const char* name) {
    return QString(SORVO_TEST_DATA_DIR) + "/legacy/" + QString::fromLatin1(name);
}

// A current project with values a legacy file never holds, to see what it leaves alone.
TProjectData Current() {
    // The values set here differ from those the version table expects from a file, such as a slit
    // depth of 0.3 against 0.1 and a joist depth of 0.3 against 0.24. With equal values the table
    // could not tell a record that was read from one that was left alone.
    TProjectData p;
    // 77 is neither the 62.5 read from a file nor the 50 set when the file has no room, so a
    // volume that was simply left alone would show up.
    InitSimpleRoom(p.ReceivingRoom, 0.5, 77);
    p.FloorCovering.Description = "Current cover";
    p.LeakInputs.slitdepth = 0.3;
    p.LeakInputs.aperturedepth = 0.2;
    p.PartitionHasLeaks = false;
    p.RainParameters.TypeOfRain = RainLaboratory;
    p.Joists[0].Depth = 0.3;
    p.Joists[0].LinkToAirgap = true;
    p.LayerRecords[8].Name = "Current pane";
    // Gives a layer that the old files do not hold a value of its own, so that comparing it later
    // is more than comparing two defaults.
    p.LayerRecords[4].Name = "Panel 3 layer";
    p.LayerRecords[1].Profile.Name = "Current profile";
    p.FacingRecord.Absorber.Density = 33;
    p.ShowReferenceSpectrum2 = false;
    p.FileVersionText = "7.0";
    return p;
}

TLegacyProject Read(const char* name) {
    auto read = ReadLegacyProjectFile(Fixture(name), Current());
    // A fatal ASSERT cannot be used in a function that returns a value. A failed read is reported
    // here and an empty project goes back, so the calling test carries on without touching a
    // missing value.
    EXPECT_TRUE(read) << read.Error;
    return read ? *read.Value : TLegacyProject{};
}

} // namespace

// Which records a file holds at each version boundary.
TEST(LegacyProject, VersionGates) {
    struct Case {
        const char* file;
        int version;
        // One flag for each record under test. leakFull goes with leak: the short leak section
        // holds the slit, the full one also the aperture and the leak boxes.
        bool room, cover, leak, leakFull, rain, solidJoists, joist, layer8;
    };
    // A record that appears at one version stays in all later rows, with the exception of
    // solidJoists: true at 6101, false at 6200, true from 6201 to 6300 and false again at 6400,
    // where the joist record is present.
    const Case cases[] = {
        {"v5900.sor", 5900, false, false, false, false, false, false, false, false},
        {"v5901.sor", 5901, false, true, false, false, false, false, false, false},
        {"v6100.sor", 6100, true, true, false, false, false, false, false, false},
        {"v6101.sor", 6101, true, true, true, false, false, true, false, false},
        {"v6200.sor", 6200, true, true, true, true, false, false, false, false},
        {"v6201.sor", 6201, true, true, true, true, true, true, false, false},
        {"v6299.sor", 6299, true, true, true, true, true, true, false, false},
        {"v6300.sor", 6300, true, true, true, true, true, true, false, true},
        {"v6400.sor", 6400, true, true, true, true, true, false, true, true},
    };
    // Kept apart from the project handed to the reader, for comparing whole records at the end of
    // the loop.
    const TProjectData current = Current();
    for (const Case& c : cases) {
        // Adds the fixture's name to any failure in this pass, since the expectations below are
        // the same lines for all files.
        SCOPED_TRACE(c.file);
        const TLegacyProject l = Read(c.file);
        const TProjectData& p = l.Project;
        EXPECT_EQ(l.Version, c.version);
        // The room: read, or only the volume set to 50.
        EXPECT_EQ(p.ReceivingRoom.Volume, c.room ? 62.5 : 50.0);
        EXPECT_EQ(p.ReceivingRoom.ReverberationTimes[2], c.room ? 0.6 : 0.5);
        EXPECT_EQ(p.ReceivingRoom.Surfaces[0].Text3, c.room ? "Surface 0 part C" : "");
        EXPECT_EQ(p.FloorCovering.Description, c.cover ? "Carpet on underlay" : "Current cover");
        EXPECT_EQ(p.LeakInputs.slitdepth, c.leak ? 0.1 : 0.3);
        EXPECT_EQ(p.LeakInputs.aperturedepth, c.leakFull ? 0.12 : 0.2);
        // The optional is filled only with the full section, so a 6101 file has slit values but no
        // leak boxes.
        EXPECT_EQ(l.LeakBoxes.has_value(), c.leakFull);
        EXPECT_EQ(p.RainParameters.TypeOfRain, c.rain ? RainFixedDrop : RainLaboratory);
        EXPECT_EQ(l.HasJoist, c.joist);
        // Without a joist record the joist passed in stays, depth 0.3 included. HasJoist is what
        // tells the caller that it did not come from the file.
        EXPECT_EQ(p.Joists[0].Depth, c.joist ? 0.24 : 0.3);
        EXPECT_EQ(p.LayerRecords[8].Name, c.layer8 ? "4mm Float glass" : "Current pane");
        EXPECT_EQ(l.ObsoleteCavityDepths.has_value(), c.layer8);
        EXPECT_EQ(l.SolidJoistCeiling, c.solidJoists);
        // Never in these files.
        EXPECT_EQ(p.LayerRecords[4], current.LayerRecords[4]);
        EXPECT_EQ(p.CavityRecords[1], current.CavityRecords[1]);
        EXPECT_EQ(p.SoundFieldSettings, current.SoundFieldSettings);
        EXPECT_EQ(p.Joists[1], current.Joists[1]);
    }
}

TEST(LegacyProject, HeaderLayersAndCavities) {
    const TLegacyProject l = Read("v6300.sor");
    const TProjectData& p = l.Project;
    // The version text keeps its trailing blank and so has four characters, like "6.4b" in a later
    // file.
    EXPECT_EQ(p.FileVersionText, "6.3 ");
    EXPECT_EQ(p.LegacyBuildText, "  0");
    // The fields of the job line have fixed widths and keep their padding: 7 characters for the
    // number, 20 for the name and 9 for the date.
    EXPECT_EQ(p.ProjectJobInfo.JobNo, "  J-101");
    EXPECT_EQ(p.ProjectJobInfo.JobName, "      Caf\u00E9 extension");
    EXPECT_EQ(p.ProjectJobInfo.Date, " 12/03/04");
    EXPECT_EQ(p.ProjectJobInfo.Initials, "ABC");
    EXPECT_EQ(p.ProjectJobInfo.Notes[0], "Note \u20AC one");
    EXPECT_EQ(p.ProjectJobInfo.Notes[1], "  second line with leading blanks");
    EXPECT_EQ(p.ProjectJobInfo.Notes[9], "note 10");

    const TLayerRecord& deck = p.LayerRecords[0];
    EXPECT_EQ(deck.Name, "0.7mm Steel deck");
    EXPECT_EQ(deck.Density, 7800);
    EXPECT_EQ(deck.FcM, 17000);
    EXPECT_EQ(deck.eta, 0.001);
    EXPECT_EQ(deck.thickness, 0.0007);
    // The modulus is derived from density and fc*m, here 7800 and 17000, so it has to agree with
    // CalcYoungsModulus exactly.
    EXPECT_EQ(deck.YoungsModulus, CalcYoungsModulus(7800, 17000));
    // The first skin of the core repeats the thickness of the layer itself, 0.0007.
    EXPECT_EQ(deck.Core.SkinT1, 0.0007);
    EXPECT_EQ(deck.colour, 8421504);
    EXPECT_EQ(deck.Sort, static_cast<int>(MatType::Trapezoidal));
    EXPECT_EQ(deck.OrthoRatio, 1.0);
    // The sandwich below reads 1400000 for the same field, a tenth of this default, so the two
    // sources cannot be taken for each other.
    EXPECT_EQ(deck.Core.E, 1.4e7) << "defaults before reading";
    EXPECT_EQ(deck.NumberOfLinings, 1);
    EXPECT_EQ(deck.Profile.RibH, 0.035);
    EXPECT_EQ(deck.Profile.RibW, 0.02);
    EXPECT_EQ(deck.Profile.RibL, 0.2);
    EXPECT_EQ(deck.Profile.RibV, 0.03);
    EXPECT_EQ(deck.Profile.Name, " Trapezoid 35");

    const TLayerRecord& sandwich = p.LayerRecords[1];
    EXPECT_EQ(sandwich.Sort, static_cast<int>(MatType::ElasticCore));
    EXPECT_EQ(sandwich.Core.Density, 40);
    EXPECT_EQ(sandwich.Core.E, 1400000);
    EXPECT_EQ(sandwich.Core.T, 0.05);
    EXPECT_EQ(sandwich.Core.Plateau, 20);
    EXPECT_EQ(sandwich.Core.Density2, 7800);
    EXPECT_EQ(sandwich.Core.YoungsModulus2, 2.0e11);
    EXPECT_EQ(sandwich.Core.eta2, 0.01);
    EXPECT_EQ(sandwich.Core.SkinT2, 0.0005);
    EXPECT_EQ(sandwich.Core.colour, 65280) << "the last integer of the line";
    EXPECT_EQ(sandwich.NumberOfLinings, 2);
    EXPECT_EQ(sandwich.Profile.Name, "Current profile") << "no profile on its panel line";

    // A layer without a name still carries a density and a thickness above zero. Code that asks
    // whether a layer is there cannot go by those numbers; here the empty name and the zero
    // linings mark it.
    const TLayerRecord& empty = p.LayerRecords[2];
    EXPECT_EQ(empty.Name, "");
    EXPECT_EQ(empty.Density, 1000);
    EXPECT_EQ(empty.FcM, 30000);
    EXPECT_EQ(empty.eta, 0.01);
    EXPECT_EQ(empty.thickness, 10.0);
    EXPECT_EQ(empty.NumberOfLinings, 0);

    EXPECT_EQ(p.LayerRecords[3].Sort, static_cast<int>(MatType::Orthotropic));
    EXPECT_EQ(p.LayerRecords[3].OrthoRatio, 3.5);
    EXPECT_EQ(p.LayerRecords[6].colour, 0xFFFFFF) << "no colour on the line: white";
    EXPECT_EQ(p.LayerRecords[6].thickness, 0.006);
    EXPECT_EQ(p.LayerRecords[7].colour, 12345);

    const TAbsorptionEntry& cavityAbsorber = p.CavityRecords[0].Absorber;
    EXPECT_EQ(cavityAbsorber.Description, "Glasswool 50mm");
    EXPECT_EQ(cavityAbsorber.Thickness, 0.05);
    EXPECT_EQ(cavityAbsorber.FlowResistivity, 10000);
    EXPECT_EQ(cavityAbsorber.Density, 16);
    EXPECT_EQ(cavityAbsorber.colour, 65535);
    EXPECT_EQ(p.FacingRecord.Absorber.Description, "Polyester 25mm");
    EXPECT_EQ(p.FacingRecord.Absorber.colour, 0xFFFFFF);
    EXPECT_EQ(p.FacingRecord.Absorber.Density, 33) << "not on its line";

    // The double cavities come back beside the project, not inside it, because they carry lining
    // kinds in addition to the cavity record.
    const TLegacyDoubleCavity& wall = l.DoubleCavities[0];
    EXPECT_EQ(wall.Cavity.D, 0.1);
    EXPECT_EQ(wall.Cavity.StudSpacing, 0.6);
    EXPECT_EQ(wall.Cavity.Connection, 3);
    EXPECT_EQ(wall.LiningKind1, 1);
    EXPECT_EQ(wall.LiningKind2, 3);
    EXPECT_EQ(wall.Cavity.Absorber.Description, "Glasswool 75mm");
    EXPECT_EQ(wall.Cavity.Absorber.colour, 421075);
    const TLegacyDoubleCavity& ceiling = l.DoubleCavities[1];
    EXPECT_EQ(ceiling.Cavity.D, 0.15);
    EXPECT_EQ(ceiling.Cavity.Connection, 13);
    EXPECT_EQ(ceiling.LiningKind1, 0) << "only the frame code on its line";
    EXPECT_EQ(ceiling.LiningKind2, 0);
    // Stops the test when the depths are absent, since dereferencing an empty optional is
    // undefined.
    ASSERT_TRUE(l.ObsoleteCavityDepths);
    EXPECT_EQ((*l.ObsoleteCavityDepths)[0], 0.05);
    EXPECT_EQ((*l.ObsoleteCavityDepths)[1], 0.012);

    const TPartitionRecord& part = p.PartitionDimensions;
    EXPECT_EQ(part.Height, 2.4);
    EXPECT_EQ(part.Length, 3.6);
    EXPECT_TRUE(part.SewellsCorrection);
    EXPECT_FALSE(part.EdgeDamping);
    EXPECT_EQ(part.FloorWidth, 4.0);
    EXPECT_EQ(part.FloorLength, 5.0);
}

TEST(LegacyProject, RoomCoverSpectraAndPages) {
    const TLegacyProject l = Read("v6201.sor");
    const TProjectData& p = l.Project;
    EXPECT_EQ(p.ReceivingRoom.ReverberationTimes[0], 0.4);
    EXPECT_EQ(p.ReceivingRoom.ReverberationTimes[4], 0.8);
    const TSoundAbsorption& s2 = p.ReceivingRoom.Surfaces[2];
    EXPECT_EQ(s2.Text1, "Surface 2 part A");
    EXPECT_EQ(s2.Text2, "");
    EXPECT_EQ(s2.Kind, 2);
    EXPECT_EQ(s2.Area, 12.0);
    EXPECT_EQ(s2.Coefficients[0], 0.1);
    // The kind already in the project passed in stays when the file holds an unknown one; the room
    // text test checks the same rule with a kind of 9.
    EXPECT_EQ(p.ReceivingRoom.Surfaces[7].Kind, 0) << "kind 7 keeps the kind";
    EXPECT_EQ(p.FloorCovering.Thickness, 0.008);
    EXPECT_EQ(p.FloorCovering.UnderLayThickness, 0.005);
    EXPECT_EQ(p.FloorCovering.ImpactSoundReduction[27], 13.5);
    EXPECT_EQ(p.ReferenceSpectrum1[4], 40.0);
    EXPECT_EQ(p.ReferenceSpectrum1[24], 60.0);
    EXPECT_TRUE(p.ShowReferenceSpectrum);
    EXPECT_FALSE(p.ShowReferenceSpectrum2) << "no value above 0";
    EXPECT_EQ(p.ProgramState.ConstructionTab, 2);
    EXPECT_EQ(p.ProgramState.ResultsTab, 1);
}

TEST(LegacyProject, UnreadablePagesLineSelectsPageZero) {
    // A pages line that cannot be read does not fail the file: Read expects success, and both tabs
    // fall back to 0.
    const TLegacyProject l = Read("v6101.sor");
    EXPECT_EQ(l.Project.ProgramState.ConstructionTab, 0);
    EXPECT_EQ(l.Project.ProgramState.ResultsTab, 0);
    // The short leak section of a 6.1 file: the slit only, the leak switch untouched.
    EXPECT_EQ(l.Project.LeakInputs.SlitPositionItem, 1);
    // False comes from Current(), as the short section has no leak switch.
    EXPECT_FALSE(l.Project.PartitionHasLeaks);
    EXPECT_TRUE(l.SolidJoistCeiling);
}

TEST(LegacyProject, LeakSection) {
    const TLegacyProject l = Read("v6201.sor");
    const TLeakageParameters& leak = l.Project.LeakInputs;
    EXPECT_TRUE(l.Project.PartitionHasLeaks);
    EXPECT_EQ(leak.height, 0.005);
    EXPECT_EQ(leak.length, 1.2);
    EXPECT_EQ(leak.LeakType, LeakAperture);
    EXPECT_EQ(leak.radius, 0.025);
    EXPECT_EQ(leak.AperturePositionItem, 2);
    EXPECT_EQ(leak.ApertureModel, LeakModelMechel);
    EXPECT_TRUE(leak.ApertureFill.Sealed) << "flag 0 means sealed";
    EXPECT_EQ(leak.ApertureFill.Mass1, 10.0);
    EXPECT_EQ(leak.ApertureFill.Mass2, 12.0);
    EXPECT_EQ(leak.ApertureFill.Absorber.Description, "Mineral wool fill");
    EXPECT_EQ(leak.SlitModel, LeakModelMechel);
    EXPECT_FALSE(leak.SlitFill.Sealed);
    EXPECT_EQ(leak.SlitFill.Absorber.FlowResistivity, 3000);
    ASSERT_TRUE(l.LeakBoxes);
    // The parentheses around the braces are needed: the preprocessor would otherwise split the
    // macro's arguments at the commas inside them.
    EXPECT_EQ(*l.LeakBoxes, (TLegacyLeakBoxes{true, false, false, true}));

    // "True" is not the upper-case word: the leak is off.
    EXPECT_FALSE(Read("v6200.sor").Project.PartitionHasLeaks);
}

TEST(LegacyProject, RainAndJoist) {
    const TLegacyProject l = Read("v6400.sor");
    const TRainParameters& rain = l.Project.RainParameters;
    EXPECT_TRUE(rain.RainHasCeiling);
    // The rain flags ignore case, unlike the leak switch, for which "True" does not count as on.
    EXPECT_FALSE(rain.ISORainHasCeiling) << "\"false\" in any case";
    EXPECT_EQ(rain.RainfallRate, 25.0);
    EXPECT_EQ(rain.ISORainIntensity, 3);
    EXPECT_EQ(rain.TypeOfRain, RainFixedDrop);
    EXPECT_EQ(rain.RainOutPut, 1);

    const TJoist& joist = l.Project.Joists[0];
    EXPECT_EQ(joist.Beam, BeamTimber);
    EXPECT_EQ(joist.JoistName, " Timber 45 x 240") << "read with its leading blank";
    EXPECT_EQ(joist.Density, 500);
    EXPECT_EQ(joist.Modulus, 9.0e6);
    EXPECT_EQ(joist.Eta, 0.015);
    EXPECT_EQ(joist.Width, 0.045);
    EXPECT_EQ(joist.Spacing, 0.6);
    EXPECT_EQ(joist.Flange, 0.0);
    EXPECT_TRUE(joist.LinkToAirgap);
    // Current() sets the link to true, so the false here must come from the file.
    EXPECT_FALSE(Read("v6400_unlinked.sor").Project.Joists[0].LinkToAirgap);
    EXPECT_EQ(l.Project.FileVersionText, "6.4b");

    // Floor-covering values that filled their field ran into the one before.
    const spectrum& dl = l.Project.FloorCovering.ImpactSoundReduction;
    // The same five values as in the reader's own test, where they are split out of
    // "4.5100.0-12.5123.4  6.5".
    EXPECT_EQ(dl[9], 4.5);
    EXPECT_EQ(dl[10], 100.0);
    EXPECT_EQ(dl[11], -12.5);
    EXPECT_EQ(dl[12], 123.4);
    EXPECT_EQ(dl[13], 6.5);
}

TEST(LegacyProject, FailuresNameTheFileAndTheLine) {
    struct Case {
        const char* file;
        const char* message;
    };
    // The messages are searched for as parts of the error, next to the file's name. Where the text
    // itself is at fault they point into it, by line or by the name of the layer; a file that
    // cannot be opened has no line to name.
    const Case cases[] = {
        {"truncated.sor", "unexpected end of file"},
        {"bad_layer.sor", "materials file incorrect - 18mm Plywood"},
        {"bad_version.sor", "line 1: not a project of an older release"},
        {"missing.sor", "The file cannot be opened"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const auto read = ReadLegacyProjectFile(Fixture(c.file), Current());
        // Has to be fatal, because the error text below has a meaning only when the read failed.
        ASSERT_FALSE(read);
        EXPECT_NE(read.Error.find(c.file), std::string::npos) << read.Error;
        EXPECT_NE(read.Error.find(c.message), std::string::npos) << read.Error;
    }
    const auto truncated = ReadLegacyProjectFile(Fixture("truncated.sor"), Current());
    // The number is the line where the fixture breaks off, so adding or removing lines in that
    // file changes it.
    EXPECT_NE(truncated.Error.find("line 83: unexpected end of file"), std::string::npos)
        << truncated.Error;
}
