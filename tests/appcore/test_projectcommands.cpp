// The project commands without a window: the recent-files list, the job header, the save of
// a project document and New.
#include "appstatefixture.h"
#include "numformat.h"
#include "project.h"
#include "projectcommands.h"
#include "projectinputs.h"
#include "resultsview.h"
#include "uitexts_shared.h"

#include <QFile>

using namespace sorvo;
using namespace sorvo::testing;

namespace {

// Turns the list into plain strings so that a failed comparison prints readable names. It copies
// the entries as they stand, empty ones included, so the expected vector has to match in length as
// well as in order.
std::vector<std::string> Names(const TRecentFiles& files) {
    std::vector<std::string> v;
    for (const QString& f : files) v.push_back(f.toStdString());
    return v;
}

} // namespace

// --- Recent files -------------------------------------------------------------------------

TEST(RecentFiles, ANameGoesOnTopAndTheOldestDropsOut) {
    TRecentFiles files;
    // The names go in from oldest to newest, so each call pushes the earlier ones one place down:
    // a.sxl enters at index 0 and stands at index 4 after the fifth call.
    for (const char* name : {"/p/a.sxl", "/p/b.sxl", "/p/c.sxl", "/p/d.sxl", "/p/e.sxl"})
        AddRecentFile(files, QString::fromLatin1(name));
    EXPECT_EQ(Names(files), (std::vector<std::string>{"/p/e.sxl", "/p/d.sxl", "/p/c.sxl",
                                                      "/p/b.sxl", "/p/a.sxl"}));
    // The sixth name needs a place in a full list: f.sxl takes index 0, e.sxl to b.sxl move to 1
    // to 4, and a.sxl has nowhere left to go.
    AddRecentFile(files, QStringLiteral("/p/f.sxl"));
    EXPECT_EQ(files[0].toStdString(), "/p/f.sxl");
    EXPECT_EQ(files[4].toStdString(), "/p/b.sxl") << "the oldest, a.sxl, dropped out";
    // The list is not searched: the same file saved twice stands twice.
    AddRecentFile(files, QStringLiteral("/p/f.sxl"));
    EXPECT_EQ(files[0], files[1]);
}

TEST(RecentFiles, MenuItemsShowTheNumberAndTheFileNameAndHideEmptyEntries) {
    TRecentFiles files;
    files[0] = QStringLiteral("/projects/first wall.sxl");
    // Index 1 stays empty between two filled entries. The number shown is the position plus one
    // and not a count of visible items, so this file is "3 roof.sor" although it is the second one
    // shown. The two paths also cover a drive letter and a blank in the file name.
    files[2] = QStringLiteral("C:/old/roof.sor");
    const auto items = RecentFileItems(files);
    EXPECT_EQ(items[0], (TRecentFileItem{true, QStringLiteral("1 first wall.sxl")}));
    // The whole item is compared with a default one, not just its Visible flag, so an empty entry
    // must not carry a left-over number or text either.
    EXPECT_EQ(items[1], TRecentFileItem{});
    EXPECT_EQ(items[2], (TRecentFileItem{true, QStringLiteral("3 roof.sor")}));
    EXPECT_FALSE(items[3].Visible);
    EXPECT_FALSE(items[4].Visible);
}

// --- Job header ---------------------------------------------------------------------------

