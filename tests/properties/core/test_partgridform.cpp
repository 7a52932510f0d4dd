#include "partgridform.h"
#include "propertiestestenv.h"

#include <gtest/gtest.h>

#include <set>
#include <string_view>
#include <vector>

using namespace sorvo;
using namespace sorvo::testing;

namespace {

// The grid's field of a material row, of an absorber row (by list element), and its own.
const TPartGridFields kGrid;
int M(std::string_view path) {
    for (int f = 0; f < kGrid.Count(); ++f)
        if (kGrid.Material(f) && path == kGrid.Material(f)->List.Path) return f;
    return -1;
}
int A(std::string_view path) {
    for (int f = 0; f < kGrid.Count(); ++f)
        if (kGrid.Absorber(f) && path == kGrid.Absorber(f)->List.Path) return f;
    return -1;
}
const int PfThickness = M("SideA/Thickness");
const int PfDensity = M("SideA/Density");
const int PfModulus = M("SideA/YoungsModulus");
const int PfDamping = M("SideA/Damping");
const int PfLinings = kGrid.Linings();
const int PfCoreThickness = M("Core/Thickness");
const int PfCoreDensity = M("Core/Density");
const int PfCoreModulus = M("Core/YoungsModulus");
const int PfCoreDamping = M("Core/Damping");
const int PfSkinT2 = M("SideB/Thickness");
const int PfModulus2 = M("SideB/YoungsModulus");
const int PfEta2 = M("SideB/Damping");
const int PfProfileName = M("Profile/Name");
const int PfRibL = M("Profile/RibL");
const int PfRibH = M("Profile/RibH");
const int PfAbsorberThickness = A("Properties/Thickness");
const int PfFlowResistivity = A("Properties/Damping");
const int PfAbsorberDensity = A("Properties/Density");
const int PfAirgap = kGrid.Airgap();
const int PfStudSpacing = kGrid.StudSpacing();

TPartValue LayerPart(const TLayerRecord& layer) {
    TPartValue v;
    v.Kind = PartLayer;
    v.Layer = layer;
    return v;
}

TAbsorptionEntry Batt() {
    TAbsorptionEntry a;
    a.Description = "Glasswool 50 mm";
    a.Thickness = 0.05;
    a.FlowResistivity = 12345.6;
    a.Density = 11.3;
    a.colour = 65535;
    a.Installed = true;
    return a;
}

TPartValue CavityPart(std::uint8_t kind) {
    TPartValue v;
    v.Kind = kind;
    v.Cavity.D = 0.0925;
    v.Cavity.StudSpacing = 0.6;
    v.Cavity.Absorber = Batt();
    v.FacingAbsorber = Batt();
    v.FacingAbsorber.Description = "Polyester 25 mm";
    v.FacingAbsorber.Thickness = 0.025;
    return v;
}

TPartValue WriteOk(const TPartGridForm& f) {
    const auto r = f.Write();
    EXPECT_TRUE(r.Value) << r.Error.toStdString();
    return r.Value.value_or(TPartValue{});
}

QStringList RowLabels(const TPartGridForm& f) {
    QStringList l;
    for (const TPartRow& r : f.Rows()) l << r.Label;
    return l;
}

QString RowText(const TPartGridForm& f, int row) {
    const TPartRow r = f.Rows()[static_cast<size_t>(row)];
    return r.Field < 0 ? r.FixedText : f.Fields().Text(r.Field);
}

} // namespace

TEST(PartGridForm, CloseWithoutChangesLeavesThePartAsItWas) {
    const TPartValue cases[] = {
        LayerPart(Plasterboard()),
        LayerPart(Laminate()),
        LayerPart(Orthotropic()),
        LayerPart(SteelDeck()),
        LayerPart(SteelDeck(MatType::Corrugated)),
        CavityPart(PartCavityAbsorber),
        CavityPart(PartCavity),
        CavityPart(PartFacingAbsorber),
    };
    for (const auto& units : {Metric(), Imperial()}) {
        for (const TPartValue& v : cases) {
            TPartGridForm f(v, {}, English(), units, '.');
            // Every tab is visited, as a user looking at the part would.
            for (int t = 0; t < f.TabNames().size(); ++t) ASSERT_FALSE(f.ChangeTab(t));
            EXPECT_EQ(WriteOk(f), v) << v.Layer.Name;
        }
    }
}

