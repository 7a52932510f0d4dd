// The main window on a small (1024×768) and a large screen: what a user needs to read is inside
// the window and not cut off, and pictures of both are kept under build/test-artefacts/.
#include "drawingbridge.h"
#include "mainwindowenv.h"
#include "picturewindow.h"
#include "resultspanel.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QGraphicsSimpleTextItem>
#include <QGraphicsTextItem>
#include <QLabel>
#include <QLegend>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTextDocumentFragment>

#include <algorithm>
#include <functional>

using namespace sorvo;
using namespace sorvo::testing;

namespace {

void Choose(TWindowFixture& f, const char* picker, const QString& text) {
    auto* box = f.W().ControlAs<QComboBox>(QString::fromLatin1(picker));
    const int row = box->findText(text);
    ASSERT_GE(row, 0) << picker << ": " << text.toStdString();
    box->setCurrentIndex(row);
    emit box->activated(row);
}

// The construction kinds a user meets first: the start's wall, a floor with a covering, a roof.
enum class TShown { Wall, FloorWithCovering, Roof };

void ShowKind(TWindowFixture& f, TShown kind) {
    if (kind == TShown::Wall) return;
    f.C<QTabWidget>("PcConstruction")->setCurrentIndex(PageFrame1);
    f.C<QTabBar>("TsPartitionType")->setCurrentIndex(kind == TShown::Roof ? PtRoof : PtFloor);
    if (kind == TShown::FloorWithCovering) {
        // Coverings are offered on heavy floors: a concrete slab with the thickest of theirs.
        QString concrete;
        for (const TLayerRecord& m : f.W().State().Lists.MaterialsTable)
            if (m.Name.str().rfind("Concrete 150", 0) == 0)
                concrete = QString::fromStdString(m.Name);
        Choose(f, "MaterialList1", concrete);
        const auto& coverings = f.W().State().Lists.FloorCoverings;
        auto heavy = coverings.end();
        for (auto c = coverings.begin(); c != coverings.end(); ++c)
            if (c->CoverType == static_cast<std::uint8_t>(BaseFloor::HeavyWeight) &&
                (heavy == coverings.end() ||
                 c->Thickness + c->UnderLayThickness > heavy->Thickness + heavy->UnderLayThickness))
                heavy = c;
        ASSERT_NE(heavy, coverings.end());
        Choose(f, "flooringlist", QString::fromStdString(heavy->Description.str()));
    }
    ASSERT_TRUE(f.W().Calculate());
}

const char* Name(TShown kind) {
    switch (kind) {
    case TShown::Wall:
        return "wall";
    case TShown::FloorWithCovering:
        return "floor";
    case TShown::Roof:
        return "roof";
    }
    return "";
}

void Resize(TWindowFixture& f, QSize size) {
    f.Window->resize(size);
    QTest::qWait(30);
}

// The part of `w` the user sees: its rectangle in window coordinates, clipped by every
// scrolled viewport and parent on the way up.
QRect VisiblePart(const QWidget* w, const QWidget* window) {
    QRect r(w->mapTo(window, QPoint(0, 0)), w->size());
    for (const QWidget* p = w->parentWidget(); p != nullptr && p != window; p = p->parentWidget())
        r &= QRect(p->mapTo(window, QPoint(0, 0)), p->size());
    return r;
}

// True when `w` is shown whole inside the window, not under another part or cut by its parent.
::testing::AssertionResult ShownWhole(const QWidget* w, const QWidget* window) {
    if (w == nullptr) return ::testing::AssertionFailure() << "no such widget";
    if (!w->isVisible())
        return ::testing::AssertionFailure() << w->objectName().toStdString() << " hidden";
    const QRect whole(w->mapTo(window, QPoint(0, 0)), w->size());
    const QRect seen = VisiblePart(w, window) & window->rect();
    if (seen != whole)
        return ::testing::AssertionFailure()
               << w->objectName().toStdString() << " at " << whole.x() << "," << whole.y() << " "
               << whole.width() << "x" << whole.height() << " shows only " << seen.width() << "x"
               << seen.height() << " in a window of " << window->width() << "x" << window->height();
    return ::testing::AssertionSuccess();
}

} // namespace

