// The openers of the windows other parts of the program build: one hook each. The main
// window's controls call a hook when the user asks for its window, and are enabled only
// while the hook is set (TForm1::SetOpeners). A hook does everything its window needs
// through the main window's host interface (TMainHost) and the construction document's edit
// functions (constructionedits.h); after the window, it calls host.ApplyEdit(effects) or
// host.Recalculate() itself when the construction changed. The program hands the hooks that
// other windows call (the library dialogs, the texture picker) on to those windows, so no
// window includes another.
//
// The program sets them where it makes the windows (app/programwindows.cpp), one line each:
//
//     openers.EditMaterial = [&](int layer) { OpenMaterialDialog(host, window, layer); };
#pragma once

#include "drawinggeometry.h"
#include "entries.h"
#include "leaks.h"

#include <functional>
#include <optional>

class QWidget;

class QWidget;

namespace sorvo {

struct TWindowOpeners {
    // --- Property dialogs ---
    // The material buttons of the panel pages and the glazing page: the layer (0..8) of the
    // lining tab shown, or of the pane.
    std::function<void(int layer)> EditMaterial;
    // The profile buttons: the panel's first lining (0, 2, 4).
    std::function<void(int layer)> EditProfile;
    // The facing absorber's properties button.
    std::function<void()> EditFacingAbsorber;
    // The floor joist button.
    std::function<void()> EditJoist;
    // The element size: the toolbar's dimensions button and the DnT labels.
    std::function<void()> EditPanelDimensions;
    // The floor covering's Edit button.
    std::function<void()> EditFloorCoverTable;
    // The part a right click on the drawing chose (expert mode).
    std::function<void(const TPropertiesSelection& selection)> EditPart;
    // The leak panel's properties buttons: the aperture and the slit.
    std::function<void()> EditAperture;
    std::function<void()> EditSlit;

    // --- Materials editor and the library's dialogs ---
    // The Tools menu's editor and the toolbar's editor button.
    std::function<void()> OpenMaterialsEditor;
    // The region dialog over `parent` as the first start shows it: true when OK stored a
    // choice of regions (the caller then reads the library again).
    std::function<bool(QWidget* parent)> ChooseRegions;
    // The settings dialog's region and list-location buttons, over `parent`: OK asks about
    // the project's unsaved changes, stores the choice or the paths and reads the library
    // again; a new choice of regions also resets the construction.
    std::function<void(QWidget* parent)> OpenRegionSettings;
    std::function<void(QWidget* parent)> OpenUserListLocations;
    // The part properties grid's texture picker over `parent`, for a side drawn in `colour`
    // with `texture`: the texture chosen, nothing when the user cancels.
    std::function<std::optional<int>(QWidget* parent, TColour colour, int texture)>
        PickLayerTexture;

    // --- Leak picture ---
    // The leak panel's picture button: shows the leak picture window (made at the first
    // opening) and gives what draws a leak into it while it is shown, which the main window
    // hands to the calculation (TLeakModelState::DrawLeakPicture).
    std::function<TLeakPictureCallback()> ShowLeakPicture;

    // --- Settings ---
    // The settings command (page -1: as last shown), the frequency-range labels of the rating
    // panel (TSettingsPage values, mainhost.h), the flanking-limit box.
    std::function<void(int page)> OpenSettings;

    // --- Calculators ---
    // The composite calculator (menu and toolbar).
    std::function<void()> OpenCompositeCalculator;
    // The current result into the composite calculator (menu and the seven TL+ buttons).
    std::function<void()> AddToCompositeCalculator;
    // The outdoor-to-indoor calculator (menu and toolbar).
    std::function<void()> OpenOutdoorIndoorCalculator;

    // --- Reports and export ---
    std::function<void()> Print;           // File > Print, the toolbar's printer
    std::function<void()> PrintPreview;    // File > Print Preview, the toolbar's preview
    std::function<void()> PrinterSetup;    // File > Printer Setup
    std::function<void()> MakePdf;         // the toolbar's PDF button
    std::function<void()> SaveAndPdf;      // File > Save and PDF
    std::function<void()> ExportDatasheet; // the toolbar's datasheet export

    // --- Help ---
    // The Help menu's Help and the toolbar's Help: the guide's contents.
    std::function<void()> ShowHelpContents;
    // A window's own topic: the About window's Help button.
    std::function<void(QWidget* window)> ShowHelp;
};

} // namespace sorvo
