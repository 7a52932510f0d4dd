// The main window's report commands: Print, Print Preview, Printer Setup, the PDF button and
// Save and PDF, on the reports' commands with what they take of the window.
#pragma once

#include "mainoutdoorindoorhost.h"
#include "mainreportcommands.h"
#include "windowopeners.h"

namespace sorvo {

class TForm1;
class TMaterialsEditor;

// What the report commands take of the main window beyond its host interface.
TMainReportWindow MainReportWindowOf(TForm1& window);

// Sets the report openers; they share one set of commands (the run's printer and paper).
void AddMainReportOpeners(TWindowOpeners& openers, TForm1& window);

// The outdoor-to-indoor calculator's report, with the project's initials in its header.
TOutdoorReportHook OutdoorReportHook(TForm1& window);

// The materials editor's report of the list on its active tab.
std::function<void(const TMaterialsEditor&, bool preview)> MaterialsReportHook(TForm1& window);

} // namespace sorvo
