// The program's help, wired to the windows: the main window's Help commands, the About
// window's Help button and F1 in every window. The other windows' Help buttons get
// openers.ShowHelp where their openers are made (programwindows.cpp).
#pragma once

#include "windowopeners.h"

namespace sorvo {

class TForm1;
class TProgramHelp;

// Makes the run's help (owned by the main window), looking for the guide beside the program
// and in the build tree (or where SORVO_HELP_FILE says), and sets the help openers.
TProgramHelp& AddHelpOpeners(TForm1& window, TWindowOpeners& openers);

} // namespace sorvo
