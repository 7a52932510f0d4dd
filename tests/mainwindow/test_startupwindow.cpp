// The window's start: a project named on the command line, the settings it starts with, and
// what closing it stores.
#include "mainwindowenv.h"
#include "projectcontroller.h"

#include <QAction>
#include <QLabel>
#include <QRadioButton>

using namespace sorvo;
using namespace sorvo::testing;

namespace {

struct TStartedWith : TWindowFixture {
    explicit TStartedWith(const QString& project, std::function<void(QSettings&)> settings = {})
        : TWindowFixture(std::move(settings), project) {}
};

} // namespace

TEST(WindowStart, AProjectOnTheCommandLineIsOpenedAndCalculated) {
    const QString path = QStringLiteral(SORVO_TEST_DATA_DIR "/projects/wall.sxl");
    TStartedWith f(path);
    ASSERT_TRUE(f.Started);
    EXPECT_TRUE(f.Messages.empty());
    // A project document is named as it was given.
    EXPECT_TRUE(f.W().windowTitle().endsWith("         File name: " + path));
    EXPECT_EQ(f.W().Project().ProjectName(), path);
    EXPECT_TRUE(f.W().windowTitle().startsWith("Sound Insulation Prediction" + QString(65, ' ')));
    EXPECT_EQ(f.W().State().Results.ConstructionKind, KindDoubleWall);
}

TEST(WindowStart, AProjectThatFailsIsReportedAndTheStartGoesOn) {
    TStartedWith f(QStringLiteral(SORVO_TEST_DATA_DIR "/projects/malformed.sxl"));
    ASSERT_TRUE(f.Started) << "the first calculation still runs";
    ASSERT_EQ(f.Messages.size(), 1u);
    EXPECT_EQ(f.Messages[0].Kind, TMessageKind::Error);
    EXPECT_TRUE(f.Messages[0].Text.contains("malformed.sxl"));
    EXPECT_EQ(f.W().windowTitle().toStdString(), "Sound Insulation Prediction");
    EXPECT_EQ(f.C<QLabel>("TxtSTC")->text().toStdString(), " Rw 27");
}

TEST(WindowStart, StoredSettingsShapeTheWindow) {
    TStartedWith f(QString(), [](QSettings& s) {
        s.setValue(keys::Criteria, true);
        s.setValue("File1", "/projects/first.sxl");
        s.setValue("File3", "/projects/third.sxl");
    });
    EXPECT_TRUE(f.C<QRadioButton>("RgEvaluationStandard_1")->isChecked());
    EXPECT_TRUE(f.C<QLabel>("TxtSTC")->text().startsWith(" STC "));
    EXPECT_TRUE(f.C<QAction>("RecentFile1")->isVisible());
    EXPECT_EQ(f.C<QAction>("RecentFile1")->text().toStdString(), "1 first.sxl");
    EXPECT_FALSE(f.C<QAction>("RecentFile2")->isVisible());
    EXPECT_EQ(f.C<QAction>("RecentFile3")->text().toStdString(), "3 third.sxl");
}

TEST(WindowStart, ClosingStoresTheRecentFilesAndTheFlankingChoice) {
    TStartedWith f(QString(), [](QSettings& s) { s.setValue("File2", "/projects/b.sxl"); });
    f.W().State().Settings.ShowFlanking = false;
    f.W().close();
    auto s = OpenSettings();
    EXPECT_EQ(s->value("File2").toString().toStdString(), "/projects/b.sxl");
    EXPECT_EQ(s->value("File1").toString().toStdString(), "");
    EXPECT_EQ(s->value(keys::ShowFlanking).toString().toStdString(), "false");
}
