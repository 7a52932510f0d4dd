// The settings and leak dialogs in the program: the main window with the openers the program
// gives it. Each control that leads to a settings page opens it there, the composite
// calculator's too; what the dialog applies takes effect at once in the main window and the
// calculator, and what it stores survives a restart; the leak dialogs apply to the
// construction and the leak picture is drawn through the engine's callback.
#include "changelanguage.h"
#include "compositeopeners.h"
#include "compositetlform.h"
#include "drawpartition.h"
#include "leakpicture.h"
#include "listeningcontroller.h"
#include "listeningpanel.h"
#include "mainwindowenv.h"
#include "programwindows.h"
#include "projectcontroller.h"
#include "settingstestenv.h"
#include "sidepanelcontroller.h"
#include "sorvosettings.h"

#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTest>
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
    explicit WiredWindow(std::function<void(QSettings&)> settings = {})
        : TWindowFixture(std::move(settings)) {
        W().SetOpeners(MakeWindowOpeners(W(), Parts));
    }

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
        // The units page says so, and asks for no restart.
        EXPECT_EQ(Find<QLabel>(d, "LbRestartmessage")->text().toStdString(),
                  "Every window shows the new units as soon as you press OK or Apply; the "
                  "construction does not change.");
        EXPECT_EQ(Find<QWidget>(d, "ChooseUnitsRadioGroup")->toolTip(), QString());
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

// Each calculation setting, changed in the dialog, changes what the main window shows at once.
TEST(MainWindowSettings, EveryCalculationSettingChangesTheResultAtOnce) {
    const struct {
        const char* control; // a check box or a radio button of the dialog
        int leak;            // -1 no leak, else the leak panel's page (0 aperture, 1 slit)
    } cases[] = {
        {"SewellsCheckbox", -1},
        {"EdgedampingCheckBox", -1},
        {"AperturemodelRadioGroup_1", 0},
        {"SlitmodelRadioGroup_1", 1},
    };
    for (const auto& c : cases) {
        WiredWindow f;
        ASSERT_TRUE(f.Started);
        if (c.leak >= 0) {
            f.LeaksOn();
            f.C<QTabWidget>("Leakpagecontrol")->setCurrentIndex(c.leak);
        }
        const spectrum before = f.W().State().Results.ResultSpectrum;
        WhenModal([&](QWidget* d) {
            Find<QAbstractButton>(d, c.control)->click();
            Find<QPushButton>(d, "OKBtn")->click();
        });
        f.C<QAction>("Settings1")->trigger();
        EXPECT_NE(f.W().State().Results.ResultSpectrum, before) << c.control;
    }

    // The range of C and Ctr relabels the rating panel; the listening settings reach the
    // player.
    WiredWindow f;
    ASSERT_TRUE(f.Started);
    const QString range = f.C<QLabel>("LbFreqRange")->text();
    WhenModal([](QWidget* d) {
        Find<QRadioButton>(d, "CcorrectionRadioGroup_1")->click();
        Find<QRadioButton>(d, "LnwCorrectionRadioGroup_1")->click();
        Find<QRadioButton>(d, "RGAudioSource_2")->click();
        Find<QRadioButton>(d, "RGAudioGain_2")->click();
        Find<QPushButton>(d, "OKBtn")->click();
    });
    f.C<QAction>("Settings1")->trigger();
    EXPECT_EQ(f.W().State().Settings.ISOcorrectionsFreqRange, 1);
    EXPECT_EQ(f.W().State().Settings.CiRange, 1);
    EXPECT_NE(f.C<QLabel>("LbFreqRange")->text(), range);
    const TAudioSettings& audio = f.W().ListeningPanel().Listening().Settings();
    EXPECT_EQ(audio.AudioSource, SourceSpeech);
    EXPECT_EQ(audio.OutputGain, 10);
}

