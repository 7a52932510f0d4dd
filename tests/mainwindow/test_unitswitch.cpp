// The unit switch of the settings: every length field shows the same physical value in the
// new unit with a few significant digits, and the construction stays as it was: the shown
// (rounded) texts are never read back unless the user edits them.
#include "clirunner.h"
#include "mainwindowenv.h"
#include "session.h"

#include <QAction>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>

#include <cmath>

using namespace sorvo;
using namespace sorvo::testing;

namespace {

void SwitchUnits(TWindowFixture& f, int units) {
    TAppSettings next = f.W().State().Settings;
    next.UnitsOfMeasurement = static_cast<std::uint8_t>(units);
    f.W().ApplySettings(next);
    ASSERT_EQ(f.W().State().Settings.UnitsOfMeasurement, units);
}

QByteArray SaveAs(TWindowFixture& f, const QString& path) {
    f.W().AskFileName = [path](const TForm1::TFileRequest&) { return path; };
    f.C<QAction>("SaveAs1")->trigger();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return file.readAll();
}

// The significant digits a number text shows ("0.492" 3, "23.62" 4, "600" 3).
int SignificantDigits(const QString& text) {
    QString digits;
    for (QChar c : text)
        if (c.isDigit()) digits += c;
    while (digits.startsWith(QLatin1Char('0'))) digits.remove(0, 1);
    if (!text.contains(QLatin1Char('.'))) // trailing zeros of an integer are not precision
        while (digits.endsWith(QLatin1Char('0'))) digits.chop(1);
    return static_cast<int>(digits.size());
}

// Every number field of the construction pages and the side column that shows a length.
std::vector<QLineEdit*> LengthFields(TWindowFixture& f) {
    std::vector<QLineEdit*> fields;
    for (const char* name :
         {"EdThickness1",       "EdThickness2",           "EdThickness3",
          "EdThickness4",       "EdThickness5",           "EdThickness6",
          "EdThickness7",       "EdThickness8",           "EdThickness9",
          "EdFrame1Airgap",     "EdFrame2Airgap",         "EdCavity2Airgap",
          "EdCavity3Airgap",    "EdAbsorptionThickness0", "EdAbsorptionThickness1",
          "EdStudToStud",       "EdStudToStud2",          "EdFloorJoistDepth",
          "EdFloorJoistDepth2", "apertureradiusedit",     "aperturedepthedit",
          "LeLeakDepth",        "LeLeakHeight",           "LeLeakLength",
          "RainRateEdit"})
        if (auto* edit = f.C<QLineEdit>(name)) fields.push_back(edit);
    return fields;
}

QJsonObject Predict(const QString& project) {
    return JsonLine(RunCalc({QStringLiteral("predict"), project}));
}

} // namespace

