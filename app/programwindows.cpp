#include "programwindows.h"

#include "mainwindow.h"

namespace sorvo {

TWindowOpeners MakeWindowOpeners(TForm1& window) {
    TWindowOpeners openers;
    // Each part of the program adds its openers under its heading; an opener left unset
    // leaves its controls disabled.

    // Property dialogs.
    // Materials editor.
    // Settings.
    // Calculators.
    // Reports and export.
    Q_UNUSED(window);
    return openers;
}

} // namespace sorvo
