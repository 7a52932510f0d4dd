#include "numformat.h"
#include "panelprops.h"
#include "profiled.h"
#include "profileform.h"
#include "propertiestestenv.h"

#include <gtest/gtest.h>

using namespace sorvo;
using namespace sorvo::testing;

namespace {

using E = TMaterialEntry;
using P = TProfileEntry;

// The dialog's fields by their dimensions: the trapezoid's page and the corrugations'.
const TProfileForm kForm(TLayerRecord{}, false, Metric(), '.');
const int PrRibWidth = kForm.FieldOf<&E::Profile, &P::RibW>(0);
const int PrRibPeriod = kForm.FieldOf<&E::Profile, &P::RibL>(0);
const int PrRibHeight = kForm.FieldOf<&E::Profile, &P::RibH>(0);
const int PrRibValley = kForm.FieldOf<&E::Profile, &P::RibV>(0);
const int PrCorrPeriod = kForm.FieldOf<&E::Profile, &P::RibL>(1);
const int PrCorrHeight = kForm.FieldOf<&E::Profile, &P::RibH>(1);

TProfileValue WriteOk(const TProfileForm& f) {
    const auto r = f.Write();
    EXPECT_TRUE(r.Value) << r.Error.toStdString();
    return r.Value.value_or(TProfileValue{});
}

TProfileEntry Corrugated() {
    TProfileEntry p;
    p.Name = "Corrugated 18/76";
    p.RibH = 0.018;
    p.RibL = 0.0762;
    p.Type = static_cast<std::uint8_t>(MatType::Corrugated);
    return p;
}

} // namespace

TEST(ProfileForm, CrownToWebRatioAndModel) {
    TProfileEntry p;
    p.RibW = 0.017;
    p.RibL = 0.2;
    p.RibH = 0.04;
    p.RibV = 0.045;
    EXPECT_NEAR(CrownToWebRatio(p), 17 / std::sqrt(69.0 * 69.0 + 40.0 * 40.0), 1e-12);
    TLayerRecord deck = SteelDeck();
    deck.Profile = p;
    TProfileForm f(deck, true, Metric(), '.');
    EXPECT_EQ(f.RatioText(), "Lc/Lw = 0.21");
    EXPECT_EQ(f.ModelText(), "Heckl  algorithms");

    // Both bounds excluded; with the box cleared Heckl for any ratio.
    const std::tuple<double, bool, bool> cases[] = {
        {0.5, true, false}, {3.0, true, false},   {0.51, true, true},
        {2.99, true, true}, {2.99, false, false}, {0.0, true, false},
    };
    for (const auto& [ratio, box, lam] : cases) EXPECT_EQ(UsesLamWindle(ratio, box), lam) << ratio;

    // A web without length gives 0, so the dialog can always close.
    TProfileEntry flat;
    EXPECT_EQ(CrownToWebRatio(flat), 0);
    TLayerRecord plain = Plasterboard();
    const TProfileValue v = WriteOk(TProfileForm(plain, true, Metric(), '.'));
    EXPECT_EQ(v.Layer.ProfileRatio, 0);
    EXPECT_EQ(TProfileForm(plain, true, Metric(), '.').RatioText(), "Lc/Lw");
}

// OK without changes stores only Lc/Lw from the stored ribs, unrounded; an orthotropic or
// sandwich layer keeps its kind, a profile's ribs are not rounded to whole millimetres.
TEST(ProfileForm, OkWithoutChangesKeepsTheLayer) {
    for (const auto& units : {Metric(), Imperial()}) {
        for (const TLayerRecord& layer : {SteelDeck(), SteelDeck(MatType::Corrugated),
                                          Orthotropic(), Laminate(), Plasterboard()}) {
            SCOPED_TRACE(layer.Name.str());
            TProfileForm f(layer, false, units, '.');
            ASSERT_FALSE(f.Calculate());
            const TProfileValue v = WriteOk(f);
            TLayerRecord expected = layer;
            expected.ProfileRatio = CrownToWebRatio(layer.Profile);
            EXPECT_EQ(v.Layer, expected);
            EXPECT_FALSE(v.UseLamWindle);
            EXPECT_FALSE(v.PanelProfileLabel);
        }
    }
    EXPECT_EQ(WriteOk(TProfileForm(SteelDeck(), false, Metric(), '.')).Layer.ProfileRatio,
              CrownToWebRatio(SteelDeck().Profile));
}

