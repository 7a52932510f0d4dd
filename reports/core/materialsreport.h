// The materials report: the list the materials editor shows on its active tab, page by page,
// with a swatch of every colour and texture. The first page carries the title line, the logo
// and the list's header (its file and regions); every later page repeats the margin frame,
// the logo and the table's header.
#pragma once

#include "editorstate.h"
#include "mainreportinput.h"
#include "pagesetup.h"
#include "reportcanvas.h"
#include "session.h"

#include <vector>

namespace sorvo {

struct TMaterialsReportInput {
    TReportTexts ReportTexts;
    TUiTexts Texts;
    QString Title; // "SORVO Materials Editor"
    QString VersionText = QString::fromLatin1(sorvo::VersionText);
    int ReleaseNumber = sorvo::ReleaseNumber;
    bool UseCustomLogo = false;
    QString ProgramFolder;
    QString DateText;
    QString ListFile;    // the full path of the list shown
    QString RegionsText; // the regions the factory list is filtered by, or "User list"
    int Tab = TabMaterials;
    // The entries of the tab's list, in the grid's order.
    std::vector<TMaterialEntry> Materials; // materials or glazing
    std::vector<TProfileEntry> Profiles;
    std::vector<TFloorCoverEntry> FloorCovers;
    std::vector<TAbsorptionEntry> Absorbers;
    TUnitSystem Units;
    char DecimalSeparator = '.';
    // Captions of other windows used as titles and headings.
    QString GlazingTitle;  // the main window's glazing page
    QString AbsorberTitle; // the main window's porous material page
    QString HeightCaption; // the profile dialog's
    QString PeriodCaption;
};

// The report of the tab `tab` of the editor's lists: the store the tab shows, the rows its
// grid lists (entry indices in order), the program's regions, files, texts and units.
TMaterialsReportInput MaterialsReportInputOf(const TMaterialsEditorState& state, int tab,
                                             const std::vector<int>& rows, const TSession& session,
                                             const TReportEnvironment& env);

// The regions text of the header: " UK USA", "All regions", or "User list" for the user list.
QString MaterialsRegionsText(const TRegionState& regions, bool userList, const TUiTexts& texts);

// Draws every page after the first page's frame.
void DrawMaterialsReport(TReportCanvas& canvas, const TMaterialsReportInput& input,
                         const TPageConstants& page);

} // namespace sorvo
