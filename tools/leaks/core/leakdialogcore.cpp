/*
 * Turns a leak into the texts and indexes a dialog shows, and turns the dialog's input back into a
 * leak. LeakDialogView and AcceptLeakDialog must be given the same absorber list and unit system,
 * since the index and the mass texts made by the first are read by the second. The dialog kind
 * picks the aperture's or the slit's fields throughout. Nothing is kept between calls, and the
 * leak passed in is not modified: an accepted edit comes back as a changed copy.
 */
#include "leakdialogcore.h"

#include "numeric.h"
#include "numtext.h"
#include "ranges.h"

#include <QCoreApplication>

namespace sorvo {

namespace {

QString Q(const std::string& s) {
    return QString::fromStdString(s);
}

// The writable twin of LeakFillOf: the reference points into the leak given, so writing through it
// changes that leak.
TLeakFill& FillOf(TLeakDialogKind kind, TLeakageParameters& leak) {
    return kind == TLeakDialogKind::Aperture ? leak.ApertureFill : leak.SlitFill;
}

// A mass as its field shows it: the general form in the surface-mass unit.
QString MassText(double kgPerM2, const TUnitSystem& units, char sep) {
    // Stored masses are in kg/m2. With a factor of 0.2, for example, a stored 10 is shown as 2,
    // and AcceptLeakDialog divides a typed 2 by 0.2 to get 10 again.
    return Q(FormatGeneral(kgPerM2 * units.SurfaceMassFactor, 15, sep));
}

// "Mass side 1: 5000 kg/m2 is outside 0 to 1000 kg/m2": the side by the dialog's own label,
// the value and the range in the surface-mass unit.
QString SealMassRefusal(TLeakDialogKind kind, int side, double mass, const TUnitSystem& units,
                        char sep) {
    QString field;
    if (kind == TLeakDialogKind::Aperture)
        field = side == 1 ? QCoreApplication::translate("TApertureform", "Mass side 1")
                          : QCoreApplication::translate("TApertureform", "Mass side 2");
    else
        field = side == 1 ? QCoreApplication::translate("TSlitform", "Mass side 1")
                          : QCoreApplication::translate("TSlitform", "Mass side 2");
    const double f = units.SurfaceMassFactor;
    const QString unit = Q(units.SurfaceMassLabel).trimmed();
    auto shown = [&](double v) { return Q(FormatGeneral(v * f, 7, sep)); };
    // The range is in kg/m2 like the mass, so the value and both limits go through the same
    // conversion.
    const TRange& r = RangeOf(TQuantity::SealMass);
    // One arg call with all four texts fills the markers in a single pass, so a marker inside an
    // inserted text is not replaced in turn.
    return QCoreApplication::translate("TForm1", "%1: %2 is outside %3 to %4")
        .arg(field, shown(mass) + QLatin1Char(' ') + unit, shown(r.Min),
             shown(r.Max) + QLatin1Char(' ') + unit);
}

} // namespace

int LeakPositionCount(TLeakDialogKind kind) {
    return kind == TLeakDialogKind::Aperture ? 3 : 2;
}

const TLeakFill& LeakFillOf(TLeakDialogKind kind, const TLeakageParameters& leak) {
    return kind == TLeakDialogKind::Aperture ? leak.ApertureFill : leak.SlitFill;
}

std::uint8_t LeakModelOf(TLeakDialogKind kind, const TLeakageParameters& leak) {
    return kind == TLeakDialogKind::Aperture ? leak.ApertureModel : leak.SlitModel;
}

TLeakDialogView LeakDialogView(TLeakDialogKind kind, const TLeakageParameters& leak,
                               const std::vector<TAbsorptionEntry>& absorbers,
                               const TUnitSystem& units, char sep) {
    TLeakDialogView v;
    const int item =
        kind == TLeakDialogKind::Aperture ? leak.AperturePositionItem : leak.SlitPositionItem;
    // Item 2 is valid for an aperture, which has three positions, but becomes -1 for a slit, which
    // has two.
    v.PositionItem = item >= 0 && item < LeakPositionCount(kind) ? item : -1;
    v.Mechel = LeakModelOf(kind, leak) == LeakModelMechel;
    const TLeakFill& fill = LeakFillOf(kind, leak);
    v.Sealed = fill.Sealed;
    v.Mass1Text = MassText(fill.Mass1, units, sep);
    v.Mass2Text = MassText(fill.Mass2, units, sep);
    v.MassUnitText = Q(units.SurfaceMassLabel).trimmed();
    v.StoredAbsorberName = Q(fill.Absorber.Description.str());
    // Each entry adds a name, so a place in AbsorberNames is also the place in absorbers. The loop
    // runs on after a match: for entries A, B, A and a stored A the index ends as 2.
    for (size_t i = 0; i < absorbers.size(); ++i) {
        const QString name = Q(absorbers[i].Description.str());
        v.AbsorberNames << name;
        if (absorbers[i].Description.str() == fill.Absorber.Description.str())
            v.AbsorberIndex = static_cast<int>(i);
    }
    return v;
}

TLeakControlStates LeakControlStates(TLeakDialogKind kind, bool mechel, bool sealed) {
    TLeakControlStates s;
    s.MechelActive = mechel;
    s.SealedEnabled = mechel;
    s.MassesEnabled = mechel && sealed;
    s.AbsorberEnabled = mechel;
    // The slit's absorber box stays in view; the aperture's only shows for Mechel.
    s.AbsorberVisible = kind == TLeakDialogKind::Slit || mechel;
    return s;
}

TLeakDialogOutcome AcceptLeakDialog(TLeakDialogKind kind, const TLeakageParameters& leak,
                                    const TLeakDialogInput& input,
                                    const std::vector<TAbsorptionEntry>& absorbers,
                                    const TUnitSystem& units, char sep) {
    TLeakDialogOutcome out;
    const TLeakFill& before = LeakFillOf(kind, leak);
    // Every value is read before anything changes.
    double mass1 = 0, mass2 = 0;
    // An unsealed leak skips the mass fields altogether: their text cannot block OK, and both
    // masses are stored as 0.
    if (input.Sealed) {
        mass1 = before.Mass1;
        mass2 = before.Mass2;
        // Only edited texts are parsed, so an untouched mass does not pick up rounding from its
        // displayed form. Both are parsed before either range is checked: with 5000 and "abc"
        // typed, the message is about "abc".
        try {
            if (input.Mass1Edited)
                mass1 = ParseFloat(input.Mass1Text.toStdString(), sep) / units.SurfaceMassFactor;
            if (input.Mass2Edited)
                mass2 = ParseFloat(input.Mass2Text.toStdString(), sep) / units.SurfaceMassFactor;
        } catch (const ConvertError& e) {
            out.Error = Q(e.what());
            return out;
        }
        // A typed mass the project file could not hold again is refused.
        for (const int side : {1, 2}) {
            const bool edited = side == 1 ? input.Mass1Edited : input.Mass2Edited;
            const double mass = side == 1 ? mass1 : mass2;
            // An unedited mass is let through even when it is out of range, so an old stored value
            // does not keep the user from changing something else.
            if (edited && !InRange(TQuantity::SealMass, mass)) {
                out.Error = SealMassRefusal(kind, side, mass, units, sep);
                return out;
            }
        }
    }

    out.Leak = leak;
    TLeakageParameters& L = out.Leak;
    // The item and the position code are written together to stay equal. The range check also
    // ensures that the cast to eight bits loses nothing.
    if (input.PositionItem >= 0 && input.PositionItem < LeakPositionCount(kind)) {
        const auto position = static_cast<std::uint8_t>(input.PositionItem);
        if (kind == TLeakDialogKind::Aperture) {
            L.AperturePositionItem = input.PositionItem;
            L.APosition = position;
        } else {
            L.SlitPositionItem = input.PositionItem;
            L.SPosition = position;
        }
    }
    TLeakFill& fill = FillOf(kind, L);
    fill.Sealed = input.Sealed;
    fill.Mass1 = mass1;
    fill.Mass2 = mass2;
    // These leak-wide fields repeat the fill just edited, whichever kind it is, so they follow the
    // dialog accepted last.
    L.LeakSealed = fill.Sealed;
    L.mass1 = fill.Mass1;
    L.mass2 = fill.Mass2;
    // An index outside the list, such as -1 for no pick, leaves the stored absorber as it was.
    if (input.AbsorberIndex >= 0 && input.AbsorberIndex < static_cast<int>(absorbers.size())) {
        const TAbsorptionEntry& entry = absorbers[static_cast<size_t>(input.AbsorberIndex)];
        fill.Absorber.Description = entry.Description;
        fill.Absorber.Thickness = entry.Thickness;
        fill.Absorber.FlowResistivity = entry.FlowResistivity;
    }
    out.Accepted = true;
    return out;
}

} // namespace sorvo