TEST(JobHeader, FieldsAreCutToTheirLengthsAndTheDateIsToday) {
    TJobInfo job;
    TJobHeaderTexts t;
    // Each text is longer than its field. The expected values below give the lengths kept: 7
    // characters of the job number, 20 of the job name, 24 of the initials (A to X) and 120 of a
    // note line.
    t.JobNo = QStringLiteral("J-1234567890");
    t.JobName = QStringLiteral("A rather long job name for the header");
    t.Initials = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ");
    QStringList notes;
    for (int i = 1; i <= 12; ++i) notes << QStringLiteral("note %1").arg(i);
    // The second of the twelve lines becomes 130 characters long, so one call checks both limits
    // of the notes: the length of a line and the number of lines.
    notes[1] = QString(130, QLatin1Char('x'));
    // This memo uses "\r\n" and the later one a bare "\n", so the split has to accept both. A
    // carriage return left on a line would make the first note "note 1\r" and fail the comparison.
    t.Notes = notes.join(QStringLiteral("\r\n"));
    // The day is passed in, so the result does not depend on the clock. The locale sets the order
    // of the parts: 7 March 2024 in the United Kingdom format gives 07/03/24, day first.
    GetHeader(t, job, QDate(2024, 3, 7), QLocale(QLocale::English, QLocale::UnitedKingdom));
    EXPECT_EQ(job.JobNo.str(), "J-12345");
    EXPECT_EQ(job.JobName.str(), "A rather long job na");
    EXPECT_EQ(job.Initials.str(), "ABCDEFGHIJKLMNOPQRSTUVWX");
    EXPECT_EQ(job.Notes[0].str(), "note 1");
    EXPECT_EQ(job.Notes[1].str(), std::string(120, 'x'));
    EXPECT_EQ(job.Notes[9].str(), "note 10") << "lines after the tenth are not kept";
    EXPECT_EQ(job.Date.str(), "07/03/24");

    // A memo of two lines leaves the other eight empty.
    t.Notes = QStringLiteral("first\nsecond");
    // The same job is filled again on purpose: it still holds ten notes from the first call. The
    // checks for empty lines pass only if GetHeader clears what the shorter memo does not reach,
    // such as "note 3" at index 2 and "note 10" at index 9.
    GetHeader(t, job, QDate(2024, 3, 7), QLocale(QLocale::English, QLocale::UnitedKingdom));
    EXPECT_EQ(job.Notes[1].str(), "second");
    EXPECT_TRUE(job.Notes[2].empty());
    EXPECT_TRUE(job.Notes[9].empty());
}

TEST(JobHeader, ThePageShowsEveryNoteLine) {
    TJobInfo job;
    job.JobNo = "J-7";
    job.JobName = "Offices";
    job.Initials = "KM";
    job.Notes[0] = "first";
    // Notes[1] is left empty. The gap must survive as a blank line, or the third note would come
    // back as the second, while the empty notes after this one add no line breaks at the end of
    // the text.
    job.Notes[2] = "third, after an empty line";
    const TJobHeaderTexts t = SetHeader(job);
    EXPECT_EQ(t.JobNo.toStdString(), "J-7");
    EXPECT_EQ(t.JobName.toStdString(), "Offices");
    EXPECT_EQ(t.Initials.toStdString(), "KM");
    EXPECT_EQ(t.Notes.toStdString(), "first\n\nthird, after an empty line");
    // And back: the same job header (the date is today's).
    TJobInfo again;
    GetHeader(t, again, QDate(2024, 1, 2), QLocale::c());
    // GetHeader writes the date it is given, and job never had one set. Taking over job's date
    // lets the comparison of the whole header cover the remaining fields.
    again.Date = job.Date;
    EXPECT_EQ(again, job);
}

TEST(ProjectCaption, NamesTheProgramTheCompanyAndTheFile) {
    TUiTexts texts;
    texts.Shared->TxtSoundInsulationPrediction = QStringLiteral("Sound Insulation Prediction");
    EXPECT_EQ(ProjectCaption(texts, QStringLiteral("wall.sxl")).toStdString(),
              "Sound Insulation Prediction" + std::string(65, ' ') + "Fernhold Vale Partners" +
                  "         File name: wall.sxl");
    EXPECT_EQ(ProjectApplicationTitle(QStringLiteral("wall.sxl")).toStdString(),
              "Sorvo - wall.sxl");
}

// --- Save ---------------------------------------------------------------------------------

