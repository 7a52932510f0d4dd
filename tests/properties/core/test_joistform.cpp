#include "joistform.h"
#include "propertiestestenv.h"
#include "uitexts_properties.h"

#include <gtest/gtest.h>

using namespace sorvo;
using namespace sorvo::testing;

namespace {

TJoist Timber() {
    TJoist j;
    j.JoistName = "Timber";
    j.Beam = BeamTimber;
    j.Density = 490;
    j.Modulus = 4.95e9;
    j.Eta = 0.035;
    j.Width = 0.045;
    j.Depth = 0.2413; // 9.5 in
    j.Span = 4.2;
    j.Spacing = 0.4;
    return j;
}

TJoistValue WriteOk(TJoistForm& f, QStringList* notices = nullptr) {
    const auto r = f.Write(English(), notices);
    EXPECT_TRUE(r.Value) << r.Error.toStdString();
    return r.Value.value_or(TJoistValue{});
}

} // namespace

TEST(JoistForm, OkWithoutChangesKeepsTheJoist) {
    TJoist wide = Timber();
    wide.Width = 0.0635; // 2.5 in, shown as 3 in imperial
    TJoist narrow = Timber();
    narrow.Width = 0.01; // out of range, but not entered by the user
    for (const auto& units : {Metric(), Imperial()})
        for (const TJoist& odd : {wide, narrow}) {
            TJoistForm f(odd, {}, units, '.');
            QStringList notices;
            const TJoistValue v = WriteOk(f, &notices);
            EXPECT_EQ(v.Joist, odd);
            EXPECT_FALSE(v.DepthText);
            EXPECT_TRUE(notices.isEmpty());
        }
}

