// A project as the window shows it after opening it: the records of the file become the
// construction, and the controls that show them take their values. The window, the tests and
// sorvo-calc all open projects through these, so they calculate the same construction.
#pragma once

#include "appstate.h"
#include "maininputs.h"

#include <QString>

namespace sorvo {

struct TLegacyProject;

// The project's records replace the construction; the controls that show them are set
// (window state, leak, rain, incidence angle and sound field, linings and sheet counts,
// the four frame and stud fields, the frame groups, absorbers, glazing gaps, facing, joists
// with their link boxes, floor covering, reference columns, resistance fields), each number
// field standing for its record's own value. A glazing project opens on the glazing tab.
// The caller calculates afterwards.
void InputsFromProject(const TProjectData& project, TAppState& state, TMainInputs& inputs);

// The same for a project of an older release (".sor"); what such files do not carry keeps
// its value.
void InputsFromLegacyProject(const TLegacyProject& legacy, TAppState& state, TMainInputs& inputs);

// Reads a project file (".sor" as an older release's file, anything else as a project
// document) and, when the whole file was read, applies it with the functions above. Every
// file is read onto the construction of a start (OpeningConstruction), never onto what was
// shown before: what the file does not hold, or holds out of its range, is the same whatever
// was open, so the window and sorvo-calc give a file one result. Returns the empty string on
// success, else the message naming the file and the problem; the state and the inputs are
// then as they were.
QString OpenProjectFile(const QString& path, TAppState& state, TMainInputs& inputs);

} // namespace sorvo
