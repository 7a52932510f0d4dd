// The settings and leak dialogs in the program: the main window with the openers the program
// gives it. Each control that leads to a settings page opens it there; what the dialog applies
// takes effect at once in the main window; the leak dialogs apply to the construction and
// the leak picture is drawn through the engine's callback.
#include "../mainwindow/mainwindowenv.h"
#include "leakpicture.h"
#include "programwindows.h"
#include "settingstestenv.h"
#include "sidepanelcontroller.h"
#include "sorvosettings.h"

#include <QCheckBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QToolButton>

using namespace sorvo;
using namespace sorvo::testing;

namespace {

// What the program keeps beside its windows; made first, it outlives the window.
struct ProgramParts {
    TProgramParts Parts;
};

// The main window as the program starts it, with every opener the program has.
struct WiredWindow : ProgramParts, TWindowFixture {
    WiredWindow() { W().SetOpeners(MakeWindowOpeners(W(), Parts)); }

    // The settings page the next settings dialog opens on; it is then closed with `button`.
    std::optional<TSettingsPageId> PageOpened(const std::function<void()>& open,
                                              const char* button = "Cancelbutton") {
        std::optional<TSettingsPageId> page;
        WhenModal([&](QWidget* d) {
            if (auto* settings = qobject_cast<TSorvoSettings*>(d)) page = settings->CurrentPage();
            Find<QPushButton>(d, button)->click();
        });
        open();
        return page;
    }
    void Click(QWidget* label) {
        const QPointF at(2, 2);
        QMouseEvent press(QEvent::MouseButtonPress, at, label->mapToGlobal(at), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        QMouseEvent release(QEvent::MouseButtonRelease, at, label->mapToGlobal(at), Qt::LeftButton,
                            Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(label, &press);
        QApplication::sendEvent(label, &release);
    }
    void LeaksOn() {
        C<QToolButton>("SbSetLeakage1")->click();
        ASSERT_TRUE(W().State().Project.PartitionHasLeaks);
    }
};

TEST(MainWindowSettings, EveryControlOpensItsPage) {
    WiredWindow f;
    ASSERT_TRUE(f.Started);
    QAction* command = f.C<QAction>("Settings1");
    ASSERT_TRUE(command->isEnabled());
    EXPECT_TRUE(f.PageOpened([&] { command->trigger(); }).has_value());
    // The rating panel's frequency-range label: the evaluation settings.
    EXPECT_EQ(f.PageOpened([&] { f.Click(f.C<QLabel>("LbFreqRange")); }),
              TSettingsPageId::Evaluation);
    // The flanking box, switched on: the flanking settings.
    QCheckBox* flanking = f.C<QCheckBox>("CbFlankingLimit");
    if (flanking->isChecked()) flanking->click();
    EXPECT_EQ(f.PageOpened([&] { flanking->click(); }), TSettingsPageId::Flanking);
    // The settings command opens where the dialog was left.
    EXPECT_EQ(f.PageOpened([&] { command->trigger(); }), TSettingsPageId::Flanking);

    // The aperture dialog's settings button: the leak models.
    f.LeaksOn();
    QPushButton* properties = f.C<QPushButton>("Aperturepropertiesbutton");
    ASSERT_TRUE(properties->isEnabled());
    std::optional<TSettingsPageId> leakPage;
    WhenModal([&](QWidget* aperture) {
        EXPECT_EQ(aperture->windowTitle(), QStringLiteral("Aperture properties"));
        WhenModal(
            [&](QWidget* settings) {
                leakPage = qobject_cast<TSorvoSettings*>(settings)->CurrentPage();
                Find<QPushButton>(settings, "Cancelbutton")->click();
                QTimer::singleShot(
                    0, [aperture] { Find<QPushButton>(aperture, "ApertureCancelbtn")->click(); });
            },
            aperture);
        Find<QToolButton>(aperture, "ApertureSettingsSB")->click();
    });
    properties->click();
    EXPECT_EQ(leakPage, TSettingsPageId::Leaks);
}

TEST(MainWindowSettings, WhatTheDialogAppliesTakesEffectAtOnce) {
    WiredWindow f;
    ASSERT_TRUE(f.Started);
    EXPECT_EQ(f.C<QLabel>("LBThicknessUnitsP1")->text(), QStringLiteral("(mm)"));
    // The units are chosen in the settings only.
    EXPECT_EQ(f.W().findChild<QWidget*>(QStringLiteral("RgUnitsOfMeasurement")), nullptr);
    WhenModal([](QWidget* d) {
        Find<QRadioButton>(d, "ChooseUnitsRadioGroup_1")->click();
        Find<QRadioButton>(d, "Evaluationradiogroup_1")->click();
        Find<QRadioButton>(d, "RgFlankingMasonry_3")->click();
        Find<QCheckBox>(d, "CbShowAuralisationButtons")->setChecked(false);
        Find<QPushButton>(d, "OKBtn")->click();
    });
    f.C<QAction>("Settings1")->trigger();
    const TAppSettings& a = f.W().State().Settings;
    EXPECT_EQ(a.UnitsOfMeasurement, 1);
    EXPECT_EQ(f.C<QLabel>("LBThicknessUnitsP1")->text(), QStringLiteral("(in)"));
    EXPECT_TRUE(a.Criteria);
    EXPECT_TRUE(f.C<QLabel>("TxtSTC")->text().startsWith(QStringLiteral(" STC ")));
    EXPECT_TRUE(f.C<QRadioButton>("RgEvaluationStandard_1")->isChecked());
    EXPECT_EQ(a.MainFlankingPath, 23);
    EXPECT_FALSE(a.ShowAuralisationButtons);
    EXPECT_FALSE(f.C<QWidget>("audio_ShowSourcesBox")->isVisible());
    // What lasts is stored.
    EXPECT_EQ(OpenSettings()->value(keys::UnitsOfMeasurement).toInt(), 1);
    EXPECT_TRUE(OpenSettings()->value(keys::Criteria).toBool());
}

TEST(MainWindowSettings, OnARoofTheStandardLeavesTheChosenRainRating) {
    WiredWindow f;
    ASSERT_TRUE(f.Started);
    f.C<QTabBar>("TsPartitionType")->setCurrentIndex(PtRoof);
    ASSERT_EQ(f.W().State().Page.PartitionType, PtRoof);
    WhenModal([](QWidget* d) {
        Find<QRadioButton>(d, "RainEvaluationRadioGroup_3")->click();
        Find<QRadioButton>(d, "Evaluationradiogroup_1")->click();
        Find<QPushButton>(d, "OKBtn")->click();
    });
    f.C<QAction>("Settings1")->trigger();
    EXPECT_EQ(f.W().State().Settings.NoiseCriteria, 7);
    EXPECT_TRUE(f.W().State().Settings.Criteria);
    EXPECT_EQ(f.W().State().Results.Rating.RatingName, QStringLiteral("NR"));
}

TEST(MainWindowSettings, TheSlitDialogAppliesAndThePictureIsDrawnThroughTheEngine) {
    WiredWindow f;
    ASSERT_TRUE(f.Started);
    f.LeaksOn();
    f.C<QTabWidget>("Leakpagecontrol")->setCurrentIndex(1);
    ASSERT_EQ(f.W().State().Project.LeakInputs.LeakType, LeakSlit);
    WhenModal([](QWidget* d) {
        EXPECT_EQ(d->windowTitle(), QStringLiteral("Slit properties"));
        Find<QRadioButton>(d, "Spositionradiogroup_1")->click();
        Find<QPushButton>(d, "SlitOKbtn")->click();
    });
    f.C<QPushButton>("Slitpropertiesbutton")->click();
    EXPECT_EQ(f.W().State().Project.LeakInputs.SlitPositionItem, 1);
    EXPECT_EQ(f.W().State().Project.LeakInputs.SPosition, 1);

    // The picture window: each calculation hands it the slit through the engine's callback.
    f.C<QToolButton>("Slithelpspeedbutton")->click();
    TFmLeakPicture& picture = f.W().SidePanels().LeakPictureWindow();
    ASSERT_TRUE(picture.isVisible());
    EXPECT_EQ(picture.windowTitle(), QStringLiteral("Picture of Leak"));
    const TLeakPicture& shown = picture.View().Picture();
    EXPECT_FALSE(shown.Empty);
    EXPECT_EQ(shown, MakeLeakPicture(f.W().State().Project.LeakInputs, '.'));
    SaveArtefact(picture, QStringLiteral("leak-picture-slit.png"));
}

} // namespace