namespace {

// The texts of the chart's legend and axis titles as drawn: each visible text item of the
// chart's scene with the rectangle it takes.
struct TDrawnText {
    QString Text;
    QRectF Rect;
};
std::vector<TDrawnText> DrawnTexts(QGraphicsItem* root, const QGraphicsItem* skip = nullptr) {
    std::vector<TDrawnText> texts;
    std::function<void(QGraphicsItem*)> walk = [&](QGraphicsItem* item) {
        if (!item->isVisible() || item == skip) return;
        if (auto* t = dynamic_cast<QGraphicsTextItem*>(item))
            if (!t->toPlainText().trimmed().isEmpty())
                texts.push_back({t->toPlainText(), t->sceneBoundingRect()});
        if (auto* t = dynamic_cast<QGraphicsSimpleTextItem*>(item))
            if (!t->text().trimmed().isEmpty())
                texts.push_back({t->text(), t->sceneBoundingRect()});
        for (QGraphicsItem* child : item->childItems()) walk(child);
    };
    walk(root);
    return texts;
}

// A text of one or more lines as one line.
QString OneLine(QString text) {
    for (QChar separator : {QChar('\n'), QChar(0x2028), QChar(0x2029)})
        text.replace(separator, QChar(' '));
    return text.simplified();
}

bool Elided(const QString& text) {
    return text.endsWith(QStringLiteral("...")) || text.endsWith(QChar(0x2026));
}

} // namespace

// On a 1024×768 screen the window fits, and the results under the drawing, the chart with its
// boxes and the status bar are all on screen; the pictures of both sizes are kept.
TEST(WindowLayout, SmallScreenShowsResultsChartBoxesAndStatusBar) {
    for (TShown kind : {TShown::Wall, TShown::FloorWithCovering, TShown::Roof}) {
        SCOPED_TRACE(Name(kind));
        TWindowFixture f;
        ASSERT_TRUE(f.Started);
        ShowKind(f, kind);
        Resize(f, {1600, 1000});
        f.Screenshot(
            QStringLiteral("window-1600x1000-%1.png").arg(QString::fromLatin1(Name(kind))));
        Resize(f, {1024, 768});
        f.Screenshot(QStringLiteral("window-1024x768-%1.png").arg(QString::fromLatin1(Name(kind))));
        QWidget* window = f.Window.get();
        EXPECT_LE(window->width(), 1024);
        EXPECT_LE(window->height(), 768);
        for (const char* name :
             {"Chart1", "CBAutoscale", "CbFlankingLimit", "CBRefSpect", "CBRef2Spect", "STCPanel",
              "OctTable", "PictureWindow", "TsPartitionType"})
            EXPECT_TRUE(ShownWhole(f.C<QWidget>(name), window)) << name;
        EXPECT_TRUE(ShownWhole(f.C<QWidget>("StatusBar1"), window));
        if (kind == TShown::FloorWithCovering) {
            // The side column scrolls up and down, never sideways: the covering's picker, its
            // chart and the Edit button are as wide as they need and inside the column.
            auto* side = f.C<QScrollArea>("SidePanelsScroll");
            const QRect column(side->viewport()->mapTo(window, QPoint(0, 0)),
                               side->viewport()->size());
            for (const char* name : {"flooringlist", "ChartDeltaLn", "BbEditDeltaLn"}) {
                auto* w = f.C<QWidget>(name);
                ASSERT_TRUE(w->isVisible()) << name;
                const QRect r(w->mapTo(window, QPoint(0, 0)), w->size());
                EXPECT_GE(r.left(), column.left()) << name;
                EXPECT_LE(r.right(), column.right()) << name;
                EXPECT_GE(w->width(), w->minimumSizeHint().width()) << name;
            }
            EXPECT_GE(f.C<QWidget>("BbEditDeltaLn")->width(),
                      f.C<QWidget>("BbEditDeltaLn")->sizeHint().width());
            // Its axes' labels and title are shown whole.
            QChart* mini = f.C<QChartView>("ChartDeltaLn")->chart();
            int labels = 0;
            for (const TDrawnText& t : DrawnTexts(mini)) {
                EXPECT_FALSE(Elided(t.Text)) << t.Text.toStdString();
                EXPECT_TRUE(mini->rect().contains(t.Rect)) << t.Text.toStdString();
                ++labels;
            }
            EXPECT_GE(labels, 8);
        }
    }
}

