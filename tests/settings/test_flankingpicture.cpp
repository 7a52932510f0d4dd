/*
 * Checks that each listed flanking path code has a PNG resource of 425 by 290 pixels with an alpha
 * channel. One window is then stepped through the same codes and must show a picture of that size
 * for each. A code outside the list must be refused, leaving neither path nor picture.
 */
#include "flankingpaths.h"
#include "flankingpicture.h"
#include "settingstestenv.h"

#include <QImage>
#include <QLabel>

using namespace sorvo;
using namespace sorvo::testing;

namespace {

// Two runs, 0 to 4 and 20 to 24; code 25, refused below, is the first past the second run.
constexpr int kCodes[] = {0, 1, 2, 3, 4, 20, 21, 22, 23, 24};

TEST(FlankingPictures, EveryPathHasAPngOfItsSize) {
    TestApp();
    for (int code : kCodes) {
        const QImage picture(FlankingPictureResource(code), "PNG");
        ASSERT_FALSE(picture.isNull()) << code;
        EXPECT_EQ(picture.size(), QSize(425, 290)) << code;
        EXPECT_TRUE(picture.hasAlphaChannel()) << code;
    }
}

TEST(FlankingPictureWindow, ShowsThePictureOfEachPath) {
    TestApp();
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
        EXPECT_TRUE(SaveArtefact(window, QStringLiteral("flanking-%1.png").arg(code)));
    }
    // A code without a picture leaves the window empty rather than showing the last one.
    EXPECT_FALSE(window.ShowPath(25));
    EXPECT_EQ(window.Path(), -1);
    EXPECT_TRUE(label->pixmap().isNull());
}

} // namespace
