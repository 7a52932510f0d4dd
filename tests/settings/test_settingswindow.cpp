// The settings dialog as the program opens it: the page of each caller's code, Apply
// through the host, the composite calculator told of a unit switch, the region filter and
// the background colour.
#include "changelanguage.h"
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

// Runs `act` on the modal dialog once it is shown (a dialog shown from inside it is the
// active one then).
void WhenModal(std::function<void(QWidget*)> act, QWidget* after = nullptr) {
    QTimer::singleShot(0, [act, after] {
        QWidget* w = QApplication::activeModalWidget();
        if (w == nullptr || w == after) {
            WhenModal(act, after);
            return;
        }
        act(w);
    });
}

template <class T> T* Find(QWidget* w, const char* name) {
    T* c = w->findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(c, nullptr) << name;
    return c;
}

struct WindowFixture {
    TApplicationFirst App;
    TTempSettings Temp;
    TTestHost Host;
    TAudioSettings Audio;
    QWidget Parent;
    TSettingsWindow Window{Host, Audio, &Parent};
    WindowFixture() {
        EnsureApplication();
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

TEST(SettingsWindow, OkAppliesThroughTheHostAndTellsTheComposite) {
    WindowFixture f;
    std::vector<std::string> composite;
    f.Window.Composite.UnitsChanged = [&](std::uint8_t from, std::uint8_t to) {
        composite.push_back("units " + std::to_string(from) + ">" + std::to_string(to));
    };
    f.Window.Composite.Calculate = [&] { composite.push_back("calculate"); };
    TSettingsPageId shown = TSettingsPageId::Properties;
    WhenModal([&](QWidget* d) {
        shown = f.Window.Dialog().CurrentPage();
        Find<QRadioButton>(d, "RainEvaluationRadioGroup_3")->click();
        Find<QRadioButton>(d, "ChooseUnitsRadioGroup_1")->click();
        Find<QPushButton>(d, "OKBtn")->click();
    });
    f.Window.OpenCode(SettingsPageRoof);
    EXPECT_EQ(shown, TSettingsPageId::Roof);
    EXPECT_EQ(f.Host.Session().Settings.NoiseCriteria, 7);
    EXPECT_EQ(f.Host.Session().Settings.UnitsOfMeasurement, 1);
    EXPECT_EQ(f.Host.Steps, std::vector<std::string>{"settings"});
    EXPECT_EQ(composite, (std::vector<std::string>{"units 0>1", "calculate"}));

    // Cancel: nothing.
    f.Host.Steps.clear();
    composite.clear();
    WhenModal([&](QWidget* d) {
        Find<QRadioButton>(d, "ChooseUnitsRadioGroup_0")->click();
        Find<QPushButton>(d, "Cancelbutton")->click();
    });
    f.Window.Open(std::nullopt);
    EXPECT_TRUE(f.Host.Steps.empty());
    EXPECT_TRUE(composite.empty());
    EXPECT_EQ(f.Host.Session().Settings.UnitsOfMeasurement, 1);
}

TEST(SettingsWindow, TheRegionFilterReloadsTheLibraryOnlyAfterOk) {
    WindowFixture f;
    for (const char* button : {"BTCancel", "BTOk"}) {
        f.Host.Steps.clear();
        WhenModal(
            [&](QWidget* settings) { Find<QToolButton>(settings, "SBRegionSettings")->click(); });
        // The region dialog opens from inside the settings.
        WhenModal(
            [&, button](QWidget* regions) {
                QWidget* settings = regions->parentWidget();
                Find<QPushButton>(regions, button)->click();
                QTimer::singleShot(
                    0, [settings] { Find<QPushButton>(settings, "Cancelbutton")->click(); });
            },
            &f.Window.Dialog());
        f.Window.Open(TSettingsPageId::Materials);
        if (QString::fromLatin1(button) == "BTOk")
            EXPECT_EQ(f.Host.Steps, (std::vector<std::string>{"reload", "reset"}));
        else
            EXPECT_TRUE(f.Host.Steps.empty());
    }
}

TEST(SettingsWindow, AChosenBackgroundColourReachesTheSessionAndTheDrawing) {
    WindowFixture f;
    std::vector<TColour> drawn;
    f.Window.PickColour = [](TColour) { return std::optional<TColour>(0x102030); };
    f.Window.BackgroundColourChanged = [&](TColour c) { drawn.push_back(c); };
    WhenModal([&](QWidget* d) {
        Find<QPushButton>(d, "BackgroundButton")->click();
        Find<QPushButton>(d, "Cancelbutton")->click();
    });
    f.Window.Open(TSettingsPageId::General);
    EXPECT_EQ(drawn, std::vector<TColour>{0x102030});
    EXPECT_EQ(f.Host.Session().Settings.BackgroundColour, 0x102030);
    EXPECT_EQ(f.Host.Session().Store.ReadInt(keys::BackgroundColour), 0x102030);
}

} // namespace