// A stud wall's section in the strip of a small and a large window: the dimension, both faces,
// the first stud and the second stud are inside the picture (rows of the bay between them may
// be left out behind a break), and the second stud is painted where the fit puts it.
TEST(WindowLayout, AStudWallsSectionShowsBothStudsInTheStrip) {
    for (const QSize size : {QSize(1024, 768), QSize(1600, 1000)}) {
        SCOPED_TRACE(size.width());
        TWindowFixture f;
        ASSERT_TRUE(f.Started);
        f.C<QTabWidget>("PcConstruction")->setCurrentIndex(PageFrame1);
        ASSERT_EQ(f.W().State().Results.ConstructionKind, KindDoubleWall);
        Resize(f, size);
        f.Screenshot(
            QStringLiteral("window-%1x%2-stud-wall.png").arg(size.width()).arg(size.height()));
        auto* picture = f.C<QWidget>("PictureWindow");
        const TDrawingInput input = DrawingInputOf(f.W().State().Settings, f.W().State().Project,
                                                   f.W().State().Output, f.W().Inputs());
        const TPictureFit fit = PictureFitOf(input, picture->width(), picture->height());
        EXPECT_GE(fit.Scale, 0.5);
        const TDrawingState& drawn = f.W().State().Results.Drawing;
        const auto& frame = drawn.FrameBounds;
        const QRectF inside(0, 0, picture->width(), picture->height());
        const QRect area = PictureArea(input);
        for (const double y : {double(area.top()), double(frame[1]), double(frame[2]),
                               double(frame[3]), double(frame[4])})
            for (const double x : {double(drawn.LayerBounds[0]), double(drawn.ReceivingFaceX)})
                EXPECT_TRUE(inside.contains(WindowPointOf(fit, {x, y})))
                    << x << "," << y << " at " << WindowPointOf(fit, {x, y}).y() << " in "
                    << picture->height();
        // The middle of the second stud, painted: not the background.
        const QImage shown = picture->grab().toImage();
        const QPointF stud =
            WindowPointOf(fit, {(drawn.LayerBounds[0] + drawn.ReceivingFaceX) / 2.0,
                                (frame[3] + frame[4]) / 2.0});
        const QColor background = shown.pixelColor(2, 2);
        EXPECT_NE(shown.pixelColor(stud.toPoint() * shown.devicePixelRatio()), background);
    }
}

// The legend's entries stand side by side, none over another nor cut, and the rotated level
// title is shown whole, on a wall with a leak (the most entries) and on a floor (the longest
// title), in a small and a large window.
TEST(WindowLayout, ChartLegendAndTitlesShowWhole) {
    for (TShown kind : {TShown::Wall, TShown::FloorWithCovering}) {
        TWindowFixture f;
        ASSERT_TRUE(f.Started);
        ShowKind(f, kind);
        Resize(f, {1100, 768});
        if (kind == TShown::Wall) {
            // The leak's entry joins a legend already laid out.
            f.C<QAbstractButton>("SbSetLeakage1")->click();
            ASSERT_TRUE(f.W().State().Project.PartitionHasLeaks);
            ASSERT_TRUE(f.W().Calculate());
            QTest::qWait(20);
        }
        for (QSize size :
             {QSize(1100, 768), QSize(1024, 768), QSize(1307, 840), QSize(1600, 1000)}) {
            SCOPED_TRACE(std::string(Name(kind)) + " " + std::to_string(size.width()));
            Resize(f, size);
            auto* view = f.C<QChartView>("Chart1");
            QChart* chart = view->chart();
            const std::vector<TDrawnText> legend = DrawnTexts(chart->legend());
            if (kind == TShown::Wall) {
                ASSERT_GE(legend.size(), 4u);
                EXPECT_TRUE(std::any_of(legend.begin(), legend.end(), [](const TDrawnText& t) {
                    return t.Text.contains(QStringLiteral("Leak"));
                }));
            }
            for (size_t i = 0; i < legend.size(); ++i) {
                EXPECT_FALSE(Elided(legend[i].Text)) << legend[i].Text.toStdString();
                EXPECT_TRUE(chart->rect().contains(legend[i].Rect)) << legend[i].Text.toStdString();
                for (size_t j = i + 1; j < legend.size(); ++j)
                    EXPECT_FALSE(legend[i].Rect.intersects(legend[j].Rect))
                        << legend[i].Text.toStdString() << " over " << legend[j].Text.toStdString();
            }
            // The axis titles: every text outside the legend that is not a number label.
            auto* panel = f.C<TResultsPanel>("ResultsPanel");
            for (QCategoryAxis* axis : {panel->ChartLevelAxis(), panel->ChartFrequencyAxis()}) {
                const QString title = axis->titleText();
                ASSERT_FALSE(title.isEmpty());
                bool whole = false;
                const QString wanted =
                    OneLine(QTextDocumentFragment::fromHtml(title).toPlainText());
                QString drawn;
                for (const TDrawnText& t : DrawnTexts(chart, chart->legend())) {
                    if (OneLine(t.Text) == wanted) whole = chart->rect().contains(t.Rect);
                    drawn += QStringLiteral(" | ") + OneLine(t.Text);
                }
                EXPECT_TRUE(whole) << wanted.toStdString() << " among" << drawn.toStdString();
            }
        }
        f.Screenshot(QStringLiteral("chart-legend-%1.png").arg(QString::fromLatin1(Name(kind))));
    }
}
