// The settings dialog driven offscreen page by page, with a temporary settings file that is
// read back: the page each caller asks for, OK, Apply and Cancel, the groups that cannot show
// a stored value, the custom rain area, the flanking path and its picture, the General
// page's buttons and the materials page.
#include "changelanguage.h"
#include "flankingpage.h"
#include "flankingpicture.h"
#include "settingsapply.h"
#include "settingsitems.h"
#include "settingskeys.h"
#include "settingstestenv.h"
#include "sorvosettings.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

using namespace sorvo;
using namespace sorvo::testing;

namespace {

// The program the dialog applies to: the run's settings, the construction, the engine's
// shared state and the listening settings, with English texts.
struct DialogFixture {
    // Declared first, so the temporary settings are in place before the host is built and are
    // removed after everything that uses them.
    TTempEnvironment Temp{TTempEnvironment::SettingsOnly};
    TTestHost Host;
    TAudioSettings Audio;
    int Applied = 0;
    std::vector<QString> Messages;
    // Handed to the dialog by Make(), so a test fills in further hooks before that call.
    TSettingsDialogHooks Hooks;
    // Empty until Make() or the first Open(). Being last, it is destroyed first, while the host
    // and hooks its callbacks use still exist.
    std::unique_ptr<TSorvoSettings> Dialog;

    // These accessors return references, so a test can set up the program's state directly,
    // without going through the dialog.
    TAppSettings& Settings() { return Host.Session().Settings; }
    TProjectData& Project() { return Host.Document().Project(); }
    int& Kind() { return Host.Core.Output().Results.ConstructionKind; }

