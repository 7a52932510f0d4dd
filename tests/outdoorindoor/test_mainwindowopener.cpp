// The main window's outdoor-to-indoor button and menu item: enabled once the program gives
// them their opener; the calculator they show takes the main window's result with "Get R" and
// keeps its calculation from one showing to the next.
#include "fmindooroutdoorcalc.h"
#include "mainwindowenv.h"
#include "outdoorindoorfile.h"
#include "outdoorindooropener.h"
#include "outdoortestenv.h"

#include <QTimer>

using namespace sorvo;
using namespace sorvo::testing;

namespace {

// Runs `act` on the calculator the next command shows, then closes it.
void OnCalculator(const std::function<void(TFmIndoorOutDoorCalc&)>& act) {
    QTimer::singleShot(0, [act] {
        auto* w = qobject_cast<TFmIndoorOutDoorCalc*>(QApplication::activeModalWidget());
        EXPECT_NE(w, nullptr) << "the calculator is shown modally";
        if (w) {
            w->ShowMessage = [](const QString& m) { ADD_FAILURE() << m.toStdString(); };
            act(*w);
            w->reject();
        } else if (QWidget* other = QApplication::activeModalWidget()) {
            other->close();
        }
    });
}

} // namespace

TEST(MainWindowOutdoorIndoor, GetRCopiesTheMainWindowsResult) {
    TWindowFixture f;
    ASSERT_TRUE(f.Started);
    for (const char* c : {"BbIndoorOutdoorCalc", "OutdoorToIndoorCalculator1"})
        EXPECT_FALSE(f.C<QAction>(c)->isEnabled()) << c;
    TWindowOpeners openers;
    openers.OpenOutdoorIndoorCalculator = OutdoorIndoorOpener(f.W(), &f.W());
    f.W().SetOpeners(std::move(openers));
    for (const char* c : {"BbIndoorOutdoorCalc", "OutdoorToIndoorCalculator1"})
        ASSERT_TRUE(f.C<QAction>(c)->isEnabled()) << c;

    const TCalcResults& main = f.W().State().Results;
    ASSERT_TRUE(main.HasResult);
    TFmIndoorOutDoorCalc* shown = nullptr;
    OnCalculator([&](TFmIndoorOutDoorCalc& w) {
        shown = &w;
        w.GetRClick();
        const TOutdoorIndoorCalculator& calc = w.Calculator();
        const TFacadeElement& e = calc.Model.Facade[static_cast<size_t>(calc.CurrentElement)];
        const TBandWindow bands = calc.Window();
        for (int b = bands.FirstSlot(); b <= bands.LastSlot(); ++b) {
            const auto k = static_cast<size_t>(b);
            // To the decimal the calculation's file keeps.
            EXPECT_EQ(e.R[k], KeptBandValue(calc.Model.Bandwidth == BandwidthThirdOctave
                                                ? main.ResultSpectrum[k]
                                                : main.ResultOctaves[k]))
                << b;
        }
        EXPECT_TRUE(SaveArtefact(w, QStringLiteral("outdoorindoor-from-main-window.png"),
                                 TPendingEvents::Process));
    });
    f.C<QAction>("BbIndoorOutdoorCalc")->trigger();
    ASSERT_NE(shown, nullptr);

    // The menu item shows the same calculator, which kept the element's R.
    OnCalculator([&](TFmIndoorOutDoorCalc& w) {
        EXPECT_EQ(&w, shown);
        const TOutdoorIndoorCalculator& calc = w.Calculator();
        const TFacadeElement& e = calc.Model.Facade[static_cast<size_t>(calc.CurrentElement)];
        const int first = calc.Window().FirstSlot();
        EXPECT_EQ(e.R[static_cast<size_t>(first)],
                  KeptBandValue(calc.Model.Bandwidth == BandwidthThirdOctave
                                    ? main.ResultSpectrum[static_cast<size_t>(first)]
                                    : main.ResultOctaves[static_cast<size_t>(first)]));
    });
    f.C<QAction>("OutdoorToIndoorCalculator1")->trigger();
    EXPECT_TRUE(f.Messages.empty());
}
