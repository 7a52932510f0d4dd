// The window's start: a project named on the command line, the settings and the library it
// starts with, what closing it stores, and the work it runs beside its own.
#include "constructioncontroller.h"
#include "filelocations.h"
#include "librarypickers.h"
#include "mainwindowenv.h"
#include "pickerwidgets.h"
#include "projectcontroller.h"
#include "sidetask.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QRadioButton>

#include <atomic>
#include <chrono>
#include <stdexcept>
#include <thread>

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

TEST(WindowStart, AnUnreadableUserListIsToldOnceTheWindowShowsAndItsKindKeepsTheFactoryEntries) {
    const QByteArray broken = "<?xml version=\"1.0\"?>\n<Materials><Material><Name>Half";
    QString path;
    TStartedWith f(QString(), [&](QSettings&) {
        // The user list of the temporary environment, before the window reads it.
        TFileLocations files;
        InitFileLocations(files);
        path = files.UserMaterialsFile;
        ASSERT_TRUE(QDir().mkpath(files.UserMaterialsFolder));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(broken);
    });
    ASSERT_TRUE(f.Started);
    // Held back while the window is made, told once it shows: the fixture's own message
    // handler, set after the window was made, heard it.
    ASSERT_EQ(f.Messages.size(), 1u);
    EXPECT_EQ(f.Messages[0].Kind, TMessageKind::Information);
    EXPECT_TRUE(f.Messages[0].Text.contains(QDir::toNativeSeparators(path)))
        << f.Messages[0].Text.toStdString();
    EXPECT_TRUE(f.Messages[0].Text.contains("its entries are not offered"))
        << f.Messages[0].Text.toStdString();
    // The factory's materials are offered, in the picker too, and the file is left as it was.
    const TWorkingLists& lists = f.W().State().Lists;
    EXPECT_FALSE(lists.BuiltIn.Materials);
    EXPECT_GT(lists.MaterialsTable.size(), 10u);
    EXPECT_EQ(f.W().Construction().Pickers().Combo(TPicker::MaterialList1)->count(),
              OfferedCount(lists, PickerList(TPicker::MaterialList1)));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), broken);
}

// --- Work beside the window's own -----------------------------------------------------------

TEST(SideTask, RunsOnAThreadOfItsOwnAndWaitSeesAllItDid) {
    std::thread::id ranOn;
    std::vector<int> filled;
    TSideTask task([&] {
        ranOn = std::this_thread::get_id();
        for (int i = 0; i < 1000; ++i) filled.push_back(i);
    });
    EXPECT_TRUE(task.Started());
    task.Wait();
    EXPECT_NE(ranOn, std::this_thread::get_id());
    ASSERT_EQ(filled.size(), 1000u);
    EXPECT_EQ(filled.back(), 999);
    task.Wait(); // once only
    EXPECT_EQ(filled.size(), 1000u);
}

TEST(SideTask, WhatTheWorkThrowsSurfacesFromWaitOnce) {
    std::atomic<int> runs = 0;
    TSideTask task([&] {
        ++runs;
        throw std::runtime_error("the list could not be had");
    });
    try {
        task.Wait();
        ADD_FAILURE() << "Wait() returned";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "the list could not be had");
    }
    EXPECT_NO_THROW(task.Wait());
    EXPECT_EQ(runs, 1);
}

TEST(SideTask, LeftWithoutWaitingItEndsItsWorkBeforeItGoes) {
    // The caller left by its own exception: the work still ends before the object is gone, and
    // the work's own exception does not end the program.
    std::atomic<bool> done = false;
    try {
        TSideTask slow([&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            done = true;
        });
        TSideTask failing([] { throw std::runtime_error("dropped"); });
        throw std::logic_error("the caller's own");
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "the caller's own");
    }
    EXPECT_TRUE(done);
}
