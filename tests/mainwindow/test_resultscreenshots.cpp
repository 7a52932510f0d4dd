// Pictures of the whole window with its chart and drawing for constructions of each kind,
// kept under build/test-artefacts/ to be looked at; each also checks that its chart and
// drawing show what was calculated.
#include "mainwindowenv.h"
#include "numformat.h"
#include "panelprops.h"
#include "resultspanel.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QXYSeries>

using namespace sorvo;
using namespace sorvo::testing;

namespace {

// The user's choice of a picker's item by its text.
void Choose(TWindowFixture& f, const char* picker, const QString& text) {
    auto* box = f.W().ControlAs<QComboBox>(QString::fromLatin1(picker));
    const int row = box->findText(text);
    // findText gives -1 for a text the picker does not offer. The assertion ends only this helper,
    // so tests that depend on the choice check the project's layer afterwards.
    ASSERT_GE(row, 0) << picker << ": " << text.toStdString();
    box->setCurrentIndex(row);
    // Setting the index from code does not send activated, which Qt keeps for a choice made by the
    // user, so it is sent by hand.
    emit box->activated(row);
}

// The first match in the table's order wins; an empty string means that no material passed the
// test.
QString MaterialName(TWindowFixture& f, const std::function<bool(const TLayerRecord&)>& ok) {
    for (const TLayerRecord& m : f.W().State().Lists.MaterialsTable)
        if (ok(m)) return QString::fromStdString(m.Name);
    return {};
}

// The kind is asserted before the picture is taken, so a set-up that leads to another construction
// stops here and does not leave a picture under the wrong name. The assertions end only this
// helper, not the test that called it.
void Shoot(TWindowFixture& f, const char* name, int kind) {
    ASSERT_TRUE(f.W().Calculate()) << name;
    ASSERT_EQ(f.W().State().Results.ConstructionKind, kind) << name;
    f.Window->resize(1307, 840);
    // Gives the window time to lay itself out and repaint at the new size before it is captured.
    QTest::qWait(30);
    f.Screenshot(QString::fromLatin1(name) + QStringLiteral(".png"));
    auto* panel = f.W().ControlAs<TResultsPanel>(QStringLiteral("ResultsPanel"));
    const TAppState& s = f.W().State();
    EXPECT_TRUE(f.C<QWidget>("Chart1")->isVisible()) << name;
    EXPECT_EQ(panel->ChartSeries(0)->count(), 21) << name;
    // The last of the 21 points against the last band shown: point 20 belongs to spectrum index
    // 24, as the first point belongs to index 4.
    EXPECT_EQ(panel->ChartSeries(0)->at(20).y(), s.Results.ResultSpectrum[24]) << name;
    // The drawing fills the picture window: something besides the background is painted.
    const QImage picture = f.C<QWidget>("PictureWindow")->grab().toImage();
    // The colour is stored with red in the lowest byte: 0xFF8040 gives red 0x40, green 0x80 and
    // blue 0xFF. QColor's own constructor from one number reads the bytes the other way round.
    const QColor background(s.Settings.BackgroundColour & 0xFF,
                            (s.Settings.BackgroundColour >> 8) & 0xFF,
                            (s.Settings.BackgroundColour >> 16) & 0xFF);
    // Every second pixel of every second row is looked at, a quarter of the picture, so more than
    // 50 hits stand for roughly 200 painted pixels.
    int drawn = 0;
    for (int y = 0; y < picture.height(); y += 2)
        for (int x = 0; x < picture.width(); x += 2)
            if (picture.pixelColor(x, y) != background) ++drawn;
    EXPECT_GT(drawn, 50) << name;
}

} // namespace

TEST(ResultScreenshots, SingleWall) {
    TWindowFixture f;
    Shoot(f, "results-single-wall", KindSinglePanel);
}

TEST(ResultScreenshots, DoubleStudWallWithAbsorber) {
    TWindowFixture f;
    f.C<QTabWidget>("PcConstruction")->setCurrentIndex(PageFrame1);
    f.C<QRadioButton>("RgFrameType_0")->click();
    // The library's first absorber is the empty cavity: glass wool in its place.
    auto* absorber = f.C<QComboBox>("CBAbsorber1");
    absorber->setCurrentIndex(absorber->findText("50 mm Glass wool, 12 kg/m3"));
    emit absorber->activated(absorber->currentIndex());
    // Catches a failed lookup too: an absorber missing from the list would give index -1 and leave
    // the cavity without one.
    ASSERT_TRUE(f.W().State().Project.CavityRecords[0].Absorber.Installed);
    Shoot(f, "results-double-stud-wall", KindDoubleWall);
}

