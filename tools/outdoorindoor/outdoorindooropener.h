// The outdoor-to-indoor calculator of the run, as the main window's button and menu item open
// it: one window, made when first asked for and kept for the run with its calculation,
// shown modally over the main window's host.
#pragma once

#include "mainoutdoorindoorhost.h"

#include <functional>

class QWidget;

namespace sorvo {

class TMainHost;

// `report` makes the calculator's report (unset: its print commands are disabled); `help`
// opens the help at a window's topic (unset: the Help buttons are disabled).
std::function<void()> OutdoorIndoorOpener(TMainHost& host, QWidget* parent,
                                          TOutdoorReportHook report = {},
                                          std::function<void(QWidget* window)> help = {});

} // namespace sorvo
