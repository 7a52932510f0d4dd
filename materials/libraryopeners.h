// The program's openers of the library's windows, over the main window's host:
//
//     const auto editor = MaterialsEditorOpener(window, &window);
//     openers.OpenMaterialsEditor = editor;        // the main window's editor commands
//     hooks.OpenMaterialsEditor = editor;          // the settings dialog's, the same editor
//     hooks.OpenUserListLocations = [&] { OpenUserListLocations(window, &window); };
//     hooks.OpenRegionSettings = [&] { OpenRegionSettings(window, &window); };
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

// The user lists' locations: on OK the new paths are stored and the library is read again
// (the construction is not reset).
void OpenUserListLocations(TMainHost& host, QWidget* parent);

// The region dialog: on OK the choice is stored, the library is read again and the
// construction reset; Cancel changes nothing.
void OpenRegionSettings(TMainHost& host, QWidget* parent);

} // namespace sorvo