TEST(SaveProject, TheReferenceColumnsAreSavedAsTheyAreShown) {
    // One text typed into a reference cell, the decimal separator in force, and the number that
    // must end up in the spectrum.
    struct Case {
        const char* cell;
        char sep;
        double saved;
    };
    // The same text "42,5" stands twice with different separators. With '.' it has to give "no
    // value" and not 42, so a cell that is a number only in its first part is not accepted.
    const Case cases[] = {
        {"", '.', kNoSpectrumValue},     // an empty cell is "no value"
        {"-50", '.', -50},               // "no value" as typed
        {"42.5", '.', 42.5},             //
        {"42,5", ',', 42.5},             // the user's separator
        {"42,5", '.', kNoSpectrumValue}, // not a number in this format
        {" 37 ", '.', 37},               // blanks around a number
        {"abc", '.', kNoSpectrumValue},  //
    };
    for (const Case& c : cases) {
        TMainInputs in;
        in.RefColumn1.fill(QString::fromLatin1(c.cell));
        // The second column holds a different number from the first, so a mix-up of the two
        // columns shows in the check of ReferenceSpectrum2.
        in.RefColumn2.fill(QStringLiteral("1"));
        TProjectData p;
        // 99 is a marker that no case produces. It must be gone from bands 4 and 24, the two ends
        // of the range, and still stand in bands 3 and 25 just outside it.
        p.ReferenceSpectrum1.fill(99);
        ReferenceSpectraFromColumns(in, c.sep, p);
        EXPECT_EQ(p.ReferenceSpectrum1[3], 99) << "bands outside 4..24 are not touched";
        EXPECT_EQ(p.ReferenceSpectrum1[4], c.saved) << c.cell;
        EXPECT_EQ(p.ReferenceSpectrum1[24], c.saved) << c.cell;
        EXPECT_EQ(p.ReferenceSpectrum1[25], 99);
        EXPECT_EQ(p.ReferenceSpectrum2[10], 1);
    }
}

TEST(SaveProject, TheFileReadsBackAsTheConstruction) {
    TCoreFixture f;
    f.Inputs.PcConstruction = PageFrame1;
    f.Inputs.EdThickness[0] = QStringLiteral("12.75");
    // Cell 0 of a column belongs to band 4, the first band of the range, which is why 33 is looked
    // for in ReferenceSpectrum1[4] after reading back.
    f.Inputs.RefColumn1[0] = QStringLiteral("33");
    f.Inputs.CBRefSpect = true;
    // The thickness is typed into a control, so the calculation has to run before the save for it
    // to reach the layer record: 12.75 mm becomes 0.01275 m.
    ASSERT_TRUE(f.Calc());
    const QString path = f.Env.Path() + "/saved.sxl";
    ASSERT_EQ(SaveProjectFile(path, f.S().Settings, f.S().Project, f.Inputs).toStdString(), "");
    // The read starts from a default project and not from the fixture's own, so values that match
    // below come from the file and not from what is in memory.
    const TFileRead<TProjectData> read = ReadProjectFile(path, TProjectData{});
    ASSERT_TRUE(read) << read.Error;
    TProjectData expected = f.S().Project;
    ReferenceSpectraFromColumns(f.Inputs, '.', expected);
    for (size_t k = 0; k < 9; ++k) {
        EXPECT_EQ(read.Value->LayerRecords[k].Name, expected.LayerRecords[k].Name) << k;
        EXPECT_EQ(read.Value->LayerRecords[k].thickness, expected.LayerRecords[k].thickness) << k;
        EXPECT_EQ(read.Value->LayerRecords[k].NumberOfLinings,
                  expected.LayerRecords[k].NumberOfLinings)
            << k;
    }
    EXPECT_EQ(read.Value->LayerRecords[0].thickness, 0.01275);
    EXPECT_EQ(read.Value->CavityRecords[0].D, expected.CavityRecords[0].D);
    EXPECT_EQ(read.Value->CavityRecords[0].StudSpacing, expected.CavityRecords[0].StudSpacing);
    EXPECT_EQ(read.Value->ReferenceSpectrum1[4], 33);
    EXPECT_EQ(read.Value->ProgramState.ConstructionTab, PageFrame1);
    EXPECT_EQ(read.Value->FileVersionText.str(), std::string(VersionText));
}

