// The composite calculation the report tests print: lines 2 and 5 used, English texts.
#pragma once

#include "compositeclipboard.h"
#include "compositereport.h"
#include "printroutine.h"
#include "reportfixtures.h"
#include "uitexts_calculation.h"

namespace sorvo::testing {

// Sets up a calculated composite with two lines in use and hands it on as a report input or as a
// drawn page. The constructor fills Session with the texts and Calc with the job, the lines and
// their band values, and calculates last. Input() and Draw() only read what it left there, Draw()
// by way of Input() with its default file name. A test that wants other values changes Session or
// Calc before calling them.
struct TCompositeFixture {
    TSession Session;
    TCompositeCalculator Calc;

    // Lines 2 and 5 (indices 1 and 4) used, the others empty.
    explicit TCompositeFixture(bool astm = false, std::uint8_t entry = EntryThirdOctaves) {
        ReportApp();
        SetEnglish(TLanguageInputs{}, Session.Texts, Session.ReportTexts);
        // The main window's report title of a floor must not reach the composite's page.
        Session.ReportTexts.ReportTitle = Session.Texts.Calculation->TxtImpactSoundPrediction;
        Calc.SetStandard({astm, 0});
        TCompositeSnapshot& s = Calc.Edit();
        s.Data.EntryMode = entry;
        s.Job.JobName = "Harbour offices";
        s.Job.JobNo = "C-17";
        s.Job.Initials = "KMV";
        // Fills both band tables whatever the entry mode. Third octaves rise by 1 a band and
        // octaves by 3, so the wall gets 30, 31, 32 in one and 30, 33, 36 in the other.
        const auto line = [&s](int i, const char* name, double area, double base) {
            s.Lines.Names[static_cast<size_t>(i)] = name;
            s.Lines.LineUsed[static_cast<size_t>(i)] = true;
            s.Data.Areas[static_cast<size_t>(i)] = area;
            for (int b = 0; b < kBandCount; ++b)
                s.Data.ThirdOctaveTL[static_cast<size_t>(i)][static_cast<size_t>(b)] = base + b;
            for (int o = 0; o < kOctaveCount; ++o)
                s.Data.OctaveTL[static_cast<size_t>(i)][static_cast<size_t>(o)] = base + 3 * o;
        };
        s.Lines.Names[0] = "Unused";
        line(1, "Wall", 12.25, 30);
        line(4, "Vent", 0.05, 10);
        Calc.ShownPage = entry == EntryOctaves ? PageOctaves : PageThirdOctaves;
        Calc.CTLCalculate();
    }

    TCompositeReportInput Input(const QString& file = QStringLiteral("/jobs/harbour.cns")) const {
        TReportEnvironment env;
        env.Today = QDate(2024, 3, 5);
        env.ProjectFileName = file;
        return CompositeReportInputOf(Calc, Session, env, true);
    }

    TRecordingCanvas Draw(TPaper paper) const {
        TRecordingCanvas canvas(PaperWidth(paper), PaperHeight(paper));
        TReportRequest request;
        request.Kind = PrintCompositeToPdf;
        request.Paper = paper;
        request.Composite = std::make_shared<const TCompositeReportInput>(Input());
        // A failed EXPECT_TRUE does not stop the test, so the canvas is returned even when
        // DrawReport gives false.
        EXPECT_TRUE(DrawReport(canvas, request));
        return canvas;
    }
};

} // namespace sorvo::testing