TEST(ProfileForm, ShapeChosenByTheUserSetsTheKind) {
    TProfileForm f(Orthotropic(), true, Metric(), '.');
    EXPECT_EQ(f.Shape(), TProfileShape::None);
    f.ChooseShape(TProfileShape::Trapezoidal);
    f.Fields().Type(PrRibWidth, "20");
    f.Fields().Type(PrRibPeriod, "250"); // two webs of the 100 mm sheet and more
    f.Fields().Type(PrRibHeight, "35");
    f.Fields().Type(PrRibValley, "40");
    ASSERT_FALSE(f.Calculate());
    TProfileValue v = WriteOk(f);
    EXPECT_EQ(v.Layer.Kind(), MatType::Trapezoidal);
    EXPECT_EQ(v.Layer.Profile.Type, static_cast<std::uint8_t>(MatType::Trapezoidal));
    EXPECT_EQ(v.Layer.Profile.RibW, 0.02);
    EXPECT_EQ(v.Layer.Profile.RibL, 0.25);
    EXPECT_EQ(v.Layer.Profile.RibH, 0.035);
    EXPECT_EQ(v.Layer.Profile.RibV, 0.04);
    EXPECT_EQ(v.Layer.ProfileRatio, CrownToWebRatio(v.Layer.Profile));
    EXPECT_EQ(v.Layer.Profile.Name, Orthotropic().Profile.Name);

    // A flat sheet: isotropic, one critical frequency, the panel's label emptied.
    TProfileForm flat(SteelDeck(), true, Metric(), '.');
    flat.ChooseShape(TProfileShape::Flat);
    ASSERT_FALSE(flat.Calculate());
    EXPECT_EQ(flat.Fc1Text(), flat.Fc2Text());
    EXPECT_FALSE(flat.Fc1Text().isEmpty());
    v = WriteOk(flat);
    EXPECT_EQ(v.Layer.Kind(), MatType::Isotropic);
    EXPECT_EQ(v.Layer.Profile.Type, 0);
    EXPECT_EQ(v.PanelProfileLabel, QString());
}

TEST(ProfileForm, StandardProfileIsCarriedExactly) {
    TProfileForm f(Plasterboard(), true, Metric(), '.');
    f.PickProfile(Corrugated());
    EXPECT_EQ(f.Shape(), TProfileShape::Corrugations);
    EXPECT_EQ(f.Fields().Text(PrCorrHeight), "18");
    EXPECT_EQ(f.Fields().Text(PrCorrPeriod), "76");
    EXPECT_NE(f.Fc1Text(), f.Fc2Text());
    TLayerRecord expected = Plasterboard();
    expected.Sort = static_cast<std::uint8_t>(MatType::Corrugated);
    expected.Profile.Name = Corrugated().Name;
    expected.Profile.RibH = 0.018;
    expected.Profile.RibL = 0.0762;
    expected.Profile.Type = static_cast<std::uint8_t>(MatType::Corrugated);
    EXPECT_EQ(f.Fc1Text().toStdString(),
              FixedText(CriticalFrequencyStiff(expected), 0, '.', 6).toStdString());
    const TProfileValue v = WriteOk(f);
    expected.ProfileRatio = 0;
    EXPECT_EQ(v.Layer, expected);
    EXPECT_EQ(v.PanelProfileLabel, "Corrugated 18/76");

    // A trapezoidal profile's crown of 17.3 mm is not rounded to its display of 17.
    TProfileEntry deck = SteelDeck().Profile;
    TProfileForm g(Plasterboard(), false, Metric(), '.');
    g.PickProfile(deck);
    EXPECT_EQ(g.Fields().Text(PrRibWidth), "17");
    EXPECT_EQ(WriteOk(g).Layer.Profile.RibW, 0.0173);
}