TEST(SaveProject, AFileThatCannotBeWrittenIsReportedAndTheStateStays) {
    TCoreFixture f;
    ASSERT_TRUE(f.Calc());
    // The copy is taken after the calculation, so a difference found at the end can come only from
    // the failed save.
    const TProjectData before = f.S().Project;
    const QString path = f.Env.Path() + "/no such folder/saved.sxl";
    const QString error = SaveProjectFile(path, f.S().Settings, f.S().Project, f.Inputs);
    EXPECT_TRUE(error.contains("saved.sxl")) << error.toStdString();
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_EQ(f.S().Project, before);
}

// --- New ----------------------------------------------------------------------------------

namespace {

// Changes every part of the construction, and the settings of the settings dialog.
void ChangeEverything(TCoreFixture& f) {
    // The changes go to two places, the controls in Inputs and the project and settings in the
    // state, because New has to bring back both. A value added here should differ from its start
    // value, or the reset test cannot tell whether it was restored.
    TMainInputs& in = f.Inputs;
    TAppState& s = f.S();
    in.TsPartitionType = PtFloor;
    in.PcConstruction = PagePanel2;
    in.PcResults = 2;
    in.Panel1Outerlayer = 3;
    in.Panel2InnerLayer = 2;
    in.EdThickness[0] = QStringLiteral("19");
    in.EdFrame1Airgap = QStringLiteral("240");
    in.EdStudToStud = QStringLiteral("400");
    in.RgCeilingFrame = 2;
    in.CheckBoxLinktoAirGap = false;
    in.EdFloorJoistDepth = QStringLiteral("190");
    in.RainRateEdit = QStringLiteral("75");
    in.CbFacingMaterial = true;
    in.CBRefSpect = true;
    in.RefColumn1.fill(QStringLiteral("40"));
    in.aperturedepthedit = QStringLiteral("90");
    in.LeLeakLength = QStringLiteral("2000");
    in.RgEvaluationStandard = 1;
    in.CBAutoscale = false;
    s.Project.PartitionHasLeaks = true;
    s.Project.Joists[0].LinkToAirgap = false;
    s.Project.PartitionDimensions.Height = 3.1;
    s.Project.PartitionDimensions.FloorWidth = 5;
    s.Project.ProjectJobInfo.JobNo = "J-9";
    s.Project.ProjectJobInfo.Notes[4] = "a note";
    s.Project.ProjectJobInfo.Date = "01/02/03";
    s.Project.FloorCovering.Description = "Own covering";
    s.Project.RainParameters.TypeOfRain = RainLaboratory;
    s.Project.ReceivingRoom.Volume = 120;
    // The settings dialog's choices.
    s.Project.PartitionDimensions.SewellsCorrection = false;
    s.Project.PartitionDimensions.EdgeDamping = false;
    s.Project.LeakInputs.ApertureModel = LeakModelMechel;
    s.Project.LeakInputs.SlitModel = LeakModelMechel;
    s.Project.RainParameters.RainAreaKind = 2;
    s.Project.RainParameters.RainArea = 7.5;
    s.Project.RainParameters.RainOutPut = 2;
    s.Settings.ISOcorrectionsFreqRange = 3;
    // The calculation comes after the construction changes and before SetComparison, which needs
    // results to keep. ASSERT_TRUE works only in a function returning void, and its failure ends
    // this helper, not the test that called it.
    ASSERT_TRUE(f.Calc()) << f.Effects.MessageTexts().back().toStdString();
    // Gives the reset something to clear: the test below expects an empty comparison spectrum and
    // a legend entry that is switched off.
    SetComparison(s.Settings, s.Results, 1, QStringLiteral("before"));
    // The sound field of the calculation settings (a floor has only the random field).
    in.RgSoundField = 1;
    in.SeIncidentAngle = 30;
    // No calculation follows in this helper, so the control and the project's own value are set
    // side by side.
    s.Project.SoundFieldSettings.TypeOfSoundField = 1;
}

} // namespace

