// The help as the program wires it: the Help menus open the contents, F1 opens the topic of
// the page or panel around the focus, and every window's Help button (and F1 in it) opens the
// window's own topic, over modal dialogs too. A help that cannot be found changes nothing of
// the project.
#include "dialogenv.h"
#include "floorcover.h"
#include "helpcollection.h"
#include "helptestenv.h"
#include "mainwindowenv.h"
#include "programwindows.h"
#include "projectcontroller.h"
#include "units.h"

#include <QAbstractButton>
#include <QAction>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>

#include <functional>
#include <memory>

using namespace sorvo;
using namespace sorvo::testing;

namespace {

// The main window with the openers the program sets, the help it makes finding `collection`.
struct TProgram : TWindowFixture {
    std::unique_ptr<TProgramParts> Parts = std::make_unique<TProgramParts>();
    TProgramHelp* Help = nullptr;
    QStringList HelpMessages;

    explicit TProgram(const QString& collection = BuiltCollection()) {
        qputenv(kHelpFileEnv, collection.toLocal8Bit());
        W().SetOpeners(MakeWindowOpeners(W(), *Parts));
        qunsetenv(kHelpFileEnv);
        Help = W().findChild<TProgramHelp*>();
        if (Help != nullptr)
            Help->ShowMessage = [this](const QString& text) { HelpMessages << text; };
    }
    // The parts outlive the window, as in the program.
    ~TProgram() { Window.reset(); }

    // The topic the help window shows; "none" before it was opened.
    std::string Shown() const {
        if (Help->Window() == nullptr) return "none";
        const QUrl url = Help->Window()->Browser().source();
        return HelpTopicOfUrl(url).value_or(url.toString()).toStdString();
    }
    // Puts a page up that no window opens, so each step shows what it opened itself.
    void Reset() { Help->ShowTopic("getting-started.html"); }
    std::string PressF1(QWidget* on) {
        Reset();
        QTest::keyClick(on, Qt::Key_F1);
        return Shown();
    }
};

// Runs `act` on the next modal dialog other than `after`, once it is up.
void OnModal(std::function<void(QDialog&)> act, QWidget* after = nullptr) {
    QTimer::singleShot(0, [act, after] {
        auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (d == nullptr || d == after) {
            OnModal(act, after);
            return;
        }
        act(*d);
    });
}

template <class T> T* Child(QWidget& w, const char* name) {
    T* c = w.findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(c, nullptr) << name;
    return c;
}

// F1 in the window (on `focus` in it, or on the window) and its Help button, if it has one,
// open `topic`.
void CheckWindow(TProgram& p, QWidget& window, const char* focus, const char* button,
                 const std::string& topic) {
    SCOPED_TRACE(window.objectName().toStdString());
    QWidget* on = focus != nullptr ? Child<QWidget>(window, focus) : &window;
    if (on != nullptr) {
        EXPECT_EQ(p.PressF1(on), topic) << "F1";
    }
    if (button == nullptr) return;
    p.Reset();
    if (auto* b = window.findChild<QAbstractButton*>(QString::fromLatin1(button))) {
        EXPECT_TRUE(b->isEnabled()) << button;
        b->click();
    } else if (auto* a = window.findChild<QAction*>(QString::fromLatin1(button))) {
        EXPECT_TRUE(a->isEnabled()) << button;
        a->trigger();
    } else {
        ADD_FAILURE() << "no Help button " << button;
    }
    EXPECT_EQ(p.Shown(), topic) << button;
}

} // namespace

TEST(HelpInTheProgram, TheHelpMenuAndTheToolBarOpenTheContents) {
    TProgram p;
    ASSERT_TRUE(p.Started);
    ASSERT_NE(p.Help, nullptr);
    for (const char* name : {"Help2", "SbHelp"}) {
        QAction* a = p.C<QAction>(name);
        ASSERT_TRUE(a->isEnabled()) << name;
        p.Reset();
        a->trigger();
        EXPECT_EQ(p.Shown(), "index.html") << name;
    }
    EXPECT_TRUE(p.Help->Window()->isVisible());
    EXPECT_EQ(p.Help->Window()->windowTitle().toStdString(), "Sorvo Help");
    EXPECT_TRUE(p.HelpMessages.isEmpty());
}

