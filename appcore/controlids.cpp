/*
 * Translates between control ids and widget object names, in both directions. The name table and
 * the ids are expanded from one list, so an id's number is its index in the table. ControlName
 * indexes the table directly, while ControlNamed looks the name up in a hash filled from it.
 */
#include "controlids.h"

#include <QHash>

#include <array>

namespace sorvo {

namespace {

constexpr std::array<const char*, kControlCount> kControlNames = {
#define SORVO_CONTROL_NAME(name) #name,
    SORVO_MAIN_CONTROLS(SORVO_CONTROL_NAME)
#undef SORVO_CONTROL_NAME
};

// The families ControlAt() counts through stand in a row.
static_assert(ControlAt(TControl::EdThickness1, 8) == TControl::EdThickness9);
// The fields of cavities 0 and 1 must stay adjacent, because AbsorberField() reaches the second by
// adding 1.
static_assert(ControlAt(TControl::EdAbsorptionThickness0, 1) == TControl::EdAbsorptionThickness1);
static_assert(ControlAt(TControl::Lbfc1, 5) == TControl::Lbfc6);
static_assert(ControlAt(TControl::LbSurfaceMass1, 5) == TControl::LbSurfaceMass6);
static_assert(ControlAt(TControl::Lbfc1Data, 2) == TControl::Lbfc3Data);
static_assert(ControlAt(TControl::LbFloorBeamType1, 1) == TControl::LbFloorBeamType2);

} // namespace

QString ControlName(TControl control) {
    const auto i = static_cast<size_t>(control);
    // A negative id becomes a huge size_t, so this one comparison rejects ids below and above the
    // table, and both give an empty string.
    return i < kControlNames.size() ? QString::fromLatin1(kControlNames[i]) : QString();
}

std::optional<TControl> ControlNamed(const QString& name) {
    // Filled once, on the first call, and only read afterwards. The lookup is case-sensitive:
    // SbSetLeakage1 is found, SBSetLeakage1 gives no control.
    static const QHash<QString, TControl> byName = [] {
        QHash<QString, TControl> h;
        for (int i = 0; i < kControlCount; ++i)
            h.insert(QString::fromLatin1(kControlNames[static_cast<size_t>(i)]),
                     static_cast<TControl>(i));
        return h;
    }();
    const auto it = byName.constFind(name);
    if (it == byName.constEnd()) return std::nullopt;
    return it.value();
}

} // namespace sorvo
