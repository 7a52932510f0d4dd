// What the leak dialogs show of a leak and what OK makes of it, without a window.
#include "leakdialogcore.h"
#include "numtext.h"

#include <gtest/gtest.h>

using namespace sorvo;

namespace {

// Fills only the three fields the tests look at; the rest of the entry keeps its defaults.
TAbsorptionEntry Absorber(const char* name, double thickness, double flow) {
    TAbsorptionEntry a;
    a.Description = name;
    a.Thickness = thickness;
    a.FlowResistivity = flow;
    return a;
}

// The order matters to the tests: entries 0 and 2 share a name but differ in thickness and flow
// resistivity, so an index tells which of the two a lookup chose, and entry 1 is the one picked as
// a new absorber.
const std::vector<TAbsorptionEntry> kAbsorbers = {
    Absorber("Glasswool 10kg/m3", 0.05, 5000), Absorber("Polyester 20kg/m3", 0.075, 9000),
    Absorber("Glasswool 10kg/m3", 0.1, 6000), // the same name again, later
};

// Builds a leak whose aperture fill, slit fill and leak-wide fields all agree, so either dialog
// kind can start from it and accepting without edits has nothing to bring into line. The absorber
// bears a name from kAbsorbers but its own 0.02 and 4000, which match no entry there; a stored
// absorber replaced by a list entry would therefore show up in a comparison.
TLeakageParameters SealedLeak(double mass1, double mass2) {
    TLeakageParameters leak;
    for (TLeakFill* fill : {&leak.ApertureFill, &leak.SlitFill}) {
        fill->Sealed = true;
        fill->Mass1 = mass1;
        fill->Mass2 = mass2;
        fill->Absorber = Absorber("Glasswool 10kg/m3", 0.02, 4000);
    }
    leak.LeakSealed = true;
    leak.mass1 = mass1;
    leak.mass2 = mass2;
    leak.ApertureModel = LeakModelMechel;
    leak.SlitModel = LeakModelMechel;
    return leak;
}

TEST(LeakDialogView, ShowsTheSealMassesInTheSurfaceMassUnit) {
    const TLeakageParameters leak = SealedLeak(5, 0.25);
    const TLeakDialogView metric =
        LeakDialogView(TLeakDialogKind::Aperture, leak, kAbsorbers, SetUnitSystem(0), '.');
    EXPECT_EQ(metric.Mass1Text, QStringLiteral("5"));
    EXPECT_EQ(metric.Mass2Text, QStringLiteral("0.25"));
    EXPECT_EQ(metric.MassUnitText, QStringLiteral("kg/m2"));
    const TUnitSystem imperial = SetUnitSystem(1);
    const TLeakDialogView shown =
        LeakDialogView(TLeakDialogKind::Slit, leak, kAbsorbers, imperial, ',');
    // The leak holds masses in kg/m2 and the view multiplies by SurfaceMassFactor. The expected
    // text is built from the same factor with 15 digits and the decimal separator handed to the
    // view, here a comma.
    EXPECT_EQ(shown.Mass1Text.toStdString(),
              FormatGeneral(5 * imperial.SurfaceMassFactor, 15, ','));
    EXPECT_NE(shown.MassUnitText, metric.MassUnitText);
    EXPECT_TRUE(shown.Mechel);
    EXPECT_TRUE(shown.Sealed);
}

TEST(LeakDialogView, SelectsTheLastAbsorberOfTheNameOrNone) {
    TLeakageParameters leak = SealedLeak(0, 0);
    TLeakDialogView v =
        LeakDialogView(TLeakDialogKind::Aperture, leak, kAbsorbers, SetUnitSystem(0), '.');
    EXPECT_EQ(v.AbsorberNames.size(), 3);
    // Entries 0 and 2 both match the stored name; the later one wins, so the index is 2 and not 0.
    EXPECT_EQ(v.AbsorberIndex, 2);
    // A name the list no longer holds is shown but no entry is chosen for it.
    leak.ApertureFill.Absorber.Description = "Rockwool 60";
    v = LeakDialogView(TLeakDialogKind::Aperture, leak, kAbsorbers, SetUnitSystem(0), '.');
    EXPECT_EQ(v.AbsorberIndex, -1);
    EXPECT_EQ(v.StoredAbsorberName, QStringLiteral("Rockwool 60"));
}

// The valid items depend on the kind: a stored 2 is still shown for an aperture, but for a slit it
// is already past the end and gives -1, as a stored -1 does.
TEST(LeakDialogView, PositionItemsOutsideTheGroupShowNone) {
    TLeakageParameters leak;
    struct Case {
        TLeakDialogKind kind;
        int stored;
        int shown;
    } cases[] = {
        {TLeakDialogKind::Aperture, 2, 2}, {TLeakDialogKind::Aperture, 3, -1},
        {TLeakDialogKind::Slit, 1, 1},     {TLeakDialogKind::Slit, 2, -1},
        {TLeakDialogKind::Slit, -1, -1},
    };
    for (const Case& c : cases) {
        leak.AperturePositionItem = c.stored;
        leak.SlitPositionItem = c.stored;
        // The absorber list is empty here, since the position has to come out the same without any
        // entries.
        EXPECT_EQ(LeakDialogView(c.kind, leak, {}, SetUnitSystem(0), '.').PositionItem, c.shown)
            << c.stored;
    }
}

TEST(LeakControlStates, FollowTheModelAndTheSeal) {
    struct Case {
        TLeakDialogKind kind;
        bool mechel, sealed;
        // The braced values below are positional, so changing the order of the members of
        // TLeakControlStates changes what each row expects.
        TLeakControlStates expected;
    } cases[] = {
        // Gomperts: nothing of the Mechel box is active; the aperture's absorber is hidden.
        {TLeakDialogKind::Aperture, false, true, {false, false, false, false, false}},
        {TLeakDialogKind::Slit, false, true, {false, false, false, false, true}},
        {TLeakDialogKind::Aperture, true, false, {true, true, false, true, true}},
        {TLeakDialogKind::Slit, true, true, {true, true, true, true, true}},
    };
    for (const Case& c : cases) {
        const TLeakControlStates s = LeakControlStates(c.kind, c.mechel, c.sealed);
        EXPECT_EQ(s.MechelActive, c.expected.MechelActive);
        EXPECT_EQ(s.SealedEnabled, c.expected.SealedEnabled);
        EXPECT_EQ(s.MassesEnabled, c.expected.MassesEnabled);
        EXPECT_EQ(s.AbsorberEnabled, c.expected.AbsorberEnabled);
        EXPECT_EQ(s.AbsorberVisible, c.expected.AbsorberVisible);
    }
}

TEST(AcceptLeakDialog, SealedTakesTheTypedMassesInTheSurfaceMassUnit) {
    const TLeakageParameters leak = SealedLeak(1, 1);
    TLeakDialogInput in;
    in.PositionItem = 1;
    in.Sealed = true;
    in.Mass1Text = QStringLiteral("12");
    // The blanks around the number are ignored and the comma is read as the decimal separator
    // passed to AcceptLeakDialog, which gives 3.5.
    in.Mass2Text = QStringLiteral(" 3,5 ");
    // These flags say that the user typed the masses. Without them the texts do not replace the
    // stored values, as the test of untouched fields further down relies on.
    in.Mass1Edited = in.Mass2Edited = true;
    const TLeakDialogOutcome metric =
        AcceptLeakDialog(TLeakDialogKind::Slit, leak, in, kAbsorbers, SetUnitSystem(0), ',');
    ASSERT_TRUE(metric.Accepted);
    // A typed 12 kg/m2 reaches the model as 12 kg/m2.
    EXPECT_DOUBLE_EQ(metric.Leak.SlitFill.Mass1, 12.0);
    EXPECT_DOUBLE_EQ(metric.Leak.SlitFill.Mass2, 3.5);
    // The leak-wide masses, seal flag and position have to follow the fill of the accepted dialog;
    // updating only the fill would leave the two sets of values in disagreement.
    EXPECT_DOUBLE_EQ(metric.Leak.mass1, 12.0);
    EXPECT_DOUBLE_EQ(metric.Leak.mass2, 3.5);
    EXPECT_TRUE(metric.Leak.LeakSealed);
    EXPECT_EQ(metric.Leak.SlitPositionItem, 1);
    EXPECT_EQ(metric.Leak.SPosition, 1);
    // The other kind's fill and position are not the slit dialog's.
    EXPECT_EQ(metric.Leak.ApertureFill, leak.ApertureFill);
    EXPECT_EQ(metric.Leak.AperturePositionItem, leak.AperturePositionItem);

    const TUnitSystem imperial = SetUnitSystem(1);
    in.Mass1Text = QStringLiteral("1");
    in.Mass2Text = QStringLiteral("2");
    const TLeakDialogOutcome lbft2 =
        AcceptLeakDialog(TLeakDialogKind::Slit, leak, in, kAbsorbers, imperial, ',');
    ASSERT_TRUE(lbft2.Accepted);
    // Accepting divides by the factor the view multiplies by. With about 0.2048 lb/ft2 to one
    // kg/m2, a typed 1 is stored as about 4.88.
    EXPECT_DOUBLE_EQ(lbft2.Leak.SlitFill.Mass1, 1 / imperial.SurfaceMassFactor);
    EXPECT_DOUBLE_EQ(lbft2.Leak.SlitFill.Mass2, 2 / imperial.SurfaceMassFactor);
}

TEST(AcceptLeakDialog, UnsealedClearsBothMasses) {
    TLeakDialogInput in;
    in.PositionItem = 2;
    in.Sealed = false;
    // This text would be refused if it were parsed. Being accepted, even with the edited flag set,
    // shows that mass texts are not looked at when the seal is off.
    in.Mass1Text = QStringLiteral("not read");
    in.Mass1Edited = true;
    // The stored masses start at 4 and 6, so the zeros expected below must have been written by
    // the call.
    const TLeakDialogOutcome out = AcceptLeakDialog(TLeakDialogKind::Aperture, SealedLeak(4, 6), in,
                                                    kAbsorbers, SetUnitSystem(0), '.');
    ASSERT_TRUE(out.Accepted);
    EXPECT_FALSE(out.Leak.ApertureFill.Sealed);
    EXPECT_EQ(out.Leak.ApertureFill.Mass1, 0.0);
    EXPECT_EQ(out.Leak.ApertureFill.Mass2, 0.0);
    EXPECT_FALSE(out.Leak.LeakSealed);
    EXPECT_EQ(out.Leak.mass1, 0.0);
    EXPECT_EQ(out.Leak.mass2, 0.0);
    EXPECT_EQ(out.Leak.APosition, 2);
}

TEST(AcceptLeakDialog, AMassThatIsNotANumberChangesNothing) {
    const TLeakageParameters leak = SealedLeak(4, 6);
    for (int bad : {1, 2}) {
        TLeakDialogInput in;
        in.PositionItem = 1;
        in.Sealed = true;
        // Each round spoils one side and leaves the other readable, so the error must quote the
        // spoiled text. The first one ends in the letter O, not a zero: a leading digit is not
        // enough to make a number.
        in.Mass1Text = bad == 1 ? QStringLiteral("1O") : QStringLiteral("7");
        in.Mass2Text = bad == 2 ? QStringLiteral("abc") : QStringLiteral("8");
        in.Mass1Edited = in.Mass2Edited = true;
        in.AbsorberIndex = 1;
        const TLeakDialogOutcome out = AcceptLeakDialog(TLeakDialogKind::Aperture, leak, in,
                                                        kAbsorbers, SetUnitSystem(0), '.');
        EXPECT_FALSE(out.Accepted) << bad;
        EXPECT_EQ(out.Error, bad == 1
                                 ? QStringLiteral("'1O' is not a valid floating point value")
                                 : QStringLiteral("'abc' is not a valid floating point value"));
    }
}

// Both limits are inclusive, as the accepted 0 and 1000 show. The range is fixed in kg/m2, but the
// message gives the typed value and the limits in the unit on display: 300 lb/ft2 is about 1465
// kg/m2 and is refused, while 200 is about 976 and passes.
TEST(AcceptLeakDialog, ATypedSealMassOutsideItsRangeIsRefusedAndChangesNothing) {
    // A mass the project file could not hold again (0 to 1000 kg/m2) never reaches the leak.
    struct TCase {
        TLeakDialogKind Kind;
        // Which mass field receives Typed, 1 or 2.
        int Side;
        const char* Typed;
        // Argument for SetUnitSystem: 0 gives kg/m2, 1 gives lb/ft2.
        int Units;
        const char* Message; // empty: accepted
    };
    const TCase cases[] = {
        {TLeakDialogKind::Aperture, 1, "-1", 0, "Mass side 1: -1 kg/m2 is outside 0 to 1000 kg/m2"},
        {TLeakDialogKind::Aperture, 2, "1000.5", 0,
         "Mass side 2: 1000.5 kg/m2 is outside 0 to 1000 kg/m2"},
        {TLeakDialogKind::Slit, 2, "5000", 0, "Mass side 2: 5000 kg/m2 is outside 0 to 1000 kg/m2"},
        {TLeakDialogKind::Slit, 1, "300", 1,
         "Mass side 1: 300 lb/ft2 is outside 0 to 204.8161 lb/ft2"},
        {TLeakDialogKind::Aperture, 1, "0", 0, ""},
        {TLeakDialogKind::Slit, 2, "1000", 0, ""},
        {TLeakDialogKind::Slit, 1, "200", 1, ""},
    };
    const TLeakageParameters leak = SealedLeak(4, 6);
    for (const TCase& c : cases) {
        TLeakDialogInput in;
        in.PositionItem = 1;
        in.Sealed = true;
        // The side not under test gets 7 or 8, which lies within the range in either unit, so a
        // refusal can only come from the typed side.
        in.Mass1Text = c.Side == 1 ? QString::fromLatin1(c.Typed) : QStringLiteral("7");
        in.Mass2Text = c.Side == 2 ? QString::fromLatin1(c.Typed) : QStringLiteral("8");
        in.Mass1Edited = in.Mass2Edited = true;
        const TLeakDialogOutcome out =
            AcceptLeakDialog(c.Kind, leak, in, kAbsorbers, SetUnitSystem(c.Units), '.');
        // An empty Message marks an accepted case, and the next check then also requires the error
        // text to be empty.
        EXPECT_EQ(out.Accepted, *c.Message == 0) << c.Typed;
        EXPECT_EQ(out.Error, QString::fromLatin1(c.Message)) << c.Typed;
    }
}

TEST(AcceptLeakDialog, WhatTheUserDidNotTouchKeepsItsStoredValue) {
    // A mass with more digits than any field shows, and an absorber the list has changed.
    const double exact = 0.123456789012345678;
    TLeakageParameters leak = SealedLeak(exact, 2 * exact);
    const TLeakDialogView v =
        LeakDialogView(TLeakDialogKind::Slit, leak, kAbsorbers, SetUnitSystem(1), '.');
    TLeakDialogInput in;
    in.PositionItem = -1;
    in.Sealed = true;
    // These are the shown texts, converted to lb/ft2 and cut to a limited number of digits.
    // Reading them back could alter the last digits of the mass, so the edited flags stay unset
    // and the stored numbers must survive.
    in.Mass1Text = v.Mass1Text;
    in.Mass2Text = v.Mass2Text;
    in.AbsorberIndex = -1;
    const TLeakDialogOutcome out =
        AcceptLeakDialog(TLeakDialogKind::Slit, leak, in, kAbsorbers, SetUnitSystem(1), '.');
    ASSERT_TRUE(out.Accepted);
    // Comparing the whole leak also covers the other kind's fill, the leak-wide masses and the
    // positions, with -1 passed for both the position and the absorber.
    EXPECT_EQ(out.Leak, leak);

    // Picking an entry copies its name, thickness and flow resistivity into the fill.
    in.AbsorberIndex = 1;
    const TLeakDialogOutcome picked =
        AcceptLeakDialog(TLeakDialogKind::Slit, leak, in, kAbsorbers, SetUnitSystem(1), '.');
    ASSERT_TRUE(picked.Accepted);
    EXPECT_EQ(picked.Leak.SlitFill.Absorber.Description.str(), "Polyester 20kg/m3");
    // The stored 0.02 and 4000 give way to the values of entry 1, so a pick replaces more than the
    // name.
    EXPECT_DOUBLE_EQ(picked.Leak.SlitFill.Absorber.Thickness, 0.075);
    EXPECT_DOUBLE_EQ(picked.Leak.SlitFill.Absorber.FlowResistivity, 9000);
}

} // namespace
