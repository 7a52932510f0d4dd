// The project commands of the main window without a window: the recent-files list and its
// menu items, the job header between its page and the project, the caption that names the
// project, the save of the construction as a project document, and New, which puts the
// construction back to its start values and keeps the settings.
#pragma once

#include "appstate.h"
#include "maininputs.h"

#include <QDate>
#include <QLocale>
#include <QString>

#include <array>

namespace sorvo {

inline constexpr int kRecentFileCount = 5;
using TRecentFiles = std::array<QString, kRecentFileCount>;

// --- Recent files ---------------------------------------------------------------------

// Pushes a name onto the list: the others move down one place and the oldest drops out. The
// list is not searched, so a file saved twice stands in two places.
void AddRecentFile(TRecentFiles& files, const QString& name);

// Menu items RecentFile1 .. RecentFile5: "n name" (the file name without its folder),
// hidden with an empty caption while entry n is empty.
struct TRecentFileItem {
    bool Visible = false;
    QString Caption;
    friend bool operator==(const TRecentFileItem&, const TRecentFileItem&) = default;
};
std::array<TRecentFileItem, kRecentFileCount> RecentFileItems(const TRecentFiles& files);

// --- Job header -----------------------------------------------------------------------

// The fields of the header page: job number, name, initials and the notes memo.
struct TJobHeaderTexts {
    QString JobNo;
    QString JobName;
    QString Initials;
    QString Notes;
    friend bool operator==(const TJobHeaderTexts&, const TJobHeaderTexts&) = default;
};

// The header page into the job header: each field cut to its length, note line i from line i
// of the memo (a line the memo does not have is empty, lines after the tenth are not kept),
// and today's date in the locale's short form.
void GetHeader(const TJobHeaderTexts& texts, TJobInfo& job, const QDate& today,
               const QLocale& locale);
// The job header as the header page shows it: every note line, without the empty lines at
// the end.
TJobHeaderTexts SetHeader(const TJobInfo& job);

// --- Caption --------------------------------------------------------------------------

// The window caption while a project is named, and the application's title (the text of the
// window's icon).
QString ProjectCaption(const TUiTexts& texts, const QString& shownName);
QString ProjectApplicationTitle(const QString& shownName);

// --- Save -----------------------------------------------------------------------------

// The reference columns of the third-octave table as the two reference spectra, bands 4 to
// 24; a cell that does not hold a number gives 0.
void ReferenceSpectraFromColumns(const TMainInputs& inputs, char sep, TProjectData& project);

// Writes the construction (as the last calculation left it, with the reference columns as
// they are shown) as a project document to `path`, through a temporary file. Empty on
// success, else the message that names the file; the state is not changed.
QString SaveProjectFile(const QString& path, const TAppSettings& settings,
                        const TProjectData& project, const TMainInputs& inputs);

// --- Unsaved changes ------------------------------------------------------------------

// What a save of the project would hold, as one text: the project document (with the header
// page and the reference columns as shown, the results page left out) and the texts of the
// number fields, typed but not yet calculated ones included. Two equal texts mean nothing a
// save keeps has changed.
QString ProjectFingerprint(const TAppSettings& settings, const TProjectData& project,
                           const TMainInputs& inputs, const TJobHeaderTexts& header);

// The question asked before unsaved changes would be lost: "Save changes to wall.sxl?".
QString SaveChangesQuestion(const QString& projectName);

// --- New ------------------------------------------------------------------------------

// The construction as the program starts with it: the start values of the construction
// model, the first library entries, no leak, no reference or comparison spectra, a job
// header with only the user's initials (the date kept), the wall tab and the first pages.
// Kept: the settings (those of the settings dialog among them: Sewell correction, edge
// damping, leak models, rain area and rain result), the calculation settings of the window
// (evaluation standard, sound field and incidence angle), the results page, the chart's
// scaling and flanking choice. The caller shows the inputs and calculates.
void ResetToInitialConditions(TAppState& state, TMainInputs& inputs);
// The same construction, with the comparisons kept.
void StartConstruction(TAppState& state, TMainInputs& inputs);
// The construction every open reads its file onto, whatever was open before: the
// construction of a start, with the settings dialog's project values as a start has them (the
// stored rain level type and Sewell correction, the defaults of the rest), the page state,
// the working records and the models' state of a start, and the inputs that show it. Kept:
// the comparisons and the window's choices that no project holds (the evaluation standard,
// the chart's scaling and flanking limit, the frame captions). sorvo-calc opens a file from
// the same state, so a file gives one result wherever and after whatever it is opened.
void OpeningConstruction(TAppState& state, TMainInputs& inputs);

// --- Older releases' files ------------------------------------------------------------

// The name Save proposes for the project named `projectName`: an older release's file
// (".sor", read but never written) proposes the same name with ".sxl" in the same folder;
// any other name is proposed as it is.
QString SaveProposal(const QString& projectName);

} // namespace sorvo
