// The program's state is held by three owners:
//
//   TSession          (session.h)          one per run: settings, regions, lists, texts, files
//   TConstructionDoc  (constructiondoc.h)  the construction: project records, input texts,
//                                          page state
//   TCalcOutput       (calcoutput.h)       what each calculation builds: engine tables,
//                                          working records, results
//
// TAppState binds the parts of the three by their names. It holds references only: it is made
// for a set of owners (TAppCore below, or the caller's own) and never copied. The window
// controllers hold it and hand each function the parts it takes; the functions that read and
// write all three owners at once take it whole: Calculate (which puts back a snapshot of all
// three when a calculation stops) with the branch of each construction kind it runs, and
// RefreshResults, opening a project (OpenProjectFile,
// InputsFromProject, InputsFromLegacyProject), New (ResetToInitialConditions) and the
// start-up (InitAppState, ReadStartupSettings).
//
// Every other function takes the owners or the parts it reads and writes, `const` where it
// only reads: an owner where it uses several of its parts, a part where it needs only that
// one or where taking the parts apart keeps one of them read-only. The input checks and
// handlers of inputcheck.h take the settings, the document or its project and page, and the
// calculation's records or output; the chart's data, the copy texts and the drawing input
// take the session or its settings, the project and the output, all `const`. A
// `const TAppState&` would not do: the binding's references stay writable through it.
#pragma once

#include "calcoutput.h"
#include "constructiondoc.h"
#include "session.h"

#include "bands.h"
#include "doublepanel.h"
#include "drawinginput.h"
#include "enginerecords.h"
#include "entries.h"
#include "filelocations.h"
#include "floorrecords.h"
#include "leaks.h"
#include "panelrecord.h"
#include "programflags.h"
#include "project.h"
#include "regions.h"
#include "triplepanel.h"
#include "uitexts.h"
#include "units.h"

#include <QString>

#include <memory>

namespace sorvo {

struct TAppState {
    TAppState(TSession& session, TConstructionDoc& doc, TCalcOutput& output)
        : Session(session), Doc(doc), Output(output), Project(doc.Project()), Page(doc.Page()),
          Engine(output.Engine), Calc(output.Calc), Results(output.Results),
          Settings(session.Settings), Regions(session.Regions), Lists(session.Lists),
          Texts(session.Texts), ReportTexts(session.ReportTexts), Files(session.Files) {}
    TAppState(const TAppState&) = delete;
    TAppState& operator=(const TAppState&) = delete;

    TSession& Session;
    TConstructionDoc& Doc;
    TCalcOutput& Output;

    // The document's parts.
    TProjectData& Project;
    TPageState& Page;
    // The calculation output's parts.
    TEngineContext& Engine;
    TCalcRecords& Calc;
    TCalcResults& Results;
    // The session's parts.
    TAppSettings& Settings;
    TRegionState& Regions;
    TWorkingLists& Lists;
    TUiTexts& Texts;
    TReportTexts& ReportTexts;
    TFileLocations& Files;
};

// The three owners of one run, and their binding. The main window, sorvo-calc, the
// benchmarks and the tests hold one.
class TAppCore {
public:
    TAppCore() = default;
    TAppCore(const TAppCore&) = delete;
    TAppCore& operator=(const TAppCore&) = delete;

    TSession& Session() { return session_; }
    TConstructionDoc& Doc() { return doc_; }
    TCalcOutput& Output() { return output_; }
    TAppState& State() { return state_; }
    const TAppState& State() const { return state_; }
    // Back to the state before start-up (a test starts the program again).
    void Reset();

private:
    TSession session_;
    TConstructionDoc doc_;
    TCalcOutput output_;
    TAppState state_{session_, doc_, output_};
};

// The part of the state a calculation writes; Calculate restores it when a calculation
// stops, so a failed calculation leaves the previous construction and results intact.
struct TCalcSnapshot {
    TProjectData Project;
    TPageState Page;
    TEngineContext Engine;
    TCalcRecords Calc;
    TCalcResults Results;
    TAppSettings Settings;
};
TCalcSnapshot TakeSnapshot(const TAppState& state);
void RestoreSnapshot(TAppState& state, const TCalcSnapshot& snapshot);

// The comparison and reference spectra in bands 4 to 24 with "no value".
void ClearShownBands(spectrum& s);
// A reference cell's text: empty for "no value", else the value's shortest general text of
// at least `precision` digits that reads back as it.
QString ReferenceCellText(double value, int precision, char sep);

// The display factor of lengths and the user's decimal separator, which most texts of the
// window's core need.
inline double LF(const TAppSettings& s) {
    return s.Units.LengthFactor;
}
inline char Sep(const TAppSettings& s) {
    return s.DecimalSeparator;
}

} // namespace sorvo