// What the dialog stores is what the next start begins with.
TEST(MainWindowSettings, WhatIsStoredSurvivesARestart) {
    QMap<QString, QVariant> stored;
    {
        WiredWindow f;
        ASSERT_TRUE(f.Started);
        f.W().AskBackgroundColour = [](const QColor&) { return QColor(0x33, 0x66, 0x99); };
        WhenModal([](QWidget* d) {
            Find<QPushButton>(d, "BackgroundButton")->click();
            Find<QRadioButton>(d, "ChooseUnitsRadioGroup_1")->click();
            Find<QRadioButton>(d, "Evaluationradiogroup_1")->click();
            Find<QRadioButton>(d, "LanguageRadioGroup_4")->click();
            Find<QCheckBox>(d, "CbUseCustomLogo")->click();
            Find<QRadioButton>(d, "RainOutputRadioGroup_1")->click(); // sound intensity
            Find<QPushButton>(d, "OKBtn")->click();
        });
        f.C<QAction>("Settings1")->trigger();
        EXPECT_EQ(f.W().State().Settings.LanguageIndex, 4);
        const auto s = OpenSettings();
        for (const QString& key : s->allKeys()) stored[key] = s->value(key);
    }
    WiredWindow f([&](QSettings& s) {
        for (auto i = stored.cbegin(); i != stored.cend(); ++i) s.setValue(i.key(), i.value());
    });
    ASSERT_TRUE(f.Started);
    const TAppSettings& a = f.W().State().Settings;
    EXPECT_EQ(a.UnitsOfMeasurement, 1);
    EXPECT_EQ(a.Units.MetreFactor, SetUnitSystem(1).MetreFactor);
    EXPECT_TRUE(a.Criteria);
    EXPECT_TRUE(f.C<QRadioButton>("RgEvaluationStandard_1")->isChecked());
    EXPECT_EQ(a.LanguageIndex, 4);
    EXPECT_TRUE(a.UseCustomLogo);
    EXPECT_EQ(f.W().State().Project.RainParameters.RainOutPut, 0);
    EXPECT_EQ(ToQColor(a.BackgroundColour), QColor(0x33, 0x66, 0x99));
    // The dialog opens on them.
    WhenModal([](QWidget* d) {
        EXPECT_TRUE(Find<QRadioButton>(d, "ChooseUnitsRadioGroup_1")->isChecked());
        EXPECT_TRUE(Find<QRadioButton>(d, "Evaluationradiogroup_1")->isChecked());
        EXPECT_TRUE(Find<QRadioButton>(d, "LanguageRadioGroup_4")->isChecked());
        EXPECT_TRUE(Find<QCheckBox>(d, "CbUseCustomLogo")->isChecked());
        EXPECT_TRUE(Find<QRadioButton>(d, "RainOutputRadioGroup_1")->isChecked());
        Find<QPushButton>(d, "Cancelbutton")->click();
    });
    f.C<QAction>("Settings1")->trigger();
}

// Another language reaches every tab and group of the settings dialog at once, as when the
// dialog is opened afresh in it: the dialog kept from an earlier showing when the language
// changes elsewhere, and the dialog up when its Apply changes it.
TEST(MainWindowSettings, AnotherLanguageRetranslatesTheSettingsTabsAtOnce) {
    WiredWindow f;
    ASSERT_TRUE(f.Started);
    const auto captions = [](const QWidget* d) {
        QStringList texts;
        for (const QTabBar* bar : d->findChildren<QTabBar*>())
            for (int i = 0; i < bar->count(); ++i) texts << bar->tabText(i);
        for (const QGroupBox* group : d->findChildren<QGroupBox*>()) texts << group->title();
        return texts.join(u'|').toStdString();
    };
    const auto afresh = [&] {
        std::string shown;
        WhenModal([&](QWidget* d) {
            shown = captions(d);
            Find<QPushButton>(d, "Cancelbutton")->click();
        });
        f.C<QAction>("Settings1")->trigger();
        return shown;
    };
    afresh();
    auto* dialog = f.W().findChild<TSorvoSettings*>();
    ASSERT_NE(dialog, nullptr);
    f.W().State().Settings.LanguageIndex = LanguageGerman;
    f.W().ReapplyLanguage();
    const std::string kept = captions(dialog);
    EXPECT_EQ(kept, afresh());
    EXPECT_EQ(kept.find("|Materials|"), std::string::npos) << kept;

    std::string applied;
    WhenModal([&](QWidget* d) {
        Find<QRadioButton>(d, "LanguageRadioGroup_1")->click();
        Find<QPushButton>(d, "Applybutton")->click();
        applied = captions(d);
        Find<QPushButton>(d, "Cancelbutton")->click();
    });
    f.C<QAction>("Settings1")->trigger();
    ASSERT_EQ(f.W().State().Settings.LanguageIndex, LanguageFrench);
    EXPECT_EQ(applied, afresh());
}

