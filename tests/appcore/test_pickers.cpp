// The library pickers without their widgets: what choosing an item writes into the
// construction and the controls, the construction's own entries, the first entries after a
// load, and the floor covering's chart.
#include "appstatefixture.h"
#include "inputcheck.h"
#include "librarypickers.h"
#include "records.h"

#include <optional>

using namespace sorvo;
using namespace sorvo::testing;

namespace {

// Builds a list entry by way of EntryToLayer, with one sheet. Thicknesses are in metres, while the
// fields that the tests read show millimetres.
TLayerRecord Layer(const std::string& name, MatType kind, double thickness, double density,
                   bool custom = false) {
    TMaterialEntry e;
    e.Name = name;
    e.Sort = static_cast<std::uint8_t>(kind);
    e.thickness = thickness;
    e.Density = density;
    e.YoungsModulus = 4e9;
    e.FcM = 12345; // not what density and modulus give
    e.eta = 0.02;
    e.OrthoRatio = 1.0;
    e.colour = 0x123456;
    e.Texture = 3;
    e.Custom = custom;
    e.Core.Name = name + " core";
    // The two skins and the core add up to 0.0005 + 0.0005 + 0.05 = 0.051 m, which is the 51 that
    // the thickness field shows for a sandwich.
    e.Core.SkinT1 = 0.0005;
    e.Core.SkinT2 = 0.0005;
    e.Core.T = 0.05;
    e.Core.E = 5e6;
    e.Core.Density = 40;
    e.Core.Density2 = density;
    e.Core.YoungsModulus2 = e.YoungsModulus;
    e.Core.eta2 = e.eta;
    e.Core.eta = 0.1;
    e.Core.SkinT2Colour = 0x654321;
    TLayerRecord layer;
    EntryToLayer(layer, e, 1);
    // Set again on the layer because EntryToLayer does not carry Custom.
    layer.Custom = custom;
    return layer;
}

// Density and colour are the same for all absorbers; the tests tell them apart by name, flow
// resistivity and thickness.
TAbsorptionEntry Absorber(const std::string& name, double flow, double thickness) {
    TAbsorptionEntry a;
    a.Description = name;
    a.FlowResistivity = flow;
    a.Thickness = thickness;
    a.Density = 24;
    a.colour = 0x00AA00;
    return a;
}

TFloorCoverEntry Covering(const std::string& name, double dL) {
    TFloorCoverEntry c;
    c.Description = name;
    c.Thickness = 0.004;
    c.UnderLayThickness = 0.002;
    c.Colour = 0x0000FF;
    c.UnderlayColour = 0x00FF00;
    c.Texture = 2;
    c.UnderlayTexture = 4;
    // Each band gets its own value, dL plus its index, so a value found in the wrong band is
    // noticed. With dL = 10, band 22 holds 32.
    for (size_t b = 0; b < c.ImpactSoundReduction.size(); ++b)
        c.ImpactSoundReduction[b] = dL + static_cast<double>(b);
    return c;
}

// A started program whose working lists are small and known.
struct TPickerFixture : TCoreFixture {
    TPickerFixture() {
        TWorkingLists& L = S().Lists;
        // The tests choose by slot number, so the order matters: 0 and 1 are boards, 2 has no
        // name, 3 is the membrane, 4 the sandwich and 5 the profile. Add new entries at the end.
        L.MaterialsTable = {
            Layer("Board 12.5", MatType::Isotropic, 0.0125, 700, true),
            Layer("Board 16", MatType::Isotropic, 0.016, 750),
            Layer("", MatType::Isotropic, 0.02, 800),
            Layer("Acoustiblok 16", MatType::Isotropic, 0.003, 1600),
            Layer("Sandwich 100", MatType::ElasticCore, 0.0005, 7850),
            Layer("Profiled", MatType::Trapezoidal, 0.0007, 7850),
        };
        L.GlazingTable = {Layer("Float 6", MatType::Isotropic, 0.006, 2500),
                          Layer("Float 10", MatType::Isotropic, 0.010, 2500, true)};
        // The first two lie on either side of the limit of 150: the first stands for an empty
        // cavity, the second is a real absorber. The third has no name.
        L.AbsorptionTable = {Absorber("Wool 150", 150, 0.05), Absorber("Wool 151", 151, 0.09),
                             Absorber("", 9000, 0.1)};
        L.FloorCoverings = {Covering("Vinyl", 1), Covering("Carpet", 10)};
        // Zeros in the top two bands stand for bands that were not measured; choosing the covering
        // has to fill them.
        L.FloorCoverings[1].ImpactSoundReduction[23] = 0;
        L.FloorCoverings[1].ImpactSoundReduction[24] = 0;
        // A list marked as holding only its built-in entry offers nothing to choose, so the marks
        // are cleared along with the old lists.
        L.BuiltIn = {};
        // The lists were replaced, so slots counted in the previous ones must no longer be
        // accepted.
        ++L.Generation;
    }
    // Starts from empty effects, so a test sees only what its last choice caused. The current
    // generation is passed, which makes the slot count as one of the present lists; the result is
    // false when nothing was assigned.
    bool Choose(TPicker p, int slot) {
        Effects = TCalcEffects{};
        return ChoosePickerItem(S().Session, S().Doc, Inputs, p, slot, S().Lists.Generation,
                                Effects);
    }
    // Returns the text of the first rewrite of the field. The marker for no rewrite differs from
    // an empty string, so a field that was cleared is not mistaken for one left alone.
    QString Rewritten(TControl field) const {
        for (const TFieldRewrite& r : Effects.FieldRewrites)
            if (r.Control == field) return r.Text;
        return QStringLiteral("<none>");
    }
    // Returns a reference into the project, so it shows later choices too.
    const TLayerRecord& LayerAt(int k) { return S().Project.LayerRecords[static_cast<size_t>(k)]; }
};

} // namespace