TEST(ResultScreenshots, TripleWall) {
    TWindowFixture f;
    f.C<QSpinBox>("Panel3InnerLayer")->setValue(1);
    f.C<QSpinBox>("Panel2OuterLayer")->setValue(1);
    // The page turned to is part of the set-up and not only of the picture: in
    // test_resultcopies.cpp, turning to PageFrame1 alone changes the construction that is drawn.
    f.C<QTabWidget>("PcConstruction")->setCurrentIndex(PagePanel3);
    Shoot(f, "results-triple-wall", KindTripleWall);
}

TEST(ResultScreenshots, GlazingUnit) {
    TWindowFixture f;
    f.C<QTabBar>("TsPartitionType")->setCurrentIndex(PtGlazing);
    f.C<QTabBar>("TsGlazing")->setCurrentIndex(1);
    Shoot(f, "results-glazing-unit", KindGlazing);
}

TEST(ResultScreenshots, ConcreteFloorWithCoveringAndCeiling) {
    TWindowFixture f;
    f.C<QTabWidget>("PcConstruction")->setCurrentIndex(PageFrame1);
    f.C<QTabBar>("TsPartitionType")->setCurrentIndex(PtFloor);
    const QString concrete = MaterialName(
        f, [](const TLayerRecord& m) { return m.Name.str().rfind("Concrete 150", 0) == 0; });
    // rfind with position 0 matches only at the start of the name, so a name that has "Concrete
    // 150" further in is passed over.
    Choose(f, "MaterialList1", concrete);
    ASSERT_EQ(f.W().State().Project.LayerRecords[0].Name.str(), concrete.toStdString());
    // The thickest covering for heavy floors, so that it shows in the drawing.
    const auto& coverings = f.W().State().Lists.FloorCoverings;
    auto heavy = coverings.end();
    // Looks for the greatest sum of covering and underlay among the heavy floor's entries. The
    // test for end() comes first, so nothing is read through it before the first match. Only a
    // greater sum replaces the choice: of 5 + 3 and 4 + 4 the earlier stays.
    for (auto c = coverings.begin(); c != coverings.end(); ++c)
        if (c->CoverType == static_cast<std::uint8_t>(BaseFloor::HeavyWeight) &&
            (heavy == coverings.end() ||
             c->Thickness + c->UnderLayThickness > heavy->Thickness + heavy->UnderLayThickness))
            heavy = c;
    ASSERT_NE(heavy, coverings.end());
    Choose(f, "flooringlist", QString::fromStdString(heavy->Description.str()));
    f.C<QRadioButton>("RgCeilingFrame_1")->click(); // a suspended steel grid
    ASSERT_EQ(f.W().State().Project.CavityRecords[0].Connection, 2);
    Shoot(f, "results-concrete-floor", KindDoubleFloor);
    // The slab is drawn under the covering, which improves the impact level.
    EXPECT_GT(f.W().State().Results.Drawing.LayerBounds[0], 150);
    EXPECT_NE(f.W().State().Calc.FloorCoverImprovement[20], 0);
}

TEST(ResultScreenshots, ProfiledRoofUnderRain) {
    TWindowFixture f;
    f.C<QTabWidget>("PcConstruction")->setCurrentIndex(PageFrame1);
    f.C<QTabBar>("TsPartitionType")->setCurrentIndex(PtRoof);
    // Chosen by the kind of layer and not by a name, so the test does not depend on how the
    // library words its entries.
    Choose(f, "MaterialList1", MaterialName(f, [](const TLayerRecord& m) {
               return LayerKind(m) == MatType::Trapezoidal;
           }));
    // Ends the test if the choice did not reach the project, which a failed assertion inside
    // Choose cannot do.
    ASSERT_EQ(LayerKind(f.W().State().Project.LayerRecords[0]), MatType::Trapezoidal);
    Shoot(f, "results-profiled-roof", KindDoubleRoof);
}
