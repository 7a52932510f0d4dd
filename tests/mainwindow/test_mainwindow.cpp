#include "mainwindowenv.h"

#include <QLabel>

using namespace sorvo;
using namespace sorvo::testing;

TEST(MainWindow, ShowsTheDefaultWallWithItsRating) {
    TWindowFixture f;
    f.Window->resize(1307, 840);
    QTest::qWait(50);
    f.Screenshot("mainwindow-default-wall.png");
    EXPECT_EQ(f.C<QLabel>("TxtSTC")->text().toStdString(), " Rw 27");
}