TEST(Reset, NewGivesTheStartUpConstructionAndKeepsTheSettings) {
    TCoreFixture f;
    // Both copies must be taken before ChangeEverything, since they are the start values that the
    // result of the reset is measured against.
    const TMainInputs startInputs = f.Inputs;
    const TProjectData startProject = f.S().Project;
    ChangeEverything(f);
    ResetToInitialConditions(f.S(), f.Inputs);
    const TAppState& s = f.S();

    // What the settings decide stayed.
    EXPECT_FALSE(s.Project.PartitionDimensions.SewellsCorrection);
    EXPECT_FALSE(s.Project.PartitionDimensions.EdgeDamping);
    EXPECT_EQ(s.Project.LeakInputs.ApertureModel, LeakModelMechel);
    EXPECT_EQ(s.Project.LeakInputs.SlitModel, LeakModelMechel);
    EXPECT_EQ(s.Project.RainParameters.RainAreaKind, 2);
    EXPECT_EQ(s.Project.RainParameters.RainArea, 7.5);
    EXPECT_EQ(s.Project.RainParameters.RainOutPut, 2);
    EXPECT_EQ(s.Settings.ISOcorrectionsFreqRange, 3);
    EXPECT_EQ(s.Project.SoundFieldSettings.TypeOfSoundField, 1);
    EXPECT_EQ(s.Project.ProjectJobInfo.Date.str(), "01/02/03");
    EXPECT_EQ(f.Inputs.PcResults, 2);
    EXPECT_EQ(f.Inputs.RgEvaluationStandard, 1);
    EXPECT_EQ(f.Inputs.RgSoundField, 1);
    EXPECT_EQ(f.Inputs.SeIncidentAngle, 30);
    EXPECT_FALSE(f.Inputs.CBAutoscale);

    // Everything else is as the program started: the same project but for what stayed...
    TProjectData expected = startProject;
    expected.PartitionDimensions.SewellsCorrection = false;
    expected.PartitionDimensions.EdgeDamping = false;
    expected.LeakInputs.ApertureModel = LeakModelMechel;
    expected.LeakInputs.SlitModel = LeakModelMechel;
    expected.RainParameters.RainAreaKind = 2;
    expected.RainParameters.RainArea = 7.5;
    expected.RainParameters.RainOutPut = 2;
    // Taken whole from the result, so the comparison of the full project says nothing about this
    // member. Its kept value is checked by itself above, through TypeOfSoundField.
    expected.SoundFieldSettings = s.Project.SoundFieldSettings;
    expected.ProjectJobInfo.Date = "01/02/03";
    // The parts are compared one by one first, so that a failure names the part that differs. The
    // comparison of the whole project then covers the members not listed.
    EXPECT_EQ(s.Project.LayerRecords, expected.LayerRecords);
    EXPECT_EQ(s.Project.CavityRecords, expected.CavityRecords);
    EXPECT_EQ(s.Project.Joists, expected.Joists);
    EXPECT_EQ(s.Project.LeakInputs, expected.LeakInputs);
    EXPECT_EQ(s.Project.RainParameters, expected.RainParameters);
    EXPECT_EQ(s.Project.ProjectJobInfo, expected.ProjectJobInfo);
    EXPECT_EQ(s.Project, expected);
    EXPECT_FALSE(s.Project.PartitionHasLeaks);
    EXPECT_EQ(s.Project.ProjectJobInfo.Initials.str(), "Unknown");
    EXPECT_TRUE(s.Project.ProjectJobInfo.Notes[4].empty());
    EXPECT_EQ(s.Results.ComparisonSpectrum1[10], kNoSpectrumValue);
    EXPECT_FALSE(s.Results.Chart.InLegend[2]);

    // ... and the controls as they started, but for the window's own choices.
    TMainInputs expectedInputs = startInputs;
    expectedInputs.PcResults = 2;
    expectedInputs.RgEvaluationStandard = 1;
    expectedInputs.RgSoundField = 1;
    expectedInputs.SeIncidentAngle = 30;
    expectedInputs.CBAutoscale = false;
    for (size_t k = 0; k < 9; ++k) EXPECT_EQ(f.Inputs.EdThickness[k], startInputs.EdThickness[k]);
    EXPECT_EQ(f.Inputs.EdFrame1Airgap, startInputs.EdFrame1Airgap);
    EXPECT_EQ(f.Inputs.EdFloorJoistDepth, startInputs.EdFloorJoistDepth);
    EXPECT_EQ(f.Inputs.aperturedepthedit, startInputs.aperturedepthedit);
    EXPECT_EQ(f.Inputs.RainRateEdit, startInputs.RainRateEdit);
    EXPECT_EQ(f.Inputs.RefColumn1, startInputs.RefColumn1);
    // Start values written out, each different from what ChangeEverything set: a wall instead of a
    // floor, the first panel page instead of the second, one outer layer instead of three, and the
    // link to the air gap on again.
    EXPECT_EQ(f.Inputs.TsPartitionType, PtWall);
    EXPECT_EQ(f.Inputs.PcConstruction, PagePanel1);
    EXPECT_EQ(f.Inputs.Panel1Outerlayer, 1);
    EXPECT_TRUE(f.Inputs.CheckBoxLinktoAirGap);

    // The first calculation is the start's first calculation (with the settings kept).
    ASSERT_TRUE(f.Calc()) << f.Effects.MessageTexts().back().toStdString();
    EXPECT_EQ(f.S().Results.ConstructionKind, KindSinglePanel);
    // A second fixture that was never changed or reset serves as the reference. It gets the kept
    // settings by hand, so a setting that New keeps and that affects this calculation has to be
    // added here too.
    TCoreFixture fresh;
    fresh.S().Project.PartitionDimensions.SewellsCorrection = false;
    fresh.S().Project.PartitionDimensions.EdgeDamping = false;
    fresh.S().Settings.ISOcorrectionsFreqRange = 3;
    fresh.Inputs.RgSoundField = 1;
    fresh.Inputs.SeIncidentAngle = 30;
    fresh.S().Project.SoundFieldSettings.TypeOfSoundField = 1;
    ASSERT_TRUE(fresh.Calc());
    // The spectra are compared exactly, without a tolerance: equal inputs must give equal numbers,
    // and a small difference would mean that something survived the reset.
    for (size_t b = 4; b <= 24; ++b)
        EXPECT_EQ(f.S().Results.ResultSpectrum[b], fresh.S().Results.ResultSpectrum[b]) << b;
    EXPECT_EQ(f.S().Results.Rating.RatingValue, fresh.S().Results.Rating.RatingValue);
}

