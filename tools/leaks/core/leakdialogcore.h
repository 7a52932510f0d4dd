// What the aperture and slit dialogs decide, without a window: what they show of a leak,
// which controls the leak model leaves active, and what OK makes of the leak.
//
// A dialog edits the position of its kind of leak and, for the Mechel model, the fill: sealed
// or not, the masses of the seals on the two sides and the absorber in the leak. The masses
// are shown and read in the surface-mass unit (kg/m2 or lb/ft2). OK reads every value before
// it changes any, so a mass that is not a number changes nothing; what the user did not
// touch (an unedited mass, the absorber when no entry was picked) keeps its stored value.
#pragma once

#include "enginerecords.h"
#include "entries.h"
#include "units.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace sorvo {

enum class TLeakDialogKind { Aperture, Slit };

// Position items: middle, edge and (for an aperture) corner.
int LeakPositionCount(TLeakDialogKind kind);

// What a dialog shows when it opens.
struct TLeakDialogView {
    int PositionItem = -1; // -1: the stored item is none the group offers
    bool Mechel = false;   // the leak model of this kind
    bool Sealed = false;
    QString Mass1Text;
    QString Mass2Text;
    QString MassUnitText; // the surface-mass unit
    QStringList AbsorberNames;
    // The last entry named as the fill's absorber; -1 when none is, and the dialog then
    // shows StoredAbsorberName without choosing an entry.
    int AbsorberIndex = -1;
    QString StoredAbsorberName;
};

TLeakDialogView LeakDialogView(TLeakDialogKind kind, const TLeakageParameters& leak,
                               const std::vector<TAbsorptionEntry>& absorbers,
                               const TUnitSystem& units, char sep);

// Which controls are active: the Mechel box only for the Mechel model (the aperture's
// absorber box is then also shown), and the masses only when the leak is sealed.
struct TLeakControlStates {
    bool MechelActive = false;  // the group box's caption in black, its hint off
    bool SealedEnabled = false; // the sealed group
    bool MassesEnabled = false; // the two mass labels, fields and unit labels, with hints
    bool AbsorberEnabled = false;
    bool AbsorberVisible = true;
};
TLeakControlStates LeakControlStates(TLeakDialogKind kind, bool mechel, bool sealed);

// What the controls hold when the user presses OK.
struct TLeakDialogInput {
    int PositionItem = -1; // -1: no item chosen, the position is kept
    bool Sealed = false;
    QString Mass1Text;
    QString Mass2Text;
    bool Mass1Edited = false; // the user changed the field's text
    bool Mass2Edited = false;
    int AbsorberIndex = -1; // the entry the user picked; -1 keeps the fill's absorber
};

// OK: the leak with the dialog's values, or the message of the first value that is not a
// number (and no leak).
struct TLeakDialogOutcome {
    bool Accepted = false;
    TLeakageParameters Leak;
    QString Error;
};
TLeakDialogOutcome AcceptLeakDialog(TLeakDialogKind kind, const TLeakageParameters& leak,
                                    const TLeakDialogInput& input,
                                    const std::vector<TAbsorptionEntry>& absorbers,
                                    const TUnitSystem& units, char sep);

// The fill of the dialog's kind of leak.
const TLeakFill& LeakFillOf(TLeakDialogKind kind, const TLeakageParameters& leak);
// The leak model of the dialog's kind (0 Gomperts, 1 Mechel).
std::uint8_t LeakModelOf(TLeakDialogKind kind, const TLeakageParameters& leak);

} // namespace sorvo
