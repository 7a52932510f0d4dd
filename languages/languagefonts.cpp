/*
 * Picks a control's font size from a constant table with one row per control and one column per
 * language index, falling back to the caller's layout size.
 */
#include "languagefonts.h"

namespace sorvo {

namespace {

//                                     en fr de es sv pl zh
constexpr TLanguageFont kMainWindow[] = {
    {"LbfoGA", {9, 8, 8, 9, 8, 9, 9}},
    {"LbfoGB", {9, 8, 8, 9, 8, 9, 9}},
    {"Lbfo", {9, 9, 8, 9, 9, 9, 9}},
    {"RgFrameType", {9, 8, 9, 8, 8, 9, 9}},
    {"RgFrame2Type", {9, 8, 9, 8, 8, 9, 9}},
    {"RgCeilingFrame", {9, 9, 9, 8, 10, 9, 9}},
    {"LbfoA", {0, 0, 8, 0, 0, 9, 0}},
    {"LbfoB", {0, 0, 8, 0, 0, 9, 0}},
    {"RgCeilingFrame2", {0, 0, 9, 0, 0, 0, 0}},
};

} // namespace

std::span<const TLanguageFont> MainWindowLanguageFonts() {
    return kMainWindow;
}

int LanguageFontPoints(const TLanguageFont& font, int index, int layoutPoints) {
    if (index < 0 || index >= static_cast<int>(font.Points.size())) return layoutPoints;
    const int points = font.Points[static_cast<size_t>(index)];
    // For LbfoA, index 2 gives 8, while index 0 holds 0 and so returns layoutPoints.
    return points > 0 ? points : layoutPoints;
}

} // namespace sorvo