TEST(PartGridForm, TabsByPartAndLayerKind) {
    const auto tabs = [](const TPartValue& v) {
        return TPartGridForm(v, {}, English(), Metric(), '.').TabNames();
    };
    EXPECT_EQ(tabs(LayerPart(Plasterboard())), QStringList{"Properties"});
    EXPECT_EQ(tabs(LayerPart(Orthotropic())), QStringList{"Properties"});
    EXPECT_EQ(tabs(LayerPart(Laminate())), (QStringList{"Side A", "Core", "Side B"}));
    EXPECT_EQ(tabs(LayerPart(SteelDeck())), (QStringList{"Properties", "Profile"}));
    EXPECT_EQ(tabs(LayerPart(SteelDeck(MatType::Corrugated))),
              (QStringList{"Properties", "Profile"}));
    // Absorbers and cavities: one tab and no material picker.
    for (std::uint8_t k : {PartCavityAbsorber, PartCavity, PartFacingAbsorber}) {
        TPartGridForm f(CavityPart(k), {}, English(), Metric(), '.');
        EXPECT_EQ(f.TabNames(), QStringList{"Properties"});
        EXPECT_FALSE(f.HasMaterialPicker());
    }
}

TEST(PartGridForm, RowsOfEachView) {
    TPartGridForm layer(LayerPart(Orthotropic()), {}, English(), Metric(), '.');
    EXPECT_EQ(RowLabels(layer),
              (QStringList{"Thickness (mm)", "Density (kg/m3)", "Youngs Modulus (GPa)", "Damping",
                           "Number of Linings", "Orthotropic Ratio", "", "Colour", "Texture",
                           "Regions"}));
    EXPECT_EQ(RowText(layer, 0), "100.0");
    EXPECT_EQ(RowText(layer, 2), "11.0");
    EXPECT_EQ(RowText(layer, 4), "2");
    EXPECT_EQ(RowText(layer, 5), "2.7");

    // A flow resistivity has no unit factor; an absorber of 50 mm shows 50.0.
    for (const auto& units : {Metric(), Imperial()}) {
        TPartGridForm a(CavityPart(PartCavityAbsorber), {}, English(units.System), units, '.');
        EXPECT_EQ(a.PartName(), "Glasswool 50 mm");
        EXPECT_EQ(a.Rows()[1].Label, "Flow Resistivity   Rayl/m");
        EXPECT_EQ(RowText(a, 1), units.System == Units::mm ? "12346.0" : "12346.00");
        EXPECT_EQ(RowText(a, 0), units.System == Units::mm ? "50.0" : "1.97");
    }

    // A cavity: its frame's caption, the fixed cavity colour, and for a glazing gap no studs.
    TPartContext walls{false, 1, "Timber studs", "Steel studs"};
    TPartGridForm cavity(CavityPart(PartCavity), walls, English(), Metric(), '.');
    EXPECT_EQ(cavity.PartName(), "Steel studs");
    EXPECT_EQ(RowText(cavity, 0), "92.5");
    EXPECT_EQ(RowText(cavity, 1), "600.0");
    EXPECT_EQ(RowText(cavity, kColourRow), "12054783");
    TPartGridForm gap(CavityPart(PartCavity), {true, 4, "", ""}, English(), Metric(), '.');
    EXPECT_EQ(gap.PartName(), "Cavity");
    EXPECT_EQ(gap.Rows()[1].Label, "");
    EXPECT_EQ(gap.Rows()[1].Field, -1);

    // The profile tab of a trapezoidal sheet shows its name and ribs.
    TPartGridForm deck(LayerPart(SteelDeck()), {}, English(), Metric(), '.');
    ASSERT_FALSE(deck.ChangeTab(1));
    EXPECT_EQ(deck.View(), TPartView::Profile);
    EXPECT_EQ(RowText(deck, 0), "Deck 40/200");
    EXPECT_EQ(deck.Rows()[1].Label, "Rib Width (mm)");
    EXPECT_EQ(RowText(deck, 1), "17");
}