TEST(HelpInTheProgram, F1InTheMainWindowOpensThePageOrPanelAroundTheFocus) {
    TProgram p;
    ASSERT_TRUE(p.Started);
    auto* partitions = p.C<QTabBar>("TsPartitionType");
    auto* pages = p.C<QTabWidget>("PcConstruction");
    const struct {
        int partition;
        const char* focus;
        const char* topic;
    } cases[] = {
        {PtWall, "TsPartitionType", "wall.html"},
        {PtFloor, "TsPartitionType", "floor.html"},
        {PtRoof, "TsPartitionType", "roof.html"},
        {PtWall, "EdThickness1", "panels-and-layers.html"},
        {PtWall, "EdFrame1Airgap", "frames-and-cavities.html"},
        {PtWall, "apertureradiusedit", "leaks.html"},
        {PtRoof, "RainRateEdit", "rain-noise.html"},
        {PtWall, "OctTable", "results.html"},
        {PtWall, "BbListenToSource", "listening.html"},
        {PtWall, "PictureWindow", "section-drawing.html"},
        {PtWall, "ToolBar1", "main-window.html"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.focus);
        partitions->setCurrentIndex(c.partition);
        EXPECT_EQ(p.PressF1(p.C<QWidget>(c.focus)), c.topic);
    }
    // On the construction's page tabs: the page they show.
    partitions->setCurrentIndex(PtWall);
    pages->setCurrentWidget(p.C<QWidget>("FramePage"));
    EXPECT_EQ(p.PressF1(pages->tabBar()), "frames-and-cavities.html");
    pages->setCurrentWidget(p.C<QWidget>("Panel_1_Page"));
    EXPECT_EQ(p.PressF1(pages->tabBar()), "panels-and-layers.html");
    // The Porous Material page: its section, on the page, on its tab and on the partitions.
    pages->setCurrentWidget(p.C<QWidget>("FacingPage"));
    EXPECT_EQ(p.PressF1(p.C<QWidget>("CbFacingMaterial")), "panels-and-layers.html#porous");
    EXPECT_EQ(p.PressF1(pages->tabBar()), "panels-and-layers.html#porous");
    EXPECT_EQ(p.PressF1(partitions), "panels-and-layers.html#porous");
    pages->setCurrentWidget(p.C<QWidget>("Panel_1_Page"));
    EXPECT_TRUE(p.HelpMessages.isEmpty());
}

// A click on a partition's tab takes the focus there, as on any tab: F1 then opens the
// partition's page, not the topic of the field edited before.
TEST(HelpInTheProgram, F1AfterAClickOnAPartitionTabOpensThePartitionsPage) {
    TProgram p;
    ASSERT_TRUE(p.Started);
    auto* partitions = p.C<QTabBar>("TsPartitionType");
    const struct {
        int partition;
        const char* topic;
    } cases[] = {{PtCeiling, "ceiling.html"},
                 {PtFloor, "floor.html"},
                 {PtRoof, "roof.html"},
                 {PtWall, "wall.html"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.topic);
        // Back in the main window from the help window.
        p.W().activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&p.W()));
        QLineEdit* field = p.C<QLineEdit>("EdThickness1");
        field->setFocus();
        ASSERT_EQ(QApplication::focusWidget(), field);
        QTest::mouseClick(partitions, Qt::LeftButton, {},
                          partitions->tabRect(c.partition).center());
        ASSERT_EQ(partitions->currentIndex(), c.partition);
        EXPECT_EQ(p.PressF1(QApplication::focusWidget()), c.topic);
    }
    EXPECT_TRUE(p.HelpMessages.isEmpty());
}