// A construction whose every calculation warns: the warning is told once, and not again when the
// settings are cancelled or another language is applied, from the dialog or with the standard
// (the composite calculator's toggle); the next calculation tells it in the new language.
TEST(MainWindowSettings, ALanguageSwitchTellsNoWarningAgain) {
    WiredWindow f;
    ASSERT_TRUE(f.Started);
    ASSERT_TRUE(f.W().Project().OpenProject(
        QStringLiteral(SORVO_TEST_DATA_DIR "/predict/floor-with-covering/project.sxl")));
    f.Messages.clear();
    f.W().Calculate();
    ASSERT_EQ(f.Messages.size(), 1u);
    const QString english = f.Messages.front().Text;
    f.Messages.clear();
    // Cancel: nothing applied, nothing told.
    WhenModal([](QWidget* d) { Find<QPushButton>(d, "Cancelbutton")->click(); });
    f.C<QAction>("Settings1")->trigger();
    EXPECT_TRUE(f.Messages.empty()) << f.Messages.front().Text.toStdString();
    WhenModal([](QWidget* d) {
        Find<QRadioButton>(d, "LanguageRadioGroup_2")->click();
        Find<QPushButton>(d, "OKBtn")->click();
    });
    f.C<QAction>("Settings1")->trigger();
    ASSERT_EQ(f.W().State().Settings.LanguageIndex, LanguageGerman);
    EXPECT_TRUE(f.Messages.empty()) << f.Messages.front().Text.toStdString();
    f.W().ReapplyLanguage();
    EXPECT_TRUE(f.Messages.empty()) << f.Messages.front().Text.toStdString();
    f.W().Calculate();
    ASSERT_EQ(f.Messages.size(), 1u);
    EXPECT_NE(f.Messages.front().Text, english);
    // Other units applied with another language are a new calculation: its warning is told.
    f.Messages.clear();
    WhenModal([](QWidget* d) {
        Find<QRadioButton>(d, "LanguageRadioGroup_0")->click();
        Find<QRadioButton>(d, "ChooseUnitsRadioGroup_1")->click();
        Find<QPushButton>(d, "OKBtn")->click();
    });
    f.C<QAction>("Settings1")->trigger();
    ASSERT_EQ(f.W().State().Settings.LanguageIndex, LanguageEnglish);
    ASSERT_EQ(f.W().State().Settings.UnitsOfMeasurement, 1);
    EXPECT_EQ(f.Messages.size(), 1u);
}

// The composite calculator's settings command opens the dialog where it was left, its range
// labels on the Evaluation page; what the dialog applies recalculates the calculator, whose
// areas follow a unit system that really changed, and only then.
TEST(MainWindowSettings, TheCompositeCalculatorOpensTheSettingsAndFollowsThem) {
    WiredWindow f;
    ASSERT_TRUE(f.Started);
    auto* form = &CompositeWindow(f.W());
    form->ShowMessage = [](const QString&) {};
    form->AskArea = [](const QString& proposal, const QString&) { return proposal; };
    f.C<QAction>("AddtoCompositeTLCalculator1")->trigger();
    ASSERT_TRUE(form->isVisible());
    const TCompositeCalculator& calc = f.Parts.Composite;
    const double squareMetres = calc.Data().Areas[0];
    ASSERT_GT(squareMetres, 0);

    // Left on the Flanking page by the main window; the calculator's command opens there.
    QCheckBox* flanking = f.C<QCheckBox>("CbFlankingLimit");
    if (flanking->isChecked()) flanking->click();
    ASSERT_EQ(f.PageOpened([&] { flanking->click(); }), TSettingsPageId::Flanking);
    QAction* settings = form->Command(QStringLiteral("Settings1"));
    ASSERT_NE(settings, nullptr);
    ASSERT_TRUE(settings->isEnabled());
    EXPECT_EQ(f.PageOpened([&] { settings->trigger(); }), TSettingsPageId::Flanking);
    for (const char* label : {"LbFreqRange", "LbCp", "LbCtr"}) {
        QLabel* l = form->findChild<QLabel*>(QString::fromLatin1(label));
        ASSERT_NE(l, nullptr) << label;
        EXPECT_EQ(f.PageOpened([&] { f.Click(l); }), TSettingsPageId::Evaluation) << label;
    }

    // A range of C and Ctr chosen from the calculator's label: its ratings follow.
    QLabel* range = form->findChild<QLabel*>(QStringLiteral("LbFreqRange"));
    const QString rangeBefore = range->text();
    WhenModal([](QWidget* d) {
        Find<QRadioButton>(d, "CcorrectionRadioGroup_1")->click();
        Find<QPushButton>(d, "OKBtn")->click();
    });
    f.Click(range);
    EXPECT_EQ(calc.Standard().ISOcorrectionsFreqRange, 1);
    EXPECT_NE(range->text(), rangeBefore);

    // Units: the areas in square feet, once.
    WhenModal([](QWidget* d) {
        Find<QRadioButton>(d, "ChooseUnitsRadioGroup_1")->click();
        Find<QPushButton>(d, "OKBtn")->click();
    });
    settings->trigger();
    const double feet = f.W().State().Settings.Units.MetreFactor;
    ASSERT_GT(feet, 3);
    EXPECT_NEAR(calc.Data().Areas[0], squareMetres * feet * feet, 1e-9);
    // Another setting applied: the standard follows, the areas stay.
    WhenModal([](QWidget* d) {
        Find<QRadioButton>(d, "Evaluationradiogroup_1")->click();
        Find<QPushButton>(d, "OKBtn")->click();
    });
    settings->trigger();
    EXPECT_TRUE(calc.Standard().Criteria);
    EXPECT_NEAR(calc.Data().Areas[0], squareMetres * feet * feet, 1e-9);
}