// A width the user enters is kept within 19 to 300 mm, as the limit in whole display units
// read back.
TEST(JoistForm, WidthClamp) {
    struct Case {
        bool imperial;
        const char* typed;
        double width;
        const char* shown;
        bool message;
    };
    const Case cases[] = {
        {false, "10", 0.019, "19", true},
        {false, "350", 0.3, "300", true},
        {false, "19", 0.019, "19", false},
        {false, "300", 0.3, "300", false},
        {true, "1/2", 1 / 39.37, "1", true},
        {true, "13", 12 / 39.37, "12", true},
        {true, "1 1/2", 1.5 / 39.37, "1 1/2", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        const TUnitSystem units = c.imperial ? Imperial() : Metric();
        TJoistForm f(Timber(), {}, units, '.');
        f.Fields().Type(JfWidth, c.typed);
        const auto message = f.CheckWidth(English(units.System));
        EXPECT_EQ(message.has_value(), c.message);
        if (message) {
            EXPECT_TRUE(message->startsWith("Joist width must be greater than"));
        }
        EXPECT_EQ(f.Fields().Text(JfWidth), c.shown);
        EXPECT_DOUBLE_EQ(WriteOk(f).Joist.Width, c.width);
    }
    // The check also runs when the user presses OK in the field.
    TJoistForm f(Timber(), {}, Metric(), '.');
    f.Fields().Type(JfWidth, "5");
    QStringList notices;
    EXPECT_EQ(WriteOk(f, &notices).Joist.Width, 0.019);
    EXPECT_EQ(notices.size(), 1);
}

TEST(JoistForm, KindByTypeAndCeilingFrame) {
    const std::tuple<int, bool, std::uint8_t> cases[] = {
        {JoistAutomatic, false, BeamTimber},
        {JoistAutomatic, true, BeamZGirt},
        {JoistCustom, true, BeamCustom},
    };
    for (const auto& [type, zgirt, beam] : cases) {
        TJoistForm f(Timber(), {false, zgirt}, Metric(), '.');
        f.ChooseType(type);
        EXPECT_EQ(f.MaterialEnabled(), type == JoistCustom);
        EXPECT_EQ(WriteOk(f).Joist.Beam, beam);
    }
    TJoist custom = Timber();
    custom.Beam = BeamCustom;
    EXPECT_EQ(TJoistForm(custom, {}, Metric(), '.').Type(), JoistCustom);
}

TEST(JoistForm, DefaultMaterialIsExact) {
    TJoist steel = Timber();
    steel.Density = 7800;
    steel.Modulus = 2.1e11;
    steel.Eta = 0.01;
    TJoistForm f(steel, {}, Imperial(), '.');
    f.SetDefaultMaterial();
    EXPECT_EQ(f.Fields().Text(JfDensity), "31");    // 490 kg/m3 in lbs/ft3
    EXPECT_EQ(f.Fields().Text(JfModulus), "0.718"); // 4.95 GPa in (psi)*10^6
    EXPECT_EQ(f.Fields().Text(JfDamping), "0.035");
    const TJoist j = WriteOk(f).Joist;
    EXPECT_EQ(j.Density, 490);
    EXPECT_EQ(j.Modulus, 4.95e9);
    EXPECT_EQ(j.Eta, 0.035);
}

TEST(JoistForm, DepthTextAndTheLinkToTheAirGap) {
    // Not linked: the depth and the main window's field take the text as typed.
    TJoistForm f(Timber(), {true, false}, Imperial(), '.');
    f.Fields().Type(JfDepth, "11 1/4");
    TJoistValue v = WriteOk(f);
    EXPECT_EQ(v.DepthText, "11 1/4");
    EXPECT_DOUBLE_EQ(v.Joist.Depth, 11.25 / 39.37);

    // Linked while a ceiling frame was chosen: put back, with the message only after a change.
    TJoist linked = Timber();
    linked.LinkToAirgap = true;
    TJoistForm g(linked, {true, false}, Metric(), '.');
    EXPECT_FALSE(g.CheckDepth(English()));
    g.Fields().Type(JfDepth, "300");
    EXPECT_EQ(g.CheckDepth(English()), English().Properties->TxtJoistDepthLinkedToAirGap);
    EXPECT_EQ(g.Fields().Text(JfDepth), "241");
    v = WriteOk(g);
    EXPECT_EQ(v.Joist.Depth, linked.Depth);
    EXPECT_FALSE(v.DepthText);

    // Linked, with no ceiling frame chosen yet: the link still sets the depth at the next
    // calculation, so a typed one is not taken either, and the message says why.
    TJoistForm h(linked, {false, false}, Metric(), '.');
    h.Fields().Type(JfDepth, "300");
    QStringList notices;
    const TJoistForm::TResult r = h.Write(English(), &notices);
    ASSERT_TRUE(r.Value);
    EXPECT_EQ(r.Value->Joist.Depth, linked.Depth);
    EXPECT_FALSE(r.Value->DepthText);
    EXPECT_EQ(notices, QStringList{English().Properties->TxtJoistDepthLinkedToAirGap});
}

// A custom joist's material and the depth are checked by the ranges the project reader
// checks: a negative density or modulus, which no calculation could use, is refused.
TEST(JoistForm, ValuesOutsideTheirRangesAreRefused) {
    TJoist custom = Timber();
    custom.Beam = BeamCustom;
    const struct {
        int field;
        const char* text;
        const char* message; // its start; nullptr: accepted
    } cases[] = {
        {JfDensity, "-5000", "Density: -5000 kg/m3 is outside 1 to 25000 kg/m3."},
        {JfModulus, "-4", "Youngs Modulus: -4 GPa is outside"},
        {JfModulus, "0", "Youngs Modulus: 0 GPa is outside"},
        {JfDamping, "-0.1", "Damping: -0.1 is outside 0.00001 to 2."},
        {JfDepth, "-100", "Joist depth: -100 mm is outside 0.1 to 5000 mm."},
        {JfDensity, "1", "Density: 1 kg/m3 with Youngs Modulus"},
        {JfDensity, "600", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        TJoistForm f(custom, {}, Metric(), '.');
        f.ChooseType(JoistCustom);
        f.Fields().Type(c.field, c.text);
        const auto refusal = f.Refusal(c.field, English());
        const TJoistForm::TResult r = f.Write(English(), nullptr);
        if (c.message == nullptr) {
            EXPECT_FALSE(refusal);
            EXPECT_TRUE(r.Value) << r.Error.toStdString();
            continue;
        }
        ASSERT_TRUE(refusal);
        EXPECT_TRUE(refusal->startsWith(c.message)) << refusal->toStdString();
        EXPECT_FALSE(r.Value);
        EXPECT_EQ(r.Error, *refusal);
        EXPECT_EQ(r.Field, c.field);
    }
}

TEST(JoistForm, BendingStiffnessNeedsPositiveInputs) {
    TJoistForm f(Timber(), {}, Metric(), '.');
    // E I = 4.95e9 x 0.045 x 0.2413^3 / 12
    EXPECT_EQ(f.BendingStiffnessText(), "260801");
    f.Fields().Type(JfWidth, "0");
    EXPECT_EQ(f.BendingStiffnessText(), "");
    f.Fields().Type(JfWidth, "wide");
    EXPECT_EQ(f.BendingStiffnessText(), "");
    EXPECT_EQ(f.SpanText(English()), "Joist length 4200 mm ");
}
