/*
 * Converts between a flanking path's code and its group and item, and builds the picture's
 * resource name for codes that belong to a group.
 */
#include "flankingpaths.h"

namespace sorvo {

std::optional<TFlankingItem> FlankingItemOfCode(int code) {
    if (code >= 0 && code < kFlankingPathsPerGroup)
        return TFlankingItem{TFlankingGroup::Lightweight, code};
    // Code 23 gives masonry item 3; codes 5 to 19 come out negative and 25 gives 5, so they select
    // nothing.
    const int masonry = code - kMasonryFlankingBase;
    if (masonry >= 0 && masonry < kFlankingPathsPerGroup)
        return TFlankingItem{TFlankingGroup::Masonry, masonry};
    return std::nullopt;
}

int FlankingCodeOf(TFlankingGroup group, int item) {
    if (item < 0 || item >= kFlankingPathsPerGroup) return -1;
    return group == TFlankingGroup::Masonry ? kMasonryFlankingBase + item : item;
}

QString FlankingPictureResource(int code) {
    if (!FlankingItemOfCode(code)) return {};
    return QStringLiteral(":/flanking/FLANKING%1.png").arg(code);
}

} // namespace sorvo
