// The construction document and its edit functions: each edit writes its record and the
// fields that show it and tells the window those fields' texts; a field written from a record
// stands for the record's value until the user edits it, so a rounded text never changes the
// record; a snapshot puts the document back.
#include "appstatefixture.h"
#include "constructionedits.h"
#include "inputcheck.h"
#include "librarypickers.h"
#include "records.h"

#include <functional>
#include <optional>
#include <vector>

using namespace sorvo;
using namespace sorvo::testing;

namespace {

// Reads the text the inputs hold now. The pointer is dereferenced unchecked, so the name must be
// one that FieldByName knows.
QString Field(const TCoreFixture& f, const char* name) {
    return *FieldByName(f.Inputs, QString::fromLatin1(name));
}

} // namespace

// Runs ten edits one after another on a single document, checks each through its own lambda, and
// then calculates once with all of them in place. The edits stay, so a later one must not undo
// what the final checks read.
TEST(ConstructionDoc, EachEditWritesItsRecordAndFieldsAndTellsTheWindow) {
    TCoreFixture f;
    TConstructionDoc& doc = f.Core->Doc();
    const TSession& session = f.Core->Session();
    struct TCase {
        const char* Name;
        // Gets a new effects object for each case, so the rewrites found in it come from this edit
        // alone.
        std::function<void(TCalcEffects&)> Edit;
        // With std::nullopt the checks on the field and its rewrite are skipped and only the
        // record is checked.
        std::optional<TControl> Field; // a field the edit writes from its record, or none
        // Called after the edit; it reads the document anew instead of relying on a value captured
        // earlier.
        std::function<bool()> Written;
    };
    // This and the records below are copies. Changing them leaves the document as it was until the
    // matching Apply function runs.
    TLayerRecord layer = doc.Project().LayerRecords[2];
    layer.Name = "edited";
    layer.thickness = 0.0127;
    TCavityRecord cavity = doc.Project().CavityRecords[1];
    cavity.D = 0.0925;
    cavity.StudSpacing = 0.4;
    TJoist joist = doc.Project().Joists[0];
    joist.Depth = 0.2;
    // Unlinked, so the joist has a depth of its own; the edit must also clear the link's check
    // box, which the joist case tests.
    joist.LinkToAirgap = false;
    TPartitionRecord size = doc.Project().PartitionDimensions;
    size.Height = 3.1;
    TSimpleRoom room = doc.Project().ReceivingRoom;
    room.Volume = 77;
    TFloorCoverEntry cover = doc.Project().FloorCovering;
    cover.Description = "own covering";
    cover.ImpactSoundReduction[10] = 9;
    TLeakageParameters leak = doc.Project().LeakInputs;
    leak.radius = 0.0033;
    // The slit type must also turn the leak page control to page 1, which the leak case tests
    // along with the radius.
    leak.LeakType = LeakSlit;
    TRainParameters rain = doc.Project().RainParameters;
    rain.RainfallRate = 55;
    // Installed is not set here, yet the cavity absorber case expects it to be on in the document
    // after the edit.
    TAbsorptionEntry absorber;
    absorber.Description = "absorber";
    absorber.Thickness = 0.06;
    absorber.FlowResistivity = 9000;
    TAbsorptionEntry facing = absorber;
    facing.Description = "facing";
    // The lambdas capture by reference, so the records above must outlive this table and must not
    // change before the loop has run.
    const std::vector<TCase> cases = {
        {"layer", [&](TCalcEffects& fx) { ApplyLayerRecord(doc, session, 2, layer, fx); },
         TControl::EdThickness3,
         [&] { return doc.Project().LayerRecords[2].Name.str() == "edited"; }},
        {"cavity", [&](TCalcEffects& fx) { ApplyCavity(doc, session, 1, cavity, fx); },
         TControl::EdFrame2Airgap, [&] { return doc.Project().CavityRecords[1].D == 0.0925; }},
        {"cavity absorber",
         [&](TCalcEffects& fx) { ApplyCavityAbsorber(doc, session, 0, absorber, fx); },
         TControl::EdAbsorptionThickness0,
         [&] {
             // An absorber applied to cavity 0 is expected in record 2 as well, so these two
             // records have to be kept in step.
             const auto& c = doc.Project().CavityRecords;
             return c[0].Absorber.Description.str() == "absorber" &&
                    c[2].Absorber.Description.str() == "absorber" && c[0].Absorber.Installed;
         }},
        {"facing", [&](TCalcEffects& fx) { ApplyFacing(doc, session, facing, fx); }, std::nullopt,
         [&] { return doc.Project().FacingRecord.Absorber.Description.str() == "facing"; }},
        {"joist", [&](TCalcEffects& fx) { ApplyJoist(doc, session, 0, joist, fx); },
         TControl::EdFloorJoistDepth,
         [&] {
             return doc.Project().Joists[0].Depth == 0.2 && !doc.Inputs().CheckBoxLinktoAirGap;
         }},
        {"element size", [&](TCalcEffects& fx) { ApplyPanelDimensions(doc, session, size, fx); },
         std::nullopt, [&] { return doc.Project().PartitionDimensions.Height == 3.1; }},
        {"room", [&](TCalcEffects& fx) { ApplyReceivingRoom(doc, session, room, fx); },
         std::nullopt, [&] { return doc.Project().ReceivingRoom.Volume == 77; }},
        {"covering",
         [&](TCalcEffects& fx) { ApplyFloorCoverTable(doc, session, cover, kOwnEntry, fx); },
         std::nullopt,
         [&] {
             // The covering counts as the user's own table, so the list selection must read
             // kOwnEntry beside the changed band.
             return doc.Project().FloorCovering.ImpactSoundReduction[10] == 9 &&
                    doc.Inputs().flooringlist == kOwnEntry;
         }},
        {"leak", [&](TCalcEffects& fx) { ApplyLeak(doc, session, leak, fx); },
         TControl::apertureradiusedit,
         [&] {
             return doc.Project().LeakInputs.radius == 0.0033 && doc.Inputs().Leakpagecontrol == 1;
         }},
        {"rain", [&](TCalcEffects& fx) { ApplyRain(doc, session, rain, fx); },
         TControl::RainRateEdit, [&] { return doc.Project().RainParameters.RainfallRate == 55; }},
    };
    // For a case that names a field, three things must hold: the record is written, the field
    // stands for a record value, and a rewrite carries the same text as the inputs.
    for (const TCase& c : cases) {
        TCalcEffects fx;
        c.Edit(fx);
        EXPECT_TRUE(c.Written()) << c.Name;
        if (c.Field) {
            const QString name = ControlName(*c.Field);
            EXPECT_TRUE(RecordValueOf(doc.Inputs(), name).has_value()) << c.Name;
            bool rewritten = false;
            // Other rewrites may be present; one entry matching both the control and its current
            // text is enough.
            for (const TFieldRewrite& r : fx.FieldRewrites)
                rewritten =
                    rewritten || (r.Control == *c.Field && r.Text == *FieldByName(f.Inputs, name));
            EXPECT_TRUE(rewritten) << c.Name << ": the window is told the field's new text";
        }
    }
    // The document calculates with what the edits wrote.
    ASSERT_TRUE(f.Calc()) << f.Effects.MessageTexts().back().toStdString();
    // Compared exactly, because the value must come from the record itself and not from the text
    // shown in the field.
    EXPECT_EQ(f.S().Project.LayerRecords[2].thickness, 0.0127);
    EXPECT_EQ(f.S().Project.CavityRecords[1].StudSpacing, 0.4);
}

