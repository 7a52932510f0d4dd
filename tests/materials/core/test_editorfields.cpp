// The fields of the editor's tabs: what they show in each unit system and what a typed text
// stores (exactly the one field, refused where it cannot be taken).
#include "editorfixture.h"

#include "entryfields.h"
#include "units.h"

using namespace sorvo;
using namespace sorvo::testing;
using F = TEntryField;

namespace {

// The first member picks the unit system, 0 for metric, and the second is the decimal separator
// that fields are shown and typed with.
TFieldFormat Metric() {
    return {SetUnitSystem(0), '.'};
}
TFieldFormat Imperial() {
    return {SetUnitSystem(1), '.'};
}

// The 30645 expected of the derived labels and the "set back to" values in the refusal messages
// come from these numbers.
TMaterialEntry Glass() {
    TMaterialEntry m = MaterialEntry("Glass");
    m.Density = 2500;
    m.YoungsModulus = 70e9;
    m.thickness = 0.006;
    // Derived from the two values set above, so it must come after them; whole-entry comparisons
    // also cover it.
    m.FcM = CalcFcM(m.Density, m.YoungsModulus);
    return m;
}

} // namespace

TEST(EntryFields, MaterialFieldsShowInTheUnitSystem) {
    const TMaterialEntry m = Glass();
    struct Case {
        F Field;
        bool Glazing;
        TFieldFormat Format;
        const char* Text;
    };
    // Values are held in SI units and scaled only for display: 2500 kg/m3 * 0.06242796 gives
    // 156.07, 0.006 m gives 6.0 mm or 0.236 in, shown as 0.24. The glazing flag drops the decimal
    // of the same density, and the last case changes only the separator.
    const Case cases[] = {
        {F::SideADensity, false, Metric(), "2500.0"},
        {F::SideAYoungs, false, Metric(), "70.000"},
        {F::SideAThickness, false, Metric(), "6.0"},
        {F::SideADensity, false, Imperial(), "156.07"},
        {F::SideAThickness, false, Imperial(), "0.24"},
        {F::SideAYoungs, false, Imperial(), "10.1526"},
        {F::SideADensity, true, Metric(), "2500"},
        {F::SideAThickness, true, Metric(), "6.0"},
        {F::SideADensity, false, {SetUnitSystem(0), ','}, "2500,0"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FieldText(m, c.Field, c.Glazing, c.Format), c.Text)
            << c.Field.Path << " glazing " << c.Glazing;

    TProfileEntry p = ProfileEntry("Deck");
    // The period is held as 0.2 m: 200.0 mm, or 7.874 in cut to one decimal, where a material's
    // thickness gets two.
    EXPECT_EQ(FieldText(p, F::RibPeriod, Metric()), "200.0");
    EXPECT_EQ(FieldText(p, F::RibPeriod, Imperial()), "7.9");

    TAbsorptionEntry a = AbsorberEntry("Wool");
    // An absorber's density has at most one decimal and no trailing zero: 24 stays "24" and 24.56
    // rounds to "24.6".
    a.Density = 24;
    EXPECT_EQ(FieldText(a, F::AbsorberDensity, Metric()), "24");
    a.Density = 24.56;
    EXPECT_EQ(FieldText(a, F::AbsorberDensity, Metric()), "24.6");
    // Flow resistivity rounds to a whole number, so 12345.6 shows as 12346.
    a.FlowResistivity = 12345.6;
    EXPECT_EQ(FieldText(a, F::AbsorberFlowResistivity, Imperial()), "12346");
}

TEST(EntryFields, DerivedLabelsShowOnlyWhatTheirInputsAllow) {
    TMaterialEntry m = Glass();
    const TFieldFormat fmt = Metric();
    EXPECT_EQ(SideAFcMText(m, fmt), "30645 (Hz.kg/m2)");
    // Zero is an allowed input on side B and gives a label of 0, while a negative modulus leaves
    // the label empty.
    m.Core.YoungsModulus2 = 0;
    EXPECT_EQ(SideBFcMText(m, fmt), "0 (Hz.kg/m2)");
    m.Core.YoungsModulus2 = -5;
    EXPECT_EQ(SideBFcMText(m, fmt), "");
    m.Core.YoungsModulus2 = 70e9;
    // With side A's modulus and density, side B must give side A's label.
    m.Core.Density2 = 2500;
    EXPECT_EQ(SideBFcMText(m, fmt), "30645 (Hz.kg/m2)");

    // The resonance label needs the elastic core kind as well as usable core values, so the kind
    // is set first and taken away again at the end.
    m.Sort = static_cast<std::uint8_t>(MatType::ElasticCore);
    m.Core.SkinT1 = 0.003;
    m.Core.SkinT2 = 0.003;
    m.Core.E = 2e7;
    m.Core.T = 0.00038;
    // Only the 23 characters of the caption are compared; the number after it is left open.
    EXPECT_EQ(DilatationalResonanceText(m, fmt).left(23), "Dilitational resonance ");
    m.Core.T = 0; // would divide by zero: nothing shown
    EXPECT_EQ(DilatationalResonanceText(m, fmt), "");
    m.Sort = static_cast<std::uint8_t>(MatType::Isotropic);
    // The thickness that gave a label above is back, so the empty text now comes from the kind
    // alone.
    m.Core.T = 0.00038;
    EXPECT_EQ(DilatationalResonanceText(m, fmt), "");
}

TEST(EntryFields, AStoreWritesExactlyItsFieldAsTyped) {
    TUiTexts texts;
    TReportTexts report;
    // StoreField builds its refusal messages from these texts, so they are filled before the first
    // store.
    SetEnglish(TLanguageInputs{}, texts, report);
    const TFieldFormat fmt = Metric();

    TMaterialEntry m = Glass();
    m.eta = 0.0004;
    // More digits than the field shows: a store that read back every field from its text would
    // turn this into 1234.6 and fail the comparison below.
    m.Core.Density2 = 1234.56789;
    // Copied before the store, then changed by hand in just the places the store may touch.
    TMaterialEntry expected = m;
    StoreField(m, F::SideAYoungs, "70", fmt, texts); // GPa
    expected.YoungsModulus = 70e9;
    // The derived value belongs to the store of a modulus, so it is expected to be worked out
    // again with it.
    expected.FcM = CalcFcM(2500, 70e9);
    EXPECT_EQ(m, expected); // the loss factor and side B's density keep every digit

    StoreField(m, F::SideBYoungs, "70", fmt, texts);
    EXPECT_EQ(m.Core.YoungsModulus2, 70e9);
    StoreField(m, F::SideBYoungs, "0", fmt, texts); // a normal value on side B
    EXPECT_EQ(m.Core.YoungsModulus2, 0);
    // Spaces around the number are ignored, and 12.5 mm is stored as 0.0125 m.
    StoreField(m, F::SideAThickness, " 12.5 ", fmt, texts);
    EXPECT_DOUBLE_EQ(m.thickness, 0.0125);

    // Imperial: what is typed is divided by the display factor.
    StoreField(m, F::SideADensity, "100", Imperial(), texts);
    // 100 lb/ft3 comes to about 1601.85 kg/m3.
    EXPECT_DOUBLE_EQ(m.Density, 100 / 0.06242796);

    // Names are cut by characters, never inside one.
    const std::string fifty = std::string(44, 'a') + "\xC3\xA9" + "bcdef"; // é at 45
    StoreField(m, F::Name, QString::fromStdString(fifty), fmt, texts);
    EXPECT_EQ(m.Name.str(), std::string(44, 'a') + "\xC3\xA9");
}

TEST(EntryFields, RefusedTextsChangeNothing) {
    TUiTexts texts;
    TReportTexts report;
    SetEnglish(TLanguageInputs{}, texts, report);
    const TMaterialEntry before = Glass();
    struct Case {
        F Field;
        const char* Text;
        const char* Message;
    };
    // A number out of range is answered with the typed value, the limits and the old value as the
    // field shows it. A text that is no number gets the other message; "0,01" is one of these,
    // because the format's separator is a point.
    const Case cases[] = {
        {F::SideAYoungs, "0",
         "Youngs Modulus (Side A): 0 GPa is outside 1E-6 to 1000000 GPa. It has been set back "
         "to 70.000 GPa."},
        {F::SideAYoungs, "-3",
         "Youngs Modulus (Side A): -3 GPa is outside 1E-6 to 1000000 GPa. It has been set back "
         "to 70.000 GPa."},
        {F::SideADensity, "-1",
         "Density (Side A): -1 kg/m3 is outside 1 to 25000 kg/m3. It has been set back to 2500.0 "
         "kg/m3."},
        {F::SideADamping, "0,01", "'0,01' is not a valid floating point value"},
        {F::CoreDensity, "abc", "'abc' is not a valid floating point value"},
    };
    for (const Case& c : cases) {
        // Each case starts from a fresh copy, so a value wrongly stored by one case cannot affect
        // the next.
        TMaterialEntry m = before;
        try {
            StoreField(m, c.Field, c.Text, Metric(), texts);
            // Reached only when StoreField did not throw.
            ADD_FAILURE() << c.Text << " was taken";
        } catch (const TFieldError& e) {
            EXPECT_EQ(e.Message, c.Message);
        }
        // Checked after the catch: the throw must come before anything in the entry is changed,
        // the derived value included.
        EXPECT_EQ(m, before) << c.Text;
    }
    EXPECT_THROW(ParseColourNumber("red"), TFieldError);
    // 16777215 is 0xFFFFFF, the largest value of 24 bits.
    EXPECT_EQ(ParseColourNumber("16777215"), 16777215);
}

TEST_F(EditorTest, AFieldLeftUnchangedOrRefusedTakesNoUndoStep) {
    // The list file has to exist before Show, which reads it.
    WriteFile<TMaterialEntry>(TabMaterials, Files().LibraryMaterialsFile,
                              {MaterialEntry("One", Only({CountrySetting::UK}))});
    editor_->Show();
    // True means the text was accepted, not that something changed: 700.0 is what the field
    // already shows.
    EXPECT_TRUE(editor_->EditField(TabMaterials, F::SideADensity, "700.0"));
    EXPECT_EQ(editor_->History().UndoCount(), 0); // the same value: no change

    // At the editor's level a refusal is a false result and one message, not an exception.
    EXPECT_FALSE(editor_->EditField(TabMaterials, F::SideAYoungs, "0"));
    EXPECT_EQ(prompter_.Texts("message").size(), 1u);
    EXPECT_EQ(editor_->History().UndoCount(), 0);
    EXPECT_EQ(editor_->Material(TabMaterials).YoungsModulus, 2e9);

    EXPECT_TRUE(editor_->EditField(TabMaterials, F::SideADamping, "0.0004"));
    EXPECT_EQ(editor_->History().UndoCount(), 1);
    EXPECT_EQ(editor_->Material(TabMaterials).eta, 0.0004);
}

TEST_F(EditorTest, ChoicesStoreTheChosenValuesExactly) {
    TMaterialEntry pvb = MaterialEntry("PVB 0.38");
    // More digits than a density field shows, so a core copied by way of the fields' texts would
    // fail the exact comparisons below.
    pvb.Core.Density = 1070.123456789;
    pvb.Core.T = 0.00038;
    pvb.Core.E = 2e7;
    pvb.Core.eta = 0.3;
    pvb.Core.Plateau = 1.5;
    pvb.Core.colour = 14215676;
    pvb.Core.Texture = 7;
    pvb.Core.PoissonsRatio = 0.49;
    // The position in this list is the number given to ChooseCore: 1 is the PVB and 2 the unnamed
    // entry after it.
    WriteCores({MaterialEntry("Air"), pvb, MaterialEntry("")});
    WriteFile<TMaterialEntry>(TabGlazing, Files().LibraryGlazingFile,
                              {MaterialEntry("Pane", Only({CountrySetting::UK}))});
    WriteFile<TProfileEntry>(TabProfiles, Files().UserProfileFile,
                             {ProfileEntry("Wave", {}, true)});
    WriteFile<TMaterialEntry>(TabMaterials, Files().LibraryMaterialsFile,
                              {MaterialEntry("Sheet", Only({CountrySetting::UK}))});
    editor_->Show();
    editor_->ChangeTab(TabGlazing);

    editor_->ChooseKind(TabGlazing, 1);
    EXPECT_EQ(editor_->Material(TabGlazing).Sort, static_cast<std::uint8_t>(MatType::ElasticCore));
    // The way back from the stored kind to the item in the choice must give the item that was
    // chosen.
    EXPECT_EQ(GlazingTypeItem(editor_->Material(TabGlazing).Sort), 1);

    // Read before the core is chosen, to compare with afterwards.
    const double poisson = editor_->Material(TabGlazing).Core.PoissonsRatio;
    editor_->ChooseCore(TabGlazing, 1);
    const TCoreRecord& core = editor_->Material(TabGlazing).Core;
    EXPECT_EQ(core.Name, "PVB 0.38");
    EXPECT_EQ(core.Density, 1070.123456789);
    EXPECT_EQ(core.T, 0.00038);
    EXPECT_EQ(core.Plateau, 1.5);
    EXPECT_EQ(core.Texture, 7);
    EXPECT_EQ(core.PoissonsRatio, poisson); // not taken from the cores list
    // An unnamed core stands for the one before it.
    editor_->ChooseCore(TabGlazing, 2);
    EXPECT_EQ(editor_->Material(TabGlazing).Core.Name, "PVB 0.38");
    // One step for the kind and one for the core; choosing the unnamed core gave the same core
    // again and added none.
    EXPECT_EQ(editor_->History().UndoCount(), 2);

    editor_->ChangeTab(TabMaterials);
    // Choosing a profile copies its rib sizes into the sheet and sets the sheet's kind from the
    // profile.
    editor_->ChooseProfile(0);
    const TMaterialEntry& sheet = editor_->Material(TabMaterials);
    EXPECT_EQ(sheet.Sort, static_cast<std::uint8_t>(MatType::Trapezoidal));
    EXPECT_EQ(sheet.Profile.RibL, 0.2);
    EXPECT_EQ(sheet.Profile.RibV, 0.06);
    EXPECT_EQ(sheet.Profile.Name, ""); // the profile's name is not stored
    // The history is shared by the tabs: this third step follows the two made on the glazing tab.
    EXPECT_EQ(editor_->History().UndoCount(), 3);
}

TEST_F(EditorTest, ProfileShapesChangeOnlyTheKind) {
    WriteFile<TProfileEntry>(TabProfiles, Files().UserProfileFile,
                             {ProfileEntry("Deck", {}, true)});
    editor_->Show();
    editor_->ChangeTab(TabProfiles);
    // The profile was written to the user file, so the user list has to be shown before it can be
    // edited.
    editor_->SwitchList(TabProfiles, kUserList);
    editor_->ChooseProfileShape(MatType::Corrugated);
    const TProfileEntry& p = editor_->Profile();
    EXPECT_EQ(p.Type, static_cast<std::uint8_t>(MatType::Corrugated));
    EXPECT_EQ(p.RibW, 0.05); // the trapezoid's widths stay
    EXPECT_EQ(p.RibV, 0.06);
    editor_->ChooseProfileShape(MatType::Corrugated);
    // Choosing the shape it already has adds no step.
    EXPECT_EQ(editor_->History().UndoCount(), 1);
    EXPECT_TRUE(editor_->EditField(TabProfiles, F::RibPeriod, "150"));
    // 150 mm typed as the period is stored as 0.15 m.
    EXPECT_EQ(editor_->Profile().RibL, 0.15);
}