// Chooses slot 1 with each picker in turn and checks three things: the target took the item's
// name, the right thickness field was rewritten, and the entries of the other pickers stayed as
// they were.
TEST(Pickers, EveryPickerFillsItsOwnTarget) {
    struct Case {
        TPicker Picker;
        int Slot;
        // Reads the name that the choice should have written from the construction itself, so a
        // picker wired to the wrong layer or cavity is found.
        std::function<std::string(const TAppState&)> Target;
        std::optional<TControl> Field; // the thickness field it rewrites, or none
        const char* Text;
    };
    auto layer = [](int k) {
        return [k](const TAppState& s) {
            return s.Project.LayerRecords[static_cast<size_t>(k)].Name.str();
        };
    };
    // Slot 1 is Board 16 for the panels, Float 10 for the glazing and Wool 151 for the cavities,
    // hence the texts 16, 10 and 90 from 0.016, 0.010 and 0.09 m. The facing and the floor
    // covering rewrite no thickness field.
    const Case cases[] = {
        {TPicker::MaterialList1, 1, layer(0), TControl::EdThickness1, "16"},
        {TPicker::MaterialList2, 1, layer(1), TControl::EdThickness2, "16"},
        {TPicker::MaterialList3, 1, layer(2), TControl::EdThickness3, "16"},
        {TPicker::MaterialList4, 1, layer(3), TControl::EdThickness4, "16"},
        {TPicker::MaterialList5, 1, layer(4), TControl::EdThickness5, "16"},
        {TPicker::MaterialList6, 1, layer(5), TControl::EdThickness6, "16"},
        {TPicker::MaterialList10, 1, layer(6), TControl::EdThickness7, "10"},
        {TPicker::MaterialList11, 1, layer(7), TControl::EdThickness8, "10"},
        {TPicker::MaterialList12, 1, layer(8), TControl::EdThickness9, "10"},
        {TPicker::CBAbsorber1, 1,
         [](const TAppState& s) { return s.Project.CavityRecords[0].Absorber.Description.str(); },
         TControl::EdAbsorptionThickness0, "90"},
        {TPicker::CbAbsorber2, 1,
         [](const TAppState& s) { return s.Project.CavityRecords[1].Absorber.Description.str(); },
         TControl::EdAbsorptionThickness1, "90"},
        {TPicker::CbFacingMaterialNew, 1,
         [](const TAppState& s) { return s.Project.FacingRecord.Absorber.Description.str(); },
         std::nullopt, nullptr},
        {TPicker::flooringlist, 1,
         [](const TAppState& s) { return s.Project.FloorCovering.Description.str(); }, std::nullopt,
         nullptr},
    };
    // Ties the table to the number of pickers: a new picker fails here until it gets a row.
    ASSERT_EQ(std::size(cases), static_cast<size_t>(kPickerCount));
    for (const Case& c : cases) {
        // A new fixture for each case, because the comparison below needs a project that only this
        // one choice has touched.
        TPickerFixture f;
        const TProjectData before = f.S().Project;
        ASSERT_TRUE(f.Choose(c.Picker, c.Slot))
            << ControlName(PickerControl(c.Picker)).toStdString();
        // The expected name is taken from the list that PickerList gives for the picker, so a
        // picker that reads from another list fails.
        const std::string expected =
            LibraryItems(f.S().Lists, PickerList(c.Picker))[1].Text.toStdString();
        EXPECT_EQ(c.Target(f.S()), expected) << ControlName(PickerControl(c.Picker)).toStdString();
        if (c.Field) {
            EXPECT_EQ(f.Rewritten(*c.Field).toStdString(), c.Text)
                << ControlName(PickerControl(c.Picker)).toStdString();
        }
        // No other picker's target moved.
        for (TPicker other : AllPickers()) {
            if (other == c.Picker) continue;
            TAppCore previous;
            // A second core holds the project from before the choice, so both sides of the
            // comparison come from the same function. The middle cavity has no picker in the
            // table, so this loop does not notice that the absorber pickers also write to it.
            previous.Doc().Project() = before;
            EXPECT_EQ(ConstructionEntryText(f.S().Project, other),
                      ConstructionEntryText(previous.State().Project, other))
                << ControlName(PickerControl(c.Picker)).toStdString() << " moved "
                << ControlName(PickerControl(other)).toStdString();
        }
        // Each picker has a control of its own.
        for (TPicker other : AllPickers()) {
            if (other == c.Picker) continue;
            EXPECT_NE(PickerControl(other), PickerControl(c.Picker));
        }
    }
}

