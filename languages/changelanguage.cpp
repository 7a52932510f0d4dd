#include "changelanguage.h"

namespace sorvo {

void ChangeLanguage(int index, const TLanguageInputs& inputs, TUiTexts& texts, TReportTexts& report,
                    TLanguageSwitch& language) {
    if (index < 0 || index >= LanguageCount) return;
    const bool changed = language.Install(index);
    // The keys first: windows copy some of them while they retranslate.
    SetEnglish(inputs, texts, report);
    if (changed) TLanguageSwitch::Deliver();
}

} // namespace sorvo