// Inches make the rounding visible: 0.01 m is 0.3937 in and shows as 0.394, which would read back
// as about 0.0100076 m. The exact comparisons fail if a calculation ever takes that text over the
// record.
TEST(ConstructionDoc, ARoundedFieldNeverChangesItsRecordUntilTheUserEditsIt) {
    TCoreFixture f;
    // The units must be set before the edits, since the edits write the field texts in them.
    f.S().Settings.Units = SetUnitSystem(1); // inches: 10 mm shows as 0.394
    f.S().Settings.UnitsOfMeasurement = 1;
    TConstructionDoc& doc = f.Core->Doc();
    TLayerRecord layer = doc.Project().LayerRecords[0];
    layer.thickness = 0.01;
    TCavityRecord cavity = doc.Project().CavityRecords[0];
    cavity.D = 0.0931;
    TCalcEffects fx;
    ApplyLayerRecord(doc, f.Core->Session(), 0, layer, fx);
    ApplyCavity(doc, f.Core->Session(), 0, cavity, fx);
    EXPECT_EQ(Field(f, "EdThickness1").toStdString(), "0.394");
    // Repeated, because a calculation that wrote a rounded value back could pass once and drift in
    // a later round.
    for (int round = 0; round < 3; ++round) {
        ASSERT_TRUE(f.Calc());
        EXPECT_EQ(f.S().Project.LayerRecords[0].thickness, 0.01) << round;
        EXPECT_EQ(f.S().Project.CavityRecords[0].D, 0.0931) << round;
    }
    // The window puts the same text back: still the record's value.
    TakeFieldText(f.Inputs, QStringLiteral("EdThickness1"), QStringLiteral("0.394"));
    ASSERT_TRUE(f.Calc());
    EXPECT_EQ(f.S().Project.LayerRecords[0].thickness, 0.01);
    // The user typed: the text counts.
    TakeFieldText(f.Inputs, QStringLiteral("EdThickness1"), QStringLiteral("0.5"));
    // A text that differs from the one written ends the link to the record, so the next
    // calculation reads the field.
    EXPECT_FALSE(RecordValueOf(f.Inputs, QStringLiteral("EdThickness1")).has_value());
    ASSERT_TRUE(f.Calc());
    // LengthFactor is shown units per metre, so 0.5 in becomes 0.0127 m.
    EXPECT_DOUBLE_EQ(f.S().Project.LayerRecords[0].thickness,
                     0.5 / f.S().Settings.Units.LengthFactor);
    EXPECT_EQ(f.S().Project.CavityRecords[0].D, 0.0931) << "the other field keeps its record";
}