// Metric to imperial and back, on a stud wall with an absorber and on a joist floor (whose
// joist depth follows the air gap): the fields show at most four significant digits in inches,
// the result never moves, and the project saved after the round trip is the one saved before,
// as sorvo-calc predicts it.
TEST(UnitSwitch, RoundTripShowsShortFieldsAndChangesNothing) {
    for (int partition : {PtWall, PtFloor}) {
        SCOPED_TRACE(partition == PtWall ? "wall" : "floor");
        TWindowFixture f;
        ASSERT_TRUE(f.Started);
        f.C<QTabWidget>("PcConstruction")->setCurrentIndex(PageFrame1);
        f.C<QTabBar>("TsPartitionType")->setCurrentIndex(partition);
        if (partition == PtWall) f.C<QRadioButton>("RgFrameType_0")->click();
        ASSERT_TRUE(f.W().Calculate());
        const spectrum before = f.W().State().Results.ResultSpectrum;
        const int rating = f.W().State().Results.Rating.RatingValue;
        const QString first = f.Env.Path() + QStringLiteral("/before.sorvo");
        const QByteArray saved = SaveAs(f, first);
        ASSERT_FALSE(saved.isEmpty());

        SwitchUnits(f, 1);
        for (QLineEdit* edit : LengthFields(f)) {
            EXPECT_LE(SignificantDigits(edit->text()), 4)
                << edit->objectName().toStdString() << " shows " << edit->text().toStdString();
        }
        EXPECT_EQ(f.C<QLineEdit>("EdStudToStud")->text().toStdString(), "23.62"); // 600 mm
        for (size_t b = 0; b < before.size(); ++b)
            EXPECT_NEAR(f.W().State().Results.ResultSpectrum[b], before[b], 1e-9) << "band " << b;
        // A refresh of the fields (a second calculation) keeps it so.
        ASSERT_TRUE(f.W().Calculate());
        EXPECT_EQ(f.W().State().Results.Rating.RatingValue, rating);

        SwitchUnits(f, 0);
        EXPECT_EQ(f.C<QLineEdit>("EdStudToStud")->text().toStdString(), "600");
        EXPECT_EQ(f.W().State().Results.ResultSpectrum, before);
        const QString second = f.Env.Path() + QStringLiteral("/after.sorvo");
        EXPECT_EQ(SaveAs(f, second), saved);
        const QJsonObject predicted = Predict(second);
        EXPECT_EQ(predicted["RatingValue"].toInt(), rating);
        const QJsonArray bands = predicted["bands"].toArray();
        ASSERT_EQ(bands.size(), 21);
        for (int i = 0; i < 21; ++i)
            EXPECT_NEAR(bands[i].toDouble(), before[static_cast<size_t>(i + 4)], 1e-9);
    }
}

// A length the user types in inches is read as typed: the switch keeps only what the program
// itself wrote.
TEST(UnitSwitch, ATypedLengthIsReadAsTyped) {
    TWindowFixture f;
    ASSERT_TRUE(f.Started);
    SwitchUnits(f, 1);
    auto* edit = f.C<QLineEdit>("EdThickness1");
    edit->setText(QStringLiteral("0.5"));
    ASSERT_TRUE(f.W().Calculate());
    const double typed = 0.5 / f.W().State().Settings.Units.LengthFactor;
    EXPECT_DOUBLE_EQ(f.W().State().Project.LayerRecords[0].thickness, typed);
    SwitchUnits(f, 0);
    EXPECT_EQ(edit->text().toStdString(), "12.7");
    EXPECT_DOUBLE_EQ(f.W().State().Project.LayerRecords[0].thickness, typed);
}

// A switch of units changes no stored value, whatever is done between the switches: a partition
// tab clicked in inches wrote the air gaps as inch texts that the next calculation read back,
// so 92 mm came back from inches as 0.09200000000000001 m.
TEST(UnitSwitch, ATabClickedInInchesChangesNoStoredLength) {
    for (int partition : {PtCeiling, PtFloor, PtGlazing}) {
        SCOPED_TRACE(partition);
        TWindowFixture f;
        ASSERT_TRUE(f.Started);
        f.C<QTabWidget>("PcConstruction")->setCurrentIndex(PageFrame1);
        auto* gap = f.C<QLineEdit>("EdFrame1Airgap");
        gap->setText(QStringLiteral("92"));
        QTest::keyClick(gap, Qt::Key_Return);
        ASSERT_EQ(f.W().State().Project.CavityRecords[0].D, 0.092);
        const double second = f.W().State().Project.CavityRecords[1].D;

        SwitchUnits(f, 1);
        f.C<QTabBar>("TsPartitionType")->setCurrentIndex(partition);
        f.C<QTabBar>("TsPartitionType")->setCurrentIndex(PtWall);
        ASSERT_TRUE(f.W().Calculate());
        EXPECT_EQ(f.W().State().Project.CavityRecords[0].D, 0.092);
        EXPECT_EQ(f.W().State().Project.CavityRecords[1].D, second);
        SwitchUnits(f, 0);
        ASSERT_TRUE(f.W().Calculate());
        EXPECT_EQ(f.W().State().Project.CavityRecords[0].D, 0.092);
        EXPECT_EQ(f.W().State().Project.CavityRecords[1].D, second);
        EXPECT_EQ(gap->text().toStdString(), "92");
    }
}
