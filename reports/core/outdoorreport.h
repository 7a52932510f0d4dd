// The outdoor-to-indoor report: the calculation set out band by band on one page (the
// incident level, each facade element's transmission loss, shape level difference, area term
// and share of the room level, the room terms and the room level), with its header and the
// calculator's level chart.
#pragma once

#include "mainreportinput.h"
#include "outdoorindoorcalculator.h"
#include "pagesetup.h"
#include "reportcanvas.h"
#include "reportchart.h"
#include "session.h"

#include <QStringList>

namespace sorvo {

// Columns of the outdoor-to-indoor report relative to the left column x.
inline constexpr int kOutdoorBandColumn = 550;
inline constexpr int kOutdoorRightColumn = 1700;

struct TOutdoorReportInput {
    TReportTexts ReportTexts;
    TUiTexts Texts;
    QString Title; // "Outdoor To Indoor Sound Transmission Calculation"
    QString VersionText = QString::fromLatin1(sorvo::VersionText);
    int ReleaseNumber = sorvo::ReleaseNumber;
    bool UseCustomLogo = false;
    QString ProgramFolder;
    QString DateText;
    QString Initials;    // of the project's job header
    QString FileName;    // the calculation's file, without its folder
    QStringList Comment; // the comment's lines
    QString PathHeading; // the heading of the elements block ("Path")
    TOutdoorIndoorCalc Model;
    TOutdoorIndoorResults Results;
    TUnitSystem Units;
    char DecimalSeparator = '.';
    TPageChart Chart;
};

// The report of the calculation as it stands (the caller has calculated).
// `env.ProjectFileName` is the calculation's file.
TOutdoorReportInput OutdoorReportInputOf(const TOutdoorIndoorCalculator& calc,
                                         const TSession& session, const TJobInfo& job,
                                         const TReportEnvironment& env);

// The calculator's level chart on the page.
TPageChart OutdoorPageChart(const TOutdoorIndoorCalculator& calc, const TUiTexts& texts);

// Draws the page after the frame.
void DrawOutdoorReport(TReportCanvas& canvas, const TOutdoorReportInput& input,
                       const TPageConstants& page);

// The top of the room block: 250 below the last element with an area (of elements 1 to 5).
int OutdoorRoomBlockOffset(const TOutdoorIndoorCalc& model);

} // namespace sorvo
