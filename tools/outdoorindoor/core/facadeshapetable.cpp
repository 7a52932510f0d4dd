/*
 * Holds the facade shape level differences, a lookup that checks its indices, and the step from
 * the dialog's button to a shape code.
 */
#include "facadeshapetable.h"

namespace sorvo {

// Rows follow the shape code, inner groups the line of sight, numbers the absorption class: code 6
// with classes 1 and 2 gives 3.
const std::array<std::array<std::array<int, kAbsorptionClasses>, kLineOfSightClasses>,
                 kFacadeShapeCount>
    FacadeShapeLevelDifferences = {{
        {{{0, 0, 0}, {0, 0, 0}, {0, 0, 0}}},    // plane facade
        {{{-1, -1, 0}, {0, 0, 0}, {0, 0, 0}}},  // gallery (first)
        {{{-1, -1, 0}, {-1, 0, 2}, {1, 1, 2}}}, // gallery (second)
        {{{0, 0, 1}, {0, 1, 3}, {2, 2, 3}}},    // gallery (third)
        {{{0, 0, 0}, {0, 0, 0}, {3, 4, 6}}},    // gallery (fourth)
        {{{-1, -1, 0}, {-1, 1, 3}, {0, 3, 3}}}, // balcony (first)
        {{{0, 0, 1}, {0, 2, 4}, {2, 3, 4}}},    // balcony (second)
        {{{1, 1, 2}, {1, 1, 2}, {1, 1, 2}}},    // balcony (third)
        {{{1, 1, 1}, {3, 4, 5}, {4, 4, 5}}},    // terrace, open fence
        {{{3, 3, 3}, {5, 6, 7}, {6, 6, 7}}},    // terrace, no open fence
    }};

std::optional<int> LookUpFacadeShapeLevelDifference(int designType, int lineOfSight,
                                                    int absorption) {
    // Codes count from 1, classes from 0. The checks precede the casts, which would turn a
    // negative index into a huge one. A found 0 is a real value, unlike nullopt.
    if (designType < 1 || designType > kFacadeShapeCount) return std::nullopt;
    if (lineOfSight < 0 || lineOfSight >= kLineOfSightClasses) return std::nullopt;
    if (absorption < 0 || absorption >= kAbsorptionClasses) return std::nullopt;
    return FacadeShapeLevelDifferences[static_cast<size_t>(designType - 1)][static_cast<size_t>(
        lineOfSight)][static_cast<size_t>(absorption)];
}

int FacadeShapeCode(int button, bool openFence) {
    if (button == 9) return openFence ? 9 : 10;
    return button;
}

} // namespace sorvo
