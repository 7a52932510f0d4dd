#include "materialform.h"
#include "propertiestestenv.h"

#include <gtest/gtest.h>

using namespace sorvo;
using namespace sorvo::testing;

namespace {

using E = TMaterialEntry;
using C = TCoreRecord;

// The dialog's fields by the member each edits.
const TLayerFields kFields;
const int MfName = 0;
const int MfDensity = kFields.Of<&E::Density>();
const int MfModulus = kFields.Of<&E::YoungsModulus>();
const int MfFcm = kFields.Of<&E::FcM>();
const int MfDamping = kFields.Of<&E::eta>();
const int MfThickness = kFields.Of<&E::thickness>();
const int MfOrthoRatio = kFields.Of<&E::OrthoRatio>();
const int MfDensity2 = kFields.Of<&E::Core, &C::Density2>();
const int MfFcm2 = kFields.Of<&E::Core, &C::YoungsModulus2>();
const int MfEta2 = kFields.Of<&E::Core, &C::eta2>();
const int MfSkinT2 = kFields.Of<&E::Core, &C::SkinT2>();
const int MfCoreThickness = kFields.Of<&E::Core, &C::T>();
const int MfCoreDensity = kFields.Of<&E::Core, &C::Density>();
const int MfCoreModulus = kFields.Of<&E::Core, &C::E>();
const int MfEtaCore = kFields.Of<&E::Core, &C::eta>();
const int MfPlateau = kFields.Of<&E::Core, &C::Plateau>();

TLayerRecord WriteOk(const TMaterialForm& f, const TLayerRecord& base) {
    const auto r = f.Write(base);
    EXPECT_TRUE(r.Layer) << r.Error.toStdString();
    return r.Layer.value_or(base);
}

// A sandwich with no side B.
TLayerRecord OneSided() {
    TLayerRecord l = SoftSandwich();
    l.Core.SkinT2 = 0;
    return l;
}

struct UnchangedCase {
    const char* name;
    TLayerRecord layer;
    bool glazing;
    int stiffness;
};

} // namespace

// Opening the dialog and pressing OK writes nothing back from the rounded display: a loss
// factor of 0.0004 (shown 0.000), a 5 + 0.76 + 5 mm laminate (its core not re-read from
// its thickness), imperial thicknesses, a side B without modulus, either stiffness entry.
TEST(MaterialForm, OkWithoutChangesLeavesTheLayerAsItWas) {
    const UnchangedCase cases[] = {
        {"plasterboard", Plasterboard(), false, StiffnessByModulus},
        {"plasterboard by fc.m", Plasterboard(), false, StiffnessByFcm},
        {"laminated pane", Laminate(), true, StiffnessByModulus},
        {"laminate as a panel", Laminate(), false, StiffnessByFcm},
        {"soft sandwich", SoftSandwich(), false, StiffnessByModulus},
        {"orthotropic", Orthotropic(), false, StiffnessByModulus},
        {"trapezoidal", SteelDeck(), false, StiffnessByModulus},
    };
    for (const auto& units : {Metric(), Imperial()}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (units.System == Units::mm ? " mm" : " in"));
            const TMaterialForm f(c.layer, c.glazing, units, '.', c.stiffness);
            EXPECT_EQ(WriteOk(f, c.layer), c.layer);
        }
    }
}