// The edit leaves the field standing for 0.05 m. RewriteField must end that link, or the
// calculation would go on using 0.05 and ignore the corrected text "80", which is 0.08 m.
TEST(ConstructionDoc, ACorrectedFieldIsReadFromItsTextAgain) {
    TCoreFixture f;
    TConstructionDoc& doc = f.Core->Doc();
    TCavityRecord cavity = doc.Project().CavityRecords[0];
    cavity.D = 0.05;
    TCalcEffects fx;
    ApplyCavity(doc, f.Core->Session(), 0, cavity, fx);
    RewriteField(f.Inputs, fx, TControl::EdFrame1Airgap, QStringLiteral("80"));
    ASSERT_TRUE(f.Calc());
    EXPECT_DOUBLE_EQ(f.S().Project.CavityRecords[0].D, 0.08);
}

TEST(ConstructionDoc, ASnapshotPutsTheWholeDocumentBack) {
    TCoreFixture f;
    TConstructionDoc& doc = f.Core->Doc();
    // Holds the project, the page state and the inputs by value, so later edits do not reach it.
    const TConstructionDoc::TState before = doc.Snapshot();
    {
        // The block's end decides the outcome: when the transaction goes out of scope without
        // Commit, the document returns to its state at this line.
        TDocTransaction preview(doc);
        TLayerRecord layer = doc.Project().LayerRecords[0];
        layer.Name = "previewed";
        TCalcEffects fx;
        ApplyLayerRecord(doc, f.Core->Session(), 0, layer, fx);
        // Page state is changed directly, without an Apply function, to show that the rollback
        // covers more than the records.
        doc.Page().ZGirtNoticeArmed = false;
        EXPECT_EQ(doc.Project().LayerRecords[0].Name.str(), "previewed");
        // Cancel: the transaction ends without a commit.
    }
    EXPECT_EQ(doc.Project(), before.Project);
    EXPECT_EQ(doc.Page(), before.Page);
    // The field texts must go back together with the records, or the window would show a material
    // the project no longer has.
    EXPECT_EQ(Field(f, "EdThickness1"), before.Inputs.EdThickness[0]);
    {
        TDocTransaction accepted(doc);
        TLayerRecord layer = doc.Project().LayerRecords[0];
        layer.Name = "kept";
        TCalcEffects fx;
        ApplyLayerRecord(doc, f.Core->Session(), 0, layer, fx);
        // After Commit the end of the block leaves the edit in place.
        accepted.Commit();
    }
    EXPECT_EQ(doc.Project().LayerRecords[0].Name.str(), "kept");
    // A snapshot is independent of transactions: the older state can still be restored after a
    // committed edit.
    doc.Restore(before);
    EXPECT_EQ(doc.Project(), before.Project);
    EXPECT_EQ(Field(f, "EdThickness1"), before.Inputs.EdThickness[0]);
}