// What each tab stores goes into its own part of the layer; values typed on one tab stay
// while another is shown.
TEST(PartGridForm, EachTabWritesItsOwnFields) {
    TPartGridForm f(LayerPart(Laminate()), {}, English(), Metric(), '.');
    f.Fields().Type(PfDensity, "2490");
    f.PickTexture(2); // side A
    ASSERT_FALSE(f.ChangeTab(2));
    f.Fields().Type(PfSkinT2, "6");
    f.PickTexture(6); // side B
    f.PickColour(255);
    ASSERT_FALSE(f.ChangeTab(1));
    f.Fields().Type(PfCoreThickness, "1.52");
    ASSERT_FALSE(f.ChangeTab(0));
    EXPECT_EQ(f.Fields().Text(PfDensity), "2490");

    const TLayerRecord L = WriteOk(f).Layer;
    TLayerRecord expected = Laminate();
    expected.Density = 2490;
    expected.FcM = CalcFcM(2490, expected.YoungsModulus);
    expected.Texture = 2;
    expected.Core.SkinT2 = 0.006;
    expected.Core.SkinT2Texture = 6;
    expected.Core.SkinT2Colour = 255;
    expected.Core.T = 0.00152;
    EXPECT_EQ(L, expected);
}

TEST(PartGridForm, ProfileTabWritesTheRibsNotTheCore) {
    const TLayerRecord deck = SteelDeck(MatType::Corrugated);
    TPartGridForm f(LayerPart(deck), {}, English(), Metric(), '.');
    ASSERT_FALSE(f.ChangeTab(1));
    f.Fields().Type(PfRibH, "35");
    f.Fields().Type(PfProfileName, "Deck 35/200");
    const TLayerRecord L = WriteOk(f).Layer;
    EXPECT_EQ(L.Profile.RibH, 0.035);
    EXPECT_EQ(L.Profile.Name, "Deck 35/200");
    EXPECT_EQ(L.Core, deck.Core);
    EXPECT_EQ(L.Profile.RibW, deck.Profile.RibW);
}

TEST(PartGridForm, LayerAndAbsorberAndCavityFields) {
    TPartGridForm layer(LayerPart(Plasterboard()), {}, English(), Metric(), '.');
    layer.Fields().Type(PfThickness, "15");
    layer.Fields().Type(PfLinings, "3");
    const TLayerRecord L = WriteOk(layer).Layer;
    EXPECT_EQ(L.thickness, 0.015);
    EXPECT_EQ(L.Core.SkinT1, 0.015);
    EXPECT_EQ(L.NumberOfLinings, 3);
    EXPECT_EQ(L.eta, 0.0004);

    TPartGridForm facing(CavityPart(PartFacingAbsorber), {}, English(), Imperial(), '.');
    facing.Fields().Type(PfFlowResistivity, "5000");
    facing.Fields().Type(PfAbsorberThickness, "2");
    const TPartValue v = WriteOk(facing);
    EXPECT_EQ(v.FacingAbsorber.FlowResistivity, 5000);
    EXPECT_DOUBLE_EQ(v.FacingAbsorber.Thickness, 2 / 39.37);
    EXPECT_EQ(v.Cavity, CavityPart(PartFacingAbsorber).Cavity);

    // A glazing gap stores its depth only.
    TPartGridForm gap(CavityPart(PartCavity), {true, 4, "", ""}, English(), Metric(), '.');
    gap.Fields().Type(PfAirgap, "16");
    gap.Fields().Type(PfStudSpacing, "400");
    const TPartValue g = WriteOk(gap);
    EXPECT_EQ(g.Cavity.D, 0.016);
    EXPECT_EQ(g.Cavity.StudSpacing, 0.6);
}

