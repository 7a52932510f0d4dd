// Applying an interface language: its translations are installed (TLanguageSwitch) and the
// program-wide texts are built again from their English sources, so a text the language
// lacks shows in English. Some texts depend on the rating standard, the rain result type, the
// unit system and the version, so they are built again whenever one of them changes
// (settings Apply, the STC/Rw toggle) even when the language stays.
//
// Every English source text goes through QCoreApplication::translate with the context
// "Sorvo" and the key's name as disambiguation. Texts built from other values use numbered
// placeholders (%1, %2, ...) that are filled in one pass.
#pragma once

#include "languageswitch.h"
#include "uitexts.h"
#include "units.h"

#include <cstdint>
#include <string>

namespace sorvo {

// The order of the language list and of the stored "Language" setting.
enum LanguageIndexValue : std::uint8_t {
    LanguageEnglish = 0,
    LanguageFrench = 1,
    LanguageGerman = 2,
    LanguageSpanish = 3,
    LanguageSwedish = 4,
    LanguagePolish = 5,
    LanguageChinese = 6,
};
inline constexpr int LanguageCount = 7;

// What the tables read (and never write) while they build texts.
struct TLanguageInputs {
    bool Criteria = false;       // True: North American ratings (STC, IIC)
    std::uint8_t RainOutPut = 0; // rain result type 0..3; another value keeps TxtRainLevelTitle
    TUnitSystem Units{};         // LengthFactor and ThicknessUnitText
    std::string Version = VersionText;
    int Release = ReleaseNumber;
};

// Applies language `index` (LanguageIndexValue): installs its translations when it is not
// the language installed, builds every key and report text, then lets every window
// retranslate. An index outside 0..6 changes nothing.
void ChangeLanguage(int index, const TLanguageInputs& inputs, TUiTexts& texts, TReportTexts& report,
                    TLanguageSwitch& language);

// Builds every key and every report text in the language installed.
void SetEnglish(const TLanguageInputs& inputs, TUiTexts& texts, TReportTexts& report);

} // namespace sorvo