TEST(MaterialForm, ShowsTheFieldsInTheirFormats) {
    const TMaterialForm m(Laminate(), true, Metric(), '.');
    const TFieldForm& f = m.Fields();
    EXPECT_EQ(f.Text(MfDensity), "2500");
    EXPECT_EQ(f.Text(MfModulus), "70");
    EXPECT_EQ(f.Text(MfThickness), "5.00");
    EXPECT_EQ(f.Text(MfSkinT2), "5.0");
    EXPECT_EQ(f.Text(MfCoreThickness), "0.76");
    EXPECT_EQ(f.Text(MfCoreModulus), "20.0");
    EXPECT_EQ(f.Text(MfEtaCore), "0.300");
    EXPECT_EQ(m.InterlayerStep(), 2);

    // Imperial: density in lbs/ft3 with one decimal, thicknesses in inches with three (two
    // for side B), the core modulus still in MPa.
    const TMaterialForm i(Laminate(), true, Imperial(), '.');
    EXPECT_EQ(i.Fields().Text(MfDensity), "156.1");
    EXPECT_EQ(i.Fields().Text(MfThickness), "0.197");
    EXPECT_EQ(i.Fields().Text(MfSkinT2), "0.20");
    EXPECT_EQ(i.Fields().Text(MfCoreModulus), "20.00");
    EXPECT_EQ(i.Fields().Text(MfCoreThickness), "0.030");
}

// Each step of the up-down is n x 0.38 mm exactly, also where its imperial text would read
// back as 0.381 mm.
TEST(MaterialForm, InterlayerStepsAreCarriedExactly) {
    const char* shown[] = {"0.38", "0.76", "1.14", "1.52", "1.90", "2.28"};
    for (const auto& units : {Metric(), Imperial()}) {
        for (int n = 1; n <= 6; ++n) {
            SCOPED_TRACE(n);
            TMaterialForm f(Laminate(), true, units, '.');
            f.StepInterlayer(n);
            if (units.System == Units::mm) {
                EXPECT_EQ(f.Fields().Text(MfCoreThickness), shown[n - 1]);
            }
            const TLayerRecord L = WriteOk(f, Laminate());
            EXPECT_EQ(L.Core.T, n * kInterlayerStep);
            TLayerRecord expected = Laminate();
            expected.Core.T = L.Core.T;
            EXPECT_EQ(L, expected);
        }
    }
}

TEST(MaterialForm, InterlayerStepOfAStoredCore) {
    const std::pair<double, int> cases[] = {
        {0.00038, 1}, {0.00076, 2}, {0.00152, 4}, {0.00228, 6},
        {0.0, 1},     {0.01, 6},    {0.0009, 2},  {2.5 * kInterlayerStep, 2},
    };
    for (const auto& [t, step] : cases) EXPECT_EQ(InterlayerStepOf(t), step) << t;
}

TEST(MaterialForm, CorePickNamesThePaneAndCarriesTheCoreExactly) {
    TLayerRecord core = Laminate();
    core.Name = core.Core.Name = "1.52 mm Acoustic PVB";
    core.Core.T = 0.00152;
    core.Core.E = 1.5e6;
    core.Core.eta = 0.8;
    core.Core.Density = 1070.4;
    core.Core.Plateau = 2.5;

    TMaterialForm f(Laminate(), true, Imperial(), '.');
    f.PickCore(core);
    EXPECT_EQ(f.CoreName(), "1.52 mm Acoustic PVB");
    EXPECT_EQ(f.Fields().Text(MfName), "Laminated Glass (1.52 mm Acoustic PVB)");
    EXPECT_EQ(f.InterlayerStep(), 4);
    const TLayerRecord L = WriteOk(f, Laminate());
    EXPECT_EQ(L.Name, "Laminated Glass (1.52 mm Acoustic PVB)");
    EXPECT_EQ(L.Core.Name, "1.52 mm Acoustic PVB");
    EXPECT_EQ(L.Core.T, 0.00152);
    EXPECT_EQ(L.Core.E, 1.5e6);
    EXPECT_EQ(L.Core.Density, 1070.4);
    EXPECT_EQ(L.Core.eta, 0.8);
    EXPECT_EQ(L.Core.Plateau, 2.5);
    // Side A and B are the pane's own.
    EXPECT_EQ(L.Core.SkinT1, 0.005);
    EXPECT_EQ(L.Density, 2500);

    // A long core name: the pane's name is cut to 45 characters.
    core.Core.Name = "Interlayer with a very long descriptive name";
    f.PickCore(core);
    EXPECT_EQ(f.Fields().Text(MfName), "Laminated Glass (Interlayer with a very long ");
    EXPECT_EQ(f.Fields().Text(MfName).size(), 45);
}

