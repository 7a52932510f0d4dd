// The tool bar's pictures: drawn when a size is first asked for, they show at every size, mode
// and screen ratio exactly as the icon that held every size drawn at once, and the tool bar's
// commands show them.
#include "mainwindowenv.h"
#include "toolbarpictures.h"

#include <QAction>
#include <QImage>
#include <QPainter>

#include <string>

using namespace sorvo;
using namespace sorvo::testing;

namespace {

// The icon as it was made before: every size drawn at once.
QIcon EagerIcon(TToolBarPicture picture) {
    QIcon icon;
    for (const int size : kToolBarPictureSizes) icon.addPixmap(DrawToolBarPicture(picture, size));
    return icon;
}

QImage Pixels(const QPixmap& pm) {
    return pm.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

std::string Where(int picture, QSize size, qreal ratio, QIcon::Mode mode, QIcon::State state) {
    return "picture " + std::to_string(picture) + ", " + std::to_string(size.width()) + "x" +
           std::to_string(size.height()) + " at ratio " + std::to_string(ratio) + ", mode " +
           std::to_string(mode) + ", state " + std::to_string(state);
}

} // namespace

TEST(ToolBarPictures, TheDrawnSizesAreTheDrawingItself) {
    TestApp();
    for (int i = 0; i < kToolBarPictureCount; ++i) {
        const auto picture = static_cast<TToolBarPicture>(i);
        const QIcon icon = ToolBarPicture(picture);
        for (const int size : {16, 48}) {
            const QPixmap shown = icon.pixmap(QSize(size, size), 1.0);
            EXPECT_EQ(shown.size(), QSize(size, size)) << i;
            EXPECT_EQ(Pixels(shown), Pixels(DrawToolBarPicture(picture, size)))
                << "picture " << i << " at " << size;
        }
        // A 16-pixel place on a screen of ratio 2 shows the 32-pixel drawing.
        const QPixmap dense = icon.pixmap(QSize(16, 16), 2.0);
        EXPECT_EQ(dense.devicePixelRatio(), 2.0) << i;
        EXPECT_EQ(Pixels(dense), Pixels(DrawToolBarPicture(picture, 32))) << i;
        EXPECT_FALSE(icon.isNull());
    }
}

// Sizes between, above and across the drawn ones, uneven ratios, every mode (the disabled and
// selected looks are the style's) and both states: the same pixels, size and ratio as before.
TEST(ToolBarPictures, EverySizeModeAndRatioShowsAsTheEagerIconDid) {
    TestApp();
    const QSize sizes[] = {{16, 16}, {20, 20}, {24, 24},   {40, 40},
                           {48, 48}, {64, 64}, {128, 128}, {16, 40}};
    const qreal ratios[] = {1.0, 1.25, 2.0};
    const QIcon::Mode modes[] = {QIcon::Normal, QIcon::Disabled, QIcon::Active, QIcon::Selected};
    for (int i = 0; i < kToolBarPictureCount; ++i) {
        const auto picture = static_cast<TToolBarPicture>(i);
        const QIcon eager = EagerIcon(picture);
        const QIcon lazy = ToolBarPicture(picture);
        for (const QSize size : sizes) {
            EXPECT_EQ(lazy.actualSize(size), eager.actualSize(size)) << i;
            for (const qreal ratio : ratios)
                for (const QIcon::Mode mode : modes)
                    for (const QIcon::State state : {QIcon::Off, QIcon::On}) {
                        const QPixmap before = eager.pixmap(size, ratio, mode, state);
                        const QPixmap after = lazy.pixmap(size, ratio, mode, state);
                        const std::string where = Where(i, size, ratio, mode, state);
                        ASSERT_EQ(after.isNull(), before.isNull()) << where;
                        EXPECT_EQ(after.size(), before.size()) << where;
                        EXPECT_EQ(after.devicePixelRatio(), before.devicePixelRatio()) << where;
                        EXPECT_EQ(Pixels(after), Pixels(before)) << where;
                    }
        }
        EXPECT_TRUE(lazy.pixmap(QSize(0, 0)).isNull()) << i;
        EXPECT_EQ(lazy.availableSizes(), eager.availableSizes()) << i;
        EXPECT_EQ(lazy.availableSizes(QIcon::Disabled), eager.availableSizes(QIcon::Disabled));
        // Painted straight onto a surface of ratio 1 and 2, disabled too.
        for (const qreal ratio : ratios)
            for (const QIcon::Mode mode : {QIcon::Normal, QIcon::Disabled}) {
                QImage before(QSize(40, 30) * ratio, QImage::Format_ARGB32_Premultiplied);
                before.setDevicePixelRatio(ratio);
                before.fill(Qt::white);
                QImage after = before;
                for (auto [icon, image] : {std::pair{&eager, &before}, std::pair{&lazy, &after}}) {
                    QPainter p(image);
                    icon->paint(&p, QRect(3, 2, 20, 24), Qt::AlignCenter, mode);
                }
                EXPECT_EQ(after, before) << Where(i, QSize(20, 24), ratio, mode, QIcon::Off);
            }
    }
}

// A copy of an icon (a widget keeps its own) shows the same picture.
TEST(ToolBarPictures, ACopiedIconShowsTheSamePicture) {
    TestApp();
    QIcon icon = ToolBarPicture(TToolBarPicture::Save);
    const QImage first = Pixels(icon.pixmap(QSize(24, 24), 1.0));
    QIcon copy = icon;
    copy.detach();
    EXPECT_EQ(Pixels(copy.pixmap(QSize(24, 24), 1.0)), first);
    EXPECT_EQ(Pixels(copy.pixmap(QSize(16, 16), 1.0)),
              Pixels(DrawToolBarPicture(TToolBarPicture::Save, 16)));
}

// The tool bar's commands show their drawn pictures at the tool bar's 16 pixels, and the
// commands that keep their captions show none.
TEST(ToolBarPictures, TheToolBarsCommandsShowTheDrawnPictures) {
    TWindowFixture f;
    ASSERT_TRUE(f.Started);
    const std::pair<const char*, TToolBarPicture> pictured[] = {
        {"SbXMLOpen", TToolBarPicture::Open},
        {"SbXMLWrite", TToolBarPicture::Save},
        {"SpeedButton6", TToolBarPicture::OpenOld},
        {"SbPrint", TToolBarPicture::Print},
        {"SBPrintPreview", TToolBarPicture::Preview},
        {"SbCopyDrawing", TToolBarPicture::CopyDrawing},
        {"SbEdit", TToolBarPicture::EditCell},
        {"SbSettings", TToolBarPicture::Settings},
        {"SbHelp", TToolBarPicture::Help},
        {"SbAbout", TToolBarPicture::About},
    };
    for (const auto& [name, picture] : pictured) {
        const QAction* action = f.C<QAction>(name);
        ASSERT_NE(action, nullptr) << name;
        EXPECT_EQ(Pixels(action->icon().pixmap(QSize(16, 16), 1.0)),
                  Pixels(DrawToolBarPicture(picture, 16)))
            << name;
        EXPECT_EQ(Pixels(action->icon().pixmap(QSize(16, 16), 1.0, QIcon::Disabled)),
                  Pixels(EagerIcon(picture).pixmap(QSize(16, 16), 1.0, QIcon::Disabled)))
            << name;
    }
    for (const char* name : {"SbCalculate", "SBMakePDF"}) {
        const QAction* action = f.C<QAction>(name);
        ASSERT_NE(action, nullptr) << name;
        EXPECT_TRUE(action->icon().isNull()) << name;
    }
}