// Every window with a Help button or a help topic of its own, as the user opens it.
TEST(HelpInTheProgram, EveryWindowsHelpButtonAndF1OpenItsTopic) {
    TProgram p;
    ASSERT_TRUE(p.Started);
    const struct {
        const char* name;
        std::function<void()> open;
        const char* focus;  // where F1 is pressed in it; the window itself when none
        const char* button; // its Help button, if it has one
        const char* topic;
    } modals[] = {
        {"about", [&] { p.C<QAction>("HelpAboutSORVO1")->trigger(); }, nullptr, "BitBtn2",
         "about.html"},
        {"material", [&] { p.C<QPushButton>("BbMaterialProps")->click(); }, "TxtDensity", "HelpBtn",
         "dialog-material.html"},
        {"profile", [&] { p.C<QPushButton>("BbProfile")->click(); }, nullptr, "HelpBtn",
         "dialog-profile.html"},
        {"joist", [&] { p.C<QPushButton>("FloorJoistButton")->click(); }, nullptr, "HelpBtn",
         "dialog-joist.html"},
        {"facing absorber", [&] { p.C<QPushButton>("BbAbsorberProperties")->click(); }, nullptr,
         nullptr, "dialog-absorber.html"},
        {"panel dimensions", [&] { p.C<QAction>("SbSetPartition")->trigger(); }, "EdRoomVolume",
         nullptr, "dialog-panel-dimensions.html"},
        {"panel size", [&] { p.C<QAction>("SbSetPartition")->trigger(); }, "TxtHeight", nullptr,
         "dialog-panel-dimensions.html#size"},
        {"aperture", [&] { p.C<QPushButton>("Aperturepropertiesbutton")->click(); }, nullptr,
         "BbHelp", "leaks.html#aperture"},
        {"slit", [&] { p.C<QPushButton>("Slitpropertiesbutton")->click(); }, nullptr, "BbHelp",
         "leaks.html#slit"},
        {"outdoor-to-indoor", [&] { p.C<QAction>("OutdoorToIndoorCalculator1")->trigger(); },
         nullptr, "BbHelp", "outdoor-indoor.html"},
        {"datasheet export", [&] { p.C<QAction>("SbSONexport")->trigger(); }, nullptr, nullptr,
         "datasheet-export.html"},
        {"materials editor", [&] { p.C<QAction>("MiEditor")->trigger(); }, nullptr, nullptr,
         "materials-editor.html"},
    };
    for (const auto& m : modals) {
        SCOPED_TRACE(m.name);
        bool shown = false;
        OnModal([&](QDialog& d) {
            shown = true;
            CheckWindow(p, d, m.focus, m.button, m.topic);
            d.reject();
        });
        m.open();
        EXPECT_TRUE(shown);
    }
    EXPECT_TRUE(p.HelpMessages.isEmpty()) << p.HelpMessages.join('\n').toStdString();
}

TEST(HelpInTheProgram, DialogsOverDialogsOpenTheirOwnTopics) {
    TProgram p;
    ASSERT_TRUE(p.Started);
    // The contact window over the About window.
    OnModal([&](QDialog& about) {
        OnModal(
            [&](QDialog& contact) {
                CheckWindow(p, contact, nullptr, nullptr, "contact.html");
                contact.reject();
            },
            &about);
        Child<QPushButton>(about, "BbContact")->click();
        about.reject();
    });
    p.C<QAction>("HelpAboutSORVO1")->trigger();

    // The outdoor-to-indoor calculator's dialogs.
    const struct {
        const char* open;
        const char* button;
        const char* topic;
    } outdoor[] = {
        {"BbFacade", "BbHelp", "outdoor-facade-factors.html"},
        {"BbSources", "BbHelp", "outdoor-source-spectrum.html"},
        {"BbRT", nullptr, "outdoor-reverberation.html"},
        {"SbSettings", nullptr, "outdoor-settings.html"},
    };
    for (const auto& o : outdoor) {
        SCOPED_TRACE(o.open);
        bool shown = false;
        OnModal([&](QDialog& calculator) {
            OnModal(
                [&](QDialog& d) {
                    shown = true;
                    CheckWindow(p, d, nullptr, o.button, o.topic);
                    d.reject();
                },
                &calculator);
            Child<QAbstractButton>(calculator, o.open)->click();
            calculator.reject();
        });
        p.C<QAction>("OutdoorToIndoorCalculator1")->trigger();
        EXPECT_TRUE(shown);
    }

    // The settings dialog: the topic of the page shown.
    OnModal([&](QDialog& settings) {
        auto* top = Child<QTabWidget>(settings, "PageControl1");
        top->setCurrentWidget(Child<QWidget>(settings, "Unitsheet"));
        EXPECT_EQ(p.PressF1(top->tabBar()), "settings.html#units");
        top->setCurrentWidget(Child<QWidget>(settings, "Calculationsheet"));
        auto* inner = Child<QTabWidget>(settings, "PageControl2");
        inner->setCurrentWidget(Child<QWidget>(settings, "Roofsheet"));
        EXPECT_EQ(p.PressF1(top->tabBar()), "settings.html#roof");
        inner->setCurrentWidget(Child<QWidget>(settings, "Leaksheet"));
        EXPECT_EQ(p.PressF1(inner->tabBar()), "settings.html#leaks");
        settings.reject();
    });
    p.C<QAction>("Settings1")->trigger();
    EXPECT_TRUE(p.HelpMessages.isEmpty()) << p.HelpMessages.join('\n').toStdString();
}

