// Applying an interface language to the program-wide texts. A language table writes the
// texts it has and nothing else: a text it lacks keeps the value of the language applied
// before (or stays empty). Some texts depend on the rating standard, the rain result type,
// the unit system and the version, so the table is applied again whenever one of them
// changes (settings Apply, the STC/Rw toggle).
//
// Every English source text goes through QCoreApplication::translate with the context
// "Sorvo" and the key's name as disambiguation, so the other languages can be supplied as
// translations of the same sources. Texts built from other values use numbered
// placeholders (%1, %2, ...) that the table fills in one pass.
#pragma once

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

// Applies the table of language `index` (LanguageIndexValue). An index without a table
// changes nothing. Only the English table exists so far.
void ChangeLanguage(int index, const TLanguageInputs& inputs, TUiTexts& texts,
                    TReportTexts& report);

// The English table: sets every key and every report text.
void SetEnglish(const TLanguageInputs& inputs, TUiTexts& texts, TReportTexts& report);

} // namespace sorvo
