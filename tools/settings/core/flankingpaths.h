// The main flanking paths the flanking page offers, by code: five lightweight paths 0 to 4
// and five masonry paths 20 to 24, each with a picture of its junction.
#pragma once

#include <QString>

#include <optional>

namespace sorvo {

inline constexpr int kFlankingPathsPerGroup = 5;
inline constexpr int kMasonryFlankingBase = 20;

enum class TFlankingGroup { Lightweight, Masonry };

// An item of one of the flanking page's two groups.
struct TFlankingItem {
    TFlankingGroup Group = TFlankingGroup::Lightweight;
    int Item = 0;
    friend bool operator==(const TFlankingItem&, const TFlankingItem&) = default;
};

// The item a code selects; none for a code neither group offers.
std::optional<TFlankingItem> FlankingItemOfCode(int code);
// The code of an item (0..4 lightweight, 20..24 masonry); -1 for an item out of range.
int FlankingCodeOf(TFlankingGroup group, int item);
// The resource of the code's picture (":/flanking/FLANKING23.png"); empty when the code has
// no picture.
QString FlankingPictureResource(int code);

} // namespace sorvo
