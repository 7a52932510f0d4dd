// The flanking paths' codes: each stands for one path of one group, and back.
#include "flankingpaths.h"

#include <gtest/gtest.h>

using namespace sorvo;

namespace {

constexpr int kCodes[] = {0, 1, 2, 3, 4, 20, 21, 22, 23, 24};

} // namespace

TEST(FlankingPaths, CodesMapToTheirGroupsAndBack) {
    for (int code : kCodes) {
        const auto item = FlankingItemOfCode(code);
        ASSERT_TRUE(item.has_value()) << code;
        EXPECT_EQ(item->Group, code < 20 ? TFlankingGroup::Lightweight : TFlankingGroup::Masonry);
        EXPECT_EQ(FlankingCodeOf(item->Group, item->Item), code);
    }
    // Masonry path 3 is the rigid T junction, code 23.
    EXPECT_EQ(FlankingCodeOf(TFlankingGroup::Masonry, 3), 23);
    // Neither group offers these, nor has a picture of them.
    for (int code : {-1, 5, 19, 25, 100}) {
        EXPECT_FALSE(FlankingItemOfCode(code).has_value()) << code;
        EXPECT_TRUE(FlankingPictureResource(code).isEmpty()) << code;
    }
    EXPECT_EQ(FlankingCodeOf(TFlankingGroup::Lightweight, 5), -1);
    EXPECT_EQ(FlankingCodeOf(TFlankingGroup::Masonry, -1), -1);
}