// Layer and entry differ in the fields that must stay, so each check of a kept field would fail if
// the copy began to take it. The second part covers an entry whose fc*m cannot be computed.
TEST(Pickers, AssignLibraryMaterialCopiesTheLibraryFieldsAndKeepsTheLayersOwn) {
    TLayerRecord layer = Layer("old", MatType::Isotropic, 0.01, 500);
    layer.Profile.Name = "kept profile";
    layer.Profile.RibH = 0.03;
    layer.PoissonsRatio = 0.3;
    layer.Core.PoissonsRatio = 0.25;
    layer.Core.PoissonsRatio2 = 0.26;
    layer.Core.SkinT2Texture = 5;
    layer.Notes = "kept notes";
    layer.Region[3] = true;
    layer.SecuritySetting = SecurityLocked;
    layer.NumberOfLinings = 3;
    TLayerRecord entry = Layer("Sandwich 100", MatType::ElasticCore, 0.0005, 7850);
    entry.Profile.Name = "entry profile";
    entry.Core.PoissonsRatio2 = 0.9;
    entry.Core.SkinT2Texture = 1;
    entry.Notes = "entry notes";

    AssignLibraryMaterial(layer, entry);
    EXPECT_EQ(layer.Name.str(), "Sandwich 100");
    EXPECT_EQ(layer.Sort, static_cast<std::uint8_t>(MatType::ElasticCore));
    EXPECT_DOUBLE_EQ(layer.Density, 7850);
    EXPECT_DOUBLE_EQ(layer.thickness, 0.0005);
    EXPECT_DOUBLE_EQ(layer.FcM, CalcFcM(7850, 4e9)) << "recomputed, not the entry's 12345";
    EXPECT_EQ(layer.colour, 0x123456);
    EXPECT_EQ(layer.Texture, 3);
    EXPECT_EQ(layer.Core.Name.str(), "Sandwich 100 core");
    EXPECT_DOUBLE_EQ(layer.Core.T, 0.05);
    EXPECT_EQ(layer.Core.SkinT2Colour, 0x654321);
    // What the layer keeps.
    EXPECT_EQ(layer.Profile.Name.str(), "kept profile");
    EXPECT_DOUBLE_EQ(layer.Profile.RibH, 0.03);
    EXPECT_DOUBLE_EQ(layer.PoissonsRatio, 0.3);
    EXPECT_DOUBLE_EQ(layer.Core.PoissonsRatio, 0.25);
    EXPECT_DOUBLE_EQ(layer.Core.PoissonsRatio2, 0.26);
    EXPECT_EQ(layer.Core.SkinT2Texture, 5);
    EXPECT_EQ(layer.Notes.str(), "kept notes");
    EXPECT_TRUE(layer.Region[3]);
    EXPECT_EQ(layer.SecuritySetting, SecurityLocked);
    EXPECT_EQ(layer.NumberOfLinings, 3);

    // Without density or modulus the entry's own fc*m stands.
    entry.YoungsModulus = 0;
    AssignLibraryMaterial(layer, entry);
    EXPECT_DOUBLE_EQ(layer.FcM, 12345);
}

// The inner linings of panels 1 and 2 each set one of the two kinds: MaterialList2 sets the first
// and MaterialList3 the second. The kind follows the name of the material, not its density or
// thickness.
TEST(Pickers, TheMembraneRuleSetsTheLiningKindsOfTheInnerLinings) {
    TPickerFixture f;
    // A reference into the project, so the same variable shows the kinds after each later choice.
    const auto& kinds = f.S().Project.LiningKinds[0];
    ASSERT_TRUE(f.Choose(TPicker::MaterialList2, 3));
    EXPECT_EQ(kinds[0], kMembraneLiningKind);
    EXPECT_EQ(kinds[1], 1);
    ASSERT_TRUE(f.Choose(TPicker::MaterialList3, 3));
    EXPECT_EQ(kinds[1], kMembraneLiningKind);
    // The outer linings do not decide it.
    ASSERT_TRUE(f.Choose(TPicker::MaterialList1, 0));
    ASSERT_TRUE(f.Choose(TPicker::MaterialList4, 0));
    EXPECT_EQ(kinds[0], kMembraneLiningKind);
    EXPECT_EQ(kinds[1], kMembraneLiningKind);
    ASSERT_TRUE(f.Choose(TPicker::MaterialList2, 1));
    ASSERT_TRUE(f.Choose(TPicker::MaterialList3, 1));
    EXPECT_EQ(kinds[0], 1);
    EXPECT_EQ(kinds[1], 1);
    // The trailing space makes it another name, and the kind is the ordinary 1.
    EXPECT_EQ(LiningKindOf("Acoustiblok 16 "), 1) << "the name exactly";
}

