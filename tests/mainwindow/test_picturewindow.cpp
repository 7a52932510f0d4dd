// The picture window of the main window: the background colour by a double click, the parts of
// the drawing a right click chooses in expert mode, the pointer position and a click that
// calculates.
#include "drawingbridge.h"
#include "drawinggeometry.h"
#include "mainwindowenv.h"
#include "picturecontroller.h"
#include "picturewindow.h"
#include "sectioncanvas.h"

#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QSet>
#include <QTabBar>
#include <QTabWidget>

using namespace sorvo;
using namespace sorvo::testing;

namespace {

QWidget* Picture(TWindowFixture& f) {
    return f.C<QWidget>("PictureWindow");
}

// How the drawing shows in the picture window.
TPictureFit Fit(TWindowFixture& f) {
    QWidget* picture = Picture(f);
    return PictureFitOf(DrawingInputOf(f.W().State().Settings, f.W().State().Project,
                                       f.W().State().Output, f.W().Inputs()),
                        picture->width(), picture->height());
}

// Where a point of the drawing shows in the picture window.
QPoint WindowPointOf(TWindowFixture& f, QPoint drawing) {
    const TPictureFit fit = Fit(f);
    return QPointF(fit.Offset.x() + (drawing.x() + 0.5) * fit.Scale,
                   fit.Offset.y() + (drawing.y() + 0.5) * fit.Scale)
        .toPoint();
}

} // namespace

TEST(PictureWindow, ADoubleClickChangesAndStoresTheBackgroundColour) {
    TWindowFixture f;
    std::vector<QColor> offered;
    std::optional<QColor> answer = QColor(0, 0, 128);
    f.W().AskBackgroundColour = [&](const QColor& initial) {
        offered.push_back(initial);
        return answer;
    };
    QTest::mouseDClick(Picture(f), Qt::LeftButton, {}, QPoint(20, 20));
    ASSERT_EQ(offered.size(), 1u);
    EXPECT_EQ(offered[0], QColor(Qt::black)) << "the dialog starts black in a new run";
    EXPECT_EQ(f.W().State().Settings.BackgroundColour, Rgb(0, 0, 128));
    EXPECT_EQ(f.C<QWidget>("Panel1")->palette().color(QPalette::Window), QColor(0, 0, 128));
    const QString style = f.C<QTabBar>("TsPartitionType")->styleSheet();
    EXPECT_TRUE(style.contains("background: #000080")) << style.toStdString();
    EXPECT_TRUE(style.contains("color: #ffffff")) << "white text on dark blue";
    EXPECT_EQ(OpenSettings()->value(QString::fromLatin1(keys::BackgroundColour)).toInt(),
              Rgb(0, 0, 128));

    // Cancelled: the colour stays and is written again; the dialog offers the last choice.
    answer = std::nullopt;
    QTest::mouseDClick(Picture(f), Qt::LeftButton, {}, QPoint(20, 20));
    ASSERT_EQ(offered.size(), 2u);
    EXPECT_EQ(offered[1], QColor(0, 0, 128));
    EXPECT_EQ(f.W().State().Settings.BackgroundColour, Rgb(0, 0, 128));
    answer = QColor(192, 192, 192);
    QTest::mouseDClick(Picture(f), Qt::LeftButton, {}, QPoint(20, 20));
    EXPECT_TRUE(f.C<QTabBar>("TsPartitionType")->styleSheet().contains("color: #000000"))
        << "black text on light grey";
    EXPECT_EQ(OpenSettings()->value(QString::fromLatin1(keys::BackgroundColour)).toInt(),
              Rgb(192, 192, 192));
}

TEST(PictureWindow, TheStoredColourIsTheDrawingsAndTheTabsAtStart) {
    TWindowFixture f([](QSettings& s) {
        s.setValue(QString::fromLatin1(keys::BackgroundColour), Rgb(200, 220, 255));
    });
    EXPECT_EQ(f.W().State().Settings.BackgroundColour, Rgb(200, 220, 255));
    EXPECT_EQ(f.C<QWidget>("Panel1")->palette().color(QPalette::Window), QColor(200, 220, 255));
    EXPECT_TRUE(f.C<QTabBar>("TsPartitionType")->styleSheet().contains("color: #000000"));
    f.Window->resize(1307, 840);
    QTest::qWait(20);
    const QImage shown = Picture(f)->grab().toImage();
    EXPECT_EQ(shown.pixelColor(1, 1), QColor(200, 220, 255));
}

