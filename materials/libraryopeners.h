// The program's openers of the library's windows, over the main window's host
// (TWindowOpeners, which the program also hands to the settings dialog):
//
//     openers.OpenMaterialsEditor = MaterialsEditorOpener(window, &window);
//     openers.ChooseRegions = [&](QWidget* parent) { return ChooseRegions(window, parent); };
//     openers.OpenRegionSettings = [&](QWidget* parent) { OpenRegionSettings(window, parent); };
#pragma once

#include "mainhost.h"

#include <functional>

class QWidget;

namespace sorvo {

class TMaterialsEditor;

// Opens the materials editor modally. One editor serves the whole run (its undo steps carry
// over from one showing to the next); it is made at the first opening, as a child of `parent`.
// When its OK writes the lists, the main window has reloaded them and reset its construction.
// `print` makes the editor's report (unset: Print and Print preview are disabled).
std::function<void()>
MaterialsEditorOpener(TMainHost& host, QWidget* parent,
                      std::function<void(const TMaterialsEditor&, bool preview)> print = {});

// The user lists' locations: OK asks about the project's unsaved changes, stores the new
// paths, reads the library again and calculates (the construction is not reset).
void OpenUserListLocations(TMainHost& host, QWidget* parent);

// The region dialog: OK asks about the project's unsaved changes, stores the choice, reads
// the library again and resets the construction; Cancel changes nothing.
void OpenRegionSettings(TMainHost& host, QWidget* parent);

// The region dialog of the first start: true when OK stored a choice; nothing is asked and
// the caller reads the library again.
bool ChooseRegions(TMainHost& host, QWidget* parent);

} // namespace sorvo
