#include "programwindows.h"

#include "compositeopeners.h"
#include "datasheetexportopener.h"
#include "libraryopeners.h"
#include "mainwindow.h"
#include "outdoorindooropener.h"
#include "reportopeners.h"

namespace sorvo {

TWindowOpeners MakeWindowOpeners(TForm1& window, TProgramParts& parts) {
    TWindowOpeners openers;
    // Each part of the program adds its openers under its heading; an opener left unset
    // leaves its controls disabled.

    // Property dialogs.
    // Materials editor.
    openers.OpenMaterialsEditor = MaterialsEditorOpener(window, &window);
    // Settings.
    // Calculators.
    AddCompositeOpeners(window, parts.Composite, openers);
    openers.OpenOutdoorIndoorCalculator = OutdoorIndoorOpener(window, &window);
    // Reports and export.
    openers.ExportDatasheet = DatasheetExportOpener(window, &window);
    AddMainReportOpeners(openers, window);
    return openers;
}

} // namespace sorvo
