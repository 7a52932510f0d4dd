// Facade shape level differences of EN 12354-3, in whole decibels, by the facade
// shape code (1 plane facade, 2..5 galleries, 6..8 balconies, 9 terrace with an open fence,
// 10 terrace without), the height class of the line of sight and the absorption class of the
// roof above. The table holds the level difference with its own sign; the calculator's model
// stores the opposite sign (a positive ΔLfs lowers the room level).
#pragma once

#include <array>
#include <optional>

namespace sorvo {

inline constexpr int kFacadeShapeCount = 10;
inline constexpr int kLineOfSightClasses = 3;
inline constexpr int kAbsorptionClasses = 3;

// [shape code - 1][line of sight][absorption]
extern const std::array<std::array<std::array<int, kAbsorptionClasses>, kLineOfSightClasses>,
                        kFacadeShapeCount>
    FacadeShapeLevelDifferences;

// The looked-up value, or nothing for a code or class outside the table.
std::optional<int> LookUpFacadeShapeLevelDifference(int designType, int lineOfSight,
                                                    int absorption);

// The shape code of the dialog's choice: buttons 1..8 are their own code; button 9 (the
// terrace) is 9 with an open fence and 10 without.
int FacadeShapeCode(int button, bool openFence);

} // namespace sorvo
