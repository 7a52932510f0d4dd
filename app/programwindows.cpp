#include "programwindows.h"

#include "compositeopeners.h"
#include "datasheetexportopener.h"
#include "helpopeners.h"
#include "leakeditor.h"
#include "leakpicture.h"
#include "libraryopeners.h"
#include "listeningcontroller.h"
#include "listeningpanel.h"
#include "mainwindow.h"
#include "outdoorindooropener.h"
#include "picturecontroller.h"
#include "propertiescommands.h"
#include "reportopeners.h"
#include "settingswindow.h"
#include "textureproperty.h"

#include <QPointer>

#include <memory>

namespace sorvo {

TWindowOpeners MakeWindowOpeners(TForm1& window, TProgramParts& parts) {
    TWindowOpeners openers;
    // Each part of the program adds its openers under its heading; an opener left unset
    // leaves its controls disabled.

    // Help: the Help commands and F1 everywhere; the windows below get its opener for their
    // Help buttons.
    AddHelpOpeners(window, openers);
    const auto showHelp = openers.ShowHelp;

    // The library's dialogs.
    openers.ChooseRegions = [&window](QWidget* parent) { return ChooseRegions(window, parent); };
    openers.OpenRegionSettings = [&window](QWidget* parent) { OpenRegionSettings(window, parent); };
    openers.OpenUserListLocations = [&window](QWidget* parent) {
        OpenUserListLocations(window, parent);
    };
    openers.PickLayerTexture = &TFmTextureProperty::Pick;
    // Property dialogs.
    auto properties = std::make_shared<TPropertiesCommands>(window, &window);
    properties->PickTexture = openers.PickLayerTexture;
    properties->ShowHelp = showHelp;
    openers.EditMaterial = [properties](int layer) { properties->Material(layer + 1); };
    openers.EditProfile = [properties](int layer) { properties->Profile(layer + 1); };
    openers.EditFacingAbsorber = [properties] { properties->FacingAbsorber(); };
    openers.EditJoist = [properties] { properties->Joist(); };
    openers.EditPanelDimensions = [properties] { properties->PanelDimensions(); };
    openers.EditPart = [properties](const TPropertiesSelection& s) { properties->Part(s); };
    // Materials editor.
    openers.OpenMaterialsEditor =
        MaterialsEditorOpener(window, &window, MaterialsReportHook(window));
    // Settings: one dialog for the run; the leak dialogs' settings button opens its Leaks page.
    auto* settings =
        new TSettingsWindow(window, window.ListeningPanel().Listening().Settings(), &window);
    settings->OpenMaterialsEditor = openers.OpenMaterialsEditor;
    settings->OpenRegionSettings = openers.OpenRegionSettings;
    settings->OpenUserListLocations = openers.OpenUserListLocations;
    settings->AskColour = [&window](const QColor& initial) -> std::optional<QColor> {
        if (!window.AskBackgroundColour) return std::nullopt;
        return window.AskBackgroundColour(initial);
    };
    settings->BackgroundColourChanged = [&window](TColour) {
        window.Picture().ApplyBackgroundColour();
    };
    openers.OpenSettings = [settings](int page) { settings->OpenCode(page); };
    const auto leakSettings = [settings] { settings->Open(TSettingsPageId::Leaks); };
    openers.EditAperture = [&window, leakSettings, showHelp] {
        EditLeak(TLeakDialogKind::Aperture, window, &window, leakSettings, showHelp);
    };
    openers.EditSlit = [&window, leakSettings, showHelp] {
        EditLeak(TLeakDialogKind::Slit, window, &window, leakSettings, showHelp);
    };
    // The leak picture: one window for the run, made at the first opening; each calculation
    // with a leak draws the leak into it while it is shown.
    auto leakPicture = std::make_shared<QPointer<TFmLeakPicture>>();
    openers.ShowLeakPicture = [&window, leakPicture]() -> TLeakPictureCallback {
        if (leakPicture->isNull()) *leakPicture = new TFmLeakPicture(&window);
        (*leakPicture)->show();
        (*leakPicture)->raise();
        const TAppSettings& settings = window.Session().Settings;
        return [view = *leakPicture, &settings](const TLeakageParameters& leak) {
            if (view && view->isVisible())
                view->View().SetPicture(MakeLeakPicture(leak, settings.DecimalSeparator));
        };
    };
    // Calculators.
    AddCompositeOpeners(window, parts.Composite, openers);
    openers.OpenOutdoorIndoorCalculator =
        OutdoorIndoorOpener(window, &window, OutdoorReportHook(window), showHelp);
    // Reports and export.
    openers.ExportDatasheet = DatasheetExportOpener(window, &window);
    AddMainReportOpeners(openers, window);
    return openers;
}

} // namespace sorvo
