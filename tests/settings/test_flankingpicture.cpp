#include "flankingpaths.h"
#include "flankingpicture.h"
#include "settingstestenv.h"

#include <QImage>
#include <QLabel>

using namespace sorvo;
using namespace sorvo::testing;

namespace {

constexpr int kCodes[] = {0, 1, 2, 3, 4, 20, 21, 22, 23, 24};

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

TEST(FlankingPictures, EveryPathHasAPngOfItsSize) {
    EnsureApplication();
    for (int code : kCodes) {
        const QImage picture(FlankingPictureResource(code), "PNG");
        ASSERT_FALSE(picture.isNull()) << code;
        EXPECT_EQ(picture.size(), QSize(425, 290)) << code;
        EXPECT_TRUE(picture.hasAlphaChannel()) << code;
    }
}

TEST(FlankingPictureWindow, ShowsThePictureOfEachPath) {
    EnsureApplication();
    TFmFlankingPicture window;
    auto* label = window.findChild<QLabel*>(QStringLiteral("ImFlankingPicture"));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Flanking Construction"));
    for (int code : kCodes) {
        ASSERT_TRUE(window.ShowPath(code)) << code;
        EXPECT_EQ(window.Path(), code);
        ASSERT_FALSE(label->pixmap().isNull());
        EXPECT_EQ(label->pixmap().size(), QSize(425, 290));
        window.adjustSize();
        SaveArtefact(window, QStringLiteral("flanking-%1.png").arg(code));
    }
    // A code without a picture leaves the window empty rather than showing the last one.
    EXPECT_FALSE(window.ShowPath(25));
    EXPECT_EQ(window.Path(), -1);
    EXPECT_TRUE(label->pixmap().isNull());
}

} // namespace