// The stiffness entry chosen is the input; the other follows from it with the density.
TEST(MaterialForm, StiffnessFollowsTheChosenEntry) {
    const TLayerRecord board = Plasterboard();
    {
        TMaterialForm f(board, false, Metric(), '.', StiffnessByModulus);
        f.Fields().Type(MfModulus, "3");
        const TLayerRecord L = WriteOk(f, board);
        EXPECT_EQ(L.YoungsModulus, 3e9);
        EXPECT_EQ(L.FcM, CalcFcM(board.Density, 3e9));
        EXPECT_EQ(L.Density, board.Density);
    }
    {
        TMaterialForm f(board, false, Metric(), '.', StiffnessByFcm);
        f.Fields().Type(MfFcm, "30000");
        const TLayerRecord L = WriteOk(f, board);
        EXPECT_EQ(L.FcM, 30000);
        EXPECT_EQ(L.YoungsModulus, CalcYoungsModulus(board.Density, 30000));
    }
    {
        // A new density keeps the entered stiffness and recomputes the other.
        TMaterialForm f(board, false, Metric(), '.', StiffnessByFcm);
        f.Fields().Type(MfDensity, "700");
        const TLayerRecord L = WriteOk(f, board);
        EXPECT_EQ(L.Density, 700);
        EXPECT_EQ(L.FcM, board.FcM);
        EXPECT_EQ(L.YoungsModulus, CalcYoungsModulus(700, board.FcM));
    }
}

TEST(MaterialForm, ConversionPutsTheOtherStiffnessExactly) {
    const TLayerRecord board = Plasterboard();
    TMaterialForm f(board, false, Imperial(), '.', StiffnessByModulus);
    f.Fields().Type(MfModulus, "0.5"); // (psi)*10^6
    ASSERT_FALSE(f.ConvertStiffness());
    const double e = 0.5 / Imperial().ModulusFactor * 1e9;
    EXPECT_DOUBLE_EQ(*f.Fields().TryRead(MfModulus), e);
    EXPECT_TRUE(f.Fields().Changed(MfFcm));
    const TLayerRecord L = WriteOk(f, board);
    EXPECT_DOUBLE_EQ(L.YoungsModulus, e);
    EXPECT_EQ(L.FcM, CalcFcM(board.Density, L.YoungsModulus));

    // The other way: the modulus from fc.m.
    TMaterialForm g(board, false, Metric(), '.', StiffnessByFcm);
    g.Fields().Type(MfFcm, "25000");
    ASSERT_FALSE(g.ConvertStiffness());
    EXPECT_EQ(*g.Fields().TryRead(MfModulus), CalcYoungsModulus(board.Density, 25000));
    EXPECT_EQ(WriteOk(g, board).FcM, 25000);

    // A zero stiffness is not converted.
    g.Fields().Type(MfFcm, "0");
    EXPECT_TRUE(g.ConvertStiffness());
}

