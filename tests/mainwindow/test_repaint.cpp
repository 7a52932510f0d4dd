// A recalculation whose result did not change repaints nothing; one that changes the
// construction repaints what shows it.
#include "constructionkind.h"
#include "mainwindowenv.h"
#include "units.h"

#include <QApplication>
#include <QEvent>
#include <QLineEdit>
#include <QMap>
#include <QTabBar>
#include <QTabWidget>

using namespace sorvo;
using namespace sorvo::testing;

namespace {

// Counts the paint events of every widget while it lives, by object name.
class TPaintCounter : public QObject {
public:
    TPaintCounter() { qApp->installEventFilter(this); }
    ~TPaintCounter() override { qApp->removeEventFilter(this); }
    QMap<QString, int> Counts;

    QString Painted() const {
        QStringList names;
        for (auto it = Counts.cbegin(); it != Counts.cend(); ++it)
            names << QStringLiteral("%1 (%2)").arg(it.key()).arg(it.value());
        return names.join(QStringLiteral(", "));
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            // An unnamed widget (a chart's viewport) by its parent: "Chart1/QWidget".
            QString name = watched->objectName();
            if (name.isEmpty())
                name =
                    (watched->parent() != nullptr ? watched->parent()->objectName() : QString()) +
                    QStringLiteral("/") + QString::fromLatin1(watched->metaObject()->className());
            ++Counts[name];
        }
        return false;
    }
};

// Lets the window finish what a calculation set going (layouts, deferred repaints).
void Settle() {
    for (int i = 0; i < 3; ++i) QApplication::processEvents();
    QTest::qWait(20);
    QApplication::processEvents();
}

// The partition tab and construction page of each construction kind.
struct TKindPlace {
    int Tab;
    int Page;
};
constexpr TKindPlace kPlaces[kConstructionKindCount] = {
    {PtWall, PagePanel1},  {PtWall, PageFrame1},    {PtCeiling, PageFrame1},
    {PtWall, PageFrame2},  {PtCeiling, PageFrame2}, {PtGlazing, PagePanel1},
    {PtWall, PageFacing},  {PtFloor, PagePanel1},   {PtFloor, PageFrame1},
    {PtFloor, PageFrame2}, {PtRoof, PagePanel1},    {PtRoof, PageFrame1},
    {PtRoof, PageFrame2},
};

} // namespace

TEST(Repaint, ARecalculationThatChangesNothingRepaintsNothing) {
    TWindowFixture f;
    ASSERT_TRUE(f.Started);
    f.W().resize(1307, 840);
    f.C<QTabBar>("TsGlazing")->setCurrentIndex(1);
    for (int kind = 0; kind < kConstructionKindCount; ++kind) {
        SCOPED_TRACE(kind);
        f.C<QTabWidget>("PcConstruction")->setCurrentIndex(kPlaces[kind].Page);
        f.C<QTabBar>("TsPartitionType")->setCurrentIndex(kPlaces[kind].Tab);
        f.W().Calculate();
        Settle();
        ASSERT_EQ(f.W().State().Results.ConstructionKind, kind);
        TPaintCounter counter;
        f.W().Calculate();
        Settle();
        EXPECT_TRUE(counter.Counts.isEmpty()) << counter.Painted().toStdString();
    }
}

TEST(Repaint, AChangedConstructionRepaintsTheDrawingAndTheChart) {
    TWindowFixture f;
    ASSERT_TRUE(f.Started);
    f.W().Calculate();
    Settle();
    TPaintCounter counter;
    auto* thickness = f.C<QLineEdit>("EdThickness1");
    thickness->setText(QStringLiteral("25"));
    emit thickness->textEdited(thickness->text());
    f.W().Calculate();
    Settle();
    EXPECT_GT(counter.Counts.value(QStringLiteral("PictureWindow")), 0)
        << counter.Painted().toStdString();
    EXPECT_GT(counter.Counts.value(QStringLiteral("Chart1/QWidget")), 0)
        << counter.Painted().toStdString();
}