TEST(Reset, NewInInchesGivesTheImperialStartValues) {
    TCoreFixture f;
    // The unit is stored before Start runs again, so that the program starts up in inches. The
    // copies of the start values are taken after that, otherwise they would hold the metric ones.
    f.Env.Store(keys::UnitsOfMeasurement, 1);
    f.Start();
    const TMainInputs start = f.Inputs;
    const TProjectData project = f.S().Project;
    // 6 inches would be 0.1524 m, clearly apart from the start gap, so a cavity that is not reset
    // shows in the comparison.
    f.Inputs.EdFrame1Airgap = QStringLiteral("6");
    f.Inputs.LeLeakHeight = QStringLiteral("0.01");
    ASSERT_TRUE(f.Calc());
    ResetToInitialConditions(f.S(), f.Inputs);
    EXPECT_EQ(f.S().Project.CavityRecords, project.CavityRecords);
    // 4 inches at 0.0254 m each. A start value for metric units would hardly be this number, so
    // the check shows that the imperial one was used.
    EXPECT_DOUBLE_EQ(f.S().Project.CavityRecords[0].D, 0.1016);
    EXPECT_EQ(f.Inputs.EdFrame1Airgap, start.EdFrame1Airgap);
    EXPECT_EQ(f.Inputs.LeLeakHeight, start.LeLeakHeight);
    double height = 0;
    // The text is read back as a number, because a very small height in inches could be rounded to
    // "0.0" for display and still be a valid text.
    ASSERT_TRUE(TryPlainRead(f.Inputs.LeLeakHeight, '.', height));
    EXPECT_GT(height, 0) << "the slit height does not show as 0 in inches";
}