TEST(ProfileForm, CorrugationsTypedWithFractions) {
    TProfileForm f(SteelDeck(MatType::Corrugated), false, Imperial(), '.');
    f.Fields().Type(PrCorrHeight, "1 1/2");
    f.Fields().Type(PrCorrPeriod, "3/4");
    ASSERT_FALSE(f.Calculate());
    const TProfileValue v = WriteOk(f);
    EXPECT_DOUBLE_EQ(v.Layer.Profile.RibH, 1.5 / 39.37);
    EXPECT_DOUBLE_EQ(v.Layer.Profile.RibL, 0.75 / 39.37);

    f.Fields().Type(PrCorrHeight, "1,5");
    EXPECT_EQ(f.Calculate(), "'1,5' is not a valid floating point value");
    EXPECT_FALSE(f.Write().Value);
}

TEST(ProfileForm, LamWindleChoiceIsPartOfTheValue) {
    TProfileForm f(SteelDeck(), false, Metric(), '.');
    f.SetUseLamWindle(true);
    EXPECT_TRUE(WriteOk(f).UseLamWindle);
}

// A dimension the project file could not hold again is refused, naming the field, the value
// and the range in the dialog's unit, and OK writes nothing while one stands.
TEST(ProfileForm, DimensionsOutsideTheirRangeAreRefused) {
    struct Case {
        int Field;
        const char* Typed;
        bool Imperial;
        const char* Message; // empty: accepted
    };
    const Case cases[] = {
        {PrRibHeight, "-5", false,
         "Height: -5 mm is outside 1 to 5000 mm. It has been set back to 0 mm."},
        {PrRibPeriod, "6000", false,
         "Period: 6000 mm is outside 1 to 5000 mm. It has been set back to 0 mm."},
        {PrRibWidth, "-1", true,
         "Crown width: -1 in is outside 0.03937 to 196.85 in. It has been set back to 0.0 in."},
        {PrRibValley, "5001", false,
         "Valley width: 5001 mm is outside 1 to 5000 mm. It has been set back to 0 mm."},
        {PrCorrPeriod, "76", false, ""},
        {PrRibHeight, "5000", false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Typed);
        TProfileForm f(Plasterboard(), false, c.Imperial ? Imperial() : Metric(), '.');
        f.Fields().Type(c.Field, c.Typed);
        EXPECT_EQ(f.Refusal(c.Field).value_or(QString()), QString::fromLatin1(c.Message));
        EXPECT_EQ(f.Write().Value.has_value(), *c.Message == 0);
    }
}

// A trapezoidal period must hold the sheet's two webs: one shorter than two sheet thicknesses
// (the sheet has no soft direction then) is refused on OK, naming both lengths; a corrugated
// sheet is taken. (Two thicknesses of this sheet are still shorter than its crown and valley.)
TEST(ProfileForm, APeriodShorterThanTwoSheetThicknessesIsRefused) {
    struct Case {
        MatType Kind;
        int Field;
        const char* Typed;
        const char* Message; // empty: accepted
    };
    const Case cases[] = {
        {MatType::Trapezoidal, PrRibPeriod, "1.3",
         "Period: 1.3 mm is less than 2 times the thickness of its sheets, 0.7 mm"},
        {MatType::Trapezoidal, PrRibPeriod, "1.4",
         "Period: 1.4 mm is less than its crown and valley widths together, 62.3 mm"},
        {MatType::Corrugated, PrCorrPeriod, "1.3", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Typed);
        TProfileForm f(SteelDeck(c.Kind), false, Metric(), '.');
        f.Fields().Type(c.Field, c.Typed);
        EXPECT_FALSE(f.Refusal(c.Field)) << "within the range of a profile's dimensions";
        const auto r = f.Write();
        EXPECT_EQ(r.Error, QString::fromLatin1(c.Message));
        EXPECT_EQ(r.Value.has_value(), *c.Message == 0);
        if (*c.Message) {
            EXPECT_EQ(r.Field, PrRibPeriod);
        }
    }
}