// The same entry goes to an ordinary layer and to a glazing pane. Both use the same function and
// the same record array, and only the index decides whether FcM is taken over.
TEST(ConstructionDoc, ALibraryMaterialKeepsTheLayersProfileAndAPaneItsFcM) {
    TCoreFixture f;
    TConstructionDoc& doc = f.Core->Doc();
    doc.Project().LayerRecords[0].Profile.Name = "Trimdek";
    // A copy of the first library entry, so the changes below leave the table alone.
    TMaterialEntry entry = f.S().Lists.MaterialsTable.front();
    entry.Name = "library";
    // A marker value: finding 1 in a record afterwards means that FcM came from this entry.
    entry.FcM = 1;
    TCalcEffects fx;
    ApplyLibraryMaterial(doc, f.Core->Session(), 0, entry, fx);
    EXPECT_EQ(doc.Project().LayerRecords[0].Profile.Name.str(), "Trimdek");
    EXPECT_NE(doc.Project().LayerRecords[0].FcM, 1);
    EXPECT_EQ(fx.Presentation.Caption(TControl::LbProfileNameP1), QString());
    ApplyLibraryMaterial(doc, f.Core->Session(), GlazingPane1, entry, fx);
    EXPECT_EQ(doc.Project().LayerRecords[GlazingPane1].FcM, 1);
}

// Record 3 is panel 2's outer lining. Its count must reach both the inputs and the index told to
// the window, and the index is the count itself, 2 for 2.
TEST(ConstructionDoc, AChangedSheetCountMovesItsField) {
    TCoreFixture f;
    TConstructionDoc& doc = f.Core->Doc();
    TLayerRecord layer = doc.Project().LayerRecords[3];
    layer.NumberOfLinings = 2;
    TCalcEffects fx;
    ApplyLayerRecord(doc, f.Core->Session(), 3, layer, fx);
    EXPECT_EQ(f.Inputs.Panel2OuterLayer, 2);
    EXPECT_EQ(fx.Presentation.Indices.value(TControl::Panel2OuterLayer), 2);
}

// The choice passed with the profile ends up in the run's settings, not in the layer record, so
// applying a profile to one layer changes a value the whole run shares.
TEST(ConstructionDoc, AProfileSetsTheRunsLamWindleChoice) {
    TCoreFixture f;
    TProfileEntry profile;
    profile.Name = "Corrugated 17";
    profile.RibH = 0.017;
    TCalcEffects fx;
    ApplyProfile(f.Core->Doc(), f.Core->Session(), 3, profile, true, fx);
    EXPECT_EQ(f.S().Project.LayerRecords[3].Profile.Name.str(), "Corrugated 17");
    EXPECT_TRUE(f.S().Settings.UseLamWindle);
    EXPECT_EQ(fx.Presentation.Caption(TControl::LbProfilenameP3), QString())
        << "the label names the profile of the panel's first lining";
}