// On a roof the rain criterion and area act at once; a standard changed with them leaves the
// rain rating as chosen.
TEST(MainWindowSettings, OnARoofTheRainSettingsTakeEffectAtOnce) {
    // The rain type changes without its prompt.
    WiredWindow f([](QSettings& s) {
        s.setValue(QString::fromLatin1(keys::ShowMessageChangeRainType), false);
    });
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

    // Under laboratory rain, a custom rain area is rated at once.
    f.C<QPushButton>("ChangeRainTypeButton")->click();
    ASSERT_EQ(f.W().State().Project.RainParameters.TypeOfRain, RainLaboratory);
    const spectrum before = f.W().State().Results.ResultSpectrum;
    WhenModal([](QWidget* d) {
        Find<QRadioButton>(d, "ISORainAreaRadioGroup_2")->click();
        QLineEdit* area = Find<QLineEdit>(d, "RainCustomAreaLabelEdit");
        area->selectAll();
        QTest::keyClicks(area, QStringLiteral("10"));
        Find<QPushButton>(d, "OKBtn")->click();
    });
    f.C<QAction>("Settings1")->trigger();
    EXPECT_EQ(f.W().State().Project.RainParameters.RainAreaKind, 2);
    EXPECT_DOUBLE_EQ(f.W().State().Project.RainParameters.RainArea, 10);
    EXPECT_NE(f.W().State().Results.ResultSpectrum, before);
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
    auto* window = f.W().findChild<TFmLeakPicture*>();
    ASSERT_NE(window, nullptr);
    TFmLeakPicture& picture = *window;
    ASSERT_TRUE(picture.isVisible());
    EXPECT_FALSE(picture.isModal());
    EXPECT_EQ(picture.windowTitle(), QStringLiteral("Picture of Leak"));
    const TLeakPicture& shown = picture.View().Picture();
    EXPECT_FALSE(shown.Empty);
    EXPECT_EQ(shown, MakeLeakPicture(f.W().State().Project.LeakInputs, '.'));
    EXPECT_TRUE(SaveArtefact(picture, QStringLiteral("leak-picture-slit.png")));
}

// The Materials page's region and list-location buttons open the library's dialogs over the
// settings dialog. Their OK replaces the construction's lists, so it asks about the project's
// unsaved changes first; Cancel there keeps the dialog open with nothing stored.
TEST(MainWindowSettings, TheLibraryDialogsAskAboutUnsavedChangesBeforeTheListsChange) {
    WiredWindow f;
    ASSERT_TRUE(f.Started);
    auto* edit = f.C<QLineEdit>("EdThickness1");
    edit->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, "19");
    ASSERT_TRUE(f.W().Project().Modified());
    const std::uint64_t generation = f.W().State().Lists.Generation;
    f.SaveAnswer = TSaveChoice::Cancel;
    for (const char* button : {"SBRegionSettings", "SBMaterialsUserLists"}) {
        f.SaveQuestions.clear();
        bool openAfterOk = false;
        WhenModal([&](QWidget* settings) {
            WhenModal(
                [&](QWidget* library) {
                    EXPECT_EQ(library->parentWidget(), settings) << button;
                    Find<QPushButton>(library, "BTOk")->click();
                    openAfterOk = library->isVisible();
                    Find<QPushButton>(library, "BTCancel")->click();
                },
                settings);
            Find<QToolButton>(settings, button)->click();
            Find<QPushButton>(settings, "Cancelbutton")->click();
        });
        f.C<QAction>("Settings1")->trigger();
        EXPECT_EQ(f.SaveQuestions.size(), 1) << button;
        EXPECT_TRUE(openAfterOk) << button;
    }
    EXPECT_EQ(edit->text().toStdString(), "19");
    EXPECT_TRUE(f.W().Project().Modified());
    EXPECT_EQ(f.W().State().Lists.Generation, generation) << "the library was not read again";
    EXPECT_FALSE(OpenSettings()->contains(QString::fromLatin1(keys::FileLocationUserMaterials)));
}

} // namespace
