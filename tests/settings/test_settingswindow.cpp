// The settings dialog as the program opens it: the page of each caller's code, Apply
// through the host, the region filter and the background colour.
#include "changelanguage.h"
#include "libraryopeners.h"
#include "settingstestenv.h"
#include "settingswindow.h"

#include <QDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>

using namespace sorvo;
using namespace sorvo::testing;

namespace {

// Members are built in this order and destroyed in reverse: App precedes Parent, a widget that
// needs a QApplication, and Window comes last because it is handed Host, Audio and Parent. The
// callbacks capture this, so a fixture must not be copied or moved.
struct WindowFixture {
    TApplicationFirst App;
    TTempEnvironment Temp{TTempEnvironment::SettingsOnly};
    TTestHost Host;
    TAudioSettings Audio;
    QWidget Parent;
    TSettingsWindow Window{Host, Audio, &Parent};
    WindowFixture() {
        TestApp();
        // The library's dialogs as the program hands them over.
        Window.OpenRegionSettings = [this](QWidget* parent) { OpenRegionSettings(Host, parent); };
        Window.OpenUserListLocations = [this](QWidget* parent) {
            OpenUserListLocations(Host, parent);
        };
        TReportTexts report;
        SetEnglish(TLanguageInputs{}, Host.Session().Texts, report);
    }
};

TEST(SettingsWindow, EachCallersCodeStandsForItsPage) {
    EXPECT_EQ(TSettingsWindow::PageOfCode(-1), std::nullopt);
    EXPECT_EQ(TSettingsWindow::PageOfCode(SettingsPageCalculation), TSettingsPageId::Evaluation);
    EXPECT_EQ(TSettingsWindow::PageOfCode(3), TSettingsPageId::Evaluation); // the composite's
    EXPECT_EQ(TSettingsWindow::PageOfCode(SettingsPageFlanking), TSettingsPageId::Flanking);
    EXPECT_EQ(TSettingsWindow::PageOfCode(SettingsPageRoof), TSettingsPageId::Roof);
}

TEST(SettingsWindow, OkAppliesThroughTheHostAndCancelChangesNothing) {
    WindowFixture f;
    // Starts on a page other than the expected one, so the check below fails if the callback never
    // runs.
    TSettingsPageId shown = TSettingsPageId::Properties;
    // Set up before OpenCode, because the clicks have to happen while the dialog is open.
    WhenModal([&](QWidget* d) {
        shown = f.Window.Dialog().CurrentPage();
        // The button's suffix is not the stored value: button 3 gives NoiseCriteria 7, while units
        // button 1 gives 1.
        Find<QRadioButton>(d, "RainEvaluationRadioGroup_3")->click();
        Find<QRadioButton>(d, "ChooseUnitsRadioGroup_1")->click();
        Find<QPushButton>(d, "OKBtn")->click();
    });
    f.Window.OpenCode(SettingsPageRoof);
    EXPECT_EQ(shown, TSettingsPageId::Roof);
    EXPECT_EQ(f.Host.Session().Settings.NoiseCriteria, 7);
    EXPECT_EQ(f.Host.Session().Settings.UnitsOfMeasurement, 1);
    EXPECT_EQ(f.Host.Steps, std::vector<std::string>{"settings"});

    f.Host.Steps.clear();
    WhenModal([&](QWidget* d) {
        // The session still holds 1 from the first half, so a choice kept despite Cancel would
        // show as 0 below.
        Find<QRadioButton>(d, "ChooseUnitsRadioGroup_0")->click();
        Find<QPushButton>(d, "Cancelbutton")->click();
    });
    f.Window.Open(std::nullopt);
    EXPECT_TRUE(f.Host.Steps.empty());
    EXPECT_EQ(f.Host.Session().Settings.UnitsOfMeasurement, 1);
}

TEST(SettingsWindow, TheRegionFilterReloadsTheLibraryOnlyAfterOk) {
    WindowFixture f;
    // Both rounds leave the settings by Cancel, so the steps expected after BTOk come from the
    // region dialog alone.
    for (const char* button : {"BTCancel", "BTOk"}) {
        f.Host.Steps.clear();
        WhenModal(
            [&](QWidget* settings) { Find<QToolButton>(settings, "SBRegionSettings")->click(); });
        // The region dialog opens from inside the settings.
        WhenModal(
            [&, button](QWidget* regions) {
                QWidget* settings = regions->parentWidget();
                Find<QPushButton>(regions, button)->click();
                // The zero timer lets this callback return first and cancels the settings on a
                // later pass of the event loop; the pointer is captured by value because the local
                // is gone by then.
                QTimer::singleShot(
                    0, [settings] { Find<QPushButton>(settings, "Cancelbutton")->click(); });
            },
            &f.Window.Dialog());
        f.Window.Open(TSettingsPageId::Materials);
        // Comparing the char pointer with a literal would compare addresses, hence the QString.
        if (QString::fromLatin1(button) == "BTOk")
            EXPECT_EQ(f.Host.Steps, (std::vector<std::string>{"reload", "reset"}));
        else
            EXPECT_TRUE(f.Host.Steps.empty());
    }
}

TEST(SettingsWindow, AChosenBackgroundColourReachesTheSessionAndTheDrawing) {
    WindowFixture f;
    std::vector<TColour> drawn;
    f.Window.AskColour = [](const QColor&) {
        // TColour holds red in the low byte: 0x30 + (0x20 << 8) + (0x10 << 16) = 0x102030.
        return std::optional<QColor>(QColor(0x30, 0x20, 0x10));
    };
    f.Window.BackgroundColourChanged = [&](TColour c) { drawn.push_back(c); };
    WhenModal([&](QWidget* d) {
        Find<QPushButton>(d, "BackgroundButton")->click();
        // The colour takes effect when it is picked, so it has to survive Cancel.
        Find<QPushButton>(d, "Cancelbutton")->click();
    });
    f.Window.Open(TSettingsPageId::General);
    EXPECT_EQ(drawn, std::vector<TColour>{0x102030});
    EXPECT_EQ(f.Host.Session().Settings.BackgroundColour, 0x102030);
    EXPECT_EQ(f.Host.Session().Store.ReadInt(keys::BackgroundColour), 0x102030);
}

} // namespace
