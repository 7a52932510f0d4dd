// The main window's captions that the interface texts of the current language own (the
// labels, buttons, groups, pages and menus the text table names), and the unit labels.
#pragma once

#include "appstate.h"

namespace Ui {
class TForm1;
}

namespace sorvo {

class TWindowBinding;

void ApplyWindowTexts(TWindowBinding& binding, ::Ui::TForm1& form, const TAppState& state);

} // namespace sorvo
