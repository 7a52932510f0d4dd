// The outdoor-to-indoor window's print commands: they calculate first, and stop with the
// calculator's message when the calculation cannot be made.
#include "fmindooroutdoorcalc.h"
#include "outdoorindoorhost.h"
#include "reportfixtures.h"

using namespace sorvo;
using namespace sorvo::testing;

namespace {

// Stands in for the main window's side: a print command that gets through ends in Report, which
// notes the call in Reports and makes no document, so a test can count the reports and look at
// their arguments.
class TReportingHost final : public TOutdoorIndoorHost {
public:
    TUiTexts& Texts() override { return texts_; }
    const TUnitSystem& Units() const override { return units_; }
    char DecimalSeparator() const override { return '.'; }
    int NoiseCriteria() const override { return CriterionALevel; }
    void SetNoiseCriteria(int) override {}
    TMainResult MainResult() const override { return {}; }
    bool CanReport() const override { return true; }
    void Report(QWidget*, const TOutdoorIndoorCalculator& calc, const QString& fileName,
                bool preview) override {
        // The level is copied out at once, because calc is the window's own calculator and its
        // data change with later edits.
        Reports.push_back({calc.Results.LprevOverall, fileName, preview});
    }
    struct TCall {
        double Level;
        QString File;
        bool Preview;
    };
    std::vector<TCall> Reports;

private:
    TUiTexts texts_;
    TUnitSystem units_;
};

} // namespace

TEST(OutdoorReport, PrintCalculatesFirstAndStopsWhenItCannot) {
    ReportApp();
    TReportingHost host;
    TReportTexts reportTexts;
    // The texts are loaded before the window is built on this host; the last check looks for the
    // English word "volume".
    SetEnglish(TLanguageInputs{}, host.Texts(), reportTexts);
    TFmIndoorOutDoorCalc form(host);
    QStringList messages;
    form.ShowMessage = [&](const QString& m) { messages << m; };
    form.PrintClick(true);
    // An ASSERT, since the next line indexes Reports[0].
    ASSERT_EQ(host.Reports.size(), 1u);
    EXPECT_TRUE(host.Reports[0].Preview);
    EXPECT_TRUE(messages.isEmpty());

    // A room of no volume: the calculator's message, and no report.
    form.Calculator().Model.TheRoom.Volume = 0;
    form.PrintClick(false);
    // Still the one report of the first print: the refused one added nothing.
    EXPECT_EQ(host.Reports.size(), 1u);
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].contains("volume")) << messages[0].toStdString();
}
