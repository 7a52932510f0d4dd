#include "changelanguage.h"

namespace sorvo {

void ChangeLanguage(int index, const TLanguageInputs& inputs, TUiTexts& texts,
                    TReportTexts& report) {
    switch (index) {
    case LanguageEnglish:
        SetEnglish(inputs, texts, report);
        break;
    default:
        break; // no table for this index: every text keeps its value
    }
}

} // namespace sorvo
