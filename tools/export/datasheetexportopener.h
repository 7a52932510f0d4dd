// The datasheet export of the run, as the main window's export button opens it: one window,
// made when first asked for and kept for the run (its lists, flags and descriptor keep what
// the user set), shown modally over the main window's host.
#pragma once

#include <functional>

class QWidget;

namespace sorvo {

class TMainHost;

std::function<void()> DatasheetExportOpener(TMainHost& host, QWidget* parent);

} // namespace sorvo
