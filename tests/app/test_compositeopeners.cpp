// The composite calculator as the program wires it to the main window: the result of the
// construction into the next free line with the element's area, floors and roofs refused, and
// the calculator following the main window's standard and units.
#include "compositegridmodel.h"
#include "compositeopeners.h"
#include "compositetlform.h"
#include "mainwindowenv.h"
#include "numtext.h"
#include "programwindows.h"
#include "settingskeys.h"

#include <QAction>
#include <QLabel>
#include <QRadioButton>
#include <QScreen>
#include <QTabBar>
#include <QTest>
#include <algorithm>

namespace sorvo::testing {
namespace {

struct CompositeOpeners : ::testing::Test {
    TProgramParts parts; // outlives the window, as in the program
    TWindowFixture f;
    TCompositeTLForm* form = nullptr;
    QStringList areasAsked;

    void SetUp() override {
        ASSERT_TRUE(f.Started);
        f.W().SetOpeners(MakeWindowOpeners(f.W(), parts));
        form = &CompositeWindow(f.W());
        form->ShowMessage = [](const QString&) {};
        form->AskArea = [this](const QString& proposal, const QString& unit) {
            areasAsked << proposal + QLatin1Char('|') + unit;
            return proposal;
        };
    }
    void Trigger(const char* name) {
        auto* a = f.C<QAction>(name);
        ASSERT_NE(a, nullptr) << name;
        ASSERT_TRUE(a->isEnabled()) << name;
        a->trigger();
    }
    const TCompositeTLData& Data() const { return parts.Composite.Data(); }
    QString Heading(int grid, int column) const {
        return form->GridModel(grid)->headerData(column, Qt::Horizontal).toString();
    }
};

// The calculator's window is made when it is first needed, with the standard the main
// window has then; a start that never uses it does not make it.
TEST(CompositeOpenersAtStart, TheWindowIsMadeAtItsFirstUseWithTheSettingsOfThatTime) {
    TProgramParts parts;
    TWindowFixture f;
    ASSERT_TRUE(f.Started);
    f.W().SetOpeners(MakeWindowOpeners(f.W(), parts));
    EXPECT_EQ(f.W().findChild<TCompositeTLForm*>(), nullptr);
    f.C<QRadioButton>("RgEvaluationStandard_1")->click(); // ASTM before the window is made
    TCompositeTLForm& form = CompositeWindow(f.W());
    EXPECT_EQ(&CompositeWindow(f.W()), &form) << "one window for the run";
    EXPECT_EQ(f.W().findChild<TCompositeTLForm*>(), &form);
    EXPECT_TRUE(parts.Composite.Standard().Criteria);
    EXPECT_EQ(form.GridModel(GridThirdOctave)->headerData(23, Qt::Horizontal).toString(), "STC");
}

TEST_F(CompositeOpeners, AddingFillsTheNextFreeLineWithTheResultAndTheElementArea) {
    const TPartitionRecord& size = f.W().Document().Project().PartitionDimensions;
    Trigger("AddtoCompositeTLCalculator1");
    ASSERT_EQ(areasAsked.size(), 1);
    const double area = size.Height * size.Length;
    // The element's area, as it is.
    const QStringList asked = areasAsked[0].split(QLatin1Char('|'));
    ASSERT_EQ(asked.size(), 2);
    EXPECT_NEAR(ParseFloat(asked[0].toStdString(), '.'), area, area * 1e-14)
        << asked[0].toStdString();
    EXPECT_EQ(asked[1], "m2");
    EXPECT_TRUE(form->isVisible());
    EXPECT_TRUE(Data().Areas[0] > 0);
    EXPECT_EQ(Data().ThirdOctaveTL[0], f.W().Output().Results.ResultSpectrum);
    EXPECT_EQ(Data().OctaveTL[0][5], f.W().Output().Results.ResultOctaves[5]);
    EXPECT_TRUE(parts.Composite.Lines().LineUsed[0]);

    // A second wall (one pane of glass) goes into the next line, through a TL+ button.
    f.C<QTabBar>("TsPartitionType")->setCurrentIndex(PtGlazing);
    const spectrum glazing = f.W().Output().Results.ResultSpectrum;
    f.C<QAbstractButton>("BBCompositeTLCalc1")->click();
    EXPECT_TRUE(parts.Composite.Lines().LineUsed[1]);
    EXPECT_EQ(Data().ThirdOctaveTL[1], glazing);
    EXPECT_NE(Data().ThirdOctaveTL[1], Data().ThirdOctaveTL[0]);
}

TEST_F(CompositeOpeners, FloorsAndRoofsAddNothing) {
    for (int type : {PtFloor, PtRoof}) {
        f.C<QTabBar>("TsPartitionType")->setCurrentIndex(type);
        f.Messages.clear();
        Trigger("AddtoCompositeTLCalculator1");
        EXPECT_TRUE(areasAsked.isEmpty()) << type;
        EXPECT_FALSE(parts.Composite.AnyLineUsed()) << type;
        EXPECT_EQ(f.Messages.size(), 1u) << type;
    }
}

TEST_F(CompositeOpeners, TheCalculatorFollowsTheStandardAndTheUnits) {
    Trigger("AddtoCompositeTLCalculator1");
    const double squareMetres = Data().Areas[0];
    EXPECT_EQ(Heading(GridThirdOctave, 24), "C;Ctr");

    f.C<QRadioButton>("RgEvaluationStandard_1")->click(); // ASTM in the main window
    EXPECT_TRUE(parts.Composite.Standard().Criteria);
    EXPECT_EQ(Heading(GridThirdOctave, 23), "STC");
    EXPECT_EQ(Heading(GridThirdOctave, 24), "OITC");
    f.C<QRadioButton>("RgEvaluationStandard_0")->click();
    EXPECT_EQ(Heading(GridThirdOctave, 24), "C;Ctr");

    // Inches: the area in square feet; applying the same units again rescales nothing.
    TAppSettings inches = f.W().Session().Settings;
    inches.UnitsOfMeasurement = 1;
    f.W().ApplySettings(inches);
    const double feet = f.W().Session().Settings.Units.MetreFactor;
    ASSERT_GT(feet, 3);
    EXPECT_NEAR(Data().Areas[0], squareMetres * feet * feet, 1e-9);
    f.W().ApplySettings(f.W().Session().Settings);
    EXPECT_NEAR(Data().Areas[0], squareMetres * feet * feet, 1e-9);
}

// The calculator's STC/Rw button and a click on its rating flip the standard as the main
// window's ISO/ASTM choice does, whatever page the main window shows: both windows, the
// stored choice and the calculator's ratings follow.
TEST_F(CompositeOpeners, TheCalculatorsToggleFlipsTheStandard) {
    Trigger("AddtoCompositeTLCalculator1");
    ASSERT_FALSE(f.W().Session().Settings.Criteria);
    const auto expectStandard = [&](bool astm, const char* how) {
        EXPECT_EQ(f.W().Session().Settings.Criteria, astm) << how;
        EXPECT_EQ(parts.Composite.Standard().Criteria, astm) << how;
        EXPECT_EQ(parts.Composite.Data().CompositeRatingKind,
                  astm ? CompositeRatingASTM : CompositeRatingISO)
            << how;
        EXPECT_EQ(Heading(GridThirdOctave, 23), astm ? "STC" : "Rw") << how;
        EXPECT_EQ(Heading(GridOctave, 10), astm ? "OITC" : "C;Ctr") << how;
        EXPECT_TRUE(f.C<QRadioButton>(astm ? "RgEvaluationStandard_1" : "RgEvaluationStandard_0")
                        ->isChecked())
            << how;
        EXPECT_EQ(f.W().Session().Store.ReadBool(keys::Criteria), astm) << how;
    };
    form->Command(QStringLiteral("STC_Rw_ToggleButton"))->trigger();
    expectStandard(true, "button");
    form->Command(QStringLiteral("STCRwTogglez1"))->trigger();
    expectStandard(false, "menu");
    // The roof page rates rain, but the calculator still rates a transmission loss.
    f.C<QTabBar>("TsPartitionType")->setCurrentIndex(PtRoof);
    QTest::mouseClick(form->PanelLabel(QStringLiteral("TxtSTC")), Qt::LeftButton);
    expectStandard(true, "rating panel");
}

TEST_F(CompositeOpeners, TheCompositeButtonShowsTheCalculator) {
    Trigger("CompositeTLCalculator1");
    EXPECT_TRUE(form->isVisible());
    EXPECT_FALSE(parts.Composite.AnyLineUsed());
}

// The calculator opens over the middle of the main window, wherever that is, and stays
// where the user put it while it is open.
TEST_F(CompositeOpeners, TheCalculatorOpensCentredOnTheMainWindow) {
    const QRect screen = f.W().screen()->availableGeometry();
    // Two places of the main window from which the centred calculator stays on the screen.
    QRect middle(QPoint(0, 0), f.W().frameGeometry().size());
    middle.moveCenter(screen.center());
    const QPoint first = middle.topLeft() + QPoint(-20, 5);
    for (const QPoint at : {first, middle.topLeft() + QPoint(25, 10)}) {
        form->close();
        f.W().move(at);
        QApplication::processEvents();
        Trigger(at == first ? "CompositeTLCalculator1" : "AddtoCompositeTLCalculator1");
        ASSERT_TRUE(form->isVisible());
        // Centred on the main window, then moved as little as keeps it on the screen (the
        // test screen is narrower than the calculator); a few pixels apart at most, as the
        // calculator fits its texts once it is shown.
        const QRect placed = form->frameGeometry();
        QRect centred(QPoint(0, 0), placed.size());
        centred.moveCenter(f.W().frameGeometry().center());
        const int left = std::clamp(centred.left(), screen.left(),
                                    std::max(screen.left(), screen.right() + 1 - placed.width()));
        const int top = std::clamp(centred.top(), screen.top(),
                                   std::max(screen.top(), screen.bottom() + 1 - placed.height()));
        EXPECT_LE(std::abs(placed.left() - left), 3) << at.x() << "," << at.y();
        EXPECT_LE(std::abs(placed.top() - top), 3) << at.x() << "," << at.y();
    }
    const QPoint moved = form->pos() + QPoint(15, 25);
    form->move(moved);
    Trigger("CompositeTLCalculator1");
    EXPECT_EQ(form->pos(), moved) << "an open calculator is not moved";
}

} // namespace
} // namespace sorvo::testing
