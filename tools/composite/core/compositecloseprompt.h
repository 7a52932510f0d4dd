// The stored switch of the composite calculator's close prompt, "ShowMessageCompositeTLCloseForm":
// true or missing shows the prompt. A missing value, or one that is not a Boolean, is written
// back as true when read.
#pragma once

#include <QSettings>

namespace sorvo {

bool ReadShowCompositeCloseForm(QSettings& settings);
void WriteShowCompositeCloseForm(QSettings& settings, bool show);

} // namespace sorvo