TEST(PartGridForm, ATabWithTextThatIsNoNumberStays) {
    TPartGridForm f(LayerPart(Laminate()), {}, English(), Metric(), '.');
    f.Fields().Type(PfDamping, "high");
    EXPECT_EQ(f.ChangeTab(1), "'high' is not a valid floating point value");
    EXPECT_EQ(f.Tab(), 0);
    EXPECT_FALSE(f.Write().Value);
    f.Fields().Type(PfLinings, "1.5");
    f.Fields().Type(PfDamping, "0.02");
    EXPECT_EQ(f.ChangeTab(1), "'1.5' is not a valid integer value");
}

TEST(PartGridForm, RefusalsOfALayer) {
    struct Case {
        TLayerRecord layer;
        int field;
        const char* text;
        bool refused;
    };
    const Case cases[] = {
        {Plasterboard(), PfDensity, "0", true},     {Plasterboard(), PfModulus, "-2", true},
        {Plasterboard(), PfThickness, "0", true},   {Laminate(), PfThickness, "0", true},
        {Laminate(), PfCoreThickness, "0", true},   {Laminate(), PfCoreModulus, "0", true},
        {Laminate(), PfSkinT2, "0", true},          {Laminate(), PfModulus2, "0", false},
        {SoftSandwich(), PfCoreDamping, "0", true},
    };
    for (const Case& c : cases) {
        TPartGridForm f(LayerPart(c.layer), {}, English(), Metric(), '.');
        f.Fields().Type(c.field, c.text);
        EXPECT_EQ(f.Refusal(c.field).has_value(), c.refused) << c.field;
        EXPECT_EQ(f.Write().Value.has_value(), !c.refused) << c.field;
    }
}

