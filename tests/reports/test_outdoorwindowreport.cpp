// The outdoor-to-indoor window's report after edits on several tabs: the PDF its print command
// makes holds, value by value, what `sorvo-calc report outdoor` prints of the file the window
// saves, and the shares of every element belong to the input the window shows.
#include "clirunner.h"
#include "fmindooroutdoorcalc.h"
#include "outdoorgridview.h"
#include "outdoorindoorhost.h"
#include "outdoorreportcommands.h"
#include "reportfixtures.h"
#include "reportpdf.h"
#include "session.h"

#include <QLineEdit>
#include <QProcess>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>

using namespace sorvo;
using namespace sorvo::testing;

namespace {

// A host whose print command writes the window's report, as the program makes it, to a PDF.
class TPdfReportHost final : public TOutdoorIndoorHost {
public:
    explicit TPdfReportHost(QString pdf)
        : pdf_(std::move(pdf)), commands_(session_, [] { return TJobInfo{}; }) {
        SetEnglish(TLanguageInputs{}, session_.Texts, session_.ReportTexts);
    }
    TUiTexts& Texts() override { return session_.Texts; }
    const TUnitSystem& Units() const override { return session_.Settings.Units; }
    char DecimalSeparator() const override { return session_.DecimalSeparator(); }
    int NoiseCriteria() const override { return CriterionALevel; }
    void SetNoiseCriteria(int) override {}
    TMainResult MainResult() const override { return {}; }
    bool CanReport() const override { return true; }
    void Report(QWidget*, const TOutdoorIndoorCalculator& calc, const QString& fileName,
                bool) override {
        TReportRequest request = commands_.Request(PrintOutdoorToPreview, calc, fileName);
        request.Paper = TPaper::A4; // the command's paper
        Error = WriteReportPdf(pdf_, request);
        ++Reports;
    }
    int Reports = 0;
    QString Error;

private:
    QString pdf_;
    TSession session_;
    TOutdoorReportCommands commands_;
};

// The words of the report's table (from its frequency heading on), line by line.
QStringList TableLines(const QString& pdf) {
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    p.waitForFinished(30000);
    const QStringList all = QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\n'));
    QStringList lines;
    bool table = false;
    for (const QString& line : all) {
        table = table || line.contains(QStringLiteral("Octave Band Centre Frequency"));
        if (table && !line.simplified().isEmpty()) lines << line.simplified();
    }
    return lines;
}

void Row(TOutdoorGridView& grid, int row, const QString& text) {
    for (int c = 1; c <= grid.Bands(); ++c) grid.item(row, c)->setText(text);
}

} // namespace

TEST(OutdoorWindowReport, AfterEditsOnSeveralTabsItIsTheCommandsReportOfTheSavedFile) {
    ReportApp();
    QTemporaryDir dir;
    TPdfReportHost host(dir.filePath(QStringLiteral("window.pdf")));
    TFmIndoorOutDoorCalc form(host);
    QStringList messages;
    form.ShowMessage = [&](const QString& m) { messages << m; };
    form.show();
    auto& incident = *form.findChild<TOutdoorGridView*>("SgLpinc");
    auto& path = *form.findChild<TOutdoorGridView*>("SgPath");
    auto& area = *form.findChild<QLineEdit*>("LeArea");
    auto& tabs = *form.findChild<QTabBar*>("TsElements");
    const auto typeArea = [&area](const QString& text) {
        area.selectAll();
        QTest::keyClicks(&area, text);
    };

    // Element 1 of 9.5 m2 at 30 dB, F9; element 2 of 10.125 m2 at 40 dB, F9; back on element 1,
    // 50 dB; the incident level raised with tab 3 shown; element 2 shown at F9 and print.
    Row(incident, 0, QStringLiteral("60"));
    typeArea(QStringLiteral("9.5"));
    Row(path, 0, QStringLiteral("-30"));
    ASSERT_TRUE(form.CalcClick());
    tabs.setCurrentIndex(1);
    typeArea(QStringLiteral("10.125"));
    Row(path, 0, QStringLiteral("-40"));
    ASSERT_TRUE(form.CalcClick());
    tabs.setCurrentIndex(0);
    Row(path, 0, QStringLiteral("-50"));
    tabs.setCurrentIndex(2);
    Row(incident, 0, QStringLiteral("66"));
    tabs.setCurrentIndex(1);
    ASSERT_TRUE(form.CalcClick());
    form.PrintClick(true);
    ASSERT_EQ(host.Reports, 1);
    ASSERT_TRUE(host.Error.isEmpty()) << host.Error.toStdString();
    ASSERT_TRUE(messages.isEmpty()) << messages.join('\n').toStdString();

    const QString soz = dir.filePath(QStringLiteral("flat.soz"));
    form.AskSaveFile = [&soz](const QString&) { return soz; };
    ASSERT_TRUE(form.SaveClick());
    TCalcOptions options;
    options.Home = dir.path();
    const QString cliPdf = dir.filePath(QStringLiteral("command.pdf"));
    const TCalcRun run =
        RunCalc({QStringLiteral("report"), QStringLiteral("outdoor"), soz, cliPdf}, options);
    ASSERT_EQ(run.ExitCode, 0) << run.Err;

    // As text, so that a difference reads as the lines that differ.
    const std::string window =
        TableLines(dir.filePath(QStringLiteral("window.pdf"))).join('\n').toStdString();
    const std::string command = TableLines(cliPdf).join('\n').toStdString();
    ASSERT_NE(window.find("Room sound level"), std::string::npos) << window;
    EXPECT_EQ(window, command);

    // Element 1's share is of its 50 dB and the raised level: 66 - 50 + 10 lg 9.5 - 10 lg 50
    // + 10 lg 0.5 + 10.93 = 16.7 dB, under a room level of 27.4 dB (element 2: 27.0 dB).
    const QStringList lines = QString::fromStdString(window).split('\n');
    const auto line = [&lines](const QString& start, int n) {
        int seen = 0;
        for (const QString& l : lines)
            if (l.startsWith(start) && seen++ == n) return l.toStdString();
        return std::string();
    };
    EXPECT_EQ(line(QStringLiteral("Element sound level contribution"), 0),
              "Element sound level contribution 17 17 17 17 17 17 17 23");
    EXPECT_EQ(line(QStringLiteral("Element sound level contribution"), 1),
              "Element sound level contribution 27 27 27 27 27 27 27 33");
    EXPECT_EQ(line(QStringLiteral("Room sound level"), 0),
              "Room sound level 27 27 27 27 27 27 27 34");
    EXPECT_NE(window.find("[9.5 m2]"), std::string::npos) << "not [10 m2]";
    EXPECT_NE(window.find("[10.125 m2]"), std::string::npos) << "saved and printed whole";
}
