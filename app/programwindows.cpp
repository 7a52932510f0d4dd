#include "programwindows.h"

#include "compositeopeners.h"
#include "datasheetexportopener.h"
#include "libraryopeners.h"
#include "mainwindow.h"
#include "outdoorindooropener.h"
#include "propertiescommands.h"
#include "reportopeners.h"

#include <memory>

namespace sorvo {

TWindowOpeners MakeWindowOpeners(TForm1& window, TProgramParts& parts) {
    TWindowOpeners openers;
    // Each part of the program adds its openers under its heading; an opener left unset
    // leaves its controls disabled.

    // Property dialogs.
    auto properties = std::make_shared<TPropertiesCommands>(window, &window);
    openers.EditMaterial = [properties](int layer) { properties->Material(layer + 1); };
    openers.EditProfile = [properties](int layer) { properties->Profile(layer + 1); };
    openers.EditFacingAbsorber = [properties] { properties->FacingAbsorber(); };
    openers.EditJoist = [properties] { properties->Joist(); };
    openers.EditPanelDimensions = [properties] { properties->PanelDimensions(); };
    openers.EditPart = [properties](const TPropertiesSelection& s) { properties->Part(s); };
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