// The dialog's fields are the rows of the material table's profile that name an edit of it,
// on each page that row names one: each is typed as a length in its row's format, and a value
// outside its row's range is refused in the row's words.
TEST(ProfileForm, EveryProfileRowTheDialogEditsIsAFieldOnItsPages) {
    int edits = 0;
    for (const TMaterialField& row : MaterialFields()) {
        for (int page : {0, 1}) {
            if (row.Dialog.Edits[page] == nullptr) continue;
            SCOPED_TRACE(row.Dialog.Edits[page]);
            ++edits;
            int f = -1;
            for (int g = 0; g < kForm.Fields().Count(); ++g)
                if (&kForm.Row(g) == &row && kForm.Page(g) == page) f = g;
            ASSERT_GE(f, 0);
            EXPECT_STREQ(kForm.Edit(f), row.Dialog.Edits[page]);
            TProfileForm form(SteelDeck(), false, Metric(), '.');
            EXPECT_EQ(form.Fields().Style(f).Kind, TFieldKind::Length);
            EXPECT_EQ(form.Fields().Style(f).Precision, row.Dialog.Display.Precision);
            form.Fields().Type(f, "1e30");
            const std::string refusal = form.Refusal(f).value_or("").toStdString();
            EXPECT_EQ(refusal.rfind(form.Caption(f).toStdString() + ": 1E30", 0), 0u) << refusal;
        }
    }
    EXPECT_EQ(edits, kForm.Fields().Count());
    EXPECT_EQ(edits, 6);
}

// The webs run from the crown down to the valley: a period shorter than the two together (15
// mm beside 60 and 80 mm) is refused on OK on the period, in the user's length unit, whichever
// of the three was typed; a period of the two exactly and a corrugated sheet are taken.
TEST(ProfileForm, APeriodShorterThanItsCrownAndValleyIsRefused) {
    struct Case {
        MatType Kind;
        bool Imperial;
        const char* Period;
        const char* Crown;
        const char* Valley;
        const char* Message; // empty: accepted
    };
    const Case cases[] = {
        {MatType::Trapezoidal, false, "15", "60", "80",
         "Period: 15 mm is less than its crown and valley widths together, 140 mm"},
        {MatType::Trapezoidal, false, "140", "60", "80", ""},
        {MatType::Trapezoidal, false, nullptr, "200", nullptr,
         "Period: 200 mm is less than its crown and valley widths together, 245 mm"},
        {MatType::Trapezoidal, true, "0.5", "2", "3",
         "Period: 0.5 in is less than its crown and valley widths together, 5 in"},
        {MatType::Corrugated, false, "15", "60", "80", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Message);
        TProfileForm f(SteelDeck(c.Kind), false, c.Imperial ? Imperial() : Metric(), '.');
        const int period = c.Kind == MatType::Corrugated ? PrCorrPeriod : PrRibPeriod;
        if (c.Period) f.Fields().Type(period, c.Period);
        if (c.Crown) f.Fields().Type(PrRibWidth, c.Crown);
        if (c.Valley) f.Fields().Type(PrRibValley, c.Valley);
        const auto r = f.Write();
        EXPECT_EQ(r.Error.toStdString(), c.Message);
        EXPECT_EQ(r.Value.has_value(), *c.Message == 0);
        if (*c.Message) {
            EXPECT_EQ(r.Field, PrRibPeriod);
        }
    }
}