// Values outside the range of their quantity (the one the project and list readers check),
// or that would store half a material, are refused where they are typed, naming the field,
// the value and the range; the same text elsewhere is a normal value.
TEST(MaterialForm, RefusesValuesThatCannotStand) {
    struct Case {
        TLayerRecord layer;
        int field;
        const char* text;
        const char* message; // its start; nullptr: accepted
    };
    const Case cases[] = {
        {Plasterboard(), MfDensity, "0", "Density: 0 kg/m3 is outside 1 to 25000 kg/m3."},
        {Plasterboard(), MfDensity, "-680", "Density: -680 kg/m3 is outside 1 to 25000 kg/m3."},
        {Plasterboard(), MfDensity, "1e30", "Density: 1E30 kg/m3 is outside"},
        {Plasterboard(), MfModulus, "0", "Young's modulus: 0 GPa is outside"},
        {Plasterboard(), MfFcm, "-1", "fc.m: -1 Hz.kg/m2 is outside 1 to 1E9 Hz.kg/m2."},
        {Plasterboard(), MfFcm2, "0", "fc.m (Side B): 0 Hz.kg/m2 is outside"},
        {Plasterboard(), MfDamping, "0", "Loss factor: 0 is outside 0.00001 to 2."},
        {Plasterboard(), MfDamping, "-0.5", "Loss factor: -0.5 is outside 0.00001 to 2."},
        {Plasterboard(), MfEta2, "5", "Loss factor (Side B): 5 is outside 0.00001 to 2."},
        {Plasterboard(), MfThickness, "0", "Thickness: 0 mm is outside 0.01 to 2000 mm."},
        {Orthotropic(), MfOrthoRatio, "0", "Orthotropic ratio: 0 is outside 0.01 to 1000."},
        // A plain sheet's density and modulus must give a wave speed that can be.
        {Plasterboard(), MfDensity, "1", "Density: 1 kg/m3 with Young's modulus"},
        {Laminate(), MfCoreThickness, "0",
         "Core thickness can not be zero for ElasticCore materials"},
        {Laminate(), MfCoreThickness, "-3", "Core thickness: -3 mm is outside 0 to 2000 mm."},
        // An elastic core couples its skins through its thickness: a sheet's range.
        {Laminate(), MfCoreThickness, "0.001",
         "Core thickness: 0.001 mm is outside 0.01 to 2000 mm."},
        {Laminate(), MfThickness, "0", "Skin thickness: 0 mm is outside 0.01 to 2000 mm."},
        {Laminate(), MfSkinT2, "-1", "Thickness (Side B): -1 mm is outside 0.01 to 2000 mm."},
        {Laminate(), MfSkinT2, "0", "Skin thickness must be greater than 0"},
        {Laminate(), MfCoreModulus, "0", "Core modulus: 0 MPa is outside 0.001 to 1E9 MPa."},
        {Laminate(), MfCoreDensity, "-1", "Core density: -1 kg/m3 is outside"},
        {Laminate(), MfEtaCore, "-0.1", "Core loss factor: -0.1 is outside 0.00001 to 2."},
        {Laminate(), MfDensity2, "0", "Density (Side B): 0 kg/m3 is outside 1 to 25000 kg/m3."},
        {OneSided(), MfDensity2, "0", nullptr},
        {SoftSandwich(), MfCoreThickness, "12", nullptr},
        {SoftSandwich(), MfPlateau, "70", "Plateau height: 70 dB is outside 0 to 60 dB."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.field) + " " + c.text);
        TMaterialForm f(c.layer, false, Metric(), '.');
        f.Fields().Type(c.field, c.text);
        const auto refusal = f.Refusal(c.field);
        const auto r = f.Write(c.layer);
        if (c.message == nullptr) {
            EXPECT_FALSE(refusal) << refusal.value_or("").toStdString();
            EXPECT_TRUE(r.Layer) << r.Error.toStdString();
        } else {
            ASSERT_TRUE(refusal);
            EXPECT_TRUE(refusal->startsWith(c.message)) << refusal->toStdString();
            EXPECT_FALSE(r.Layer);
            EXPECT_EQ(r.Error, *refusal);
            // The dialog puts the old value back, and the message says which.
            const QString before =
                TMaterialForm(c.layer, false, Metric(), '.').Fields().Text(c.field);
            if (refusal->contains("outside")) {
                EXPECT_TRUE(refusal->contains("It has been set back to " + before))
                    << refusal->toStdString();
            }
            f.Fields().Revert(c.field);
            EXPECT_EQ(f.Fields().Text(c.field), before);
            EXPECT_FALSE(f.Fields().Changed(c.field));
        }
    }
}