TEST(PictureWindow, ARightClickInExpertModeChoosesThePartUnderIt) {
    TWindowFixture f;
    f.Window->resize(1307, 840);
    f.C<QTabWidget>("PcConstruction")->setCurrentIndex(PageFrame1);
    QTest::qWait(20);
    const TDrawingState& st = f.W().State().Results.Drawing;
    ASSERT_EQ(st.ConstructionLayout, LayoutDoubleWall);
    const int cavityX = (st.LayerBounds[2] + st.LayerBounds[3]) / 2;
    const int studY = (st.FrameBounds[1] + st.FrameBounds[2]) / 2; // the first stud
    const int bayY = (st.FrameBounds[0] + st.FrameBounds[1]) / 2;  // the bay before it
    const int liningX = (st.LayerBounds[0] + st.LayerBounds[1]) / 2;

    // Outside expert mode a right click does nothing.
    QTest::mousePress(Picture(f), Qt::RightButton, {}, WindowPointOf(f, {cavityX, studY}));
    EXPECT_EQ(f.W().Picture().PropertiesSelection(), TPropertiesSelection{});

    f.W().State().Settings.Flags.ExpertMode = true;
    std::vector<TPropertiesSelection> opened;
    QTest::mousePress(Picture(f), Qt::RightButton, {}, WindowPointOf(f, {cavityX, studY}));
    EXPECT_EQ(f.W().Picture().PropertiesSelection().PropertiesPartKind, PartCavity);
    EXPECT_EQ(f.W().Picture().PropertiesSelection().CurrentCavityIndex, 0);
    QTest::mousePress(Picture(f), Qt::RightButton, {}, WindowPointOf(f, {cavityX, bayY}));
    EXPECT_EQ(f.W().Picture().PropertiesSelection().PropertiesPartKind, PartCavityAbsorber);
    // With a properties dialog the part is opened, and the construction calculated after it.
    TWindowOpeners openers;
    openers.EditPart = [&](const TPropertiesSelection& s) {
        opened.push_back(s);
        f.W().State().Project.LayerRecords[0].thickness = 0.025;
    };
    f.W().SetOpeners(openers);
    QTest::mousePress(Picture(f), Qt::RightButton, {}, WindowPointOf(f, {liningX, bayY}));
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].PropertiesPartKind, PartLayer);
    EXPECT_EQ(opened[0].CurrentLayerIndex, 1);
    EXPECT_EQ(f.C<QLineEdit>("EdThickness1")->text().toStdString(), "25")
        << "the dimensions go back into their fields";
    EXPECT_DOUBLE_EQ(f.W().State().Project.LayerRecords[0].thickness, 0.025);
    // A left click in expert mode opens nothing.
    QTest::mousePress(Picture(f), Qt::LeftButton, {}, WindowPointOf(f, {liningX, bayY}));
    EXPECT_EQ(opened.size(), 1u);
}

TEST(PictureWindow, PointerPositionInTheStatusBarAndAClickCalculates) {
    TWindowFixture f;
    f.Window->resize(1307, 840);
    QTest::qWait(20);
    const QPoint at = WindowPointOf(f, {155, 120});
    QMouseEvent move(QEvent::MouseMove, QPointF(at), Picture(f)->mapToGlobal(QPointF(at)),
                     Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(Picture(f), &move);
    // The point of the drawing under the pointer (a window pixel spans several of them).
    const QPoint p = DrawingPointAt(Fit(f), QPointF(at));
    EXPECT_LE(std::abs(p.x() - 155), 1 + static_cast<int>(1 / Fit(f).Scale));
    EXPECT_LE(std::abs(p.y() - 120), 1 + static_cast<int>(1 / Fit(f).Scale));
    EXPECT_EQ(f.C<QLabel>("StatusPanel5")->text(), PointerStatusText(p.x(), p.y()));

    // A number being edited hides the results; a click on the drawing calculates.
    auto* edit = f.C<QLineEdit>("EdThickness1");
    edit->selectAll();
    QTest::keyClicks(edit, "25");
    ASSERT_EQ(f.C<QLabel>("TxtSTC")->text().toStdString(), "Rw ");
    QTest::mouseClick(Picture(f), Qt::LeftButton, {}, at);
    EXPECT_DOUBLE_EQ(f.W().State().Project.LayerRecords[0].thickness, 0.025);
    EXPECT_EQ(f.C<QLabel>("TxtSTC")->text().toStdString(),
              " Rw " + std::to_string(f.W().State().Results.Rating.RatingValue));
}

namespace {

// The colours the picture window shows.
// The drawing alone: the listening boxes laid over it are widgets of their own.
QSet<QRgb> Colours(QWidget* picture) {
    QImage image(picture->size(), QImage::Format_RGB32);
    image.fill(Qt::magenta);
    picture->render(&image, QPoint(), QRegion(), QWidget::DrawWindowBackground);
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); y += 2)
        for (int x = 0; x < image.width(); x += 2) colours.insert(image.pixel(x, y));
    return colours;
}

} // namespace

// After a calculation that stops the drawing shows no construction (the result numbers are
// hidden too): the previous one is not the one the fields hold. The next calculation draws
// the construction again.
TEST(PictureWindow, AFailedCalculationLeavesTheDrawingBlank) {
    TWindowFixture f;
    ASSERT_TRUE(f.Started);
    QApplication::processEvents();
    ASSERT_GT(Colours(Picture(f)).size(), 2) << "the start construction is drawn";
    auto* description = f.C<QPlainTextEdit>("MmDescription");
    ASSERT_FALSE(description->toPlainText().isEmpty());
    auto* edit = f.C<QLineEdit>("EdThickness1");
    edit->selectAll();
    QTest::keyClicks(edit, "abc");
    QTest::keyClick(edit, Qt::Key_Return);
    ASSERT_EQ(f.Messages.size(), 1u);
    QApplication::processEvents();
    EXPECT_EQ(Colours(Picture(f)).size(), 1) << "nothing but the background";
    EXPECT_TRUE(description->toPlainText().isEmpty());
    f.Screenshot("mainwindow-failed-calculation.png");
    edit->selectAll();
    QTest::keyClicks(edit, "13");
    QTest::keyClick(edit, Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_GT(Colours(Picture(f)).size(), 2) << "drawn again";
    EXPECT_FALSE(description->toPlainText().isEmpty());
}