    // Everything here is state of the program, not of the dialog, which is built later; the
    // English texts are needed because the tests compare captions.
    DialogFixture() {
        TestApp();
        TReportTexts report;
        SetEnglish(TLanguageInputs{}, Host.Session().Texts, report);
        // 2.4 by 2.5 metres gives the 6.0 square metres that the rain area test expects for the
        // roof.
        Project().PartitionDimensions.FloorLength = 2.4;
        Project().PartitionDimensions.FloorWidth = 2.5;
        // Sewell's correction and edge damping start on, so the clicks in ChangeEveryPage() turn
        // them off.
        Project().PartitionDimensions.SewellsCorrection = true;
        Project().PartitionDimensions.EdgeDamping = true;
        // 3 is what item 2 of the rain output group stands for, so picking item 0, which stands
        // for 2, is a real change.
        Project().RainParameters.RainOutPut = 3;
        // Counts the calls and writes the values into the host and Audio, so Values() then reads
        // back what the dialog delivered.
        Hooks.Apply = [this](const TSettingsValues& v) {
            ++Applied;
            ApplySettings(v, Host, Audio);
        };
        // Built on each call, so the dialog gets the state of that moment and not that of the
        // fixture's start.
        Hooks.Context = [this] { return Context(); };
        Hooks.Store = &Host.Session().Store;
    }
    // Replaces and destroys any earlier dialog, so control pointers fetched from that one must not
    // be used afterwards. Messages are collected for the test to read.
    TSorvoSettings& Make() {
        Dialog = std::make_unique<TSorvoSettings>(Hooks);
        Dialog->ShowMessage = [this](const QString& m) { Messages.push_back(m); };
        return *Dialog;
    }
    TSettingsContext Context() {
        return MakeSettingsContext(Host.Session(), Host.Document(), Host.Output());
    }
    // Gathered from the program's state, not from the controls, so edits not yet applied don't
    // show here.
    TSettingsValues Values() { return GatherSettings(Settings(), Project(), Audio); }
    // The activation a caller runs before showing the dialog.
    TSorvoSettings& Open(std::optional<TSettingsPageId> page = std::nullopt) {
        // An existing dialog is kept, so a second Open() tests reactivation of the same object, as
        // when a user returns to it.
        if (!Dialog) Make();
        // Activation loads the current values into the controls; this is what discards edits left
        // from a cancelled showing.
        Dialog->Activate(Values(), Context(), page);
        Dialog->show();
        return *Dialog;
    }
    // Searches the current dialog, so Make() or Open() has to come first.
    template <class T> T* C(const char* name) {
        T* w = Dialog->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    // Buttons are named group, underscore, item: Item("RgFlankingMasonry", 3) finds
    // "RgFlankingMasonry_3". The item is a position in the group and often differs from the stored
    // value.
    QRadioButton* Item(const char* group, int item) {
        return C<QRadioButton>((std::string(group) + "_" + std::to_string(item)).c_str());
    }
    bool Checked(const char* group, int item) { return Item(group, item)->isChecked(); }
    // Tries item 0, 1, 2 and so on until no button has the name, so the items of a group must be
    // numbered from 0 without gaps.
    bool NoneChecked(const char* group) {
        for (int i = 0;; ++i) {
            auto* b = Dialog->findChild<QRadioButton*>(QStringLiteral("%1_%2").arg(group).arg(i));
            if (b == nullptr) return true;
            if (b->isChecked()) return false;
        }
    }
    // Selecting everything first makes the typed keys replace the old text. The field must be
    // enabled to take them, which for the rain area means picking item 2 beforehand.
    void Type(const char* field, const QString& text) {
        QLineEdit* edit = C<QLineEdit>(field);
        edit->selectAll();
        QTest::keyClicks(edit, text);
    }
    void Ok() { C<QPushButton>("OKBtn")->click(); }
    // Opens the settings anew for each question, so the answer is what was stored and not what the
    // dialog holds.
    QStringList StoredKeys() { return OpenSettings()->allKeys(); }
    QVariant Stored(const char* key) { return OpenSettings()->value(QString::fromLatin1(key)); }
};

TEST(SettingsDialog, EachCallerGetsItsPage) {
    DialogFixture f;
    // Where the program can go, as it gives them, so the pictures show what the user sees.
    f.Hooks.OpenMaterialsEditor = [] {};
    f.Hooks.OpenUserListLocations = [] {};
    f.Hooks.OpenRegionSettings = [] {};
    // The inner name is null for pages that are tabs of the outer control only. Materials has to
    // stay last, because the check after the loop expects the dialog to be left there.
    const struct {
        TSettingsPageId id;
        const char* outer;
        const char* inner;
        const char* shot;
    } pages[] = {
        {TSettingsPageId::Properties, "Calculationsheet", "Propertiessheet", "properties"},
        {TSettingsPageId::Roof, "Calculationsheet", "Roofsheet", "roof"},
        {TSettingsPageId::Leaks, "Calculationsheet", "Leaksheet", "leaks"},
        {TSettingsPageId::Evaluation, "Calculationsheet", "Evaluationsheet", "evaluation"},
        {TSettingsPageId::Units, "Unitsheet", nullptr, "units"},
        {TSettingsPageId::General, "Generalsheet", nullptr, "general"},
        {TSettingsPageId::Listening, "AuralisationSheet", nullptr, "auralisation"},
        {TSettingsPageId::Flanking, "FlankingSheet", nullptr, "flanking"},
        {TSettingsPageId::Materials, "MaterialsSheet", nullptr, "materials"},
    };
    for (const auto& p : pages) {
        TSorvoSettings& d = f.Open(p.id);
        EXPECT_EQ(d.CurrentPage(), p.id) << p.shot;
        EXPECT_EQ(f.C<QTabWidget>("PageControl1")->currentWidget()->objectName(), p.outer);
        if (p.inner) {
            EXPECT_EQ(f.C<QTabWidget>("PageControl2")->currentWidget()->objectName(), p.inner);
        }
        // Filling the controls during activation must not count as a change by the user.
        EXPECT_FALSE(f.C<QPushButton>("Applybutton")->isEnabled());
        EXPECT_TRUE(SaveArtefact(d, QStringLiteral("settings-%1.png").arg(QLatin1String(p.shot))));
    }
    // Without a page the dialog stays where it was.
    f.Open();
    EXPECT_EQ(f.Dialog->CurrentPage(), TSettingsPageId::Materials);
    EXPECT_EQ(f.Dialog->windowTitle(), QStringLiteral("Settings..."));
    EXPECT_EQ(f.C<QPushButton>("OKBtn")->text(), QStringLiteral("OK"));
    EXPECT_EQ(f.C<QTabWidget>("PageControl1")->tabText(5), QStringLiteral("Materials"));
}

// Every page changed in its controls.
void ChangeEveryPage(DialogFixture& f) {
    // Check boxes are clicked and so toggled: the results the tests expect depend on the fixture's
    // starting values.
    f.C<QTabWidget>("PageControl1")->setCurrentIndex(0);
    f.C<QTabWidget>("PageControl2")->setCurrentIndex(1);
    f.C<QCheckBox>("SewellsCheckbox")->click();
    f.C<QCheckBox>("EdgedampingCheckBox")->click();
    f.Item("AperturemodelRadioGroup", 1)->click();
    f.Item("SlitmodelRadioGroup", 1)->click();
    f.Item("Evaluationradiogroup", 1)->click();
    f.Item("CcorrectionRadioGroup", 2)->click();
    f.Item("LnwCorrectionRadioGroup", 1)->click();
    f.Item("RainOutputRadioGroup", 0)->click();
    f.Item("RainEvaluationRadioGroup", 3)->click();
    // Item 2 is the custom area, which enables the field typed into next.
    f.Item("ISORainAreaRadioGroup", 2)->click();
    f.Type("RainCustomAreaLabelEdit", QStringLiteral("3.5"));
    // Chosen after the area is typed, so the OK test can show that 3.5 is still taken as square
    // metres when the units change with it.
    f.Item("ChooseUnitsRadioGroup", 1)->click();
    f.Item("LanguageRadioGroup", 2)->click();
    f.C<QCheckBox>("CbUseCustomLogo")->click();
    f.Item("RGAudioSource", 2)->click();
    f.Item("RgImpactSource", 1)->click();
    f.Item("RGAudioGain", 4)->click();
    f.C<QCheckBox>("CbShowAuralisationButtons")->click();
    f.C<QCheckBox>("CbShowFlanking")->click();
    // Masonry items stand for path codes from 20, so item 3 is path 23.
    f.Item("RgFlankingMasonry", 3)->click();
}

TEST(SettingsDialog, CancelAndTheCloseBoxChangeNothing) {
    // Each way of closing gets its own fixture, so nothing from the first can hide a failure in
    // the second.
    for (bool closeBox : {false, true}) {
        DialogFixture f;
        f.Open(TSettingsPageId::Properties);
        // Taken before the edits, as the reference for the comparison after closing.
        const TSettingsValues before = f.Values();
        ChangeEveryPage(f);
        EXPECT_TRUE(f.C<QPushButton>("Applybutton")->isEnabled());
        if (closeBox)
            f.Dialog->close();
        else
            f.C<QPushButton>("Cancelbutton")->click();
        EXPECT_EQ(f.Dialog->result(), QDialog::Rejected);
        EXPECT_EQ(f.Applied, 0);
        EXPECT_EQ(f.Values(), before);
        // No key at all may be stored: neither activation nor editing writes to the settings.
        EXPECT_TRUE(f.StoredKeys().isEmpty()) << f.StoredKeys().join(' ').toStdString();
        // The next activation shows the settings in force again.
        f.Open();
        // The same dialog object is shown again, so the boxes clicked before must have been set
        // back by the activation.
        EXPECT_TRUE(f.C<QCheckBox>("SewellsCheckbox")->isChecked());
        EXPECT_TRUE(f.Checked("LanguageRadioGroup", 0));
    }
}

TEST(SettingsDialog, OkTakesEveryPageAndStoresWhatLasts) {
    DialogFixture f;
    f.Open(TSettingsPageId::General);
    ChangeEveryPage(f);
    f.Ok();
    EXPECT_EQ(f.Dialog->result(), QDialog::Accepted);
    // One call carries the values of all pages together.
    EXPECT_EQ(f.Applied, 1);
    const TSettingsValues v = f.Values();
    EXPECT_FALSE(v.SewellsCorrection);
    EXPECT_FALSE(v.EdgeDamping);
    EXPECT_EQ(v.ApertureModel, LeakModelMechel);
    EXPECT_EQ(v.SlitModel, LeakModelMechel);
    EXPECT_TRUE(v.Criteria);
    EXPECT_EQ(v.ISOcorrectionsFreqRange, 2);
    EXPECT_EQ(v.CiRange, 1);
    // Item 0 of the rain output group stands for the value 2; likewise item 3 of the rain
    // evaluation group gives 7 below.
    EXPECT_EQ(v.RainOutPut, 2);
    EXPECT_EQ(v.NoiseCriteria, 7);
    EXPECT_EQ(v.RainAreaKind, 2);
    // Typed in square metres (the units switch with the same Apply).
    EXPECT_DOUBLE_EQ(v.RainArea, 3.5);
    EXPECT_EQ(f.Settings().UnitsOfMeasurement, 1);
    EXPECT_EQ(v.LanguageIndex, 2);
    EXPECT_TRUE(v.UseCustomLogo);
    EXPECT_EQ(v.AudioSource, SourceSpeech);
    EXPECT_EQ(v.ImpactSource, ImpactRain);
    // The gain is stored as a factor and not as the item: item 4 gives 100.
    EXPECT_EQ(v.OutputGain, 100);
    EXPECT_FALSE(v.ShowAuralisationButtons);
    EXPECT_FALSE(v.ShowFlanking);
    EXPECT_EQ(v.MainFlankingPath, 23);

    // The settings file holds the five values of Apply, which the next start reads.
    EXPECT_TRUE(f.Stored(keys::Criteria).toBool());
    EXPECT_TRUE(f.Stored(keys::UseCustomLogo).toBool());
    EXPECT_EQ(f.Stored(keys::UnitsOfMeasurement).toInt(), 1);
    EXPECT_EQ(f.Stored(keys::Language).toInt(), 2);
    // The stored number is the rain output value 2, not the item 0 that was clicked.
    EXPECT_EQ(f.Stored(keys::RainLevelType).toInt(), 2);
}

TEST(SettingsDialog, ApplyTakesTheValuesAndStaysOpen) {
    DialogFixture f;
    f.Open(TSettingsPageId::Leaks);
    QPushButton* apply = f.C<QPushButton>("Applybutton");
    EXPECT_FALSE(apply->isEnabled());
    f.Item("SlitmodelRadioGroup", 1)->click();
    EXPECT_TRUE(apply->isEnabled());
    apply->click();
    EXPECT_EQ(f.Applied, 1);
    EXPECT_EQ(f.Project().LeakInputs.SlitModel, LeakModelMechel);
    // Once applied, the controls agree with the program again, so there is nothing left to apply.
    EXPECT_FALSE(apply->isEnabled());
    EXPECT_TRUE(f.Dialog->isVisible());
    // What was applied stays applied after Cancel.
    f.C<QPushButton>("Cancelbutton")->click();
    EXPECT_EQ(f.Project().LeakInputs.SlitModel, LeakModelMechel);
}

TEST(SettingsDialog, AGroupThatCannotShowTheStoredValueKeepsIt) {
    DialogFixture f;
    f.Settings().ISOcorrectionsFreqRange = 4;  // 50-2500 Hz: no item
    f.Project().RainParameters.RainOutPut = 1; // sound power into the roof
    f.Settings().NoiseCriteria = 9;
    f.Audio.OutputGain = 7;
    f.Open(TSettingsPageId::Evaluation);
    for (const char* group : {"CcorrectionRadioGroup", "RainOutputRadioGroup",
                              "RainEvaluationRadioGroup", "RGAudioGain"})
        EXPECT_TRUE(f.NoneChecked(group)) << group;
    // With no item checked, OK must pass the old values through rather than a missing item's
    // number or a default.
    f.Ok();
    EXPECT_EQ(f.Applied, 1);
    EXPECT_EQ(f.Settings().ISOcorrectionsFreqRange, 4);
    EXPECT_EQ(f.Project().RainParameters.RainOutPut, 1);
    EXPECT_EQ(f.Settings().NoiseCriteria, 9);
    EXPECT_EQ(f.Audio.OutputGain, 7);
    // The rain output is stored only from an item that is checked, so this key must not appear
    // yet.
    EXPECT_FALSE(f.StoredKeys().contains(QString::fromLatin1(keys::RainLevelType)));
    // An item the user picks is taken.
    f.Open();
    f.Item("CcorrectionRadioGroup", 0)->click();
    f.Item("RainOutputRadioGroup", 2)->click();
    f.Ok();
    EXPECT_EQ(f.Settings().ISOcorrectionsFreqRange, 0);
    // Item 2 stands for the value 3, which is also what the settings store.
    EXPECT_EQ(f.Project().RainParameters.RainOutPut, 3);
    EXPECT_EQ(f.Stored(keys::RainLevelType).toInt(), 3);
}

TEST(SettingsDialog, TheCustomRainAreaIsTypedInTheUsersUnit) {
    DialogFixture f;
    f.Settings().UnitsOfMeasurement = 1;
    // The index and the conversion factors are separate fields, so both are set for square feet.
    f.Settings().Units = SetUnitSystem(1);
    f.Open(TSettingsPageId::Roof);
    QLineEdit* edit = f.C<QLineEdit>("RainCustomAreaLabelEdit");
    // The laboratory area, in square feet, and not editable.
    EXPECT_TRUE(f.Checked("ISORainAreaRadioGroup", 0));
    // 17.49 square feet is about 1.62 square metres.
    EXPECT_TRUE(edit->text().startsWith(QStringLiteral("17.49")));
    EXPECT_FALSE(edit->isEnabled());
    EXPECT_EQ(f.C<QGroupBox>("ISORainAreaRadioGroup")->title(),
              QStringLiteral("Area of Laboratory rainfall (ISO 140-18)"));
    // The roof shows its own area; custom can be typed.
    f.Item("ISORainAreaRadioGroup", 1)->click();
    // The fixture's 2.4 by 2.5 metre floor, 6.0 square metres, converted by the same function to
    // the user's unit.
    EXPECT_EQ(edit->text(), RainAreaText(6.0, f.Settings().Units, '.'));
    f.Item("ISORainAreaRadioGroup", 2)->click();
    EXPECT_TRUE(edit->isEnabled());
    f.Type("RainCustomAreaLabelEdit", QStringLiteral("20"));
    f.Ok();
    EXPECT_EQ(f.Project().RainParameters.RainAreaKind, 2);
    // Stored in square metres: 20 square feet times 0.0929 is about 1.858.
    EXPECT_NEAR(f.Project().RainParameters.RainArea, 1.858, 0.0005);
    f.Open();
    // Converting to square metres and back must give the typed text again, without stray decimals.
    EXPECT_EQ(edit->text(), QStringLiteral("20"));

    // An area that is not a number is said; the old area shows again and nothing is taken.
    f.Item("LanguageRadioGroup", 1)->click();
    // The second character is the letter O, not a zero. The language picked just before is valid,
    // so it shows whether a refused OK holds back the other pages too.
    f.Type("RainCustomAreaLabelEdit", QStringLiteral("2O"));
    f.Ok();
    ASSERT_EQ(f.Messages.size(), 1u);
    EXPECT_EQ(f.Messages[0], QStringLiteral("'2O' is not a valid floating point value"));
    // Still the one call from the first OK.
    EXPECT_EQ(f.Applied, 1);
    EXPECT_TRUE(f.Dialog->isVisible());
    EXPECT_EQ(edit->text(), QStringLiteral("20"));
    EXPECT_EQ(f.Settings().LanguageIndex, 0);
    // So the dialog can always be closed: OK again takes the rest with the old area.
    f.Ok();
    EXPECT_EQ(f.Applied, 2);
    EXPECT_FALSE(f.Dialog->isVisible());
    EXPECT_EQ(f.Settings().LanguageIndex, 1);
    EXPECT_NEAR(f.Project().RainParameters.RainArea, 1.858, 0.0005);
}

TEST(SettingsDialog, AFlankingPathInOneGroupClearsTheOtherAndShowsItsPicture) {
    DialogFixture f;
    // A path of the lightweight group, where code and item are the same number.
    f.Settings().MainFlankingPath = 2;
    f.Open(TSettingsPageId::Flanking);
    EXPECT_TRUE(f.Checked("RgFlankingLW", 2));
    EXPECT_TRUE(f.NoneChecked("RgFlankingMasonry"));
    f.C<QTabWidget>("PcFlankingPaths")->setCurrentIndex(1);
    f.Item("RgFlankingMasonry", 3)->click();
    // The two groups hold a single path between them, so picking in one must clear the other.
    EXPECT_TRUE(f.NoneChecked("RgFlankingLW"));
    // Pressed before OK, so the picture must follow the item just picked, 23, while the settings
    // still hold 2.
    f.C<QPushButton>("BbShow")->click();
    auto* page = static_cast<TFlankingPage*>(f.Dialog->Page(TSettingsPageId::Flanking));
    ASSERT_NE(page->PictureWindow(), nullptr);
    EXPECT_TRUE(page->PictureWindow()->isVisible());
    EXPECT_EQ(page->PictureWindow()->Path(), 23);
    page->PictureWindow()->close();
    f.Ok();
    EXPECT_EQ(f.Settings().MainFlankingPath, 23);
    // Reopened, the masonry group is in front with its item.
    f.Open();
    EXPECT_EQ(f.C<QTabWidget>("PcFlankingPaths")->currentWidget()->objectName(), "TsHeavy");
    EXPECT_TRUE(f.Checked("RgFlankingMasonry", 3));
}

TEST(SettingsDialog, TheBackgroundColourActsAtOnceUnlessCancelled) {
    DialogFixture f;
    // Empty means the user closed the colour choice without picking. The hook reads it by
    // reference, so setting it later changes the next answer.
    std::optional<TColour> answer;
    std::vector<TColour> redrawn;
    f.Hooks.PickColour = [&](TColour) { return answer; };
    f.Hooks.BackgroundColourChanged = [&](TColour c) { redrawn.push_back(c); };
    f.Make();
    f.Open(TSettingsPageId::General);
    f.C<QPushButton>("BackgroundButton")->click();
    // Without a colour nothing is redrawn or stored.
    EXPECT_TRUE(redrawn.empty());
    EXPECT_FALSE(f.StoredKeys().contains(QString::fromLatin1(keys::BackgroundColour)));
    answer = 0x336699;
    f.C<QPushButton>("BackgroundButton")->click();
    // Redrawn and stored on the pick itself, with neither OK nor Apply pressed.
    EXPECT_EQ(redrawn, std::vector<TColour>{0x336699});
    EXPECT_EQ(f.Stored(keys::BackgroundColour).toInt(), 0x336699);
    // Cancelling the settings does not take the colour back.
    f.C<QPushButton>("Cancelbutton")->click();
    EXPECT_EQ(f.Stored(keys::BackgroundColour).toInt(), 0x336699);
}

TEST(SettingsDialog, RestorePromptsBringsBothPromptsBack) {
    DialogFixture f;
    f.Open(TSettingsPageId::General);
    QPushButton* restore = f.C<QPushButton>("RestorePromptsButton");
    // With both prompts on (or never stored) there is nothing to restore.
    EXPECT_FALSE(restore->isEnabled());
    // Written past the dialog, which looks at the prompts on activation; hence the Open() that
    // follows.
    OpenSettings()->setValue(QString::fromLatin1(keys::ShowMessageChangeRainType), false);
    f.Open();
    EXPECT_TRUE(restore->isEnabled());
    restore->click();
    EXPECT_TRUE(f.Stored(keys::ShowMessageChangeRainType).toBool());
    // This prompt was never switched off here, yet the button writes both.
    EXPECT_TRUE(f.Stored(keys::ShowMessageCompositeTLCloseForm).toBool());
    // It stays enabled until the next activation.
    EXPECT_TRUE(restore->isEnabled());
    f.Open();
    EXPECT_FALSE(restore->isEnabled());
}

TEST(SettingsDialog, TheListeningSourceGroupFollowsTheConstruction) {
    DialogFixture f;
    // Set before Open(), because the dialog learns the construction through the context passed on
    // activation.
    f.Kind() = KindSingleFloor;
    f.Open(TSettingsPageId::Listening);
    // A widget on a hidden tab also counts as not visible, so these checks need the listening page
    // in front.
    EXPECT_FALSE(f.C<QGroupBox>("RGAudioSource")->isVisible());
    EXPECT_TRUE(f.C<QGroupBox>("RgImpactSource")->isVisible());
    EXPECT_EQ(f.Item("RgImpactSource", 0)->text(), QStringLiteral("Tapping Machine"));
    f.Kind() = KindDoubleWall;
    // No page is named, so the dialog stays on the listening page and only the construction
    // differs.
    f.Open();
    EXPECT_TRUE(f.C<QGroupBox>("RGAudioSource")->isVisible());
    EXPECT_FALSE(f.C<QGroupBox>("RgImpactSource")->isVisible());
    EXPECT_EQ(f.Item("RGAudioSource", 1)->text(), QStringLiteral("Pink noise"));
    EXPECT_TRUE(f.Checked("RGAudioSource", 1));
}

TEST(SettingsDialog, TheMaterialsPageLeadsWhereTheProgramCanGo) {
    DialogFixture f;
    // Built without any of the three hooks, so none of the buttons has a place to lead to.
    f.Make();
    f.Open(TSettingsPageId::Materials);
    for (const char* b : {"SBOpenMaterialsEditor", "SBMaterialsUserLists", "SBRegionSettings"})
        EXPECT_FALSE(f.C<QToolButton>(b)->isEnabled()) << b;
    int regions = 0;
    f.Hooks.OpenRegionSettings = [&] { ++regions; };
    // A new dialog is made so that it is built with the hook just added.
    f.Make();
    f.Open(TSettingsPageId::Materials);
    f.C<QToolButton>("SBRegionSettings")->click();
    EXPECT_EQ(regions, 1);
    // Each button depends on its own hook: the one for regions doesn't enable the editor.
    EXPECT_FALSE(f.C<QToolButton>("SBOpenMaterialsEditor")->isEnabled());
}

} // namespace