// The numbers of a refusal follow the user's units and decimal separator.
TEST(MaterialForm, RefusalsSpeakTheUsersUnits) {
    TMaterialForm f(Plasterboard(), false, Imperial(), ',');
    f.Fields().Type(MfDamping, "-0,5");
    EXPECT_EQ(f.Refusal(MfDamping).value_or("").toStdString(),
              "Loss factor: -0,5 is outside 0,00001 to 2. It has been set back to " +
                  f.Fields().AcceptedText(MfDamping).toStdString() + ".");
    f.Fields().Type(MfThickness, "100");
    EXPECT_TRUE(f.Refusal(MfThickness)
                    .value_or("")
                    .startsWith("Thickness: 100 in is outside "
                                "0,0003937 to 78,74 in."))
        << f.Refusal(MfThickness).value_or("").toStdString();
}

// A trapezoidal sheet made thicker than half its period, whose period the dialog does not
// show: the refusal names the period and the thickness in the user's length unit, on the
// thickness field. It read "RibL: 1.42857142857143 sheet thicknesses is outside 2 to
// 1000000 sheet thicknesses".
TEST(MaterialForm, AShortProfilePeriodIsNamedInTheUsersLengthUnit) {
    const struct {
        TUnitSystem Units;
        char Sep;
        const char* Thickness;
        const char* Message;
    } cases[] = {
        {Metric(), '.', "140",
         "These values do not go together: The profile's period: 200 mm is less than 2 times "
         "the thickness of its sheets, 140 mm"},
        {Imperial(), ',', "5,5",
         "These values do not go together: The profile's period: 7,874 in is less than 2 times "
         "the thickness of its sheets, 5,5 in"},
    };
    TLayerRecord deck = SteelDeck();
    deck.OrthoRatio = 1; // a library's deck is whole: the check is of what the dialog changed
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Thickness);
        TMaterialForm f(deck, false, c.Units, c.Sep);
        f.Fields().Type(MfThickness, c.Thickness);
        EXPECT_FALSE(f.Refusal(MfThickness)) << "the thickness alone is within its range";
        const auto r = f.Write(deck);
        EXPECT_FALSE(r.Layer);
        EXPECT_EQ(r.Error.toStdString(), c.Message);
        EXPECT_EQ(r.Field, MfThickness);
    }
}

TEST(MaterialForm, TextThatIsNoNumberStopsTheWrite) {
    TMaterialForm f(Plasterboard(), false, Metric(), '.');
    f.Fields().Type(MfDamping, "0,05");
    const auto r = f.Write(Plasterboard());
    EXPECT_FALSE(r.Layer);
    EXPECT_EQ(r.Error, "'0,05' is not a valid floating point value");
    EXPECT_EQ(r.Field, MfDamping);

    // The orthotropic ratio falls back to 1.
    TMaterialForm o(Orthotropic(), false, Metric(), '.');
    o.Fields().Type(MfOrthoRatio, "steep");
    EXPECT_EQ(WriteOk(o, Orthotropic()).OrthoRatio, 1.0);
}

// Derived values are shown only when their inputs are positive.
TEST(MaterialForm, DerivedValuesNeedPositiveInputs) {
    const TMaterialForm soft(SoftSandwich(), false, Metric(), '.');
    EXPECT_EQ(soft.Fields().Text(MfFcm2), ""); // side B without modulus
    EXPECT_EQ(soft.DilatationText(), "dilitational resonance = 699 Hz");

    TLayerRecord noCore = Laminate();
    noCore.Core.T = 0;
    EXPECT_EQ(TMaterialForm(noCore, false, Metric(), '.').DilatationText(), "");
    EXPECT_EQ(TMaterialForm(Plasterboard(), false, Metric(), '.').DilatationText(), "");

    // A new side-B density leaves a side B without modulus as it was.
    TMaterialForm f(SoftSandwich(), false, Metric(), '.');
    f.Fields().Type(MfDensity2, "7800");
    const TLayerRecord L = WriteOk(f, SoftSandwich());
    EXPECT_EQ(L.Core.Density2, 7800);
    EXPECT_EQ(L.Core.YoungsModulus2, 0);

    // Side B's modulus follows its fc.m and density.
    TMaterialForm g(Laminate(), false, Metric(), '.');
    g.Fields().Type(MfFcm2, "12000");
    EXPECT_EQ(WriteOk(g, Laminate()).Core.YoungsModulus2, CalcYoungsModulus(2500, 12000));
}

