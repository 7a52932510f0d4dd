#include "facingabsorberform.h"
#include "propertiestestenv.h"

#include <gtest/gtest.h>

#include <string_view>
#include <vector>

using namespace sorvo;
using namespace sorvo::testing;

namespace {

using E = TAbsorptionEntry;

// The dialog's fields by their members.
const TFacingAbsorberForm kForm(E{}, Metric(), '.');
const int FaName = 0; // the table's first row
const int FaDensity = kForm.Of<&E::Density>();
const int FaFlowResistivity = kForm.Of<&E::FlowResistivity>();
const int FaThickness = kForm.Of<&E::Thickness>();
const int FaColour = kForm.ColourField();

} // namespace

TEST(FlowResistivityEstimator, WorkedValues) {
    struct Case {
        int fibre;
        const char* density;
        const char* sigma;
        bool imperial;
        const char* expected;
    };
    const Case cases[] = {
        {FibreGlass, "10", "100", false, "4490"},
        {FibreMineralWool, "100", "100", false, "53100"},
        {FibrePolyester, "20", "100", false, "1868"},
        {FibreGlass, "", "100", false, "4490"},   // no density: 10 kg/m3
        {FibreGlass, "-3", "100", false, "4490"}, // nor a negative one
        {FibreGlass, "1", "100", true, "8402"},   // 1 lbs/ft3 is 16.02 kg/m3
        {-1, "10", "2500", false, "2500"},        // no kind: the flow resistivity as read
        {-1, "10", "x", false, "1000"},
    };
    for (const Case& c : cases) {
        const TFlowEstimator e{c.fibre, c.density, c.sigma};
        EXPECT_EQ(EstimateFlowResistivityText(e, c.imperial ? Imperial() : Metric(), '.'),
                  c.expected)
            << c.fibre << " " << c.density;
    }
}

TEST(FacingAbsorberForm, CloseWritesOnlyWhatChanged) {
    TAbsorptionEntry a;
    a.Description = "Polyester 25 mm";
    a.Density = 32.123;
    a.FlowResistivity = 8123.4;
    a.Thickness = 0.0254;
    a.colour = 8421376;
    a.Installed = true;
    for (const auto& units : {Metric(), Imperial()}) {
        const TFacingAbsorberForm f(a, units, '.');
        EXPECT_EQ(f.Write(a).Absorber, a);
    }

    TFacingAbsorberForm f(a, Metric(), '.');
    EXPECT_EQ(f.Fields().Text(FaDensity), "32.12");
    EXPECT_EQ(f.Fields().Text(FaFlowResistivity), "8123");
    EXPECT_EQ(f.Fields().Text(FaThickness), "25.4");
    f.Fields().Type(FaName, "A facing absorber with a name longer than forty-one");
    f.Fields().Type(FaThickness, "40");
    f.PickColour(255);
    const auto r = f.Write(a);
    ASSERT_TRUE(r.Absorber);
    EXPECT_EQ(r.Absorber->Description, "A facing absorber with a name longer than");
    EXPECT_EQ(r.Absorber->Thickness, 0.04);
    EXPECT_EQ(r.Absorber->colour, 255);
    EXPECT_EQ(r.Absorber->Density, a.Density);

    f.Fields().Type(FaColour, "blue");
    EXPECT_EQ(f.Write(a).Error, "'blue' is not a valid integer value");
}

// A thickness, density or flow resistivity outside the range the project reader checks is
// refused where it is typed, and Close writes nothing while one stands.
TEST(FacingAbsorberForm, ValuesOutsideTheirRangesAreRefused) {
    TAbsorptionEntry a;
    a.Description = "Polyester 25 mm";
    a.Density = 32;
    a.FlowResistivity = 8000;
    a.Thickness = 0.025;
    const struct {
        int field;
        const char* text;
        const char* message;
    } cases[] = {
        {FaThickness, "-50",
         "Thickness: -50 mm is outside 0 to 2000 mm. It has been set back to "
         "25.0 mm."},
        {FaFlowResistivity, "-10000",
         "Flow resistivity: -10000 Rayl/m is outside 1 to 1E7 Rayl/m."},
        {FaDensity, "1e300", "Density: 1E300 kg/m3 is outside 0 to 2000 kg/m3."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        TFacingAbsorberForm f(a, Metric(), '.');
        f.Fields().Type(c.field, c.text);
        const auto refusal = f.Refusal(c.field);
        ASSERT_TRUE(refusal);
        EXPECT_TRUE(refusal->startsWith(c.message)) << refusal->toStdString();
        const auto r = f.Write(a);
        EXPECT_FALSE(r.Absorber);
        EXPECT_EQ(r.Error, *refusal);
        EXPECT_EQ(r.Field, c.field);
    }
    TFacingAbsorberForm ok(a, Metric(), '.');
    ok.Fields().Type(FaThickness, "0");
    EXPECT_FALSE(ok.Refusal(FaThickness));
    EXPECT_TRUE(ok.Write(a).Absorber);
}

// The dialog's fields are the rows of the absorber field table that name an edit of it: each
// shows in its row's format, and a number outside its row's range is refused in the row's words.
TEST(FacingAbsorberForm, EveryRowTheDialogEditsIsAFieldInItsFormatAndRange) {
    int rows = 0;
    for (const TAbsorberField& row : AbsorberFields()) {
        if (row.Dialog.Edits[0] == nullptr) continue;
        SCOPED_TRACE(row.Dialog.Edits[0]);
        ASSERT_LT(rows, kForm.Fields().Count());
        const int f = rows++;
        EXPECT_EQ(&kForm.Row(f), &row);
        if (row.Member.Type != TValueType::Real) continue;
        TFacingAbsorberForm form(E{}, Metric(), '.');
        EXPECT_EQ(form.Fields().Style(f).Precision, row.Dialog.Display.Precision);
        EXPECT_EQ(form.Fields().Style(f).Decimals, row.Dialog.Display.Decimals);
        ASSERT_TRUE(row.Range.Checked);
        form.Fields().Type(f, "1e30");
        const std::string refusal = form.Refusal(f).value_or("").toStdString();
        EXPECT_EQ(refusal.rfind(form.Caption(f).toStdString() + ": 1E30", 0), 0u) << refusal;
    }
    EXPECT_EQ(rows, kForm.Fields().Count());
}

// A row given an edit of the dialog is shown and written with no code of the dialog changed:
// the absorber's texture.
TEST(FacingAbsorberForm, ARowAddedToTheTableIsAFieldOfTheDialog) {
    std::vector<TAbsorberField> table(AbsorberFields().begin(), AbsorberFields().end());
    for (TAbsorberField& row : table)
        if (row.List.Path && std::string_view(row.List.Path) == "Properties/Texture")
            row.Dialog = {.Edits = {"LeTexture", nullptr}};
    E a;
    a.Texture = 3;
    TFacingAbsorberForm f(a, Metric(), '.', table);
    const int texture = f.Of<&E::Texture>();
    ASSERT_GE(texture, 0);
    EXPECT_STREQ(f.Edit(texture), "LeTexture");
    EXPECT_EQ(f.Fields().Text(texture), "3");
    EXPECT_EQ(f.Write(a).Absorber, a);
    f.Fields().Type(texture, "6");
    EXPECT_EQ(f.Write(a).Absorber.value_or(E{}).Texture, 6);
    EXPECT_EQ(kForm.Of<&E::Texture>(), -1);
}