// Works through the kinds in one fixture: a sandwich has no thickness to type, a profile has one,
// and a plain board hides the label again.
TEST(Pickers, TheKindOfAMaterialDecidesItsThicknessFieldAndLabel) {
    TPickerFixture f;
    // Choose assigns new contents to Effects without replacing the object, so this reference stays
    // valid and always shows the latest choice.
    auto& P = f.Effects.Presentation;
    ASSERT_TRUE(f.Choose(TPicker::MaterialList1, 4));
    EXPECT_FALSE(P.Enabled.value(TControl::EdThickness1));
    EXPECT_TRUE(P.Visible.value(TControl::LbMaterialType1o));
    EXPECT_EQ(P.Caption(TControl::LbMaterialType1o).toStdString(), "Material type =  Elastic Core");
    // The caption must be present and empty. Checking the text alone would not tell a cleared
    // caption from one that was never set.
    EXPECT_TRUE(P.Captions.contains(TControl::LbProfileNameP1));
    EXPECT_TRUE(P.Caption(TControl::LbProfileNameP1).isEmpty());
    // A sandwich's thickness is its skins and core.
    EXPECT_EQ(f.Rewritten(TControl::EdThickness1).toStdString(), "51");
    EXPECT_TRUE(f.Effects.Messages.empty());

    ASSERT_TRUE(f.Choose(TPicker::MaterialList1, 5));
    EXPECT_TRUE(P.Enabled.value(TControl::EdThickness1));
    EXPECT_EQ(P.Caption(TControl::LbMaterialType1o).toStdString(),
              "Material type =  Trapezoidal profile");
    // A profile shows the thickness of its sheet, 0.0007 m as 0.7 mm; its core values are not
    // added as they are for the sandwich.
    EXPECT_EQ(f.Rewritten(TControl::EdThickness1).toStdString(), "0.7");
    ASSERT_TRUE(f.Choose(TPicker::MaterialList1, 0));
    EXPECT_FALSE(P.Visible.value(TControl::LbMaterialType1o));

    // Panel 2's inner and panel 3's inner lining have labels of their own.
    ASSERT_TRUE(f.Choose(TPicker::MaterialList3, 4));
    // Layers 2 and 4 each have a label of their own, and the names in the controls follow the
    // panel: 2i for MaterialList3 and 3i for MaterialList5.
    EXPECT_TRUE(P.Visible.value(TControl::LbMaterialType2i));
    EXPECT_TRUE(P.Captions.contains(TControl::LbProfilenameP3));
    ASSERT_TRUE(f.Choose(TPicker::MaterialList5, 4));
    EXPECT_TRUE(P.Visible.value(TControl::LbMaterialType3i));
    EXPECT_FALSE(P.Enabled.value(TControl::EdThickness5));
}

// The choice still returns true and the sandwich stays in the layer; the single message is the
// only objection. In MaterialList1 the same entry gives no message, as the test above shows.
TEST(Pickers, ASandwichInPanel1sInnerOrPanel2sOuterLiningIsKeptAndReported) {
    for (TPicker p : {TPicker::MaterialList2, TPicker::MaterialList4}) {
        TPickerFixture f;
        ASSERT_TRUE(f.Choose(p, 4));
        EXPECT_EQ(f.LayerAt(PickerLayer(p)).Name.str(), "Sandwich 100");
        ASSERT_EQ(f.Effects.Messages.size(), 1u);
        EXPECT_EQ(f.Effects.Messages[0],
                  (TUserMessage{TMessageKind::Plain,
                                "Sorry, you can not have Elastic or Stiff core materials in "
                                "this layer"}));
    }
}

// Slot 2 of both lists has an empty name, so choosing it must give what slot 1 holds.
TEST(Pickers, AnEntryWithoutANameStandsForTheOneBeforeIt) {
    TPickerFixture f;
    ASSERT_TRUE(f.Choose(TPicker::MaterialList1, 2));
    EXPECT_EQ(f.LayerAt(0).Name.str(), "Board 16");
    ASSERT_TRUE(f.Choose(TPicker::CBAbsorber1, 2));
    EXPECT_EQ(f.S().Project.CavityRecords[0].Absorber.Description.str(), "Wool 151");
    // Slot 0 has none before it.
    f.S().Lists.MaterialsTable[0].Name = "";
    ASSERT_TRUE(f.Choose(TPicker::MaterialList1, 0));
    EXPECT_DOUBLE_EQ(f.LayerAt(0).thickness, 0.0125);
}

// Covers two ways in which glazing differs from the panels: fc*m is copied from the entry and not
// recomputed, and choosing one pane rewrites the thickness fields of all three.
TEST(Pickers, AGlazingPaneKeepsItsEntrysFcmAndRefreshesEveryPaneField) {
    TPickerFixture f;
    // Changed directly in the project, behind the field's back. The choice is made for another
    // pane, so the new text can only come from refreshing every pane: 12.3456 mm becomes 12.35.
    f.S().Project.LayerRecords[GlazingPane3].thickness = 0.0123456;
    ASSERT_TRUE(f.Choose(TPicker::MaterialList11, 1));
    EXPECT_DOUBLE_EQ(f.LayerAt(GlazingPane2).FcM, 12345);
    EXPECT_EQ(f.Rewritten(TControl::EdThickness8).toStdString(), "10");
    EXPECT_EQ(f.Rewritten(TControl::EdThickness9).toStdString(), "12.35")
        << "four significant digits";
    EXPECT_NE(f.Rewritten(TControl::EdThickness7), "<none>");
    EXPECT_TRUE(f.Effects.Presentation.Enabled.value(TControl::EdThickness8));
}