// Every number of every part is checked by the range of its quantity, the one the project
// reader checks, and the message names the field, the value and the range.
TEST(PartGridForm, ValuesOutsideTheirRangesAreRefused) {
    const struct {
        TPartValue part;
        TPartContext context;
        int field;
        const char* text;
        const char* message; // its start; nullptr: accepted
    } cases[] = {
        {LayerPart(Plasterboard()),
         {},
         PfDensity,
         "1e30",
         "Density: 1E30 kg/m3 is outside 1 to 25000 kg/m3."},
        {LayerPart(Plasterboard()),
         {},
         PfDamping,
         "-0.5",
         "Damping: -0.5 is outside 0.00001 to 2."},
        {LayerPart(Plasterboard()),
         {},
         PfThickness,
         "-12.5",
         "Thickness: -12.5 mm is outside 0.01 to 2000 mm."},
        {LayerPart(Plasterboard()), {}, PfDensity, "1", "Density: 1 kg/m3 with Youngs Modulus"},
        {LayerPart(Laminate()), {}, PfCoreDensity, "0", "Density (Core): 0 kg/m3 is outside"},
        {LayerPart(Laminate()), {}, PfEta2, "9", "Damping (Side B): 9 is outside 0.00001 to 2."},
        {LayerPart(SteelDeck()), {}, PfRibH, "-40", "Rib Height: -40 mm is outside 1 to 5000"},
        {CavityPart(PartFacingAbsorber),
         {},
         PfAbsorberThickness,
         "-50",
         "Thickness: -50 mm is outside 0 to 2000 mm. It has been set back to 25.0 mm."},
        {CavityPart(PartFacingAbsorber),
         {},
         PfFlowResistivity,
         "-1",
         "Flow Resistivity: -1 Rayl/m is outside 1 to 1E7 Rayl/m."},
        {CavityPart(PartCavityAbsorber),
         {},
         PfAbsorberDensity,
         "5000",
         "Density: 5000 kg/m3 is outside 0 to 2000 kg/m3."},
        {CavityPart(PartCavity), {}, PfAirgap, "-10", "Airgap: -10 mm is outside 1 to 10000 mm."},
        {CavityPart(PartCavity),
         {true, 4, "", ""},
         PfAirgap,
         "2000",
         "Airgap: 2000 mm is outside 0 to 1000 mm."},
        {CavityPart(PartCavity), {}, PfStudSpacing, "-600", "Stud spacing: -600 mm is outside"},
        {CavityPart(PartCavity), {}, PfAirgap, "150", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        TPartGridForm f(c.part, c.context, English(), Metric(), '.');
        f.Fields().Type(c.field, c.text);
        const auto refusal = f.Refusal(c.field);
        const auto r = f.Write();
        if (c.message == nullptr) {
            EXPECT_FALSE(refusal) << refusal.value_or("").toStdString();
            EXPECT_TRUE(r.Value);
            continue;
        }
        ASSERT_TRUE(refusal);
        EXPECT_TRUE(refusal->startsWith(c.message)) << refusal->toStdString();
        EXPECT_FALSE(r.Value);
        EXPECT_EQ(r.Error, *refusal);
    }
}

// The picker replaces the layer's material and keeps what belongs to the layer: sheet count,
// profile, Poisson's ratios.
TEST(PartGridForm, MaterialPickReplacesTheMaterial) {
    TLayerRecord layer = SteelDeck();
    layer.NumberOfLinings = 2;
    TPartGridForm f(LayerPart(layer), {}, English(), Metric(), '.');
    ASSERT_FALSE(f.ChangeTab(1));
    f.Fields().Type(PfRibH, "50"); // lost with the pick, as the tab starts again
    f.PickMaterial(Laminate());
    EXPECT_EQ(f.Tab(), 0);
    EXPECT_EQ(f.TabNames(), (QStringList{"Side A", "Core", "Side B"}));
    EXPECT_EQ(f.PartName(), "Laminated glass, 0.76 PVB 10.76 mm");
    const TLayerRecord L = WriteOk(f).Layer;
    EXPECT_EQ(L.Name, Laminate().Name);
    EXPECT_EQ(L.Sort, Laminate().Sort);
    EXPECT_EQ(L.Core.T, Laminate().Core.T);
    EXPECT_EQ(L.NumberOfLinings, 2);
    EXPECT_EQ(L.Profile, layer.Profile);
}

// A trapezoidal sheet's period and thickness go together: either typed so that the period
// holds less than two sheet thicknesses is refused on the field that was typed.
TEST(PartGridForm, APeriodShorterThanTwoSheetThicknessesIsRefused) {
    const struct {
        int field;
        const char* text;
        const char* message; // nullptr: accepted
    } cases[] = {
        {PfRibL, "1.3",
         "Rib Period: 1.3 mm is less than 2 times the thickness of its sheets, 0.7 mm"},
        {PfThickness, "150",
         "Rib Period: 200 mm is less than 2 times the thickness of its sheets, 150 mm"},
        {PfThickness, "100", nullptr},
        // The period holds the crown and the valley too (17.3 and 45 mm).
        {PfRibL, "62",
         "Rib Period: 62 mm is less than its crown and valley widths together, "
         "62.3 mm"},
        {PfRibL, "62.3", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        TPartGridForm f(LayerPart(SteelDeck()), {}, English(), Metric(), '.');
        f.Fields().Type(c.field, c.text);
        const auto r = f.Write();
        if (c.message == nullptr) {
            EXPECT_TRUE(r.Value) << r.Error.toStdString();
            continue;
        }
        EXPECT_FALSE(r.Value);
        EXPECT_EQ(r.Error.toStdString(), c.message);
        EXPECT_EQ(r.Field, c.field);
    }
}

namespace {

// A part whose grid shows a table row's view: a layer of a kind the row is shown for, or an
// absorber; and the tab that shows it.
std::pair<TPartValue, int> PartShowing(int field) {
    switch (kGrid.View(field)) {
    case TPartView::Core:
        return {LayerPart(Laminate()), 1};
    case TPartView::SideB:
        return {LayerPart(Laminate()), 2};
    case TPartView::Profile:
        return {LayerPart(SteelDeck()), 1};
    case TPartView::Absorber:
        return {CavityPart(PartFacingAbsorber), 0};
    default:
        return {LayerPart(Orthotropic()), 0};
    }
}

// How the grid names a row in English: its caption, a core's and side B's with their part.
std::string CaptionOf(const TPartGridForm& f, int field) {
    return f.Caption(field).trimmed().toStdString() +
           (kGrid.View(field) == TPartView::Core    ? " (Core)"
            : kGrid.View(field) == TPartView::SideB ? " (Side B)"
                                                    : "");
}

} // namespace

// The grid's fields are the rows of the material and absorber field tables that place one in
// the grid: each shows at its row on its part's tab, labelled by its caption, in its row's
// format, and a number outside its row's range is refused in the row's words.
TEST(PartGridForm, EveryRowTheTablesPlaceIsAFieldAtItsRow) {
    std::vector<const TGridField*> placed;
    for (const TMaterialField& row : MaterialFields())
        if (row.Grid.Row >= 0) placed.push_back(&row.Grid);
    for (const TAbsorberField& row : AbsorberFields())
        if (row.Grid.Row >= 0) placed.push_back(&row.Grid);
    int fields = 0;
    for (int f = 0; f < kGrid.Count(); ++f) {
        const TGridField* grid = kGrid.Material(f)   ? &kGrid.Material(f)->Grid
                                 : kGrid.Absorber(f) ? &kGrid.Absorber(f)->Grid
                                                     : nullptr;
        if (grid == nullptr) continue;
        ++fields;
        std::erase(placed, grid);
        if (kGrid.Mirror(f)) std::erase(placed, &kGrid.Mirror(f)->Grid);
        const auto [part, tab] = PartShowing(f);
        TPartGridForm form(part, {}, English(), Metric(), '.');
        ASSERT_FALSE(form.ChangeTab(tab));
        SCOPED_TRACE(form.Caption(f).toStdString());
        ASSERT_EQ(form.Rows().at(static_cast<size_t>(grid->Row)).Field, f);
        EXPECT_TRUE(form.Rows()[static_cast<size_t>(grid->Row)].Label.startsWith(form.Caption(f)));
        ASSERT_FALSE(form.Caption(f).isEmpty());
        const TMember<TMaterialEntry>* m = kGrid.Material(f) ? &kGrid.Material(f)->Member : nullptr;
        const TFieldRange& range =
            kGrid.Material(f) ? kGrid.Material(f)->Range : kGrid.Absorber(f)->Range;
        if (form.Fields().Style(f).Kind != TFieldKind::Fixed) continue;
        EXPECT_EQ(form.Fields().Style(f).Precision, grid->Display.Precision);
        if (!range.Checked || (m && m->Type != TValueType::Real)) continue;
        form.Fields().Type(f, "1e30");
        const std::string refusal = form.Refusal(f).value_or("").toStdString();
        EXPECT_EQ(refusal.rfind(CaptionOf(form, f) + ": 1E30", 0), 0u) << refusal;
        EXPECT_NE(refusal.find("is outside"), std::string::npos) << refusal;
    }
    EXPECT_TRUE(placed.empty()) << placed.size() << " rows placed in the grid are no field";
    EXPECT_GE(fields, 25);
}

// The places of the grid: one field a row on each tab, a colour in the colour row and a
// texture in the texture row (where their pickers are), and the sheet count's and regions'
// rows the grid's own.
TEST(PartGridForm, EachTabHoldsItsFieldsAtRowsOfTheirOwn) {
    for (TPartView view : {TPartView::Layer, TPartView::Core, TPartView::SideB, TPartView::Profile,
                           TPartView::Absorber, TPartView::Cavity}) {
        std::set<int> rows;
        for (int f : kGrid.OfView(view)) {
            const int row = kGrid.Row(f);
            EXPECT_TRUE(rows.insert(row).second) << "two fields at row " << row;
            EXPECT_LT(row, kGrid.RowCount());
            const TMember<TMaterialEntry>* m =
                kGrid.Material(f) ? &kGrid.Material(f)->Member : nullptr;
            const TValueType type = m                   ? m->Type
                                    : kGrid.Absorber(f) ? kGrid.Absorber(f)->Member.Type
                                                        : TValueType::Real;
            EXPECT_EQ(type == TValueType::Integer, row == kColourRow) << row;
            EXPECT_EQ(type == TValueType::Texture, row == kTextureRow) << row;
            if (view == TPartView::Layer || view == TPartView::Core ||
                view == TPartView::Absorber) {
                EXPECT_NE(row, kRegionsRow);
            }
        }
    }
    EXPECT_EQ(kGrid.View(kGrid.Linings()), TPartView::Layer);
    EXPECT_EQ(kGrid.Row(kGrid.Linings()), kLiningsRow);
}

// A row given a place in the grid shows, is checked, written and named with no code of the
// grid changed: the core's plateau height, here on the core's tab, and side A's Poisson's
// ratio below the grid's ten rows, which the grid grows to hold.
TEST(PartGridForm, ARowAddedToTheTableShowsAndEditsInTheGrid) {
    std::vector<TMaterialField> table(MaterialFields().begin(), MaterialFields().end());
    for (TMaterialField& row : table) {
        const std::string_view path = row.List.Path ? row.List.Path : "";
        if (path == "Core/Plateau")
            row.Grid = {.Row = 4,
                        .Display = {.Unit = TUnitKind::Decibel, .Precision = 4},
                        .CaptionKey = "TxtPlateauHeight"};
        if (path == "SideA/PoissonsRatio")
            row.Grid = {
                .Row = 11, .Display = {.Precision = 4, .Decimals = 2}, .Caption = "Poisson"};
    }
    const TPartGridFields fields(table);
    EXPECT_EQ(fields.RowCount(), 12);
    const int plateau = fields.Of<&TMaterialEntry::Core, &TCoreRecord::Plateau>();
    const int poisson = fields.Of<&TMaterialEntry::PoissonsRatio>();
    ASSERT_GE(plateau, 0);
    ASSERT_GE(poisson, 0);

    TLayerRecord laminate = Laminate();
    laminate.Core.Plateau = 12;
    laminate.PoissonsRatio = 0.25;
    TPartGridForm f(LayerPart(laminate), {}, English(), Metric(), '.', table);
    EXPECT_EQ(WriteOk(f).Layer, laminate);
    ASSERT_EQ(f.Rows().size(), 12u);
    EXPECT_EQ(f.Rows()[11].Field, poisson);
    EXPECT_EQ(f.Fields().Text(poisson), "0.25");
    ASSERT_FALSE(f.ChangeTab(1));
    EXPECT_EQ(f.Rows()[4].Field, plateau);
    EXPECT_EQ(f.Rows()[4].Label, "Plateau Height (dB)");
    EXPECT_EQ(f.Fields().Text(plateau), "12");
    f.Fields().Type(plateau, "70");
    EXPECT_EQ(f.Refusal(plateau).value_or("").toStdString(),
              "Plateau Height (Core): 70 dB is outside 0 to 60 dB. It has been set back to 12 dB.");
    f.Fields().Type(plateau, "3");
    f.Fields().Type(poisson, "0.3");
    const TLayerRecord L = WriteOk(f).Layer;
    EXPECT_EQ(L.Core.Plateau, 3);
    EXPECT_EQ(L.PoissonsRatio, 0.3);
    // The grid of the shipped table has neither.
    EXPECT_EQ((kGrid.Of<&TMaterialEntry::Core, &TCoreRecord::Plateau>()), -1);
    EXPECT_EQ(kGrid.RowCount(), kPartGridRows);
}
