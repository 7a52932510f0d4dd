// The main window with the property dialogs' openers set as the program sets them: every
// opener shows its dialog on the right part; OK reaches the prediction; Cancel leaves the
// project file as it was.
#include "dialogtestenv.h"
#include "drawingbridge.h"
#include "mainwindowenv.h"
#include "picturecontroller.h"
#include "picturewindow.h"
#include "programwindows.h"
#include "projectcontroller.h"

#include <QAction>
#include <QDialog>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>

#include <functional>
#include <memory>

using namespace sorvo;
using namespace sorvo::testing;

namespace {

// The window with the openers the program sets.
struct TWindowWithOpeners : TWindowFixture {
    std::unique_ptr<TProgramParts> Parts = std::make_unique<TProgramParts>();
    TWindowWithOpeners() { W().SetOpeners(MakeWindowOpeners(W(), *Parts)); }
    // The parts outlive the window, as in the program.
    ~TWindowWithOpeners() { Window.reset(); }
    QByteArray SavedProject() {
        const QString path = Env.FilePath("project.sxl");
        EXPECT_TRUE(W().Project().SaveXMLRoutine(path));
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    int Rating() { return W().State().Results.Rating.RatingValue; }
};

// Acts on the dialog an opener shows, once it is up.
void OnDialog(std::function<void(QDialog&)> act) {
    QTimer::singleShot(0, [act] {
        auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(d, nullptr);
        act(*d);
    });
}

void Click(QDialog& d, const char* button) {
    auto* b = d.findChild<QPushButton*>(QString::fromLatin1(button));
    ASSERT_NE(b, nullptr) << button;
    b->click();
}

} // namespace

TEST(MainWindowOpeners, ButtonsAreEnabledAndOpenTheirDialogs) {
    TWindowWithOpeners f;
    ASSERT_TRUE(f.Started);
    for (const char* name : {"BbMaterialProps", "BbMaterialProps2", "BbProfile", "BbGlazingProps1",
                             "BbAbsorberProperties", "FloorJoistButton"})
        EXPECT_TRUE(f.C<QPushButton>(name)->isEnabled()) << name;
    EXPECT_TRUE(f.C<QAction>("SbSetPartition")->isEnabled());

    // The material button of panel 1 opens its outer lining: a denser board raises the rating.
    const int rating = f.Rating();
    const std::string name = f.W().State().Project.LayerRecords[0].Name.str();
    QString shownName;
    OnDialog([&](QDialog& d) {
        shownName = d.findChild<QLineEdit*>("LeName")->text();
        TypeInto(d.findChild<QLineEdit*>("TxtDensity"), "1500");
        Click(d, "OKBtn");
    });
    f.C<QPushButton>("BbMaterialProps")->click();
    EXPECT_EQ(shownName.toStdString(), name);
    EXPECT_EQ(f.W().State().Project.LayerRecords[0].Density, 1500);
    EXPECT_GT(f.Rating(), rating);

    // The size button: the element takes the length typed.
    OnDialog([](QDialog& d) {
        TypeInto(d.findChild<QLineEdit*>("TxtLength"), "6");
        Click(d, "OKBtn");
    });
    f.C<QAction>("SbSetPartition")->trigger();
    EXPECT_EQ(f.W().State().Project.PartitionDimensions.Length, 6);
}

// Cancel and the close box: the project file saved before and after is the same.
TEST(MainWindowOpeners, CancelLeavesTheSavedProjectAsItWas) {
    TWindowWithOpeners f;
    ASSERT_TRUE(f.Started);
    const struct {
        const char* opener;
        std::function<void()> open;
        const char* cancel;
    } cases[] = {
        {"material", [&] { f.C<QPushButton>("BbMaterialProps")->click(); }, "CancelBtn"},
        {"pane", [&] { f.C<QPushButton>("BbGlazingProps2")->click(); }, "CancelBtn"},
        {"profile", [&] { f.C<QPushButton>("BbProfile")->click(); }, "CancelBtn"},
        {"facing", [&] { f.C<QPushButton>("BbAbsorberProperties")->click(); }, "BbCancel"},
        {"joist", [&] { f.C<QPushButton>("FloorJoistButton")->click(); }, "CancelBtn"},
        {"size", [&] { f.C<QAction>("SbSetPartition")->trigger(); }, "BitBtn2"},
        {"close box", [&] { f.C<QPushButton>("BbMaterialProps")->click(); }, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.opener);
        const QByteArray before = f.SavedProject();
        OnDialog([&c](QDialog& d) {
            for (QLineEdit* e : d.findChildren<QLineEdit*>())
                if (e->isEnabled() && !e->isReadOnly()) TypeInto(e, "9");
            if (c.cancel)
                Click(d, c.cancel);
            else
                d.close();
        });
        c.open();
        EXPECT_EQ(f.SavedProject(), before);
    }
}

// The right-button click in expert mode opens the grid on the part under it; the sheet
// count it stores stands in the spin edit and the next calculation.
TEST(MainWindowOpeners, RightClickOpensThePartGrid) {
    TWindowWithOpeners f;
    ASSERT_TRUE(f.Started);
    f.Window->resize(1307, 840);
    QTest::qWait(20);
    f.W().State().Settings.Flags.ExpertMode = true;
    QWidget* picture = f.C<QWidget>("PictureWindow");
    const TPictureFit fit =
        PictureFitOf(DrawingInputOf(f.W().State().Settings, f.W().State().Project,
                                    f.W().State().Output, f.W().Inputs()),
                     picture->width(), picture->height());
    const TDrawingState& st = f.W().State().Results.Drawing;
    const QPoint lining((st.LayerBounds[0] + st.LayerBounds[1]) / 2,
                        (st.FrameBounds[0] + st.FrameBounds[1]) / 2);
    const QPoint at = QPointF(fit.Offset.x() + (lining.x() + 0.5) * fit.Scale,
                              fit.Offset.y() + (lining.y() + 0.5) * fit.Scale)
                          .toPoint();
    QString part;
    OnDialog([&](QDialog& d) {
        part = d.findChild<QLineEdit*>("EdMaterial")->text();
        d.findChild<QTableWidget*>("SgProperties")->item(4, 1)->setText("2");
        Click(d, "BbClose");
    });
    QTest::mousePress(picture, Qt::RightButton, {}, at);
    EXPECT_EQ(part.toStdString(), f.W().State().Project.LayerRecords[0].Name.str());
    EXPECT_EQ(f.C<QSpinBox>("Panel1Outerlayer")->value(), 2);
    EXPECT_EQ(f.W().State().Project.LayerRecords[0].NumberOfLinings, 2);
}