// The limit itself does not count as an absorber: 150 leaves the cavity without one, 151 installs
// it. Both cavity pickers must behave alike, each on its own cavity and field.
TEST(Pickers, AnAbsorberIsInstalledAboveAFlowResistivityOf150) {
    for (TPicker p : {TPicker::CBAbsorber1, TPicker::CbAbsorber2}) {
        const int k = p == TPicker::CBAbsorber1 ? 0 : 1;
        const TControl field = AbsorberField(k);
        TPickerFixture f;
        // A reference, so the checks follow the cavities through both choices and the calculation.
        auto& cav = f.S().Project.CavityRecords;
        ASSERT_TRUE(f.Choose(p, 0));
        EXPECT_FALSE(cav[static_cast<size_t>(k)].Absorber.Installed);
        // The default is the opposite of what is expected, here and below, so the check fails when
        // the choice says nothing about the field.
        EXPECT_FALSE(f.Effects.Presentation.Visible.value(field, true));
        // The middle cavity follows the choice even when it is the empty cavity, not only when an
        // absorber is installed.
        EXPECT_EQ(cav[2].Absorber, cav[static_cast<size_t>(k)].Absorber);
        ASSERT_TRUE(f.Choose(p, 1));
        const TAbsorptionEntry& a = cav[static_cast<size_t>(k)].Absorber;
        EXPECT_TRUE(a.Installed);
        EXPECT_TRUE(f.Effects.Presentation.Visible.value(field, false));
        EXPECT_DOUBLE_EQ(a.FlowResistivity, 151);
        EXPECT_DOUBLE_EQ(a.Thickness, 0.09);
        EXPECT_DOUBLE_EQ(a.Density, 24);
        EXPECT_EQ(a.colour, 0x00AA00);
        EXPECT_EQ(cav[2].Absorber, a) << "the middle cavity takes the absorber last chosen";

        // The calculation that follows keeps it installed, with the chosen thickness.
        ASSERT_TRUE(f.Calc()) << f.Effects.MessageTexts().back().toStdString();
        EXPECT_TRUE(cav[static_cast<size_t>(k)].Absorber.Installed);
        EXPECT_DOUBLE_EQ(cav[static_cast<size_t>(k)].Absorber.Thickness, 0.09);
    }
}

// The flags are set beforehand and must all survive, which shows that the choice copies the
// entry's data without replacing the whole record.
TEST(Pickers, TheFacingAbsorberTakesTheEntryAndKeepsItsFlags) {
    TPickerFixture f;
    TFacingRecord& facing = f.S().Project.FacingRecord;
    facing.Applied = true;
    facing.Alone = true;
    facing.Absorber.Installed = true;
    // Slot 2 is the entry without a name. A cavity picker would take Wool 151 in its place; the
    // facing takes the entry itself, with its 9000 rayl/m.
    ASSERT_TRUE(f.Choose(TPicker::CbFacingMaterialNew, 2));
    EXPECT_EQ(facing.Absorber.Description.str(), "") << "no empty-name rule for the facing";
    EXPECT_DOUBLE_EQ(facing.Absorber.FlowResistivity, 9000);
    EXPECT_DOUBLE_EQ(facing.Absorber.Thickness, 0.1);
    EXPECT_TRUE(facing.Applied && facing.Alone && facing.Absorber.Installed);
    EXPECT_TRUE(f.Effects.FieldRewrites.empty());
}

