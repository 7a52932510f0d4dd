// A leak's seals through the dialogs, a save and an open: each kind of leak keeps its own
// fill, and a project opens as it was saved (in the program and in sorvo-calc predict).
#include "../settings/settingstestenv.h"
#include "appstatefixture.h"
#include "clirunner.h"
#include "leakeditor.h"
#include "numtext.h"
#include "project.h"
#include "projectcommands.h"
#include "projectinputs.h"

#include <QFile>
#include <QJsonArray>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTest>

using namespace sorvo;
using namespace sorvo::testing;

namespace {

// The program's core behind the dialogs: an edit is applied and calculated as the window
// does.
class TCoreHost : public TMainHost {
public:
    explicit TCoreHost(TCoreFixture& f) : f_(f) {}
    TSession& Session() override { return f_.Core->Session(); }
    TConstructionDoc& Document() override { return f_.Core->Doc(); }
    const TCalcOutput& Output() const override { return f_.Core->Output(); }
    bool Recalculate() override { return f_.Calc(); }
    bool ApplyEdit(const TCalcEffects&) override { return f_.Calc(); }
    void ReloadLibrary() override {}
    void RefillPickers() override {}
    void ResetConstruction() override {}
    TResultSummary CurrentResult() const override { return {}; }
    void ApplySettings(const TAppSettings&) override {}
    void OpenSettingsPage(int) override {}
    void ShowUserMessage(const TUserMessage&) override {}

private:
    TCoreFixture& f_;
};

// The shown bands of a calculation, as sorvo-calc predict prints them.
QStringList Bands(TCoreFixture& f) {
    EXPECT_TRUE(f.Calc()) << (f.Effects.Messages.empty()
                                  ? std::string()
                                  : f.Effects.Messages.back().Text.toStdString());
    QStringList bands;
    for (int b = kFirstShownBand; b <= kLastShownBand; ++b)
        bands << QString::fromStdString(
            FormatGeneral(f.S().Results.ResultSpectrum[static_cast<size_t>(b)], 15, '.'));
    return bands;
}

// The project's wall with a 10 mm aperture in it, calculated by the Mechel model.
QString WallWithAperture(const QString& folder) {
    TFileRead<TProjectData> read =
        ReadProjectFile(SORVO_TEST_DATA_DIR "/projects/wall.sxl", TProjectData{});
    EXPECT_TRUE(read) << read.Error;
    if (!read) return {};
    TProjectData p = *read.Value;
    p.PartitionHasLeaks = true;
    TLeakageParameters& leak = p.LeakInputs;
    leak.LeakType = LeakAperture;
    leak.ApertureModel = LeakModelMechel;
    leak.radius = 0.01;
    leak.aperturedepth = 0.1;
    for (TLeakFill* fill : {&leak.ApertureFill, &leak.SlitFill}) {
        fill->Absorber.Description = "Glasswool 10kg/m3";
        fill->Absorber.Thickness = 0.05;
        fill->Absorber.FlowResistivity = 5000;
    }
    const QString path = folder + "/aperture.sxl";
    EXPECT_EQ(WriteProjectFile(path, p, WriteOptionsFromProject(p, '.')), "");
    return path;
}

QStringList PredictedBands(const QString& home, const QString& project) {
    TCalcOptions options;
    options.Home = home;
    const TCalcRun run = RunCalc({"predict", project}, options);
    QStringList bands;
    for (const QJsonValue& v : JsonLine(run)["bands"].toArray())
        bands << QString::fromStdString(FormatGeneral(v.toDouble(), 15, '.'));
    return bands;
}

} // namespace