TEST(MaterialForm, LayoutByKindAndConstruction) {
    const TMaterialLayout iso = MaterialLayout(MatType::Isotropic, false);
    EXPECT_FALSE(iso.Skins || iso.Core || iso.Ortho);
    EXPECT_TRUE(MaterialLayout(MatType::Orthotropic, false).Ortho);
    const TMaterialLayout elastic = MaterialLayout(MatType::ElasticCore, false);
    EXPECT_TRUE(elastic.Skins && elastic.Core && elastic.Plateau && elastic.SkinsEditable);
    EXPECT_FALSE(MaterialLayout(MatType::InElasticCore, false).Plateau);
    const TMaterialLayout pane = MaterialLayout(MatType::Isotropic, true);
    EXPECT_TRUE(pane.Glazing);
    EXPECT_FALSE(pane.SkinsEditable);
    EXPECT_TRUE(MaterialLayout(MatType::ElasticCore, true).SkinsEditable);
}

namespace {

// A layer of a kind that uses what `use` names.
TLayerRecord LayerUsing(TUse use) {
    switch (use) {
    case TUse::Orthotropic:
        return Orthotropic();
    case TUse::Sandwich:
    case TUse::SideB:
        return Laminate();
    case TUse::Profiled:
        return SteelDeck();
    default:
        return Plasterboard();
    }
}

bool IsSandwichKind(const TLayerRecord& layer) {
    return layer.Kind() == MatType::ElasticCore || layer.Kind() == MatType::InElasticCore;
}

// How the dialog names a row in English: its caption, side B's with "(Side B)".
std::string CaptionOf(const TMaterialField& row, bool sandwich) {
    std::string caption =
        sandwich && row.Layer.SandwichCaption ? row.Layer.SandwichCaption : row.Layer.Caption;
    return row.Part == TFieldPart::SideB ? caption + " (Side B)" : caption;
}

} // namespace

// The dialog's fields are the rows of the material field table that name an edit of it: each
// number shows in its row's format, and a value outside its row's range (fc.m's for a
// modulus taken as fc.m) is refused in the row's words.
TEST(MaterialForm, EveryRowEditedPerLayerIsAFieldInItsFormatAndRange) {
    int rows = 0;
    for (const TMaterialField& row : MaterialFields()) {
        if (row.Layer.Edit == nullptr) continue;
        ++rows;
        SCOPED_TRACE(row.Layer.Edit);
        const int f = kFields.Of(row);
        ASSERT_GE(f, 0);
        if (row.Layer.Mirror) {
            EXPECT_STREQ(kFields.Row(f).Layer.Edit, row.Layer.Edit);
            continue;
        }
        EXPECT_EQ(&kFields.Row(f), &row);
        if (row.Member.Type != TValueType::Real) continue;
        const TDisplay& d = row.Layer.Display;
        const TLayerRecord layer = LayerUsing(row.Range.When);
        TMaterialForm form(layer, false, Metric(), '.');
        EXPECT_EQ(form.Fields().Style(f).Kind, d.General ? TFieldKind::General : TFieldKind::Fixed);
        EXPECT_EQ(form.Fields().Style(f).Precision, d.Precision);
        ASSERT_NE(row.Layer.Caption, nullptr);
        const std::string caption = CaptionOf(row, IsSandwichKind(layer));
        EXPECT_EQ(form.Caption(f).toStdString(), caption);
        form.Fields().Type(f, "1e30");
        const std::string refusal = form.Refusal(f).value_or("").toStdString();
        EXPECT_EQ(refusal.rfind(caption + ": 1E30", 0), 0u) << refusal;
        EXPECT_NE(refusal.find("is outside"), std::string::npos) << refusal;
    }
    EXPECT_EQ(rows, kFields.Count() + 1); // side A's thickness is also the first skin
}