// An absorber of 150 rayl/m or less stands for an empty cavity: the cavity pickers offer it,
// the facing picker does not, and after a load the facing takes the first one it offers.
TEST(Pickers, TheFacingPickerLeavesOutTheEmptyCavity) {
    TPickerFixture f;
    // Collects slots, not positions. The two differ for the facing, whose first item is slot 1
    // because slot 0 is left out.
    auto offered = [&](TPicker p) {
        std::vector<int> out;
        for (const TPickerItem& item : PickerItems(f.S().Lists, p)) out.push_back(item.Slot);
        return out;
    };
    EXPECT_EQ(offered(TPicker::CbFacingMaterialNew), (std::vector<int>{1, 2}));
    EXPECT_EQ(offered(TPicker::CBAbsorber1), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(offered(TPicker::CbAbsorber2), (std::vector<int>{0, 1, 2}));
    const TProjectData before = f.S().Project;
    // Leaving the item out of the list is not enough: the slot is also refused when it is passed
    // directly, and the project stays untouched.
    EXPECT_FALSE(f.Choose(TPicker::CbFacingMaterialNew, 0));
    EXPECT_EQ(f.S().Project, before);
    // By name, the empty cavity is the construction's own entry, never slot 0.
    f.S().Project.FacingRecord.Absorber.Description = "Wool 150";
    EXPECT_EQ(SlotOfConstruction(f.S().Lists, f.S().Project, TPicker::CbFacingMaterialNew),
              kOwnEntry);
    f.S().Project.CavityRecords[0].Absorber.Description = "Wool 150";
    EXPECT_EQ(SlotOfConstruction(f.S().Lists, f.S().Project, TPicker::CBAbsorber1), 0);

    // After a load each picker takes the first entry it offers: slot 0 for the cavities and slot 1
    // for the facing.
    UpdateComboBoxes(f.S().Settings, f.S().Lists, f.S().Doc, f.S().Engine, f.Inputs, f.Effects);
    EXPECT_EQ(f.S().Project.FacingRecord.Absorber.Description.str(), "Wool 151");
    EXPECT_EQ(f.S().Project.CavityRecords[0].Absorber.Description.str(), "Wool 150");

    // The factory library starts with its empty cavity: the facing starts with the next one.
    TCoreFixture started;
    const TWorkingLists& L = started.S().Lists;
    // The checks below prove something only if the library really starts with an empty cavity, so
    // this comes first and stops the test otherwise.
    ASSERT_LE(L.AbsorptionTable.front().FlowResistivity, 150);
    for (const TPickerItem& item : PickerItems(L, TPicker::CbFacingMaterialNew))
        EXPECT_GT(L.AbsorptionTable[static_cast<size_t>(item.Slot)].FlowResistivity, 150)
            << item.Text.toStdString();
    EXPECT_GT(started.S().Project.FacingRecord.Absorber.FlowResistivity, 150);
}

// The facing page shows the facing the construction holds as soon as it changes, not only
// after a calculation that succeeds: the page and the absorber dialog always agree.
TEST(Pickers, TheFacingPageShowsTheFacingAsItNowIs) {
    TPickerFixture f;
    ASSERT_TRUE(f.Choose(TPicker::CbFacingMaterialNew, 2));
    const TPresentation& P = f.Effects.Presentation;
    EXPECT_EQ(P.Caption(TControl::LbAbsorberThickness).toStdString(), "Thickness   100 mm ");
    EXPECT_EQ(P.Caption(TControl::LbFlowResistivity).toStdString(),
              "Flow Resistivity  9000 Rayl/m");
    EXPECT_EQ(P.Caption(TControl::LbDensity).toStdString(), "Density  24 (kg/m3)");
}

// Carpet has zeros in bands 23 and 24, and choosing it must replace them in the construction.
TEST(Pickers, AFloorCoveringCarriesItsLastMeasuredBandToTheTopBands) {
    TPickerFixture f;
    ASSERT_TRUE(f.Choose(TPicker::flooringlist, 1));
    const TFloorCoverEntry& cover = f.S().Project.FloorCovering;
    EXPECT_EQ(cover.Description.str(), "Carpet");
    EXPECT_DOUBLE_EQ(cover.Thickness, 0.004);
    EXPECT_DOUBLE_EQ(cover.UnderLayThickness, 0.002);
    EXPECT_EQ(cover.Colour, 0x0000FF);
    EXPECT_EQ(cover.UnderlayColour, 0x00FF00);
    EXPECT_EQ(cover.Texture, 2);
    EXPECT_EQ(cover.UnderlayTexture, 4);
    EXPECT_DOUBLE_EQ(cover.ImpactSoundReduction[22], 32);
    // The bands are filled upwards. Band 23 takes the 32 of band 22, then band 24 takes the value
    // band 23 has just received; in the opposite order band 24 would copy a zero.
    EXPECT_DOUBLE_EQ(cover.ImpactSoundReduction[23], 32) << "4 kHz from 3.15 kHz";
    EXPECT_DOUBLE_EQ(cover.ImpactSoundReduction[24], 32) << "5 kHz from 4 kHz";
    // The control remembers the chosen slot as well as the project its covering.
    EXPECT_EQ(f.Inputs.flooringlist, 1);
}

// Tries each picker with the slots that must do nothing: the own entry, a negative number, the
// first slot past the end, and a slot from an older generation. The project is compared once,
// after all of them.
TEST(Pickers, TheOwnItemNoItemAndItemsOfOlderListsAssignNothing) {
    TPickerFixture f;
    const TProjectData before = f.S().Project;
    const std::uint64_t current = f.S().Lists.Generation;
    for (TPicker p : AllPickers()) {
        EXPECT_FALSE(f.Choose(p, kOwnEntry));
        EXPECT_FALSE(f.Choose(p, -7));
        EXPECT_FALSE(f.Choose(p, OfferedCount(f.S().Lists, PickerList(p))));
        // This call goes to ChoosePickerItem directly to pass an outdated generation, so the
        // effects have to be emptied by hand.
        f.Effects = TCalcEffects{};
        EXPECT_FALSE(
            ChoosePickerItem(f.S().Session, f.S().Doc, f.Inputs, p, 0, current - 1, f.Effects));
        EXPECT_TRUE(f.Effects.FieldRewrites.empty());
    }
    EXPECT_EQ(f.S().Project, before);
    // A list that holds only its built-in entry offers nothing to choose.
    f.S().Lists.BuiltIn.Materials = true;
    EXPECT_FALSE(f.Choose(TPicker::MaterialList1, 0));
    EXPECT_EQ(f.S().Project, before);
}

// A preferred slot wins only if its name matches the construction; otherwise the first entry of
// that name is found, and failing that the result is kOwnEntry.
TEST(Pickers, TheConstructionsEntryIsFoundByNameTheChosenOneFirst) {
    TPickerFixture f;
    TWorkingLists& L = f.S().Lists;
    L.MaterialsTable[5].Name = "Board 16"; // a second entry of that name
    f.S().Project.LayerRecords[0].Name = "Board 16";
    EXPECT_EQ(SlotOfConstruction(f.S().Lists, f.S().Project, TPicker::MaterialList1), 1);
    // Slots 1 and 5 now share a name. Preferring 5 keeps 5, while preferring 0, which is Board
    // 12.5, falls back to 1.
    EXPECT_EQ(SlotOfConstruction(f.S().Lists, f.S().Project, TPicker::MaterialList1, 5), 5);
    EXPECT_EQ(SlotOfConstruction(f.S().Lists, f.S().Project, TPicker::MaterialList1, 0), 1);
    f.S().Project.LayerRecords[0].Name = "A project's own board";
    // Slot 1 is preferred, but its name does not match, so the preference is dropped and the entry
    // counts as the project's own.
    EXPECT_EQ(SlotOfConstruction(f.S().Lists, f.S().Project, TPicker::MaterialList1, 1), kOwnEntry);
    EXPECT_EQ(ConstructionEntryText(f.S().Project, TPicker::MaterialList1).toStdString(),
              "A project's own board");
    f.S().Project.FloorCovering.Description = "Carpet";
    EXPECT_EQ(SlotOfConstruction(f.S().Lists, f.S().Project, TPicker::flooringlist), 1);
}

// The choices made first move the construction away from slot 0, and the swaps then change what
// slot 0 holds. What the checks find must therefore come from UpdateComboBoxes and from the
// reordered lists.
TEST(Pickers, AfterALoadTheConstructionTakesTheFirstEntries) {
    TPickerFixture f;
    ASSERT_TRUE(f.Choose(TPicker::MaterialList2, 3)); // the membrane
    ASSERT_TRUE(f.Choose(TPicker::CBAbsorber1, 1));
    ASSERT_TRUE(f.Choose(TPicker::flooringlist, 1));
    TWorkingLists& L = f.S().Lists;
    std::swap(L.MaterialsTable[0], L.MaterialsTable[4]); // a sandwich first
    std::swap(L.AbsorptionTable[0], L.AbsorptionTable[1]);
    // The entries changed places, so slots handed out before the swap no longer mean the same
    // item.
    ++L.Generation;
    // A copy of the typed text, kept to show that the load replaces the absorbers but not this
    // field.
    const QString absorberField = f.Inputs.EdAbsorptionThickness0;

    f.Effects = TCalcEffects{};
    UpdateComboBoxes(f.S().Settings, f.S().Lists, f.S().Doc, f.S().Engine, f.Inputs, f.Effects);
    const TProjectData& p = f.S().Project;
    for (int k = 0; k <= Panel3Outer; ++k) {
        EXPECT_EQ(f.LayerAt(k).Name.str(), "Sandwich 100") << k;
        EXPECT_EQ(f.LayerAt(k).NumberOfLinings, 1);
    }
    EXPECT_EQ(f.LayerAt(GlazingPane2).Name.str(), "Float 6");
    // The blank layer must not pick up the sheet count of 1 that the construction's layers
    // receive.
    EXPECT_EQ(f.S().Lists.BlankLayer.NumberOfLinings, 0);
    // The membrane chosen at the start had set this kind, so the load has to apply the rule again
    // for the new materials.
    EXPECT_EQ(f.S().Project.LiningKinds[0][0], 1) << "no membrane any more";
    EXPECT_EQ(f.Rewritten(TControl::EdThickness1).toStdString(), "51");
    EXPECT_EQ(f.Rewritten(TControl::EdThickness7).toStdString(), "6");
    // The default is true, so a field that the load does not mention fails the check.
    for (int k = 0; k < 4; ++k)
        EXPECT_FALSE(f.Effects.Presentation.Enabled.value(LayerThicknessField(k), true)) << k;
    // Layer 4 holds the sandwich too, but the load says nothing about its field. Choosing a
    // sandwich with MaterialList5 does disable it, so the two paths differ here.
    EXPECT_FALSE(f.Effects.Presentation.Enabled.contains(TControl::EdThickness5));
    EXPECT_TRUE(f.Effects.Presentation.Visible.value(TControl::LbMaterialType1o));
    // Cavities 0 to 3 hold the first absorber; the glazing gaps are empty.
    for (size_t k = 0; k < 4; ++k)
        EXPECT_EQ(p.CavityRecords[k].Absorber.Description.str(), "Wool 151");
    EXPECT_EQ(p.CavityRecords[4].Absorber.Description.str(), "empty");
    EXPECT_FALSE(p.CavityRecords[5].Absorber.Installed);
    EXPECT_EQ(p.FacingRecord.Absorber.Description.str(), "Wool 151");
    EXPECT_EQ(f.Inputs.EdAbsorptionThickness0, absorberField) << "the typed thickness stays";
    EXPECT_EQ(p.FloorCovering.Description.str(), "Vinyl");
    EXPECT_EQ(f.Inputs.flooringlist, 0);
    ASSERT_TRUE(f.Calc()) << f.Effects.MessageTexts().back().toStdString();
}

// Checks only that the choice reaches the calculation and changes the rating, not which value it
// should have.
TEST(Pickers, ChoosingRecalculatesToOtherRatings) {
    TPickerFixture f;
    ASSERT_TRUE(f.Calc());
    const int before = f.S().Results.Rating.RatingValue;
    ASSERT_TRUE(f.Choose(TPicker::MaterialList1, 3)); // 3 mm of a heavy membrane
    ASSERT_TRUE(f.Calc()) << f.Effects.MessageTexts().back().toStdString();
    EXPECT_NE(f.S().Results.Rating.RatingValue, before);
}

// Each band holds its own index, so the height of a point names the band it was drawn from, and
// its position is that index minus 3.
TEST(Pickers, TheImprovementChartsPoints) {
    spectrum dL{};
    for (size_t b = 0; b < dL.size(); ++b) dL[b] = static_cast<double>(b);
    const std::vector<TChartPoint> points = DeltaLnChartPoints(dL);
    // Eight points carry a label, which leaves 21 without one, the number of third-octave bands
    // from 50 Hz to 5 kHz. A labelled band in that range appears twice at the same place, as 63 Hz
    // does below, so the order may have equal positions.
    ASSERT_EQ(points.size(), 29u);
    EXPECT_TRUE(
        std::is_sorted(points.begin(), points.end(),
                       [](const TChartPoint& a, const TChartPoint& b) { return a.X < b.X; }));
    EXPECT_EQ(points.front(), (TChartPoint{1, 4, " "})); // 50 Hz
    EXPECT_EQ(points[1], (TChartPoint{2, 5, "63"}));
    EXPECT_EQ(points[2], (TChartPoint{2, 5, " "}));
    QStringList labels;
    for (const TChartPoint& p : points)
        if (p.Label != " ") labels << p.Label;
    EXPECT_EQ(labels, (QStringList{"63", "125", "250", "500", "1000", "2000", "4000", "8000"}));
    // The 8000 label sits at band 26, 26 - 3 = 23, and has no unlabelled point after it.
    EXPECT_EQ(points.back(), (TChartPoint{23, 26, "8000"}));
}

// A covering stays chosen on any floor, but it counts only on a base that is dense, thick and not
// too stiff. Each case calculates a floor and checks the picker, the chart, the warning and the
// improvement together.
TEST(Pickers, CoveringsAreOfferedOnAHeavyBaseFloorOnly) {
    struct Case {
        double Density, Modulus, Thickness;
        bool Available;
    };
    // The cases vary one property at a time around a base of 2300, 2.5e10 and 0.15 m. A thickness
    // of 0.03 m is not enough and 0.031 m is; 1501 is dense enough and 1400 is not; a modulus of
    // 5e10 is too high.
    const Case cases[] = {
        {2300, 2.5e10, 0.15, true},  {2300, 2.5e10, 0.03, false}, {2300, 2.5e10, 0.031, true},
        {1400, 2.5e10, 0.15, false}, {1501, 2.5e10, 0.15, true},  {2300, 5e10, 0.15, false},
    };
    for (const Case& c : cases) {
        TPickerFixture f;
        TLayerRecord base = Layer("Base", MatType::Isotropic, c.Thickness, c.Density);
        // Layer gives every entry a modulus of 4e9, so the case's own value is set afterwards.
        base.YoungsModulus = c.Modulus;
        f.S().Lists.MaterialsTable.push_back(base);
        f.Inputs.TsPartitionType = PtFloor;
        // The partition is made a floor before anything is chosen, by setting the control and then
        // running its handler.
        TsPartitionTypeClick(f.Inputs, f.S().Settings, f.S().Project, f.S().Page, f.Effects);
        // The fixture has six materials, so the base just added is slot 6.
        ASSERT_TRUE(f.Choose(TPicker::MaterialList1, 6));
        ASSERT_TRUE(f.Choose(TPicker::flooringlist, 1));
        ASSERT_TRUE(f.Calc()) << f.Effects.MessageTexts().back().toStdString();
        const auto& P = f.Effects.Presentation;
        const std::string what = std::to_string(c.Density) + " " + std::to_string(c.Thickness);
        EXPECT_EQ(P.Enabled.value(TControl::flooringlist), c.Available) << what;
        EXPECT_EQ(P.Visible.value(TControl::ChartDeltaLn), c.Available) << what;
        EXPECT_EQ(P.Visible.value(TControl::LBFloorCoverWarning), !c.Available) << what;
        const spectrum& improvement = f.S().Calc.FloorCoverImprovement;
        // Band 10 of Carpet is 10 + 10 = 20, and band 24 is the 32 carried up from band 22. On an
        // unsuitable base both are zero although the covering is still chosen.
        EXPECT_EQ(improvement[10], c.Available ? 20.0 : 0.0) << what;
        EXPECT_EQ(improvement[24], c.Available ? 32.0 : 0.0) << what;
    }
}