TEST(LeakReopen, ASealedApertureOpensSealedAfterTheSlitDialogWasConfirmed) {
    TApplicationFirst app;
    QWidget parent;
    TCoreFixture f;
    TCoreHost host(f);
    ASSERT_EQ(OpenProjectFile(WallWithAperture(f.Env.Path()), f.S(), f.Inputs), "");
    const QStringList open = Bands(f);

    // The aperture sealed on both sides with 5 kg/m2.
    WhenModal([](QWidget* d) {
        Find<QRadioButton>(d, "aperturesealedradiogroup_0")->click();
        for (const char* name : {"massoneedit", "masstwoedit"}) {
            QLineEdit* mass = Find<QLineEdit>(d, name);
            mass->selectAll();
            QTest::keyClicks(mass, QStringLiteral("5"));
        }
        Find<QPushButton>(d, "ApertureOKbtn")->click();
    });
    EditLeak(TLeakDialogKind::Aperture, host, &parent, {});
    ASSERT_TRUE(f.S().Project.LeakInputs.ApertureFill.Sealed);
    const QStringList sealed = Bands(f);
    ASSERT_NE(sealed, open) << "the seals change what the aperture lets through";

    // OK in the slit dialog without a change: the aperture's seals stay.
    WhenModal([](QWidget* d) { Find<QPushButton>(d, "SlitOKbtn")->click(); });
    EditLeak(TLeakDialogKind::Slit, host, &parent, {});
    EXPECT_EQ(Bands(f), sealed);

    const QString saved = f.Env.Path() + "/saved.sxl";
    ASSERT_EQ(SaveProjectFile(saved, f.S().Settings, f.S().Project, f.Inputs), "");
    f.Start();
    ASSERT_EQ(OpenProjectFile(saved, f.S(), f.Inputs), "");
    EXPECT_TRUE(f.S().Project.LeakInputs.ApertureFill.Sealed);
    EXPECT_DOUBLE_EQ(f.S().Project.LeakInputs.ApertureFill.Mass1, 5);
    EXPECT_EQ(Bands(f), sealed) << "the project opens as it was saved";
    EXPECT_EQ(PredictedBands(f.Env.FilePath("predict"), saved), sealed);
}

// A file of an older release holds one seal for the leak and no fills: both kinds take it.
TEST(LeakReopen, AFileWithoutFillsGivesBothKindsTheLeaksSeal) {
    TCoreFixture f;
    const QString path = WallWithAperture(f.Env.Path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QString text = QString::fromUtf8(file.readAll());
    file.close();
    for (const char* fill : {"ApertureFill", "SlitFill"}) {
        const QString open = QStringLiteral("<%1>").arg(QLatin1String(fill));
        const QString close = QStringLiteral("</%1>").arg(QLatin1String(fill));
        const qsizetype from = text.indexOf(open);
        const qsizetype to = text.indexOf(close);
        ASSERT_TRUE(from >= 0 && to > from) << fill;
        text.remove(from, to + close.size() - from);
    }
    text.replace(QStringLiteral("<LeakSealed>0</LeakSealed>"),
                 QStringLiteral("<LeakSealed>1</LeakSealed>"));
    text.replace(QRegularExpression(QStringLiteral("<mass1>[^<]*</mass1>")),
                 QStringLiteral("<mass1>4</mass1>"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(text.toUtf8());
    file.close();
    ASSERT_EQ(OpenProjectFile(path, f.S(), f.Inputs), "");
    for (const TLeakFill& fill :
         {f.S().Project.LeakInputs.ApertureFill, f.S().Project.LeakInputs.SlitFill}) {
        EXPECT_TRUE(fill.Sealed);
        EXPECT_DOUBLE_EQ(fill.Mass1, 4);
    }
}

// A file of an older format holds each kind's seal of its own: they open as the file holds
// them, whatever seal the project open before left (a sealed aperture of 10 and 12 kg/m2
// and an unsealed slit).
TEST(LeakReopen, AnOlderFormatFileOpensWithItsOwnSeals) {
    TCoreFixture f;
    const QString sealed = WallWithAperture(f.Env.Path());
    ASSERT_EQ(OpenProjectFile(sealed, f.S(), f.Inputs), "");
    ASSERT_FALSE(f.S().Project.LeakInputs.LeakSealed);
    ASSERT_EQ(OpenProjectFile(SORVO_TEST_DATA_DIR "/legacy/v6201.sor", f.S(), f.Inputs), "");
    const TLeakageParameters& leak = f.S().Project.LeakInputs;
    EXPECT_TRUE(leak.ApertureFill.Sealed);
    EXPECT_DOUBLE_EQ(leak.ApertureFill.Mass1, 10);
    EXPECT_DOUBLE_EQ(leak.ApertureFill.Mass2, 12);
    EXPECT_FALSE(leak.SlitFill.Sealed);
    EXPECT_DOUBLE_EQ(leak.SlitFill.Mass1, 0);
}