// A problem of the whole layer, named as the readers name it (by the project's element),
// highlights the field of the row it names, and the message names the field in its words.
TEST(MaterialForm, ALayerProblemHighlightsTheFieldOfItsRow) {
    int checked = 0;
    for (int f = 0; f < kFields.Count(); ++f) {
        const TMaterialField& row = kFields.Row(f);
        if (row.Member.Type != TValueType::Real || !row.Range.Checked ||
            row.Range.When == TUse::Never)
            continue;
        SCOPED_TRACE(row.Layer.Edit);
        TLayerRecord layer = LayerUsing(row.Range.When);
        ASSERT_FALSE(CheckMaterialRanges(layer));
        *row.Member.Real(layer) = -1;
        const auto problem = CheckMaterialRanges(layer);
        ASSERT_TRUE(problem);
        const TMaterialForm form(layer, false, Metric(), '.');
        EXPECT_EQ(form.ProblemField(*problem), f) << problem->Field;
        EXPECT_EQ(form.ProblemFieldName(*problem).toStdString(),
                  CaptionOf(row, IsSandwichKind(layer)));
        ++checked;
    }
    EXPECT_GE(checked, 10);
    // A problem of a row the dialog does not edit keeps the record's name.
    const TMaterialForm deck(SteelDeck(), false, Metric(), '.');
    const TRangeProblem rib{TRecordPart::Profile, 0, "RibL", -1, TQuantity::ProfileDimension};
    EXPECT_EQ(deck.ProblemField(rib), -1);
    EXPECT_EQ(deck.ProblemFieldName(rib), "RibL");
}

// A row given a field of the dialog is shown, checked, written and highlighted with no code of
// the dialog changed: side A's Poisson's ratio, here edited per layer.
TEST(MaterialForm, ARowAddedToTheTableIsAFieldOfTheDialog) {
    std::vector<TMaterialField> table(MaterialFields().begin(), MaterialFields().end());
    for (TMaterialField& row : table)
        if (row.List.Path && std::string_view(row.List.Path) == "SideA/PoissonsRatio")
            row.Layer = {.Edit = "LePoissonsRatio",
                         .Display = {.Precision = 6, .Decimals = 2},
                         .Caption = "Poisson's ratio"};
    TLayerRecord board = Plasterboard();
    board.PoissonsRatio = 0.25;
    const TLayerFields fields(table);
    const int f = fields.Of<&E::PoissonsRatio>();
    ASSERT_GE(f, 0);

    TMaterialForm form(board, false, Metric(), '.', StiffnessByModulus, table);
    EXPECT_EQ(form.Fields().Text(f), "0.25");
    EXPECT_EQ(WriteOk(form, board), board);
    form.Fields().Type(f, "0.7");
    EXPECT_EQ(form.Refusal(f).value_or("").toStdString(),
              "Poisson's ratio: 0.7 is outside 0 to 0.5. It has been set back to 0.25.");
    form.Fields().Type(f, "0.3");
    EXPECT_EQ(WriteOk(form, board).PoissonsRatio, 0.3);

    const TRangeProblem problem{TRecordPart::Layer, 0, "PoissonsRatio", 0.7,
                                TQuantity::PoissonsRatio};
    EXPECT_EQ(form.ProblemField(problem), f);
    EXPECT_EQ(form.ProblemFieldName(problem), "Poisson's ratio");
    // The dialog of the shipped table has no such field.
    EXPECT_EQ(TMaterialForm(board, false, Metric(), '.').ProblemField(problem), -1);
}
