#include "projectcommands.h"
#include "uitexts_shared.h"

#include "numformat.h"
#include "project.h"
#include "resultsview.h"
#include "startup.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QStringList>

namespace sorvo {

// --- Recent files -----------------------------------------------------------------------

void AddRecentFile(TRecentFiles& files, const QString& name) {
    for (size_t n = files.size() - 1; n > 0; --n) files[n] = files[n - 1];
    files[0] = name;
}

std::array<TRecentFileItem, kRecentFileCount> RecentFileItems(const TRecentFiles& files) {
    std::array<TRecentFileItem, kRecentFileCount> items{};
    for (size_t n = 0; n < files.size(); ++n) {
        const QString name = QFileInfo(files[n]).fileName();
        if (name.isEmpty()) continue;
        items[n].Visible = true;
        items[n].Caption = QStringLiteral("%1 %2").arg(n + 1).arg(name);
    }
    return items;
}

// --- Job header ---------------------------------------------------------------------------

void GetHeader(const TJobHeaderTexts& texts, TJobInfo& job, const QDate& today,
               const QLocale& locale) {
    job.JobNo = texts.JobNo.toStdString();
    job.JobName = texts.JobName.toStdString();
    job.Initials = texts.Initials.toStdString();
    QString notes = texts.Notes;
    notes.remove(QLatin1Char('\r'));
    const QStringList lines = notes.split(QLatin1Char('\n'));
    for (size_t i = 0; i < job.Notes.size(); ++i) {
        const int line = static_cast<int>(i);
        job.Notes[i] = line < lines.size() ? lines.at(line).toStdString() : std::string();
    }
    StampJobDate(job, today, locale);
}

TJobHeaderTexts SetHeader(const TJobInfo& job) {
    TJobHeaderTexts t;
    t.JobNo = QString::fromStdString(job.JobNo);
    t.JobName = QString::fromStdString(job.JobName);
    t.Initials = QString::fromStdString(job.Initials);
    QStringList lines;
    for (const auto& line : job.Notes) lines << QString::fromStdString(line);
    while (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
    t.Notes = lines.join(QLatin1Char('\n'));
    return t;
}

// --- Caption ------------------------------------------------------------------------------

QString ProjectCaption(const TUiTexts& texts, const QString& shownName) {
    return texts.Shared->TxtSoundInsulationPrediction + QString(65, QLatin1Char(' ')) +
           QStringLiteral("Fernhold Vale Partners") + QStringLiteral("         ") +
           QCoreApplication::translate("sorvo::TProjectController", "File name: ") + shownName;
}

QString ProjectApplicationTitle(const QString& shownName) {
    return QStringLiteral("Sorvo - ") + shownName;
}

// --- Save ---------------------------------------------------------------------------------

void ReferenceSpectraFromColumns(const TMainInputs& in, char sep, TProjectData& project) {
    for (size_t row = 0; row < in.RefColumn1.size(); ++row) {
        double v1 = 0;
        double v2 = 0;
        // An empty cell is no value, and is saved as such.
        if (!TryPlainRead(in.RefColumn1[row], sep, v1)) v1 = kNoSpectrumValue;
        if (!TryPlainRead(in.RefColumn2[row], sep, v2)) v2 = kNoSpectrumValue;
        project.ReferenceSpectrum1[row + kFirstShownBand] = v1;
        project.ReferenceSpectrum2[row + kFirstShownBand] = v2;
    }
}

namespace {

// What a project file takes from the run's settings.
TProjectWriteOptions WriteOptions(const TAppSettings& settings) {
    TProjectWriteOptions options;
    options.DecimalSeparator = settings.DecimalSeparator;
    options.Criteria = settings.Criteria;
    options.UnitsOfMeasurement = settings.UnitsOfMeasurement;
    options.ISOcorrectionsFreqRange = settings.ISOcorrectionsFreqRange;
    options.LanguageIndex = settings.LanguageIndex;
    return options;
}

} // namespace

QString SaveProjectFile(const QString& path, const TAppSettings& settings,
                        const TProjectData& shown, const TMainInputs& in) {
    TProjectData project = shown;
    ReferenceSpectraFromColumns(in, settings.DecimalSeparator, project);
    return QString::fromStdString(WriteProjectFile(path, project, WriteOptions(settings)));
}

// --- Unsaved changes ----------------------------------------------------------------------

QString ProjectFingerprint(const TAppSettings& settings, const TProjectData& shown,
                           const TMainInputs& in, const TJobHeaderTexts& header) {
    TProjectData project = shown;
    ReferenceSpectraFromColumns(in, settings.DecimalSeparator, project);
    // The header page as a save takes it; the date, stamped by every save (and by a cancelled
    // one), is no change of the user's.
    GetHeader(header, project.ProjectJobInfo, QDate(), QLocale::c());
    project.ProjectJobInfo.Date = std::string();
    // Looking at another results page is no change of the project.
    project.ProgramState.ResultsTab = 0;
    // The file records the language of the run that wrote it; a language switch changes
    // nothing of the project.
    TProjectWriteOptions options = WriteOptions(settings);
    options.LanguageIndex = 0;
    QString text = QString::fromStdString(BuildProjectXml(project, options));
    for (const QString& field : in.EdThickness) text += QLatin1Char('\n') + field;
    for (const QString* field :
         {&in.EdFrame1Airgap, &in.EdFrame2Airgap, &in.EdCavity2Airgap, &in.EdCavity3Airgap,
          &in.EdStudToStud, &in.EdStudToStud2, &in.LeResistance, &in.LeResistance2,
          &in.EdFloorJoistDepth, &in.EdFloorJoistDepth2, &in.EdAbsorptionThickness0,
          &in.EdAbsorptionThickness1, &in.apertureradiusedit, &in.aperturedepthedit,
          &in.LeLeakDepth, &in.LeLeakHeight, &in.LeLeakLength, &in.RainRateEdit})
        text += QLatin1Char('\n') + *field;
    return text;
}

QString SaveChangesQuestion(const QString& projectName) {
    const QString name = projectName.isEmpty()
                             ? QCoreApplication::translate("sorvo::TProjectController", "Untitled")
                             : QFileInfo(projectName).fileName();
    return QCoreApplication::translate("sorvo::TProjectController", "Save changes to %1?")
        .arg(name);
}

// --- New ----------------------------------------------------------------------------------

void ResetToInitialConditions(TAppState& s, TMainInputs& in) {
    StartConstruction(s, in);
    ClearComparisons(s.Results);
}

namespace {

// The construction the program starts with. `keepRunSettings`: the values the settings dialog
// sets for the run (Sewell correction, edge damping, leak models, rain result and area), the
// sound field, the date, the ceiling-frame choice and the window's results page and sound
// field stay as they are, as New keeps them; otherwise they are a start's.
void StartValues(TAppState& s, TMainInputs& in, bool keepRunSettings) {
    const TProjectData before = s.Project;
    const TMainInputs shown = in;
    const bool ceilingFrameChosen = s.Page.CeilingFrameChosen;

    // The project the program starts with, then the start values of the construction: the
    // same code as at start-up, so New, an open and a fresh start give the same construction.
    s.Project = TProjectData{};
    TProjectData& p = s.Project;
    p.ProjectJobInfo.Initials = s.Settings.UserInitials.toStdString();
    s.Calc = TCalcRecords{};
    s.Page = TPageState{};
    if (keepRunSettings) {
        p.ProjectJobInfo.Date = before.ProjectJobInfo.Date;
        p.PartitionDimensions.SewellsCorrection = before.PartitionDimensions.SewellsCorrection;
        p.SoundFieldSettings = before.SoundFieldSettings;
        s.Page.CeilingFrameChosen = ceilingFrameChosen;
    } else {
        // What the models keep between calculations starts as a start leaves it.
        s.Engine = TEngineContext{};
        p.PartitionDimensions.SewellsCorrection = s.Settings.SewellCorrection;
        p.RainParameters.RainOutPut = s.Settings.RainLevelType;
    }
    InitStartValues(s.Settings, s.Lists, s.Project, s.Output);

    if (keepRunSettings) {
        // What the settings dialog decides stays as it was set.
        p.PartitionDimensions.EdgeDamping = before.PartitionDimensions.EdgeDamping;
        p.LeakInputs.ApertureModel = before.LeakInputs.ApertureModel;
        p.LeakInputs.SlitModel = before.LeakInputs.SlitModel;
        p.RainParameters.RainOutPut = before.RainParameters.RainOutPut;
        p.RainParameters.RainAreaKind = before.RainParameters.RainAreaKind;
        p.RainParameters.RainArea = before.RainParameters.RainArea;
    }

    in = StartInputs(s.Settings, s.Texts, s.Project, s.Output);
    // The window's own choices that no project holds.
    in.RgEvaluationStandard = shown.RgEvaluationStandard;
    in.CBAutoscale = shown.CBAutoscale;
    in.CbFlankingLimit = shown.CbFlankingLimit;
    in.RgFrameTypeItems = shown.RgFrameTypeItems;
    in.RgFrame2TypeItems = shown.RgFrame2TypeItems;
    if (keepRunSettings) {
        in.PcResults = shown.PcResults;
        in.RgSoundField = shown.RgSoundField;
        in.SeIncidentAngle = shown.SeIncidentAngle;
    }
}

} // namespace

void StartConstruction(TAppState& s, TMainInputs& in) {
    StartValues(s, in, true);
}

void OpeningConstruction(TAppState& s, TMainInputs& in) {
    StartValues(s, in, false);
}

// --- Older releases' files ----------------------------------------------------------------

QString SaveProposal(const QString& projectName) {
    if (!IsLegacyProjectName(projectName)) return projectName;
    const QString suffix = QFileInfo(projectName).suffix();
    return projectName.left(projectName.size() - suffix.size()) + QStringLiteral("sxl");
}

} // namespace sorvo