TEST(HelpInTheProgram, TheCompositeCalculatorsHelpButtonMenuAndF1) {
    TProgram p;
    ASSERT_TRUE(p.Started);
    p.C<QAction>("CompositeTLCalculator1")->trigger();
    QWidget* form = p.W().findChild<QWidget*>("TCompositeTLForm");
    ASSERT_NE(form, nullptr);
    ASSERT_TRUE(form->isVisible());
    CheckWindow(p, *form, nullptr, "CtlHelpButton", "composite.html");
    CheckWindow(p, *form, nullptr, "Helpz1", "composite.html");
    form->close();
}

// The floor covering table is not reachable from the main window yet; as the properties
// commands make it, its Help button and F1 open its topic.
TEST(HelpInTheProgram, TheFloorCoveringTablesHelpButtonAndF1OpenItsTopic) {
    TProgram p;
    ASSERT_TRUE(p.Started);
    TDialogEnv env = DialogEnv(p.W().Session());
    env.ShowHelp = [help = p.Help](QWidget* window) { help->ShowWindowHelp(window); };
    TFmFloorCover table({}, env, QString(), &p.W());
    table.show();
    CheckWindow(p, table, nullptr, "BbHelp", "dialog-floor-covering.html");
    EXPECT_TRUE(p.HelpMessages.isEmpty());
}

TEST(HelpInTheProgram, TheDatasheetExportsHelpButtonStaysDisabled) {
    TProgram p;
    ASSERT_TRUE(p.Started);
    bool enabled = true;
    OnModal([&](QDialog& d) {
        enabled = Child<QPushButton>(d, "BbHelp")->isEnabled();
        d.reject();
    });
    p.C<QAction>("SbSONexport")->trigger();
    EXPECT_FALSE(enabled);
}

TEST(HelpInTheProgram, AMissingHelpSaysWhereItLookedAndTheProjectStaysAsItWas) {
    QTemporaryDir dir;
    const QString missing = dir.filePath("sorvo.qhc");
    TProgram p(missing);
    ASSERT_TRUE(p.Started);
    // An edit not yet saved.
    QLineEdit* thickness = p.C<QLineEdit>("EdThickness1");
    thickness->setFocus();
    thickness->selectAll();
    QTest::keyClicks(thickness, "19");
    emit thickness->editingFinished();
    p.W().Calculate();
    const TProjectData before = p.W().Document().Project();
    ASSERT_TRUE(p.W().Project().Modified());

    p.C<QAction>("Help2")->trigger();
    QTest::keyClick(p.C<QWidget>("EdThickness1"), Qt::Key_F1);
    OnModal([&](QDialog& d) {
        Child<QPushButton>(d, "HelpBtn")->click();
        d.reject();
    });
    p.C<QPushButton>("BbMaterialProps")->click();

    ASSERT_EQ(p.HelpMessages.size(), 3);
    for (const QString& m : p.HelpMessages)
        EXPECT_TRUE(m.contains(QDir::toNativeSeparators(missing))) << m.toStdString();
    EXPECT_EQ(p.Help->Window(), nullptr);
    EXPECT_TRUE(p.W().Document().Project() == before);
    EXPECT_TRUE(p.W().Project().Modified());
    EXPECT_EQ(thickness->text().toStdString(), "19");
    EXPECT_TRUE(p.W().isVisible());
}
