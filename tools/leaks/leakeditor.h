// The program's way into the aperture and slit dialogs: the construction's leak goes in; the
// leak OK gives back is applied through the document's edit function and calculated.
#pragma once

#include "leakdialogcore.h"
#include "mainhost.h"

#include <functional>

class QWidget;

namespace sorvo {

// Shows the dialog of `kind` modally. `openLeakSettings` shows the settings dialog on its
// Leaks page (the dialog's settings button; disabled when empty); `showHelp` opens the help
// at the dialog's topic (its Help button; disabled when empty).
void EditLeak(TLeakDialogKind kind, TMainHost& host, QWidget* parent,
              const std::function<void()>& openLeakSettings,
              const std::function<void(QWidget* window)>& showHelp = {});

} // namespace sorvo
